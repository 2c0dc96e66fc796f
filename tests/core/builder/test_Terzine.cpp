/*
 * Checks the terzine reader, which turns lines such as "01-02-03" into a table whose row 0 stays
 * zero and whose rows from 1 hold the parsed triples. LeggiTerzine reads text and LeggiFileTerzine
 * reads a file path. Each reports Valido, the number of lines counted in Righe, and Avviso() when
 * a valid text does not hold exactly 1002 lines. A malformed line makes the result invalid without
 * a warning, and the rows read before it are kept.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <set>
#include <string>

#include "core/builder/Terzine.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

// n valid lines "01-02-03" .. with the given line end.
std::string Righe(int n, const std::string& fine = "\r\n")
{
    std::string t;
    for (int i = 0; i < n; ++i) {
        char riga[16];
        // The i % 88 wrap keeps the third value at most 90: i = 87 gives 88-89-90, and i = 88
        // starts again at 01-02-03.
        std::snprintf(riga, sizeof riga, "%02d-%02d-%02d", i % 88 + 1, i % 88 + 2, i % 88 + 3);
        t += riga + fine;
    }
    return t;
}

TEST(Terzine, FileSpedito)
{
    Prova::CartellaProgramma cartella;
    cartella.Terzine();
    const auto r = LeggiFileTerzine(cartella.Percorso() / FileTerzinePredefinito);
    ASSERT_TRUE(r.Valido);
    EXPECT_EQ(r.Righe, 1002);
    EXPECT_FALSE(r.Avviso());
    using T = std::array<std::int16_t, 3>;
    EXPECT_EQ(r.Tabella[0], (T{0, 0, 0}));
    EXPECT_EQ(r.Tabella[1], (T{1, 2, 3}));
    EXPECT_EQ(r.Tabella[345], (T{9, 51, 58}));
    EXPECT_EQ(r.Tabella[1002], (T{31, 79, 80}));
    // No ambo appears in two terzine.
    std::set<std::pair<int, int>> ambi;
    // Rows 1 to 1002 are checked, and each of the three ordered pairs in a row must be new to the
    // set.
    for (int i = 1; i <= 1002; ++i) {
        const auto& t = r.Tabella[static_cast<std::size_t>(i)];
        for (auto [a, b] : {std::pair{t[0], t[1]}, std::pair{t[0], t[2]}, std::pair{t[1], t[2]}})
            EXPECT_TRUE(ambi.insert({a, b}).second) << i;
    }
}

TEST(Terzine, ContoDelleRighe)
{
    struct Caso {
        const char* nome;
        std::string testo;
        bool valido;
        int righe;
        bool avviso;
    };
    const Caso casi[] = {
        {"1002 righe CR LF", Righe(1002), true, 1002, false},
        {"1002 righe LF", Righe(1002, "\n"), true, 1002, false},
        {"1002 righe CR", Righe(1002, "\r"), true, 1002, false},
        {"ultima riga senza a capo", Righe(1001) + "05-06-07", true, 1002, false},
        {"1001 righe", Righe(1001), true, 1001, true},
        {"1003 righe: l'ultima non si legge", Righe(1002) + "xx", true, 1003, true},
        {"1010 righe", Righe(1010), true, 1010, true},
    };
    for (const auto& c : casi) {
        const auto r = LeggiTerzine(c.testo);
        EXPECT_EQ(r.Valido, c.valido) << c.nome;
        EXPECT_EQ(r.Righe, c.righe) << c.nome;
        EXPECT_EQ(r.Avviso(), c.avviso) << c.nome;
    }
    EXPECT_EQ(LeggiTerzine(Righe(1001)).MsgConteggio(), "1001 terzine caricate!");
    EXPECT_EQ(LeggiTerzine(Righe(1003)).Tabella[1002], (std::array<std::int16_t, 3>{34, 35, 36}));   // line 1002 read
}

TEST(Terzine, RigheNonValide)
{
    struct Caso {
        const char* nome;
        std::string riga;   // the third of five lines
    };
    const Caso casi[] = {
        {"zero in mezzo", "01-00-03"},   {"zero all'inizio", "00-02-03"},  {"zero in fondo", "01-02-00"},
        {"valore 91", "01-91-03"},       {"valore 95 in fondo", "01-02-95"}, {"lettera", "01-0a-03"},
        {"lettere", "ab-cd-ef"},         {"segno", "01-+2-03"},            {"riga vuota", ""},
        {"riga corta", "01-02"},         {"riga di 7", "01-02-3"},         {"byte nullo", std::string("01-02-0\0", 8)},
        {"byte di controllo", "01-02\x01" "03"},
    };
    for (const auto& c : casi) {
        // The bad line sits third, with two valid lines on each side. Row 2 holds 02-03-04 from i
        // = 1, and row 3 stays zero.
        const auto r = LeggiTerzine(Righe(2) + c.riga + "\r\n" + Righe(2));
        EXPECT_FALSE(r.Valido) << c.nome;
        EXPECT_FALSE(r.Avviso()) << c.nome;
        // The rows before the bad one stay.
        EXPECT_EQ(r.Tabella[2], (std::array<std::int16_t, 3>{2, 3, 4})) << c.nome;
        EXPECT_EQ(r.Tabella[3], (std::array<std::int16_t, 3>{0, 0, 0})) << c.nome;
    }
    // Empty text and a missing file are both invalid.
    EXPECT_FALSE(LeggiTerzine("").Valido);
    EXPECT_FALSE(LeggiFileTerzine(std::filesystem::path(STELLVORO_DATI) / "nessun-file.txt").Valido);
}

TEST(Terzine, CampiAccettati)
{
    // Fields may be separated by dashes, spaces or tabs, may have leading spaces or three digits,
    // and "0 3" reads as 3.
    const std::pair<std::string, std::array<std::int16_t, 3>> casi[] = {
        {"90-89-88", {90, 89, 88}},   {" 1- 2- 3", {1, 2, 3}},       {"01 02 03", {1, 2, 3}},
        {"01-02-003", {1, 2, 3}},     {"01\t02\t03", {1, 2, 3}},     {"01-02-0 3", {1, 2, 3}},
    };
    for (const auto& [riga, attesa] : casi) {
        const auto r = LeggiTerzine(riga + "\r\n");
        EXPECT_TRUE(r.Valido) << riga;
        EXPECT_EQ(r.Tabella[1], attesa) << riga;
    }
}

} // namespace
