/*
 * These tests cover the help-text reader. Aiuto::Sezione takes the lines that follow the line
 * holding a bracketed title and stops at the next title that starts a line. Aiuto::LeggiSezione
 * does the same on a file and returns UTF-8 whether the file is Windows-1252 or UTF-8. Titolo and
 * RigheDaSalvare shape a section for saving, and Ansi::ScriviRighe writes it back in Windows-1252
 * with CR LF endings. Documento turns a section into a print document. The last tests check the
 * shipped help file and the code-page conversions on their own.
 */
#include <gtest/gtest.h>

#include "core/app/Aiuto.h"
#include "core/base/Ansi.h"
#include "support/ArchivioDiProva.h"

namespace {

using Righe = std::vector<std::string>;

// The sample has titles at the start of a line, one title inside a sentence, an indented bracketed
// word and a last section with no final line ending.
const std::string Testo =
    "Guida\r\n"
    "Vedi anche [Ambo Enucleato] più avanti\r\n"
    "[Punti incogniti]\r\n"
    "prima riga\r\n"
    "\r\n"
    "  [rientrata] non chiude la sezione\r\n"
    "[Ricerca simultanea per il gioco della quaterna]\r\n"
    "[Utility somma cinquine]\r\n"
    "somma 1\r\n"
    "somma 2";

TEST(Aiuto, SezioniDelTesto)
{
    struct Caso { const char* sezione; std::optional<Righe> atteso; };
    // An empty Righe means the title was found but nothing follows it. std::nullopt means the
    // title is absent. The search is case-sensitive, so the lowercase title is not found.
    const Caso casi[] = {
        // The title inside a sentence of another part starts the section there.
        {"[Ambo Enucleato]", Righe{}},
        {"[Punti incogniti]", Righe{"prima riga", "", "  [rientrata] non chiude la sezione"}},
        // Followed at once by another title: an empty list.
        {"[Ricerca simultanea per il gioco della quaterna]", Righe{}},
        // Up to the end of the text.
        {"[Utility somma cinquine]", Righe{"somma 1", "somma 2"}},
        {"[punti incogniti]", std::nullopt},
        {"[Ambate ambi e terni multiruota]", std::nullopt},
    };
    // The section name is streamed on failure so the failing case shows up in the output.
    for (const auto& c : casi) EXPECT_EQ(Aiuto::Sezione(Testo, c.sezione), c.atteso) << c.sezione;
}

TEST(Aiuto, FineRigaQualsiasi)
{
    // Each of the three line endings must give the same result: the blank line between "a" and "b"
    // is kept as "", and "[X]" closes the section.
    for (const char* fine : {"\r\n", "\n", "\r"}) {
        const std::string t = std::string("[Ambo Enucleato]") + fine + "a" + fine + fine + "b" + fine + "[X]" + fine + "c";
        // The first byte of the ending is printed as a number to tell the cases apart.
        EXPECT_EQ(Aiuto::Sezione(t, "[Ambo Enucleato]"), (Righe{"a", "", "b"})) << static_cast<int>(fine[0]);
    }
}

TEST(Aiuto, FileWindows1252OppureUtf8)
{
    Prova::CartellaProgramma c;
    const auto ansi = c.Percorso() / "ansi.txt";
    // Bytes E8 and 80 are è and € in Windows-1252, so the reader has to convert them and return
    // their UTF-8 forms.
    Prova::ScriviFile(ansi, "[Ambo Enucleato]\r\nperch\xE8 \x80 5\r\n");
    EXPECT_EQ(Aiuto::LeggiSezione(ansi, "[Ambo Enucleato]"), (Righe{"perch\xC3\xA8 \xE2\x82\xAC 5"}));
    const auto utf8 = c.Percorso() / "utf8.txt";
    // A file that is already UTF-8 comes back unchanged. A missing file gives std::nullopt rather
    // than an empty list.
    Prova::ScriviFile(utf8, "[Ambo Enucleato]\nperch\xC3\xA8\n");
    EXPECT_EQ(Aiuto::LeggiSezione(utf8, "[Ambo Enucleato]"), (Righe{"perch\xC3\xA8"}));
    EXPECT_EQ(Aiuto::LeggiSezione(c.Percorso() / "assente.txt", "[Ambo Enucleato]"), std::nullopt);
}

TEST(Aiuto, TitoloESalvataggio)
{
    // Titolo removes every bracket, not only the outer pair, and adds one trailing space:
    // "[a]b[c]" becomes "abc ".
    EXPECT_EQ(Aiuto::Titolo("[Ambo Enucleato]"), "Ambo Enucleato ");
    EXPECT_EQ(Aiuto::Titolo("[a]b[c]"), "abc ");
    // RigheDaSalvare puts the title first, then a line of ten blanks, then the section lines as
    // given.
    EXPECT_EQ(Aiuto::RigheDaSalvare("Ambo Enucleato ", {"uno", ""}),
              (Righe{"Ambo Enucleato ", "          ", "uno", ""}));

    Prova::CartellaProgramma c;
    const auto file = c.Percorso() / "Help.txt";
    // The old content is longer than the new one, so the expected file proves that ScriviRighe
    // replaces the whole file instead of overwriting from the start.
    Prova::ScriviFile(file, "vecchio contenuto molto piu lungo del nuovo\r\n");
    ASSERT_TRUE(Ansi::ScriviRighe(file, Aiuto::RigheDaSalvare("Ambo Enucleato ", {"perch\xC3\xA8", ""})));
    // Every line ends with CR LF, the last empty line included, and è is written back as the
    // single byte E8.
    EXPECT_EQ(Prova::LeggiFile(file), "Ambo Enucleato \r\n          \r\nperch\xE8\r\n\r\n");
    // A path inside a missing folder makes ScriviRighe return false.
    EXPECT_FALSE(Ansi::ScriviRighe(c.Percorso() / "manca" / "Help.txt", {"x"}));
}

TEST(Aiuto, Stampa)
{
    // The page holds a blank line, the title in bold without its trailing space, a blank line,
    // then the three section lines: six lines in all.
    const auto doc = Aiuto::Documento("Utility somma cinquine ", {"riga 1", "", "riga 3"});
    EXPECT_EQ(doc.font, "Arial");
    EXPECT_EQ(doc.punti, 10);
    ASSERT_EQ(doc.pagine.size(), 1u);
    EXPECT_EQ(doc.Testo(0), (Righe{"", "Utility somma cinquine", "", "riga 1", "", "riga 3"}));
    EXPECT_TRUE(doc.pagine[0].righe[1].pezzi.at(0).grassetto);
    EXPECT_FALSE(doc.pagine[0].righe[3].pezzi.at(0).grassetto);
    // A long text is one flowing page: the printer starts new sheets where one is full.
    const auto lungo = Aiuto::Documento("T ", Righe(150, "x"));
    ASSERT_EQ(lungo.pagine.size(), 1u);
    EXPECT_EQ(lungo.pagine[0].righe.size(), 153u);
    EXPECT_EQ(lungo.impaginazione, Stampa::Impaginazione::Flusso);
}

TEST(Aiuto, FileSpeditoConLeCinqueSezioni)
{
    const auto file = std::filesystem::path(STELLVORO_DATI) / "HelpUtility.txt";
    const std::string byte = Prova::LeggiFile(file);
    ASSERT_FALSE(byte.empty());
    // Every LF must follow a CR and every CR must precede an LF, so the file uses only CR LF
    // endings.
    for (std::size_t i = 0; i < byte.size(); ++i) {
        if (byte[i] == '\n') {
            ASSERT_TRUE(i > 0 && byte[i - 1] == '\r') << "riga senza CR LF al byte " << i;
        }
        if (byte[i] == '\r') {
            ASSERT_TRUE(i + 1 < byte.size() && byte[i + 1] == '\n') << "CR isolato al byte " << i;
        }
    }
    // Byte E8 must be present and no C3 lead byte may appear, which marks the text as Windows-1252
    // and not UTF-8.
    EXPECT_NE(byte.find('\xE8'), std::string::npos) << "testo in Windows-1252 (è)";
    EXPECT_EQ(byte.find('\xC3'), std::string::npos) << "nessuna lettera in UTF-8";
    // Each of the five section constants must be found in the file with more than 15 lines, each
    // at most 100 bytes long after conversion.
    for (const char* s : {Aiuto::SezionePuntiIncogniti, Aiuto::SezioneAmbateAmbiTerni, Aiuto::SezioneUtilitySomma,
                          Aiuto::SezioneAmboEnucleato, Aiuto::SezioneQuaterna}) {
        const auto righe = Aiuto::LeggiSezione(file, s);
        ASSERT_TRUE(righe.has_value()) << s;
        EXPECT_GT(righe->size(), 15u) << s;
        for (const auto& r : *righe) EXPECT_LE(r.size(), 100u) << s << ": " << r;
    }
}

TEST(Ansi, ConversioniDellaCodePage)
{
    // DaUtf8 maps each character to its code-page byte, and a character the code page lacks
    // becomes "?". InUtf8 does the reverse.
    EXPECT_EQ(Ansi::DaUtf8("perch\xC3\xA8 \xE2\x82\xAC \xE2\x80\x9C"), "perch\xE8 \x80 \x93");
    EXPECT_EQ(Ansi::DaUtf8("\xE2\x88\x9E"), "?");   // not in the code page
    EXPECT_EQ(Ansi::InUtf8("\xE0\x80\x93\x81"), "\xC3\xA0\xE2\x82\xAC\xE2\x80\x9C\xC2\x81");
    EXPECT_EQ(Ansi::InUtf8("solo ascii"), "solo ascii");
    // Ansi::Righe splits on CR LF, LF or CR alike and drops only the empty piece after the final
    // ending, so "a\r\n\r\n" gives "a" and "". Empty text gives no lines.
    EXPECT_EQ(Ansi::Righe("a\r\nb\nc\rd\r\n"), (Righe{"a", "b", "c", "d"}));
    EXPECT_EQ(Ansi::Righe("a\r\n\r\n"), (Righe{"a", ""}));
    EXPECT_EQ(Ansi::Righe(""), Righe{});
}

} // namespace
