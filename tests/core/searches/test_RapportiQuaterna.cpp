// The lines of the quaterna reports: the data lines at their columns, the restrictions as one
// piece, the two layouts and the pages of the printouts.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/searches/RapportiQuaterna.h"

namespace {

using namespace Quaterna;

// Builds a pair row field by field; the numbers and the best wheel are narrowed to 8 bits, so the
// values passed must stay within 0..255.
RigaCoppia Coppia(int a, int b, int abbinamenti, int ritardo, int massimo, int freq, double ic, int conteggio, int ruota,
                  int simultaneo)
{
    RigaCoppia r;
    r.A = static_cast<std::uint8_t>(a);
    r.B = static_cast<std::uint8_t>(b);
    r.Abbinamenti = abbinamenti;
    r.Ritardo = ritardo;
    r.RitardoMassimo = massimo;
    r.Frequenza = freq;
    r.IC = ic;
    r.ConteggioMigliore = conteggio;
    r.RuotaMigliore = static_cast<std::uint8_t>(ruota);
    r.RSimultaneo = simultaneo;
    return r;
}

RigaTutti Tutti(const RigaCoppia& c, int a, int b, bool primo, int numero)
{
    RigaTutti r;
    // Assigning through a reference to the base copies every RigaCoppia field at once, leaving the
    // remaining fields to the lines below.
    static_cast<RigaCoppia&>(r) = c;
    r.AmboA = static_cast<std::uint8_t>(a);
    r.AmboB = static_cast<std::uint8_t>(b);
    r.Primo = primo;
    r.Numero = numero;
    return r;
}

class RapportiQuaterna : public ::testing::Test {
protected:
    // Runs before each test; the expected rows show wheel codes such as BA for wheel 1, MI for 5
    // and PA for 7.
    void SetUp() override { Lotto::InizializzaRuote(); }
};

TEST_F(RapportiQuaterna, RigheAColonne)
{
    struct Caso {
        std::string riga, attesa;
    };
    const Caso casi[] = {
        {RigaRicercato(Coppia(8, 61, 22, 574, 1331, 22, 22.0 / 10740 * 574, 22, 1, 0)),
         "  8-61               22       574      1331        22     1,1758        22  BA       "},
        {RigaAbbinato(Coppia(1, 3, 1, 121, 2254, 17, 17.0 / 10740 * 121, 17, 1, 1812)),
         "  01-03       1       121      2254        17     0,1915        17  BA          "},
        {RigaTuttiRapporto(Tutti(Coppia(53, 69, 4, 25, 166, 291, 0.66657, 37, 5, 846), 1, 2, true, 1)),
         "     01-02            53-69           4         25       166       291    0,6666           37  MI        846  "},
        // A value longer than its cell runs on until the next one overwrites it; the last
        // one is cut at the line's length.
        {RigaTuttiRapporto(Tutti(Coppia(50, 77, 3, 23, 270, 267, 1234567890.0, 38, 7, 123456789), 1, 2, false, 17431)),
         "                      50-77           3         23       270       267    1234567890,000   38  PA       123456"},
    };
    for (const Caso& c : casi) {
        EXPECT_EQ(c.riga, c.attesa);
    }
    EXPECT_EQ(casi[0].riga.size(), 85u);
    EXPECT_EQ(casi[1].riga.size(), 80u);
    EXPECT_EQ(casi[2].riga.size(), 110u);
    // The header ambo leaves the first number unpadded and puts a space before the dash.
    EXPECT_EQ(TestoAmboTestata(5, 34), "5 -34");
}

TEST_F(RapportiQuaterna, RestrizioniInUnPezzo)
{
    struct Caso {
        std::string descrizione;
        std::vector<std::string> righe;
    };
    const Caso casi[] = {
        {"     Non sono state applicate restrizioni nella ricerca", {"Non sono state applicate restrizioni nella ricerca"}},
        {"     Solo estrazioni avvenute nei giorni di: sab \r\n", {"Solo estrazioni avvenute nei giorni di: sab ", ""}},
        {"     Solo estrazioni avvenute nei giorni di: sab \r\n     Solo estrazioni avvenute tra il 01 gennaio e il 31 marzo",
         {"Solo estrazioni avvenute nei giorni di: sab ", "     Solo estrazioni avvenute tra il 01 gennaio e il 31 marzo"}},
    };
    // Only the first line loses its five leading spaces; lines split at CRLF keep theirs, and a
    // trailing CRLF leaves an empty last line.
    for (const Caso& c : casi) EXPECT_EQ(RigheRestrizioni(c.descrizione), c.righe);
}

Testata UnaTestata(const std::string& restrizioni)
{
    return {"8 -61", "07/01/1871", "21/08/2026", " BA", restrizioni};
}

TEST_F(RapportiQuaterna, LayoutDelleDueRicerche)
{
    const auto ricercato = Coppia(8, 61, 22, 574, 1331, 22, 1.17579, 22, 1, 0);
    const std::vector<RigaCoppia> righe{Coppia(1, 3, 1, 121, 2254, 17, 0.19153, 17, 1, 1812)};
    // The restrictions text ends in CRLF, which is why an empty line follows it among the expected
    // lines.
    const auto l = RapportoAmbo(UnaTestata("     Solo estrazioni avvenute nei giorni di: sab \r\n"), ricercato, righe);
    const std::vector<std::string> attese{
        "Ricerca simultanea per il gioco della quaterna ",
        "Ambo : 8 -61   Dal 07/01/1871 al 21/08/2026",
        "Sulle ruote :  BA",
        "          ",
        "Solo estrazioni avvenute nei giorni di: sab ",
        "",
        "          ",
        "*----------------*---------*---------*---------*-------*----------*----------------*",
        "| Ambo ricercato | Sortite | Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore |",
        "*----------------*---------*---------*---------*-------*----------*----------------*",
        "          ",
        RigaRicercato(ricercato),
        "          ",
        "*--------*---------*---------*---------*-------*----------*----------------*",
        "| Ambo   | Abbinam.| Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore |",
        "*--------*---------*---------*---------*-------*----------*----------------*",
        "          ",
        RigaAbbinato(righe[0]),
    };
    EXPECT_EQ(l, attese);

    const Testata t{"", "07/01/1871", "21/08/2026", " Tutte", "     Non sono state applicate restrizioni nella ricerca"};
    const auto lt = RapportoTutti(t, {Tutti(righe[0], 1, 2, true, 1)});
    // A single row gives eleven lines with the row last, and the second line names all ambi
    // instead of one ambo.
    ASSERT_EQ(lt.size(), 11u);
    EXPECT_EQ(lt[1], "Tutti gli ambi dal 07/01/1871 al 21/08/2026");
    EXPECT_EQ(lt[2], "Sulle ruote :  Tutte");
    EXPECT_EQ(lt[4], "Non sono state applicate restrizioni nella ricerca");
    EXPECT_EQ(lt[6], "*----------------*---------------*---------*---------*---------*-------*----------*----------------*------------*");
    // The all-ambi table is the widest, at 113 characters, because it adds the matched-ambi and
    // simultaneous-delay columns.
    EXPECT_EQ(lt[6].size(), 113u);
    EXPECT_EQ(lt[10], RigaTuttiRapporto(Tutti(righe[0], 1, 2, true, 1)));
}

// Printouts: the two-number one stops at 51 abbinamenti; the statistics of all ambi take 83
// rows on the first page and 89 on the others, under the table's header again.
TEST_F(RapportiQuaterna, PagineDelleStampe)
{
    const auto ricercato = Coppia(8, 61, 22, 574, 1331, 22, 1.17579, 22, 1, 0);
    std::vector<RigaCoppia> righe;
    // B cycles through 3..82 while Abbinamenti counts up from 0, so the 51st row is the pair 01-53
    // with 50.
    for (int i = 0; i < 120; ++i) righe.push_back(Coppia(1, 3 + i % 80, i, 1, 1, 1, 0, 1, 1, 1));
    const auto doc = StampaAmbo(UnaTestata("     Non sono state applicate restrizioni nella ricerca"), ricercato, righe);
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 10);
    // Rows past the 51st are dropped instead of starting a second page.
    ASSERT_EQ(doc.pagine.size(), 1u);
    const auto testo = doc.Testo(0);
    EXPECT_EQ(testo[0], "");
    // The printed title loses the trailing space that the file version of the same line has, and
    // the page opens with an empty line.
    EXPECT_EQ(testo[1], "Ricerca simultanea per il gioco della quaterna");
    EXPECT_TRUE(doc.pagine[0].righe[1].pezzi[0].grassetto);
    EXPECT_EQ(testo[7], "*----------------*---------*---------*---------*-------*----------*----------------*");
    EXPECT_FALSE(doc.pagine[0].righe[7].pezzi[0].grassetto);
    EXPECT_EQ(testo.size(), 17u + 51u);
    EXPECT_EQ(testo.back().substr(0, 16), "  01-53      50 ");

    std::vector<RigaTutti> tutti;
    for (int i = 0; i < 200; ++i) tutti.push_back(Tutti(righe[0], 1, 2, i == 0, i + 1));
    const Testata t{"", "07/01/1871", "21/08/2026", " Tutte", "     Non sono state applicate restrizioni nella ricerca"};
    const auto dt = StampaTutti(t, tutti);
    // The wide table prints at 8 points, against 10 for the two-number report.
    EXPECT_EQ(dt.punti, 8);
    // The 200 rows split as 83 + 89 + 28.
    ASSERT_EQ(dt.pagine.size(), 3u);
    // Continuation pages keep only five heading lines, which end with the table header three lines
    // above the first row.
    const std::size_t testa[] = {11, 5, 5}, righeAttese[] = {83, 89, 28};
    for (std::size_t p = 0; p < 3; ++p) {
        const auto tp = dt.Testo(p);
        EXPECT_EQ(tp.size(), testa[p] + righeAttese[p]) << p;
        EXPECT_EQ(tp[testa[p] - 3], "| Ambo ricercato | Ambi abbinati | Abbinam.| Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore | Rit. simul.|");
    }
}

} // namespace
