/*
 * Runs ValidaFormazioni over a table of texts and checks the outcome of each. The checks cover how
 * the validation ends, the formations kept as dot-joined ascending numbers, the message with its
 * title and icon, the progress bar, and whether a table is built. Further tests cover the limit on
 * how many formations are kept, the layout of TabellaFormazioni and of the table of all terzine,
 * and how SessioneFormazioni takes each result and a change of text. The last test checks the
 * formation names and the bytes of a formations file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "core/precursors/Formazioni.h"

using namespace Precursori;
using Messaggi::vbExclamation;
using Messaggi::vbInformation;

namespace {

// Joins rows with the given ending, CRLF by default, and puts none after the last row.
std::string Righe(std::initializer_list<const char*> righe, const char* fine = "\r\n")
{
    std::string t;
    bool prima = true;
    for (const char* r : righe) {
        if (!prima) t += fine;
        t += r;
        prima = false;
    }
    return t;
}

// Repeats one row, each copy ending in CRLF, so the text ends with a line break.
std::string Ripeti(const std::string& riga, int volte)
{
    std::string t;
    for (int i = 0; i < volte; ++i) t += riga + "\r\n";
    return t;
}

// Where the progress bar must end: at 0, or at its maximum.
enum class Progresso { Zero, AlMassimo };

struct Caso {
    const char* nome;
    std::string testo;
    bool doppie;
    FineValidazione fine;
    std::vector<std::string> formazioni;
    std::string messaggio;   // the whole text, or its start when it ends with "…"
    const char* titolo;
    int icona;
    Progresso progresso;
};

// Title of the summary and of the messages for texts with no valid formation.
const char* Riep = "Validazione formazioni";

std::vector<Caso> Casi()
{
    // ventuno holds the numbers 1 to 21, one past the twenty a row may have; venti holds 1 to 20,
    // the most accepted.
    std::string ventuno = "1";
    std::string venti = "1";
    for (int i = 2; i <= 21; ++i) ventuno += " " + std::to_string(i);
    for (int i = 2; i <= 20; ++i) venti += " " + std::to_string(i);
    // Spaces, commas, dashes, dots, semicolons and colons separate numbers, but "1\t2" yields no
    // formation. Numbers are sorted, leading zeros are dropped and any 0 is skipped. CR, LF and
    // CRLF each end a row, so "3 3" in RigheVuoteCRLFContate is row 5. Within a row the first
    // faulty number from the left picks the message: "7 7 95" reports repeats, "95 3 3" a wrong
    // number. A row with a letter is discarded and counted even with other faults, while a wrong
    // row ends the validation keeping earlier rows.
    return {
        {"ZeriIniziali", "05 7,3", false, FineValidazione::Riepilogo, {"3.5.7"}, "Sono stati processati: …", Riep,
         vbInformation, Progresso::AlMassimo},
        {"Trattini", "1-2-3", false, FineValidazione::Riepilogo, {"1.2.3"}, "", Riep, vbInformation, Progresso::AlMassimo},
        {"PuntiDoppi", "1..2.3", false, FineValidazione::Riepilogo, {"1.2.3"}, "", Riep, vbInformation, Progresso::AlMassimo},
        {"SeparatoriAiLati", ".1 2 3.", false, FineValidazione::Riepilogo, {"1.2.3"}, "", Riep, vbInformation,
         Progresso::AlMassimo},
        {"PuntoEVirgola", ";;1,2..\r\n3;2:1", false, FineValidazione::Riepilogo, {"1.2", "1.2.3"}, "", Riep,
         vbInformation, Progresso::AlMassimo},
        {"ZeroSolo", "0", false, FineValidazione::NessunaFormazione, {}, "Nessuna formazione valida!", Riep,
         vbInformation, Progresso::AlMassimo},
        {"DoppioZero", "00", false, FineValidazione::NessunaFormazione, {}, "Nessuna formazione valida!", Riep,
         vbInformation, Progresso::AlMassimo},
        {"Dieci", "10", false, FineValidazione::Riepilogo, {"10"}, "", Riep, vbInformation, Progresso::AlMassimo},
        {"UnoPuntoZero", "1.0", false, FineValidazione::Riepilogo, {"1"}, "", Riep, vbInformation, Progresso::AlMassimo},
        {"ZeroInMezzo", "5 0 6\r\n90-1-45", false, FineValidazione::Riepilogo, {"5.6", "1.45.90"}, "", Riep,
         vbInformation, Progresso::AlMassimo},
        {"RigheLF", Righe({"1 2", "3 4"}, "\n"), false, FineValidazione::Riepilogo, {"1.2", "3.4"}, "", Riep,
         vbInformation, Progresso::AlMassimo},
        {"RigheCR", Righe({"1 2", "3 4"}, "\r"), false, FineValidazione::Riepilogo, {"1.2", "3.4"}, "", Riep,
         vbInformation, Progresso::AlMassimo},
        {"RigheCRLF", Righe({"1 2", "3 4"}), false, FineValidazione::Riepilogo, {"1.2", "3.4"}, "", Riep,
         vbInformation, Progresso::AlMassimo},
        {"NumeroErratoRiga4", Righe({"1", "2", "3", "91"}), false, FineValidazione::RigaErrata, {"1", "2", "3"},
         "Numero errato nella riga 4", "Precursori", vbExclamation, Progresso::Zero},
        {"RipetutiPrimaDelFuoriRange", "7 7 95", false, FineValidazione::RigaErrata, {},
         "Numeri ripetuti nella riga 1", "Precursori", vbExclamation, Progresso::Zero},
        {"FuoriRangePrimaDeiRipetuti", "95 3 3", false, FineValidazione::RigaErrata, {},
         "Numero errato nella riga 1", "Precursori", vbExclamation, Progresso::Zero},
        {"VentunoDopoRigaVuota", "\r\n" + ventuno, false, FineValidazione::RigaErrata, {},
         "Numero elementi troppo elevato (oltre ventina) nella riga 2", "Precursori", vbExclamation, Progresso::Zero},
        {"RigheVuoteCRLFContate", "1 2\r\n\r\n\n\r3 3", false, FineValidazione::RigaErrata, {"1.2"},
         "Numeri ripetuti nella riga 5", "Precursori", vbExclamation, Progresso::Zero},
        {"Venti", venti, false, FineValidazione::Riepilogo,
         {"1.2.3.4.5.6.7.8.9.10.11.12.13.14.15.16.17.18.19.20"},
         "Sono stati processati: \r\n\r\n1  Ventine\r\n\r\nTotale 1 formazioni\r\n", Riep, vbInformation,
         Progresso::AlMassimo},
        {"RigaScartata", Righe({"1 2 x", "4 5 6"}), false, FineValidazione::Riepilogo, {"4.5.6"},
         "Sono stati processati: \r\n\r\n1  Terzine\r\n\r\nTotale 1 formazioni\r\n\r\n"
         "Sono state scartate 1 righe non valide\r\n",
         Riep, vbInformation, Progresso::AlMassimo},
        {"ScartataAncheSeErrata", Righe({"95 3 3 é", "1"}), false, FineValidazione::Riepilogo, {"1"},
         "Sono stati processati: \r\n\r\n1  Ambate\r\n\r\nTotale 1 formazioni\r\n\r\n"
         "Sono state scartate 1 righe non valide\r\n",
         Riep, vbInformation, Progresso::AlMassimo},
        {"Tabulazione", "1\t2", false, FineValidazione::NessunaFormazione, {}, "Nessuna formazione valida!", Riep,
         vbInformation, Progresso::AlMassimo},
        {"Novanta", "90", false, FineValidazione::Riepilogo, {"90"}, "", Riep, vbInformation, Progresso::AlMassimo},
        {"MassimoIntero", "2147483647", false, FineValidazione::RigaErrata, {}, "Numero errato nella riga 1",
         "Precursori", vbExclamation, Progresso::Zero},
        {"OltreL'Intero", "1 2\r\n2147483648", false, FineValidazione::NumeroTroppoElevato, {"1.2"},
         "Numero troppo elevato in riga 2", "Errore", vbExclamation, Progresso::AlMassimo},
        {"DodiciCifre", "123456789012", false, FineValidazione::NumeroTroppoElevato, {},
         "Numero troppo elevato in riga 1", "Errore", vbExclamation, Progresso::AlMassimo},
        {"DoppieControllate", Righe({"1 2", "2 1", "1,2"}), true, FineValidazione::Riepilogo, {"1.2"},
         "Sono stati processati: \r\n\r\n1  Ambi\r\n\r\nTotale 1 formazioni\r\n\r\n"
         "Sono state scartate 2 formazioni doppie\r\n",
         Riep, vbInformation, Progresso::AlMassimo},
        {"DoppieNonControllate", Righe({"1 2", "2 1", "1,2"}), false, FineValidazione::Riepilogo,
         {"1.2", "1.2", "1.2"}, "Sono stati processati: \r\n\r\n3  Ambi\r\n\r\nTotale 3 formazioni\r\n", Riep,
         vbInformation, Progresso::AlMassimo},
        {"PrimaOccorrenzaAlSuoPosto", Righe({"5", "2 1", "7", "1 2", "5"}), true, FineValidazione::Riepilogo,
         {"5", "1.2", "7"}, "", Riep, vbInformation, Progresso::AlMassimo},
        {"AmbiETerzine", Righe({"1 2", "4 5 6"}), false, FineValidazione::Riepilogo, {"1.2", "4.5.6"},
         "Sono stati processati: \r\n\r\n1  Ambi\r\n1  Terzine\r\n\r\nTotale 2 formazioni\r\n", Riep, vbInformation,
         Progresso::AlMassimo},
        {"SoloSeparatori", Righe({" ", ";;", ""}), false, FineValidazione::NessunaFormazione, {},
         "Nessuna formazione valida!", Riep, vbInformation, Progresso::AlMassimo},
        {"Vuoto", "", false, FineValidazione::TestoVuoto, {}, "Nessuna formazione da validare!", "Precursori",
         vbInformation, Progresso::Zero},
    };
}

class Validazione : public ::testing::TestWithParam<Caso> {};

TEST_P(Validazione, ListaMessaggioEProgresso)
{
    const Caso& c = GetParam();
    const EsitoValidazione e = ValidaFormazioni(c.testo, c.doppie);
    EXPECT_EQ(e.Fine, c.fine);
    if (c.fine != FineValidazione::TestoVuoto) {
        EXPECT_EQ(e.Formazioni, c.formazioni);
    }
    const std::string& m = c.messaggio;
    // The ellipsis takes three bytes in UTF-8, so a message ending in it is checked only as a
    // prefix of the actual text.
    if (m.size() >= 3 && m.compare(m.size() - 3, 3, "…") == 0) {
        EXPECT_EQ(e.Messaggio.testo.rfind(m.substr(0, m.size() - 3), 0), 0u) << e.Messaggio.testo;
    } else if (!m.empty()) {
        EXPECT_EQ(e.Messaggio.testo, m);
    }
    EXPECT_EQ(e.Messaggio.titolo, c.titolo);
    EXPECT_EQ(e.Messaggio.Icona(), c.icona);
    EXPECT_EQ(e.Messaggio.Pulsanti(), Messaggi::vbOKOnly);
    // A table exists only when the validation reaches its summary.
    EXPECT_EQ(e.Tabella.has_value(), c.fine == FineValidazione::Riepilogo);
    // For empty text the list and the progress are not checked.
    if (c.fine == FineValidazione::TestoVuoto) return;
    if (c.progresso == Progresso::Zero) EXPECT_EQ(e.ProgressoValore, 0);
    else EXPECT_EQ(e.ProgressoValore, e.ProgressoMassimo);
    // Every end other than the summary leaves the per-size counts at zero.
    if (c.fine != FineValidazione::Riepilogo) {
        for (int k = 1; k <= MassimoNumeriFormazione; ++k) EXPECT_EQ(e.FormazioniPerDimensione[k], 0);
    }
}

// Test names may hold only letters, digits and underscores, so the apostrophe in "OltreL'Intero"
// is removed.
INSTANTIATE_TEST_SUITE_P(Casi, Validazione, ::testing::ValuesIn(Casi()),
                         [](const auto& info) {
                             std::string n = info.param.nome;
                             n.erase(std::remove(n.begin(), n.end(), '\''), n.end());
                             return n;
                         });

// A number past 2147483647 ends the validation at once with the "Errore" title, while 2147483647
// itself is only a wrong number.
TEST(ValidazioneFormazioni, ProgressoFermatoAlTestoOAlleFormazioni)
{
    // Stopped by a too large number: the bar's maximum is the text's length.
    const auto troppo = ValidaFormazioni("2147483648", false);
    // "2147483648" is ten characters long.
    EXPECT_EQ(troppo.ProgressoMassimo, 10);
    EXPECT_EQ(troppo.ProgressoValore, 10);
    // Completed: the maximum is the count of formations kept.
    const auto doppie = ValidaFormazioni("1 2\r\n2 1\r\n3", true);
    // Of the three rows, "2 1" repeats "1 2", leaving two formations.
    EXPECT_EQ(doppie.ProgressoMassimo, 2);
    EXPECT_EQ(doppie.ProgressoValore, 2);
}

TEST(ValidazioneFormazioni, TroppeFormazioniContateDopoLeDoppie)
{
    // 32,768 rows: too many without the check; with it the same row is one formation.
    const std::string testo = Ripeti("1 2", MassimoFormazioni + 1);
    // Without the check every row stays in the list, one more than MassimoFormazioni, and no table
    // is built.
    const auto senza = ValidaFormazioni(testo, false);
    EXPECT_EQ(senza.Fine, FineValidazione::TroppeFormazioni);
    EXPECT_EQ(senza.Messaggio.testo, "Numero di formazioni troppo elevato (Max 32.000) !");
    EXPECT_EQ(senza.Messaggio.titolo, "Validazione formazioni");
    EXPECT_EQ(senza.Messaggio.Icona(), vbInformation);
    EXPECT_EQ(senza.Formazioni.size(), std::size_t(MassimoFormazioni) + 1);
    EXPECT_FALSE(senza.Tabella);
    const auto con = ValidaFormazioni(testo, true);
    EXPECT_EQ(con.Fine, FineValidazione::Riepilogo);
    // With the check, every row after the first is counted as a duplicate.
    EXPECT_EQ(con.FormazioniDoppie, MassimoFormazioni);

    // 32,767 different formations pass, 32,768 different ones do not, with the check too.
    std::string diverse;
    int n = 0;
    // Lists distinct terzine in ascending order, one per LF-ended line, until n reaches
    // MassimoFormazioni + 1.
    for (int a = 1; a <= 90 && n <= MassimoFormazioni; ++a)
        for (int b = a + 1; b <= 90 && n <= MassimoFormazioni; ++b)
            for (int c = b + 1; c <= 90 && n <= MassimoFormazioni; ++c, ++n)
                diverse += std::to_string(a) + " " + std::to_string(b) + " " + std::to_string(c) + "\n";
    EXPECT_EQ(ValidaFormazioni(diverse, true).Fine, FineValidazione::TroppeFormazioni);
    // Searching back from the byte before the final LF finds the LF that ends the second-last
    // line. Erasing after it drops the last line and leaves exactly MassimoFormazioni formations.
    diverse.erase(diverse.rfind('\n', diverse.size() - 2) + 1);
    const auto giuste = ValidaFormazioni(diverse, true);
    EXPECT_EQ(giuste.Fine, FineValidazione::Riepilogo);
    EXPECT_EQ(giuste.Tabella->Quante(), MassimoFormazioni);
}

TEST(ValidazioneFormazioni, TestiEnormiSenzaDanni)
{
    std::string duecento;
    // Two hundred copies of 1: the message reports the element count, not the repeats.
    for (int i = 0; i < 200; ++i) duecento += "1 ";
    EXPECT_EQ(ValidaFormazioni(duecento, false).Messaggio.testo,
              "Numero elementi troppo elevato (oltre ventina) nella riga 1");
    // 100,000 copies of "3 2 1" reduce to one formation and 99,999 duplicates.
    const auto centomila = ValidaFormazioni(Ripeti("3 2 1", 100000), true);
    EXPECT_EQ(centomila.Fine, FineValidazione::Riepilogo);
    EXPECT_EQ(centomila.Formazioni, std::vector<std::string>{"1.2.3"});
    EXPECT_EQ(centomila.FormazioniDoppie, 99999);
    // A number of 5000 digits ends as NumeroTroppoElevato.
    EXPECT_EQ(ValidaFormazioni(std::string(5000, '9'), false).Fine, FineValidazione::NumeroTroppoElevato);
}

TEST(TabellaFormazioni, NumeriUltimiIndiciEDimensioni)
{
    const auto e = ValidaFormazioni(Righe({"47 15 3", "1 2", "7", "90 80 70 60 50"}), false);
    ASSERT_TRUE(e.Tabella);
    const TabellaFormazioni& t = *e.Tabella;
    EXPECT_EQ(e.Formazioni, (std::vector<std::string>{"3.15.47", "1.2", "7", "50.60.70.80.90"}));
    ASSERT_EQ(t.Quante(), 4);
    // Numeri(f) points to row f of Larghezza slots, the width of the widest formation, with unused
    // slots left at 0. UltimoIndiceFormazione holds each formation's size minus one: formations of
    // 3, 2, 1 and 5 numbers give 2, 1, 0 and 4. TestoFormazione with true pads one-digit numbers
    // with a leading space.
    EXPECT_EQ(t.Larghezza, 5);
    EXPECT_EQ(std::vector<int>(t.Numeri(1), t.Numeri(1) + 5), (std::vector<int>{1, 2, 0, 0, 0}));
    EXPECT_EQ(std::vector<int>(t.UltimoIndiceFormazione.begin(), t.UltimoIndiceFormazione.end()),
              (std::vector<int>{2, 1, 0, 4}));
    EXPECT_EQ(t.FormazioniPerDimensione[1], 1);
    EXPECT_EQ(t.FormazioniPerDimensione[2], 1);
    EXPECT_EQ(t.FormazioniPerDimensione[3], 1);
    EXPECT_EQ(t.FormazioniPerDimensione[5], 1);
    EXPECT_EQ(TestoFormazione(t, 0, true), " 3.15.47");
    EXPECT_EQ(TestoFormazione(t, 3, false), "50.60.70.80.90");
}

TEST(TabellaFormazioni, TutteLeTerzineInOrdine)
{
    const TabellaFormazioni& t = TutteLeTerzine();
    ASSERT_EQ(t.Quante(), NumeroTerzine);
    EXPECT_EQ(TestoFormazione(t, 0, false), "1.2.3");
    EXPECT_EQ(TestoFormazione(t, 1, false), "1.2.4");
    // The 88 terzine starting with 1.2 (third number 3 to 90) fill indices 0 to 87, so index 88 is
    // 1.3.4.
    EXPECT_EQ(TestoFormazione(t, 88, false), "1.3.4");
    EXPECT_EQ(TestoFormazione(t, NumeroTerzine - 1, false), "88.89.90");
    EXPECT_EQ(TestoFormazione(t, 90305, true), "35.47.54");
    EXPECT_EQ(t.FormazioniPerDimensione[3], NumeroTerzine);
    // Each terzina must compare strictly greater than the one before it, so the table is in
    // lexicographic order with no repeats.
    for (std::int32_t f = 1; f < t.Quante(); ++f)
        ASSERT_TRUE(std::lexicographical_compare(t.Numeri(f - 1), t.Numeri(f - 1) + 3, t.Numeri(f), t.Numeri(f) + 3));
}

// The state after each way a validation ends, then after a change of the text.
TEST(SessioneFormazioni, StatoDopoOgniFine)
{
    // One session receives results in turn, and each Applica shows how that way of ending changes
    // the list, the table and the counts.
    SessioneFormazioni s;
    s.Applica(ValidaFormazioni("1 2\r\n4 5 6", false));
    ASSERT_TRUE(s.Validate());
    EXPECT_EQ(s.FormazioniPerDimensione[3], 1);

    s.Applica(ValidaFormazioni("", false));   // empty text: nothing changes
    EXPECT_TRUE(s.Validate());

    // A row error keeps the earlier rows in the list but drops the table and zeroes the counts.
    s.Applica(ValidaFormazioni("1 2\r\n3 4\r\n5 5", false));   // stopped at its third row
    EXPECT_EQ(s.Formazioni, (std::vector<std::string>{"1.2", "3.4"}));
    EXPECT_FALSE(s.Tabella);
    EXPECT_FALSE(s.Validate());
    EXPECT_EQ(s.FormazioniPerDimensione[2], 0);

    s.Applica(ValidaFormazioni(Ripeti("1 2", MassimoFormazioni + 1), false));   // too many: no table left over
    EXPECT_EQ(s.Formazioni.size(), std::size_t(MassimoFormazioni) + 1);
    EXPECT_FALSE(s.Validate());

    s.Applica(ValidaFormazioni("7 8", false));
    // A change of text empties the list and drops the table.
    s.TestoCambiato();
    EXPECT_TRUE(s.Formazioni.empty());
    EXPECT_FALSE(s.Tabella);
    EXPECT_EQ(s.FormazioniPerDimensione[2], 1);   // the counts stay

    // All terzine replace the table and the counts: size 3 holds every terzina and size 2 goes
    // back to 0.
    s.ImpostaTutteLeTerzine();
    EXPECT_EQ(s.Tabella->Quante(), NumeroTerzine);
    EXPECT_EQ(s.FormazioniPerDimensione[3], NumeroTerzine);
    EXPECT_EQ(s.FormazioniPerDimensione[2], 0);
}

TEST(Formazioni, NomiEFile)
{
    // Names are indexed by formation size, from 1 (Ambate) to 20 (Ventine).
    const auto nomi = CaricaNomiFormazioni();
    EXPECT_EQ(nomi[1], "Ambate");
    EXPECT_EQ(nomi[8], "Ottine");
    EXPECT_EQ(nomi[14], "Quattordicine");
    EXPECT_EQ(nomi[20], "Ventine");
    // Each formation is written with CRLF after it, the last one included.
    EXPECT_EQ(ByteFileFormazioni({"3.15.47", "1.2"}), "3.15.47\r\n1.2\r\n");
}

} // namespace
