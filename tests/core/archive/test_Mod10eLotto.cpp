/*
 * Checks how a 10eLotto draw is derived from one Lotto draw. Each test opens a small archive
 * first, then asks CalcolaEstrazione for a draw by number and reads Esito and NumeriEstratti,
 * whose slots 1 to 20 hold the derived numbers. The cases cover twenty distinct first and second
 * numbers, third numbers filling the gaps, and a missing wheel.
 */
#include <gtest/gtest.h>

#include "core/archive/Mod10eLotto.h"
#include "support/ArchivioDiProva.h"

namespace {

// Wheels whose first two numbers are given and the rest filled with numbers 81..90
// that do not clash.
std::vector<std::vector<int>> Ruote(const std::vector<std::pair<int, int>>& primiDue, std::vector<int> terzi = {})
{
    // There are always eleven wheels, and wheels past the given pairs default to {1, 2}. The
    // filler restarts at 81 on each wheel and skips that wheel's own numbers, so {1, 2} with third
    // 50 gives {1, 2, 50, 81, 82}.
    std::vector<std::vector<int>> r;
    for (std::size_t w = 0; w < 11; ++w) {
        const auto [a, b] = w < primiDue.size() ? primiDue[w] : std::pair<int, int>{1, 2};
        const int terzo = w < terzi.size() ? terzi[w] : 0;
        std::vector<int> n = {a, b, terzo ? terzo : 0, 0, 0};
        int riempi = 81;
        for (auto& x : n)
            if (x == 0) {
                while (riempi == a || riempi == b || riempi == terzo) ++riempi;
                x = riempi++;
            }
        r.push_back(n);
    }
    return r;
}

TEST(Mod10eLotto, VentiNumeriDistintiDalPrimoESecondo)
{
    std::vector<std::pair<int, int>> p;
    for (int w = 0; w < 10; ++w) p.push_back({w * 2 + 1, w * 2 + 2});   // 1..20, all different
    Prova::CartellaProgramma c;
    c.Lotto({{"03/12/2005", Ruote(p)}});
    c.Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(c.Apri(), "");
    const auto e = Mod10eLotto::CalcolaEstrazione(1);
    EXPECT_EQ(e.Esito, 0);
    for (int i = 1; i <= 20; ++i) EXPECT_EQ(e.NumeriEstratti[static_cast<std::size_t>(i)], i);
    EXPECT_EQ(Mod10eLotto::CalcolaEstrazione(0).Esito, 0);
}

TEST(Mod10eLotto, TerziNumeriQuandoMancano)
{
    // 18 distinct values: Firenze repeats Bari's pair. Bari's and Cagliari's third numbers are new.
    std::vector<std::pair<int, int>> p = {{1, 2}, {3, 4}, {1, 2}};
    for (int w = 3; w < 10; ++w) p.push_back({w * 2 + 1, w * 2 + 2});   // 7..20
    Prova::CartellaProgramma c;
    c.Lotto({{"03/12/2005", Ruote(p, {50, 51})}});
    c.Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(c.Apri(), "");
    const auto e = Mod10eLotto::CalcolaEstrazione(1);
    // Bari and Firenze share {1, 2}, which leaves 18 distinct values. The two missing slots take
    // the third numbers 50 and 51, and Esito reports 2.
    EXPECT_EQ(e.Esito, 2);
    EXPECT_EQ(e.NumeriEstratti[19], 50);
    EXPECT_EQ(e.NumeriEstratti[20], 51);
}

TEST(Mod10eLotto, RuotaMancanteNonSiDeriva)
{
    auto r = Prova::RuoteCampione(3);
    r[1] = {};   // Cagliari empty, as before 1939
    Prova::CartellaProgramma c;
    c.Lotto({{"03/12/2005", r}, {"10/12/2005", Prova::RuoteCampione(4)}});
    c.Super({Prova::CreaRecordSuper("03/12/2005", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(c.Apri(), "");
    // Draw 2 is computed first, so its values would still be visible in the array if the failing
    // draw left them there.
    ASSERT_GE(Mod10eLotto::CalcolaEstrazione(2).Esito, 0);
    const auto e = Mod10eLotto::CalcolaEstrazione(1);
    EXPECT_EQ(e.Esito, -1);
    EXPECT_EQ(e.NumeriEstratti, (std::array<std::int32_t, 21>{}));   // nothing of the draw derived before
    EXPECT_EQ(Mod10eLotto::CalcolaEstrazione(3).Esito, -1);          // past the archive
}

} // namespace
