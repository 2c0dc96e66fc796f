#pragma once
// The run set-up of the positional window: what its controls hold, checked in the window's
// order once the period is found, turned into the options of the trail (Scia) or into the
// refusal with its message and the control that takes the focus. Also the arithmetic of
// the years option, which the forecast reuses.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Calendario.h"
#include "core/precursors/Scia.h"

namespace Precursori {

struct OpzioniPosizionali {
    int Ruota = 1;                                  // 1..11
    std::int32_t Inizio = 1, Fine = 1, Verifica = 1;   // records found by the date lookups
    std::string Precedenti = "6", Precursori = "5", Successivi = "6";   // the boxes as typed
    int Elaborazione = 0;                           // cboSceltaelaborazione: 0 ambate, 1 ambi
    int TipoPrecursori = 0;                         // cboSceltaTipoPrecursori: 0 numbers, 1 pairs
    bool PosizioneDeterminata = false;              // chkPosDet
    std::array<bool, 6> Posizioni{};                // chkPosizione_1..5 (element 0 unused)
    bool AmbiAdiacenti = false;                     // chkAmbiAdiacenti
    bool OrdinePercentuale = true;                  // optOrdinamento_1
    std::array<bool, 91> Numeri{};                  // the ticked numbers
};

struct RifiutoPosizionale {
    std::string Messaggio;
    std::string Controllo;   // objectName of the control that takes the focus; empty for none
};

struct EsitoPosizionale {
    std::optional<RifiutoPosizionale> Rifiuto;
    OpzioniScia Opzioni;                            // the run's options when accepted
    std::string MascheraPosizioni;                  // "X" at each allowed position: "X X X"
};

// What the positional window knows between its commands: the last run and its wheel, which
// the reports name.
struct SessionePosizionale {
    RisultatoScia Risultato;   // empty once the results are cleared
    int Ruota = 1;             // 1..11
};

// The numeric checks (look-back, precursors, verification draws, in this order), then the
// positions (at least 1 for number precursors, 2 for pairs; ambi uniti need two
// consecutive ones).
EsitoPosizionale ValidaPosizionale(const OpzioniPosizionali& o);

// The value of a digits box: its leading digits (0 when empty).
int ValoreCasella(const std::string& testo);

// The same day and month `anni` years before `data`; 29/02 becomes 28/02 in a year without it.
Calendario::Data AnniPrima(const Calendario::Data& data, int anni);

} // namespace Precursori
