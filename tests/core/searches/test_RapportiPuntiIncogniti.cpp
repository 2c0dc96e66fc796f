/*
 * Checks the text of the unknown-points reports: the heading lines for a single draw and for a
 * historical verification, the fixed-column data rows, the file layout and how a printout splits
 * its rows into pages. Corrente and Storico build fixed headings for wheel 1 and wheel 11, and
 * Colpo builds one row of cells, so each test compares exact strings built from them.
 */
#include <gtest/gtest.h>

#include "core/searches/RapportiPuntiIncogniti.h"
#include "PuntiIncognitiDiProva.h"

namespace {

using namespace PuntiIncogniti;

IntestazioneVerifica Corrente()
{
    return {1, "30/06/2026", {"1", "2", "3", "4", "5"}, "15", {"53", "59", "62", "15", "80"}, "89", "58"};
}

IntestazioneStorico Storico(bool sommeATutte = false, bool primaSola = true)
{
    // sommeATutte changes the minimum-sort text and the table header, and primaSola chooses
    // between reporting only the first win and reporting all wins.
    return {11, "05/01/1946", "21/08/2026", sommeATutte ? "Ambi somme a tutte!" : "Ambi", sommeATutte, primaSola, "10",
            "Giocate vincenti entro 10 colpi: 1 su 1"};
}

CelleVerifica Colpo(int n) { return {std::to_string(n), "12", " 3", "45", "67", "89", " 1", "  ", "  ", "1", " "}; }

TEST(RapportiPuntiIncogniti, IntestazioniETestate)
{
    EXPECT_EQ(RigheIntestazione(Corrente()),
              (std::vector<std::string>{"I punti incogniti ruota BARI estrazione del 30/06/2026",
                                        "Cinquina estratta: 1.2.3.4.5 - Somma: 15",
                                        "Serie calcolata  : 53.59.62.15.80 - Somma: 89 - Punto di proiezione: 58"}));
    EXPECT_EQ(RigheIntestazione(Storico())[0],
              " I punti incogniti ruota NAZIONALE - Verifica storica dal 05/01/1946 al 21/08/2026");
    EXPECT_EQ(RigheIntestazione(Storico())[1],
              " Sorte minima rilevata : Ambi - Solo la 1' vincita entro i 10 colpi successivi");
    EXPECT_EQ(RigheIntestazione(Storico(false, false))[1],
              " Sorte minima rilevata : Ambi - Tutte le vincite entro i 10 colpi successivi");
    EXPECT_EQ(RigheIntestazione(Storico())[2], "Giocate vincenti entro 10 colpi: 1 su 1");
    EXPECT_EQ(TestataTabella(Storico())[1],
              "|   Data   | Cinquina estratta | Se | Serie calcolata | Si | Colpo |   E |   A |   T |  Es |  As |");
    // With sums on all wheels the E column is headed Ruota instead.
    EXPECT_EQ(TestataTabella(Storico(true))[1],
              "|   Data   | Cinquina estratta | Se | Serie calcolata | Si | Colpo |Ruota|   A |   T |  Es |  As |");
    EXPECT_EQ(NomeFileRapporto(1), "Punti incogniti BA");
    EXPECT_EQ(NomeFileRapporto(11), "Punti incogniti NZ");
}

TEST(RapportiPuntiIncogniti, RigheSuColonneFisse)
{
    const std::string r = RigaRapporto(Colpo(8));
    // Every row has a fixed length of 85 characters, with its cells placed at fixed columns and
    // padded with spaces.
    EXPECT_EQ(r.size(), 85u);
    EXPECT_EQ(r.substr(0, 64), "  8       12    3   45   67   89     1                 1        ");
    const auto file = RapportoFile(Corrente(), {Colpo(1)});
    // One data row yields nine lines, with ten-space spacer lines at indexes 3 and 7 around the
    // table's border.
    ASSERT_EQ(file.size(), 9u);
    EXPECT_EQ(file[3], std::string(10, ' '));
    EXPECT_EQ(file[4], "*-------*----*----*----*----*----*-----*-----*-----*-----*-----*");
    EXPECT_EQ(file[7], std::string(10, ' '));
}

TEST(RapportiPuntiIncogniti, PagineDellaStampa)
{
    struct Caso { std::size_t righe; std::vector<std::size_t> perPagina; };
    // At most 52 rows fit on a page: 53 rows spill one onto a second page and 105 give 52, 52 and
    // 1.
    for (const Caso& c : std::vector<Caso>{{52, {52}}, {53, {52, 1}}, {105, {52, 52, 1}}}) {
        const auto doc = RapportoStampa(Corrente(), std::vector<CelleVerifica>(c.righe, Colpo(1)));
        ASSERT_EQ(doc.pagine.size(), c.perPagina.size()) << c.righe;
        EXPECT_EQ(doc.punti, 12);
        for (std::size_t p = 0; p < doc.pagine.size(); ++p) {
            // Each page repeats the nine heading lines above its own rows.
            EXPECT_EQ(doc.pagine[p].righe.size(), 9 + c.perPagina[p]);
            // The whole heading on every page, bold, from column 3.
            const auto& titolo = doc.pagine[p].righe[1].pezzi.at(0);
            EXPECT_EQ(titolo.testo, "I punti incogniti ruota BARI estrazione del 30/06/2026");
            EXPECT_TRUE(titolo.grassetto);
            EXPECT_EQ(titolo.colonna, 3);
            EXPECT_EQ(doc.pagine[p].righe.back().pezzi.at(0).colonna, 3);
        }
    }
}

TEST(RapportiPuntiIncogniti, PagineDellaStampaStorica)
{
    // 68 rows of a verification of one play in gioco per row.
    std::vector<std::vector<std::pair<int, std::vector<int>>>> e(69, {{1, ProvaPuntiIncogniti::Giocata}});
    OpzioniStorica o;
    o.inizio = 1;
    o.fine = 69;
    o.colpi = 999;
    o.sorte = 3;
    RisultatoStorica r = VerificaStorica(ProvaPuntiIncogniti::Archivio(e), o);
    // Resizing fixes the row count at 68 whatever the search returned, so only the page split is
    // under test.
    r.righe.resize(68);
    const auto doc = RapportoStampa(Storico(), r);
    EXPECT_EQ(doc.punti, 10);
    ASSERT_EQ(doc.pagine.size(), 2u);
    // The historical printout fits 67 rows on the first page.
    EXPECT_EQ(doc.pagine[0].righe.size(), 9u + 67u);
    // The last row lands alone on the second page, under one heading line fewer than the first
    // page.
    EXPECT_EQ(doc.pagine[1].righe.size(), 8u + 1u);
    // The continuation lacks the description line.
    EXPECT_EQ(doc.pagine[1].righe[2].pezzi.at(0).testo.substr(0, 23), " Sorte minima rilevata ");
    EXPECT_TRUE(doc.pagine[1].righe[3].pezzi.empty());
    EXPECT_EQ(doc.pagine[1].righe[2].pezzi.at(0).colonna, 1);
    // Historical rows are 96 characters long, wider than the 85 of a single verification.
    EXPECT_EQ(RigaRapporto(r, 0).size(), 96u);
    EXPECT_EQ(RigaRapporto(r, 0).substr(0, 76),
              " 01/01/2025   1. 2. 3. 4. 6      16   50.57.60.29.73    89     In   gioco -9");
}

} // namespace
