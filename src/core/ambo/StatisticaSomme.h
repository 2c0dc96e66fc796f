#pragma once
// The general statistics of delay sums of the ambo enucleato method. Over a period and the
// chosen wheels, every drawn ambo (or terzina) is turned into the sum of its numbers' delays
// just before the draw; per wheel and per sum the run keeps how often the sum came out, how
// long it has been absent and its longest completed absence with the date that ended it.
// On the way it leaves in the statistics it is given (the window's session) the number
// delays, the draws analysed and the statistics of every pair (ambi run) or ascending
// terzina (terzine run).
//
// Method: nothing is advanced table-wide. A delay is the wheel's draw count minus the index
// of the last draw that held the number, pair, terzina or sum, so each draw touches only its
// own ten combinations and their sums: O(10) a draw instead of the 8,010 pair or 117,480
// terzina delays and the 351 or 451 sum delays a table walk would advance. The first 150
// (ambi) or 300 (terzine) draws of the wheel warm the delays up when the period starts too
// close to the wheel's first record to prime them from the draws before it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ambo/AmboEnucleato.h"
#include "core/archive/Archivi.h"

namespace mAmboEnucleato {

inline constexpr int MassimaSommaAmbi = 350;
inline constexpr int MassimaSommaTerzine = 450;
inline constexpr int RiscaldamentoAmbi = 150;
inline constexpr int RiscaldamentoTerzine = 300;

// The sums of one wheel, 0 .. MassimaSomma.
struct SommeRuota {
    std::vector<std::int32_t> Frequenza;
    std::vector<std::int32_t> Ritardo;          // counted draws since the sum last came out
    std::vector<std::int32_t> RitardoMassimo;   // the longest completed absence
    std::vector<std::string> DataRitardoMassimo;   // the draw that ended it; empty when never drawn
    std::int32_t FrequenzaMassima = 0;
};

struct RisultatoStatistica {
    bool Terzine = false;
    bool SoloAmbiMatematici = false;   // the ambi run counted only the ambi matematici
    int MassimaSomma = MassimaSommaAmbi;
    std::array<bool, 12> Ruote{};      // the wheels computed, 1..11
    std::array<SommeRuota, 12> Somme;
    std::array<std::int32_t, 12> EstrazioniAnalizzate{};
};

// What a run reads: the period as records (start on or after the start date, end on or
// before the end date), the wheels 1..11 chosen, the first record of each wheel.
struct ParametriStatistica {
    std::int32_t Inizio = 0;
    std::int32_t Fine = 0;
    std::array<bool, 12> Ruote{};
    std::array<std::int32_t, 12> PrimaEstrazione{};
    bool SoloAmbiMatematici = false;   // ambi run only
};

// The ambi run: zeroes and fills the number delays, the draws analysed and the pair
// statistics of `store` (the terzine statistics are left alone). With SoloAmbiMatematici
// the five numbers are sorted and only the ambi matematici feed the sums and the pairs'
// frequencies and longest delays; every drawn pair's delay restarts all the same.
RisultatoStatistica StatisticaSommeAmbi(const Archivi::ArchivioLotto& archivio, const ParametriStatistica& p,
                                        Statistiche& store);
// The terzine run: the same with the terzine statistics (the pair statistics are left alone).
RisultatoStatistica StatisticaSommeTerzine(const Archivi::ArchivioLotto& archivio, const ParametriStatistica& p,
                                           Statistiche& store);

// ---- the listing
struct FiltroSomme {
    bool Presenze = false;       // "Tutte le somme con almeno" N "presenze"
    std::int32_t N = 1;
    std::int32_t K = 15;         // "Solamente le" K "somme più frequenti"
};

struct RigaStatistica {
    std::string Ruota, Somma, Frequenza, Ritardo, RitardoMassimo, FrequenzaMedia, P, R;
    int NumeroRuota = 0;
    std::int32_t ValoreSomma = 0, ValoreFrequenza = 0, ValoreRitardo = 0, ValoreRitardoMassimo = 0;
    double ValoreFrequenzaMedia = 0;   // NaN when the cell is blank
    std::int32_t Progressivo = 0;
};

// The rows of a run: per wheel in order, every sum with at least N presences, or the whole
// frequency levels from the top until K rows or more (never a sum that was not drawn); the
// row number runs across the wheels.
std::vector<RigaStatistica> ElencoSomme(const RisultatoStatistica& r, const FiltroSomme& filtro);

} // namespace mAmboEnucleato
