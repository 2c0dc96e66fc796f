#pragma once
// The simultaneous search for the quaterna: the pairs of numbers drawn in the same cinquina
// as a chosen ambo (each makes a quaterna with it), with their frequency, delays, I.C., best
// wheel and the delay of the quaterna itself; for one ambo (the two-number search) or for all
// 4005 ambi in turn (the general statistics).
//
// What a pair's frequency, per-wheel frequency and delays are does not depend on the ambo,
// so one run computes them once for every pair:
// - the passing draws (in the period, accepted by the restrictions) give the draws analysed
//   and, from each full cinquina of a chosen wheel, the frequency of its ten pairs, overall
//   and per wheel;
// - every draw of the period (no restriction test) gives the delays of the pairs on the
//   chosen wheels: the first gap counts from the period's first draw, a gap counts the draws
//   strictly between two outings, a second wheel in the same draw gives -1 (never a
//   maximum), and the current delay runs to the period's last draw;
// - the passing cinquine are indexed by the ten ambi each holds, in draw order.
// An ambo then only reads its own cinquine: for each, the pair of every two of the other
// three numbers adds one abbinamento and takes the draw as its last simultaneous outing.
// The draws are the archive's records (record r at r - 1); a run off the window's thread is
// handed a copy, which a draw stored meanwhile does not touch.
// One outing is one wheel in one draw: an ambo drawn on two wheels of a draw counts twice,
// while the draw is analysed once. A wheel with a missing number, or with a number repeated
// (only a damaged archive has one), gives no pair.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Avanzamento.h"

namespace Archivi {
struct RecordEstrazione;
}
namespace modSettaggi {
class FiltroRestrizioni;
}

namespace Quaterna {

// The period (record numbers, Inizio <= Fine) and the wheels searched, 1..11 (Bari ..
// Nazionale; the box "Tutte" already spread over 1..10, element 0 unused).
struct ParametriQuaterna {
    std::int32_t Inizio = 0;
    std::int32_t Fine = 0;
    std::array<bool, 12> Ruote{};
};

// The statistics of one pair, as its row shows them.
struct RigaCoppia {
    std::uint8_t A = 0, B = 0;           // the pair, A < B
    std::int32_t Abbinamenti = 0;        // outings with the ambo (for the ambo itself: its outings)
    std::int32_t Ritardo = 0;
    std::int32_t RitardoMassimo = 0;
    std::int32_t Frequenza = 0;
    double IC = 0;                       // Frequenza / draws analysed x Ritardo (0 when none analysed)
    std::int32_t ConteggioMigliore = 0;  // best wheel: its count and its index 1..11
    std::uint8_t RuotaMigliore = 11;
    std::int32_t RSimultaneo = 0;        // last draw of the period - last outing with the ambo
};

// A row of the general statistics: the pair, the ambo it goes with, and the running number.
struct RigaTutti : RigaCoppia {
    std::uint8_t AmboA = 0, AmboB = 0;
    bool Primo = false;                  // the ambo's first row (it shows the ambo)
    std::int32_t Numero = 0;             // from 1 over the whole run
};

// The two-number search.
struct EsitoAmbo {
    std::int32_t EstrazioniAnalizzate = 0;
    RigaCoppia Ricercato;                // the searched ambo; Abbinamenti = its outings ("Sortite")
    std::vector<RigaCoppia> Abbinati;    // every other pair with an abbinamento, in pair order
};

// The general statistics of all ambi.
struct EsitoTutti {
    std::int32_t EstrazioniAnalizzate = 0;
    std::int32_t AmbiAnalizzati = 0;     // with a stop, the ambo at which it was seen included
    bool Fermata = false;
    std::vector<RigaTutti> Righe;
};

// The two-number search for the ambo n1-n2 (1 <= n1 < n2 <= 90). A searched ambo without
// outings on the passing draws shows the whole period as its delay, wherever else it came out.
EsitoAmbo CercaAmbo(const std::vector<Archivi::RecordEstrazione>& estrazioni, const ParametriQuaterna& p,
                    const modSettaggi::FiltroRestrizioni& filtro, int n1, int n2);

// For the ambi 1-2 .. 89-90 in order: the largest abbinamento count M of a pair other than the
// ambo and, when M >= 2, every pair at M in ascending order. `avanzamento` is called once per
// ambo before its work, with the ambi done: a stop ends the run there, that ambo counted,
// the rows of the ambi before it kept.
EsitoTutti StatisticaTuttiGliAmbi(const std::vector<Archivi::RecordEstrazione>& estrazioni, const ParametriQuaterna& p,
                                  const modSettaggi::FiltroRestrizioni& filtro, const Avanzamento& avanzamento = {});

// ---- the texts of the rows
// "01-03"
std::string TestoCoppia(int a, int b);
// "@@@@"
std::string Conteggio(std::int32_t n);
// "#0.0000", decimal comma
std::string TestoIC(double ic);
// The count right-aligned in five characters, two blanks, the wheel's code ("   22  BA").
std::string TestoRuotaMigliore(std::int32_t conteggio, int ruota);
// The searched ambo of ListView2: "8-61".
std::string TestoAmboRicercato(int a, int b);
// First column of the general statistics: "   01-02" on the ambo's first row, else two blanks.
std::string TestoAmboTutti(const RigaTutti& r);

// The cells of a row: ListView1 (8), ListView2 (7), ListViewTutti (10, the running number last).
std::array<std::string, 8> CelleAbbinato(const RigaCoppia& r);
std::array<std::string, 7> CelleRicercato(const RigaCoppia& r);
std::array<std::string, 10> CelleTutti(const RigaTutti& r);

// The wheels of a run from the twelve boxes, and their text for the reports: " Tutte",
// " Tutte + NZ", or a blank and the code of each ticked box (" BA CA NZ").
struct RuoteScelte {
    std::array<bool, 12> Ruote{};
    std::string Descrizione;
};
RuoteScelte LeggiRuote(const std::array<bool, 12>& caselle);

} // namespace Quaterna
