#pragma once
// The ambata search with an ambo spia: after each draw in which a chosen ambo (or every
// ambo in turn) came out on a search wheel, which number computed from that draw (a drawn
// number with a constant, or two drawn numbers, by the fuori-90 operations) came out on
// the play wheels within the colpi.
#include "core/builder/engines/Motore.h"

namespace Costruttore {

inline constexpr const char* MsgAmboSpia = "Inserire correttamente l'ambo spia !";

// The spia ambi of a validated run: every ambo 1-2 .. 89-90, or the typed one (lower first).
struct AmboSpia {
    bool Tutti = false;
    int Primo = 0, Secondo = 0;
};
AmboSpia AmboDellaRicerca(const ParametriRicerca& p);

// Validates the options in this search's order: at least two spia positions, the period
// (through the date lookup, which shows its own message), the validity positions, colpi,
// the end moved back, the search wheels, the typed ambo (refused before the results are
// cleared; typed high-low it comes back swapped, AmboScambiato), then the sortite.
EsitoValidazione ValidaRicercaAmbateAmboSpia(const OpzioniCostruttore& opzioni);

} // namespace Costruttore
