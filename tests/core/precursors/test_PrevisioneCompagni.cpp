/*
 * Checks the companion forecast. PrevisioneCompagni takes a wheel, an end date and three text
 * boxes for years, first number and second number, and returns the period's dates, any error or
 * focus control, and the table rows. ContaCoppie counts, for a target over a record range, each
 * companion's longest delay, current delay and presences. CompagniInRitardo ranks those counts
 * into rows. The fixture tests run on the shipped archives, while the last two build a tiny
 * archive or fill the counts by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/precursors/variants/positional/PrevisioneCompagni.h"
#include "support/ArchiviSpediti.h"

using namespace Precursori;

namespace {

using Righe = std::vector<std::vector<std::string>>;

// Flattens every row to its cell texts so that a whole table compares with one nested vector.
Righe Testi(const std::vector<RigaScia>& righe)
{
    Righe t;
    for (const auto& r : righe) {
        std::vector<std::string> c;
        for (const auto& cella : r.Celle) c.push_back(cella.Testo);
        t.push_back(c);
    }
    return t;
}

Calendario::Data Il(const char* testo) { return *Calendario::Leggi(testo); }

class PrevisioneSpedita : public Prova::SuArchiviSpediti {};

TEST_F(PrevisioneSpedita, AmboSuBari)
{
    // 15 years back from 21/08/2026 gives 21/08/2011, and the start moves to the next draw,
    // 23/08/2011.
    const auto e = PrevisioneCompagni(Archivi::ArchivioEstrazioni(), 1, Il("21/08/2026"), "15", "12", "45");
    EXPECT_EQ(e.Errore, "");
    EXPECT_EQ(e.DataDa->Testo(), "23/08/2011");
    EXPECT_EQ(e.DataA->Testo(), "21/08/2026");
    ASSERT_TRUE(e.ListaCambiata);
    // Four companions per number, then a blank separator row. The columns are target, companion,
    // longest delay, current delay, ratio and presences.
    const Righe attese{{"12", "56", "  --", "2494", "2494,00", "   0"}, {"12", "43", " 263", "2230", "   8,48", "   1"},
                       {"12", "86", " 403", "1767", "   4,38", "   3"}, {"12", " 9", " 439", "1449", "   3,30", "   3"},
                       {"  ", "", "  ", "  ", "  ", "  "},                {"45", "21", " 303", "1984", "   6,55", "   3"},
                       {"45", "35", " 394", "1657", "   4,21", "   4"}, {"45", "43", " 416", "1510", "   3,63", "   4"},
                       {"45", "36", " 563", "1584", "   2,81", "   2"}};
    EXPECT_EQ(Testi(e.Righe), attese);
    // The look of a target's row.
    const auto& r = e.Righe[1];
    EXPECT_EQ(r.Celle[0].Colore, 0x000080);
    EXPECT_EQ(r.Celle[3].Colore, 0x008000);
    EXPECT_EQ(r.Celle[4].Colore, 0x800000);
    EXPECT_EQ(r.Celle[5].Colore, 0x008080);
    for (const auto& c : r.Celle) EXPECT_TRUE(c.Grassetto);
    // The separator row is not bold.
    EXPECT_FALSE(e.Righe[4].Celle[0].Grassetto);
}

TEST_F(PrevisioneSpedita, NazionalePrimaDel2005)
{
    const auto e = PrevisioneCompagni(Archivi::ArchivioEstrazioni(), 11, Il("31/12/2004"), "15", "7", "");
    // Before the Nazionale's first usable date, the start is moved and a warning is returned.
    EXPECT_EQ(e.AvvisoNazionale, "Data inizio non valida per la ruota Nazionale\r\nVerrà adeguata la data al 4/5/2005");
    EXPECT_EQ(e.DataDa->Testo(), "04/05/2005");
    // The end falls before the adjusted start, so every count is zero and the ties fall back to
    // the higher companion first.
    EXPECT_EQ(e.DataA->Testo(), "29/12/2004");
    const Righe attese{{" 7", "90", "  --", "   0", "  0,00", "   0"}, {" 7", "89", "  --", "   0", "  0,00", "   0"},
                       {" 7", "88", "  --", "   0", "  0,00", "   0"}, {" 7", "87", "  --", "   0", "  0,00", "   0"}};
    EXPECT_EQ(Testi(e.Righe), attese);
}

TEST_F(PrevisioneSpedita, CaselleRifiutate)
{
    struct Caso {
        const char *nome, *anni, *primo, *secondo, *errore, *focus;
        bool date;
    };
    // Years empty or zero produce no dates at all. A number outside 1..90 sets the focus on its
    // own box but still computes the dates. With no numbers there is no error and no list.
    for (const Caso& c : {Caso{"anni vuoti", "", "12", "", MessaggioAnniPrevisione, "", false},
                          Caso{"anni zero", "0", "12", "", MessaggioAnniPrevisione, "", false},
                          Caso{"primo 0", "5", "0", "", MessaggioNumeroErrato, "txtNum_0", true},
                          Caso{"primo 91", "5", "91", "3", MessaggioNumeroErrato, "txtNum_0", true},
                          Caso{"secondo 91", "5", "3", "91", MessaggioNumeroErrato, "txtNum_1", true},
                          Caso{"nessun numero", "5", "", "", "", "", true}}) {
        const auto e = PrevisioneCompagni(Archivi::ArchivioEstrazioni(), 1, Il("21/08/2026"), c.anni, c.primo, c.secondo);
        EXPECT_EQ(e.Errore, c.errore) << c.nome;
        EXPECT_EQ(e.Focus, c.focus) << c.nome;
        EXPECT_EQ(e.DataDa.has_value(), c.date) << c.nome;
        EXPECT_EQ(e.DataA.has_value(), c.date) << c.nome;
        EXPECT_FALSE(e.ListaCambiata) << c.nome;
    }
    // A start before the archive's first draw: the lookup's own refusal, the start date written.
    const auto e = PrevisioneCompagni(Archivi::ArchivioEstrazioni(), 1, Il("01/01/1900"), "99", "12", "");
    EXPECT_NE(e.RifiutoData, "");
    // 99 years before 01/01/1900 is written as the start even though the draw lookup refuses it.
    EXPECT_EQ(e.DataDa->Testo(), "01/01/1801");
    EXPECT_FALSE(e.DataA.has_value());
    EXPECT_FALSE(e.ListaCambiata);
}

TEST_F(PrevisioneSpedita, StessoNumeroDueVolte)
{
    const auto e = PrevisioneCompagni(Archivi::ArchivioEstrazioni(), 3, Il("21/08/2026"), "5", "33", "33");
    ASSERT_EQ(e.Righe.size(), 9u);
    // With the same number in both boxes, the block after the separator repeats the first block
    // row by row.
    for (std::size_t i = 0; i < 4; ++i) EXPECT_EQ(Testi({e.Righe[i]}), Testi({e.Righe[i + 5]})) << i;
}

// The counts of the couples on a few draws of Bari.
TEST(ContaCoppie, RitardiEPresenze)
{
    Prova::CartellaProgramma cartella;
    // Target 1 comes out only in the first and third draws on Bari; the fourth draw has numbers
    // only on wheel 2.
    cartella.ArchiviSpediti().Lotto({Prova::EstrazioneSulleRuote("02/01/2025", {{1, {1, 2, 3, 4, 5}}}),
                                     Prova::EstrazioneSulleRuote("04/01/2025", {{1, {6, 7, 8, 9, 10}}}),
                                     Prova::EstrazioneSulleRuote("07/01/2025", {{1, {11, 2, 1, 12, 13}}}),
                                     Prova::EstrazioneSulleRuote("09/01/2025", {{2, {1, 2, 3, 4, 5}}})});
    ASSERT_EQ(cartella.Apri(), "");
    const auto c = ContaCoppie(Archivi::ArchivioEstrazioni(), 1, 1, 4, 1);
    struct Atteso {
        int n, storico, attuale, presenze;
    };
    for (const Atteso& a : {Atteso{2, 1, 0, 2}, Atteso{11, 2, 0, 1}, Atteso{3, 0, 2, 1}, Atteso{6, 0, 3, 0}, Atteso{90, 0, 3, 0}}) {
        const auto n = static_cast<std::size_t>(a.n);
        EXPECT_EQ(c.RitardoStorico[n], a.storico) << a.n;
        EXPECT_EQ(c.RitardoAttuale[n], a.attuale) << a.n;
        EXPECT_EQ(c.Presenze[n], a.presenze) << a.n;
    }
    // Never seen after a wait: the current delay ranks them, ahead of every ratio; ties: the higher number first.
    const Righe attese{{" 1", "90", "  --", "   3", "  3,00", "   0"}, {" 1", "89", "  --", "   3", "  3,00", "   0"},
                       {" 1", "88", "  --", "   3", "  3,00", "   0"}, {" 1", "87", "  --", "   3", "  3,00", "   0"}};
    EXPECT_EQ(Testi(CompagniInRitardo(c, 1)), attese);
    // An empty period counts nothing.
    const auto vuoto = ContaCoppie(Archivi::ArchivioEstrazioni(), 1, 4, 3, 1);
    EXPECT_EQ(vuoto.RitardoAttuale[5], 0);
}

// A couple whose current delay passes its longest one ranks by the ratio.
TEST(CompagniInRitardo, RapportoESpareggio)
{
    CoppieBersaglio c;
    for (int n = 1; n <= 90; ++n) {
        c.RitardoStorico[static_cast<std::size_t>(n)] = 10;
        c.RitardoAttuale[static_cast<std::size_t>(n)] = 1;
    }
    // The ratio is the current delay over the longest delay: 25 / 10 = 2,50 and 12 / 10 = 1,20.
    c.RitardoAttuale[20] = 25;   // 2,50
    c.RitardoAttuale[30] = 25;   // 2,50: the higher number first
    c.RitardoAttuale[40] = 12;   // 1,20
    c.RitardoStorico[50] = 0;    // no longest delay: its current delay 1 ranks ahead of every ratio
    c.Presenze[20] = 7;
    // 50 has no longest delay, so its row shows "--" and a ratio equal to its current delay, yet
    // it is still listed ahead of 2,50.
    const Righe attese{{" 5", "50", "  --", "   1", "  1,00", "   0"}, {" 5", "30", "  10", "  25", "   2,50", "   0"},
                       {" 5", "20", "  10", "  25", "   2,50", "   7"}, {" 5", "40", "  10", "  12", "   1,20", "   0"}};
    EXPECT_EQ(Testi(CompagniInRitardo(c, 5)), attese);
}

} // namespace
