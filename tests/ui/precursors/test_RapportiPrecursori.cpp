/*
 * Drives the three single-game precursor windows through their file and print commands and checks
 * the reports they produce, down to the byte. Giochi lists each game with a factory that opens its
 * window, the proposed file name, the report line that names the game, and the column where the
 * printout centres that line. The fixture's helpers share one pattern. Calcolata runs a search.
 * Salva queues a file name for the save dialog and presses the file button. Righe reads the saved
 * lines back. Every expectation is checked against what the fake dialogs, messages and printer in
 * amb recorded.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>

#include "core/base/Ansi.h"
#include "core/base/Messaggi.h"
#include "core/base/Stampa.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/precursors/frmPrecursoriScalverno.h"
#include "ui/precursors/frmPrecursoriScalverno10eLotto.h"
#include "ui/precursors/frmPrecursoriScalvernoSuper.h"
#include "support/AnteprimaStampa.h"
#include "support/FileNonScrivibili.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using namespace Messaggi;
using Prova::Controllo;

// One game's case. apri returns the window through the shared base type, so each test runs the
// same steps on all three games.
struct Gioco {
    const char* nome;
    std::function<frmPrecursoriComune*()> apri;
    const char* file;          // the proposed name
    const char* rigaFile;      // line 4 of the file
    const char* rigaStampa;    // line 3 of the printout
    // One-based column: the printout's third line holds colonna - 1 blanks before rigaStampa, so
    // 34 gives 33 blanks.
    int colonna;               // where it starts, centred
};

const std::vector<Gioco>& Giochi()
{
    // Built once on first call; each call of apri still opens a new window.
    static const std::vector<Gioco> g = {
        {"Lotto", [] { return static_cast<frmPrecursoriComune*>(Finestre::Mostra<frmPrecursoriScalverno>(nullptr)); },
         "Precursori_Bari.txt", "Ruota di Bari", "Ruota di Bari", 34},
        {"10eLotto", [] { return static_cast<frmPrecursoriComune*>(Finestre::Mostra<frmPrecursoriScalverno10eLotto>(nullptr)); },
         "Precursori_10eLotto.txt", "10eLotto", "10eLotto", 36},
        {"SuperEnalotto", [] { return static_cast<frmPrecursoriComune*>(Finestre::Mostra<frmPrecursoriScalvernoSuper>(nullptr)); },
         "Precursori_SuperEnalotto.txt", "Superenalotto", "SuperEnalotto", 34},
    };
    return g;
}

// Model behind ListView_i: list 0 holds the precursors found, list 1 the verification presences.
ModelloLista* Lista(QWidget* f, int i) { return Controllo<ListaNumerica>(f, QString("ListView_%1").arg(i))->Modello(); }

// A line of `larghezza` blanks with the texts at their columns.
std::string Linea(int larghezza, const std::vector<std::pair<int, std::string>>& campi)
{
    std::string s(static_cast<std::size_t>(larghezza), ' ');
    // Columns are one-based, so {5, "Ambata"} overwrites indexes 4 to 9 of the blanks. Fields are
    // placed in order, so a later field overwrites any earlier one it overlaps. A field running
    // past the width lengthens the line.
    for (const auto& [c, t] : campi) s.replace(static_cast<std::size_t>(c - 1), t.size(), t);
    return s;
}

// The file line of row `riga` of the precursor list as shown, at the columns given.
std::string RigaMostrata(QWidget* f, int riga, const std::array<int, 4>& colonne)
{
    auto* m = Lista(f, 0);
    std::vector<std::pair<int, std::string>> campi;
    // Each cell is read through RigaDati, which maps the view row to its data row, so the expected
    // line follows any sort made by a header click.
    for (int c = 0; c < 4; ++c) campi.emplace_back(colonne[static_cast<std::size_t>(c)], m->TestoCella(m->RigaDati(riga), c).toStdString());
    return Linea(100, campi);
}

class RapportiPrecursoriTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.ArchiviSpediti();
        // Apri returns an empty string when the folder opens, otherwise its text, and the
        // assertion then stops the test before any window opens.
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    // The window of a game after a run at its start-up values.
    frmPrecursoriComune* Calcolata(const Gioco& g)
    {
        auto* f = g.apri();
        Prova::Premi(f, "cmdCalcola");
        // Both lists must have rows. ListaVuotaNessunDialogo shows that without verification rows
        // the file and print commands do nothing.
        EXPECT_GT(Lista(f, 0)->Righe(), 0);
        EXPECT_GT(Lista(f, 1)->Righe(), 0);
        return f;
    }
    std::filesystem::path File(const char* nome) const { return amb.cartella.Percorso() / nome; }
    void Salva(QWidget* f, const std::filesystem::path& file)
    {
        // Queued before the press. The fake save dialog hands this name back instead of asking.
        amb.dialoghi.fileDaSalvare = {file.string()};
        Prova::Premi(f, "cmdPrintToFile");
    }
    std::vector<std::string> Righe(const std::filesystem::path& file) const { return Ansi::Righe(Prova::LeggiFile(file)); }
    void Chiudi(QWidget* f)
    {
        f->close();
        // Events are processed so the close is handled before the next window opens.
        Prova::ElaboraEventi();
    }

    Prova::AmbienteFinestre amb;
};

TEST_F(RapportiPrecursoriTest, ListaVuotaNessunDialogo)
{
    for (const auto& g : Giochi()) {
        auto* f = g.apri();
        // Windows that were never run. Both commands are pressed with both lists empty.
        for (const char* comando : {"cmdPrintToFile", "cmdStampa"}) Prova::Premi(f, comando);
        Chiudi(f);
    }
    // Precursors found, none present in the verification.
    auto* f = Giochi()[0].apri();
    Prova::Premi(f, "cmdElimina");
    Controllo<QCheckBox>(f, "chkNumero_1")->setChecked(true);
    Prova::Scrivi(f, "txtPrecursori", "1");
    Prova::Scrivi(f, "txtSuccessivi", "1");
    // These settings yield exactly one precursor row and no verification rows, checked just below.
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Lista(f, 0)->Righe(), 1);
    ASSERT_EQ(Lista(f, 1)->Righe(), 0);
    for (const char* comando : {"cmdPrintToFile", "cmdStampa"}) Prova::Premi(f, comando);
    // Precursor rows alone are not enough: no save dialog, no message and no print job follow.
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_TRUE(amb.stampa.documenti.empty());
}

TEST_F(RapportiPrecursoriTest, NomiPropostiEAnnulla)
{
    // The text files of the program folder.
    const auto testi = [this] {
        int n = 0;
        for (const auto& e : std::filesystem::directory_iterator(amb.cartella.Percorso()))
            if (e.path().extension() == ".txt" || e.path().extension() == ".Txt") ++n;
        return n;
    };
    const int prima = testi();
    for (const auto& g : Giochi()) {
        auto* f = Calcolata(g);
        // No name is queued, so the fake dialog cancels after recording its call.
        Prova::Premi(f, "cmdPrintToFile");   // Cancel
        ASSERT_FALSE(amb.dialoghi.chiamate.empty());
        const auto& c = amb.dialoghi.chiamate.back();
        EXPECT_EQ(c.tipo, "salva");
        EXPECT_EQ(c.titolo, "Salva risultati su file");
        EXPECT_EQ(c.filtro, "File di testo (*.Txt)|*.Txt");
        EXPECT_EQ(c.predefinito, g.file);
        if (std::string(g.nome) == "Lotto") {
            // The wheel is ticked by a press and the search is run again. The proposed name then
            // changes, as the next expectation shows.
            Prova::Premi(f, "chkRuota_11");
            Prova::Premi(f, "cmdCalcola");
            Prova::Premi(f, "cmdPrintToFile");
            EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Precursori_Nazionale.txt");
        }
        Prova::Premi(f, "cmdStampa");   // Cancel in the printer dialog
        Chiudi(f);
    }
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_TRUE(amb.stampa.documenti.empty());
    EXPECT_EQ(testi(), prima);
}

TEST_F(RapportiPrecursoriTest, FileDelLottoSuBari)
{
    auto* f = Calcolata(Giochi()[0]);
    Salva(f, File("Bari.txt"));
    // The file is new, so no overwrite prompt is raised.
    EXPECT_TRUE(amb.messaggi.Vuoto());   // no confirmation
    const std::string byte = Prova::LeggiFile(File("Bari.txt"));
    ASSERT_GE(byte.size(), 2u);
    // Lines end in CR LF, the last one included.
    EXPECT_EQ(byte.substr(byte.size() - 2), "\r\n");
    const auto righe = Ansi::Righe(byte);
    // 12 heading lines, then one line per row of list 0, which holds 90 rows here.
    ASSERT_EQ(righe.size(), 102u);
    const std::string dieci(10, ' ');
    EXPECT_EQ(std::vector<std::string>(righe.begin(), righe.begin() + 10),
              (std::vector<std::string>{"", dieci, "La SCIA INVERSA DEI PRECURSORI da un'idea di Scalverno", "Ruota di Bari",
                                        "Verifica presenze precursori dal 13/08/2026 al 21/08/2026", dieci, dieci, dieci,
                                        "Rilevazione precursori dal 11/08/2011 al 11/08/2026 nei 6 colpi precedenti", dieci}));
    EXPECT_EQ(righe[10], Linea(100, {{5, "Ambata"}, {15, "Presenze"}, {24, "Precursori rilevati"}, {72, " %"}}));
    // Data rows use the same columns as the heading: 5, 15, 24 and 72.
    EXPECT_EQ(righe[12], Linea(100, {{5, "   47"}, {15, " 166"}, {24, " 66 - 60 - 53 - 58 - 26 "}, {72, " 37,11%"}}));

    // A header click: the file follows the order shown. The manual box ticked afterwards: the
    // formations' columns.
    Controllo<ListaNumerica>(f, "ListView_0")->ColonnaCliccata(0);
    // Ticking after the run leaves the rows as they are but moves the file to the formation
    // columns 5, 43, 52 and 90.
    Controllo<QCheckBox>(f, "chkInserimentoManuale")->setChecked(true);
    ASSERT_EQ(Lista(f, 0)->Righe(), 90);
    Salva(f, File("Ordinato.txt"));
    const auto ordinate = Righe(File("Ordinato.txt"));
    ASSERT_EQ(ordinate.size(), 102u);
    // After the header click the smallest ambata comes first, right-aligned in its field.
    EXPECT_EQ(ordinate[12].substr(0, 9), "        1");
    for (int i = 0; i < 90; ++i) EXPECT_EQ(ordinate[12 + static_cast<std::size_t>(i)], RigaMostrata(f, i, {5, 43, 52, 90})) << i;
    EXPECT_EQ(Lista(f, 0)->Righe(), 90);   // the window unchanged
}

TEST_F(RapportiPrecursoriTest, FormazioniDigitate)
{
    auto* f = Giochi()[0].apri();
    Controllo<QCheckBox>(f, "chkInserimentoManuale")->setChecked(true);
    // Numbers separated by blanks or dashes, including a single number, a 20-number line and a
    // repeated pair.
    Prova::Scrivi(f, "txtGruppi", "1 2\n3 4 5\n10 20 30 40\n5 15 25 35 45 55\n7\n"
                                  "61 62 63 64 65 66 67 68 69 70 71 72 73 74 75 76 77 78 79 80\n"
                                  "11-22-33-44-55-66-77-88\n8 18 28\n1 2");
    Prova::Premi(f, "cmdInserisci");
    // Queued as the answer to the question that cmdCalcola raises.
    amb.messaggi.Rispondi(vbYes);   // the ambata is left out
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Lista(f, 0)->Righe(), 8);
    ASSERT_EQ(Lista(f, 1)->Righe(), 1);

    Salva(f, File("Formazioni.txt"));
    const auto righe = Righe(File("Formazioni.txt"));
    ASSERT_EQ(righe.size(), 20u);
    EXPECT_EQ(righe[10], Linea(100, {{5, "Formazione"}, {43, "Presenze"}, {52, "Precursori rilevati"}, {90, " %"}}));
    EXPECT_EQ(righe[12], "    61.62.63.64.65.66.67.68.69.70.71.72.   76975.76 47 - 74 - 20 - 16 - 89                34,36%    ");

    // The fake print dialog returns one copy.
    amb.dialoghi.copie = {1};
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& p = amb.stampa.documenti[0].pagine[0].righe;
    // 25 lines in all; the last 1 is the second line taken by the wrapped 20-number formation.
    ASSERT_EQ(p.size(), 9u + 1 + 6 + 8 + 1);   // the 20-number formation takes two lines
    ASSERT_EQ(p[7].pezzi.size(), 1u);
    // The printout has its own width of 96 and six columns, unlike the file's four.
    EXPECT_EQ(p[7].pezzi[0].testo, Linea(96, {{2, "Formazione"}, {35, "Precursori presenti"}, {68, "Rit.sto"},
                                              {76, "Rit.att"}, {84, "Pres."}, {93, "I.C."}}));
    EXPECT_EQ(p[9].pezzi[0].testo,
              Linea(96, {{2, "11.22.33.44.55.66.77.88"}, {35, "81 - 51 - 30"}, {68, "  173"}, {76, "    9"}, {84, " 161"}, {92, " 0,6"}}));
    const auto testo = amb.stampa.documenti[0].Testo(0);
    // In the printout the long formation stands alone on its line, and its figures follow on the
    // next line at the file's columns, cut to 96.
    EXPECT_EQ(testo[16], "    61.62.63.64.65.66.67.68.69.70.71.72.73.74.75.76.77.78.79.80");
    EXPECT_EQ(testo[17], Linea(96, {{43, " 769"}, {52, " 47 - 74 - 20 - 16 - 89"}, {90, " 34,36%"}}).substr(0, 96));
}

TEST_F(RapportiPrecursoriTest, SovrascriviSoloConSi)
{
    auto* f = Calcolata(Giochi()[1]);
    const auto file = File("Esistente.txt");
    // A known content, so an untouched file can be told apart from a rewritten one.
    std::ofstream(file, std::ios::binary) << "vecchio\r\n";
    Salva(f, file);   // answered with the default
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    const auto& d = amb.messaggi.Ultimo();
    EXPECT_EQ(d.testo, "Il file " + file.string() + " è già esistente. Sovrascrivi ?");
    EXPECT_EQ(d.titolo, "Conferma");
    EXPECT_EQ(d.Pulsanti(), vbYesNo);
    EXPECT_EQ(d.Icona(), vbExclamation);
    EXPECT_EQ(d.Predefinito(), 1);
    // The default button of the Yes/No prompt refused, so the old bytes remain.
    EXPECT_EQ(Prova::LeggiFile(file), "vecchio\r\n");
    amb.messaggi.Rispondi(vbYes);
    Salva(f, file);
    const auto righe = Righe(file);
    // 12 heading lines plus one per precursor row, as in the Lotto file.
    ASSERT_EQ(righe.size(), 12u + static_cast<std::size_t>(Lista(f, 0)->Righe()));
    EXPECT_EQ(righe[0], "");
    EXPECT_EQ(righe[3], "10eLotto");
    // The second save asked again and took the queued Yes.
    EXPECT_EQ(amb.messaggi.Tutti().size(), 2u);
}

TEST_F(RapportiPrecursoriTest, RigheDelGioco)
{
    for (const auto& g : Giochi()) {
        auto* f = Calcolata(g);
        Salva(f, File("Gioco.txt"));
        // The first game's save makes a new file without asking. Each later game finds Gioco.txt
        // and needs this queued Yes.
        amb.messaggi.Rispondi(vbYes);   // the next game's file replaces it
        EXPECT_EQ(Righe(File("Gioco.txt"))[3], g.rigaFile) << g.nome;
        amb.dialoghi.copie = {1};
        Prova::Premi(f, "cmdStampa");
        ASSERT_FALSE(amb.stampa.documenti.empty());
        const auto& doc = amb.stampa.documenti.back();
        EXPECT_EQ(doc.font, "Courier New");
        EXPECT_EQ(doc.punti, 10);
        EXPECT_EQ(doc.Testo(0)[2], std::string(static_cast<std::size_t>(g.colonna - 1), ' ') + g.rigaStampa) << g.nome;
        Chiudi(f);
    }
}

TEST_F(RapportiPrecursoriTest, DueCopieInUnLavoro)
{
    auto* f = Calcolata(Giochi()[0]);
    // Two copies in a single job, not two jobs.
    amb.dialoghi.copie = {2};
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    // The document uses page mode; each copy's pages match those of the other copy.
    ASSERT_EQ(doc.pagine.size(), 4u);   // two pages a copy
    EXPECT_EQ(doc.impaginazione, Stampa::Impaginazione::Pagine);
    for (std::size_t p = 0; p < 2; ++p) EXPECT_EQ(doc.Testo(p), doc.Testo(p + 2)) << p;
    // The second copy starts with the title, indented 12 blanks.
    EXPECT_EQ(doc.Testo(2)[1], std::string(12, ' ') + "La SCIA INVERSA DEI PRECURSORI da un'idea di Scalverno");
    EXPECT_EQ(doc.pagine[0].righe.size(), 69u);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    Prova::ControllaPaginaStampata(doc, "precursori");
}

TEST_F(RapportiPrecursoriTest, StampanteGuasta)
{
    auto* f = Calcolata(Giochi()[2]);
    // The fake printer fails. One message with the library's print-error text is expected, and
    // nothing else.
    amb.stampa.guasta = true;
    amb.dialoghi.copie = {3};
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, Stampa::MessaggioErroreStampa);
}

TEST_F(RapportiPrecursoriTest, FileNonScrivibili)
{
    auto* f = Calcolata(Giochi()[0]);
    const Prova::FileNonScrivibili guasti(amb.cartella.Percorso());
    // Each case pairs a path the save cannot write with an optional answer. When an answer is
    // given, an overwrite prompt comes first, so two messages are expected instead of one.
    for (const auto& [file, risposta] : guasti.Casi()) {
        // Cleared per case, so message counts cover this case only.
        amb.messaggi.Svuota();
        if (risposta) amb.messaggi.Rispondi(risposta);
        Salva(f, file);
        ASSERT_FALSE(amb.messaggi.Vuoto());
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + file.string() + " !");
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
        EXPECT_EQ(amb.messaggi.Tutti().size(), risposta ? 2u : 1u);
    }
    // The unwritable files were left unchanged by the attempts.
    EXPECT_TRUE(guasti.Intatti());
}

} // namespace
