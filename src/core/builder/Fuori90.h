#pragma once
// Fuori-90 arithmetic: the three operations whose results stay in 1..90, and the
// vertibile of a number. Numbers are 16-bit as the searches keep them; 0 is an empty
// position (a wheel without numbers). They sit in the innermost loops of the
// searches: plain integer operations, no checks.
#include <array>
#include <cstdint>

namespace Costruttore {

// a + b, less 90 when above 90. No step from 0 to 90: 0 + 0 stays 0, 0 + b is b.
constexpr std::int16_t SommaFuori90(std::int16_t a, std::int16_t b)
{
    const auto s = static_cast<std::int16_t>(a + b);
    return s > 90 ? static_cast<std::int16_t>(s - 90) : s;
}

// a - b, plus 90 when negative; 0 becomes 90 (two equal operands give 90).
constexpr std::int16_t DifferenzaFuori90(std::int16_t a, std::int16_t b)
{
    auto d = static_cast<std::int16_t>(a - b);
    if (d < 0) d = static_cast<std::int16_t>(d + 90);
    return d == 0 ? std::int16_t{90} : d;
}

// (a x b) kept to 16 bits, remainder of the truncating division by 90; 0 becomes 90.
constexpr std::int16_t ProdottoFuori90(std::int16_t a, std::int16_t b)
{
    const auto p = static_cast<std::int16_t>(a * b);
    const auto r = static_cast<std::int16_t>(p % 90);
    return r == 0 ? std::int16_t{90} : r;
}

// The vertibile of every number, indexed 0..90: the digits swapped (9 -> 90, 45 -> 54,
// 10 -> 1), except the doubles and the numbers ending in 9 with the same tens digit,
// which are each other's (11 <-> 19 .. 88 <-> 89). Index 0 (an empty position) is 0.
// The table is its own inverse.
inline constexpr std::array<std::int16_t, 91> TabellaVertibili = [] {
    std::array<std::int16_t, 91> t{};
    for (int n = 1; n <= 90; ++n) {
        const int a = n / 10, b = n % 10;
        int v = 10 * b + a;
        if (a == b) v = 10 * a + 9;
        else if (b == 9 && a >= 1 && a <= 8) v = 11 * a;
        t[static_cast<std::size_t>(n)] = static_cast<std::int16_t>(v);
    }
    return t;
}();

// Vertibile of n; 0 for 0 and for anything outside 1..90.
constexpr std::int16_t Vertibile(int n)
{
    return n >= 0 && n <= 90 ? TabellaVertibili[static_cast<std::size_t>(n)] : std::int16_t{0};
}

} // namespace Costruttore
