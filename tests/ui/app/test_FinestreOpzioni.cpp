/*
 * Tests the option windows (draw days and tips, colours, update address, about box) and the
 * browser, mail and connection helpers they use. Each test starts from a folder with 20 weekly
 * Lotto draws and one SuperEnalotto record; the helpers below then rewrite the settings file, read
 * single keys back through ModGestioneIni, or compare the file as a whole. Messages, colour
 * dialogs and the desktop are stubs held in amb, so a test sets their answers first and then
 * checks what they were asked. Option windows come either from Finestre::Mostra or, for the modal
 * dialogs, from being built directly or through Dialogo.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>
#include <functional>
#include <fstream>
#include <string>
#include <vector>

#include "core/app/Impostazioni.h"
#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "ui/app/frmAboutMe.h"
#include "ui/app/frmColori.h"
#include "ui/app/frmEsclusioni.h"
#include "ui/app/frmOpzioni.h"
#include "ui/app/frmUrl.h"
#include "ui/platform/Collegamenti.h"
#include "ui/kit/Finestre.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

class FinestreOpzioniTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<Prova::Estrazione> e;
        // Draw i falls 7*i days after 07/01/2006, so the twentieth (i = 19, 133 days on) falls on
        // 20/05/2006, the date the colours window later reports.
        for (int i = 0; i < 20; ++i)
            e.push_back({Calendario::Data{7, 1, 2006}.Aggiungi(7 * i).Testo(), Prova::RuoteCampione(i)});
        // Apri must succeed before any window is built, since the windows read the archives as
        // they load.
        amb.cartella.Lotto(e).Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    // Replaces the whole settings file, so any key not in testo is absent until a window writes
    // it.
    void Ini(const std::string& testo) { amb.cartella.Impostazioni(testo); }
    // The marker "<assente>" tells a missing key apart from an empty value in the assertions.
    std::string Leggi(const char* sezione, const char* chiave) { return ModGestioneIni::Leggi(sezione, chiave, "<assente>"); }
    // The settings file as it stands on the disk, but for the windows' places (section
    // "Forms", written as a window closes).
    std::string FileImpostazioni()
    {
        std::ifstream f(amb.cartella.Percorso() / "Stellvoro.ini", std::ios::binary);
        std::string testo, riga;
        bool posizioni = false;
        while (std::getline(f, riga)) {
            // Each section header switches the filter: "[Forms]" turns skipping on and any other
            // header turns it off. With "[Options]…[Forms]…[Settings]", the Options and Settings
            // lines are kept and the Forms header and its keys are dropped.
            if (riga.starts_with("[")) posizioni = riga.starts_with("[Forms]");
            if (!posizioni) testo += riga + "\n";
        }
        return testo;
    }
    // show() is needed before Anteprima, which receives the window only once it is visible.
    void Grab(QWidget* w, const char* nome)
    {
        w->show();
        Prova::Anteprima(w, nome);
    }
    Prova::AmbienteFinestre amb;
};

// ------------------------------------------------------------------ frmEsclusioni

TEST_F(FinestreOpzioniTest, EsclusioniScriveIGiorniSpuntati)
{
    struct Caso { std::vector<int> giorni; const char* atteso; };
    // The expected string holds one letter per day, day 1 first: the days {3, 5, 6, 7} give Y at
    // positions 3, 5, 6 and 7, so "NNYNYYY".
    const Caso casi[] = {
        {{1}, "YNNNNNN"},
        {{7}, "NNNNNNY"},
        {{6}, "NNNNNYN"},   // Friday is a draw day too
        {{3, 5, 6, 7}, "NNYNYYY"},
    };
    for (const auto& c : casi) {
        QPointer<frmEsclusioni> f = Finestre::Mostra<frmEsclusioni>(nullptr);
        // Every box is cleared first, because the window opens with the default days already
        // ticked.
        for (int i = 1; i <= 7; ++i) Prova::Controllo<QCheckBox>(f, QString("chkDay_%1").arg(i))->setChecked(false);
        for (int g : c.giorni) Prova::Controllo<QCheckBox>(f, QString("chkDay_%1").arg(g))->setChecked(true);
        Prova::Premi(f, "cmdOk");
        Prova::ElaboraEventi();
        // Ok closes and deletes the window, so the QPointer goes null before the key is read.
        EXPECT_TRUE(f.isNull()) << "la finestra si chiude";
        EXPECT_EQ(Leggi("Options", "Giorni estrazione"), c.atteso);
    }
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(FinestreOpzioniTest, EsclusioniCaricamentoENessunGiorno)
{
    // The file has [Options] but no draw days, so the window must fall back to its defaults.
    Ini("[Options]\r\nShow Tips at Startup=0\r\n");
    QPointer<frmEsclusioni> f = Finestre::Mostra<frmEsclusioni>(nullptr);
    EXPECT_EQ(f->windowTitle(), "  Opzioni");
    std::string spunte;
    for (int i = 1; i <= 7; ++i) spunte += Prova::Controllo<QCheckBox>(f, QString("chkDay_%1").arg(i))->isChecked() ? 'Y' : 'N';
    EXPECT_EQ(spunte, "NNYNYNY");   // the default draw days
    EXPECT_EQ(Prova::Testo(f, "lblDay_6"), "Venerdì");
    EXPECT_FALSE(Prova::Controllo<QCheckBox>(f, "chkLoadTipsAtStartup")->isChecked());

    for (int i = 1; i <= 7; ++i) Prova::Controllo<QCheckBox>(f, QString("chkDay_%1").arg(i))->setChecked(false);
    Prova::Premi(f, "cmdOk");
    // With no day ticked, Ok shows exactly one message, keeps the window open and writes nothing.
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "E' necessario selezionare almeno un giorno estrazione!");
    EXPECT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    EXPECT_EQ(Leggi("Options", "Giorni estrazione"), "<assente>");

    Prova::Controllo<QCheckBox>(f, "chkDay_2")->setChecked(true);
    Prova::Controllo<QCheckBox>(f, "chkLoadTipsAtStartup")->setChecked(true);
    Grab(f, "frmEsclusioni");
    // Annulla throws away both the ticked day and the tips box, as the two reads that follow show.
    Prova::Premi(f, "cmdAnnulla");
    Prova::ElaboraEventi();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(Leggi("Options", "Giorni estrazione"), "<assente>");

    f = Finestre::Mostra<frmEsclusioni>(nullptr);
    // The tips box shows the stored 0 again, proof that Annulla wrote nothing.
    EXPECT_TRUE(Prova::Controllo<QCheckBox>(f, "chkLoadTipsAtStartup")->isChecked() == false);
    Prova::Controllo<QCheckBox>(f, "chkLoadTipsAtStartup")->setChecked(true);
    Prova::Premi(f, "cmdOk");
    EXPECT_EQ(Leggi("Options", "Show Tips at Startup"), "1");
    // This window was never changed apart from the tips box, so Ok writes the default days it
    // loaded.
    EXPECT_EQ(Leggi("Options", "Giorni estrazione"), "NNYNYNY");
}

// ------------------------------------------------------------------ frmColori

TEST_F(FinestreOpzioniTest, ColoriDialogoDefaultEsci)
{
    Ini("[Settings]\r\nColoreForm=255\r\n");
    QPointer<frmColori> f = Finestre::Mostra<frmColori>(nullptr);
    // Only entry 0 comes from the file; entries 1 and 2 show their defaults because the file has
    // no key for them.
    EXPECT_EQ(f->Colore(0), 255);
    EXPECT_EQ(f->Colore(1), 15724527);
    EXPECT_EQ(f->Colore(2), 9033978);
    EXPECT_EQ(Prova::Controllo(f, "cmdDefault")->toolTip(), "Ripristina i colori di default di tutte le voci");
    EXPECT_EQ(Prova::Controllo(f, "cmdColore_1")->toolTip(), "Un click per cambiare il colore");

    // The stub answers the colour dialogs in call order: the first gives 65280 and the second is
    // cancelled.
    amb.dialoghi.colori = {65280L, std::nullopt};
    Prova::Premi(f, "cmdColore_2");
    EXPECT_EQ(f->Colore(2), 65280);
    // The dialog receives the current colour of the entry as decimal text.
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "9033978");   // starts from the stored colour
    Prova::Premi(f, "cmdColore_0");   // cancelled: the stored colour
    EXPECT_EQ(f->Colore(0), 255);
    // Default resets every entry, the 65280 just chosen for entry 2 as well.
    Prova::Premi(f, "cmdDefault");
    EXPECT_EQ(f->Colore(0), 12566463);
    EXPECT_EQ(f->Colore(2), 9033978);
    Prova::Premi(f, "cmdEsci");
    Prova::ElaboraEventi();
    EXPECT_TRUE(f.isNull());
    // Esci writes nothing: ColoreForm keeps the 255 from the file and ColoreListe never appears.
    EXPECT_EQ(Leggi("Settings", "ColoreForm"), "255");
    EXPECT_EQ(Leggi("Settings", "ColoreListe"), "<assente>");
}

TEST_F(FinestreOpzioniTest, ColoriOkRicoloraLeFinestreAperte)
{
    QWidget principale;
    principale.setObjectName("frmMain");
    Finestre::Registra(&principale);
    Lotto::FinestraPrincipale = &principale;
    QPointer<frmEsclusioni> altra = Finestre::Mostra<frmEsclusioni>(nullptr);
    QPointer<frmColori> f = Finestre::Mostra<frmColori>(nullptr);
    // Three answers for the three buttons pressed next, in order. 0x0000FF is written as "255" and
    // shows as red, so the stored integer keeps red in its lowest byte.
    amb.dialoghi.colori = {0x0000FFL, 0x00FF00L, 0xFF0000L};
    for (const char* b : {"cmdColore_0", "cmdColore_1", "cmdColore_2"}) Prova::Premi(f, b);
    Prova::Premi(f, "cmdOk");
    Prova::ElaboraEventi();
    EXPECT_TRUE(f.isNull());
    EXPECT_EQ(Leggi("Settings", "ColoreForm"), "255");
    EXPECT_EQ(Leggi("Settings", "ColoreEtichette"), "65280");
    EXPECT_EQ(Leggi("Settings", "ColoreListe"), "16711680");
    // The other open window takes the new colours at once: the form colour on its background and
    // the label colour on its labels.
    EXPECT_EQ(altra->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Prova::Controllo<QLabel>(altra, "lblDay_1")->palette().color(QPalette::Window), QColor(0, 255, 0));
    EXPECT_EQ(principale.palette().color(QPalette::Window), QColor(255, 0, 0));
    // Cleared because principale is a local that is destroyed when the test ends, and the global
    // would point at it.
    Lotto::FinestraPrincipale = nullptr;
}

TEST_F(FinestreOpzioniTest, ColoriMessaggiNascosti)
{
    QPointer<frmColori> f = Finestre::Mostra<frmColori>(nullptr);
    // The double-clicks raise messages that the window gives no other way to show; the first
    // reports the draw count and the last date of the archive built in SetUp.
    QTest::mouseDClick(Prova::Controllo(f, "Label1"), Qt::LeftButton);
    QTest::mouseDClick(Prova::Controllo(f, "lblPath"), Qt::LeftButton);
    ASSERT_EQ(amb.messaggi.Tutti().size(), 2u);
    EXPECT_EQ(amb.messaggi.Tutti()[0].testo, "20 - 20/05/2006");
    EXPECT_EQ(amb.messaggi.Tutti()[1].testo, "Path applicazione = " + amb.cartella.Percorso().string());
    EXPECT_EQ(amb.messaggi.Tutti()[1].stile, Messaggi::vbOKOnly);
    Grab(f, "frmColori");
}

// ------------------------------------------------------------------ frmUrl

TEST_F(FinestreOpzioniTest, UrlPrefissoERegolaDeiDodiciCaratteri)
{
    // Built on the stack and never exec'd, so its buttons are pressed directly without a modal
    // loop.
    frmUrl f;
    EXPECT_EQ(Prova::Testo(&f, "txtUrl").toStdString(), Impostazioni::UrlPredefinita);
    // The whole address starts out selected, so typing replaces it.
    EXPECT_EQ(Prova::Controllo<QLineEdit>(&f, "txtUrl")->selectedText().toStdString(), Impostazioni::UrlPredefinita);
    auto* aggiorna = Prova::Controllo<QPushButton>(&f, "cmdAggiorna");
    EXPECT_FALSE(aggiorna->isEnabled());
    EXPECT_EQ(aggiorna->toolTip(), "Aggiorna l'url");

    struct Caso { const char* testo; const char* scritto; };
    const Caso casi[] = {
        {"www.esempio.it/agg/", "http://www.esempio.it/agg/"},
        {"HTTP://WWW.ESEMPIO.IT/", "HTTP://WWW.ESEMPIO.IT/"},
        {"abcde", "http://abcde"},
    };
    for (const auto& c : casi) {
        Prova::Scrivi(&f, "txtUrl", c.testo);
        EXPECT_TRUE(aggiorna->isEnabled());
        Prova::Premi(&f, "cmdAggiorna");
        EXPECT_EQ(Leggi("Options", "Url"), c.scritto);
        EXPECT_FALSE(aggiorna->isEnabled());
        // Only the stored value gets the prefix; the box is left as the user typed it.
        EXPECT_EQ(Prova::Testo(&f, "txtUrl"), c.testo);   // the box keeps what was typed
    }
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // Three letters are refused where the five letters above were accepted: one message, and the
    // last stored address stays.
    Prova::Scrivi(&f, "txtUrl", "abc");
    Prova::Premi(&f, "cmdAggiorna");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Url non valida");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, Messaggi::vbOKOnly);
    EXPECT_EQ(Leggi("Options", "Url"), "http://abcde");
    // The refused text is still pending, so the button stays enabled for another try.
    EXPECT_TRUE(aggiorna->isEnabled());

    // A long text that is no web address is refused too.
    Prova::Scrivi(&f, "txtUrl", "indirizzo con spazi/");
    Prova::Premi(&f, "cmdAggiorna");
    EXPECT_EQ(amb.messaggi.Tutti().size(), 2u);
    EXPECT_EQ(Leggi("Options", "Url"), "http://abcde");

    // An emptied box leaves the button as it was.
    Prova::Premi(&f, "cmdAggiorna");
    Prova::Scrivi(&f, "txtUrl", "www.esempio.it/");
    Prova::Premi(&f, "cmdAggiorna");
    EXPECT_FALSE(aggiorna->isEnabled());
    // Emptying the box after a store does not enable the button.
    Prova::Scrivi(&f, "txtUrl", "");
    EXPECT_FALSE(aggiorna->isEnabled());
    Prova::Scrivi(&f, "txtUrl", Impostazioni::UrlPredefinita);
    Grab(&f, "frmUrl");
    Prova::Premi(&f, "cmdEsci");
    EXPECT_EQ(f.result(), QDialog::Rejected);
    // Esci ends the dialog rejected and leaves the box's default address unwritten, so the last
    // stored one remains.
    EXPECT_EQ(Leggi("Options", "Url"), "http://www.esempio.it/");
}

// ------------------------------------------------------------------ frmAboutMe

TEST_F(FinestreOpzioniTest, InformazioniSu)
{
    frmAboutMe f;
    EXPECT_EQ(f.windowTitle(), "Informazioni su Stellvoro 2");
    EXPECT_EQ(Prova::Testo(&f, "lblTitle"), "Stellvoro");
    EXPECT_EQ(Prova::Testo(&f, "lblVersion"), QString("Versione ") + STELLVORO_VERSIONE);
    EXPECT_EQ(Prova::Testo(&f, "lblMail"), "assistenza@stellvoro.example");
    EXPECT_EQ(Prova::Controllo(&f, "lblMail")->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_FALSE(Prova::Controllo<QLabel>(&f, "Image1")->pixmap().isNull());

    // A click on the mail label hands a mailto address to the desktop stub.
    QTest::mouseClick(Prova::Controllo(&f, "lblMail"), Qt::LeftButton);
    EXPECT_EQ(amb.desktop.indirizzi, std::vector<std::string>{"mailto:assistenza@stellvoro.example"});

    // The stub reports none of the listed system-information programs, so each one is tried and
    // then one message says none is available.
    Prova::Premi(&f, "cmdSysInfo");
    EXPECT_EQ(amb.desktop.programmi, Impostazioni::ProgrammiInfoSistema());
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Informazioni sul sistema non disponibili in questa fase.");

    amb.desktop.programmi.clear();
    // Once a program is found, only one is started and no new message appears.
    amb.desktop.programmaPresente = true;
    Prova::Premi(&f, "cmdSysInfo");
    EXPECT_EQ(amb.desktop.programmi.size(), 1u);
    EXPECT_EQ(amb.messaggi.Tutti().size(), 1u);
    Grab(&f, "frmAboutMe");
    Prova::Premi(&f, "cmdOk");
    EXPECT_EQ(f.result(), QDialog::Accepted);
}

// ------------------------------------------------------------------ Esc in the option windows

// A modal option window shown as a modeless one, deleted when it closes.
QWidget* Dialogo(QDialog* f)
{
    // Deleted on close, so a QPointer to it goes null just as for the windows from Finestre.
    // show() keeps it modeless, so the test is never blocked in exec.
    f->setAttribute(Qt::WA_DeleteOnClose);
    f->show();
    return f;
}

// In every option window Esc does what its cancel or exit button does: the window closes and
// nothing changed in it is written. The key is pressed where the user is, in a control of the
// window that does not take it itself.
TEST_F(FinestreOpzioniTest, EscComeIlTastoDiUscita)
{
    // Both a colour and an address are in the file, so any change written by Esc would show up in
    // the comparison.
    Ini("[Settings]\r\nColoreForm=255\r\n[Options]\r\nUrl=http://www.esempio.it/\r\n");
    struct Caso {
        const char* nome;
        std::function<QWidget*()> apri;           // shown
        std::function<void(QWidget*)> cambia;     // something changed in it
        const char* fuoco;                        // the control the key is pressed in
    };
    const Caso casi[] = {
        {"frmEsclusioni (Annulla)", []() -> QWidget* { return Finestre::Mostra<frmEsclusioni>(nullptr); },
         [](QWidget* f) { Prova::Controllo<QCheckBox>(f, "chkDay_2")->setChecked(true); }, "chkDay_2"},
        {"frmColori (Esci)", []() -> QWidget* { return Finestre::Mostra<frmColori>(nullptr); },
         [](QWidget* f) { Prova::Premi(f, "cmdDefault"); }, "cmdColore_1"},
        {"frmOpzioni (Annulla)", [] { return Dialogo(new frmOpzioni(nullptr)); },
         [](QWidget* f) { Prova::Controllo<QCheckBox>(f, "chkGiorni")->setChecked(true); }, "chkGiorni"},
        {"frmUrl (Esci)", [] { return Dialogo(new frmUrl(nullptr)); },
         [](QWidget* f) { Prova::Scrivi(f, "txtUrl", "www.altro.it/"); }, "txtUrl"},
        {"frmAboutMe (Ok)", [] { return Dialogo(new frmAboutMe(nullptr)); }, [](QWidget*) {}, "cmdOk"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // The snapshot leaves out [Forms], because closing a window writes its position there.
        const std::string prima = FileImpostazioni();
        QPointer<QWidget> f = c.apri();
        ASSERT_TRUE(f && f->isVisible());
        c.cambia(f);
        QWidget* fuoco = Prova::Controllo(f, c.fuoco);
        fuoco->setFocus();
        QTest::keyClick(fuoco, Qt::Key_Escape);
        Prova::ElaboraEventi();
        // A window from Finestre is deleted on close, while a dialog may only be hidden; either
        // one counts as closed.
        EXPECT_TRUE(f.isNull() || !f->isVisible()) << "la finestra si chiude";
        EXPECT_EQ(FileImpostazioni(), prima) << "nothing written";
        // Frees a window that was only hidden; deleting the null pointer of a window already gone
        // does nothing.
        delete f.data();
    }
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // A disabled exit button is not pressed by Esc either; a key held down presses it once.
    QPointer<frmEsclusioni> f = Finestre::Mostra<frmEsclusioni>(nullptr);
    // With the cancel button disabled, Esc must leave the window open.
    Prova::Controllo(f, "cmdAnnulla")->setEnabled(false);
    QTest::keyClick(Prova::Controllo(f, "chkDay_1"), Qt::Key_Escape);
    Prova::ElaboraEventi();
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    Prova::Controllo(f, "cmdAnnulla")->setEnabled(true);
    // The last argument marks the press as an auto-repeat; such a press must not close the window,
    // which is still visible afterwards.
    QKeyEvent ripetuto(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(Prova::Controllo(f, "chkDay_1"), &ripetuto);
    Prova::ElaboraEventi();
    ASSERT_FALSE(f.isNull());
    EXPECT_TRUE(f->isVisible());
    f->close();
}

// ------------------------------------------------------------------ internet and links

TEST_F(FinestreOpzioniTest, BrowserPostaEConnessione)
{
    EXPECT_TRUE(ApriBrowser::OpenBrowser("www.esempio.it"));
    EXPECT_TRUE(ApriBrowser::OpenBrowser("HTTPS://WWW.ESEMPIO.IT/a"));
    EXPECT_TRUE(ApriBrowser::OpenBrowser(Impostazioni::Url()));
    EXPECT_EQ(amb.desktop.indirizzi, (std::vector<std::string>{"http://www.esempio.it", "HTTPS://WWW.ESEMPIO.IT/a",
                                                               Impostazioni::UrlPredefinita}));
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // A stored address that is no web address never reaches the desktop.
    for (const char* cattivo : {"file:///etc/passwd", "javascript:alert(1)", "www.esempio.it/a b", ""}) {
        EXPECT_FALSE(ApriBrowser::OpenBrowser(cattivo)) << cattivo;
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Url non valida");
    }
    EXPECT_EQ(amb.desktop.indirizzi.size(), 3u);

    amb.desktop.indirizzi.clear();
    EXPECT_TRUE(Email::SendMail("assistenza@stellvoro.example"));
    // An empty recipient is still passed on, as a bare "mailto:".
    EXPECT_TRUE(Email::SendMail(""));
    EXPECT_EQ(amb.desktop.indirizzi, (std::vector<std::string>{"mailto:assistenza@stellvoro.example", "mailto:"}));

    // IsConnected reports whatever the desktop stub's connection flag says at each call.
    amb.desktop.connesso = false;
    EXPECT_FALSE(VerifyConnection::IsConnected());
    OnOffLine::SetOffline(false);
    amb.desktop.connesso = true;
    EXPECT_TRUE(VerifyConnection::IsConnected());
}

} // namespace
