/*
 * Tests for the builder window frmCostruttore, driven through its named child controls. The
 * CostruttoreTest fixture prepares a program folder with the shipped archive, optional settings
 * text and a generated terzine table, then opens the window with Apri. Its helpers read dates,
 * tick states, combo items and list headers by object name. Each test then clicks, types or picks
 * values and checks labels, visibility, the window's Opzioni and Sessione, and the settings file.
 * Messages and file dialogs go to amb.messaggi and amb.dialoghi, which record what was shown or
 * asked, so a test can check the exact message text and the dialog calls.
 */
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QTest>
#include <QtTest/qtestspontaneevent.h>
#include <QTreeView>
#include <filesystem>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/ModGestioneIni.h"
#include "core/builder/results/Copertura.h"
#include "ui/app/frmMain.h"
#include "ui/builder/PannelloOpzioni.h"
#include "ui/builder/PannelloRisultati.h"
#include "ui/builder/PannelloVerifica.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"
#include <QHeaderView>
#include <QListWidget>
#include "support/FinestreDiProva.h"
#include "support/ScritturaInterrotta.h"
#include "support/UsciteDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using Prova::Scegli;
using Prova::Testo;

// A valid table of 'righe' lines "aa-bb-cc" with the given line end.
std::string TabellaTerzine(int righe, const std::string& fineRiga = "\r\n")
{
    // Worked trace: i = 0 gives a = 1 and the line "01-02-03"; i = 87 gives a = 88 and "88-89-90";
    // i = 88 wraps back to a = 1. So every number stays between 1 and 90, and each line is eight
    // characters plus the line end.
    std::string t;
    for (int i = 0; i < righe; ++i) {
        const int a = 1 + i % 88;
        // Sixteen bytes hold the eight characters and snprintf's terminating NUL with room to
        // spare.
        char riga[16];
        std::snprintf(riga, sizeof riga, "%02d-%02d-%02d", a, a + 1, a + 2);
        // riga decays to a char pointer, and adding it to the std::string line end yields a
        // std::string. With the default "\r\n" each line is exactly 10 bytes, which the byte
        // offsets in TabellaTerzineDallaCartellaDelProgramma rely on.
        t += riga + fineRiga;
    }
    return t;
}

// Fixture shared by every test. It owns amb, whose folder, message log and dialog log the tests
// read back. Most tests open the window only through Apri.
class CostruttoreTest : public ::testing::Test {
protected:
    // The shipped archive, a terzine table in the program folder, the given settings.
    frmCostruttore* Apri(const std::string& impostazioni = "", bool terzine = true)
    {
        // The settings and the terzine file must be written before amb.cartella.Apri() and before
        // the window is shown, because the window reads both while it opens.
        amb.cartella.ArchiviSpediti();
        if (!impostazioni.empty()) amb.cartella.Impostazioni(impostazioni);
        // 1002 lines is the count that loads with no message; 1001 or 1005 lines bring up a count
        // message in the terzine table test.
        if (terzine) Prova::ScriviFile(amb.cartella.Percorso() / "Terzine.txt", TabellaTerzine(1002));
        // An empty string means the folder opened. EXPECT rather than ASSERT lets the window still
        // be shown and the test report more failures.
        EXPECT_EQ(amb.cartella.Apri(), "");
        // Opened with no parent. When the window is opened from the main window's button, the
        // first test shows that the main window becomes its parent.
        return Finestre::Mostra<frmCostruttore>(nullptr);
    }
    static QString Data(QWidget* f, const char* nome) { return Controllo<QDateEdit>(f, nome)->text(); }
    static bool Spuntata(QWidget* f, const QString& nome) { return Controllo<QAbstractButton>(f, nome)->isChecked(); }
    static void Clic(QWidget* f, const QString& nome) { Controllo<QAbstractButton>(f, nome)->click(); }
    // Returns the combo box items in list order, so a test can compare the whole list at once or
    // check its first and last entries.
    static QStringList Voci(QWidget* f, const char* nome)
    {
        QStringList l;
        auto* c = Controllo<QComboBox>(f, nome);
        for (int i = 0; i < c->count(); ++i) l << c->itemText(i);
        return l;
    }
    // Reads the horizontal header text of one column from the tree view's model, as the user sees
    // it above the list.
    static QString Intestazione(QWidget* f, const char* lista, int colonna)
    {
        return Controllo<QTreeView>(f, lista)->model()->headerData(colonna, Qt::Horizontal).toString();
    }
    // Holds the program folder, message and dialog records for one test. A fresh fixture is built
    // for each TEST_F.
    Prova::AmbienteFinestre amb;
};

// ------------------------------------------------------------------ opening

TEST_F(CostruttoreTest, IlPulsanteDellaFinestraPrincipaleApreUnaSolaIstanza)
{
    amb.cartella.ArchiviSpediti();
    Prova::ScriviFile(amb.cartella.Percorso() / "Terzine.txt", TabellaTerzine(1002));
    frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    auto* principale = new frmMain;
    ASSERT_TRUE(principale->AvvioRiuscito());
    principale->show();
    EXPECT_TRUE(Controllo(principale, "cmdStellvoro")->isEnabled());
    EXPECT_TRUE(Controllo(principale, "Label2_0")->isEnabled());
    Prova::Premi(principale, "cmdStellvoro");
    auto* f = Finestre::Istanza<frmCostruttore>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->objectName(), "frmCostruttore");
    EXPECT_EQ(f->parentWidget(), principale);
    EXPECT_TRUE(f->isVisible());
    EXPECT_FALSE(f->isModal());
    // Index 4 shows as " 5", a leading space included. Changing it before the second press lets
    // the test tell a reused window from a rebuilt one.
    Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(4);
    Prova::Premi(principale, "cmdStellvoro");
    // A second press of the button returns the same instance with its combo state kept, so only
    // one builder window exists at a time.
    EXPECT_EQ(Finestre::Istanza<frmCostruttore>(), f);
    EXPECT_EQ(Testo(f, "cboNumero"), " 5");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    Prova::Anteprima(f, "frmCostruttore");
    frmMain::ImpostaCartellaProgramma({});
}

TEST_F(CostruttoreTest, StatoAllaPrimaAperturaSullArchivioSpedito)
{
    // Uses the default settings: the shipped archive, a 1002-line terzine table and no saved
    // period.
    auto* f = Apri();
    EXPECT_EQ(Data(f, "DTPickerDa"), "23/08/2016");   // 21/08/2016 is a Sunday
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    // Each pair names a control and the text it should show on first opening, so one loop checks
    // them all.
    const std::pair<const char*, const char*> testi[] = {
        // The capogioco panel settles on the last draw of a month ("Ultima"): July's.
        {"lblIndiceDal", "10"}, {"lblIndiceAl", "12"}, {"txtDataAbbinamenti", "31/07/2026"},
        {"txtDataFine", "21/08/2026"}, {"cboNumero", " 1"}, {"cboSortite", "10"}, {"cboNumAbbinati", "12"},
        {"cboNumeriLunga", "6"}, {"cboIndice", "Ultima"}, {"cboTipoRicerca", "Ambate"}, {"txtColpi", "9"},
        {"txtColpiDaGiocare", "9"}, {"lblDescriviRicerca", "sortite del numero spia"},
        {"lblDescrizioneRisultatiOttenuti", "Risultati ottenuti"}};
    // Streaming the name into the failure message tells which control differed.
    for (const auto& [nome, atteso] : testi) EXPECT_EQ(Testo(f, nome), atteso) << nome;
    EXPECT_EQ(Voci(f, "cboTipoRicerca"),
              QStringList({"Ambate", "Ambi", "Terzine x ambo", "Terzine x terno", "Codici Scalverno"}));
    EXPECT_EQ(Voci(f, "cboSortite").front(), " 1");
    EXPECT_EQ(Voci(f, "cboSortite").back(), "90");
    EXPECT_EQ(Voci(f, "cboNumAbbinati").back(), "15");
    EXPECT_EQ(Voci(f, "cboIndice").size(), 23);
    // Only index 1 is ticked among the twelve search wheels and the twelve play wheels.
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(Spuntata(f, QString("chkRuota_%1").arg(i)), i == 1) << i;
        EXPECT_EQ(Spuntata(f, QString("chkRuotaG_%1").arg(i)), i == 1) << i;
    }
    EXPECT_TRUE(Spuntata(f, "chkUltime"));
    EXPECT_FALSE(Controllo(f, "chkUltime")->isVisible());
    EXPECT_FALSE(Controllo(f, "chkMigliore")->isVisible());
    EXPECT_TRUE(Spuntata(f, "chkSincronizza"));
    // The five validity positions start ticked, and the ten position boxes start disabled because
    // optPosizioni_0 is the chosen option.
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Spuntata(f, QString("chkPosizioneA_%1").arg(i)));
    for (int i = 1; i <= 10; ++i) EXPECT_FALSE(Controllo(f, QString("chkPosizione_%1").arg(i))->isEnabled());
    for (const char* o : {"optSpia_0", "optTipo_0", "optPosizioni_0", "optPosizioniAmbi_0", "optTipoAmbi_0",
                          "optSorte_0", "optPeriodo_0"})
        EXPECT_TRUE(Spuntata(f, o)) << o;
    EXPECT_TRUE(Controllo(f, "DTPickerDa")->isEnabled());
    EXPECT_FALSE(Controllo(f, "cboSortite")->isEnabled());
    EXPECT_TRUE(Controllo(f, "fraTipologia")->isVisible());
    for (const char* fr : {"fraTipologiaAmbi", "fraLunghette", "fraConvergenze", "FrameAbbinamenti", "fraRicercaAutomatica"})
        EXPECT_FALSE(Controllo(f, fr)->isVisible()) << fr;
    // Sorte 2 goes with optSorte_0; OpzioniMinori shows that optSorte_1 gives 3.
    EXPECT_EQ(f->Opzioni().Opzioni().Sorte, 2);
    EXPECT_EQ(f->Opzioni().Opzioni().TipoRicerca, Costruttore::TipoRicerca::Ambate);
    EXPECT_EQ(f->Opzioni().Opzioni().IndiceMensileScelto, 0);
    EXPECT_TRUE(f->Opzioni().Opzioni().IndiceMensileScelto == 0);
    // Matches the five ticked chkPosizioneA boxes. The array has six slots, and on first opening
    // every slot is true.
    for (bool v : f->Opzioni().Opzioni().PosizioniValidita) EXPECT_TRUE(v);
    // The input length limits: three digits of colpi, two for an ambo number, and ten characters
    // for a dd/MM/yyyy date.
    EXPECT_EQ(Controllo<QLineEdit>(f, "txtColpi")->maxLength(), 3);
    EXPECT_EQ(Controllo<QLineEdit>(f, "txtAmbo_1")->maxLength(), 2);
    EXPECT_EQ(Controllo<QLineEdit>(f, "txtDataAbbinamenti")->maxLength(), 10);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// The window as a user meets it: the wheel over the options scrolls the panel and leaves
// the search kind as it is; a date typed over the selected "Dal" is taken whole, one that
// does not exist refused with the date message; Enter in a date box starts the search.
TEST_F(CostruttoreTest, RotellinaDateScritteEInvio)
{
    auto* f = Apri();
    f->show();
    // Activating the window and waiting for it lets focus and key clicks reach the date box rather
    // than being dropped.
    QApplication::setActiveWindow(f);
    ASSERT_TRUE(QTest::qWaitForWindowActive(f));
    auto* tipo = Controllo<QComboBox>(f, "cboTipoRicerca");
    ASSERT_EQ(tipo->currentText(), "Ambate");
    auto* barra = Controllo<QScrollArea>(f, "scrOpzioni")->verticalScrollBar();
    auto* dal = Controllo<QDateEdit>(f, "DTPickerDa");
    dal->setFocus();
    Prova::ElaboraEventi();
    f->resize(f->width(), 500);   // the options panel scrolls
    Prova::ElaboraEventi();
    ASSERT_GT(barra->maximum(), 0);
    // Starting at 0 makes any scroll caused by the wheel show up as a value above 0.
    barra->setValue(0);
    const QPointF centro = QRectF(tipo->rect()).center();
    // A vertical delta of -120 is one wheel notch toward the user, which scrolls down.
    QWheelEvent ruota(centro, tipo->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
    // Marking the event spontaneous makes Qt handle it as input from the user rather than as an
    // event posted by code.
    QSpontaneKeyEvent::setSpontaneous(&ruota);
    // Delivered straight to the search-type combo box, the widget the pointer is over.
    qApp->notify(tipo, &ruota);
    EXPECT_GT(barra->value(), 0);
    EXPECT_EQ(tipo->currentText(), "Ambate");
    EXPECT_FALSE(Spuntata(f, "chkPosizionale")) << "the Terzine kinds were never passed over";

    ASSERT_TRUE(dal->hasFocus());
    const QDate prima = dal->date();
    // Ctrl+A selects the whole date so the typed text replaces it rather than being inserted into
    // it.
    QTest::keyClick(dal, Qt::Key_A, Qt::ControlModifier);
    // 31 February does not exist, so the date must be refused.
    QTest::keyClicks(dal, "31/02/2021");
    Prova::ElaboraEventi();
    // Exactly one message, the date error, and nothing else.
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{Lotto::MessaggioDataErrata});
    EXPECT_EQ(dal->date(), prima);
    EXPECT_TRUE(dal->hasFocus());
    // Clearing the log lets the next checks prove that the valid date raised no message.
    amb.messaggi.Svuota();
    QTest::keyClick(dal, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(dal, "15/03/2021");
    EXPECT_EQ(Data(f, "DTPickerDa"), "15/03/2021");
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // A search refused for its colpi shows that Enter pressed "Avvia ricerca".
    QSignalSpy avvia(Controllo<QPushButton>(f, "cmdCalcola"), &QPushButton::clicked);
    // Emptying the colpi makes the search stop at its first check with a known message, without
    // running a search.
    Prova::Scrivi(f, "txtColpi", "");
    dal->setFocus();
    QTest::keyClick(dal, Qt::Key_Return);
    // Exactly one click: Enter in the date box pressed the search button once.
    EXPECT_EQ(avvia.count(), 1);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Inserire il n. di colpi di gioco !");
}

TEST_F(CostruttoreTest, FineSalvataLontanaPartaDal1947EdEtichetteSullUltima)
{
    // Record 3000 is 30/06/1928, the last draw of its month; the end then moves to the newest draw.
    auto* f = Apri("[Settings]\r\nFineRicerca=3000\r\nInizioRicerca=2000\r\n");
    // The saved start of record 2000 is not used; the start shown is 04/01/1947.
    EXPECT_EQ(Data(f, "DTPickerDa"), "04/01/1947");
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    EXPECT_EQ(Testo(f, "lblIndiceAl"), "12");
    EXPECT_EQ(Testo(f, "txtDataFine"), "21/08/2026");
    // Opening the window leaves the saved end at 3000 even though the shown end moved.
    EXPECT_EQ(modSettaggi::LeggiPeriodoSalvato().Fine, 3000);
}

TEST_F(CostruttoreTest, NumeriIllegibiliNelleImpostazioniLascianoIlPeriodo)
{
    // Both saved numbers are text that cannot be read as numbers.
    auto* f = Apri("[Settings]\r\nFineRicerca=abc\r\nInizioRicerca=x1\r\n");
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    EXPECT_EQ(Data(f, "DTPickerDa"), "23/08/2016");
    // The period read back falls to 1 and 10914. 10914 is also the count IndiciMese reports on the
    // shipped archive, and the dates match those of a window with no saved period.
    EXPECT_EQ(modSettaggi::LeggiPeriodoSalvato().Inizio, 1);
    EXPECT_EQ(modSettaggi::LeggiPeriodoSalvato().Fine, 10914);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(CostruttoreTest, LaPosizioneSiSalvaAllaChiusura)
{
    auto* f = Apri();
    // The position is given in twips and converted to pixels, so after the round trip the settings
    // hold the twips values 1500 and 1200.
    f->setGeometry(QRect(QPoint(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(1200)), f->size()));
    f->close();
    // Processing events lets the close run before the settings are read.
    Prova::ElaboraEventi();
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "StellvoroLeft", ""), "1500");
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "StellvoroTop", ""), "1200");
}

TEST_F(CostruttoreTest, UnEstrazioneAggiuntaHaIlSuoIndiceMensile)
{
    auto* f = Apri();
    // The shipped archive has 10914 draws, one monthly index for each.
    ASSERT_EQ(f->Sessione().IndiciMese.Numero(), 10914);
    // 25/08/2026 falls in the same month as the newest shipped draw, 21/08/2026.
    const auto r = Prova::CreaRecord({"25/08/2026", Prova::RuoteCampione(1)}, 99);
    ASSERT_EQ(Archivi::ArchivioEstrazioni().Aggiungi(r), Archivi::Esito::Ok);
    EXPECT_EQ(f->Sessione().IndiciMese.Numero(), 10915);
    // The newest shipped draw has index 12 (lblIndiceAl on opening), so the next draw in the same
    // month gets 13.
    EXPECT_EQ(f->Sessione().IndiciMese.Indice(10915), 13);
    // Record 10914 is no longer the last draw of August 2026, so it stops being Ultima.
    EXPECT_FALSE(f->Sessione().IndiciMese.Ultima(10914));
    // Closed, it listens no more.
    const auto ascoltatori = Lotto::NumeroAscoltatori();
    f->close();
    Prova::ElaboraEventi();
    EXPECT_EQ(Lotto::NumeroAscoltatori(), ascoltatori - 1);
}

// A draw stored while a run is in progress: the run reads the monthly indexes on its own thread,
// so they follow the archive once the run has ended, not under it.
TEST_F(CostruttoreTest, UnEstrazioneAggiuntaDuranteUnaRicerca)
{
    auto* f = Apri();
    // Raising the flag makes the archive change arrive as if a run were in progress.
    Lotto::ElaborazioneInCorso = true;
    const auto r = Prova::CreaRecord({"25/08/2026", Prova::RuoteCampione(1)}, 99);
    ASSERT_EQ(Archivi::ArchivioEstrazioni().Aggiungi(r), Archivi::Esito::Ok);
    EXPECT_EQ(f->Sessione().IndiciMese.Numero(), 10914);
    // Waiting 120 ms lets any queued update run, which shows that the update is held back and not
    // just slow.
    QTest::qWait(120);
    EXPECT_EQ(f->Sessione().IndiciMese.Numero(), 10914);
    Lotto::ElaborazioneInCorso = false;
    // Polls every 10 ms for up to 500 rounds, about five seconds, for the update to arrive once
    // the flag is lowered.
    for (int i = 0; i < 500 && f->Sessione().IndiciMese.Numero() == 10914; ++i) QTest::qWait(10);
    EXPECT_EQ(f->Sessione().IndiciMese.Numero(), 10915);
    EXPECT_EQ(f->Sessione().IndiciMese.Indice(10915), 13);
}

// ------------------------------------------------------------------ dates

TEST_F(CostruttoreTest, LeDateMostranoLIndiceMensileESvuotanoIRisultati)
{
    auto* f = Apri();
    // Each case sets one date picker and names the label that should show the monthly index.
    struct Caso { const char* picker; QDate data; const char* etichetta; const char* atteso; };
    const Caso casi[] = {
        {"DTPickerDa", QDate(2016, 8, 30), "lblIndiceDal", "U"},   // last draw of August 2016
        {"DTPickerDa", QDate(2016, 8, 31), "lblIndiceDal", "1"},   // between draws: the next one, 01/09
        {"DTPickerA", QDate(2016, 8, 31), "lblIndiceAl", "U"},     // between draws: the previous one, 30/08
        {"DTPickerA", QDate(2030, 1, 1), "lblIndiceAl", "12"},     // past the newest draw: kept on it
        {"DTPickerDa", QDate(1800, 1, 1), "lblIndiceDal", "1"},    // before the first draw: kept on it
        {"DTPickerA", QDate(2026, 7, 31), "lblIndiceAl", "U"},
    };
    for (const auto& c : casi) {
        Controllo<QLabel>(f, "lblSortite")->setText("5");
        Controllo<QDateEdit>(f, c.picker)->setDate(c.data);
        EXPECT_EQ(Testo(f, c.etichetta), c.atteso) << c.picker << " " << c.data.toString().toStdString();
        EXPECT_EQ(Testo(f, "lblSortite"), "");
    }
    // The last case set DTPickerA to 31/07/2026, and both the end box and the abbinamenti date
    // follow it.
    EXPECT_EQ(Testo(f, "txtDataFine"), "31/07/2026");
    EXPECT_EQ(Testo(f, "txtDataAbbinamenti"), "31/07/2026");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// ------------------------------------------------------------------ search type

TEST_F(CostruttoreTest, IlTipoDiRicercaSistemaLaFinestra)
{
    auto* f = Apri();
    // One row per search type: the coverage buttons that must be visible and the state of the
    // panels that depend on the type.
    struct Caso {
        const char* voce;
        std::vector<const char*> coperture;   // the coverage buttons shown
        bool posizionaleVisibile, posizionaleAbilitata;
        bool validitaAbilitata, codici, abbinamenti;
    };
    const Caso casi[] = {
        {"Ambi", {"cmdCoperturaTotaleAmbo"}, true, true, false, false, false},
        {"Terzine x ambo", {"cmdCoperturaTotaleTerzine"}, true, false, false, false, false},
        {"Terzine x terno", {"cmdCoperturaTotaleTerzine"}, true, false, false, false, false},
        {"Codici Scalverno", {"cmdCoperturaTotaleCodici"}, false, false, false, true, false},
        {"Ambate", {"cmdCoperturaTotale_0", "cmdCoperturaTotale_1", "cmdCoperturaTotale_2"}, true, true, true, false, true},
    };
    const char* tutte[] = {"cmdCoperturaTotale_0", "cmdCoperturaTotale_1", "cmdCoperturaTotale_2",
                           "cmdCoperturaTotaleAmbo", "cmdCoperturaTotaleTerzine", "cmdCoperturaTotaleCodici"};
    for (int i = 1; i <= 5; ++i) Controllo<QCheckBox>(f, QString("chkPosizioneA_%1").arg(i))->setChecked(i == 2);
    for (const auto& c : casi) {
        Scegli(f, "cboTipoRicerca", c.voce);
        // Every coverage button is checked on every pass: it must be visible exactly when the case
        // lists it.
        for (const char* b : tutte)
            EXPECT_EQ(Controllo(f, b)->isVisible(), std::find(c.coperture.begin(), c.coperture.end(), std::string_view(b)) !=
                                                       c.coperture.end())
                << c.voce << " " << b;
        EXPECT_EQ(Controllo(f, "fraPosizionale")->isVisible(), c.posizionaleVisibile) << c.voce;
        // Whether the check box is enabled is only checked when its frame is visible.
        if (c.posizionaleVisibile) {
            EXPECT_EQ(Controllo(f, "chkPosizionale")->isEnabled(), c.posizionaleAbilitata) << c.voce;
        }
        EXPECT_EQ(Controllo(f, "fraValiditaAlgo")->isEnabled(), c.validitaAbilitata) << c.voce;
        EXPECT_EQ(Controllo(f, "fraCodici")->isVisible(), c.codici) << c.voce;
        EXPECT_EQ(Controllo(f, "fraOperazioni")->isVisible(), c.codici) << c.voce;
        EXPECT_EQ(Controllo(f, "cmdAbbinamentiAmbate")->isEnabled(), c.abbinamenti) << c.voce;
        // Every type but Ambate ticks the five validity positions; Ambate leaves them.
        for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Spuntata(f, QString("chkPosizioneA_%1").arg(i))) << c.voce << i;
        for (bool v : f->Opzioni().Opzioni().PosizioniValidita) EXPECT_TRUE(v);
    }
    EXPECT_EQ(f->Opzioni().Opzioni().TipoRicerca, Costruttore::TipoRicerca::Ambate);
    EXPECT_TRUE(f->Opzioni().Opzioni().SoloPosizionale);   // the terzine ticked it and Ambate keeps the tick
    // The abbinamenti frame opens from its button under Ambate and hides as soon as another type
    // is chosen.
    Clic(f, "cmdAbbinamentiAmbate");
    EXPECT_TRUE(Controllo(f, "FrameAbbinamenti")->isVisible());
    Scegli(f, "cboTipoRicerca", "Ambi");
    EXPECT_FALSE(Controllo(f, "FrameAbbinamenti")->isVisible());
}

TEST_F(CostruttoreTest, PosizioniDiValiditaDaiRiquadri)
{
    auto* f = Apri();
    // Each box i maps to slot i: unticking boxes 1 and 3 clears slots 1 and 3, while slots 0 and 5
    // stay true.
    Clic(f, "chkPosizioneA_1");
    Clic(f, "chkPosizioneA_3");
    EXPECT_EQ(f->Opzioni().Opzioni().PosizioniValidita, (std::array<bool, 6>{true, false, true, false, true, true}));
    for (int i : {2, 4, 5}) Clic(f, QString("chkPosizioneA_%1").arg(i));
    // With every box unticked, the whole array reads false, slots 0 and 5 included.
    EXPECT_EQ(f->Opzioni().Opzioni().PosizioniValidita, (std::array<bool, 6>{}));
}

// ------------------------------------------------------------------ spia options

TEST_F(CostruttoreTest, IlTipoDiSpiaRicostruisceLElencoTenendoLaPosizione)
{
    auto* f = Apri();
    struct Passo { const char* clic; const char* voce; const char* atteso; int voci; };
    // A step with a voce only picks that type; a step with a clic clicks the spia option and
    // checks the type shown and the list size.
    const Passo passi[] = {
        {"optSpia_0", "Codici Scalverno", nullptr, 5}, {"optSpia_3", nullptr, "Ambate", 2},
        {"optSpia_0", nullptr, "Ambate", 5},           {"optSpia_0", "Ambi", nullptr, 5},
        {"optSpia_3", nullptr, "Ambi (posiz. q.e.)", 2}, {"optSpia_1", nullptr, "Ambi", 5},
    };
    // Trace: Codici Scalverno does not exist in the two-item list, so it falls back to Ambate;
    // Ambi stays in its place and shows as "Ambi (posiz. q.e.)", then returns to "Ambi" when the
    // five-item list comes back.
    for (const auto& p : passi) {
        if (p.voce) {
            Scegli(f, "cboTipoRicerca", p.voce);
            continue;
        }
        Clic(f, p.clic);
        EXPECT_EQ(Testo(f, "cboTipoRicerca"), p.atteso) << p.clic;
        EXPECT_EQ(Voci(f, "cboTipoRicerca").size(), p.voci) << p.clic;
    }
    EXPECT_EQ(f->Opzioni().Opzioni().TipoRicerca, Costruttore::TipoRicerca::Ambi);
    // The last click was optSpia_1, which selects the Somma spia.
    EXPECT_EQ(f->Opzioni().Opzioni().TipoSpia, Costruttore::TipoSpia::Somma);
}

TEST_F(CostruttoreTest, IlTipoDiSpiaCambiaDidascalieEIntestazioni)
{
    auto* f = Apri();
    // Each case holds the description, the two optTipo captions, the header shared by three lists
    // and whether the ambo frame replaces the tipologia frame.
    struct Caso { const char* opzione; const char* descrizione; const char* tipo0; const char* tipo1; const char* colonna; bool ambo; };
    const Caso casi[] = {
        {"optSpia_1", "sortite della somma spia", "Somma fissa", "Tutte le somme", "Somma", false},
        {"optSpia_2", "sortite della differenza spia", "Differenza fissa", "Tutte le differenze", "Differ.", false},
        {"optSpia_3", "sortite dell'ambo spia", "Differenza fissa", "Tutte le differenze", "Ambo", true},
        {"optSpia_0", "sortite del numero spia", "Numero fisso", "Tutti i numeri", "Numero", false},
    };
    for (const auto& c : casi) {
        Clic(f, c.opzione);
        EXPECT_EQ(Testo(f, "lblDescriviRicerca"), c.descrizione) << c.opzione;
        EXPECT_EQ(Testo(f, "optTipo_0"), c.tipo0) << c.opzione;
        EXPECT_EQ(Testo(f, "optTipo_1"), c.tipo1) << c.opzione;
        // The spia column is column 4 of the algorithm list and column 2 of the occurrences and
        // verification lists, and all three take the same caption.
        EXPECT_EQ(Intestazione(f, "ListViewOrdin2", 4), c.colonna) << c.opzione;
        EXPECT_EQ(Intestazione(f, "lstVListaUscite", 2), c.colonna) << c.opzione;
        EXPECT_EQ(Intestazione(f, "lvListaPrevisioni", 2), c.colonna) << c.opzione;
        EXPECT_EQ(Controllo(f, "fraTipologiaAmbi")->isVisible(), c.ambo) << c.opzione;
        EXPECT_EQ(Controllo(f, "fraTipologia")->isVisible(), !c.ambo) << c.opzione;
    }
}

TEST_F(CostruttoreTest, SoloIndiceMensileBloccaLeRuoteEDaSommaTornaANumero)
{
    auto* f = Apri();
    Clic(f, "optSpia_1");
    // Choosing optTipo_2 while the Somma spia is selected moves the spia back to the number and
    // restores the five search types.
    Clic(f, "optTipo_2");
    EXPECT_TRUE(Spuntata(f, "optSpia_0"));
    EXPECT_EQ(Voci(f, "cboTipoRicerca").size(), 5);
    EXPECT_TRUE(f->Opzioni().Intestazione().soloIndiceMensile);
    EXPECT_EQ(Testo(f, "lblDescriviRicerca"), "occorrenze dell'indice mensile");
    for (int i = 0; i < 12; ++i) {
        // Only wheel boxes 0 and 11 stay ticked, and all twelve are locked.
        EXPECT_EQ(Spuntata(f, QString("chkRuota_%1").arg(i)), i == 0 || i == 11) << i;
        EXPECT_FALSE(Controllo(f, QString("chkRuota_%1").arg(i))->isEnabled()) << i;
    }
    for (const char* o : {"optSpia_1", "optSpia_2", "optSpia_3", "cboNumero"}) EXPECT_FALSE(Controllo(f, o)->isEnabled()) << o;
    // The nested wheel clicks saved the wheels as shown.
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "RuoteConNz", ""), "YYYYYYYYYYY");
    Prova::Anteprima(f, "frmCostruttore_indice_mensile");
    // optTipo_1 releases the lock. Wheel box 0 keeps its tick, and chkMigliore appears while cover
    // button 0 is disabled; optTipo_0 reverses both.
    Clic(f, "optTipo_1");
    EXPECT_FALSE(f->Opzioni().Intestazione().soloIndiceMensile);
    EXPECT_TRUE(Controllo(f, "chkRuota_5")->isEnabled());
    EXPECT_TRUE(Spuntata(f, "chkRuota_0"));
    EXPECT_TRUE(Controllo(f, "optSpia_2")->isEnabled());
    EXPECT_TRUE(Controllo(f, "chkMigliore")->isVisible());
    EXPECT_FALSE(Controllo(f, "cmdCoperturaTotale_0")->isEnabled());
    EXPECT_EQ(Testo(f, "lblDescriviRicerca"), "sortite del numero spia");
    Clic(f, "optTipo_0");
    EXPECT_FALSE(Controllo(f, "chkMigliore")->isVisible());
    EXPECT_TRUE(Controllo(f, "cmdCoperturaTotale_0")->isEnabled());
}

TEST_F(CostruttoreTest, SommaDopoPosizioneDeterminataNonLasciaPosizioni)
{
    auto* f = Apri();
    // Choosing the determined position enables the position boxes.
    Clic(f, "optPosizioni_1");
    EXPECT_TRUE(Controllo(f, "chkPosizione_3")->isEnabled());
    Clic(f, "optSpia_1");
    EXPECT_FALSE(Spuntata(f, "optPosizioni_0"));
    EXPECT_FALSE(Spuntata(f, "optPosizioni_1"));
    EXPECT_FALSE(Controllo(f, "optPosizioni_1")->isEnabled());
    for (int i = 1; i <= 5; ++i) EXPECT_FALSE(Controllo(f, QString("chkPosizione_%1").arg(i))->isEnabled());
    // With the Somma spia, slot 0 reads false and slots 1 to 5 read true, even though every box is
    // disabled.
    EXPECT_EQ(f->Opzioni().LeggiPosizioni(), (std::array<bool, 6>{false, true, true, true, true, true}));
    Clic(f, "optSpia_0");
    EXPECT_TRUE(Controllo(f, "optPosizioni_1")->isEnabled());
    // Going back to the number spia enables the option again, but the boxes stay disabled until
    // optPosizioni_1 is clicked.
    EXPECT_FALSE(Controllo(f, "chkPosizione_1")->isEnabled());
    Clic(f, "optPosizioni_1");
    Clic(f, "chkPosizione_2");
    // After the determined position is chosen again and box 2 is clicked, only slot 2 reads true.
    EXPECT_EQ(f->Opzioni().LeggiPosizioni(), (std::array<bool, 6>{false, false, true, false, false, false}));
}

TEST_F(CostruttoreTest, OpzioniMinori)
{
    auto* f = Apri();
    // Terni keeps the results; the period by sortite swaps the enabled controls.
    Controllo<QLabel>(f, "lblSortite")->setText("7");
    Clic(f, "optSorte_1");
    EXPECT_EQ(f->Opzioni().Opzioni().Sorte, 3);
    EXPECT_EQ(Testo(f, "lblSortite"), "7");
    Clic(f, "optSorte_0");
    EXPECT_EQ(f->Opzioni().Opzioni().Sorte, 2);
    Clic(f, "optPeriodo_1");
    EXPECT_FALSE(Controllo(f, "DTPickerDa")->isEnabled());
    EXPECT_TRUE(Controllo(f, "cboSortite")->isEnabled());
    EXPECT_TRUE(Controllo(f, "DTPickerA")->isEnabled());
    EXPECT_EQ(Testo(f, "lblSortite"), "");
    // Under the ambo spia, optTipoAmbi_1 disables the ambo box and cover button 0.
    Clic(f, "optSpia_3");
    Clic(f, "optTipoAmbi_1");
    EXPECT_FALSE(Controllo(f, "txtAmbo_1")->isEnabled());
    EXPECT_FALSE(Controllo(f, "cmdCoperturaTotale_0")->isEnabled());
    // The ambo position option enables a different range of boxes: box 8 is enabled while box 3
    // stays disabled.
    Clic(f, "optPosizioniAmbi_1");
    EXPECT_TRUE(Controllo(f, "chkPosizione_8")->isEnabled());
    EXPECT_FALSE(Controllo(f, "chkPosizione_3")->isEnabled());
}

TEST_F(CostruttoreTest, LeCaselleNumericheAccettanoSoloCifre)
{
    auto* f = Apri();
    // Each box is focused and fully selected so the typed keys replace its text.
    for (const char* nome : {"txtColpi", "txtColpiDaGiocare", "txtAmbo_1"}) {
        auto* t = Controllo<QLineEdit>(f, nome);
        t->setFocus();
        t->selectAll();
        // The letter is dropped and the two digits are kept.
        QTest::keyClicks(t, "1a2");
        EXPECT_EQ(t->text(), "12") << nome;
        // Backspace still works on a box that filters out letters.
        QTest::keyClick(t, Qt::Key_Backspace);
        EXPECT_EQ(t->text(), "1") << nome;
    }
}

TEST_F(CostruttoreTest, TuttiGliIndiciTolto)
{
    auto* f = Apri();
    Scegli(f, "cboIndice", "5");
    EXPECT_EQ(f->Opzioni().Opzioni().IndiceMensileScelto, 5);
    EXPECT_FALSE(f->Opzioni().Opzioni().IndiceMensileScelto == 0);
    Clic(f, "chkTuttiGliIndici");
    // Ticking the check box moves the combo to Tutti, which reads as 22; unticking it returns to
    // Ultima, which reads as 0.
    EXPECT_EQ(Testo(f, "cboIndice"), "Tutti");
    EXPECT_EQ(f->Opzioni().Opzioni().IndiceMensileScelto, 22);
    Clic(f, "chkTuttiGliIndici");
    EXPECT_EQ(Testo(f, "cboIndice"), "Ultima");
    EXPECT_TRUE(f->Opzioni().Opzioni().IndiceMensileScelto == 0);
    // Choosing Tutti in the combo box ticks the check box back, so the two controls stay in step
    // either way.
    Scegli(f, "cboIndice", "Tutti");
    EXPECT_TRUE(Spuntata(f, "chkTuttiGliIndici"));
}

// ------------------------------------------------------------------ wheels

TEST_F(CostruttoreTest, LeRuoteDiGiocoSiSalvano)
{
    // With every play wheel saved as Y, box 0 is ticked, and so is box 11.
    auto* f = Apri("[Settings]\r\nRuoteConNzGioco=YYYYYYYYYYY\r\n");
    EXPECT_TRUE(Spuntata(f, "chkRuotaG_0"));
    EXPECT_TRUE(Spuntata(f, "chkRuotaG_11"));
    struct Caso { const char* clic; const char* salvato; };
    // Character k of the saved string belongs to box k+1: box 3 sets the third character, and box
    // 11 sets the eleventh.
    const Caso casi[] = {
        {"chkRuotaG_3", "NNYNNNNNNNY"},   // a single wheel replaces the group
        {"chkRuotaG_11", "NNYNNNNNNNN"},
        {"chkRuotaG_3", "YYYYYYYYYYN"},   // nothing ticked is kept as the ten wheels
    };
    for (const auto& c : casi) {
        Clic(f, c.clic);
        EXPECT_EQ(ModGestioneIni::Leggi("Settings", "RuoteConNzGioco", ""), c.salvato) << c.clic;
    }
    // Nothing is ticked on screen even though the last save wrote the ten wheels.
    for (int i = 0; i < 12; ++i) EXPECT_FALSE(Spuntata(f, QString("chkRuotaG_%1").arg(i))) << i;
    // The default "(nessuna)" shows that saving play wheels never wrote the search-wheel key.
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "RuoteConNz", "(nessuna)"), "(nessuna)");
    f->close();
    Prova::ElaboraEventi();
    // Reopening reads "YYYYYYYYYYN": box 0 comes back ticked and box 11 does not.
    auto* g = Finestre::Mostra<frmCostruttore>(nullptr);
    EXPECT_TRUE(Spuntata(g, "chkRuotaG_0"));
    EXPECT_FALSE(Spuntata(g, "chkRuotaG_11"));
}

TEST_F(CostruttoreTest, ContoDelleRuoteDiRicerca)
{
    auto* f = Apri();
    // Starting at -1 shows that LeggiRuoteRicerca writes the count through its parameter.
    std::int16_t conta = -1;
    f->Opzioni().LeggiRuoteRicerca(conta);
    EXPECT_EQ(conta, 1);
    Clic(f, "chkRuota_1");
    f->Opzioni().LeggiRuoteRicerca(conta);
    EXPECT_EQ(conta, 0);
    Clic(f, "chkRuota_0");
    f->Opzioni().LeggiRuoteRicerca(conta);
    // Ticking box 0 counts ten wheels; adding box 11 makes eleven, and all eleven are saved as Y.
    EXPECT_EQ(conta, 10);
    Clic(f, "chkRuota_11");
    f->Opzioni().LeggiRuoteRicerca(conta);
    EXPECT_EQ(conta, 11);
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "RuoteConNz", ""), "YYYYYYYYYYY");
}

// ------------------------------------------------------------------ terzine

TEST_F(CostruttoreTest, TabellaTerzineDallaCartellaDelProgramma)
{
    struct Caso { std::string contenuto; std::vector<std::string> messaggi; bool codici; };
    std::string conZero = TabellaTerzine(1002);
    conZero.replace(10 * 10 + 3, 2, "00");   // line 11, the middle number
    std::string con95 = TabellaTerzine(1002);
    con95.replace(20 * 10 + 6, 2, "95");
    std::string conLettera = TabellaTerzine(1002);
    conLettera.replace(30 * 10, 1, "a");
    const Caso casi[] = {
        {TabellaTerzine(1002), {}, true},
        {TabellaTerzine(1002, "\n"), {}, true},
        {TabellaTerzine(1002, "\r"), {}, true},
        {TabellaTerzine(1001), {"1001 terzine caricate!"}, true},
        {TabellaTerzine(1005), {"1005 terzine caricate!"}, true},
        {conZero, {" File terzine non valido!"}, false},
        {con95, {" File terzine non valido!"}, false},
        {conLettera, {" File terzine non valido!"}, false},
        {std::string("\x01\x02\xff\xfe", 4), {" File terzine non valido!"}, false},
    };
    // Only the archive is prepared here. Each case writes its own Terzine.txt before the window
    // opens.
    amb.cartella.ArchiviSpediti();
    ASSERT_EQ(amb.cartella.Apri(), "");
    for (const auto& c : casi) {
        Prova::ScriviFile(amb.cartella.Percorso() / "Terzine.txt", c.contenuto);
        // Clearing the log before each opening ties every message to that case's file.
        amb.messaggi.Svuota();
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        EXPECT_EQ(amb.messaggi.Testi(), c.messaggi) << c.contenuto.substr(0, 40);
        if (!c.messaggi.empty()) {
            // A table of the wrong length is still loaded, with an information message. An invalid
            // table gives a critical message and removes the codes search.
            EXPECT_EQ(amb.messaggi.Ultimo().stile, c.codici ? Messaggi::vbOKOnly : Messaggi::vbCritical);
        }
        EXPECT_EQ(Voci(f, "cboTipoRicerca").contains("Codici Scalverno"), c.codici);
        // The file in the program folder is always used, so no case asks for a file.
        EXPECT_TRUE(amb.dialoghi.chiamate.empty());
        if (c.codici) {
            EXPECT_EQ(f->Sessione().Terzine[1], (std::array<std::int16_t, 3>{1, 2, 3}));
            EXPECT_EQ(f->Sessione().Terzine[1001][2], 3 + 1000 % 88);
        } else {
            // The spia kind rebuilds the full list.
            Clic(f, "optSpia_1");
            EXPECT_TRUE(Voci(f, "cboTipoRicerca").contains("Codici Scalverno"));
        }
        // The window is deleted at the end of each case, so every case's checks come from a window
        // opened on that case's file.
        delete f;
    }
}

TEST_F(CostruttoreTest, TabellaTerzineScelta)
{
    const auto scelta = (amb.cartella.Percorso() / "mie.txt").string();
    Prova::ScriviFile(scelta, TabellaTerzine(1002));
    // Queues the path that the next open-file dialog returns.
    amb.dialoghi.fileDaAprire.push_back(scelta);
    // Without Terzine.txt in the program folder, the window asks for a file.
    auto* f = Apri("", false);
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Apri il file terzine ridotte");
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro, "File di testo (*.Txt)|*.Txt");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileTerzine", ""), scelta);
    delete f;
    // The next opening reads the remembered file without asking.
    Finestre::Mostra<frmCostruttore>(nullptr);
    EXPECT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// The terzine file another process is saving: the builder says it is in use (not invalid),
// asks for no other file, offers no codes search, and keeps the file in the settings: the next
// opening reads it.
TEST_F(CostruttoreTest, TabellaTerzineInUso)
{
    const auto scelta = (amb.cartella.Percorso() / "mie.txt").string();
    Prova::ScriviFile(scelta, TabellaTerzine(1002));
    {
        Prova::FileInUso inUso(scelta);
        // The settings already name the busy file, so the window reads it instead of asking for
        // one.
        auto* f = Apri("[Options]\r\nFileTerzine=" + scelta + "\r\n", false);
        EXPECT_TRUE(amb.dialoghi.chiamate.empty());
        // The message names the file and says it is in use rather than invalid.
        EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{scelta + " è in uso da un altro programma: riprovare tra qualche istante."});
        EXPECT_FALSE(Voci(f, "cboTipoRicerca").contains("Codici Scalverno"));
        delete f;
    }
    // The remembered path survives a failed read caused by the busy file.
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileTerzine", ""), scelta);
    amb.messaggi.Svuota();
    auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    EXPECT_TRUE(Voci(f, "cboTipoRicerca").contains("Codici Scalverno"));
    delete f;
}

TEST_F(CostruttoreTest, TabellaTerzineNonScelta)
{
    // Nothing is queued for the dialog, so it returns no file.
    auto* f = Apri("[Options]\r\nFileTerzine=/non/esiste.txt\r\n", false);   // the dialog is cancelled
    EXPECT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{" File terzine non valido!"});
    // The default "x" tells a value stored as empty apart from a key that does not exist.
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "FileTerzine", "x"), "");
    EXPECT_FALSE(Voci(f, "cboTipoRicerca").contains("Codici Scalverno"));
    EXPECT_EQ(Testo(f, "cboTipoRicerca"), "Ambate");
}

// ------------------------------------------------------------------ result lists

// Three occurrences and three verified cases as the searches give them, in draw order.
std::vector<Costruttore::RigaUscita> TreUscite()
{
    return {Prova::UscitaNumero(100, "04/01/2020", 1, 7, 1, 2, 2), Prova::UscitaNumero(102, "09/01/2020", 6, 12, 3, 0, 4),
            Prova::UscitaNumero(103, "11/01/2020", 2, 3, 2, 1, 5)};
}

std::vector<Costruttore::RigaVerifica> TreCasi()
{
    // Builds a thirteen-text verification row. Text 8 is the date of the win, and texts 11 and 12
    // are P and P2.
    auto riga = [](const char* data, const char* sortita, const char* p, const char* p2) {
        Costruttore::RigaVerifica r;
        r.Testi = {data, "BA", " 7", "1", " 2", "  2", "", "12-34", sortita, "BA", "3", p, p2};
        return r;
    };
    // The second case has no win date and the highest P2, 120, so a descending sort on P2 puts it
    // first: 09, 04, 11.
    return {riga("04/01/2020", "21/01/2020", "  100", "  110"), riga("09/01/2020", "", "  102", "  120"),
            riga("11/01/2020", "14/01/2020", "  103", "  104")};
}

// Three algorithm rows with a name, four value texts, a code and a tick. Only Alg. B is ticked.
std::vector<Costruttore::RisultatoAlgoritmo> TreAlgoritmi()
{
    return {{"Alg. A", {"  9", "   12", "  40 %", " 7"}, "codiceA", false},
            {"Alg. B", {" 10", "    3", "   5 %", " 8"}, "codiceB", true},
            {"Alg. C", {"  8", "  100", " 100 %", " 9"}, "codiceC", false}};
}

// The first column of the list as shown.
QStringList Colonna0(QWidget* f, const char* lista)
{
    auto* m = Controllo<QTreeView>(f, lista)->model();
    QStringList l;
    for (int r = 0; r < m->rowCount(); ++r) l << m->index(r, 0).data().toString();
    return l;
}

TEST_F(CostruttoreTest, ClicSulleIntestazioniOrdinaConUnVersoPerLista)
{
    auto* f = Apri();
    f->Risultati().MostraUscite(TreUscite());
    f->Verifica().MostraVerifica(TreCasi());
    f->Risultati().MostraRisultati(TreAlgoritmi());
    // Emitting sectionClicked on the header acts like a click on that column title.
    auto clic = [f](const char* lista, int colonna) {
        emit Controllo<QTreeView>(f, lista)->header()->sectionClicked(colonna);
    };
    // The lists open in draw order, the algorithms best first.
    EXPECT_EQ(Colonna0(f, "lstVListaUscite"), QStringList({"04/01/2020", "09/01/2020", "11/01/2020"}));
    EXPECT_EQ(Colonna0(f, "ListViewOrdin2"), QStringList({"Alg. C", "Alg. A", "Alg. B"}));
    struct Passo { const char* lista; int colonna; QStringList atteso; };
    // Each step clicks one column and expects a new row order. The first click sets direction per
    // list: occurrences start descending, algorithms ascending.
    const Passo passi[] = {
        {"lstVListaUscite", 0, {"11/01/2020", "09/01/2020", "04/01/2020"}},   // newest first
        {"lstVListaUscite", 0, {"04/01/2020", "09/01/2020", "11/01/2020"}},
        {"lstVListaUscite", 1, {"09/01/2020", "11/01/2020", "04/01/2020"}},   // Ruota descending
        {"lstVListaUscite", 2, {"11/01/2020", "04/01/2020", "09/01/2020"}},   // then Numero ascending
        {"ListViewOrdin2", 2, {"Alg. B", "Alg. A", "Alg. C"}},               // first click ascending
        {"ListViewOrdin2", 2, {"Alg. C", "Alg. A", "Alg. B"}},
        {"ListViewOrdin2", 3, {"Alg. B", "Alg. A", "Alg. C"}},               // % Pres. by value
        // "Data sortita" sorts on the winning draw (P2); the list opened ascending, so descending.
        {"lvListaPrevisioni", 8, {"09/01/2020", "04/01/2020", "11/01/2020"}},
        {"lvListaPrevisioni", 0, {"04/01/2020", "09/01/2020", "11/01/2020"}},
    };
    for (const auto& p : passi) {
        clic(p.lista, p.colonna);
        EXPECT_EQ(Colonna0(f, p.lista), p.atteso) << p.lista << " " << p.colonna;
    }
    // The window keeps draw order underneath.
    EXPECT_EQ(f->Risultati().Uscite().back().Record, 103);
    EXPECT_EQ(f->Verifica().RigheVerifica().front().Testi[11], "  100");
    // No list edits in place, even on a slow second click.
    for (const char* l : {"ListViewOrdin2", "lstVListaUscite", "lvListaPrevisioni", "lvConvergenze", "lvListaFinale"}) {
        auto* v = Controllo<QTreeView>(f, l);
        EXPECT_EQ(v->editTriggers(), QAbstractItemView::NoEditTriggers) << l;
        if (v->model()->rowCount() > 0) {
            EXPECT_FALSE(v->model()->flags(v->model()->index(0, 0)) & Qt::ItemIsEditable) << l;
        }
    }
}

TEST_F(CostruttoreTest, SelezioneECopiaDegliAlgoritmi)
{
    auto* f = Apri();
    f->Risultati().MostraRisultati(TreAlgoritmi());
    // The model keeps input order while the view shows the best first, so row 1 is Alg. B and row
    // 2 carries codiceC.
    auto* m = Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello();
    EXPECT_EQ(m->RigheSpuntate(), std::vector<int>{1});
    EXPECT_EQ(m->Etichetta(2), "codiceC");
    // Copies only the ticked rows into ListViewOrdin3, keeping each row's code.
    f->Risultati().CopiaAlgoritmiSelezionati();
    EXPECT_EQ(Colonna0(f, "ListViewOrdin3"), QStringList{"Alg. B"});
    EXPECT_EQ(Controllo<ListaNumerica>(f, "ListViewOrdin3")->Modello()->Etichetta(0), "codiceB");
    // The first click ticks all three rows; the second unticks them all.
    Clic(f, "chkSeleziona");
    EXPECT_EQ(m->RigheSpuntate(), (std::vector<int>{0, 1, 2}));
    Clic(f, "chkSeleziona");
    EXPECT_TRUE(m->RigheSpuntate().empty());
}

TEST_F(CostruttoreTest, AzzeraRisultatiSvuotaSoloLeSueListe)
{
    auto* f = Apri();
    // Fills a ModelloTesti list with one row of "x" texts. The ASSERT inside the lambda ends only
    // the lambda, not the test.
    auto testi = [f](const char* lista, int colonne) {
        auto* m = dynamic_cast<ModelloTesti*>(Controllo<ListaNumerica>(f, lista)->Modello());
        ASSERT_NE(m, nullptr) << lista;
        m->Imposta({std::vector<std::string>(static_cast<std::size_t>(colonne), "x")});
    };
    f->Risultati().MostraUscite(TreUscite());
    f->Risultati().MostraRisultati(TreAlgoritmi());
    f->Risultati().CopiaAlgoritmiSelezionati();
    f->Verifica().MostraVerifica(TreCasi());
    testi("ListViewOrdin", 4);
    // The reference dynamic_cast throws if the list holds another model type.
    dynamic_cast<ModelloRighe<Costruttore::RigaCopertura>&>(*Controllo<ListaNumerica>(f, "lvListaFinale")->Modello())
        .Imposta({Costruttore::RigaCopertura{"01/01/2024", {}}});
    dynamic_cast<ModelloRighe<Costruttore::RiepilogoCopertura>&>(*Controllo<ListaNumerica>(f, "lvRiepilogoCoperture")->Modello())
        .Imposta({Costruttore::RiepilogoCopertura{"x", "1", "1"}});
    testi("lvConvergenze", 2);
    testi("ListViewAlgoLunghetta", 2);
    for (const char* n : {"lblSortite", "lblCapo", "lblPrevisioni", "lblCapoAbbinamenti", "lblDescrizioneRisultatiOttenuti",
                          "lblTotaleCopertura"})
        Controllo<QLabel>(f, n)->setText("pieno");
    for (const char* n : {"txtCapoGioco", "txtAlgoritmoCapogioco", "txtLunghetta", "txtRuotaMigliore"}) {
        Controllo<QLineEdit>(f, n)->setText("pieno");
        Controllo(f, n)->setProperty("Tag", "codice");
    }
    Controllo<QListWidget>(f, "lstNumeriAbbinati")->addItem("12");
    // Enables a report button so its disabling can be seen after the reset.
    Controllo(f, "cmdReport_0")->setEnabled(true);

    f->AzzeraRisultati();
    for (const char* l : {"ListViewOrdin", "ListViewOrdin2", "ListViewOrdin3", "lvListaPrevisioni", "lvListaFinale",
                          "lvRiepilogoCoperture", "ListViewAlgoLunghetta"})
        EXPECT_EQ(Controllo<QTreeView>(f, l)->model()->rowCount(), 0) << l;
    // The occurrences list keeps its three rows and lvConvergenze its one row; AzzeraRisultati
    // leaves both alone.
    EXPECT_EQ(Controllo<QTreeView>(f, "lstVListaUscite")->model()->rowCount(), 3);
    EXPECT_EQ(Controllo<QTreeView>(f, "lvConvergenze")->model()->rowCount(), 1);
    for (const char* n : {"lblSortite", "lblCapo", "lblPrevisioni", "lblCapoAbbinamenti", "txtCapoGioco",
                          "txtAlgoritmoCapogioco", "txtLunghetta", "txtRuotaMigliore", "lblTotaleCopertura"})
        EXPECT_EQ(Testo(f, n), "") << n;
    EXPECT_EQ(Controllo(f, "txtCapoGioco")->property("Tag").toString(), "");
    EXPECT_EQ(Controllo(f, "txtAlgoritmoCapogioco")->property("Tag").toString(), "");
    // The description label goes back to its opening text rather than to empty.
    EXPECT_EQ(Testo(f, "lblDescrizioneRisultatiOttenuti"), "Risultati ottenuti");
    EXPECT_EQ(Controllo<QListWidget>(f, "lstNumeriAbbinati")->count(), 0);
    EXPECT_FALSE(Controllo(f, "cmdReport_0")->isEnabled());
}

TEST_F(CostruttoreTest, LaLunghettaSiSvuotaDaSola)
{
    auto* f = Apri();
    Controllo<QLineEdit>(f, "txtLunghetta")->setText("1 2 3");
    Controllo<QLabel>(f, "lblSortite")->setText("4");
    // Changing the lunghetta size clears the lunghetta.
    Scegli(f, "cboNumeriLunga", "8");
    EXPECT_EQ(Testo(f, "txtLunghetta"), "");
    Controllo<QLineEdit>(f, "txtLunghetta")->setText("1 2 3");
    // The best-wheel option clears the lunghetta too, while lblSortite keeps its "4".
    Clic(f, "chkRuotaMigliore");
    EXPECT_EQ(Testo(f, "txtLunghetta"), "");
    EXPECT_EQ(Testo(f, "lblSortite"), "4");
}

TEST_F(CostruttoreTest, OpzioniRaccolteDaiControlli)
{
    auto* f = Apri();
    Scegli(f, "cboNumero", "45");
    Clic(f, "optPosizioni_1");
    Clic(f, "chkPosizione_4");
    Clic(f, "optPeriodo_1");
    Controllo<QLineEdit>(f, "txtColpi")->setText("12");
    Clic(f, "chkOper_1");
    // Opzioni gathers its values from the controls as they are at the moment of the call.
    const auto o = f->Opzioni().Opzioni();
    EXPECT_EQ(o.Numero, "45");
    EXPECT_TRUE(o.PosizioneDeterminata);
    // Choosing the determined position and ticking box 4 leaves slot 4 as the only true slot.
    EXPECT_EQ(o.Posizioni, (std::array<bool, 6>{false, false, false, false, true, false}));
    EXPECT_FALSE(o.PeriodoPerDate);
    // The sortite count keeps its opening value of 10 after the period switches to sortite.
    EXPECT_EQ(o.Sortite, "10");
    EXPECT_EQ(o.Colpi, "12");
    EXPECT_EQ(o.Al, "21/08/2026");
    EXPECT_EQ(o.Dal, "23/08/2016");
    // Clicking chkOper_1 clears slot 1, so slots 0 and 2 must start ticked.
    EXPECT_EQ(o.Operazioni, (std::array<bool, 3>{true, false, true}));
    EXPECT_TRUE(o.RuoteRicerca[1]);
    // Comes from chkUltime, which is ticked on opening though hidden.
    EXPECT_TRUE(o.ControllaUltime);
}

TEST_F(CostruttoreTest, TabellaTerzineSpedita)
{
    // Copies the shipped terzine table from the data folder set by STELLVORO_DATI into the program
    // folder.
    std::filesystem::copy_file(std::filesystem::path(STELLVORO_DATI) / "Terzine.txt",
                               amb.cartella.Percorso() / "Terzine.txt");
    auto* f = Apri("", false);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    // The table loads with no message and no dialog, and Terzine holds entries 1 through 1002.
    EXPECT_EQ(f->Sessione().Terzine[1], (std::array<std::int16_t, 3>{1, 2, 3}));
    EXPECT_EQ(f->Sessione().Terzine[345], (std::array<std::int16_t, 3>{9, 51, 58}));
    EXPECT_EQ(f->Sessione().Terzine[1002], (std::array<std::int16_t, 3>{31, 79, 80}));
    EXPECT_EQ(f->Sessione().Vertibili[19], 11);
    // The names of the positions come with the window's tables.
    EXPECT_EQ(f->Sessione().DescrizioniPosizioni[8], "3' su CA");
    EXPECT_EQ(f->Sessione().DescrizioniPosizioni[55], "5' su NZ");
}

} // namespace
