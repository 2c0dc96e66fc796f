#include <gtest/gtest.h>

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLockFile>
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
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

class FinestraPrincipaleTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lotto::Azzera();
        frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    }
    void TearDown() override { frmMain::ImpostaCartellaProgramma({}); }

    void ArchiviNormali()
    {
        amb.cartella.Lotto({{"11/04/2006", Prova::RuoteCampione(1)}, {"13/04/2006", Prova::RuoteCampione(2)},
                            {"15/04/2006", Prova::RuoteCampione(3)}});
        amb.cartella.Super({Prova::CreaRecordSuper("13/04/2006", {1, 2, 3, 4, 5, 6}, 7, 8, 44),
                            Prova::CreaRecordSuper("15/04/2006", {11, 12, 13, 14, 15, 16}, 17, 18, 45)});
    }
    frmMain* Avvia()
    {
        auto* f = new frmMain;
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
    EXPECT_EQ(Lotto::NumeroEstrazioni, 3);
    EXPECT_EQ(Prova::Controllo(f, "cmdScarica_0")->toolTip(), "Aggiorna l'archivio estrazioni via internet");
    EXPECT_TRUE(f->findChild<QLabel*>("picRuotaGialla_11"));
    f->resize(Finestre::PixelDaTwips(5000), Finestre::PixelDaTwips(5000));   // below the smallest size
    EXPECT_GE(f->width(), Finestre::PixelDaTwips(9300));
    EXPECT_GE(f->height(), Finestre::PixelDaTwips(8145));
    EXPECT_TRUE(amb.messaggi.Vuoto());
    delete f;
}

TEST_F(FinestraPrincipaleTest, ArchiviMancantiFermanoIlProgramma)
{
    Prova::ScriviFile(amb.cartella.Archivi() / "Estrazioni.ind", "");
    Prova::ScriviFile(amb.cartella.Archivi() / "anni.ind", "20061      \r");
    frmMain* f = Avvia();
    EXPECT_FALSE(f->AvvioRiuscito());
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Archivi Estrazioni.ind  SuperEnalotto.ind  mancanti! " +
                                               (amb.cartella.Archivi() / "SuperEnalotto.ind").string());
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, Messaggi::vbCritical);
    EXPECT_FALSE(Lotto::FinestraPrincipale);
    delete f;
}

TEST_F(FinestraPrincipaleTest, SecondaIstanzaRifiutata)
{
    ArchiviNormali();
    QLockFile altra(QString::fromStdString((amb.cartella.Percorso() / "Stellvoro.lock").string()));
    ASSERT_TRUE(altra.tryLock(0));
    frmMain* f = Avvia();
    EXPECT_FALSE(f->AvvioRiuscito());
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Non è possible avviare più di una istanza del programma !");
    EXPECT_EQ(amb.messaggi.Ultimo().stile, Messaggi::vbOKOnly);
    EXPECT_EQ(Lotto::NumeroEstrazioni, 0) << "no archive opened";
    delete f;
}

TEST_F(FinestraPrincipaleTest, PosizioneRicordataEFuoriSchermoCentrata)
{
    ArchiviNormali();
    const int larghezza = Finestre::LarghezzaSchermoTwips();
    const std::pair<const char*, const char*> fuori[] = {{"999999", "120"}, {"-999999", "120"}, {"500", "-5000"}};
    for (const auto& [left, top] : fuori) {
        Lotto::Azzera();
        amb.cartella.Impostazioni(std::string("[Forms]\r\nMainLeft=") + left + "\r\nMainTop=" + top + "\r\n");
        frmMain* f = Avvia();
        EXPECT_LT(Finestre::TwipsDaPixel(f->x()), larghezza - 1000) << left;
        EXPECT_GE(f->x(), 0) << left;
        EXPECT_GE(f->y(), 0) << top;
        delete f;
    }
    Lotto::Azzera();
    frmMain* f = Avvia();
    f->move(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(900));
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
    Lotto::ElaborazioneInCorso = true;
    EXPECT_FALSE(f->close());              // the close box: refused
    EXPECT_FALSE(elaborazioni->close());
    EXPECT_TRUE(f->isVisible());
    Prova::Premi(elaborazioni, "cmdStop");  // Stop only raises the flags
    EXPECT_TRUE(Lotto::StopRichiesto);
    EXPECT_TRUE(Lotto::StopRicercaAutomatica);
    EXPECT_TRUE(elaborazioni->isVisible());
    elaborazioni->ChiudiDaProgramma();      // the search closes it
    Prova::ElaboraEventi();
    EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
    Lotto::ElaborazioneInCorso = false;
    EXPECT_TRUE(f->close());
    delete f;
}

TEST_F(FinestraPrincipaleTest, ChiusuraRifiutataDuranteUnaRicercaVera)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    auto* ricerca = new QWidget(f);   // a search window owned by the main window
    ricerca->setWindowFlag(Qt::Window, true);
    ricerca->show();
    bool chiusaDurante = true;
    {
        RicercaInCorso run(ricerca, "Analisi algoritmi...");
        ASSERT_TRUE(run.Avviata());
        QTimer::singleShot(0, [&] {
            chiusaDurante = f->close();
            Prova::Premi(Finestre::Istanza<frmElaborazioni>(), "cmdStop");
        });
        for (std::int64_t i = 0; run.Avanzamento()(i, 1'000'000'000); ++i) {}
    }
    EXPECT_FALSE(chiusaDurante);
    EXPECT_TRUE(f->isVisible());
    EXPECT_TRUE(f->close()) << "the program closes once the run is over";
    delete f;
}

TEST_F(FinestraPrincipaleTest, ColoriDelleImpostazioni)
{
    ArchiviNormali();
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
    const auto r = Prova::CreaRecord({"18/04/2006", Prova::RuoteCampione(9)}, 4);
    ASSERT_EQ(Archivi::ArchivioEstrazioni().Aggiungi(r), Archivi::Esito::Ok);
    EXPECT_EQ(Prova::Testo(f, "lblUltimaEstrazione_0"), "n.4 del 18/04/2006");
    delete f;
}

TEST_F(FinestraPrincipaleTest, RipristinaPannelliCentraSoloLeFinestreNormali)
{
    ArchiviNormali();
    frmMain* f = Avvia();
    const QPoint principale = f->pos();
    auto* analisi = Finestre::Mostra<frmAnalisi>(f);
    auto* elaborazioni = Finestre::Mostra<frmElaborazioni>(f);
    analisi->move(0, 0);
    elaborazioni->move(0, 0);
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
    };
    for (const auto& c : casi) {
        Prova::Premi(f, c.comando);
        Prova::Premi(f, c.comando);
        int quante = 0;
        for (QWidget* w : Finestre::Aperte())
            if (w->objectName() == c.finestra) {
                ++quante;
                EXPECT_TRUE(w->isVisible()) << c.finestra;
                EXPECT_EQ(w->parentWidget(), f) << c.finestra << " is owned by the main window";
            }
        EXPECT_EQ(quante, 1) << c.comando;
    }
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
        EXPECT_FALSE(vista.isEmpty()) << c;
    }
    delete f;
}

TEST_F(FinestraPrincipaleTest, PannelloRestrizioniAllAvvio)
{
    ArchiviNormali();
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
    amb.cartella.Impostazioni("[Options]\r\nUrl=file:///etc/passwd\r\n");
    Prova::Premi(f, "mnuStrumentiWeb");
    EXPECT_EQ(amb.desktop.indirizzi.size(), 1u) << "only http and https addresses reach the desktop";
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Url non valida");
    delete f;
}

} // namespace
