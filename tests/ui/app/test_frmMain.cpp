/*
 * Tests the main window: start-up against missing, busy or normal archives and against the
 * single-instance lock; the remembered screen position; refusal to close while a search runs; and
 * the windows it opens from its menus. SetUp resets the shared Lotto state and points the program
 * folder at the test folder, where the settings file, the archives and the lock file are found.
 * Avvia shows the window only when its start-up succeeded, and every test deletes the window
 * itself, because a failed start still leaves a built object. Messages, the desktop and the
 * settings file go through the stubs in amb, as in the other window tests.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QLockFile>
#include <QPointer>
#include <filesystem>
#include <QApplication>
#include <QDialog>
#include <QTimer>

#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "ui/kit/frmAnalisi.h"
#include "ui/kit/frmElaborazioni.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/app/frmMain.h"
#include "ui/kit/Finestre.h"
#include "core/archive/Archivi.h"
#include "ui/archive/frm10EstrazioniSuperEnaLotto.h"
#include "ui/archive/frmInputEstrazioni.h"
#include "ui/platform/IstanzaUnica.h"
#include "support/FinestreDiProva.h"
#include "support/ScritturaInterrotta.h"
#include "support/ServiziDiProva.h"

namespace {

class FinestraPrincipaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Lotto's state is global, so a window from an earlier test would otherwise still be
        // registered as main window or listener.
        Lotto::Azzera();
        frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    }
    // Clears the folder so that a later test cannot find this test's lock or settings.
    void TearDown() override { frmMain::ImpostaCartellaProgramma({}); }

    void ArchiviNormali()
    {
        // The last Lotto draw and the last SuperEnalotto record both fall on 15/04/2006, with
        // record numbers 3 and 45.
        amb.cartella.Lotto({{"11/04/2006", Prova::RuoteCampione(1)}, {"13/04/2006", Prova::RuoteCampione(2)},
                            {"15/04/2006", Prova::RuoteCampione(3)}});
        amb.cartella.Super({Prova::CreaRecordSuper("13/04/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 44),
                            Prova::CreaRecordSuper("15/04/2006", {11, 12, 13, 14, 15, 16}, 17, 18, 45)});
    }
    frmMain* Avvia()
    {
        auto* f = new frmMain;
        // A failed start leaves a hidden window and its message; callers then check AvvioRiuscito
        // and delete the window.
        if (f->AvvioRiuscito()) f->show();
        return f;
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(FinestraPrincipaleTest, MostraLeUltimeEstrazioniELeRestrizioni)
{
    ArchiviNormali();
    // The record numbers within the year are those stored: 3 and 45.
    frmMain* f = Avvia();
    ASSERT_TRUE(f->AvvioRiuscito());
    EXPECT_EQ(Prova::Testo(f, "lblUltimaEstrazione_0"), "n.3 del 15/04/2006");
    EXPECT_EQ(Prova::Testo(f, "lblUltimaEstrazione_1"), "n.45 del 15/04/2006");
    EXPECT_TRUE(Prova::Controllo(f, "Picture2")->isVisible());
    EXPECT_EQ(Prova::Testo(f, "Label1"), "Restrizioni attive in ricerche statistiche:");
    EXPECT_EQ(Lotto::FinestraPrincipale, f);
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 3);
    EXPECT_EQ(Prova::Controllo(f, "cmdScarica_0")->toolTip(), "Aggiorna l'archivio estrazioni via internet");
    EXPECT_TRUE(f->findChild<QLabel*>("picRuotaGialla_11"));
    // A resize below the minimum is clamped to the minimum of 9300 × 8145 twips.
    f->resize(Finestre::PixelDaTwips(5000), Finestre::PixelDaTwips(5000));   // below the smallest size
    EXPECT_GE(f->width(), Finestre::PixelDaTwips(9300));
    EXPECT_GE(f->height(), Finestre::PixelDaTwips(8145));
    EXPECT_TRUE(amb.messaggi.Vuoto());
    delete f;
}

// At its smallest size the main window still shows every text whole (the download
// descriptions too), each inside its frame and the frames inside the window.
TEST_F(FinestraPrincipaleTest, AllaMisuraMinimaOgniTestoSiVede)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    f->resize(f->minimumSize());
    Prova::ElaboraEventi();
    ASSERT_EQ(f->size(), f->minimumSize());
    QWidget* area = f->centralWidget();
    // Each visible label with text is measured in its own font, word wrap included, against its
    // contents rectangle.
    for (QLabel* l : area->findChildren<QLabel*>()) {
        if (!l->isVisible() || l->text().isEmpty()) continue;
        const QRect spazio = l->contentsRect();
        const QRect testo = l->fontMetrics().boundingRect(
            spazio, static_cast<int>(l->alignment()) | (l->wordWrap() ? Qt::TextWordWrap : 0), l->text());
        EXPECT_LE(testo.width(), spazio.width()) << l->objectName().toStdString();
        EXPECT_LE(testo.height(), spazio.height()) << l->objectName().toStdString();
        // Every widget from the label up to the central area must lie inside its parent, so a
        // frame cut off by a smaller parent also fails.
        for (QWidget* w = l; w != area; w = w->parentWidget())
            EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()))
                << w->objectName().toStdString() << " inside " << w->parentWidget()->objectName().toStdString();
    }
    Prova::Anteprima(f, "frmMain_minima");
    f->resize(Finestre::PixelDaTwips(14800), Finestre::PixelDaTwips(9000));
    Prova::ElaboraEventi();
    Prova::Anteprima(f, "frmMain");
    delete f;
}

TEST_F(FinestraPrincipaleTest, ArchiviMancantiFermanoIlProgramma)
{
    // Estrazioni.ind exists but is empty and SuperEnalotto.ind is never written; the message names
    // both index files and ends with the full path of the SuperEnalotto one.
    Prova::ScriviFile(amb.cartella.Archivi() / "Estrazioni.ind", "");
    Prova::ScriviFile(amb.cartella.Archivi() / "anni.ind", "20061      \r");
    frmMain* f = Avvia();
    EXPECT_FALSE(f->AvvioRiuscito());
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Archivi Estrazioni.ind  SuperEnalotto.ind  mancanti! " +
                                               (amb.cartella.Archivi() / "SuperEnalotto.ind").string());
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, Messaggi::vbCritical);
    // A failed start never registers the window as the global main window.
    EXPECT_FALSE(Lotto::FinestraPrincipale);
    delete f;
}

// An archive another process is saving at start-up: the program says it is in use (not
// missing) and does not start, the archive is left as it is, and the next start opens it.
TEST_F(FinestraPrincipaleTest, ArchivioInUsoFermaIlProgramma)
{
    ArchiviNormali();
    const auto file = amb.cartella.Archivi() / "Estrazioni.ind";
    const std::string prima = Prova::LeggiFile(file);
    {
        // The file is held busy only for this block, so the second start after it finds the file
        // free.
        Prova::FileInUso inUso(file);
        frmMain* f = Avvia();
        EXPECT_FALSE(f->AvvioRiuscito());
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, file.string() + " è in uso da un altro programma: riprovare tra qualche istante.");
        // As every other file in use.
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "File in uso");
        EXPECT_EQ(amb.messaggi.Ultimo().stile, Messaggi::vbExclamation);
        EXPECT_FALSE(Lotto::FinestraPrincipale);
        delete f;
    }
    // The refused start must not have touched the busy archive, not even one byte.
    EXPECT_TRUE(Prova::LeggiFile(file) == prima);
    // The first start left state and a message behind; both are cleared so the retry is judged on
    // its own.
    Lotto::Azzera();
    amb.messaggi.Svuota();
    frmMain* f = Avvia();
    EXPECT_TRUE(f->AvvioRiuscito());
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 3);
    delete f;
}

TEST_F(FinestraPrincipaleTest, SecondaIstanzaRifiutata)
{
    ArchiviNormali();
    // A lock held by another object stands for a running copy of the program.
    QLockFile altra(QString::fromStdString((amb.cartella.Percorso() / "Stellvoro.lock").string()));
    ASSERT_TRUE(altra.tryLock(0));
    frmMain* f = Avvia();
    EXPECT_FALSE(f->AvvioRiuscito());
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Non è possible avviare più di una istanza del programma !");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, Messaggi::vbOKOnly);
    // No draws are loaded, so the lock is checked before any archive is opened.
    EXPECT_EQ(Lotto::NumeroEstrazioni(), 0) << "no archive opened";
    delete f;
}

// A lock that cannot be created is not another running program: the message says
// which folder refuses it. A file there that no program wrote as a lock is replaced.
TEST_F(FinestraPrincipaleTest, BloccoNonCreabileNonESecondaIstanza)
{
    ArchiviNormali();
    const auto cartella = amb.cartella.Percorso();
    struct Caso { const char* come; std::filesystem::path programma; bool avvia; };
    // A folder in the lock's place and a missing program folder stop the start with the "cannot
    // create" message; a plain file holding "x" is replaced and the start succeeds.
    const Caso casi[] = {
        {"lock path taken by a folder", cartella, false},
        {"program folder missing", cartella / "assente", false},
        {"damaged lock file", cartella, true},
    };
    for (const auto& c : casi) {
        // Clears whatever the previous case left at the lock path.
        std::filesystem::remove_all(cartella / "Stellvoro.lock");
        if (c.avvia)
            Prova::ScriviFile(cartella / "Stellvoro.lock", "x");
        else
            std::filesystem::create_directory(cartella / "Stellvoro.lock");
        Lotto::Azzera();
        amb.messaggi.Svuota();
        // In the "assente" case the message must name that missing folder, not the one that
        // exists.
        frmMain::ImpostaCartellaProgramma(QString::fromStdString(c.programma.string()));
        frmMain* f = Avvia();
        EXPECT_EQ(f->AvvioRiuscito(), c.avvia) << c.come;
        if (!c.avvia) {
            ASSERT_EQ(amb.messaggi.Tutti().size(), 1u) << c.come;
            EXPECT_EQ(amb.messaggi.Ultimo().testo,
                      "Impossibile avviare il programma: non si può creare il file Stellvoro.lock nella cartella\r" +
                          c.programma.string() + "\rVerificare che la cartella esista e che si abbia il permesso di scrivervi.")
                << c.come;
            EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
            EXPECT_EQ(amb.messaggi.Ultimo().stile, Messaggi::vbCritical);
        } else {
            EXPECT_TRUE(amb.messaggi.Vuoto()) << c.come;
        }
        delete f;
    }
    // The folder of a program that is running refuses a second one, as always.
    std::filesystem::remove_all(cartella / "Stellvoro.lock");
    // The real lock in a valid folder: once it is acquired, any other lock on the same file fails
    // until Rilascia.
    EXPECT_EQ(IstanzaUnica::Acquisisci(QString::fromStdString(cartella.string())), IstanzaUnica::Esito::Acquisito);
    QLockFile seconda(IstanzaUnica::FileBlocco(QString::fromStdString(cartella.string())));
    EXPECT_FALSE(seconda.tryLock(0));
    IstanzaUnica::Rilascia();
}

TEST_F(FinestraPrincipaleTest, PosizioneRicordataEFuoriSchermoCentrata)
{
    ArchiviNormali();
    const int larghezza = Finestre::LarghezzaSchermoTwips();
    // Each pair puts the remembered position far off the screen: beyond the right edge, beyond the
    // left edge, or above the top.
    const std::pair<const char*, const char*> fuori[] = {{"999999", "120"}, {"-999999", "120"}, {"500", "-5000"}};
    for (const auto& [left, top] : fuori) {
        Lotto::Azzera();
        amb.cartella.Impostazioni(std::string("[Forms]\r\nMainLeft=") + left + "\r\nMainTop=" + top + "\r\n");
        frmMain* f = Avvia();
        // The window must be moved back onto the screen, at least 1000 twips inside its right
        // edge.
        EXPECT_LT(Finestre::TwipsDaPixel(f->x()), larghezza - 1000) << left;
        EXPECT_GE(f->x(), 0) << left;
        EXPECT_GE(f->y(), 0) << top;
        delete f;
    }
    Lotto::Azzera();
    frmMain* f = Avvia();
    // The position is set in twips, and closing writes it back as the same twips: 1500 and 900.
    f->setGeometry(QRect(QPoint(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(900)), f->size()));
    f->close();
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "MainLeft", ""), "1500");
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "MainTop", ""), "900");
    EXPECT_EQ(Archivi::ArchivioEstrazioni().Numero(), 0) << "files closed at shutdown";
    delete f;
}

TEST_F(FinestraPrincipaleTest, ChiusuraRifiutataDuranteUnaRicerca)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    auto* elaborazioni = Finestre::Mostra<frmElaborazioni>(f);
    // The flag is set by hand so that no real search has to run.
    Lotto::ElaborazioneInCorso = true;
    // Clears any start-up message, so only the refusals are counted.
    amb.messaggi.Svuota();
    // Both windows refuse to close and each shows the reason once, which gives two identical
    // messages.
    EXPECT_FALSE(f->close());              // the close box: refused, saying why
    EXPECT_FALSE(elaborazioni->close());
    EXPECT_TRUE(f->isVisible());
    const std::string perche = "Ricerca in corso: premere Stop per interromperla prima di chiudere la finestra.";
    EXPECT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{perche, perche}));
    Prova::Premi(elaborazioni, "cmdStop");  // Stop only raises the flags
    EXPECT_TRUE(Lotto::StopRichiesto);
    EXPECT_TRUE(Lotto::StopRicercaAutomatica);
    EXPECT_TRUE(elaborazioni->isVisible());
    elaborazioni->ChiudiDaProgramma();      // the search closes it
    Prova::ElaboraEventi();
    EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
    Lotto::ElaborazioneInCorso = false;
    // With the flag cleared, the same close is accepted.
    EXPECT_TRUE(f->close());
    delete f;
}

TEST_F(FinestraPrincipaleTest, ChiusuraRifiutataDuranteUnaRicercaVera)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    // Qt::Window makes it a separate top-level window that is still a child of the main window.
    auto* ricerca = new QWidget(f);   // a search window owned by the main window
    ricerca->setWindowFlag(Qt::Window, true);
    ricerca->show();
    // Starts as true, so a timer that never ran would also fail the check after the loop.
    bool chiusaDurante = true;
    {
        RicercaInCorso run(ricerca, "Analisi algoritmi...");
        ASSERT_TRUE(run.Avviata());
        // A zero-delay timer runs only when events are processed, so the close is tried in the
        // middle of the search; pressing Stop then ends the loop.
        QTimer::singleShot(0, [&] {
            chiusaDurante = f->close();
            Prova::Premi(Finestre::Istanza<frmElaborazioni>(), "cmdStop");
        });
        // The loop goes on while the progress callback returns true; the Stop pressed in the timer
        // ends it long before the billionth step.
        for (std::int64_t i = 0; run.Avanzamento()(i, 1'000'000'000); ++i) {}
    }
    EXPECT_FALSE(chiusaDurante);
    EXPECT_TRUE(f->isVisible());
    ASSERT_FALSE(amb.messaggi.Vuoto()) << "a refused close says why";
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Ricerca in corso: premere Stop per interromperla prima di chiudere la finestra.");
    amb.messaggi.Svuota();
    EXPECT_TRUE(f->close()) << "the program closes once the run is over";
    EXPECT_TRUE(amb.messaggi.Vuoto());
    delete f;
}

TEST_F(FinestraPrincipaleTest, ColoriDelleImpostazioni)
{
    ArchiviNormali();
    // The window takes the form colour on itself and its frames and the label colour on its
    // labels; 255 shows as red and 65280 as green.
    amb.cartella.Impostazioni("[Settings]\r\nColoreForm=255\r\nColoreEtichette=65280\r\nColoreListe=16711680\r\n");
    frmMain* f = Avvia();
    EXPECT_EQ(f->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Prova::Controllo(f, "fraPulsanti")->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(Prova::Controllo(f, "lblUltimaEstrazione_0")->palette().color(QPalette::Window), QColor(0, 255, 0));
    delete f;
}

TEST_F(FinestraPrincipaleTest, LeEtichetteSeguonoLeScrittureInArchivio)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    // Record number 4 is added after start-up; the label follows because the window listens to
    // archive writes.
    const auto r = Prova::CreaRecord({"18/04/2006", Prova::RuoteCampione(9)}, 4);
    ASSERT_EQ(Archivi::ArchivioEstrazioni().Aggiungi(r), Archivi::Esito::Ok);
    EXPECT_EQ(Prova::Testo(f, "lblUltimaEstrazione_0"), "n.4 del 18/04/2006");
    EXPECT_EQ(Lotto::NumeroAscoltatori(), 1u);
    // Destroyed without closing: its listener goes with it, and a later write calls nothing.
    delete f;
    // Deleting the window without closing it still unregisters its listener, so the write below
    // calls nothing.
    EXPECT_EQ(Lotto::NumeroAscoltatori(), 0u);
    const auto s = Prova::CreaRecord({"20/04/2006", Prova::RuoteCampione(10)}, 5);
    EXPECT_EQ(Archivi::ArchivioEstrazioni().Aggiungi(s), Archivi::Esito::Ok);
}

// Leaving the program while the entry window holds a typed draw: the entry window's
// question decides. Annulla, or a store that fails, keeps the program running with the
// draw still typed; No closes everything.
TEST_F(FinestraPrincipaleTest, UscitaFermataDaUnaFinestraCheNonChiude)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    Prova::Premi(f, "mnuEstrazioniInserisci");
    QPointer<QWidget> inserimento = Finestre::Istanza<frmInputEstrazioni>();
    ASSERT_TRUE(inserimento);
    Prova::Premi(inserimento, "cmdNuova");
    Prova::Scrivi(inserimento, "txtEstratto_1", "33");   // one number: a store would be refused

    // Cancel, and Yes with a store that is refused because only one number was typed, both stop
    // the shutdown and leave the archives and the listener in place.
    for (int risposta : {Messaggi::vbCancel, Messaggi::vbYes}) {
        amb.messaggi.Svuota();
        amb.messaggi.Rispondi(risposta);
        Prova::Premi(f, "mnuFileExit");
        Prova::ElaboraEventi();
        ASSERT_FALSE(amb.messaggi.Vuoto());
        EXPECT_EQ(amb.messaggi.Tutti()[0].testo, "Salvare i dati prima di chiudere?");
        EXPECT_TRUE(f->isVisible()) << risposta;
        ASSERT_TRUE(inserimento) << risposta;
        EXPECT_TRUE(inserimento->isVisible());
        EXPECT_EQ(Prova::Testo(inserimento, "txtEstratto_1"), "33");
        EXPECT_EQ(Lotto::NumeroEstrazioni(), 3) << "archives still open";
        EXPECT_EQ(Lotto::NumeroAscoltatori(), 1u);
    }

    amb.messaggi.Svuota();
    amb.messaggi.Rispondi(Messaggi::vbNo);
    // With No the close goes through: the entry window is deleted, the listener is gone and the
    // archive files are closed.
    EXPECT_TRUE(f->close());   // the close box asks the same
    Prova::ElaboraEventi();
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"Salvare i dati prima di chiudere?"});
    EXPECT_FALSE(inserimento);
    EXPECT_FALSE(f->isVisible());
    EXPECT_EQ(Lotto::NumeroAscoltatori(), 0u);
    EXPECT_EQ(Archivi::ArchivioEstrazioni().Numero(), 0) << "files closed at shutdown";
    delete f;
}

// The main window's look is its own: activating it leaves the windows it owns as they
// are (the browser's white boxes and red highlight).
TEST_F(FinestraPrincipaleTest, AttivareLaPrincipaleNonRicoloraLeSueFinestre)
{
    ArchiviNormali();
    amb.cartella.Impostazioni("[Settings]\r\nColoreListe=16711680\r\n");   // blue lists
    frmMain* f = Avvia();
    Prova::Premi(f, "mnuEstrazioniConsultaSuper");
    auto* browser = Finestre::Istanza<frm10EstrazioniSuperEnaLotto>();
    ASSERT_TRUE(browser);
    Prova::Premi(browser, "cmdFormazione_3");   // twins: 11 of the last draw
    // Collects the background colour of each of the 80 number boxes of the browser.
    auto aspetto = [browser] { return Prova::Sfondi(browser, "txtEstratto", 1, 80); };
    const QStringList prima = aspetto();
    ASSERT_TRUE(prima.contains("#ff0000"));
    ASSERT_TRUE(prima.contains("#ffffff"));
    QEvent attiva(QEvent::WindowActivate);
    // Sends the activation event directly, as a window manager does when the main window becomes
    // active.
    QCoreApplication::sendEvent(f, &attiva);
    EXPECT_EQ(aspetto(), prima);
    // The main window's own frame takes the form colour again even though its owned windows do not
    // change.
    EXPECT_EQ(Prova::Controllo(f, "fraPulsanti")->palette().color(QPalette::Window), QColor(191, 191, 191));
    delete f;
}

TEST_F(FinestraPrincipaleTest, RipristinaPannelliCentraSoloLeFinestreNormali)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    // Saved so the test can check that the restore command leaves the main window where it was.
    const QPoint principale = f->pos();
    auto* analisi = Finestre::Mostra<frmAnalisi>(f);
    auto* elaborazioni = Finestre::Mostra<frmElaborazioni>(f);
    analisi->move(0, 0);
    elaborazioni->move(0, 0);
    // Minimised, so the restore command must leave it where it is.
    elaborazioni->showMinimized();
    Prova::Premi(f, "mnuStrumentiPannello");
    EXPECT_NE(analisi->pos(), QPoint(0, 0));
    EXPECT_EQ(elaborazioni->pos(), QPoint(0, 0));
    EXPECT_EQ(f->pos(), principale);
    delete f;
}

} // namespace

namespace {

TEST_F(FinestraPrincipaleTest, IlMenuApreUnaSolaIstanzaPerFinestra)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    struct Caso { const char* comando; const char* finestra; };
    const Caso casi[] = {
        {"mnuEstrazioniInserisci", "frmInputEstrazioni"},
        {"mnuEstrazioniAggiorna", "frmAggiornamenti"},
        {"mnuEstrazioniAggiornaInt", "frmAggiornaInternet"},
        {"cmdScarica_0", "frmAggiornaInternet"},
        {"mnuEstrazioniEsporta", "frmEsportazione"},
        {"mnuEstrazioniStampa", "frmStampaEstrazioni"},
        {"mnuEstrazioniConsulta10elotto", "frm10Estrazioni10eLotto"},
        {"mnuEstrazioniStampa10elotto", "frmStampaEstrazioni10eLotto"},
        {"mnuEstrazioniInserisciSuper", "frmInputEstrazioniSuperEnalotto"},
        {"mnuEstrazioniConsultaSuper", "frm10EstrazioniSuperEnaLotto"},
        {"mnuEstrazioniAggiornaSuper", "frmAggiornamentiSuper"},
        {"mnuEstrazioniAggiornaIntSuper", "frmAggiornaSuperInternet"},
        {"cmdScarica_1", "frmAggiornaSuperInternet"},
        {"mnuEstrazioniStampaSuper", "frmStampaEstrazioniSuperEnalotto"},
        {"mnuStrumentiOpzioni", "frmEsclusioni"},
        {"mnuColori", "frmColori"},
        {"mnuAmbateAmbiTerniMulti", "frmAmbateAmbiTerniMulti"},
    };
    for (const auto& c : casi) {
        // Each command is pressed twice, and the second press must bring back the window already
        // open, not open another.
        Prova::Premi(f, c.comando);
        Prova::Premi(f, c.comando);
        int quante = 0;
        // Windows are matched by object name. mnuEstrazioniAggiornaInt has already opened
        // frmAggiornaInternet, so a count of 1 after cmdScarica_0 shows that the button reuses
        // that window too.
        for (QWidget* w : Finestre::Aperte())
            if (w->objectName() == c.finestra) {
                ++quante;
                EXPECT_TRUE(w->isVisible()) << c.finestra;
                EXPECT_EQ(w->parentWidget(), f) << c.finestra << " is owned by the main window";
            }
        EXPECT_EQ(quante, 1) << c.comando;
    }
    // Shutdown closes every other registered window; exactly one entry remains in the list.
    f->mnuFileExit_Click();   // shutdown closes every other window
    Prova::ElaboraEventi();
    EXPECT_EQ(Finestre::Aperte().size(), 1);
    delete f;
}

TEST_F(FinestraPrincipaleTest, FinestreModaliDelMenu)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    const char* comandi[] = {"mnuStrumentiRestrizioni", "cmdCambiaImpostazioniRestrizione", "mnuStrumentiUrl",
                             "mnuHelpAbout"};
    for (const char* c : comandi) {
        QString vista;
        // The dialog blocks until closed: close it from inside its own loop.
        QTimer::singleShot(0, [&vista] {
            if (auto* d = qobject_cast<QDialog*>(QApplication::activeModalWidget())) {
                vista = d->objectName();
                d->reject();
            }
        });
        Prova::Premi(f, c);
        // An empty name means no modal dialog was active when the timer ran.
        EXPECT_FALSE(vista.isEmpty()) << c;
    }
    delete f;
}

TEST_F(FinestraPrincipaleTest, PannelloRestrizioniAllAvvio)
{
    ArchiviNormali();
    // Only the period restriction is on, so its line shows while the "none" label and the first
    // restriction line stay hidden.
    amb.cartella.Impostazioni("[Restrizioni]\r\nPeriodo=Y\r\nDal=01novembre\r\nAl=31gennaio\r\n");
    frmMain* f = Avvia();
    EXPECT_FALSE(Prova::Controllo(f, "lblNessuna")->isVisible());
    EXPECT_TRUE(Prova::Controllo(f, "lblRestrizioni_3")->isVisible());
    EXPECT_EQ(Prova::Testo(f, "lblRestrizioni_3"), "-  Periodo dell'anno definito");
    EXPECT_FALSE(Prova::Controllo(f, "lblRestrizioni_1")->isVisible());
    delete f;
}

TEST_F(FinestraPrincipaleTest, SitoWebConIndirizzoPredefinito)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    Prova::Premi(f, "mnuStrumentiWeb");
    EXPECT_EQ(amb.desktop.indirizzi, std::vector<std::string>{"http://aggiornamenti.stellvoro.example/"});
    // The settings file is rewritten while the window runs; the second press reads the new
    // address, refuses it, and so the desktop still has only the first one.
    amb.cartella.Impostazioni("[Options]\r\nUrl=file:///etc/passwd\r\n");
    Prova::Premi(f, "mnuStrumentiWeb");
    EXPECT_EQ(amb.desktop.indirizzi.size(), 1u) << "only http and https addresses reach the desktop";
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Url non valida");
    delete f;
}

} // namespace
