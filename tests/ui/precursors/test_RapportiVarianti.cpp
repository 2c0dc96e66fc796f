/*
 * Checks the file and print reports of two variant windows and the forecast list of the positional
 * one. The formations window runs on one wheel over a year on two ticked formations. The
 * positional window runs at its opening options. The fixture prepares a folder with archives and
 * formations, opens and can run either window, queues a save name or a cancel, and reads saved
 * lines back. PrevisioneTest opens a run positional window before each test, then fills the two
 * number boxes and the years box before pressing the forecast button. All results are read from
 * the fake dialogs, messages and printer in amb.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <algorithm>
#include <QDateEdit>
#include <QLineEdit>
#include <QSignalBlocker>
#include <filesystem>
#include <fstream>

#include "core/base/Ansi.h"
#include "core/base/Messaggi.h"
#include "core/base/Stampa.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/precursors/variants/formations/frmPrecursoriScalvernoGruppi.h"
#include "ui/precursors/variants/positional/frmPrecursoriFioccardu.h"
#include "support/FileNonScrivibili.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using namespace Messaggi;
using Prova::Controllo;
using Prova::Testo;
using Tabella = std::vector<std::vector<std::string>>;

// List 0 holds the search results, list 1 the present formations or positions, list 2 the
// formation list or the forecast.
ModelloLista* Lista(QWidget* f, int i) { return Controllo<ListaNumerica>(f, QString("ListView_%1").arg(i))->Modello(); }
// Text of each shown row, cell by cell, in view order.
Tabella Mostrate(QWidget* f, int lista) { return Prova::RigheMostrate(f, QString("ListView_%1").arg(lista)); }
// Picker date as day/month/year with leading zeros, for comparing with the expected text.
std::string Data(QWidget* f, const char* nome) { return Controllo<QDateEdit>(f, nome)->date().toString("dd/MM/yyyy").toStdString(); }
std::string Linea(int larghezza, const std::vector<std::pair<int, std::string>>& campi)
{
    std::string s(static_cast<std::size_t>(larghezza), ' ');
    for (const auto& [c, t] : campi) s.replace(static_cast<std::size_t>(c - 1), t.size(), t);
    // Unlike the single-game version, the line is cut to the width, so Linea(95, {{5, "Ambata : 63
    // (75,0 %)"}}) is always 95 characters.
    return s.substr(0, static_cast<std::size_t>(larghezza));
}

class VariantiTest : public ::testing::Test {
protected:
    // Called by each window helper rather than by SetUp, so a loop that builds both windows
    // prepares the folder again for each.
    void Cartella()
    {
        amb.cartella.ArchiviSpediti();
        amb.cartella.Formazioni();
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    // The formations window after a run on Bari in 2025 over the first two formations.
    QWidget* Formazioni(bool calcola = true)
    {
        Cartella();
        auto* f = frmPrecursoriScalvernoGruppi::Mostra(sessione);
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2025, 1, 1));
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2025, 12, 31));
        // Ticks the first two rows of list 2, the formations the run covers.
        for (int r : {0, 1}) Lista(f, 2)->ImpostaSpunta(r, true);
        // Passing false leaves the window unrun. Tests use this for empty results or to pick
        // another elaboration first.
        if (calcola) Prova::Premi(f, "cmdCalcola");
        return f;
    }
    // The positional window after a run at its opening options.
    QWidget* Posizionale(bool calcola = true)
    {
        Cartella();
        auto* f = Finestre::Mostra<frmPrecursoriFioccardu>(nullptr);
        if (calcola) Prova::Premi(f, "cmdCalcola");
        return f;
    }
    std::filesystem::path File(const char* nome) const { return amb.cartella.Percorso() / nome; }
    void Salva(QWidget* f, const std::optional<std::string>& file)
    {
        // std::nullopt makes the fake dialog cancel.
        amb.dialoghi.fileDaSalvare = {file};
        Prova::Premi(f, "cmdPrintToFile");
    }
    std::vector<std::string> Righe(const std::filesystem::path& file) const { return Ansi::Righe(Prova::LeggiFile(file)); }

    // The formations window's session, kept here as the main window keeps it: a fresh one for
    // each test, declared before the windows' environment so that it outlives them.
    Precursori::SessioneFormazioniNumeriche sessione;
    Prova::AmbienteFinestre amb;
};

// ------------------------------------------------------------------ formations

TEST_F(VariantiTest, FileDelleFormazioni)
{
    auto* f = Formazioni();
    ASSERT_TRUE(amb.messaggi.Vuoto());
    Salva(f, File("Rapporto.txt").string());
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva risultati su file");
    const std::string byte = Prova::LeggiFile(File("Rapporto.txt"));
    // This report opens with a line of ten blanks, where the single-game reports open with an
    // empty line.
    EXPECT_EQ(byte.substr(0, 12), std::string(10, ' ') + "\r\n");
    const auto r = Righe(File("Rapporto.txt"));
    ASSERT_EQ(r.size(), 1480u);   // the targets longer than a line take 11 more
    EXPECT_EQ(r[6], Linea(100, {{2, "Presenze"}, {11, "Formazione numerica"}, {53, "Elemento"}, {90, "Ambata"}}));
    // Each present formation is a row line at width 100, followed by its ambata line at width 95,
    // indented by four.
    EXPECT_EQ(r[8], Linea(100, {{2, "  2"}, {11, "Tabellone Quarzini"}, {53, "19"}, {90, "--->"}}));
    EXPECT_EQ(r[9], Linea(95, {{5, "Ambata : 63 (75,0 %)"}}));
    // The second section holds the precursors, with the period one day inside the picked year at
    // each end.
    EXPECT_EQ(r[127], "Rilevazione precursori dal 02/01/2025 al 30/12/2025 nei 6 colpi precedenti");
    const std::vector<std::string> dopo(r.begin() + 128, r.begin() + 133);
    EXPECT_EQ(dopo, (std::vector<std::string>{std::string(10, ' '), std::string(10, ' '), "Ambata    72",
                                              "16 presenze su 22 (72,7 %) : Tabellone Quarzini 59", std::string(10, ' ')}));
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // Saving leaves the 450 result rows as they were.
    EXPECT_EQ(Lista(f, 0)->Righe(), 450);   // the window unchanged
}

TEST_F(VariantiTest, StampaDelleFormazioni)
{
    auto* f = Formazioni();
    amb.dialoghi.copie = {2};
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& d = amb.stampa.documenti[0];
    // Flow layout and landscape, whereas the single-game and positional printouts use page layout.
    EXPECT_EQ(d.impaginazione, Stampa::Impaginazione::Flusso);
    EXPECT_TRUE(d.orizzontale);
    EXPECT_EQ(d.font, "Courier New");
    EXPECT_EQ(d.punti, 10);
    ASSERT_EQ(d.pagine.size(), 4u);   // each copy: the present formations, then the precursors
    // Both copies hold the same two pages.
    EXPECT_EQ(d.Testo(0), d.Testo(2));
    EXPECT_EQ(d.Testo(1), d.Testo(3));
    EXPECT_EQ(d.Testo(1)[2], "Rilevazione precursori dal 02/01/2025 al 30/12/2025 nei 6 colpi precedenti");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// The targets of a present formation longer than a line go on further lines, broken between
// entries, in the file and in the printout: joined again they are the cell the window shows.
TEST_F(VariantiTest, BersagliLunghiInteriNelFileENellaStampa)
{
    auto* f = Formazioni(false);
    // The pair analysis is chosen so that some targets outgrow a line.
    Prova::Scegli(f, "cboSceltaelaborazione", "Analizza precursori degli ambi");
    Prova::Premi(f, "cmdCalcola");
    ASSERT_TRUE(amb.messaggi.Vuoto());
    // Read before saving. Cell 0 holds the presences, cell 1 the formation and cell 3 the target,
    // as the search below uses them.
    const auto presenti = Mostrate(f, 1);
    Salva(f, File("Ambi.txt").string());
    amb.dialoghi.copie = {1};
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto file = Righe(File("Ambi.txt"));
    const auto stampa = amb.stampa.documenti[0].Testo(0);
    // Every row line and its continuation lines, as the file and the printout hold them.
    auto seguiti = [](const std::vector<std::string>& righe, std::size_t da) {
        std::string testo;
        for (std::size_t i = da; i < righe.size() && righe[i].rfind("    ", 0) == 0 && righe[i].find_first_not_of(' ') != std::string::npos; ++i) {
            const std::string r = righe[i].substr(0, righe[i].find_last_not_of(' ') + 1);
            testo += i == da ? r.substr(r.find(" : ") + 3) : r.substr(13);
        }
        return testo;
    };
    int lunghi = 0;
    for (std::size_t r = 0; r < presenti.size(); ++r) {
        const std::string& bersaglio = presenti[r][3];
        // Targets of eight characters or fewer are skipped. Only those over 82 count as long, and
        // at least one is required so the wrapping is really tested.
        if (bersaglio.size() <= 8) continue;
        SCOPED_TRACE(bersaglio);
        lunghi += bersaglio.size() > 82 ? 1 : 0;
        const auto riga = std::find_if(file.begin(), file.end(), [&](const std::string& l) {
            // The row line has width 100, the arrow at column 90, the presences at columns 2 to 4
            // and the formation at column 11. Its joined continuations must equal the shown
            // target. &l - file.data() gives the index of l, because find_if passes references
            // into the vector.
            return l.size() == 100 && l.substr(89, 4) == "--->" && l.substr(1, 3) == presenti[r][0] && l.find(presenti[r][1]) == 10 &&
                   seguiti(file, static_cast<std::size_t>(&l - file.data()) + 1) == bersaglio;
        });
        ASSERT_NE(riga, file.end());
        const std::size_t i = static_cast<std::size_t>(riga - file.begin()) + 1;
        // Walks the row's lines until one lacks the four-blank indent or is the ten-blank
        // separator.
        for (std::size_t k = i; k < file.size() && file[k].rfind("    ", 0) == 0 && file[k] != std::string(10, ' '); ++k) {
            EXPECT_EQ(file[k].size(), 95u);
            const std::string t = file[k].substr(0, file[k].find_last_not_of(' ') + 1);
            // A following line indented 13 blanks is a continuation, so this line must end right
            // after an entry.
            if (k + 1 < file.size() && file[k + 1].rfind("             ", 0) == 0 && file[k + 1] != std::string(10, ' ')) {
                EXPECT_EQ(t.substr(t.size() - 2), "),") << "a line breaks between entries";
            }
            // The printout holds the same line.
            EXPECT_NE(std::find(stampa.begin(), stampa.end(), t), stampa.end());
        }
    }
    EXPECT_GT(lunghi, 0);
}

TEST_F(VariantiTest, FormazioniSenzaRisultatiNessunDialogo)
{
    auto* f = Formazioni(false);
    // An unrun window: neither command opens a dialog or prints.
    for (const char* comando : {"cmdPrintToFile", "cmdStampa"}) Prova::Premi(f, comando);
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    EXPECT_TRUE(amb.stampa.documenti.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// ------------------------------------------------------------------ positional

TEST_F(VariantiTest, FileDelPosizionale)
{
    auto* f = Posizionale();
    Salva(f, File("Posizionale.txt").string());
    const auto r = Righe(File("Posizionale.txt"));
    ASSERT_EQ(r.size(), 119u);
    EXPECT_EQ(r[0], "");
    // The positional table's heading, at width 90.
    EXPECT_EQ(r[6], Linea(90, {{1, " Ambata   Precursori presenti                 Rit.sto   Rit.att   Pres.     %"}}));
    EXPECT_EQ(r[8].size(), 90u);
    // Fields are checked by position because the gaps between them vary.
    EXPECT_EQ(r[8].substr(0, 23), "    69      2 (81 - 72)");
    EXPECT_EQ(r[8].substr(49, 2), "74");
    EXPECT_EQ(r[8].substr(59, 2), "14");
    EXPECT_EQ(r[8].substr(67, 3), "146");
    EXPECT_EQ(r[8].substr(75, 5), "40,4%");
    // The file copies the statistics label's text as it is shown.
    EXPECT_EQ(r[25], Testo(f, "lblDescrizioneStatistica").toStdString());
    // The second section has width 80 and its own columns: 5, 13, 24 and 70.
    EXPECT_EQ(r[27], Linea(80, {{5, "Ambata"}, {13, "Presenze"}, {24, "Precursori rilevati"}, {70, " %"}}));
    EXPECT_EQ(r[29].substr(0, 45), "     43        134     66 -  9 - 81 - 54 - 79");
    EXPECT_EQ(r[29].substr(70, 6), "40,15%");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "SciaInversa_Bari.txt");
    EXPECT_EQ(amb.dialoghi.chiamate.back().filtro, "File di testo (*.Txt)|*.Txt");
}

TEST_F(VariantiTest, StampaDelPosizionaleDueCopie)
{
    auto* f = Posizionale();
    amb.dialoghi.copie = {2};
    Prova::Premi(f, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& d = amb.stampa.documenti[0];
    EXPECT_EQ(d.impaginazione, Stampa::Impaginazione::Pagine);
    ASSERT_EQ(d.pagine.size(), 4u);
    // Two pages per copy, with 69 lines on the first and 54 on the second.
    for (std::size_t p = 0; p < 4; ++p) EXPECT_EQ(d.pagine[p].righe.size(), p % 2 ? 54u : 69u) << p;
    const auto t = d.Testo(0);
    EXPECT_EQ(t[1], std::string(12, ' ') + "La SCIA INVERSA DEI PRECURSORI da un'idea di Scalverno");
    EXPECT_EQ(t[2], std::string(33, ' ') + "Ruota di Bari");
    EXPECT_EQ(t[30].substr(0, 7), "     43");
    // The second page opens with a blank line, the heading line found at index 28 of page one, and
    // another blank line.
    EXPECT_EQ(d.Testo(1)[0], "");
    EXPECT_EQ(d.Testo(1)[1], t[28]);
    EXPECT_EQ(d.Testo(1)[2], "");
    EXPECT_EQ(d.Testo(2), t);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(VariantiTest, PosizionaleSenzaPresentiNessunDialogo)
{
    auto* f = Posizionale(false);
    // Only number 1 stays ticked, so with one precursor over one draw after, the run finds results
    // but no presences.
    for (int n = 2; n <= 90; ++n) Controllo<QCheckBox>(f, QString("chkNumero_%1").arg(n))->setChecked(false);
    Prova::Scrivi(f, "txtPrecursori", "1");
    Prova::Scrivi(f, "txtSuccessivi", "1");
    Prova::Premi(f, "cmdCalcola");
    ASSERT_GT(Lista(f, 0)->Righe(), 0);
    ASSERT_EQ(Lista(f, 1)->Righe(), 0);
    // Cleared so the run's own messages do not count.
    amb.messaggi.Svuota();
    for (const char* comando : {"cmdPrintToFile", "cmdStampa"}) Prova::Premi(f, comando);
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    EXPECT_TRUE(amb.stampa.documenti.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// ------------------------------------------------------------------ both: dialogs and faults

TEST_F(VariantiTest, AnnullatoONoNonScriveNulla)
{
    for (bool formazioni : {true, false}) {
        auto* f = formazioni ? Formazioni() : Posizionale();
        Salva(f, std::nullopt);
        // A cancelled save creates no file under the proposed name.
        EXPECT_FALSE(std::filesystem::exists(File("SciaInversa_Bari.txt")));
        const auto file = File("Esistente.txt");
        std::ofstream(file, std::ios::binary) << "vecchio\r\n";
        Salva(f, file.string());   // answered with the default, No
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + file.string() + " è già esistente. Sovrascrivi ?");
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Conferma");
        // Button 1 is the default, and taking it leaves the old bytes.
        EXPECT_EQ(amb.messaggi.Ultimo().Predefinito(), 1);
        EXPECT_EQ(Prova::LeggiFile(file), "vecchio\r\n");
        // The print dialog is cancelled: no job, and no message beyond the prompt.
        amb.dialoghi.copie = {std::nullopt};
        Prova::Premi(f, "cmdStampa");
        EXPECT_TRUE(amb.stampa.documenti.empty());
        EXPECT_EQ(amb.messaggi.Tutti().size(), 1u);
        f->close();
        Prova::ElaboraEventi();
        // Messages are cleared and the file removed, so the second window starts from the same
        // state.
        amb.messaggi.Svuota();
        std::filesystem::remove(file);
    }
}

TEST_F(VariantiTest, GuastiDiFileEStampante)
{
    for (bool formazioni : {true, false}) {
        auto* f = formazioni ? Formazioni() : Posizionale();
        const Prova::FileNonScrivibili guasti(amb.cartella.Percorso());
        // Same cases as the single-game test: an optional queued answer for an overwrite prompt,
        // then the write error.
        for (const auto& [file, risposta] : guasti.Casi()) {
            amb.messaggi.Svuota();
            if (risposta) amb.messaggi.Rispondi(risposta);
            Salva(f, file.string());
            ASSERT_FALSE(amb.messaggi.Vuoto());
            EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + file.string() + " !");
        }
        EXPECT_TRUE(guasti.Intatti());
        amb.messaggi.Svuota();
        // The printer fault is switched on only for this press and off again before the window
        // closes.
        amb.stampa.guasta = true;
        amb.dialoghi.copie = {2};
        Prova::Premi(f, "cmdStampa");
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, Stampa::MessaggioErroreStampa);
        amb.stampa.guasta = false;
        amb.messaggi.Svuota();
        f->close();
        Prova::ElaboraEventi();
    }
}

// ------------------------------------------------------------------ the forecast

class PrevisioneTest : public VariantiTest {
protected:
    // Fills the two number boxes and the years box, then presses the forecast button. An empty
    // text leaves a box blank.
    QWidget* Previsione(const char* primo, const char* secondo, const char* anni = "15")
    {
        Prova::Scrivi(f, "txtNum_0", primo);
        Prova::Scrivi(f, "txtNum_1", secondo);
        Prova::Scrivi(f, "txtNum_2", anni);
        Prova::Premi(f, "cmdPrevisione");
        return f;
    }
    void SetUp() override
    {
        // VariantiTest has no SetUp of its own, so this calls gtest's. The window is then built
        // and run before each test.
        VariantiTest::SetUp();
        f = Posizionale();
    }
    QWidget* f = nullptr;
};

// A six-cell row placed before the second number's block, with its second cell empty.
const std::vector<std::string> Separatore{"  ", "", "  ", "  ", "  ", "  "};

TEST_F(PrevisioneTest, AmboSuBari)
{
    Previsione("12", "45");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The forecast resets both pickers to a span of the given 15 years, whatever they held before.
    EXPECT_EQ(Data(f, "DTPickerDa"), "23/08/2011");
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    // Four rows for each number, with the separator between the two blocks: nine rows.
    const Tabella attese{{"12", "56", "  --", "2494", "2494,00", "   0"}, {"12", "43", " 263", "2230", "   8,48", "   1"},
                       {"12", "86", " 403", "1767", "   4,38", "   3"}, {"12", " 9", " 439", "1449", "   3,30", "   3"},
                       Separatore,                                        {"45", "21", " 303", "1984", "   6,55", "   3"},
                       {"45", "35", " 394", "1657", "   4,21", "   4"}, {"45", "43", " 416", "1510", "   3,63", "   4"},
                       {"45", "36", " 563", "1584", "   2,81", "   2"}};
    EXPECT_EQ(Mostrate(f, 2), attese);
    // The results of the search stay.
    EXPECT_GT(Lista(f, 0)->Righe(), 0);
    EXPECT_GT(Lista(f, 1)->Righe(), 0);
    // Twice: the same list.
    Prova::Premi(f, "cmdPrevisione");
    EXPECT_EQ(Mostrate(f, 2), attese);
    // Any edit of a number box empties it.
    for (const char* casella : {"txtNum_0", "txtNum_1", "txtNum_2"}) {
        Prova::Premi(f, "cmdPrevisione");
        ASSERT_EQ(Lista(f, 2)->Righe(), 9);
        const QString testo = Testo(f, casella);
        Prova::Scrivi(f, casella, "");
        EXPECT_EQ(Lista(f, 2)->Righe(), 0) << casella;
        Prova::Scrivi(f, casella, testo);
    }
}

TEST_F(PrevisioneTest, NazionalePrimaDel2005)
{
    // The Nazionale is ticked with an end date before the wheel's data starts.
    Controllo<QCheckBox>(f, "chkRuota_11")->setChecked(true);
    Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2004, 12, 31));
    Previsione("7", "");
    ASSERT_EQ(amb.messaggi.Testi(),
              (std::vector<std::string>{"Data inizio non valida per la ruota Nazionale\r\nVerrà adeguata la data al 4/5/2005"}));
    EXPECT_EQ(Data(f, "DTPickerDa"), "04/05/2005");
    EXPECT_EQ(Data(f, "DTPickerA"), "29/12/2004");
    Tabella attese;
    for (const char* n : {"90", "89", "88", "87"}) attese.push_back({" 7", n, "  --", "   0", "  0,00", "   0"});
    EXPECT_EQ(Mostrate(f, 2), attese);
}

TEST_F(PrevisioneTest, SoloIlSecondoNumero)
{
    Controllo<QCheckBox>(f, "chkRuota_8")->setChecked(true);   // Milano
    // The search is run again with Milano also ticked before the forecast.
    Prova::Premi(f, "cmdCalcola");
    // With only the second number given, the separator comes first and then four rows for 90.
    Previsione("", "90", "5");
    const auto r = Mostrate(f, 2);
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0], Separatore);
    for (std::size_t i = 1; i < 5; ++i) EXPECT_EQ(r[i][0], "90") << i;
    // The second box hidden: only the pickers change.
    Controllo<QLineEdit>(f, "txtNum_1")->hide();
    {
        auto* da = Controllo<QDateEdit>(f, "DTPickerDa");
        const QSignalBlocker b(da);
        da->setDate(QDate(2000, 1, 1));
    }
    Prova::Premi(f, "cmdPrevisione");
    // The forecast gives the same list and sets the start back to a five-year span.
    EXPECT_EQ(Mostrate(f, 2), r);
    EXPECT_EQ(Data(f, "DTPickerDa").substr(6), "2021");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// A text put in a box without the edit's clearing, as if the list had been made with it.
void Metti(QWidget* f, const char* nome, const QString& testo)
{
    auto* c = Controllo<QLineEdit>(f, nome);
    // Signals are blocked so the edit handler, which would empty list 2, does not run.
    const QSignalBlocker b(c);
    c->setText(testo);
}

TEST_F(PrevisioneTest, CaselleRifiutate)
{
    // fuoco is null when no focus check applies.
    struct Caso {
        const char *casella, *testo, *messaggio, *fuoco;
    };
    for (const Caso& c : {Caso{"txtNum_0", "0", "Numero errato!", "txtNum_0"}, Caso{"txtNum_1", "91", "Numero errato!", "txtNum_1"},
                          Caso{"txtNum_2", "", "Inserire il n. di anni desiderato", nullptr}}) {
        Previsione("12", "45");
        const auto prima = Mostrate(f, 2);
        ASSERT_EQ(prima.size(), 9u);
        const QString vecchio = Testo(f, c.casella);
        // The rejected text goes in without clearing the list. The start picker is then set
        // silently to a marker date, to show whether the period was reset.
        Metti(f, c.casella, c.testo);
        {
            auto* da = Controllo<QDateEdit>(f, "DTPickerDa");
            const QSignalBlocker b(da);
            da->setDate(QDate(2001, 2, 3));
        }
        amb.messaggi.Svuota();
        Prova::Premi(f, "cmdPrevisione");
        EXPECT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{c.messaggio})) << c.casella;
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
        EXPECT_EQ(Mostrate(f, 2), prima) << c.casella;
        // Number errors leave focus on the bad box after the period has been reset. An empty years
        // box is rejected before the period is touched.
        if (c.fuoco) {
            EXPECT_EQ(f->focusWidget(), Controllo<QWidget>(f, c.fuoco)) << c.casella;
            EXPECT_EQ(Data(f, "DTPickerDa"), "23/08/2011");   // the period is settled before the numbers
        } else {
            EXPECT_EQ(Data(f, "DTPickerDa"), "03/02/2001");   // nothing changed
        }
        Metti(f, c.casella, vecchio);
    }
}

} // namespace
