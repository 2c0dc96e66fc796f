/*
 * AmboDiIndice reads a table built once in IndiceAmbo's order: k 89 gives 2-3, as IndiceAmbo(2, 3)
 * is 89.
 */
#include "core/base/NumerazioneAmbi.h"

#include <algorithm>
#include <cstdint>
#include <vector>

namespace Ambi {

std::pair<int, int> AmboDiIndice(int k)
{
    static const auto ambi = [] {
        std::vector<std::pair<std::uint8_t, std::uint8_t>> v;
        for (int a = 1; a < 90; ++a)
            for (int b = a + 1; b <= 90; ++b) v.emplace_back(a, b);
        return v;
    }();
    // An out-of-range k reads 1-2 or 89-90.
    const auto& x = ambi[static_cast<std::size_t>(std::clamp(k, 0, NumeroAmbi - 1))];
    return {x.first, x.second};
}

} // namespace Ambi
