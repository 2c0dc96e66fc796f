// The simultaneous search for the quaterna: the two-number search on small archives made for
// each rule, and the statistics of all ambi beside their literal reference.
#include <gtest/gtest.h>

#include <algorithm>

#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "core/archive/Archivi.h"
#include "core/base/IndiceAmbi.h"
#include "core/base/ModGestioneIni.h"
#include "core/searches/AmbiSimultanei.h"
#include "riferimenti/AmbiSimultaneiLetterale.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Quaterna;
using Righe = std::vector<std::vector<std::string>>;

// Twelve boxes as LeggiRuote reads them: 0 for all ten wheels, 1 to 10 for single wheels and 11
// for the Nazionale, as RuoteQuaterna shows below.
std::array<bool, 12> Caselle(std::initializer_list<int> ticked)
{
    std::array<bool, 12> c{};
    for (int i : ticked) c[static_cast<std::size_t>(i)] = true;
    return c;
}

// Only the wheel flags from LeggiRuote are kept; its description is dropped.
ParametriQuaterna Parametri(std::int32_t inizio, std::int32_t fine, std::initializer_list<int> caselle)
{
    return {inizio, fine, LeggiRuote(Caselle(caselle)).Ruote};
}

// Turns on the day restriction with only the seventh day flagged, then reloads it so filters built
// afterwards see it. The setting stays until a test writes Giorno N again.
void SoloSabato()
{
    ModGestioneIni::Scrivi("Restrizioni", "Giorno", "Y");
    ModGestioneIni::Scrivi("Restrizioni", "Giorni", "NNNNNNY");
    modSettaggi::CaricaRestrizioni();
}

template <std::size_t N>
std::vector<std::string> Celle(const std::array<std::string, N>& a)
{
    return {a.begin(), a.end()};
}

// The filter is built on each call, after any SoloSabato, so that the Saturday cases show a
// changed count of analysed draws.
EsitoAmbo Cerca(const ParametriQuaterna& p, int a, int b)
{
    const modSettaggi::FiltroRestrizioni filtro;
    return CercaAmbo(Archivi::ArchivioEstrazioni().Records(), p, filtro, a, b);
}

Righe Abbinati(const EsitoAmbo& e)
{
    Righe r;
    for (const auto& x : e.Abbinati) r.push_back(Celle(CelleAbbinato(x)));
    return r;
}

// Saturday 03/01/2026 .. Saturday 17/01/2026, Bari (and Napoli in draw 4), the Nazionale empty.
class Simultanei : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto e = Prova::EstrazioneSulleRuote;
        // 11 and 40 are on Bari together only in draws 1 and 4. Draws 2 and 5 repeat 1 to 5, and
        // draw 3 holds 25 and 63 without them.
        cartella.Lotto({e("03/01/2026", {{1, {11, 25, 40, 63, 80}}}),
                        e("06/01/2026", {{1, {1, 2, 3, 4, 5}}}),
                        e("08/01/2026", {{1, {25, 63, 6, 7, 8}}}),
                        e("10/01/2026", {{1, {63, 40, 9, 11, 25}}, {6, {9, 11, 25, 40, 63}}}),
                        e("17/01/2026", {{1, {1, 2, 3, 4, 5}}})})
            .Super({Prova::CreaRecordSuper("03/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
        // Loads the restrictions of the folder just opened before any test builds a filter.
        modSettaggi::CaricaRestrizioni();
    }
    Prova::CartellaProgramma cartella;
};

TEST_F(Simultanei, UnaSolaEstrazione)
{
    // Worked example: draw 1 holds 11, 25, 40, 63 and 80. Removing 11 and 40 leaves 25, 63 and 80,
    // whose three ambi are the abbinati, each counted once.
    const auto e = Cerca(Parametri(1, 1, {1}), 11, 40);
    EXPECT_EQ(e.EstrazioniAnalizzate, 1);
    EXPECT_EQ(Celle(CelleRicercato(e.Ricercato)),
              (std::vector<std::string>{"11-40", "   1", "   0", "   0", "   1", "0,0000", "    1  BA"}));
    EXPECT_EQ(Abbinati(e), (Righe{{"25-63", "   1", "   0", "   0", "   1", "0,0000", "    1  BA", "   0"},
                                  {"25-80", "   1", "   0", "   0", "   1", "0,0000", "    1  BA", "   0"},
                                  {"63-80", "   1", "   0", "   0", "   1", "0,0000", "    1  BA", "   0"}}));
}

// The ambo on two wheels of one draw counts twice, the draw once; the best wheel's tie goes to
// the higher wheel.
TEST_F(Simultanei, DueRuoteDellaStessaEstrazione)
{
    // In draw 4 Bari and Napoli hold the same five numbers, so the abbinati are the three ambi of
    // 9, 25 and 63, with 09-25 first.
    const auto e = Cerca(Parametri(4, 4, {1, 6}), 11, 40);
    EXPECT_EQ(e.EstrazioniAnalizzate, 1);
    EXPECT_EQ(Celle(CelleRicercato(e.Ricercato)),
              (std::vector<std::string>{"11-40", "   2", "   0", "   0", "   2", "0,0000", "    1  NA"}));
    ASSERT_EQ(e.Abbinati.size(), 3u);
    EXPECT_EQ(Celle(CelleAbbinato(e.Abbinati[0])),
              (std::vector<std::string>{"09-25", "   2", "   0", "   0", "   2", "0,0000", "    1  NA", "   0"}));
}

// The delays read every draw of the period, the restricted ones too; frequencies and
// abbinamenti only the draws that pass. A pair first drawn at record r gets r - Inizio - 1.
TEST_F(Simultanei, RitardiSuOgniEstrazione)
{
    struct Caso {
        bool sabato;
        Righe attese;
        int analizzate;
    };
    // Without the filter, 25-63 comes with 11-40 in draws 1 and 4. 25-80 comes only in draw 1, so
    // four draws follow it. Under the filter only draws 1, 4 and 5 pass, which makes three
    // analysed.
    const Caso casi[] = {
        {false,
         {{"09-25", "   1", "   1", "   2", "   1", "0,2000", "    1  BA", "   1"},
          {"09-63", "   1", "   1", "   2", "   1", "0,2000", "    1  BA", "   1"},
          {"25-63", "   2", "   1", "   1", "   3", "0,6000", "    3  BA", "   1"},
          {"25-80", "   1", "   4", "   4", "   1", "0,8000", "    1  BA", "   4"},
          {"63-80", "   1", "   4", "   4", "   1", "0,8000", "    1  BA", "   4"}},
         5},
        // Saturdays: draw 3 no longer counts for 25-63, but still resets its delay (else the
        // largest gap would be 2).
        {true,
         {{"09-25", "   1", "   1", "   2", "   1", "0,3333", "    1  BA", "   1"},
          {"09-63", "   1", "   1", "   2", "   1", "0,3333", "    1  BA", "   1"},
          {"25-63", "   2", "   1", "   1", "   2", "0,6667", "    2  BA", "   1"},
          {"25-80", "   1", "   4", "   4", "   1", "1,3333", "    1  BA", "   4"},
          {"63-80", "   1", "   4", "   4", "   1", "1,3333", "    1  BA", "   4"}},
         3},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.sabato);
        // The unfiltered case must run first, because SoloSabato is not undone inside this test.
        if (c.sabato) SoloSabato();
        const auto e = Cerca(Parametri(1, 5, {1}), 11, 40);
        EXPECT_EQ(e.EstrazioniAnalizzate, c.analizzate);
        EXPECT_EQ(Abbinati(e), c.attese);
    }
}

// No draw analysed (only the Nazionale, before it was drawn; no wheel at all): a row of zeros
// with the whole period as delay, "0,0000", and no abbinato.
TEST_F(Simultanei, NessunaEstrazioneAnalizzata)
{
    // A Nazionale-only selection and an empty selection must give the same empty result.
    for (const auto& caselle : {Caselle({11}), Caselle({})}) {
        const modSettaggi::FiltroRestrizioni filtro;
        const auto e = CercaAmbo(Archivi::ArchivioEstrazioni().Records(), {1, 5, LeggiRuote(caselle).Ruote}, filtro, 11, 40);
        EXPECT_EQ(e.EstrazioniAnalizzate, 0);
        EXPECT_EQ(Celle(CelleRicercato(e.Ricercato)),
                  (std::vector<std::string>{"11-40", "   0", "   4", "   4", "   0", "0,0000", "    0  NZ"}));
        EXPECT_TRUE(e.Abbinati.empty());
    }
}

// The searched ambo drawn only on a refused draw shows the whole period as its delay.
TEST_F(Simultanei, AmboSoloSuEstrazioniEscluse)
{
    SoloSabato();
    // Neither draw 2 nor draw 3 passes the Saturday filter, and 25-63 is drawn only in draw 3.
    const auto e = Cerca(Parametri(2, 3, {1}), 25, 63);
    EXPECT_EQ(e.EstrazioniAnalizzate, 0);
    EXPECT_EQ(Celle(CelleRicercato(e.Ricercato)),
              (std::vector<std::string>{"25-63", "   0", "   1", "   1", "   0", "0,0000", "    0  NZ"}));
}

TEST_F(Simultanei, StatisticaDiTuttiGliAmbi)
{
    const modSettaggi::FiltroRestrizioni filtro;
    // One draw: every count is 1, nothing listed.
    const auto una = StatisticaTuttiGliAmbi(Archivi::ArchivioEstrazioni().Records(), Parametri(1, 1, {1}), filtro);
    // 4005 = 90 · 89 / 2, the number of ambi of 1 to 90.
    EXPECT_EQ(una.AmbiAnalizzati, 4005);
    EXPECT_FALSE(una.Fermata);
    EXPECT_TRUE(una.Righe.empty());

    const auto p = Parametri(1, 5, {1, 6});
    const auto e = StatisticaTuttiGliAmbi(Archivi::ArchivioEstrazioni().Records(), p, filtro);
    ASSERT_FALSE(e.Righe.empty());
    // The first row pairs 01-02 with 03-04, which come together in draws 2 and 5 on Bari.
    EXPECT_EQ(Celle(CelleTutti(e.Righe[0])), (std::vector<std::string>{"   01-02", "03-04", "   2", "   0", "   2", "   2",
                                                                      "0,0000", "    2  BA", "   0", "00001"}));
    const auto letterale = Riferimento::StatisticaTuttiGliAmbiLetterale(p);
    // The row count and every cell must match the literal reference.
    ASSERT_EQ(e.Righe.size(), letterale.Righe.size());
    for (std::size_t i = 0; i < e.Righe.size(); ++i) EXPECT_EQ(CelleTutti(e.Righe[i]), CelleTutti(letterale.Righe[i])) << i;
}

// The callback comes once per ambo before its work; a stop counts that ambo and keeps the
// rows of the ambi before it.
TEST_F(Simultanei, FermataAUnAmbo)
{
    const modSettaggi::FiltroRestrizioni filtro;
    const auto p = Parametri(1, 5, {1, 6});
    const auto intera = StatisticaTuttiGliAmbi(Archivi::ArchivioEstrazioni().Records(), p, filtro);
    // Stops at the first ambo, the second, one in the middle and the last.
    for (int fermaA : {1, 2, 800, 4005}) {
        int chiamate = 0;
        const auto e = StatisticaTuttiGliAmbi(Archivi::ArchivioEstrazioni().Records(), p, filtro,
                                              [&](std::int64_t fatto, std::int64_t totale) {
                                                  // fatto is the number of ambi already done, so it
                                                  // equals the calls made so far. The call that
                                                  // returns false is call number fermaA.
                                                  EXPECT_EQ(fatto, chiamate);
                                                  EXPECT_EQ(totale, 4005);
                                                  return ++chiamate < fermaA;
                                              });
        EXPECT_TRUE(e.Fermata);
        // The ambo during which the stop came is counted, although it adds no rows.
        EXPECT_EQ(e.AmbiAnalizzati, fermaA);
        std::size_t prima = 0;
        // Counts the leading rows of the full run whose ambo index is below fermaA - 1, the index
        // of the stopped ambo. For fermaA 2 only rows of index 0 stay. This relies on the full
        // run's rows being in index order.
        while (prima < intera.Righe.size() &&
               Ambi::IndiceAmbo(intera.Righe[prima].AmboA, intera.Righe[prima].AmboB) < fermaA - 1)
            ++prima;
        ASSERT_EQ(e.Righe.size(), prima) << fermaA;
        for (std::size_t i = 0; i < prima; ++i) EXPECT_EQ(CelleTutti(e.Righe[i]), CelleTutti(intera.Righe[i]));
    }
}

TEST(RuoteQuaterna, DescrizioneEdEspansione)
{
    Lotto::InizializzaRuote();
    struct Caso {
        std::array<bool, 12> caselle;
        const char* descrizione;
        int ruote;
        bool nazionale;
    };
    const Caso casi[] = {{Caselle({1}), " BA", 1, false},
                         {Caselle({1, 2, 11}), " BA CA NZ", 3, true},
                         {Caselle({0}), " Tutte", 10, false},
                         {Caselle({0, 3, 11}), " Tutte + NZ", 11, true},
                         {Caselle({}), "", 0, false}};
    for (const Caso& c : casi) {
        const auto s = LeggiRuote(c.caselle);
        EXPECT_EQ(s.Descrizione, c.descrizione);
        // Ruote index 0 is skipped; indices 1 to 11 are the wheels, and 11 is the Nazionale.
        EXPECT_EQ(std::count(s.Ruote.begin() + 1, s.Ruote.end(), true), c.ruote) << c.descrizione;
        EXPECT_EQ(s.Ruote[11], c.nazionale);
    }
}

// The shipped archive: the engine equal to the literal reference, every cell of every row.
class SimultaneiArchivio : public Prova::SuArchiviSpediti {
protected:
    void SetUp() override
    {
        modSettaggi::CaricaRestrizioni();
    }
    static std::int32_t Record(const char* data)
    {
        // The first draw on or after the given date.
        return Lotto::TrovaEstrazione(data, Lotto::Verso::Successiva).Record;
    }
};

TEST_F(SimultaneiArchivio, UgualeAlRiferimento)
{
    struct Caso {
        const char* dal;
        std::array<bool, 12> caselle;
        bool sabato;
        // 0 leaves the row count unchecked.
        std::size_t righe;   // 0: not checked
    };
    const Caso casi[] = {{"01/01/2021", Caselle({1, 6}), false, 0},
                         {"01/01/2016", Caselle({1}), true, 0},
                         {"23/08/2016", Caselle({0, 11}), false, 9782}};
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.dal);
        if (c.sabato) SoloSabato();
        const ParametriQuaterna p{Record(c.dal), Archivi::ArchivioEstrazioni().Numero(), LeggiRuote(c.caselle).Ruote};
        const modSettaggi::FiltroRestrizioni filtro;
        const auto e = StatisticaTuttiGliAmbi(Archivi::ArchivioEstrazioni().Records(), p, filtro);
        const auto l = Riferimento::StatisticaTuttiGliAmbiLetterale(p);
        EXPECT_EQ(e.EstrazioniAnalizzate, l.EstrazioniAnalizzate);
        if (c.righe) EXPECT_EQ(e.Righe.size(), c.righe);
        ASSERT_EQ(e.Righe.size(), l.Righe.size());
        for (std::size_t i = 0; i < e.Righe.size(); ++i) ASSERT_EQ(CelleTutti(e.Righe[i]), CelleTutti(l.Righe[i])) << i;
        // Undoes the day restriction so that the next case runs unfiltered.
        ModGestioneIni::Scrivi("Restrizioni", "Giorno", "N");
        modSettaggi::CaricaRestrizioni();
    }
}

} // namespace
