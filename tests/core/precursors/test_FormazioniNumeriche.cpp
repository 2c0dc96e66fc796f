/*
 * Checks the numeric formations: the three built-in tables, the text of one element, and
 * LeggiFileFormazioni, which reads bracketed names each followed by dot-separated elements. A
 * complete read keeps the three built-ins first and appends the file's formations. Any other
 * outcome keeps no formations and gives messages. SessioneFormazioniNumeriche is then fed good and
 * broken files to show which table stays in force.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/precursors/variants/formations/FormazioniNumeriche.h"
#include "core/precursors/variants/formations/SessioneFormazioniNumeriche.h"

namespace {

using namespace Precursori;

// Copies the numbers of element k of a formation into a vector for comparison.
std::vector<int> Elemento(const RecordFormazione& f, std::int32_t k)
{
    const auto e = f.Elementi[k];
    return {e.begin(), e.end()};
}

TEST(FormazioniPredefinite, TreFormazioniNelLoroOrdine)
{
    // The sizes are the combinations of 90 numbers taken one, two and three at a time: 90, 4005
    // and 117480.
    const auto& p = FormazioniPredefinite();
    ASSERT_EQ(p.size(), 3u);
    EXPECT_EQ(p[0].Nome, "Tabellone Quarzini");
    EXPECT_EQ(p[1].Nome, "Ambi integrali");
    EXPECT_EQ(p[2].Nome, "Terzine integrali");
    EXPECT_EQ(p[0].Elementi.size(), 90);
    EXPECT_EQ(p[1].Elementi.size(), 4005);
    EXPECT_EQ(p[2].Elementi.size(), 117480);
    EXPECT_EQ(Elemento(p[0], 0), (std::vector<int>{1}));
    EXPECT_EQ(Elemento(p[0], 89), (std::vector<int>{90}));
    EXPECT_EQ(Elemento(p[1], 0), (std::vector<int>{1, 2}));
    EXPECT_EQ(Elemento(p[1], 1), (std::vector<int>{1, 3}));
    // Elements run in lexicographic order: the 89 pairs starting with 1 take indices 0 to 88, so
    // index 89 is 2.3.
    EXPECT_EQ(Elemento(p[1], 89), (std::vector<int>{2, 3}));
    EXPECT_EQ(Elemento(p[1], 4004), (std::vector<int>{89, 90}));
    EXPECT_EQ(Elemento(p[2], 0), (std::vector<int>{1, 2, 3}));
    EXPECT_EQ(Elemento(p[2], 1), (std::vector<int>{1, 2, 4}));
    EXPECT_EQ(Elemento(p[2], 117479), (std::vector<int>{88, 89, 90}));
    for (int i = 0; i < 3; ++i) EXPECT_EQ(p[static_cast<std::size_t>(i)].Dimensione(), i + 1);
    // One array of numbers per formation.
    EXPECT_EQ(p[2].Elementi.Numeri().size(), 3u * 117480u);
}

TEST(TestoElemento, OgniNumeroInDuePostiUnitiDaUnPunto)
{
    const std::vector<std::uint8_t> a{1, 2}, b{89, 90}, c{9, 18, 27};
    // Each number takes two characters, right-aligned, so 1 becomes " 1".
    EXPECT_EQ(TestoElemento(a), " 1. 2");
    EXPECT_EQ(TestoElemento(b), "89.90");
    EXPECT_EQ(TestoElemento(c), " 9.18.27");
}

// ---------------------------------------------------------------------------- the file

struct FormazioneAttesa {
    std::string nome;
    // Expected count of elements in the formation.
    std::int32_t elementi;
    // Expected Dimensione of the formation.
    int da;
    // Expected numbers of its first element.
    std::vector<int> primo;
};

struct CasoFile {
    const char* nome;
    std::string byte;
    EsitoFormazioni esito;
    std::vector<FormazioneAttesa> dopoLePredefinite;   // when complete
    std::int32_t terzine = 117480;                     // elements of "Terzine integrali"
    std::vector<std::string> messaggi = {};            // when failed
};

// Message texts. Failing cases append the formation name and element number to Errati, and
// NomeLungo and Supera surround a name cut to 300 characters.
const std::string Errati = "Attenzione: ci sono valori errati o uguali per la formazione numerica ";
const std::string NonValido = "File formazioni numeriche non valido!";
const std::string NomeLungo = "Attenzione: il nome della formazione numerica ";
const std::string Supera = " supera i 1000 caratteri";

// `n` times a text.
std::string Volte(int n, const std::string& testo)
{
    std::string s;
    for (int i = 0; i < n; ++i) s += testo;
    return s;
}
// A name of `n` characters: ASCII, the letter "à" in Windows-1252 (one byte) or in UTF-8 (two).
std::string Ascii(int n) { return Volte(n, "a"); }
std::string Ansi1252(int n) { return Volte(n, "\xE0"); }
std::string Utf8(int n) { return Volte(n, "\xC3\xA0"); }

std::vector<CasoFile> CasiFile()
{
    using E = EsitoFormazioni;
    // A leading UTF-8 BOM is skipped, spaces around numbers are allowed, and a Windows-1252 name
    // comes back in UTF-8. Elements before the first header join Terzine integrali, raising it to
    // 117482. A repeated, zero, 91 or overlong number gives ValoriErrati, naming the element by
    // its place in the formation; in "zero", 0.12 is element 3. A misplaced dot, a letter, a line
    // of spaces or a binary byte gives NonValido, which wins over a bad value on the same line. A
    // header followed by another header, a blank line or the end gives SenzaElementi.
    return {
        {"vuoto", "", E::Completo, {}},
        {"righe vuote", "\r\n\r\n\n\r", E::Completo, {}},
        {"esempio", "[Cadenza 7]\r\n7.17.27.37.47.57.67.77.87\r\n\r\n[Ambi a distanza 45]\r\n1.46\r\n2.47", E::Completo,
         {{"Cadenza 7", 1, 9, {7, 17, 27, 37, 47, 57, 67, 77, 87}}, {"Ambi a distanza 45", 2, 2, {1, 46}}}},
        {"solo LF", "[A]\n1.2\n\n[B]\n3\n4\n", E::Completo, {{"A", 1, 2, {1, 2}}, {"B", 2, 1, {3}}}},
        {"solo CR", "[A]\r1.2\r\r[B]\r3", E::Completo, {{"A", 1, 2, {1, 2}}, {"B", 1, 1, {3}}}},
        {"BOM", "\xEF\xBB\xBF[A]\r\n5\r\n", E::Completo, {{"A", 1, 1, {5}}}},
        {"elementi prima della prima intestazione", "1.2.3\r\n4.5.6\r\n[A]\r\n7", E::Completo, {{"A", 1, 1, {7}}}, 117482},
        {"spazi attorno ai numeri", "[A]\r\n  12 .  34  \r\n", E::Completo, {{"A", 1, 2, {12, 34}}}},
        {"dimensioni diverse", "[A]\r\n1.2\r\n3.4.5\r\n", E::Completo, {{"A", 2, 2, {1, 2}}}},
        {"senza parentesi di chiusura", "[Quartine\r\n1.2.3.4", E::Completo, {{"Quartine", 1, 4, {1, 2, 3, 4}}}},
        {"testo prima della parentesi", "xy[Z]w\r\n1", E::Completo, {{"y[Z", 1, 1, {1}}}},
        {"nome in Windows-1252", "[Citt\xE0]\r\n1", E::Completo, {{"Citt\xC3\xA0", 1, 1, {1}}}},
        {"numero ripetuto", "[A]\r\n1.2\r\n5.5", E::ValoriErrati, {}, 117480, {Errati + "A - Elemento n. 2", NonValido}},
        {"91", "[A]\r\n91", E::ValoriErrati, {}, 117480, {Errati + "A - Elemento n. 1", NonValido}},
        {"zero", "[A]\r\n4\r\n5\r\n0.12", E::ValoriErrati, {}, 117480, {Errati + "A - Elemento n. 3", NonValido}},
        {"molte cifre", "[A]\r\n1.99999999999999999999999", E::ValoriErrati, {}, 117480, {Errati + "A - Elemento n. 1", NonValido}},
        {"prima della prima intestazione", "5.5", E::ValoriErrati, {}, 117480,
         {Errati + "Terzine integrali - Elemento n. 117481", NonValido}},
        {"due punti di fila", "[A]\r\n1..2", E::NonValido, {}, 117480, {NonValido}},
        {"punto finale", "[A]\r\n1.2.", E::NonValido, {}, 117480, {NonValido}},
        {"punto iniziale", "[A]\r\n.1", E::NonValido, {}, 117480, {NonValido}},
        {"lettera", "[A]\r\n1.x", E::NonValido, {}, 117480, {NonValido}},
        {"riga di spazi", "[A]\r\n   ", E::NonValido, {}, 117480, {NonValido}},
        {"lettera e numero fuori intervallo", "[A]\r\n91.x", E::NonValido, {}, 117480, {NonValido}},
        {"byte binari", std::string("[A]\r\n1\0\x01.2", 9), E::NonValido, {}, 117480, {NonValido}},
        {"intestazione dopo intestazione", "[A]\r\n[B]\r\n1.2\r\n", E::SenzaElementi, {}, 117480,
         {"La formazione A non contiene elementi validi!"}},
        {"riga vuota dopo intestazione", "[A]\r\n\r\n1.2\r\n", E::SenzaElementi, {}, 117480,
         {"La formazione A non contiene elementi validi!"}},
        {"intestazione come ultima riga", "[A]\r\n1\r\n[Ultima]\r\n", E::SenzaElementi, {}, 117480,
         {"La formazione Ultima non contiene elementi validi!"}},
        // A name is at most 1000 characters, whatever its bytes; a message shows 300 of them.
        {"nome di 1000 caratteri", "[" + Ascii(1000) + "]\r\n1", E::Completo, {{Ascii(1000), 1, 1, {1}}}},
        {"nome di 1000 caratteri in Windows-1252", "[" + Ansi1252(1000) + "]\r\n1", E::Completo, {{Utf8(1000), 1, 1, {1}}}},
        {"nome di 1000 caratteri in UTF-8", "[" + Utf8(1000) + "]\r\n1", E::Completo, {{Utf8(1000), 1, 1, {1}}}},
        {"nome di 1001 caratteri", "[A]\r\n1\r\n[" + Ascii(1001) + "]\r\n1", E::NomeTroppoLungo, {}, 117480,
         {NomeLungo + Ascii(300) + "…" + Supera, NonValido}},
        {"nome di 1001 caratteri in Windows-1252", "[" + Ansi1252(1001) + "]\r\n1", E::NomeTroppoLungo, {}, 117480,
         {NomeLungo + Utf8(300) + "…" + Supera, NonValido}},
        {"nome di 1001 caratteri in UTF-8", "[" + Utf8(1001) + "]\r\n1", E::NomeTroppoLungo, {}, 117480,
         {NomeLungo + Utf8(300) + "…" + Supera, NonValido}},
        {"nome lungo senza parentesi di chiusura", "[" + Ascii(5000) + "\r\n1", E::NomeTroppoLungo, {}, 117480,
         {NomeLungo + Ascii(300) + "…" + Supera, NonValido}},
        {"nome di 301 caratteri nei messaggi", "[" + Ascii(301) + "]\r\n5.5", E::ValoriErrati, {}, 117480,
         {Errati + Ascii(300) + "… - Elemento n. 1", NonValido}},
        {"nome di 300 caratteri nei messaggi", "[" + Ascii(300) + "]\r\n[B]", E::SenzaElementi, {}, 117480,
         {"La formazione " + Ascii(300) + " non contiene elementi validi!"}},
    };
}

TEST(LeggiFileFormazioni, CasiDelFile)
{
    for (const auto& c : CasiFile()) {
        SCOPED_TRACE(c.nome);
        const auto l = LeggiFileFormazioni(c.byte);
        EXPECT_EQ(l.Esito, c.esito);
        std::vector<std::string> testi;
        for (const auto& m : l.Messaggi()) testi.push_back(m.testo);
        EXPECT_EQ(testi, c.messaggi);
        // A read that is not complete must leave the list empty.
        if (c.esito != EsitoFormazioni::Completo) {
            EXPECT_TRUE(l.Formazioni.empty());
            continue;
        }
        // A complete read keeps the three built-ins first, with the file's formations after them
        // in file order.
        ASSERT_EQ(l.Formazioni.size(), 3 + c.dopoLePredefinite.size());
        EXPECT_EQ(l.Formazioni[2].Elementi.size(), c.terzine);
        for (std::size_t i = 0; i < c.dopoLePredefinite.size(); ++i) {
            const auto& a = c.dopoLePredefinite[i];
            const auto& f = l.Formazioni[3 + i];
            EXPECT_EQ(f.Nome, a.nome);
            EXPECT_EQ(f.Elementi.size(), a.elementi);
            EXPECT_EQ(f.Dimensione(), a.da);
            EXPECT_EQ(Elemento(f, 0), a.primo);
        }
    }
}

TEST(LeggiFileFormazioni, IconeETitoliDeiMessaggi)
{
    // A bad value gives two critical messages: the detail titled "Errore", then the general one
    // with an empty title.
    const auto errati = LeggiFileFormazioni("[A]\r\n5.5").Messaggi();
    ASSERT_EQ(errati.size(), 2u);
    EXPECT_EQ(errati[0].Icona(), Messaggi::vbCritical);
    EXPECT_EQ(errati[0].titolo, "Errore");
    EXPECT_EQ(errati[1].Icona(), Messaggi::vbCritical);
    EXPECT_EQ(errati[1].titolo, "");   // the program's own title
    const auto lungo = LeggiFileFormazioni("[" + Ascii(1001) + "]\r\n1").Messaggi();
    ASSERT_EQ(lungo.size(), 2u);
    EXPECT_EQ(lungo[0].Icona(), Messaggi::vbCritical);
    EXPECT_EQ(lungo[0].titolo, "Errore");
    EXPECT_EQ(lungo[1].titolo, "");
    // A header with no elements gives a single critical message.
    const auto vuota = LeggiFileFormazioni("[A]").Messaggi();
    ASSERT_EQ(vuota.size(), 1u);
    EXPECT_EQ(vuota[0].Icona(), Messaggi::vbCritical);
    EXPECT_EQ(vuota[0].titolo, "Errore");
    // FileFormazioniIlleggibile gives only the general invalid-file message.
    const auto illeggibile = FileFormazioniIlleggibile().Messaggi();
    ASSERT_EQ(illeggibile.size(), 1u);
    EXPECT_EQ(illeggibile[0].testo, NonValido);
}

TEST(LeggiFileFormazioni, FileLungoDiElementiDiUnNumero)
{
    std::string byte = "[Lunga]\r\n";
    // 200,000 one-number elements cycling through 1 to 90; the last one, index 199999, holds
    // 199999 % 90 + 1.
    for (int i = 0; i < 200000; ++i) byte += std::to_string(i % 90 + 1) + "\r\n";
    const auto l = LeggiFileFormazioni(byte);
    ASSERT_TRUE(l.Riuscita());
    ASSERT_EQ(l.Formazioni.size(), 4u);
    EXPECT_EQ(l.Formazioni[3].Elementi.size(), 200000);
    EXPECT_EQ(Elemento(l.Formazioni[3], 199999), (std::vector<int>{199999 % 90 + 1}));
}

// A file that fails replaces nothing of the table in force: the built-ins when there was none,
// the last good file's formations after one; the file named is the one in force either way.
TEST(SessioneFormazioniNumeriche, UnFileCheFallisceNonSostituisceNulla)
{
    // Applica returns the messages of the read, empty only on success. FileCorrente names the file
    // just applied even when it failed, while the table keeps its last good contents.
    SessioneFormazioniNumeriche s;
    EXPECT_FALSE(s.Applica("rotto.txt", LeggiFileFormazioni("[A]\r\n1.x\r\n")).empty());
    EXPECT_EQ(s.FileCorrente(), "rotto.txt");
    ASSERT_EQ(s.Formazioni().size(), 3u);
    EXPECT_TRUE(s.Applica("buono.txt", LeggiFileFormazioni("[A]\r\n1.2\r\n")).empty());
    ASSERT_EQ(s.Formazioni().size(), 4u);
    EXPECT_EQ(s.Formazioni()[3].Nome, "A");
    EXPECT_FALSE(s.Applica("rotto.txt", LeggiFileFormazioni("[B]\r\n91\r\n")).empty());
    ASSERT_EQ(s.Formazioni().size(), 4u);
    EXPECT_EQ(s.Formazioni()[3].Nome, "A");
    EXPECT_EQ(s.FileCorrente(), "rotto.txt");
}

} // namespace
