/*
 * Checks the unknown-points search against fixed cases: RiduciFuori90 folds any integer into
 * 1..90, CalcolaSerie turns a drawn cinquina into an eight-value series, MostraEstrazione marks
 * repeated series values, and VerificaSerie scans the draws after a chosen one for hits. Archives
 * are built in memory by the Archivio helper from lists of wheel and numbers, except in one test,
 * which opens the shipped archive and checks every cinquina against closed forms. The Opzioni
 * helper derives verification options from CalcolaSerie itself, so the VerificaSerie tests rely on
 * the series being right.
 */
#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "core/archive/Archivi.h"
#include "core/searches/PuntiIncogniti.h"
#include "PuntiIncognitiDiProva.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace PuntiIncogniti;
using ProvaPuntiIncogniti::Archivio;
using ProvaPuntiIncogniti::Giocata;
using ProvaPuntiIncogniti::Vuota;

TEST(RiduciFuori90, PortaOgniValoreIn1_90)
{
    // The fold is ((x - 1) mod 90) + 1 with a non-negative remainder: -200 gives -201, which is 69
    // modulo 90, so 70; 0 gives 90 and 91 gives 1.
    const std::vector<std::pair<int, int>> casi = {{1, 1},    {90, 90},  {91, 1},  {0, 90},   {180, 90}, {-90, 90},
                                                   {-1, 89},  {-89, 1},  {450, 90}, {451, 1}, {-200, 70}, {300, 30}};
    for (const auto& [x, atteso] : casi) EXPECT_EQ(RiduciFuori90(x), atteso) << x;
}

TEST(CalcolaSerie, CasiDellaCatena)
{
    struct Caso { Cinquina n; Serie atteso; };
    // Each cinquina yields eight values, while a cinquina holding a 0, as an empty wheel does,
    // yields an empty series.
    const std::vector<Caso> casi = {
        {{1, 2, 3, 4, 5}, {58, 53, 59, 62, 15, 80, 15, 89}},
        {{10, 20, 30, 40, 50}, {40, 80, 50, 80, 60, 80, 60, 80}},
        {{90, 1, 45, 2, 88}, {41, 43, 41, 43, 19, 34, 46, 90}},
        {{81, 63, 87, 20, 64}, {76, 12, 67, 6, 72, 32, 45, 9}},
        {{0, 0, 0, 0, 0}, {}},
        {{0, 5, 6, 7, 8}, {}},
    };
    for (const auto& c : casi) EXPECT_EQ(CalcolaSerie(c.n), c.atteso) << c.n[0] << " " << c.n[1];
    // The chain follows the draw order.
    EXPECT_NE(CalcolaSerie({5, 4, 3, 2, 1}), CalcolaSerie({1, 2, 3, 4, 5}));
}

// The closed forms of the chain, on every cinquina of the shipped archive.
TEST(CalcolaSerie, UgualeAlleFormeChiuseSuTuttoLArchivio)
{
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti();
    ASSERT_EQ(cartella.Apri(), "");
    const auto R = RiduciFuori90;
    long cinquine = 0;
    for (const auto& rec : Archivi::ArchivioEstrazioni().Records())
        for (int w = 1; w <= 11; ++w) {
            const Cinquina c = CinquinaDi(rec, w);
            // A first number of 0 marks a wheel not drawn that day, whose series is empty, so it
            // is skipped instead of being compared with the closed forms.
            if (c[0] == 0) continue;
            const auto [n1, n2, n3, n4, n5] = c;
            // Worked for 1 2 3 4 5: the first form is R(-32) = 58, the last is R(-1) = 89 and the
            // one before it is R(15) = 15, as in the first expected series of CalcolaSerie above.
            const Serie attesa = {R(-(3 * n1 + 2 * n2 + n3 + 3 * n4 + 2 * n5)), R(-(3 * n1 + 2 * n2 + n3 + 3 * n4 + 3 * n5)),
                                  R(-(2 * n1 + 2 * n2 + n3 + 3 * n4 + 2 * n5)), R(-(3 * n1 + 2 * n2 + n3 + 2 * n4 + 2 * n5)),
                                  R(19 * n1 + 13 * n2 + 4 * n3 + 17 * n4 + 14 * n5), R(-(12 * n1 + 7 * n2 + n3 + 9 * n4 + 7 * n5)),
                                  R(n1 + n2 + n3 + n4 + n5), R(-n1)};
            ASSERT_EQ(CalcolaSerie(c), attesa) << rec.DataTesto() << " ruota " << w;
            ++cinquine;
        }
    // The lower bound proves the loop really walked the archive instead of passing on an empty
    // one.
    EXPECT_GT(cinquine, 100000);
}

TEST(MostraEstrazione, ValoriRipetutiInRossoScuroGrassetto)
{
    const Aspetto blu{BluScuro, false}, rosso{RossoScuro, true};
    // Only positions 1 to 5 of the series get an aspect, and each value occurring more than once
    // among them is dark red and bold, as the three 80s of 80 50 80 60 80.
    struct Caso { std::vector<int> n; std::array<Aspetto, 5> aspetto; int preCalcolo; };
    const std::vector<Caso> casi = {
        {{1, 2, 3, 4, 5}, {blu, blu, blu, blu, blu}, 89},
        {{10, 20, 30, 40, 50}, {rosso, blu, rosso, blu, rosso}, 80},
        {{90, 1, 45, 2, 88}, {rosso, blu, rosso, blu, blu}, 90},
        {{}, {rosso, rosso, rosso, rosso, rosso}, 90},   // a wheel without numbers
    };
    for (const auto& c : casi) {
        const auto a = Archivio({{{1, c.n}}});
        const auto m = MostraEstrazione(a[0], 1);
        EXPECT_EQ(m.aspettoSerie, c.aspetto);
        // The precalculated unknown sum is the last series value, R(-n1): 80 for a first number of
        // 10, 90 for a first number of 90.
        EXPECT_EQ(m.sommaIgnotaPreCalcolo, c.preCalcolo);
    }
}

// ---- verification of the shown series

OpzioniVerificaSerie Opzioni(const std::vector<int>& n, std::int64_t colpi = 10, std::int32_t record = 1)
{
    const Serie p = CalcolaSerie({n[0], n[1], n[2], n[3], n[4]});
    // Positions 1 to 5 become the series and positions 6 and 7 the sums Se and Si; the remaining
    // field is 1, the wheel every test archive here uses.
    return {{p[1], p[2], p[3], p[4], p[5]}, p[6], p[7], record, colpi, 1};
}

std::vector<std::string> Celle(const RigaVerifica& r) { return {r.celle.begin(), r.celle.end()}; }

TEST(VerificaSerie, RigheDeiColpiConVinciteETotali)
{
    // Series 50 57 60 29 73, Se 16, Si 89: colpo 3 holds three series numbers, colpo 7 one
    // number and both sums.
    const auto a = Archivio({{{1, Giocata}}, {{1, Vuota}}, {{1, Vuota}}, {{1, {50, 57, 60, 5, 7}}}, {{1, Vuota}},
                             {{1, Vuota}}, {{1, Vuota}}, {{1, {89, 2, 73, 16, 7}}}, {{1, Vuota}}});
    const auto e = VerificaSerie(a, Opzioni(Giocata));
    // Only colpi with a hit give a row, so the eight later draws give two rows, followed by a
    // separator row and the totals row.
    ASSERT_EQ(e.righe.size(), 4u);
    // After the colpo and the five numbers come E, A, T, Es and As: three series hits give 3 under
    // E, their 3 pairs under A and their 1 triple under T.
    EXPECT_EQ(Celle(e.righe[0]), (std::vector<std::string>{"  3", "50", "57", "60", " 5", " 7", " 3", " 3", " 1", "  ", "  "}));
    // Here 73 is the only series hit, while 89 and 16 are the two sums, so Es counts 2 and As 1.
    EXPECT_EQ(Celle(e.righe[1]), (std::vector<std::string>{"  7", "89", " 2", "73", "16", " 7", " 1", "  ", "  ", "2", "1"}));
    EXPECT_EQ(Celle(e.righe[2]), (std::vector<std::string>{" ", " ", " ", " ", " ", " ", "____", "____", "____", "____", "____"}));
    // Totals add up the rows above, so E is 3 + 1 = 4.
    EXPECT_EQ(Celle(e.righe[3]), (std::vector<std::string>{"Totali", " ", " ", " ", " ", " ", "  4", "  3", "  1", "  2", "  1"}));
    // Colours: item text dark green bold, sums green bold, series numbers red bold.
    EXPECT_EQ(e.righe[1].aspetto[VColpo], (Aspetto{VerdeScuro, true}));
    EXPECT_EQ(e.righe[1].aspetto[V1], (Aspetto{Verde, true}));
    EXPECT_EQ(e.righe[1].aspetto[V2], Aspetto{});
    EXPECT_EQ(e.righe[1].aspetto[V3], (Aspetto{Rosso, true}));
    EXPECT_EQ(e.righe[2].aspetto[VColpo], Aspetto{});
    EXPECT_EQ(e.righe[3].aspetto[VColpo], (Aspetto{VerdeScuro, true}));
}

TEST(VerificaSerie, CasiLimite)
{
    const auto a = Archivio({{{1, {10, 20, 30, 40, 50}}}, {{1, {80, 50, 2, 3, 4}}}, {{1, {60, 2, 3, 4, 5}}}});
    // Series 80 50 80 60 80, Se 60, Si 80: a drawn 80 counts once; 60 is a series value and a sum.
    auto e = VerificaSerie(a, Opzioni({10, 20, 30, 40, 50}));
    ASSERT_EQ(e.righe.size(), 4u);
    EXPECT_EQ(e.righe[0].celle[VE], " 2");
    EXPECT_EQ(e.righe[0].celle[VEs], "1");
    EXPECT_EQ(e.righe[0].aspetto[V1], (Aspetto{Rosso, true}));   // red wins over green
    EXPECT_EQ(e.righe[1].celle[VE], " 1");
    EXPECT_EQ(e.righe[1].celle[VEs], "1");

    // Se equal to Si: one sum is looked for, As never 1.
    auto o = Opzioni({10, 20, 30, 40, 50});
    o.sommaIgnota = o.sommaEstratti = 2;
    e = VerificaSerie(a, o);
    EXPECT_EQ(e.righe[0].celle[VEs], "1");
    EXPECT_EQ(e.righe[0].celle[VAs], " ");

    // Fewer draws than colpi: only those that exist; the last draw: no rows at all.
    EXPECT_EQ(VerificaSerie(a, Opzioni({10, 20, 30, 40, 50}, 999)).righe.size(), 4u);
    // Record 3 is the last draw of this archive, so no later draw exists to check.
    EXPECT_TRUE(VerificaSerie(a, Opzioni({10, 20, 30, 40, 50}, 10, 3)).righe.empty());

    // A draw or wheel outside the archive: no rows (the largest draw number included).
    for (const auto& [record, ruota] : std::vector<std::pair<std::int32_t, int>>{
             {std::numeric_limits<std::int32_t>::max(), 1}, {4, 1}, {-1, 1}, {std::numeric_limits<std::int32_t>::min(), 1},
             {1, 0}, {1, 12}}) {
        SCOPED_TRACE(testing::Message() << record << " ruota " << ruota);
        auto fuori = Opzioni({10, 20, 30, 40, 50}, 999, record);
        fuori.ruota = ruota;
        const auto vuoto = VerificaSerie(a, fuori);
        EXPECT_TRUE(vuoto.righe.empty());
        EXPECT_TRUE(vuoto.rifiuto.empty());
    }
    // Record 0 starts before the first draw, so all three draws are colpi: three rows plus the
    // separator and the totals.
    EXPECT_EQ(VerificaSerie(a, Opzioni({10, 20, 30, 40, 50}, 10, 0)).righe.size(), 5u) << "0: from the first draw";

    // A series with a 0 (an empty wheel): nothing happens; colpi outside 1..999: the message.
    o.serie = {0, 0, 0, 0, 0};
    e = VerificaSerie(a, o);
    EXPECT_TRUE(e.nienteDaFare);
    EXPECT_TRUE(e.rifiuto.empty());
    for (std::int64_t colpi : {0, 1000}) {
        e = VerificaSerie(a, Opzioni({10, 20, 30, 40, 50}, colpi));
        EXPECT_EQ(e.rifiuto, MessaggioColpi);
        EXPECT_TRUE(e.righe.empty());
    }
}

TEST(LeggiColpi, CifreSoltanto)
{
    EXPECT_EQ(LeggiColpi(""), 0);
    EXPECT_EQ(LeggiColpi("010"), 10);
    // An oversized digit string must not come back as a count that ColpiAmmessi admits.
    EXPECT_FALSE(ColpiAmmessi(LeggiColpi("99999999999999999999999")));
    EXPECT_TRUE(ColpiAmmessi(LeggiColpi("999")));
}

} // namespace
