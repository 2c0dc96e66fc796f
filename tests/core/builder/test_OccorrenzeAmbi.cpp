/*
 * Tests the listing of ambo occurrences on a five-draw test archive. SetUp opens the archive,
 * loads draws 1 to 5 and their monthly indices, and points one search context at them and at the
 * shared parameters, which every ElencaOccorrenzeAmbi call reads. The cases cover the index order
 * of ambi, which occurrences of 5-12 each filter and mode keep, the order of output rows, and the
 * positions UltimoTest reports. Each table-driven case edits the shared parameters and restores
 * them afterwards, so no case sees another's changes.
 */
#include <array>
#include <gtest/gtest.h>

#include <functional>
#include <tuple>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/OccorrenzeAmbi.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

// Five draws from 01/01/2026; the wheels not given are empty.
//   1: BA 5 12 30 40 50, CA 12 5 ..  (5-12 on two wheels)
//   2: BA 1 5 7 12 9                 (5-12 at positions 2 and 4)
//   3: BA 5 33 34 35 36
//   4: RM 12 60 5 61 62              (5-12 at positions 1 and 3)
//   5: nothing
class OccorrenzeProva : public ::testing::Test {
protected:
    // The context stores pointers to this fixture's members, so it is valid only while the fixture
    // lives, and parameter edits made later in a test are seen by the next search.
    void SetUp() override
    {
        const auto estrazione = Prova::EstrazioneSulleRuote;
        cartella.Lotto({estrazione("01/01/2026", {{1, {5, 12, 30, 40, 50}}, {2, {12, 5, 70, 71, 72}}}),
                        estrazione("02/01/2026", {{1, {1, 5, 7, 12, 9}}}),
                        estrazione("03/01/2026", {{1, {5, 33, 34, 35, 36}}}),
                        estrazione("04/01/2026", {{8, {12, 60, 5, 61, 62}}}),
                        estrazione("05/01/2026", {})})
            .Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        // A fatal failure here keeps the test body from running on an archive that did not open.
        ASSERT_EQ(cartella.Apri(), "");
        caricate = CaricaEstrazioni(Archivi::ArchivioEstrazioni(), 1, 5);
        indici = CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
        p.InizioPeriodo = 1;
        p.FinePeriodo = 5;
        // With 22, every draw passes the monthly filter in the expectations below; with 2, only
        // draw 2 passes, and with 9, none does.
        p.IndiceMensileScelto = 22;
        // The "posizioni 1 e 2" case sets indices 1 and 2 of these six flags, so index 0 is not
        // one of the positions 1 to 5.
        p.PosizioniScelte.fill(true);
        // Wheel flags are indexed from 1; index 0 is left as it is. The archive uses wheels 1, 2
        // and 8.
        for (int w = 1; w <= 11; ++w) p.RuoteRicerca[static_cast<std::size_t>(w)] = true;
        c.Parametri = &p;
        c.Estrazioni = &caricate;
        c.Indici = &indici;
    }
    Prova::CartellaProgramma cartella;
    EstrazioniCaricate caricate;
    IndiciMensili indici;
    ParametriRicerca p;
    ContestoRicerca c;
};

using Trovata = std::tuple<int, int, int, int>;   // record, wheel, positions

// Turns occurrences into tuples, in the order given, so EXPECT_EQ can compare them with the tables
// and print them on a mismatch.
std::vector<Trovata> Elenco(std::span<const OccorrenzaAmbo> occ)
{
    std::vector<Trovata> v;
    for (const auto& o : occ) v.emplace_back(o.Record, o.Ruota, o.Posizione1, o.Posizione2);
    return v;
}

// Pairs are walked in lexicographic order, so 1-2 is index 0, 1-3 is 1, and 89-90 is the last. The
// final count must be 90·89/2 = 4005.
TEST(IndiciAmbi, OrdineDaUnoDueAOttantanoveNovanta)
{
    int k = 0;
    for (int a = 1; a < 90; ++a)
        for (int b = a + 1; b <= 90; ++b, ++k) {
            ASSERT_EQ(IndiceAmbo(a, b), k);
            ASSERT_EQ(AmboDiIndice(k), std::make_pair(a, b));
        }
    EXPECT_EQ(k, NumeroAmbi);
}

// Draw 1 holds 5-12 on two wheels. By wheel it counts twice; by draw, only the first search wheel,
// Bari, counts. With N = 2 by sortite, draws 4 and 2 already give two, so the search stops before
// draw 1. With N = 3, draw 1 raises the count from 2 to 4 and is kept whole.
TEST_F(OccorrenzeProva, CasiDellaPassata)
{
    struct Caso {
        const char* nome;
        std::function<void(ParametriRicerca&)> cambia;
        PerRuota modo;
        std::vector<Trovata> attese;   // of 5-12, newest first
    };
    const Caso casi[] = {
        {"per ruota: due ruote di una estrazione, due occorrenze", [](auto&) {}, PerRuota::Si,
         {{4, 8, 1, 3}, {2, 1, 2, 4}, {1, 1, 1, 2}, {1, 2, 1, 2}}},
        {"per estrazione: la prima ruota di ricerca", [](auto&) {}, PerRuota::No, {{4, 8, 1, 3}, {2, 1, 2, 4}, {1, 1, 1, 2}}},
        {"posizioni 1 e 2 soltanto", [](auto& p) { p.PosizioniScelte = {false, true, true, false, false, false}; },
         PerRuota::Si, {{1, 1, 1, 2}, {1, 2, 1, 2}}},
        {"Bari soltanto", [](auto& p) { p.RuoteRicerca.fill(false); p.RuoteRicerca[1] = true; }, PerRuota::Si,
         {{2, 1, 2, 4}, {1, 1, 1, 2}}},
        {"per sortite N = 2: ferma alla prima estrazione che le ha già", [](auto& p) { p.PerSortite = true; p.Sortite = 2; },
         PerRuota::Si, {{4, 8, 1, 3}, {2, 1, 2, 4}}},
        {"per sortite N = 3: una estrazione ne aggiunge due, oltre N",
         [](auto& p) { p.PerSortite = true; p.Sortite = 3; }, PerRuota::Si,
         {{4, 8, 1, 3}, {2, 1, 2, 4}, {1, 1, 1, 2}, {1, 2, 1, 2}}},
        {"per sortite N = 3, per estrazione", [](auto& p) { p.PerSortite = true; p.Sortite = 3; }, PerRuota::No,
         {{4, 8, 1, 3}, {2, 1, 2, 4}, {1, 1, 1, 2}}},
        {"periodo fino alla terza estrazione", [](auto& p) { p.FinePeriodo = 3; }, PerRuota::Si,
         {{2, 1, 2, 4}, {1, 1, 1, 2}, {1, 2, 1, 2}}},
        {"indice mensile 2", [](auto& p) { p.IndiceMensileScelto = 2; }, PerRuota::Si, {{2, 1, 2, 4}}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const ParametriRicerca originali = p;
        caso.cambia(p);
        const auto tutti = ElencaOccorrenzeAmbi(c, caso.modo);
        EXPECT_EQ(Elenco(tutti.Di(5, 12)), caso.attese);
        // Listing one ambo finds the same.
        const auto uno = ElencaOccorrenzeAmbi(c, caso.modo, 5, 12);
        EXPECT_EQ(Elenco(uno.Di(5, 12)), caso.attese);
        EXPECT_EQ(uno.Totale(), caso.attese.size());
        // Restores the parameters so the next case starts from the SetUp values.
        p = originali;
    }
}

TEST_F(OccorrenzeProva, RigheInOrdineDiEstrazioneEPerAmbo)
{
    const auto occ = ElencaOccorrenzeAmbi(c, PerRuota::Si);
    // 10 ambi on each of BA and CA in draw 1, 10 in draw 2 and 3, 10 on RM in draw 4.
    EXPECT_EQ(occ.Totale(), 50u);
    // A limit of NumeroAmbi takes the rows of every ambo.
    const auto righe = occ.Righe(c, NumeroAmbi);
    ASSERT_EQ(righe.size(), 50u);
    // Draw 1: 5-12 on BA and CA come first (ambo order, then wheel), then 5-30 ...
    EXPECT_EQ(righe[0].Testi(), (std::array<std::string, RigaUscita::Colonne>{"01/01/2026", "BA", " 5-12", "1-2", " 1", "  1", "    1"}));
    EXPECT_EQ(righe[1].Testo(1), "CA");
    EXPECT_EQ(righe[1].Testo(2), " 5-12");
    EXPECT_EQ(righe[2].Testo(2), " 5-30");
    EXPECT_EQ(righe.back().Testo(2), "61-62");
    EXPECT_EQ(righe.back().Testo(3), "4-5");
    // Rows never go back to an earlier draw.
    for (std::size_t i = 1; i < righe.size(); ++i) EXPECT_LE(righe[i - 1].Record, righe[i].Record);
    // The rows of the first ambi only (a run stopped there).
    const auto poche = occ.Righe(c, IndiceAmbo(1, 7) + 1);
    ASSERT_EQ(poche.size(), 2u);
    EXPECT_EQ(poche[0].Testo(2), " 1- 5");
    EXPECT_EQ(poche[1].Testo(2), " 1- 7");
}

// The pair holds the positions of the two numbers in the draw the last test reads, with 0 where a
// number is absent. With Bari only and 5-33, 5 stands at position 1 of draw 1, which gives {1, 0}.
// With sortite N = 2, the second occurrence is draw 2, at positions 2 and 4.
TEST_F(OccorrenzeProva, PosizioniDellUltimoTest)
{
    struct Caso {
        const char* nome;
        std::function<void(ParametriRicerca&)> cambia;
        int a, b;
        std::pair<int, int> attese;
    };
    const Caso casi[] = {
        {"occorrenza nella più vecchia", [](auto&) {}, 5, 12, {1, 2}},
        {"la più vecchia senza l'ambo, ultima ruota vuota", [](auto&) {}, 5, 33, {0, 0}},
        {"la più vecchia senza l'ambo, Bari con uno dei due",
         [](auto& p) { p.RuoteRicerca.fill(false); p.RuoteRicerca[1] = true; }, 5, 33, {1, 0}},
        {"per sortite: l'N-esima", [](auto& p) { p.PerSortite = true; p.Sortite = 2; }, 5, 12, {2, 4}},
        {"per sortite non raggiunte: la più vecchia", [](auto& p) { p.PerSortite = true; p.Sortite = 9; }, 5, 12, {1, 2}},
        {"nessuna estrazione nel filtro", [](auto& p) { p.IndiceMensileScelto = 9; }, 5, 12, {0, 0}},
    };
    for (const auto& caso : casi) {
        SCOPED_TRACE(caso.nome);
        const ParametriRicerca originali = p;
        caso.cambia(p);
        EXPECT_EQ(ElencaOccorrenzeAmbi(c, PerRuota::No).UltimoTest(caso.a, caso.b), caso.attese);
        p = originali;
    }
}

} // namespace
