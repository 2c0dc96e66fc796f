// The store of the ambo enucleato family: the table of the ambi matematici, its look-up,
// the accessors of the statistics and the reset.
#include <gtest/gtest.h>

#include <array>
#include <utility>

#include "core/ambo/AmboEnucleato.h"
#include "core/ambo/SessioneAmbo.h"

namespace {

using namespace mAmboEnucleato;

// The look-up as a scan of the entries 1..90, smaller number first.
bool Scansione(int x, int y)
{
    // This reference scan covers entries 1 to 90 only; entry 0 is never matched.
    for (int k = 1; k <= 90; ++k)
        if (AmbiMatematici()[static_cast<std::size_t>(k)].x == x && AmbiMatematici()[static_cast<std::size_t>(k)].y == y)
            return true;
    return false;
}

TEST(AmbiMatematici, VociDellaTabella)
{
    const std::pair<int, std::pair<int, int>> voci[] = {
        {1, {1, 18}},  {9, {9, 10}},  {10, {10, 29}}, {19, {19, 20}}, {20, {20, 39}}, {70, {70, 89}},
        {79, {79, 80}}, {80, {9, 80}}, {81, {8, 81}}, {88, {1, 88}},  {89, {19, 90}}, {90, {89, 90}},
    };
    for (const auto& [k, coppia] : voci) {
        SCOPED_TRACE(k);
        EXPECT_EQ(AmbiMatematici()[static_cast<std::size_t>(k)].x, coppia.first);
        EXPECT_EQ(AmbiMatematici()[static_cast<std::size_t>(k)].y, coppia.second);
    }
    // Entry 0 is unused and holds x = 0.
    EXPECT_EQ(AmbiMatematici()[0].x, 0);
}

TEST(AmbiMatematici, OgniNumeroInDueCoppieLeCifreFinaliSommano9)
{
    std::array<int, 91> volte{};
    for (int k = 1; k <= 90; ++k) {
        const auto a = AmbiMatematici()[static_cast<std::size_t>(k)];
        ASSERT_LT(a.x, a.y);
        // The final digits sum to 9 or 19: 1-18 gives 1 + 8, 19-90 gives 9 + 0, 89-90 gives 9 + 0.
        EXPECT_EQ((a.x % 10 + a.y % 10) % 10, 9) << k;
        ++volte[static_cast<std::size_t>(a.x)];
        ++volte[static_cast<std::size_t>(a.y)];
        // Comparing with every earlier entry proves the 90 pairs are distinct.
        for (int j = 1; j < k; ++j)
            EXPECT_FALSE(AmbiMatematici()[static_cast<std::size_t>(j)].x == a.x && AmbiMatematici()[static_cast<std::size_t>(j)].y == a.y);
    }
    // Each number from 1 to 90 appears in exactly two pairs.
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(volte[static_cast<std::size_t>(n)], 2) << n;
}

TEST(AmbiMatematici, LaRicercaRispondeComeLaScansione)
{
    for (int x = 0; x <= 90; ++x)
        for (int y = 0; y <= 90; ++y) ASSERT_EQ(EMatematico(x, y), Scansione(x, y)) << x << "-" << y;
    EXPECT_TRUE(EMatematico(1, 18));
    EXPECT_FALSE(EMatematico(18, 1));
    EXPECT_FALSE(EMatematico(0, 19));
    EXPECT_FALSE(EMatematico(19, 0));
    // Out-of-range numbers give false rather than being used as indexes.
    EXPECT_FALSE(EMatematico(-1, 200));
}

TEST(IndiciCombinazioni, OgniTerzinaCrescenteHaUnRangoSuo)
{
    int atteso = 0;
    for (int x = 1; x <= 90; ++x)
        for (int y = x + 1; y <= 90; ++y)
            for (int z = y + 1; z <= 90; ++z) ASSERT_EQ(IndiceTerzina(x, y, z), atteso++);
    EXPECT_EQ(atteso, NumeroTerzine);
    // Unordered triples, repeated numbers, 0 and 91 all give -1.
    for (auto [x, y, z] : {std::array{2, 1, 3}, {1, 1, 2}, {0, 1, 2}, {1, 2, 91}, {3, 2, 1}}) EXPECT_EQ(IndiceTerzina(x, y, z), -1);
    EXPECT_EQ(IndiceAmbo(3, 2), -1);
    EXPECT_EQ(IndiceAmbo(5, 5), -1);
    EXPECT_EQ(IndiceAmbo(0, 5), -1);
}

// The statistics as a run leaves them: wheel 3, pair 5-40 and terzina 1-2-3.
void Riempi(Statistiche& s)
{
    s.RitardiNumeri[3][5] = 7;
    s.EstrazioniAnalizzate[3] = 20;
    s.Ambi.PreparaRuota(3);
    s.Ambi.Estrazioni(3) = 20;
    // The third field is the draw of the last presence, so the delay is 20 - 15 = 5 analysed
    // draws. For the terzina it is 30 - 25 = 5.
    s.Ambi.Voce(3, IndiceAmbo(5, 40)) = {4, 9, 15};
    s.Terzine.PreparaRuota(3);
    s.Terzine.Estrazioni(3) = 30;
    s.Terzine.Voce(3, IndiceTerzina(1, 2, 3)) = {2, 11, 25};
}

TEST(Statistiche, GliAccessoriLeggonoLaCorsaEAzzeraStatisticheTieneLeTerzine)
{
    SessioneAmbo sessione;
    auto& s = sessione.Risultati;
    Riempi(s);
    EXPECT_EQ(RitardiNumeri(s, 3, 5), 7);
    EXPECT_EQ(EstrazioniAnalizzate(s, 3), 20);
    // Ambi read the same in either order, while terzine are looked up only in ascending order.
    for (auto [x, y] : {std::pair{5, 40}, {40, 5}}) {
        EXPECT_EQ(FrequenzaAmbo(s, 3, x, y), 4);
        EXPECT_EQ(RitardoMassimoAmbo(s, 3, x, y), 9);
        EXPECT_EQ(RitardoAmbo(s, 3, x, y), 5);
    }
    // An ambo that was never drawn has delay 20 - 0, the whole run.
    EXPECT_EQ(RitardoAmbo(s, 3, 5, 41), 20);   // never drawn: every draw of the run
    EXPECT_EQ(RitardoAmbo(s, 4, 5, 40), 0);    // a wheel the run did not cover
    EXPECT_EQ(FrequenzaAmbo(s, 3, 5, 5), 0);
    EXPECT_EQ(FrequenzaAmbo(s, 3, 0, 5), 0);
    EXPECT_EQ(FrequenzaTerzina(s, 3, 1, 2, 3), 2);
    EXPECT_EQ(RitardoTerzina(s, 3, 1, 2, 3), 5);
    EXPECT_EQ(RitardoMassimoTerzina(s, 3, 1, 2, 3), 11);
    EXPECT_EQ(FrequenzaTerzina(s, 3, 2, 1, 3), 0);   // only the ascending order
    EXPECT_EQ(RitardiNumeri(s, 12, 5), 0);
    EXPECT_EQ(RitardiNumeri(s, 3, 91), 0);

    sessione.RuoteVerifica[3] = true;
    sessione.Opzioni.SoloAmbiMatematici = true;
    // The reset clears the number delays, the analysed counts and the ambi, but keeps the terzine,
    // the chosen wheels and the options.
    sessione.AzzeraStatistiche();
    EXPECT_EQ(RitardiNumeri(s, 3, 5), 0);
    EXPECT_EQ(EstrazioniAnalizzate(s, 3), 0);
    EXPECT_EQ(FrequenzaAmbo(s, 3, 5, 40), 0);
    EXPECT_EQ(RitardoAmbo(s, 3, 5, 40), 0);
    EXPECT_EQ(RitardoMassimoAmbo(s, 3, 5, 40), 0);
    EXPECT_EQ(FrequenzaTerzina(s, 3, 1, 2, 3), 2);
    EXPECT_EQ(RitardoTerzina(s, 3, 1, 2, 3), 5);
    EXPECT_TRUE(sessione.RuoteVerifica[3]);
    EXPECT_TRUE(sessione.Opzioni.SoloAmbiMatematici);
}

} // namespace
