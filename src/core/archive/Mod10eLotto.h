#pragma once
// Module Mod10eLotto: the twenty numbers of a 10eLotto draw, derived from the Lotto
// record of the same draw (never stored).
#include <array>
#include <cstdint>

#include "core/archive/Record.h"

namespace Mod10eLotto {

struct Estrazione10eLotto {
    // -1 when the draw cannot be derived; otherwise how many picks from the 3rd..5th numbers
    // were needed (0..29); 0 also when n is below 1 (nothing derived).
    int Esito = 0;
    std::array<std::int32_t, 21> NumeriEstratti{};   // 1..20, ascending; all 0 when nothing was derived
};

// Derives the draw of Lotto record n.
Estrazione10eLotto CalcolaEstrazione(std::int32_t n);

// The same rule on a given record; the twenty numbers go to `numeri` (ascending).
int Deriva(const Archivi::RecordEstrazione& r, std::array<std::int32_t, 20>& numeri);

} // namespace Mod10eLotto
