#pragma once
// The reverse trail of precursors over numeric formations (typed and validated, or every
// terzina), and its verification.
//
// A formation is present in a valid draw of the period when at least k of its numbers were
// drawn there. For every presence the numbers drawn in the P records before it are its
// precursors, each counted once per presence. The formations present at least M times
// are listed, in table order, with their presences, their T most frequent precursors
// (then the higher number, zero counts filling the ranks from 90 down) and the mean share
// of the presences those precursors preceded. The verification counts, per listed
// formation, its kept precursors drawn in the S draws ending at the verification draw,
// ranks the formations by that count (the highest count, then while fewer than six are
// ranked and the count is above 3 the two counts below it, each pass cut short), and lists
// at most 20 of them, most precursors first and the higher formation index first, with
// their delays, presences and I.C. from the period's start to the last archived draw.
//
// No table of counts is built. The presence set F(f) of a formation is the records where
// at least k of its numbers' occurrence sets meet (counters sliced into bits, one word of
// 64 records at a time); its count of precursor x is |F(f) ∩ W(x)|, W(x) the records that
// have x in their backward window (InsiemiScia), by AND and popcount over the period's
// words, or, where F(f) holds few records, by adding the 90-bit window mask of each of its
// records. Only the T best counts of a formation are kept. The formations are shared out
// over the cores in blocks and their rows merged in table order.
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/precursors/Formazioni.h"
#include "core/precursors/Scia.h"

namespace Precursori {

struct OpzioniSciaFormazioni : OpzioniComuniScia {
    int Presenze = 2;                        // M
    int NumeriInFormazione = 2;              // k
    unsigned Thread = 0;                     // 0: every core
    std::chrono::nanoseconds IntervalloAvanzamento = Cadenza::Intervallo;
};

struct RisultatoSciaFormazioni {
    // The detection rows in table order (tag: the formation index), the verification rows
    // in ranking order, the two descriptions and the headings. Empty when stopped.
    RisultatoScia Scia;
    // Presences of every formation in the period (empty when stopped).
    std::vector<std::int32_t> PresenzeFormazioni;
    bool Fermata = false;
};

// The run over the formations of `tabella`, with options as the window's checks left them.
RisultatoSciaFormazioni CalcolaSciaFormazioni(const Archivi::ArchivioLotto& lotto,
                                              const Archivi::ArchivioSuperEnalotto& super,
                                              const TabellaFormazioni& tabella, const OpzioniSciaFormazioni& o,
                                              const Avanzamento& avanzamento = {});

// The refusal of the run's parameters, in the order they are checked: the message and the
// box that gets the focus (0 txtPrecedenti, 1 txtPrecursori, 2 txtSuccessivi,
// 3 txtPresenze, 4 txtNumeriInFormazione); nothing when they are all right.
struct RifiutoParametro {
    std::string Messaggio;
    int Campo = 0;
};
std::optional<RifiutoParametro> ControllaParametriFormazioni(std::int64_t precedenti, std::int64_t precursori,
                                                             std::int64_t successivi, std::int64_t presenze,
                                                             std::int64_t numeriInFormazione);

// The question on the sizes that cannot be present with k numbers: "Attenzione! Non
// verranno considerati" CR LF, the names each followed by a blank, CR LF CR LF
// "Confermi ?"; empty when every size reaches k.
std::string AvvisoFormazioniPiccole(const ConteggioDimensioni& perDimensione, int numeriInFormazione);

// The formations the verification lists, in its order, from the count of kept precursors
// present of every listed formation (formation index, count; in table order): every
// formation at the largest count X; then, only while fewer than six are ranked and X is
// above 3, those at X − 1 and then at X − 2, each pass stopping once the ranked count plus
// its own additions exceeds 5; at most 20, the highest count first, then the higher index.
std::vector<std::int32_t> ClassificaPresenti(const std::vector<std::pair<std::int32_t, int>>& presenti);

// Cell texts of the formations' lists.
std::string TestoPresenzeFormazione(FonteScia fonte, std::int32_t n);   // "2475", SuperEnalotto " 2475"
std::string TestoIC(std::optional<double> ic);                         // " 0,6", "N.D."

} // namespace Precursori
