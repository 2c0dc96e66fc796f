/*
 * Checks the print model: Foglio builds pages of lines made of pieces placed by column or by twip
 * position, with bold carried over; Chiudi yields a Documento. Copie repeats its pages, Impagina
 * lays pages on sheets by scaling or breaking them, and RigaATabulazione wraps pieces like a
 * printer tab.
 */
#include <gtest/gtest.h>

#include "core/base/Stampa.h"

#include <array>

TEST(Stampa, RigheAColonneEPagine)
{
    Stampa::Foglio f("prova", "Courier New", 10);
    f.RigaVuota();
    f.Grassetto(true);
    f.Riga(36, "Titolo");
    f.Grassetto(false);
    // A piece is column, position, text; -1 places it by column, so BA at column 5 has 4 spaces
    // before it and CA at 30 has 23 after BA.
    f.Riga({{5, -1, "BA"}, {30, -1, "CA"}, {55, -1, "FI"}});
    f.NuovaPagina();
    f.Riga({{1, -1, "abcdef"}, {3, -1, "XY"}});                     // a later piece writes over
    // The 1200-twip position over 120-twip characters gives column 11, ten spaces in. "à" takes
    // one column, so "z" at 15 follows three spaces.
    f.Riga({{1, 120 * 10, "à"}, {15, -1, "z"}});                    // absolute position: column 11
    f.NuovaPagina();                                                // trailing empty page dropped
    const auto d = f.Chiudi();
    ASSERT_EQ(d.pagine.size(), 2u);
    EXPECT_EQ(d.Testo(0), (std::vector<std::string>{"", std::string(35, ' ') + "Titolo",
                                                     "    BA" + std::string(23, ' ') + "CA" + std::string(23, ' ') + "FI"}));
    EXPECT_TRUE(d.pagine[0].righe[1].pezzi[0].grassetto);
    EXPECT_FALSE(d.pagine[0].righe[2].pezzi[0].grassetto);
    EXPECT_EQ(d.Testo(1), (std::vector<std::string>{"abXYef", std::string(10, ' ') + "à   z"}));
    // Courier New 10 gives 120 twips a character, the width the position above relies on.
    EXPECT_EQ(d.LarghezzaCarattere(), 120);
}

namespace {
// A document of pages with the given numbers of lines; `larga` adds a 120-column line.
Stampa::Documento Pagine(std::vector<std::size_t> righe, Stampa::Impaginazione modo, bool larga = false)
{
    // Each line is one piece at column 1 holding its index, so pages can be compared through
    // Testo.
    Stampa::Documento d;
    d.impaginazione = modo;
    for (std::size_t n : righe) {
        Stampa::Pagina p;
        for (std::size_t i = 0; i < n; ++i) p.righe.push_back({{Stampa::Pezzo{1, -1, std::to_string(i)}}});
        // Only the first line of each page is widened to 120 characters.
        if (larga && n > 0) p.righe[0].pezzi[0].testo = std::string(120, 'x');
        d.pagine.push_back(p);
    }
    return d;
}
} // namespace

TEST(Stampa, CopieInUnSoloLavoro)
{
    auto d = Pagine({2, 1}, Stampa::Impaginazione::Flusso);
    d.titolo = "t";
    d.orizzontale = true;
    // The pages repeat in order, so page p matches original page p % 2; title, orientation and
    // layout mode are kept.
    const auto tre = Stampa::Copie(d, 3);
    ASSERT_EQ(tre.pagine.size(), 6u);
    for (std::size_t p = 0; p < 6; ++p) EXPECT_EQ(tre.Testo(p), d.Testo(p % 2)) << p;
    EXPECT_EQ(tre.titolo, "t");
    EXPECT_TRUE(tre.orizzontale);
    EXPECT_EQ(tre.impaginazione, Stampa::Impaginazione::Flusso);
}

TEST(Stampa, ImpaginaSecondoIlModo)
{
    // Courier New 12: lines of 276 twips, characters of 144. A sheet of 12000 x 15000
    // twips holds 54 lines of 80 columns.
    using M = Stampa::Impaginazione;
    using F = std::vector<std::array<std::size_t, 3>>;   // document page, first line, end
    struct Caso {
        const char* nome;
        Stampa::Documento doc;
        double scala;
        F facciate;
    };
    // 120 × 144 = 17280 twips exceed 12000, so the scale is about 0.694. A line then takes about
    // 191.7 twips, and 15000 / 191.7 fits 78 lines.
    const double a120 = 12000.0 / (120 * 144);   // 78 lines a sheet
    // In Pagine mode each page stays on one sheet: 200 × 276 = 55200 twips is scaled by 15000 /
    // 55200. In Flusso mode 15000 / 276 gives 54 lines a sheet, so 200 lines split 54, 54, 54, 38.
    const Caso casi[] = {
        {"pages that fit", Pagine({10, 54}, M::Pagine), 1.0, {{0, 0, 10}, {1, 0, 54}}},
        {"a page too long is scaled to fit", Pagine({200, 3}, M::Pagine), 15000.0 / (200 * 276),
         {{0, 0, 200}, {1, 0, 3}}},
        {"a wide page is scaled to the width", Pagine({3}, M::Pagine, true), a120, {{0, 0, 3}}},
        {"a flowing page breaks where a sheet is full", Pagine({200}, M::Flusso), 1.0,
         {{0, 0, 54}, {0, 54, 108}, {0, 108, 162}, {0, 162, 200}}},
        {"a wide flowing page: one smaller scale, more lines a sheet", Pagine({200}, M::Flusso, true), a120,
         {{0, 0, 78}, {0, 78, 156}, {0, 156, 200}}},
        {"flowing pages start sheets of their own", Pagine({60, 5}, M::Flusso), 1.0, {{0, 0, 54}, {0, 54, 60}, {1, 0, 5}}},
    };
    for (const auto& c : casi) {
        const auto r = Stampa::Impagina(c.doc, 12000, 15000);
        EXPECT_NEAR(r.scala, c.scala, 1e-9) << c.nome;
        F viste;
        // Each sheet is reduced to its document page and its line range for comparison.
        for (const auto& f : r.facciate) viste.push_back({f.pagina, f.prima, f.fine});
        EXPECT_EQ(viste, c.facciate) << c.nome;
    }
}

// A printer's tab: a piece whose column the line has already passed starts the next line
// at that column; a piece just reaching its column stays on the line.
TEST(Stampa, RigaATabulazione)
{
    struct Caso {
        std::vector<Stampa::Pezzo> pezzi;
        std::vector<std::string> righe;
    };
    // "abc" ends at column 3, so "d" at 4 stays; "abcd" already fills column 4, so "e" starts a
    // new line there. "z" at 8 falls inside "yyyy" at 6–9, and column 3 lies behind column 10.
    const Caso casi[] = {
        {{{1, -1, "abc"}, {4, -1, "d"}}, {"abcd"}},
        {{{1, -1, "abcd"}, {4, -1, "e"}}, {"abcd", "   e"}},
        {{{2, -1, "àèì"}, {5, -1, "x"}, {6, -1, "yyyy"}, {8, -1, "z"}}, {" àèìxyyyy", "       z"}},
        {{{10, -1, "uno"}, {3, -1, "due"}}, {"         uno", "  due"}},
    };
    for (const auto& c : casi) {
        Stampa::Foglio f;
        // Bold set beforehand must reach every piece, wrapped ones included.
        f.Grassetto(true);
        f.RigaATabulazione(c.pezzi);
        const auto doc = f.Chiudi();
        EXPECT_EQ(doc.Testo(0), c.righe);
        for (const auto& r : doc.pagine[0].righe)
            for (const auto& p : r.pezzi) EXPECT_TRUE(p.grassetto);
    }
}
