/*
 * Tests the sums-and-distances table built from a consultation grid. Calcola takes the grid, an
 * origin (a single date for all wheels, or a wheel with its draw dates) and a flag that chooses
 * column-wise or row-wise marking. It yields per-row, per-pair cells with text, tool tip and mark.
 * Names, file name, charts, report lines and the print document are then derived from that table.
 * Wheels are initialised before each test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/consult/SommeDistanze.h"

namespace {

namespace SD = Consulta::SommeDistanze;
using Consulta::Griglia;

// A grid whose rows hold the values given (missing rows and positions are 0).
Griglia GrigliaDi(const std::vector<std::vector<int>>& righe)
{
    Griglia g;
    // Every cell is zeroed first, so missing rows and positions read as 0.
    for (int i = 1; i <= Griglia::Celle; ++i) g.ImpostaNumero(i, 0);
    for (std::size_t r = 0; r < righe.size(); ++r)
        for (std::size_t p = 0; p < righe[r].size(); ++p)
            g.ImpostaNumero(static_cast<int>(r * 5 + p + 1), righe[r][p]);
    return g;
}

class SommeDistanze : public ::testing::Test {
protected:
    void SetUp() override { Lotto::InizializzaRuote(); }
    // Only a date is set, which gives the all-wheels table. `colonne` chooses whether equal values
    // are marked across a column or within a row.
    static SD::Tabella Tutte(const Griglia& g, bool colonne = true)
    {
        SD::Origine o;
        o.data = "21/08/2026";
        return SD::Calcola(g, o, colonne);
    }
};

TEST_F(SommeDistanze, CoppieDiValori)
{
    struct Caso { int x, y; const char* somma; const char* distanza; const char* suggerimento; };
    // Sums above 90 drop by 90 (1 + 90 = 91 → 1) and a sum of 90 stays 90. Distance takes the
    // shorter way round: 90 − 1 = 89, so it becomes 90 − 89 = 1. Equal numbers show "-", as does a
    // pair of zeros, which also has no tip.
    const Caso casi[] = {
        {45, 45, "90", "-", " 45 - 45"}, {90, 90, "90", "-", " 90 - 90"}, {1, 90, "1", "1", " 1 - 90"},
        {1, 46, "47", "45", " 1 - 46"},  {46, 50, "6", "4", " 46 - 50"},  {5, 12, "17", "7", " 5 - 12"},
        {0, 0, "-", "-", ""},
    };
    for (const Caso& c : casi) {
        const SD::Tabella t = Tutte(GrigliaDi({{c.x, c.y}}));
        EXPECT_EQ(t.somme[0][0].testo, c.somma) << c.x << " " << c.y;
        EXPECT_EQ(t.distanze[0][0].testo, c.distanza) << c.x << " " << c.y;
        EXPECT_EQ(t.somme[0][0].suggerimento, c.suggerimento) << c.x << " " << c.y;
        // A "-" cell has no tool tip.
        if (std::string(c.distanza) == "-") {
            EXPECT_EQ(t.distanze[0][0].suggerimento, "");
        }
    }
}

TEST_F(SommeDistanze, RigaDiZeriTuttaTrattiMaiMarcata)
{
    for (bool colonne : {true, false}) {
        // An empty row reads as zeros, and zeros give "-" in every cell under both marking modes.
        const SD::Tabella t = Tutte(GrigliaDi({{}, {}, {}}), colonne);
        for (int r = 0; r < SD::Righe; ++r)
            for (int k = 0; k < SD::Colonne; ++k) {
                const auto i = static_cast<std::size_t>(r), j = static_cast<std::size_t>(k);
                EXPECT_EQ(t.somme[i][j].testo, "-");
                EXPECT_EQ(t.distanze[i][j].testo, "-");
                EXPECT_FALSE(t.somme[i][j].marcata || t.distanze[i][j].marcata);
                EXPECT_EQ(t.somme[i][j].suggerimento, "");
            }
    }
}

TEST_F(SommeDistanze, MarcheNelleRigheENelleColonne)
{
    // Row 1: pairs 1-3 (10, 30 -> distance 20) and 2-5 (43, 63 -> 20) at the same distance.
    // Row 2 holds distance 20 at pair 1-2 only: another column.
    const Griglia g = GrigliaDi({{10, 43, 30, 8, 63}, {1, 21, 89, 70, 3}});
    const SD::Tabella righe = Tutte(g, false);
    // Columns run 1-2, 1-3, 1-4, 1-5, 2-3, 2-4, 2-5, 3-4, 3-5, 4-5, so index 1 is 1-3 and index 6
    // is 2-5.
    EXPECT_TRUE(righe.distanze[0][1].marcata);   // 1-3
    EXPECT_TRUE(righe.distanze[0][6].marcata);   // 2-5
    EXPECT_FALSE(righe.distanze[0][3].marcata);
    const SD::Tabella colonne = Tutte(g, true);
    // Row 2 has 21 − 1 = 20 in column 0, while row 1 has 20 in columns 1 and 6. No column repeats
    // a value, so nothing is marked.
    EXPECT_EQ(colonne.distanze[1][0].testo, "20");
    for (int r = 0; r < 2; ++r)
        for (int k = 0; k < SD::Colonne; ++k)
            EXPECT_FALSE(colonne.distanze[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)].marcata) << r << k;
    // Same sum in the same column of two rows: both marked, sums only.
    const SD::Tabella stessa = Tutte(GrigliaDi({{10, 20}, {25, 5}}), true);
    EXPECT_TRUE(stessa.somme[0][0].marcata && stessa.somme[1][0].marcata);
    EXPECT_FALSE(stessa.distanze[0][0].marcata || stessa.distanze[1][0].marcata);
}

TEST_F(SommeDistanze, NomiDescrizioneEFile)
{
    const SD::Tabella tutte = Tutte(GrigliaDi({}));
    EXPECT_EQ(tutte.nomi[0], "Bari");
    EXPECT_EQ(tutte.nomi[10], "Nazionale");
    // The slashes of the date become underscores in the file name.
    EXPECT_EQ(SD::NomeFile(tutte), "SommeDistanze_21_08_2026");
    SD::Origine o;
    o.ruota = 1;
    // Only ten dates exist, so the eleventh name stays empty.
    for (std::size_t i = 0; i < 10; ++i) o.date[i] = "0" + std::to_string(i) + "/08/2026";
    const SD::Tabella bari = SD::Calcola(GrigliaDi({}), o, true);
    // The wheel name is padded to ten characters.
    EXPECT_EQ(bari.descrizione, "Bari      ");
    EXPECT_EQ(bari.nomi[9], "09/08/2026");
    EXPECT_EQ(bari.nomi[10], "");
    EXPECT_EQ(SD::NomeFile(bari), "SommeDistanze_Bari");
    // Charts: a column of a one-wheel table has ten rows of short dates; row 11 has none.
    const SD::Grafico c = SD::GraficoColonna(bari, 0);
    EXPECT_EQ(c.titolo, "Bari - Ambo 1 - 2");
    ASSERT_EQ(c.etichette.size(), 10U);
    // Chart labels shorten the year to two digits.
    EXPECT_EQ(c.etichette[0], "00/08/26");
    // Row charts are 1-based: row 10 uses the tenth name, and row 11 has none.
    EXPECT_FALSE(SD::GraficoRiga(bari, 11));
    EXPECT_EQ(SD::GraficoRiga(bari, 10)->titolo, "Bari - 09/08/2026");
    EXPECT_EQ(SD::GraficoRiga(tutte, 1)->titolo, "Bari - 21/08/2026");
    EXPECT_EQ(SD::GraficoColonna(tutte, 5).etichette.back(), "NZ");
    EXPECT_EQ(SD::ValoreGrafico("-"), 0);
}

TEST_F(SommeDistanze, RapportoEStampa)
{
    // Bari 12 + 66 = 78 and 66 − 12 = 54, shortened to 36. The out-of-range 150 + 160 = 310
    // becomes 220 after one reduction of 90.
    const SD::Tabella t = Tutte(GrigliaDi({{12, 66, 78, 42, 23}, {150, 160}}));
    const auto righe = SD::RigheRapporto(t);
    ASSERT_EQ(righe.size(), 22U);
    EXPECT_EQ(righe[0], std::string(10, ' '));
    EXPECT_EQ(righe[1], std::string(26, ' ') + "Stellvoro - Somme e distanze");
    EXPECT_EQ(righe[3], std::string(35, ' ') + "21/08/2026");
    EXPECT_EQ(righe[5], "    *----------*-----*-----*-----*-----*-----*-----*-----*-----*-----*-----*");
    EXPECT_EQ(righe[6], "    |          | 1-2 | 1-3 | 1-4 | 1-5 | 2-3 | 2-4 | 2-5 | 3-4 | 3-5 | 4-5 |");
    EXPECT_EQ(righe[8], "               |So Di|So Di|So Di|So Di|So Di|So Di|So Di|So Di|So Di|So Di|");
    EXPECT_EQ(righe[9], "               *-----*-----*-----*-----*-----*-----*-----*-----*-----*-----*");
    EXPECT_EQ(righe[10], "     Bari      |78 36|90 24|54 30|35 11|54 12|18 24|89 43|30 36|11 35|65 19|  ");
    EXPECT_EQ(righe[10].size(), 78U);
    // A wider value pushes the later groups right.
    EXPECT_EQ(righe[11].substr(0, 29), "     Cagliari  |220 10|60  -|");
    EXPECT_EQ(righe[11].size(), 78U);
    EXPECT_EQ(righe[11][76], '|');
    EXPECT_EQ(righe[21], righe[9]);

    // The printed header adds date and time in bold, shifting the report by one row. Each row is
    // cut to 76 characters, which drops the two trailing spaces.
    const Stampa::Documento d = SD::Documento(t, "14/12/2026", "23:05:09");
    const auto testo = d.Testo(0);
    ASSERT_GE(testo.size(), 22U);
    EXPECT_EQ(testo[0], "");
    EXPECT_EQ(testo[2], std::string(14, ' ') + "Stellvoro - Somme e distanze - 14/12/2026 - 23:05:09");
    EXPECT_EQ(testo[4], std::string(35, ' ') + "21/08/2026");
    EXPECT_TRUE(d.pagine[0].righe[2].pezzi[0].grassetto);
    EXPECT_FALSE(d.pagine[0].righe[6].pezzi[0].grassetto);
    EXPECT_EQ(testo[6], righe[5]);
    EXPECT_EQ(testo[11], righe[10].substr(0, 76));
}

} // namespace
