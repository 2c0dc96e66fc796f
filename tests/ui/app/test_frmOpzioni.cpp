#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QCheckBox>
#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <QTextBrowser>
#include <QTimer>
#include <QToolButton>
#include <QWindow>

#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "ui/app/frmOpzioni.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "ui/kit/Finestre.h"
#include "ui/app/modSettaggiRestrizioniFinestre.h"
#include "ui/kit/cHtmlHelp.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// The restriction panel as the main window carries it.
class PannelloPrincipale : public QWidget {
public:
    // Builds by name every widget MostraRestrizioni is expected to look up: frame Picture2,
    // heading Label1, lblNessuna, four lblRestrizioni_i lines and the Cambia button. The geometry
    // set here is only a starting point; the tests expect MostraRestrizioni to move and resize
    // these widgets in twips.
    PannelloPrincipale()
    {
        setObjectName("frmMain");
        auto* pannello = new QFrame(this);
        pannello->setObjectName("Picture2");
        pannello->setGeometry(10, 10, 369, 156);
        auto etichetta = [&](const char* nome, const QString& testo, int x, int y) {
            auto* l = new QLabel(testo, pannello);
            l->setObjectName(nome);
            l->setGeometry(x, y, 330, 18);
            return l;
        };
        etichetta("Label1", "Restrizioni attive in ricerche statistiche:", 8, 8);
        etichetta("lblNessuna", "Nessuna", 282, 8);
        // The four restriction lines start hidden, at y = 34 + 19 * i, which gives 34, 53, 72 and
        // 91 pixels.
        for (int i = 0; i < 4; ++i) etichetta(qPrintable(QString("lblRestrizioni_%1").arg(i)), "", 16, 34 + 19 * i)->hide();
        auto* cambia = new QPushButton("Cambia...", pannello);
        cambia->setObjectName("cmdCambiaImpostazioniRestrizione");
        cambia->setGeometry(140, 114, 90, 28);
        resize(400, 400);
    }
    QWidget* Pezzo(const char* nome) { return Prova::Controllo(this, nome); }
    // Uses isHidden rather than isVisible, so a line's own show/hide state can be read even though
    // this panel is never shown in most tests.
    bool Mostrata(int i) { return !Pezzo(qPrintable(QString("lblRestrizioni_%1").arg(i)))->isHidden(); }
};

class OpzioniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // One Lotto draw and one SuperEnalotto record on 07/01/2006 are enough for Apri to
        // succeed, and Apri reports success with an empty string.
        amb.cartella.Lotto({{"07/01/2006", Prova::RuoteCampione(1)}})
            .Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(amb.cartella.Apri(), "");
        // The stand-in main window listens to confirmed restrictions, as the main window does.
        modSettaggi::AscoltatoriRestrizioni().Aggiungi(&principale, [this] { modSettaggi::MostraRestrizioni(&principale); });
    }
    // This body runs before the member principale is destroyed, so the registered lambda, which
    // refers to principale, is removed before that widget goes away.
    ~OpzioniTest() override { modSettaggi::AscoltatoriRestrizioni().Rimuovi(&principale); }
    void Ini(const std::string& testo) { amb.cartella.Impostazioni(testo); }
    // The "<assente>" default lets a test tell a key that was removed from one that was written
    // empty.
    std::string Chiave(const char* k) { return ModGestioneIni::Leggi("Restrizioni", k, "<assente>"); }
    QCheckBox* Casella(QWidget* f, const QString& nome) { return Prova::Controllo<QCheckBox>(f, nome); }
    QComboBox* Lista(QWidget* f, const QString& nome) { return Prova::Controllo<QComboBox>(f, nome); }

    Prova::AmbienteFinestre amb;
    PannelloPrincipale principale;
};

TEST_F(OpzioniTest, ConfermaScriveLeChiaviEAggiornaIlPannello)
{
    // Stores a number restriction (Numero=Y with a 90-character Numeri list) before the dialog
    // opens. The confirmation below is expected to drop both keys.
    Ini("[Restrizioni]\r\nNumero=Y\r\nNumeri=0" + std::string(89, '1') + "\r\n");
    modSettaggi::MostraRestrizioni(&principale);
    EXPECT_TRUE(principale.Mostrata(0));   // the stored excluded numbers, until the next confirmation

    frmOpzioni f;
    EXPECT_EQ(f.objectName(), "frmOpzioni");
    EXPECT_EQ(f.windowTitle(), "Restrizioni di ricerca");
    // With no day or period keys stored, chkGiorni and chkPeriodo start unticked, so the day boxes
    // and the date combos start disabled.
    EXPECT_FALSE(Casella(&f, "chkDay_1")->isEnabled());
    EXPECT_FALSE(Lista(&f, "cboGiorno_0")->isEnabled());
    Casella(&f, "chkGiorni")->click();
    EXPECT_TRUE(Casella(&f, "chkDay_1")->isEnabled());
    for (int i : {1, 2, 4, 6}) Casella(&f, QString("chkDay_%1").arg(i))->click();   // all ticked at first: leaves 3, 5, 7
    Casella(&f, "chkPeriodo")->click();
    EXPECT_TRUE(Lista(&f, "cboMese_1")->isEnabled());
    Lista(&f, "cboGiorno_0")->setCurrentText("1");
    Lista(&f, "cboMese_0")->setCurrentText("novembre");
    Lista(&f, "cboGiorno_1")->setCurrentText("31");
    Lista(&f, "cboMese_1")->setCurrentText("gennaio");
    Prova::Premi(&f, "cmdOk");

    EXPECT_EQ(f.result(), QDialog::Accepted);
    EXPECT_EQ(Chiave("Giorno"), "Y");
    // Giorni holds one Y/N per chkDay_1..chkDay_7 in order, so unticking 1, 2, 4 and 6 leaves Y
    // only at positions 3, 5 and 7.
    EXPECT_EQ(Chiave("Giorni"), "NNYNYNY");
    // The months were never enabled in this test, so Mese is written N and every month keeps its
    // default tick.
    EXPECT_EQ(Chiave("Mese"), "N");
    EXPECT_EQ(Chiave("Mesi"), "YYYYYYYYYYYY");
    EXPECT_EQ(Chiave("Periodo"), "Y");
    // Dal and Al join the day, padded to two digits, with the month name: day "1" and "novembre"
    // become "01novembre".
    EXPECT_EQ(Chiave("Dal"), "01novembre");
    EXPECT_EQ(Chiave("Al"), "31gennaio");
    // Confirming writes no Numero or Numeri key, and the panel below no longer shows the number
    // line it showed before.
    EXPECT_EQ(Chiave("Numero"), "<assente>");
    EXPECT_EQ(Chiave("Numeri"), "<assente>");

    // The panel: two lines stacked under the heading, "Nessuna" hidden.
    EXPECT_TRUE(principale.Pezzo("lblNessuna")->isHidden());
    EXPECT_FALSE(principale.Mostrata(0));
    EXPECT_TRUE(principale.Mostrata(1));
    EXPECT_FALSE(principale.Mostrata(2));
    EXPECT_TRUE(principale.Mostrata(3));
    EXPECT_EQ(Prova::Testo(&principale, "lblRestrizioni_1"), "-  Su uno o più giorni estrazione");
    EXPECT_EQ(Prova::Testo(&principale, "lblRestrizioni_3"), "-  Periodo dell'anno definito");
    EXPECT_EQ(principale.Pezzo("lblRestrizioni_1")->y(), Finestre::PixelDaTwips(510));
    EXPECT_EQ(principale.Pezzo("lblRestrizioni_3")->y(), Finestre::PixelDaTwips(790));
    EXPECT_EQ(principale.Pezzo("Picture2")->height(), Finestre::PixelDaTwips(1775));
    EXPECT_EQ(principale.Pezzo("cmdCambiaImpostazioniRestrizione")->y(), Finestre::PixelDaTwips(1150));

    // The tables follow at once.
    EXPECT_TRUE(modSettaggi::RispettaRestrizioni("15042006", "7") == false);   // April is outside the period
    // These checks read the restrictions just confirmed, with no reload between cmdOk and the
    // call.
    EXPECT_TRUE(modSettaggi::RispettaRestrizioni("14012006", "7"));
    EXPECT_FALSE(modSettaggi::RispettaRestrizioni("13012006", "6"));
    // No message box was raised during the whole sequence.
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(OpzioniTest, PannelloSenzaRestrizioni)
{
    // With no [Restrizioni] section, only "Nessuna" shows, and the panel keeps its minimum layout:
    // height 1215 twips, button at 590.
    modSettaggi::MostraRestrizioni(&principale);
    EXPECT_FALSE(principale.Pezzo("lblNessuna")->isHidden());
    for (int i = 0; i < 4; ++i) EXPECT_FALSE(principale.Mostrata(i));
    EXPECT_EQ(principale.Pezzo("Picture2")->height(), Finestre::PixelDaTwips(1215));
    EXPECT_EQ(principale.Pezzo("cmdCambiaImpostazioniRestrizione")->y(), Finestre::PixelDaTwips(590));

    // Four lines at 510, 790, 1070, 1350 twips; the panel 2335 high, the button at 1710.
    Ini("[Restrizioni]\r\nNumero=Y\r\nNumeri=0" + std::string(89, '1') +
        "\r\nGiorno=Y\r\nGiorni=NYYYYYY\r\nMese=Y\r\nMesi=NYYYYYYYYYYY\r\nPeriodo=Y\r\n");
    // With all four restrictions set, each gets its line. The expected texts show the order:
    // numbers, weekdays, months, period.
    modSettaggi::MostraRestrizioni(&principale);
    EXPECT_TRUE(principale.Pezzo("lblNessuna")->isHidden());
    const int alti[] = {510, 790, 1070, 1350};
    for (int i = 0; i < 4; ++i) {
        EXPECT_TRUE(principale.Mostrata(i));
        EXPECT_EQ(principale.Pezzo(qPrintable(QString("lblRestrizioni_%1").arg(i)))->y(), Finestre::PixelDaTwips(alti[i]));
    }
    EXPECT_EQ(Prova::Testo(&principale, "lblRestrizioni_0"), "-  Su uno o più numeri");
    EXPECT_EQ(Prova::Testo(&principale, "lblRestrizioni_2"), "-  Su uno o più mesi");
    EXPECT_EQ(principale.Pezzo("Picture2")->height(), Finestre::PixelDaTwips(2335));
    EXPECT_EQ(principale.Pezzo("cmdCambiaImpostazioniRestrizione")->y(), Finestre::PixelDaTwips(1710));

    // Without a main window nothing happens.
    modSettaggi::MostraRestrizioni(nullptr);
}

TEST_F(OpzioniTest, CaricamentoDelleScelte)
{
    // Al=31xxx names a month that is not in the list, so the test can check the fallback to the
    // first entry.
    Ini("[Restrizioni]\r\nGiorno=Y\r\nGiorni=YNNNNNY\r\nMese=Y\r\nMesi=NNNNNNNNNNNY\r\nPeriodo=Y\r\nDal=05marzo\r\nAl=31xxx\r\n");
    frmOpzioni f;
    EXPECT_TRUE(Casella(&f, "chkGiorni")->isChecked());
    EXPECT_TRUE(Casella(&f, "chkDay_1")->isChecked());
    EXPECT_FALSE(Casella(&f, "chkDay_2")->isChecked());
    EXPECT_TRUE(Casella(&f, "chkDay_7")->isChecked());
    EXPECT_TRUE(Casella(&f, "chkDay_3")->isEnabled());
    // Ticking the period at load unticks the months, as a click does.
    EXPECT_TRUE(Casella(&f, "chkPeriodo")->isChecked());
    // Both Mese=Y and Periodo=Y are stored. Loading applies the same exclusion as a click, so
    // chkMesi ends up unticked and the month boxes are disabled, but each keeps its stored tick
    // (the final Y ticks chkMese_12).
    EXPECT_FALSE(Casella(&f, "chkMesi")->isChecked());
    EXPECT_FALSE(Casella(&f, "chkMese_12")->isEnabled());
    EXPECT_TRUE(Casella(&f, "chkMese_12")->isChecked());
    // The stored "05" is shown as "5", because the day combo holds plain numbers.
    EXPECT_EQ(Lista(&f, "cboGiorno_0")->currentText(), "5");
    EXPECT_EQ(Lista(&f, "cboMese_0")->currentText(), "marzo");
    EXPECT_EQ(Lista(&f, "cboGiorno_1")->currentText(), "31");
    EXPECT_EQ(Lista(&f, "cboMese_1")->currentText(), "gennaio");   // unknown month: the first entry
    // Both lists hold all their entries, 12 months and 31 days, whatever month is chosen.
    EXPECT_EQ(Lista(&f, "cboMese_1")->count(), 12);
    EXPECT_EQ(Lista(&f, "cboGiorno_1")->count(), 31);
    // reject() is called directly instead of pressing cmdAnnulla. Either way the stored Mese=Y is
    // left untouched.
    f.reject();
    EXPECT_EQ(Chiave("Mese"), "Y");   // Annulla writes nothing
}

TEST_F(OpzioniTest, MesiEPeriodoSiEscludono)
{
    frmOpzioni f;
    // chkMesi and chkPeriodo exclude each other in both directions: ticking one unticks the other
    // and disables its controls.
    Casella(&f, "chkMesi")->click();
    EXPECT_TRUE(Casella(&f, "chkMese_1")->isEnabled());
    Casella(&f, "chkPeriodo")->click();
    EXPECT_FALSE(Casella(&f, "chkMesi")->isChecked());
    EXPECT_FALSE(Casella(&f, "chkMese_1")->isEnabled());
    Casella(&f, "chkMesi")->click();
    EXPECT_FALSE(Casella(&f, "chkPeriodo")->isChecked());
    EXPECT_FALSE(Lista(&f, "cboGiorno_0")->isEnabled());
    Prova::Premi(&f, "cmdOk");
    // Only the final state is written: months on, period off.
    EXPECT_EQ(Chiave("Mese"), "Y");
    EXPECT_EQ(Chiave("Periodo"), "N");
}

TEST_F(OpzioniTest, GiorniOltreLaFineDelMese)
{
    frmOpzioni f;
    Casella(&f, "chkPeriodo")->click();
    // Day 31 with aprile and day 30 with febbraio do not exist. On OK each day is cut to the
    // month's last day (30 and 28), and the combos are updated to match what was written.
    Lista(&f, "cboGiorno_0")->setCurrentText("31");
    Lista(&f, "cboMese_0")->setCurrentText("aprile");
    Lista(&f, "cboGiorno_1")->setCurrentText("30");
    Lista(&f, "cboMese_1")->setCurrentText("febbraio");
    Prova::Premi(&f, "cmdOk");
    EXPECT_EQ(Chiave("Dal"), "30aprile");
    EXPECT_EQ(Chiave("Al"), "28febbraio");
    EXPECT_EQ(Lista(&f, "cboGiorno_0")->currentText(), "30");
    EXPECT_EQ(Lista(&f, "cboGiorno_1")->currentText(), "28");
}

TEST_F(OpzioniTest, AiutoEPosizione)
{
    // The stored position is in twips, and PixelDaTwips converts it to the pixel position the
    // dialog is expected to open at.
    Ini("[Forms]\r\nOpzioniLeft=1500\r\nOpzioniTop=1200\r\n");
    frmOpzioni f;
    f.show();
    EXPECT_EQ(f.geometry().topLeft(), QPoint(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(1200)));
    Prova::Premi(&f, "cmdHelp");
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{6040});
    f.setGeometry(QRect(QPoint(Finestre::PixelDaTwips(3000), Finestre::PixelDaTwips(2400)), f.size()));
    // Cancelling still writes the moved position back in twips, while no Restrizioni key is
    // created.
    Prova::Premi(&f, "cmdAnnulla");
    EXPECT_EQ(f.result(), QDialog::Rejected);
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "OpzioniLeft", "?"), "3000");
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "OpzioniTop", "?"), "2400");
    EXPECT_EQ(Chiave("Giorno"), "<assente>");
}

// The dialog is modal, and the help it opens is still read and clicked while it is up;
// the dialog answers too. Clicks go through the window system, as a user's do.
TEST_F(OpzioniTest, AiutoUsabileMentreIlDialogoEAperto)
{
    cHtmlHelp guida;
    guida.HelpFile(STELLVORO_GUIDA);
    Piattaforma::ImpostaGuida(&guida);
    // clic sends the press to the QWindow at the control's centre, mapped from global coordinates.
    // Modal blocking therefore applies as it would to a user's click, which QAbstractButton::click
    // would skip.
    auto clic = [](QWidget* controllo) {
        QWindow* w = controllo->window()->windowHandle();
        QTest::mouseClick(w, Qt::LeftButton, {}, w->mapFromGlobal(controllo->mapToGlobal(controllo->rect().center())));
    };
    QString pagina, dopoIlClic;
    frmOpzioni f;
    // A zero-delay timer fires only once exec has entered the dialog's own event loop, so every
    // click below happens while the modal dialog is up.
    QTimer::singleShot(0, &f, [&] {
        clic(Prova::Controllo(&f, "cmdHelp"));
        QWidget* v = guida.Visualizzatore();
        ASSERT_TRUE(v && v->isVisible());
        auto* testo = Prova::Controllo<QTextBrowser>(v, "txtPagina");
        pagina = testo->source().fileName();
        clic(Prova::Controllo(v, "cmdSommario"));   // the help's first page
        dopoIlClic = testo->source().fileName();
        clic(Prova::Controllo(&f, "cmdAnnulla"));
    });
    bool bloccato = false;   // never left hanging: the dialog is closed for the test
    // This 3-second fallback makes sure exec returns. bloccato records whether the dialog was
    // still visible at that point, which means the Annulla click never reached it.
    QTimer::singleShot(3000, &f, [&] {
        bloccato = f.isVisible();
        f.reject();
    });
    f.exec();
    Piattaforma::ImpostaGuida(&amb.guida);
    EXPECT_EQ(pagina.toStdString(), "restrizioni.html");
    EXPECT_EQ(dopoIlClic.toStdString(), "index.html");
    EXPECT_FALSE(bloccato) << "Annulla did not reach the dialog";
    // The dialog gone, the help stays open for the user.
    ASSERT_TRUE(guida.Visualizzatore());
    EXPECT_TRUE(guida.Visualizzatore()->isVisible());
}

// Weekdays and a period across the year's end: the window shows them as stored, every
// text of its own whole, and the panel gives their two lines (pictures of both for a look
// when STELLVORO_ANTEPRIME is set).
TEST_F(OpzioniTest, Aspetto)
{
    // Stores weekdays 3, 5 and 7 and a November-to-January period that wraps past the year's end.
    Ini("[Restrizioni]\r\nGiorno=Y\r\nGiorni=NNYNYNY\r\nPeriodo=Y\r\nDal=01novembre\r\nAl=31gennaio\r\n");
    frmOpzioni f;
    f.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&f));
    EXPECT_TRUE(Casella(&f, "chkGiorni")->isChecked());
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(Casella(&f, QString("chkDay_%1").arg(i))->isChecked(), i == 3 || i == 5 || i == 7) << i;
    EXPECT_TRUE(Casella(&f, "chkPeriodo")->isChecked());
    EXPECT_EQ(Lista(&f, "cboGiorno_0")->currentText(), "1");
    EXPECT_EQ(Lista(&f, "cboMese_0")->currentText(), "novembre");
    EXPECT_EQ(Lista(&f, "cboGiorno_1")->currentText(), "31");
    EXPECT_EQ(Lista(&f, "cboMese_1")->currentText(), "gennaio");
    // Each visible button with a caption must be at least as wide as its size hint, so no caption
    // is cut.
    for (QAbstractButton* b : f.findChildren<QAbstractButton*>()) {
        if (!b->isVisible() || b->text().isEmpty()) continue;
        EXPECT_LE(b->sizeHint().width(), b->width()) << b->objectName().toStdString();
    }
    for (QLabel* l : f.findChildren<QLabel*>()) {
        // Word-wrapped labels are skipped because they may break over lines. Every other visible
        // label must fit its text's advance inside its contents width.
        if (!l->isVisible() || l->text().isEmpty() || l->wordWrap()) continue;
        EXPECT_LE(l->fontMetrics().horizontalAdvance(l->text()), l->contentsRect().width()) << l->objectName().toStdString();
    }
    Prova::Anteprima(&f, "frmOpzioni");
    // The panel is shown, so the check and its picture use a real on-screen layout.
    principale.show();
    modSettaggi::MostraRestrizioni(&principale);
    EXPECT_TRUE(principale.Pezzo("lblNessuna")->isHidden());
    const bool mostrate[4] = {false, true, false, true};
    for (int i = 0; i < 4; ++i) EXPECT_EQ(principale.Mostrata(i), mostrate[i]) << i;
    EXPECT_EQ(Prova::Testo(&principale, "lblRestrizioni_1"), "-  Su uno o più giorni estrazione");
    EXPECT_EQ(Prova::Testo(&principale, "lblRestrizioni_3"), "-  Periodo dell'anno definito");
    Prova::Anteprima(&principale, "pannello_restrizioni");
}

} // namespace
