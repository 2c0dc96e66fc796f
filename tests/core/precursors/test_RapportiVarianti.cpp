/*
 * Checks the text reports built from a snapshot of a variant run. RapportoFormazioni and
 * RapportoPosizionale each turn a FotografiaVariante into a file name, the file's lines and a
 * print document; the snapshot holds a verification list, a precursor list, two descriptions and a
 * wheel name. RapportoVarianteVuoto tells when there is nothing to report. The helpers build
 * snapshots with fixed rows, and expected lines with texts at 1-based columns. Each test therefore
 * states the exact layout: where a field lands, when a long field is cut, overwritten or carried
 * to a continuation line, and how the printout splits into pages.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "core/base/Stampa.h"
#include "core/precursors/variants/RapportiVarianti.h"

using namespace Precursori;

namespace {

// Ten blanks: the form the file's spacing lines take. The printout shows the same lines as empty
// strings, because it drops trailing blanks.
const std::string Dieci(10, ' ');

// A line of `larghezza` blanks with the texts at their columns.
std::string Linea(int larghezza, const std::vector<std::pair<int, std::string>>& campi)
{
    std::string s(static_cast<std::size_t>(larghezza), ' ');
    // Columns are 1-based, so column c starts at index c-1. A later field overwrites an earlier
    // one where they overlap, which is how a test states a field written over the tail of a longer
    // one. Replace can grow the string past larghezza, so the result is cut back and a text
    // reaching past the edge is truncated.
    for (const auto& [c, t] : campi) s.replace(static_cast<std::size_t>(c - 1), t.size(), t);
    return s.substr(0, static_cast<std::size_t>(larghezza));
}

std::string Cifre(std::size_t n)
{
    std::string s;
    // Digits cycle from 0 to 9, so Cifre(12) is "012345678901". The string has a known length and
    // each character's position can be read back, which shows exactly where a long field was cut.
    for (std::size_t i = 0; i < n; ++i) s += static_cast<char>('0' + i % 10);
    return s;
}

// ---- formations

const std::vector<std::string> TitoliPresenti{"Presenze", "Formazione numerica", "Elemento", "Ambata"};
const std::vector<std::string> TitoliPrecursori{"Ambata", "Presenze", "Formazione numerica", "Elemento", "Ricorrenze", "% presenze", "Pres. pure"};

// The default precursor row follows TitoliPrecursori: ambata, presences, formation, element,
// recurrences, percentage and pure presences. Most tests change only the verification row.
FotografiaVariante Formazioni(std::vector<std::string> presente, std::vector<std::string> precursore = {"   72", "  22", "Tabellone Quarzini", "59", "   16 (16)", " 72,7 %", "   16"})
{
    FotografiaVariante f;
    // Each list has one row. Tests index the row line at 8, which holds only while the
    // verification list has a single row.
    f.Verifica = {TitoliPresenti, {std::move(presente)}};
    f.Rilevazione = {TitoliPrecursori, {std::move(precursore)}};
    f.DescrizioneVerifica = "Verifica";
    f.DescrizioneStatistica = "Rilevazione";
    // The trailing blanks of the wheel name are dropped in the file name and in the wheel line, as
    // LaTestataEIlTitolo and Nazionale check.
    f.NomeRuota = "Bari      ";
    return f;
}

TEST(RapportoFormazioni, LaTestataEIlTitolo)
{
    // A two-character target fits its column, so the row takes one line. The report then has 17
    // lines: eight before the row, the row, and eight after it.
    const auto r = RapportoFormazioni(Formazioni({"  2", "Tabellone Quarzini", "19", "63"}));
    EXPECT_EQ(r.NomeFile, "SciaInversa_Bari.txt");
    // The precursor record's first line is the title followed by one blank and the ambata cell as
    // given, so "   72" gives "Ambata    72". Its second line joins the counts, the percentage,
    // the formation and the element with their padding trimmed.
    const std::vector<std::string> attese{Dieci,
                                          "La SCIA INVERSA DEI PRECURSORI da un'idea di Scalverno",
                                          "Ricerca di formazioni numeriche",
                                          "Ruota di Bari",
                                          "Verifica",
                                          Dieci,
                                          Linea(100, {{2, "Presenze"}, {11, "Formazione numerica"}, {53, "Elemento"}, {90, "Ambata"}}),
                                          Dieci,
                                          Linea(100, {{2, "  2"}, {11, "Tabellone Quarzini"}, {53, "19"}, {90, "63"}}),
                                          Dieci,
                                          Dieci,
                                          "Rilevazione",
                                          Dieci,
                                          Dieci,
                                          "Ambata    72",
                                          "16 presenze su 22 (72,7 %) : Tabellone Quarzini 59",
                                          Dieci};
    EXPECT_EQ(r.Righe, attese);
}

TEST(RapportoFormazioni, CampiDellaFormazionePresente)
{
    // righe holds the lines the row becomes: one when the target fits, two or three when it runs
    // onto continuation lines.
    struct Caso {
        const char* nome;
        std::string formazione, elemento, bersaglio;
        std::vector<std::string> righe;   // the row line and its continuation
    };
    // The lengths sit around each field's limit. The element column from 53 holds 36 characters; a
    // 37th turns it into 33 characters plus "...". The target column from 90 holds 8. The
    // continuation line after "    Ambata : " holds 95 - 13 = 82 characters, so an 83-character
    // target leaves one for the next line. A 50-character formation exceeds the formation's
    // columns 11 to 52.
    const std::string e36 = Cifre(36), e37 = Cifre(37), lungo = Cifre(50), b83 = Cifre(83);
    const std::vector<Caso> casi{
        {"elemento di 36", "F", e36, "1", {Linea(100, {{2, "1"}, {11, "F"}, {53, e36}, {90, "1"}})}},
        {"elemento di 37", "F", e37, "1", {Linea(100, {{2, "1"}, {11, "F"}, {53, e37.substr(0, 33) + "..."}, {90, "1"}})}},
        {"bersaglio di 8", "F", "1", "12345678", {Linea(100, {{2, "1"}, {11, "F"}, {53, "1"}, {90, "12345678"}})}},
        {"bersaglio di 9",
         "F",
         "1",
         "123456789",
         {Linea(100, {{2, "1"}, {11, "F"}, {53, "1"}, {90, "--->"}}), Linea(95, {{5, "Ambata : 123456789"}})}},
        {"seguito di una voce oltre 95",
         "F",
         "1",
         b83,
         {Linea(100, {{2, "1"}, {11, "F"}, {53, "1"}, {90, "--->"}}), "    Ambata : " + b83.substr(0, 82), Linea(95, {{14, b83.substr(82)}})}},
        {"formazione oltre 42", lungo, "19", "1", {Linea(100, {{2, "1"}, {11, lungo}, {53, "19"}, {90, "1"}})}},
    };
    for (const auto& c : casi) {
        const auto r = RapportoFormazioni(Formazioni({"1", c.formazione, c.elemento, c.bersaglio}));
        // Every report here has 16 fixed lines besides the row's own lines, so the total pins down
        // how many lines the row took.
        ASSERT_EQ(r.Righe.size(), 16u + c.righe.size()) << c.nome;
        for (std::size_t i = 0; i < c.righe.size(); ++i) EXPECT_EQ(r.Righe[8 + i], c.righe[i]) << c.nome;
        // The blank line right after the expected lines shows that the row's continuation ends
        // there.
        EXPECT_EQ(r.Righe[8 + c.righe.size()], Dieci) << c.nome;
    }
    // A long formation keeps its characters past the element.
    EXPECT_EQ(RapportoFormazioni(Formazioni({"1", lungo, "19", "1"})).Righe[8].substr(52, 8), "19" + lungo.substr(44, 6));
}

// A target text longer than its line goes on further lines, broken between its entries
// ("12-20 (56,3 %)", the entries joined by commas), in the file and in the printout alike.
TEST(RapportoFormazioni, SeguitoACapoTraLeVoci)
{
    std::vector<std::string> voci;
    // Each entry is 14 characters, e.g. "11-71 (51,3 %)" for i = 1. i % 10 keeps the digit after 5
    // single, so i = 10 gives "20-80 (50,3 %)".
    for (int i = 1; i <= 12; ++i) voci.push_back(std::to_string(10 + i) + "-" + std::to_string(70 + i) + " (5" + std::to_string(i % 10) + ",3 %)");
    // Joins entries da to a-1 with commas between them and none at the end.
    auto unisci = [&](std::size_t da, std::size_t a) {
        std::string t;
        for (std::size_t i = da; i < a; ++i) t += (t.empty() ? "" : ",") + voci[i];
        return t;
    };
    const std::string bersaglio = unisci(0, 12);
    auto f = Formazioni({"  3", "Tabellone Quarzini", "19", bersaglio});
    // A title with a blank on each side. On the continuation line it stays untrimmed before " : ",
    // so it takes 6 columns like "Ambata" and the text still starts at column 14.
    f.Verifica.Intestazioni[3] = " Ambo ";
    const auto r = RapportoFormazioni(f);
    // Five entries of 14 characters and their commas fill 75 of the 82 columns from 14 to 95.
    const std::vector<std::string> attese{Linea(100, {{2, "  3"}, {11, "Tabellone Quarzini"}, {53, "19"}, {90, "--->"}}),
                                          Linea(95, {{5, " Ambo  : " + unisci(0, 5) + ","}}),
                                          Linea(95, {{14, unisci(5, 10) + ","}}),
                                          Linea(95, {{14, unisci(10, 12)}})};
    // The row line plus three continuation lines, so 16 + 4 lines in all.
    ASSERT_EQ(r.Righe.size(), 16u + attese.size());
    EXPECT_EQ(std::vector<std::string>(r.Righe.begin() + 8, r.Righe.begin() + 12), attese);
    EXPECT_EQ(r.Righe[12], Dieci);
    // The printout carries the same lines (without their trailing blanks).
    const auto pagina = r.Documento.Testo(0);
    ASSERT_GE(pagina.size(), 12u);
    for (std::size_t i = 0; i < attese.size(); ++i)
        EXPECT_EQ(pagina[8 + i], attese[i].substr(0, attese[i].find_last_not_of(' ') + 1)) << i;
}

TEST(RapportoFormazioni, RecordDelPrecursore)
{
    // record is the precursor record's lines, expected at the end of the report between two blank
    // lines.
    struct Caso {
        const char* nome;
        std::string titolo, elemento;
        std::vector<std::string> record;
    };
    // With formation "F", the second record line is "16 presenze su 22 (72,7 %) : F " plus the
    // element, which makes 31 + 42 = 73 characters for 42 digits. With 43 digits the element goes
    // on a third line of its own.
    const std::string e42 = Cifre(42), e43 = Cifre(43);
    const std::vector<Caso> casi{
        {"elemento di 42", "Ambata", e42, {"Ambata    72", "16 presenze su 22 (72,7 %) : F " + e42}},
        {"elemento di 43", "Ambata", e43, {"Ambata    72", "16 presenze su 22 (72,7 %) : F", e43}},
        {"ambo", " Ambo ", "5", {"Ambo    72", "16 presenze su 22 (72,7 %) : F 5"}},
    };
    for (const auto& c : casi) {
        // The row's formation " F " appears trimmed to "F" in the record.
        auto f = Formazioni({"1", "F", "1", "1"}, {"   72", "  22", " F ", c.elemento, "   16 (16)", " 72,7 %", "   16"});
        // Only the title changes between cases. The ambo case shows the title trimmed in the
        // record's first line, giving "Ambo    72".
        f.Rilevazione.Intestazioni[0] = c.titolo;
        const auto r = RapportoFormazioni(f);
        // The record occupies the lines just before the final blank line.
        const std::vector<std::string> coda(r.Righe.end() - static_cast<long>(c.record.size()) - 1, r.Righe.end() - 1);
        EXPECT_EQ(coda, c.record) << c.nome;
        EXPECT_EQ(r.Righe.back(), Dieci) << c.nome;
        // A blank line also precedes the record.
        EXPECT_EQ(r.Righe[r.Righe.size() - c.record.size() - 2], Dieci) << c.nome;
    }
}

TEST(RapportoFormazioni, StampaInOrizzontaleCheScorre)
{
    // An 11-character target exceeds the 8 that fit at column 90, so the printout also carries a
    // continuation line.
    const auto r = RapportoFormazioni(Formazioni({"  2", "Tabellone Quarzini", "19", "63 (75,0 %)"}));
    const auto& d = r.Documento;
    // The formation report prints with Flusso pagination in landscape, unlike the positional
    // report's Pagine, with a fixed font at 10 points.
    EXPECT_EQ(d.impaginazione, Stampa::Impaginazione::Flusso);
    EXPECT_TRUE(d.orizzontale);
    EXPECT_EQ(d.font, "Courier New");
    EXPECT_EQ(d.punti, 10);
    // Two pages: the first ends after the row and its continuation, and the second starts with the
    // blank lines before the precursor description.
    ASSERT_EQ(d.pagine.size(), 2u);
    // Printed lines lose their trailing blanks. The blank lines become empty strings. The heading
    // is 95 wide because "Ambata" at column 90 ends there, and the row line ends at column 93 with
    // the arrow.
    const std::vector<std::string> prima{"",
                                         "La SCIA INVERSA DEI PRECURSORI da un'idea di Scalverno",
                                         "Ricerca di formazioni numeriche",
                                         "Ruota di Bari",
                                         "Verifica",
                                         "",
                                         Linea(95, {{2, "Presenze"}, {11, "Formazione numerica"}, {53, "Elemento"}, {90, "Ambata"}}),
                                         "",
                                         Linea(100, {{2, "  2"}, {11, "Tabellone Quarzini"}, {53, "19"}, {90, "--->"}}).substr(0, 93),
                                         "    Ambata : 63 (75,0 %)"};
    EXPECT_EQ(d.Testo(0), prima);
    const std::vector<std::string> seconda{"", "", "Rilevazione", "", "", "Ambata    72", "16 presenze su 22 (72,7 %) : Tabellone Quarzini 59", ""};
    EXPECT_EQ(d.Testo(1), seconda);
}

TEST(RapportoFormazioni, Nazionale)
{
    auto f = Formazioni({"1", "F", "1", "1"});
    // "Nazionale " with its trailing blank gives a trimmed file name and wheel line, as Bari does.
    f.NomeRuota = "Nazionale ";
    const auto r = RapportoFormazioni(f);
    EXPECT_EQ(r.NomeFile, "SciaInversa_Nazionale.txt");
    EXPECT_EQ(r.Righe[3], "Ruota di Nazionale");
}

// ---- positional

const std::vector<std::string> TitoliVerifica{"Ambata", "Precursori presenti", "Rit.sto", "Rit.att", "Pres.", " %"};
const std::vector<std::string> TitoliRilevazione{"Ambata", "Presenze", "Precursori rilevati", " %"};

// Builds a positional snapshot with presenti identical verification rows and precursori identical
// precursor rows, so page counts follow from the row counts alone.
FotografiaVariante Posizionale(std::size_t presenti, std::size_t precursori)
{
    FotografiaVariante f;
    f.Verifica.Intestazioni = TitoliVerifica;
    for (std::size_t i = 0; i < presenti; ++i) f.Verifica.Righe.push_back({"   69", "  2 (81 - 72)", "  74", "  14", " 146", "40,4%"});
    f.Rilevazione.Intestazioni = TitoliRilevazione;
    for (std::size_t i = 0; i < precursori; ++i) f.Rilevazione.Righe.push_back({"   43", "  134", "66 -  9", "40,15%"});
    f.DescrizioneVerifica = "Verifica";
    f.DescrizioneStatistica = "Rilevazione";
    f.NomeRuota = "Bari      ";
    return f;
}

TEST(RapportoPosizionale, IlFile)
{
    // Unlike the formation report, this file opens with an empty string before the ten-blank line
    // and has no search-type line. It lays out the two lists at widths 90 and 80 with their own
    // columns. It ends on the last precursor row with no blank line after it.
    const auto r = RapportoPosizionale(Posizionale(1, 1));
    EXPECT_EQ(r.NomeFile, "SciaInversa_Bari.txt");
    const std::vector<std::string> attese{
        "",
        Dieci,
        "La SCIA INVERSA DEI PRECURSORI da un'idea di Scalverno",
        "Ruota di Bari",
        "Verifica",
        Dieci,
        Linea(90, {{2, "Ambata"}, {11, "Precursori presenti"}, {47, "Rit.sto"}, {57, "Rit.att"}, {67, "Pres."}, {76, " %"}}),
        Dieci,
        Linea(90, {{2, "   69"}, {11, "  2 (81 - 72)"}, {47, "  74"}, {57, "  14"}, {67, " 146"}, {75, "40,4%"}}),
        Dieci,
        Dieci,
        "Rilevazione",
        Dieci,
        Linea(80, {{5, "Ambata"}, {13, "Presenze"}, {24, "Precursori rilevati"}, {70, " %"}}),
        Dieci,
        Linea(80, {{3, "   43"}, {15, "  134"}, {23, "66 -  9"}, {70, "40,15%"}})};
    EXPECT_EQ(r.Righe, attese);
}

TEST(RapportoPosizionale, CampoLungoNelFileENellaStampa)
{
    auto f = Posizionale(1, 1);
    const std::string lungo = Cifre(40);
    // Forty characters from column 11 reach column 50, past Rit.sto at 47.
    f.Verifica.Righe[0][1] = lungo;
    const auto r = RapportoPosizionale(f);
    // In the file the later field overwrites the long text: its last four characters, at columns
    // 47 to 50, become "  74".
    EXPECT_EQ(r.Righe[8], Linea(90, {{2, "   69"}, {11, lungo}, {47, "  74"}, {57, "  14"}, {67, " 146"}, {75, "40,4%"}}));
    const auto t = r.Documento.Testo(0);
    // In the printout the long text moves to column 9 on a line of its own. The remaining fields
    // follow on the next line at their columns, so no character is lost.
    EXPECT_EQ(t[9], Linea(48, {{2, "   69"}, {9, lungo}}));
    EXPECT_EQ(t[10], Linea(79, {{47, "  74"}, {57, "  14"}, {67, " 146"}, {75, "40,4%"}}));
}

TEST(RapportoPosizionale, Centratura)
{
    // Each pair is a description length and the 1-based column where the printout starts it.
    // Shorter texts are moved right by a margin that shrinks as they grow, and texts of 78 and 90
    // characters start at column 1.
    for (const auto& [lunghezza, colonna] : std::vector<std::pair<std::size_t, int>>{{54, 13}, {55, 12}, {57, 12}, {78, 1}, {90, 1}}) {
        auto f = Posizionale(1, 1);
        f.DescrizioneVerifica = Cifre(lunghezza);
        const auto t = RapportoPosizionale(f).Documento.Testo(0);
        EXPECT_EQ(t[5], std::string(static_cast<std::size_t>(colonna - 1), ' ') + f.DescrizioneVerifica) << lunghezza;
    }
    const auto t = RapportoPosizionale(Posizionale(1, 1)).Documento.Testo(0);
    // The same placement applies to the title (54 characters, 12 blanks) and the wheel line (13
    // characters, 33 blanks).
    EXPECT_EQ(t[1], std::string(12, ' ') + "La SCIA INVERSA DEI PRECURSORI da un'idea di Scalverno");
    EXPECT_EQ(t[2], std::string(33, ' ') + "Ruota di Bari");
}

TEST(RapportoPosizionale, PagineDellaStampa)
{
    struct Caso {
        std::size_t presenti, precursori;
        std::vector<std::size_t> righePerPagina;
        std::size_t primaRiga;   // 1-based line of the first precursor row
    };
    for (const Caso& c : {Caso{15, 90, {69, 54}, 31}, Caso{20, 34, {69}, 36}, Caso{20, 35 + 67, {69, 70, 4}, 36}}) {
        const auto d = RapportoPosizionale(Posizionale(c.presenti, c.precursori)).Documento;
        EXPECT_EQ(d.impaginazione, Stampa::Impaginazione::Pagine);
        EXPECT_EQ(d.font, "Courier New");
        EXPECT_EQ(d.punti, 10);
        ASSERT_EQ(d.pagine.size(), c.righePerPagina.size()) << c.presenti << " " << c.precursori;
        for (std::size_t p = 0; p < d.pagine.size(); ++p) EXPECT_EQ(d.pagine[p].righe.size(), c.righePerPagina[p]) << p;
        const auto t = d.Testo(0);
        // The printout sets the percentage at column 85 instead of the file's 70. Its headings
        // also sit on other columns, e.g. Presenze at 14 instead of 13 and " %" at 86.
        EXPECT_EQ(t[c.primaRiga - 1], Linea(90, {{3, "   43"}, {15, "  134"}, {23, "66 -  9"}, {85, "40,15%"}}).substr(0, 90));
        EXPECT_EQ(t[c.primaRiga - 3], Linea(87, {{5, "Ambata"}, {14, "Presenze"}, {24, "Precursori rilevati"}, {86, " %"}}));
        if (d.pagine.size() > 1) {
            const auto seguito = d.Testo(1);
            // Each later page repeats the precursor heading between two empty lines.
            EXPECT_EQ(seguito[0], "");
            EXPECT_EQ(seguito[1], t[c.primaRiga - 3]);
            EXPECT_EQ(seguito[2], "");
        }
    }
}

TEST(RapportoPosizionale, Nazionale)
{
    auto f = Posizionale(1, 1);
    f.NomeRuota = "Nazionale ";
    const auto r = RapportoPosizionale(f);
    EXPECT_EQ(r.NomeFile, "SciaInversa_Nazionale.txt");
    EXPECT_EQ(r.Righe[3], "Ruota di Nazionale");
    EXPECT_EQ(r.Documento.Testo(0)[2], std::string(30, ' ') + "Ruota di Nazionale");
}

TEST(RapportiVarianti, ListaVuotaNessunRapporto)
{
    // A report is empty when either list has no rows.
    EXPECT_FALSE(RapportoVarianteVuoto(Posizionale(1, 1)));
    EXPECT_TRUE(RapportoVarianteVuoto(Posizionale(0, 1)));
    EXPECT_TRUE(RapportoVarianteVuoto(Posizionale(1, 0)));
}

} // namespace
