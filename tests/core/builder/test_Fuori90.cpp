/*
 * Checks the sum, difference and product helpers, whose results wrap into 1 to 90, and the
 * Vertibile mapping, first on hand-picked edge cases and then over every operand pair from 1 to
 * 90.
 */
#include <gtest/gtest.h>

#include "core/builder/Fuori90.h"

namespace {

using namespace Costruttore;

enum class Op { Somma, Differenza, Prodotto };

struct Caso {
    Op op;
    int a, b, atteso;
};

// Narrows both operands to int16_t, the type the helpers take; the -1 after the switch is reached
// only by an Op outside the three listed values.
int Calcola(Op op, int a, int b)
{
    const auto x = static_cast<std::int16_t>(a), y = static_cast<std::int16_t>(b);
    switch (op) {
    case Op::Somma: return SommaFuori90(x, y);
    case Op::Differenza: return DifferenzaFuori90(x, y);
    case Op::Prodotto: return ProdottoFuori90(x, y);
    }
    return -1;
}

TEST(Fuori90, CasiLimite)
{
    // Worked results: 12 - 40 = -28 gives 62, 89 * 89 = 7921 = 88 * 90 + 1 gives 1, and 45 + 46 =
    // 91 gives 1; a result that is a multiple of 90 gives 90, except a sum of 0 and 0, which stays
    // 0.
    const Caso casi[] = {
        {Op::Somma, 90, 90, 90}, {Op::Somma, 45, 45, 90}, {Op::Somma, 0, 0, 0},   {Op::Somma, 60, 45, 15},
        {Op::Somma, 0, 37, 37},  {Op::Somma, 37, 0, 37},  {Op::Somma, 45, 46, 1}, {Op::Somma, 44, 46, 90},
        {Op::Differenza, 5, 5, 90},  {Op::Differenza, 0, 0, 90},  {Op::Differenza, 12, 40, 62},
        {Op::Differenza, 0, 25, 65}, {Op::Differenza, 60, 60, 90}, {Op::Differenza, 90, 1, 89},
        {Op::Differenza, 1, 90, 1},
        {Op::Prodotto, 60, 2, 30},   {Op::Prodotto, 45, 2, 90},  {Op::Prodotto, 0, 17, 90},
        {Op::Prodotto, 89, 89, 1},   {Op::Prodotto, 7, 13, 1},
    };
    for (const auto& c : casi)
        EXPECT_EQ(Calcola(c.op, c.a, c.b), c.atteso) << static_cast<int>(c.op) << ": " << c.a << ", " << c.b;
    // A factor of 90 gives 90 for every k, including 0.
    for (int k = 0; k <= 90; ++k) EXPECT_EQ(ProdottoFuori90(90, static_cast<std::int16_t>(k)), 90) << k;
}

TEST(Fuori90, OperandiDa1a90RestanoIn1a90)
{
    // 8100 pairs times three operations; ASSERT stops at the first result outside 1 to 90.
    for (int a = 1; a <= 90; ++a)
        for (int b = 1; b <= 90; ++b)
            for (const Op op : {Op::Somma, Op::Differenza, Op::Prodotto}) {
                const int r = Calcola(op, a, b);
                ASSERT_TRUE(r >= 1 && r <= 90) << static_cast<int>(op) << ": " << a << ", " << b << " -> " << r;
            }
}

TEST(Fuori90, Vertibili)
{
    const std::pair<int, int> casi[] = {{9, 90}, {90, 9}, {1, 10}, {10, 1}, {11, 19}, {19, 11}, {45, 54},
                                        {88, 89}, {89, 88}, {12, 21}, {78, 87}, {0, 0}, {91, 0}, {-1, 0}};
    // Inputs outside 1 to 90, such as 0, 91 and -1, give 0.
    for (const auto& [n, v] : casi) EXPECT_EQ(Vertibile(n), v) << n;
    // Over 1 to 90 the mapping never returns its own input, and applying it twice gives the input
    // back.
    for (int n = 1; n <= 90; ++n) {
        const int v = Vertibile(n);
        EXPECT_TRUE(v >= 1 && v <= 90 && v != n) << n;
        EXPECT_EQ(Vertibile(v), n) << n;
    }
}

} // namespace
