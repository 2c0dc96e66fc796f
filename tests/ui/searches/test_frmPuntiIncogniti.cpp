/*
 * GoogleTest tests that drive the quaterna window's unknown-points counterpart, frmPuntiIncogniti,
 * only through its named child controls and the models behind its lists. They cover: opening from
 * the main window, the state at first opening, the check of a shown draw, date navigation,
 * historical checks, the summary over all wheels, and reports to file and printer. The
 * PuntiIncognitiTest fixture owns a Prova::AmbienteFinestre whose folder, message, dialog and
 * print queues the tests fill before acting and inspect afterwards. Most tests call Apri before
 * touching any control, so the archives are in place when the window is built.
 * PuntiIncognitiFixtureTest swaps the shipped archives for short synthetic Bari series, so the
 * expected counts can be traced by hand.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QRadioButton>
#include <QTreeView>
#include <QAbstractButton>
#include <QTest>
#include <cstdio>
#include <filesystem>

#include "core/app/Lotto.h"
#include "core/base/Calendario.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "ui/app/frmMain.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/frmHelp.h"
#include "ui/searches/frmPuntiIncogniti.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// The text file of the verification of Bari on 30/06/2026, byte for byte.
const char* const ATTESO =
    "I punti incogniti ruota BARI estrazione del 30/06/2026\r\n"
    "Cinquina estratta: 24.34.77.49.16 - Somma: 20\r\n"
    "Serie calcolata  : 38.78.13.13.14 - Somma: 66 - Punto di proiezione: 54\r\n"
    "          \r\n"
    "*-------*----*----*----*----*----*-----*-----*-----*-----*-----*\r\n"
    "| Colpo | 1' | 2' | 3' | 4' | 5' |   E |   A |   T |  Es |  As |\r\n"
    "*-------*----*----*----*----*----*-----*-----*-----*-----*-----*\r\n"
    "          \r\n"
    "    1     62   88   78    1   70     1                                               \r\n"
    "    4     31   53   78   76   37     1                                               \r\n"
    "    7     42   14   74   44    5     1                                               \r\n"
    "    8     48   66    9   78   35     1                 1                             \r\n"
    "   10     37   63   29   38   39     1                                               \r\n"
    "                                   ____  ____  ____  ____  ____                      \r\n"
    "  Totali                             5     0     0     1     0                       \r\n";

using Prova::Controllo;
using Prova::Testo;

// Fixture with static readers of control state, shared by both test classes; amb is the only
// member, and GoogleTest builds a fresh fixture for every test.
class PuntiIncognitiTest : public ::testing::Test {
protected:
    // Opens the window on the shipped archives, with an optional settings text; an empty string
    // from Apri means the folder opened without error text.
    frmPuntiIncogniti* Apri(const std::string& impostazioni = "")
    {
        amb.cartella.ArchiviSpediti();
        // Written after the archives and before Apri and Mostra, so the window built afterwards
        // reads these settings; RuotaMemorizzataGuastaMostraBari depends on this order.
        if (!impostazioni.empty()) amb.cartella.Impostazioni(impostazioni);
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Mostra<frmPuntiIncogniti>(nullptr);
    }
    // Reads every column of one row through the model's display role, so the strings compared keep
    // the padding the view shows, e.g. " 9" or "  5".
    static QStringList Riga(QWidget* f, const char* lista, int riga)
    {
        auto* m = Controllo<QTreeView>(f, lista)->model();
        QStringList l;
        for (int c = 0; c < m->columnCount(); ++c) l << m->index(riga, c).data().toString();
        return l;
    }
    static int Righe(QWidget* f, const char* lista) { return Controllo<QTreeView>(f, lista)->model()->rowCount(); }
    // Reads any role of one cell; the tests use it for the foreground colour and the font of list
    // cells.
    static QVariant Dato(QWidget* f, const char* lista, int riga, int colonna, int ruolo)
    {
        return Controllo<QTreeView>(f, lista)->model()->index(riga, colonna).data(ruolo);
    }
    // Reads the five labels prefisso1 to prefisso5 in that order, e.g. lblRisultato_1 to
    // lblRisultato_5.
    static QStringList Etichette(QWidget* f, const QString& prefisso)
    {
        QStringList l;
        for (int i = 1; i <= 5; ++i) l << Testo(f, prefisso + QString::number(i));
        return l;
    }
    // Takes the seven characters from the first '#' in the style sheet, e.g. "color: #0000c0"
    // gives "#0000c0"; only the first colour in the sheet is seen.
    static QString Colore(QWidget* f, const QString& nome)
    {
        const QString s = Controllo<QLabel>(f, nome)->styleSheet();
        return s.mid(s.indexOf('#'), 7);
    }
    static bool Grassetto(QWidget* f, const QString& nome) { return Controllo<QLabel>(f, nome)->font().bold(); }
    // The text is parsed as dd/MM/yyyy, the same form the pickers display and Data returns.
    static void ImpostaData(QWidget* f, const char* nome, const QString& data)
    {
        Controllo<QDateEdit>(f, nome)->setDate(QDate::fromString(data, "dd/MM/yyyy"));
    }
    static QString Data(QWidget* f, const char* nome) { return Controllo<QDateEdit>(f, nome)->text(); }
    // The picker's "Tag" property holds a draw number: Navigazione expects "1" at 07/01/1871 and
    // "10914" at 21/08/2026, and maps it back with Lotto::DataEstrazione.
    static QString Tag(QWidget* f, const char* nome) { return Controllo<QWidget>(f, nome)->property("Tag").toString(); }
    // The draw of a date, as typed and confirmed.
    static void VaiA(QWidget* f, const QString& data)
    {
        // Setting the date alone is not the step under test; the press on cmdOkData confirms it,
        // as Navigazione also does for non-draw dates.
        ImpostaData(f, "DTPickerA", data);
        Prova::Premi(f, "cmdOkData");
    }
    Prova::AmbienteFinestre amb;
};

// The menu entry opens the window as a child of the main window, and cmdProcedura leaves that same
// single instance in place. Closing it stores its left and top positions in the Forms section.
TEST_F(PuntiIncognitiTest, AppertaDallaFinestraPrincipaleUnaSolaVolta)
{
    amb.cartella.ArchiviSpediti();
    // The program folder is static, so it is set before frmMain is built and cleared at the end to
    // keep it out of later tests.
    frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    auto* principale = new frmMain;
    ASSERT_TRUE(principale->AvvioRiuscito());
    principale->show();
    EXPECT_TRUE(Controllo(principale, "cmdProcedura")->isEnabled());
    auto* voce = principale->findChild<QAction*>("mnuUtilityPuntiIncogniti");
    ASSERT_NE(voce, nullptr);
    EXPECT_TRUE(voce->isEnabled());
    Prova::Premi(principale, "mnuUtilityPuntiIncogniti");
    auto* f = Finestre::Istanza<frmPuntiIncogniti>();
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), "I punti incogniti");
    EXPECT_EQ(f->parentWidget(), principale);
    EXPECT_TRUE(f->isVisible());
    Prova::Premi(principale, "cmdProcedura");
    EXPECT_EQ(Finestre::Istanza<frmPuntiIncogniti>(), f);
    f->close();
    // Lets the close be handled before the position keys are read back.
    Prova::ElaboraEventi();
    EXPECT_NE(ModGestioneIni::Leggi("Forms", "PuntiIncognitiLeft", ""), "");
    EXPECT_NE(ModGestioneIni::Leggi("Forms", "PuntiIncognitiTop", ""), "");
    frmMain::ImpostaCartellaProgramma({});
}

// First opening on the shipped archives: only Bari ticked, the last draw 21/08/2026 (number 10914)
// shown, and the historical range starting at 05/01/1946.
TEST_F(PuntiIncognitiTest, StatoAllaPrimaApertura)
{
    auto* f = Apri();
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(i))->isChecked(), i == 1) << i;
    EXPECT_EQ(f->RuotaScelta(), 1);
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    EXPECT_EQ(Tag(f, "DTPickerA"), "10914");
    EXPECT_EQ(Data(f, "DTPickerDa"), "05/01/1946");
    EXPECT_EQ(Etichette(f, "lblEstrazione_"), QStringList({"81", "63", "87", "20", "64"}));
    EXPECT_EQ(Testo(f, "lblSommaIgnotaPreCalcolo"), "9");
    EXPECT_EQ(Testo(f, "lblProiezione"), "76");
    EXPECT_EQ(Etichette(f, "lblRisultato_"), QStringList({"12", "67", "6", "72", "32"}));
    for (int i = 1; i <= 5; ++i) {
        // At the last draw no result number repeats, so all five are plain blue;
        // VerificaDellEstrazioneMostrata shows the red bold case.
        EXPECT_EQ(Colore(f, QString("lblRisultato_%1").arg(i)), "#0000c0");
        EXPECT_FALSE(Grassetto(f, QString("lblRisultato_%1").arg(i)));
    }
    EXPECT_EQ(Testo(f, "lblSommaEstrazione"), "45");
    EXPECT_EQ(Testo(f, "lblSommaIgnota"), "9");
    EXPECT_EQ(Righe(f, "ListViewNumeri"), 0);
    EXPECT_EQ(Testo(f, "cboSorte"), "Ambi");
    EXPECT_EQ(Testo(f, "txtNumeroVolte"), "10");
    EXPECT_TRUE(Controllo<QRadioButton>(f, "optVerificaTutte_0")->isChecked());
    EXPECT_EQ(Controllo<QTreeView>(f, "ListViewStorico")->model()->columnCount(), 11);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// On 30/06/2026 the series 38 78 13 13 14 holds 13 twice, at positions 3 and 4, and only those two
// labels turn red and bold. The seven list rows are five colpi, a rule row and the totals,
// matching ATTESO.
TEST_F(PuntiIncognitiTest, VerificaDellEstrazioneMostrata)
{
    auto* f = Apri();
    VaiA(f, "30/06/2026");
    EXPECT_EQ(Etichette(f, "lblRisultato_"), QStringList({"38", "78", "13", "13", "14"}));
    for (int i = 1; i <= 5; ++i) {
        const QString n = QString("lblRisultato_%1").arg(i);
        const bool ripetuto = i == 3 || i == 4;
        EXPECT_EQ(Colore(f, n), ripetuto ? "#c00000" : "#0000c0") << i;
        EXPECT_EQ(Grassetto(f, n), ripetuto) << i;
    }
    // Five colpo rows, then the underscore rule at row 5 and the totals at row 6.
    ASSERT_EQ(Righe(f, "ListViewNumeri"), 7);
    QStringList colpi;
    for (int r = 0; r < 5; ++r) colpi << Riga(f, "ListViewNumeri", r)[0].trimmed();
    EXPECT_EQ(colpi, QStringList({"1", "4", "7", "8", "10"}));
    EXPECT_EQ(Riga(f, "ListViewNumeri", 6),
              QStringList({"Totali", " ", " ", " ", " ", " ", "  5", "  0", "  0", "  1", "  0"}));
    // Row 3 is colpo 8, the row whose tenth column holds the single 1 also seen in ATTESO.
    const QStringList otto = Riga(f, "ListViewNumeri", 3);
    EXPECT_EQ(otto.mid(1, 5), QStringList({"48", "66", " 9", "78", "35"}));
    EXPECT_EQ(otto[9], "1");
    // Within that row the cells differ: column 2 green and bold, column 4 red, and the colpo
    // column 0 dark green.
    EXPECT_EQ(Dato(f, "ListViewNumeri", 3, 2, Qt::ForegroundRole).value<QColor>(), QColor(0, 128, 0));
    EXPECT_TRUE(Dato(f, "ListViewNumeri", 3, 2, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(Dato(f, "ListViewNumeri", 3, 4, Qt::ForegroundRole).value<QColor>(), QColor(255, 0, 0));
    EXPECT_EQ(Dato(f, "ListViewNumeri", 3, 0, Qt::ForegroundRole).value<QColor>(), QColor(0, 64, 0));
}

// Each case places the picker on a start date, sets the static CercaPrecedente flag, and for
// cmdOkData types the target without confirming, then presses the command. Prec at the first draw
// and Succ at the last stay put, and cmdUltima jumps to the last draw. The non-draw date
// 01/07/2026 resolves forward to 02/07/2026, or back to 30/06/2026 when the flag is set.
TEST_F(PuntiIncognitiTest, Navigazione)
{
    auto* f = Apri();
    struct Caso { const char* data; const char* comando; bool precedente; const char* attesa; const char* tag; bool messaggio; };
    const Caso casi[] = {
        {"07/01/1871", "cmdDataPrec", false, "07/01/1871", "1", false},
        {"21/08/2026", "cmdDataSucc", false, "21/08/2026", "10914", false},
        {"30/06/2026", "cmdUltima", false, "21/08/2026", "10914", false},
        {"01/07/2026", "cmdOkData", false, "02/07/2026", nullptr, false},
        {"01/07/2026", "cmdOkData", true, "30/06/2026", nullptr, false},
    };
    for (const auto& c : casi) {
        // The flag is global, so it is cleared before VaiA to keep the previous case's value from
        // steering this positioning.
        Lotto::CercaPrecedente = false;
        const bool ok = std::string(c.comando) == "cmdOkData";
        // cmdOkData cases start from 21/08/2026, so the typed 01/07/2026 is a real change
        // confirmed by the press.
        VaiA(f, ok ? "21/08/2026" : c.data);
        Lotto::CercaPrecedente = c.precedente;
        if (ok) ImpostaData(f, "DTPickerA", c.data);
        Prova::Premi(f, c.comando);
        EXPECT_EQ(Data(f, "DTPickerA"), c.attesa) << c.data << " " << c.comando;
        // When no tag is given, the draw number is checked by mapping it back to the expected
        // date.
        if (c.tag) EXPECT_EQ(Tag(f, "DTPickerA"), c.tag) << c.comando;
        else EXPECT_EQ(Lotto::DataEstrazione(Tag(f, "DTPickerA").toInt()), c.attesa);
    }
    // Cleared again so the rest of this test and later tests start searching forward.
    Lotto::CercaPrecedente = false;
    // A date after the last draw: the lookup's message and nothing changes.
    VaiA(f, "30/06/2026");
    const QStringList serie = Etichette(f, "lblRisultato_");
    const int righe = Righe(f, "ListViewNumeri");
    const QString tag = Tag(f, "DTPickerA");
    amb.messaggi.Svuota();
    // 22/08/2026 is one day after the last draw: exactly one message, and the series, rows and
    // draw number all remain those of 30/06/2026.
    VaiA(f, "22/08/2026");
    EXPECT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(Etichette(f, "lblRisultato_"), serie);
    EXPECT_EQ(Righe(f, "ListViewNumeri"), righe);
    EXPECT_EQ(Tag(f, "DTPickerA"), tag);
}

// Bari on 30/06/2004 and then wheel 11, which holds zeros on that date. The drawn numbers, the
// series and the sum before the calculation show 0, 0 and 90, all five results are red and bold,
// and no colpo rows appear.
TEST_F(PuntiIncognitiTest, RuotaSenzaNumeri)
{
    auto* f = Apri();
    VaiA(f, "30/06/2004");
    Controllo<QAbstractButton>(f, "chkRuota_11")->click();
    EXPECT_EQ(f->RuotaScelta(), 11);
    EXPECT_EQ(Etichette(f, "lblEstrazione_"), QStringList({"0", "0", "0", "0", "0"}));
    EXPECT_EQ(Testo(f, "lblSommaIgnotaPreCalcolo"), "90");
    EXPECT_EQ(Etichette(f, "lblRisultato_"), QStringList({"0", "0", "0", "0", "0"}));
    for (int i = 1; i <= 5; ++i) {
        EXPECT_EQ(Colore(f, QString("lblRisultato_%1").arg(i)), "#c00000");
        EXPECT_TRUE(Grassetto(f, QString("lblRisultato_%1").arg(i)));
    }
    EXPECT_EQ(Righe(f, "ListViewNumeri"), 0);
    // The choice is saved as eleven Y/N flags, one per box, with Y only at position 11.
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), "NNNNNNNNNNY");
    // Clicking box 11 replaces the earlier Bari choice instead of adding to it.
    for (int i = 1; i <= 11; ++i)
        EXPECT_EQ(Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(i))->isChecked(), i == 11);
}

TEST_F(PuntiIncognitiTest, AiutoDellaFinestra)
{
    auto* f = Apri();
    // The help text is copied into the test folder after opening and before the press, from the
    // data folder named by STELLVORO_DATI.
    std::filesystem::copy_file(std::filesystem::path(STELLVORO_DATI) / "HelpUtility.txt",
                               amb.cartella.Percorso() / "HelpUtility.txt");
    Prova::Premi(f, "cmdAiuto");
    auto* guida = Finestre::Istanza<frmHelp>();
    ASSERT_NE(guida, nullptr);
    EXPECT_EQ(guida->windowTitle().trimmed(), "Punti incogniti");
}

// A stored wheel string with no Y falls back to Bari, both in RuotaScelta and in the ticked box.
TEST_F(PuntiIncognitiTest, RuotaMemorizzataGuastaMostraBari)
{
    auto* f = Apri("[Settings]\r\nRuota=NNNNNNNNNNN\r\n");
    EXPECT_EQ(f->RuotaScelta(), 1);
    EXPECT_TRUE(Controllo<QAbstractButton>(f, "chkRuota_1")->isChecked());
}

// A historical check with the opening values: Bari, sorte Ambi and 10 colpi. The description
// counts 1587 winning plays out of 6999 with 8 still in play, and its Tag holds the percentage
// zero-padded to "022,7". The last list row holds the totals, the one before it the rule, and the
// progress bar ends at its maximum.
TEST_F(PuntiIncognitiTest, VerificaStoricaConIValoriDiApertura)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    Prova::Anteprima(f, "frmPuntiIncogniti");
    EXPECT_EQ(Testo(f, "lblDescrizione"),
              "Giocate vincenti entro 10 colpi: 1587 su 6999 (22,7 %) - In gioco: 8 - Media colpi: 5,3");
    EXPECT_EQ(Tag(f, "lblDescrizione"), "022,7");
    ASSERT_EQ(Righe(f, "ListViewStorico"), 1597);
    EXPECT_EQ(Riga(f, "ListViewStorico", 1596),
              QStringList({" ", " ", " ", "Totali", "", " ", "-", "1556", "60", "-", "153"}));
    EXPECT_EQ(Riga(f, "ListViewStorico", 1595)[6], "___");
    EXPECT_TRUE(Controllo<QWidget>(f, "ListViewStorico")->isVisible());
    EXPECT_FALSE(Controllo<QWidget>(f, "ListViewRiepilogo")->isVisible());
    auto* barra = Controllo<QProgressBar>(f, "ProgressBar1");
    EXPECT_EQ(barra->value(), barra->maximum());

    // A click on a play row shows its draw; with "Ambi somme a tutte!" it only empties the list.
    const QString data = Riga(f, "ListViewStorico", 0)[0];
    Controllo<ListaNumerica>(f, "ListViewStorico")->RigaCliccata(0);
    EXPECT_EQ(Data(f, "DTPickerA"), data);
    // The list shows the drawn numbers as " 1. 2. 3. 4. 6"; without spaces this equals the five
    // labels joined with dots.
    EXPECT_EQ(Etichette(f, "lblEstrazione_").join("."), Riga(f, "ListViewStorico", 0)[1].remove(' '));
    // Index 3 of cboSorte is "Ambi somme a tutte!", as the print heading in
    // RapportiSuFileEInStampa confirms.
    Controllo<QComboBox>(f, "cboSorte")->setCurrentIndex(3);
    // With that sorte the click leaves the date as it was and only empties the colpo list.
    Controllo<ListaNumerica>(f, "ListViewStorico")->RigaCliccata(0);
    EXPECT_EQ(Righe(f, "ListViewNumeri"), 0);
    EXPECT_EQ(Data(f, "DTPickerA"), data);
}

// Three historical runs with different wheel, range, sorte (1-based), radio choice and colpi.
// Column 6's header reads "Ruota" for sorte 4 and "E" otherwise. Wheel 11 in 1990 yields "nessuna
// giocata.", and a single colpo switches the wording to "Vincenti in 1 colpo:".
TEST_F(PuntiIncognitiTest, AltreVerificheStoriche)
{
    auto* f = Apri();
    struct Caso { const char* dal; const char* al; int ruota; int sorte; bool tutte; const char* colpi; const char* descrizione; };
    const Caso casi[] = {
        {"02/01/2026", "21/08/2026", 11, 3, true, "10", "Giocate vincenti entro 10 colpi: "},
        {"02/01/1990", "30/12/1990", 11, 1, false, "10", "Giocate vincenti entro 10 colpi: nessuna giocata."},
        {"30/06/2026", "30/06/2026", 1, 4, false, "1", "Vincenti in 1 colpo: "},
    };
    for (const auto& c : casi) {
        // A click on a box makes that wheel the only one chosen, as RuotaSenzaNumeri shows.
        Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(c.ruota))->click();
        ImpostaData(f, "DTPickerDa", c.dal);
        ImpostaData(f, "DTPickerA", c.al);
        // The combo index is zero-based, so sorte 4 selects index 3.
        Controllo<QComboBox>(f, "cboSorte")->setCurrentIndex(c.sorte - 1);
        Controllo<QRadioButton>(f, c.tutte ? "optVerificaTutte_1" : "optVerificaTutte_0")->setChecked(true);
        Prova::Scrivi(f, "txtNumeroVolte", c.colpi);
        Prova::Premi(f, "cmdCalcola");
        EXPECT_TRUE(Testo(f, "lblDescrizione").startsWith(c.descrizione)) << Testo(f, "lblDescrizione").toStdString();
        const QString titolo = Controllo<QTreeView>(f, "ListViewStorico")->model()->headerData(6, Qt::Horizontal).toString();
        EXPECT_EQ(titolo, c.sorte == 4 ? "Ruota" : "E");
    }
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // Refusals: their messages, the list and the description kept.
    const int righe = Righe(f, "ListViewStorico");
    const QString descrizione = Testo(f, "lblDescrizione");
    ImpostaData(f, "DTPickerDa", "21/08/2026");
    ImpostaData(f, "DTPickerA", "30/06/2026");
    // A start date after the end date gives a message titled "Errore".
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Data inizio ricerca maggiore della data fine ricerca!");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    ImpostaData(f, "DTPickerDa", "30/06/2026");
    // Both an empty box and 0 give the same colpi message; with the date message that makes three
    // in all.
    for (const char* colpi : {"", "0"}) {
        Prova::Scrivi(f, "txtNumeroVolte", colpi);
        Prova::Premi(f, "cmdCalcola");
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Inserisci il n. di colpi in cui verificare i risultati!");
    }
    EXPECT_EQ(amb.messaggi.Tutti().size(), 3u);
    EXPECT_EQ(Righe(f, "ListViewStorico"), righe);
    EXPECT_EQ(Testo(f, "lblDescrizione"), descrizione);
    // Letters typed in the colpi box are dropped.
    Controllo<QLineEdit>(f, "txtNumeroVolte")->clear();
    // Typed key by key, the letter is dropped and the digits on either side of it are kept, giving
    // "12".
    QTest::keyClicks(Controllo<QLineEdit>(f, "txtNumeroVolte"), "1a2");
    EXPECT_EQ(Testo(f, "txtNumeroVolte"), "12");
}

// cmdCalcola runs first, so a historical list exists before cmdCalcolaTutte replaces it. The
// summary holds 11 rows, BA first and NZ last. Row 0 is red and the others blue, all bold, and row
// 0 repeats the description of the single Bari run.
TEST_F(PuntiIncognitiTest, RiepilogoDiTutteLeRuote)
{
    auto* f = Apri();
    const QStringList estratti = Etichette(f, "lblEstrazione_");
    Prova::Premi(f, "cmdCalcola");
    Prova::Premi(f, "cmdCalcolaTutte");
    ASSERT_EQ(Righe(f, "ListViewRiepilogo"), 11);
    for (int r = 0; r < 11; ++r) {
        const QColor c = Dato(f, "ListViewRiepilogo", r, 0, Qt::ForegroundRole).value<QColor>();
        EXPECT_EQ(c, r == 0 ? QColor(255, 0, 0) : QColor(0, 0, 192)) << r;
        EXPECT_TRUE(Dato(f, "ListViewRiepilogo", r, 0, Qt::FontRole).value<QFont>().bold());
    }
    EXPECT_EQ(Riga(f, "ListViewRiepilogo", 0),
              QStringList({"BA", "Giocate vincenti entro 10 colpi: 1587 su 6999 (22,7 %) - In gioco: 8 - Media colpi: 5,3"}));
    EXPECT_EQ(Riga(f, "ListViewRiepilogo", 10)[0], "NZ");
    // The summary does not change the chosen wheel or its saved Y/N string, both still Bari only.
    EXPECT_EQ(f->RuotaScelta(), 1);
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), "YNNNNNNNNNN");
    EXPECT_FALSE(Controllo<QWidget>(f, "ListViewStorico")->isVisible());
    EXPECT_TRUE(Controllo<QWidget>(f, "ListViewRiepilogo")->isVisible());
    EXPECT_EQ(Righe(f, "ListViewStorico"), 0);
    EXPECT_EQ(Testo(f, "lblDescrizione"), "");
    EXPECT_EQ(Righe(f, "ListViewNumeri"), 0);
    EXPECT_EQ(Etichette(f, "lblEstrazione_"), estratti);
    EXPECT_TRUE(amb.messaggi.Vuoto());
    // The historical reports are off while the summary stands in the historical list's place:
    // none answers that there is nothing under a full list. Those of the shown draw stay on.
    EXPECT_FALSE(Controllo<QWidget>(f, "cmdPrintToFile_1")->isEnabled());
    EXPECT_FALSE(Controllo<QWidget>(f, "cmdStampaRisultati_1")->isEnabled());
    EXPECT_TRUE(Controllo<QWidget>(f, "cmdPrintToFile_0")->isEnabled());
    EXPECT_TRUE(Controllo<QWidget>(f, "cmdStampaRisultati_0")->isEnabled());
    // Pressing the disabled buttons yields neither a message nor a dialog.
    Prova::Premi(f, "cmdPrintToFile_1");
    Prova::Premi(f, "cmdStampaRisultati_1");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());

    // A refused input: one message, the summary kept as it was.
    Prova::Scrivi(f, "txtNumeroVolte", "0");
    Prova::Premi(f, "cmdCalcolaTutte");
    EXPECT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(Righe(f, "ListViewRiepilogo"), 11);

    // The historical list back in its place: its reports with it.
    amb.messaggi.Svuota();
    Prova::Scrivi(f, "txtNumeroVolte", "10");
    // A new single-wheel run shows the historical list again and enables its two report buttons.
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(Controllo<QWidget>(f, "ListViewStorico")->isVisible());
    EXPECT_TRUE(Controllo<QWidget>(f, "cmdPrintToFile_1")->isEnabled());
    EXPECT_TRUE(Controllo<QWidget>(f, "cmdStampaRisultati_1")->isEnabled());
    EXPECT_GT(Righe(f, "ListViewStorico"), 0);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// File and print output for the draw shown and for the historical check, driven by the queued
// dialog answers in amb.dialoghi and captured in amb.stampa.
TEST_F(PuntiIncognitiTest, RapportiSuFileEInStampa)
{
    auto* f = Apri();
    const auto cartella = amb.cartella.Percorso();
    // The last draw: nothing to report, before any dialog.
    Prova::Premi(f, "cmdPrintToFile_0");
    Prova::Premi(f, "cmdStampaRisultati_0");
    // No historical check has run yet, so its file button also answers that there is nothing to
    // export.
    Prova::Premi(f, "cmdPrintToFile_1");
    EXPECT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{"Non c'è nulla da esportare!", "Non c'è nulla da stampare!",
                                                                "Non c'è nulla da esportare!"}));
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());

    VaiA(f, "30/06/2026");
    const auto file = cartella / "Punti incogniti BA.txt";
    // The queued path answers the save dialog, whose title, pipe-separated filter and default name
    // "Punti incogniti BA" are then checked.
    amb.dialoghi.fileDaSalvare.push_back(file.string());
    Prova::Premi(f, "cmdPrintToFile_0");
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva risultati su file");
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro, "File di testo (*.txt)|*.txt");
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "Punti incogniti BA");
    const std::string testo = Prova::LeggiFile(file);
    // The comparison covers every byte, including the CRLF line ends and the trailing spaces of
    // each row.
    EXPECT_EQ(testo, std::string(ATTESO));

    // An existing file answered "No" stays as it was; Cancel does nothing.
    Prova::ScriviFile(file, "prima");
    amb.dialoghi.fileDaSalvare.push_back(file.string());
    // The file now exists, so the overwrite question is asked and answered No.
    amb.messaggi.Rispondi(Messaggi::vbNo);
    Prova::Premi(f, "cmdPrintToFile_0");
    EXPECT_EQ(Prova::LeggiFile(file), "prima");
    // This press has no queued path left, so the dialog is cancelled and the file keeps its
    // "prima" content.
    Prova::Premi(f, "cmdPrintToFile_0");
    EXPECT_EQ(Prova::LeggiFile(file), "prima");

    // Two copies, the second on a sheet of its own.
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(f, "cmdStampaRisultati_0");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    ASSERT_EQ(doc.pagine.size(), 2u);
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 12);
    EXPECT_EQ(doc.Testo(1), doc.Testo(0));
    EXPECT_EQ(doc.Testo(0)[1], "  I punti incogniti ruota BARI estrazione del 30/06/2026");

    // The historical heading reads the controls at the moment of the report.
    Controllo<QComboBox>(f, "cboSorte")->setCurrentIndex(3);
    ImpostaData(f, "DTPickerDa", "01/06/2026");
    ImpostaData(f, "DTPickerA", "21/08/2026");
    Prova::Premi(f, "cmdCalcola");
    // The radio changes after the calculation, yet the heading prints "Tutte le vincite", so it
    // follows the control, not the settings of the run.
    Controllo<QRadioButton>(f, "optVerificaTutte_1")->setChecked(true);
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(f, "cmdStampaRisultati_1");
    ASSERT_EQ(amb.stampa.documenti.size(), 2u);
    const auto righe = amb.stampa.documenti[1].Testo(0);
    EXPECT_EQ(amb.stampa.documenti[1].punti, 10);
    EXPECT_EQ(righe[1], " I punti incogniti ruota BARI - Verifica storica dal 01/06/2026 al 21/08/2026");
    EXPECT_EQ(righe[2], " Sorte minima rilevata : Ambi somme a tutte! - Tutte le vincite entro i 10 colpi successivi");
    EXPECT_EQ(righe[3], Testo(f, "lblDescrizione").trimmed().toStdString());
    // At 10 points the heading row carries the "Ruota" column that sorte 4 uses, starting 59
    // characters in.
    EXPECT_EQ(righe[6].substr(59, 20), "| Colpo |Ruota|   A ");
}

// ---- fixtures: a play whose series is 50 57 60 29 73 (Se 16, Si 89), then draws chosen
// around it, every third day from 01/01/2025, on Bari.

const std::vector<int> Giocata{1, 2, 3, 4, 6};
// A draw that contains no number of the series and neither sum, used as filler between the chosen
// draws.
const std::vector<int> Vuota{2, 3, 4, 5, 7};

// Builds one draw per entry with only wheel 1 (Bari) filled, dated 3*i days after 01/01/2025; e.g.
// i = 2 gives 07/01/2025. The 16-byte buffer holds the ten characters of dd/mm/yyyy plus the
// terminator.
std::vector<Prova::Estrazione> Fixture(const std::vector<std::vector<int>>& bari)
{
    std::vector<Prova::Estrazione> e;
    const Calendario::Data primo{1, 1, 2025};
    for (std::size_t i = 0; i < bari.size(); ++i) {
        const auto d = primo.Aggiungi(static_cast<int>(3 * i));
        char t[16];
        std::snprintf(t, sizeof t, "%02d/%02d/%04d", d.giorno, d.mese, d.anno);
        e.push_back(Prova::EstrazioneSulleRuote(t, {{1, bari[i]}}));
    }
    return e;
}

// Replaces the shipped archives with the synthetic Bari draws and a single Super record dated
// 01/01/2025 before opening the window.
class PuntiIncognitiFixtureTest : public PuntiIncognitiTest {
protected:
    frmPuntiIncogniti* ApriFixture(const std::vector<std::vector<int>>& bari)
    {
        amb.cartella.Lotto(Fixture(bari)).Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 8, 1)});
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Mostra<frmPuntiIncogniti>(nullptr);
    }
};

TEST_F(PuntiIncognitiFixtureTest, PagineDellaVerificaInStampa)
{
    for (const int colpiConVincita : {50, 51}) {
        std::vector<std::vector<int>> bari{Giocata};
        for (int i = 0; i < colpiConVincita; ++i) bari.push_back({50, 2, 3, 4, 5});
        auto* f = ApriFixture(bari);
        Prova::Scrivi(f, "txtNumeroVolte", "999");
        VaiA(f, "01/01/2025");
        ASSERT_EQ(Righe(f, "ListViewNumeri"), colpiConVincita + 2);
        amb.dialoghi.copie.push_back(1);
        Prova::Premi(f, "cmdStampaRisultati_0");
        ASSERT_FALSE(amb.stampa.documenti.empty());
        const auto& doc = amb.stampa.documenti.back();
        ASSERT_EQ(doc.pagine.size(), colpiConVincita == 50 ? 1u : 2u) << colpiConVincita;
        EXPECT_EQ(doc.pagine[0].righe.size(), 9u + 52u);
        if (doc.pagine.size() == 2) {
            EXPECT_EQ(doc.pagine[1].righe.size(), 9u + 1u);
            EXPECT_EQ(doc.Testo(1)[1], doc.Testo(0)[1]);
            EXPECT_EQ(doc.Testo(1)[3], doc.Testo(0)[3]);
        }
        // Closed and its events processed before the next round rebuilds the folder and opens a
        // new window.
        f->close();
        Prova::ElaboraEventi();
    }
}

// 67 identical draws give 66 plays inside the range; with sorte 3 (index 2) and 999 colpi none
// wins and all stay in play. Printing splits them into 9 + 67 lines on the first page and 8 + 1 on
// the second, and the second page's fourth line is empty.
TEST_F(PuntiIncognitiFixtureTest, PagineDellaVerificaStoricaInStampa)
{
    // 66 plays, none winning, all in gioco: 66 rows, the rule and the totals.
    auto* f = ApriFixture(std::vector<std::vector<int>>(67, Giocata));
    ImpostaData(f, "DTPickerDa", "01/01/2025");
    Prova::Scrivi(f, "txtNumeroVolte", "999");
    Controllo<QComboBox>(f, "cboSorte")->setCurrentIndex(2);
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Righe(f, "ListViewStorico"), 68);
    EXPECT_EQ(Riga(f, "ListViewStorico", 0),
              QStringList({"01/01/2025", " 1. 2. 3. 4. 6", "16", "50.57.60.29.73", "89", " In ", "gioco", "-933", " ", " ", " "}));
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(f, "cmdStampaRisultati_1");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    // Two copies in one job, the second from a new sheet.
    ASSERT_EQ(doc.pagine.size(), 4u);
    EXPECT_EQ(doc.Testo(2), doc.Testo(0));
    EXPECT_EQ(doc.Testo(3), doc.Testo(1));
    EXPECT_EQ(doc.pagine[0].righe.size(), 9u + 67u);
    EXPECT_EQ(doc.pagine[1].righe.size(), 8u + 1u);
    EXPECT_EQ(doc.Testo(0)[3], "Giocate vincenti entro 999 colpi: 0 su 66");
    EXPECT_EQ(doc.Testo(1)[3], "");
}

TEST_F(PuntiIncognitiFixtureTest, VerificheStoricheSuUnaGiocata)
{
    // Colpo 2: two series numbers and Se; colpo 4: one series number and both sums.
    std::vector<std::vector<int>> bari{Giocata, Vuota, {50, 57, 16, 2, 3}, Vuota, {60, 16, 89, 2, 3}};
    while (bari.size() < 12) bari.push_back(Vuota);
    auto* f = ApriFixture(bari);
    ImpostaData(f, "DTPickerDa", "01/01/2025");
    // A one-day range keeps the play of 01/01/2025 as the only one checked.
    ImpostaData(f, "DTPickerA", "01/01/2025");
    struct Caso { int sorte; bool tutte; std::vector<QStringList> righe; const char* descrizione; };
    const QStringList giocata = {"01/01/2025", " 1. 2. 3. 4. 6", "16", "50.57.60.29.73", "89"};
    const QStringList vuote = {" ", " ", " ", " ", " "};
    // Sorte 1 with all wins lists colpi 2 and 4 under the play, then subtotal, rule and totals.
    // Sorte 3 finds nothing, leaving only the rule and totals. Sorte 4 reports colpo 4 on BA and
    // names BA as the best wheel.
    const Caso casi[] = {
        {1, true,
         {giocata + QStringList{"2", "2", "1", "0", "1", "0"}, vuote + QStringList{"4", "1", "0", "0", "2", "1"},
          {" ", " ", " ", " ", "", "Tot.", "3", "1", "", "3", "1"}, QStringList(11, " "),
          {" ", " ", " ", " ", " ", "", "___", "___", "___", "___", "___"},
          {" ", " ", " ", "Totali", "", " ", "3", "1", "0", "3", "1"}},
         "Giocate vincenti entro 10 colpi: 1 su 1 (100,0 %) - In gioco: 0 - Media colpi: 2,0"},
        {3, false,
         {{" ", " ", " ", " ", " ", "", "___", "___", "___", "___", "___"},
          {" ", " ", " ", "Totali", "", " ", "-", "-", "0", "-", "-"}},
         "Giocate vincenti entro 10 colpi: 0 su 1"},
        {4, true,
         {giocata + QStringList{"4", "BA", "-", "-", "-", "1"}, QStringList(11, " "),
          {" ", " ", " ", " ", " ", " ", "Tot.", " ", " ", " ", "1"}, QStringList(11, " "),
          {" ", " ", " ", "Ruota migliore", " ", " ", "BA", " ", " ", " ", "1"}},
         "Vincenti in 10 colpi: 1 su 1 (100,0 %) - In gioco: 0 - M.colpi: 4,0 - R.migliore: BA "},
    };
    for (const auto& c : casi) {
        Controllo<QComboBox>(f, "cboSorte")->setCurrentIndex(c.sorte - 1);
        Controllo<QRadioButton>(f, c.tutte ? "optVerificaTutte_1" : "optVerificaTutte_0")->setChecked(true);
        Prova::Premi(f, "cmdCalcola");
        std::vector<QStringList> righe;
        for (int r = 0; r < Righe(f, "ListViewStorico"); ++r) righe.push_back(Riga(f, "ListViewStorico", r));
        EXPECT_EQ(righe, c.righe) << c.sorte;
        EXPECT_EQ(Testo(f, "lblDescrizione"), c.descrizione);
    }
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// A plain file named "non una cartella" is given as the folder of the save path, so the write
// cannot succeed. The single message names the target file, and the plain file still reads "x".
TEST_F(PuntiIncognitiFixtureTest, FileNonScrivibile)
{
    std::vector<std::vector<int>> bari{Giocata, {50, 2, 3, 4, 5}};
    auto* f = ApriFixture(bari);
    VaiA(f, "01/01/2025");
    ASSERT_EQ(Righe(f, "ListViewNumeri"), 3);
    const auto file = amb.cartella.Percorso() / "non una cartella";
    Prova::ScriviFile(file, "x");
    amb.dialoghi.fileDaSalvare.push_back((file / "Punti incogniti BA.txt").string());
    Prova::Premi(f, "cmdPrintToFile_0");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_NE(amb.messaggi.Ultimo().testo.find("Punti incogniti BA.txt"), std::string::npos);
    EXPECT_EQ(Prova::LeggiFile(file), "x");
}

} // namespace
