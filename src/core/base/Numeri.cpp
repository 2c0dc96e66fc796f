/*
 * Family tests for drawn numbers; the radical table is built on first use.
 */
#include "core/base/Numeri.h"

#include <string>

namespace Numeri {

int Figura(int n)
{
    if (n < 10) return n;
    const std::string t = std::to_string(n);
    int s = 0;
    for (char c : t) s += c - '0';
    // Digit sums of 10..90 are at most 17, so one subtraction lands in 1..9: 89 gives 17, then 8.
    return s > 9 ? s - 9 : s;
}

const std::array<std::array<int, 4>, 9>& Radicali()
{
    static const std::array<std::array<int, 4>, 9> t = [] {
        std::array<std::array<int, 4>, 9> r{};
        for (int k = 1; k <= 8; ++k) r[static_cast<std::size_t>(k)] = {k, 10 * k, 11 * k, 10 * k + 9};
        return r;
    }();
    return t;
}

bool NelGruppo(Famiglia f, std::int64_t n, int cifra)
{
    switch (f) {
    // Decina starts from 1 and the group from 0: 15 is decina 2, group 1.
    case Famiglia::Decina: return Decina(static_cast<int>(n)) - 1 == cifra;
    case Famiglia::Cadenza: return n % 10 == cifra;
    case Famiglia::Figura: return Figura(static_cast<int>(n)) == cifra;
    default: return false;
    }
}

} // namespace Numeri
