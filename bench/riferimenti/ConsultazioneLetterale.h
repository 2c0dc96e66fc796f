#pragma once
// The consultation window's delay-at-exit and frequency views written loop for loop as they
// are described, record by record through ArchivioLotto::Leggi: the yardstick of
// bench_consultazione.cpp. The grid is filled with the drawn numbers first (one draw on all
// wheels, or one wheel over the ten draws ending at the current one), then each view
// replaces them by its values and colours its extremes.
#include <array>
#include <cstdint>

#include "core/archive/Archivi.h"

namespace Riferimento {

struct GrigliaLetterale {
    std::array<std::int64_t, 56> valore{};    // cells 1..55
    std::array<std::uint32_t, 56> sfondo{};   // &H00BBGGRR
    std::array<std::uint32_t, 56> testo{};
};

// ruota 0: all wheels of draw `corrente`; 1..11: that wheel over ten draws.
GrigliaLetterale RitardiSortitaLetterale(const Archivi::ArchivioLotto& a, std::int32_t corrente, int ruota);
// The period inizio..fine (the one-wheel rows take windows of its length ending at their draws).
GrigliaLetterale FrequenzeLetterale(const Archivi::ArchivioLotto& a, std::int32_t corrente, int ruota,
                                    std::int32_t inizio, std::int32_t fine);

} // namespace Riferimento
