/*
 * Checks TabellaTesto's framed text tables: columns with a width and an alignment, rules of dashes
 * with chosen joints, rows of cells between bars, and lines of fields written at columns that
 * never grow past their width.
 */
#include <gtest/gtest.h>

#include "core/base/TabellaTesto.h"

using namespace TabellaTesto;

namespace {
// 36 + 9 + 19 + 12 + 4 = 80 characters of cells plus 6 joints gives the 86-character rule.
const std::vector<Colonna> algoritmi = {{36}, {9}, {19}, {12}, {4}};
const std::vector<std::string> titoliAlgoritmi = {"Descrizione algoritmo", "Sortite", "Presenze/quantità", "% presenza",
                                                  "N."};
} // namespace

TEST(TabellaTesto, IntestazioneIncorniciata)
{
    const auto righe = Intestazione(algoritmi, titoliAlgoritmi);
    const std::string regola = "*------------------------------------*---------*-------------------*------------*----*";
    ASSERT_EQ(righe.size(), 3u);
    EXPECT_EQ(righe[0], regola);
    // A cell's width includes its one-space margin: " Descrizione algoritmo" is 22 characters,
    // padded with 14 spaces to 36.
    EXPECT_EQ(righe[1], "| Descrizione algoritmo              | Sortite | Presenze/quantità | % presenza | N. |");
    EXPECT_EQ(righe[2], regola);
    EXPECT_EQ(righe[0].size(), 86u);
    EXPECT_EQ(righe[1].size(), 87u) << "86 characters, one of them two bytes in UTF-8";
}

TEST(TabellaTesto, CelleAllineateETagliate)
{
    struct Caso {
        Colonna colonna;
        const char* testo;
        const char* atteso;
    };
    // Longer text keeps the margin for left and right alignment and is cut to width − 1
    // characters, so "città" in width 5 gives " citt". Centred text puts an odd space on the
    // right, and in width 3 it fills the cell with no margin.
    const Caso casi[] = {
        {{6, Allineamento::Sinistra}, "ab", "| ab   |"},
        {{6, Allineamento::Destra}, "12", "|   12 |"},
        {{6, Allineamento::Centro}, "ab", "|  ab  |"},
        {{6, Allineamento::Centro}, "abc", "| abc  |"},
        {{4, Allineamento::Sinistra}, "abcdef", "| abc|"},
        {{4, Allineamento::Destra}, "12345", "|123 |"},
        {{3, Allineamento::Centro}, "abcd", "|abc|"},
        {{5, Allineamento::Sinistra}, "città", "| citt|"},
        {{4, Allineamento::Sinistra}, "", "|    |"},
    };
    for (const auto& c : casi) EXPECT_EQ(Riga({c.colonna}, {c.testo}), c.atteso) << c.testo;
    EXPECT_EQ(Riga({{3}, {3}}, {"a"}), "| a |   |") << "a missing text leaves its cell blank";
}

TEST(TabellaTesto, RegoleConGiunzioniDiverse)
{
    EXPECT_EQ(Regola({3, 2}), "*---*--*");
    EXPECT_EQ(Regola({3, 2}, "+", '='), "+===+==+");
    // A vector gives one joint per boundary, columns plus one.
    EXPECT_EQ(Regola({2, 2, 1}, {"*", "°", "*", "*"}), "*--°--*-*");
    EXPECT_EQ(Regola({}), "*");
}

TEST(TabellaTesto, RigaACampiSovrascriveSenzaAllungare)
{
    struct Caso {
        int larghezza;
        std::vector<Campo> campi;
        const char* atteso;
    };
    // Columns are 1-based and "più" counts as three characters, so it ends at column 5 and leaves
    // one pad space.
    const Caso casi[] = {
        {10, {{1, "ab"}, {6, "cd"}}, "ab   cd   "},
        {10, {{1, "abcdefgh"}, {4, "XY"}}, "abcXYfgh  "},   // a long field runs on until the next one
        {6, {{4, "abcdef"}}, "   abc"},                     // cut at the end of the line
        {6, {{3, "più"}}, "  più "},
        {4, {}, "    "},
    };
    for (const auto& c : casi) EXPECT_EQ(RigaACampi(c.larghezza, c.campi), c.atteso);
}
