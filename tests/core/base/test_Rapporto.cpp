/*
 * Checks Rapporto's fixed-width report lines: fields placed at 1-based columns in a line of exact
 * character width, labelled lines, trimming, and a print document that repeats the lines once per
 * copy on one flowing page.
 */
#include <gtest/gtest.h>

#include "core/base/Ansi.h"
#include "core/base/Formato.h"
#include "core/base/Rapporto.h"

namespace {

TEST(Rapporto, RigaAColonneSovrascriveETaglia)
{
    struct Caso {
        const char* nome;
        int larghezza;
        std::vector<Rapporto::Campo> campi;
        std::string attesa;
    };
    // A field overwrites the line only for its own length, so an earlier, longer field shows again
    // after it. Text is cut at the width, and columns count characters, not UTF-8 bytes.
    const Caso casi[] = {
        {"fields in their room", 12, {{1, "ab"}, {5, "cd"}}, "ab  cd      "},
        {"a longer field is overwritten only for the next field's length", 12, {{1, "abcdefgh"}, {3, "XY"}},
         "abXYefgh    "},
        {"text past the width is cut", 6, {{4, "abcdef"}}, "   abc"},
        {"a field beyond the width writes nothing", 4, {{9, "x"}}, "    "},
        {"characters, not bytes", 8, {{1, "quantità"}, {9, "x"}}, "quantità"},
        {"a later field after an accented one stays in its column", 10, {{1, "città"}, {7, "ok"}}, "città ok  "},
    };
    for (const auto& c : casi) {
        const auto r = Rapporto::RigaAColonne(c.larghezza, c.campi);
        EXPECT_EQ(r, c.attesa) << c.nome;
        // Every result is exactly the requested width in characters, even with accented letters.
        EXPECT_EQ(Formato::Caratteri(r), c.larghezza) << c.nome;
    }
}

// In the written file every character is one byte, so the columns after "à" stay in place.
TEST(Rapporto, ColonneAlPostoNelFileAnsi)
{
    const auto righe = std::vector<std::string>{
        Rapporto::RigaAColonne(20, {{1, "Pres./quantità"}, {16, "12"}}),
        Rapporto::RigaAColonne(20, {{1, "Pres./quantita"}, {16, "12"}}),
    };
    const std::string byte = Ansi::Testo(righe);
    // Each line is 20 one-byte characters plus CR LF, so two lines give 2 × 22 = 44 bytes.
    ASSERT_EQ(byte.size(), 44u);
    EXPECT_EQ(byte.substr(0, 22), std::string("Pres./quantit\xE0 12   \r\n"));
    // Field "12" at column 16 sits at byte 15 of both lines, with and without the accented letter.
    EXPECT_EQ(byte.substr(15, 2), byte.substr(22 + 15, 2));
}

TEST(Rapporto, RigheEtichettateEVuote)
{
    // The label is padded to 30 characters before " : ". The 29-character label shows the padding
    // space, and the trailing space stays when there is no value.
    EXPECT_EQ(Rapporto::RigaEtichettata("Spia", "Numero fisso 45"), "Spia                          : Numero fisso 45");
    EXPECT_EQ(Rapporto::RigaEtichettata("Ruota/e di ricerca condizione"), "Ruota/e di ricerca condizione : ");
    // An empty line is 90 spaces, not an empty string.
    EXPECT_EQ(Rapporto::RigaVuota(), std::string(90, ' '));
    EXPECT_EQ(Rapporto::Trim("  a b "), "a b");
    EXPECT_EQ(Rapporto::Trim("   "), "");
}

// Copies follow each other on one flowing page sequence: the second copy's first (empty)
// line comes right after the first copy's last line.
TEST(Rapporto, CopieDiSeguitoInUnDocumento)
{
    const std::vector<std::string> righe = {"", "Titolo", "", "riga 1", "riga 2"};
    const auto doc = Rapporto::DocumentoStampa(righe, 2, "Courier New", 10, "Prova");
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 10);
    EXPECT_EQ(doc.impaginazione, Stampa::Impaginazione::Flusso);
    ASSERT_EQ(doc.pagine.size(), 1u);
    EXPECT_EQ(doc.Testo(0), (std::vector<std::string>{"", "Titolo", "", "riga 1", "riga 2", "", "Titolo", "", "riga 1",
                                                      "riga 2"}));
    // The second copy's blank first line holds no pieces at all.
    EXPECT_TRUE(doc.pagine[0].righe[5].pezzi.empty());
    // A count of 0 still yields the lines once.
    EXPECT_EQ(Rapporto::DocumentoStampa(righe, 0, "Courier New", 10).Testo(0).size(), righe.size());
}

} // namespace
