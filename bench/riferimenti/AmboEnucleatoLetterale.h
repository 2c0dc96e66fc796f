#pragma once
// The general statistics of delay sums of the ambo enucleato method written loop for loop as
// they are described: dense arrays with the wheel as the fastest index, every pair or
// terzina delay and every sum delay advanced in every draw, the date text taken for every
// new maximum. The benchmark and the engine tests check the engine against it.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ambo/AmboEnucleato.h"
#include "core/ambo/StatisticaSomme.h"
#include "core/archive/Archivi.h"

namespace Riferimento {

struct StatisticaLetterale {
    bool Terzine = false;
    int MassimaSomma = 350;
    std::array<bool, 12> Ruote{};
    // (wheel w, sum S) at w + 12 × S
    std::vector<std::int32_t> FrequenzaSomma, RitardoSomma, RitardoMassimoSomma;
    std::vector<std::string> DataRitardoMassimo;
    std::array<std::int32_t, 12> FrequenzaMassima{};
    std::array<std::int32_t, 12> EstrazioniAnalizzate{};
    std::vector<std::int32_t> RitardiNumeri;   // w + 12 × n
    // pairs at w + 12 × (x + 91 × y), terzine at w + 12 × (x + 91 × (y + 91 × z))
    std::vector<std::int32_t> Frequenze, Ritardi, RitardiMassimi;
};

StatisticaLetterale StatisticaAmbiLetterale(const Archivi::ArchivioLotto& archivio,
                                            const mAmboEnucleato::ParametriStatistica& p);
StatisticaLetterale StatisticaTerzineLetterale(const Archivi::ArchivioLotto& archivio,
                                               const mAmboEnucleato::ParametriStatistica& p);

// The listing's rows as their eight texts.
std::vector<std::vector<std::string>> ElencoLetterale(const StatisticaLetterale& s, const mAmboEnucleato::FiltroSomme& f,
                                                      bool soloAmbiMatematici);

// Where the engine's run (its result and the statistics it filled, read through their
// accessors) differs from the reference, "" when it agrees; the listing is compared in both
// modes (the K most frequent with K = 15, every sum with N = 0).
std::string DifferenzeStatistica(const StatisticaLetterale& atteso, const mAmboEnucleato::RisultatoStatistica& r,
                                 const mAmboEnucleato::Statistiche& store, bool soloAmbiMatematici);

} // namespace Riferimento
