// Every window the main window opens from its menus and buttons, closed as users close it: the
// focus in one of its boxes (and half a date typed into its first date box, where it has one),
// the main window made the active one, then the window closed by its exit button and by its
// close box, and activated once more as a window manager does for the click that closed it.
// Nothing of the window, of its panels or of the windows it owns may run once its destructor has
// begun, no message may show, and the program goes on.
#include <gtest/gtest.h>

#include <QApplication>
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "ui/app/frmMain.h"
#include "ui/kit/Finestre.h"
#include "support/ChiusuraDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Chiusura;

// A window of the main window: the menu entry or button that opens it (or, through `apri`, the
// steps that do), and its exit button (none: only the close box closes it).
struct Apertura {
    QString nome;
    QString comando;
    QString uscita;
    std::function<void(QWidget* principale)> apri = {};
};

class ChiusuraFinestreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lotto::Azzera();
        amb.cartella.ArchiviSpediti().Terzine();
        frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
        principale_ = new frmMain;
        ASSERT_TRUE(principale_->AvvioRiuscito());
        principale_->show();
        Prova::ElaboraEventi();
    }
    void TearDown() override
    {
        Finestre::Distruggi(principale_);
        frmMain::ImpostaCartellaProgramma({});
    }

    // Opens the window anew: the window shown that was not open before.
    QWidget* Apri(const Apertura& a)
    {
        const QList<QWidget*> prima = Finestre::Aperte();
        if (a.apri)
            a.apri(principale_);
        else
            Prova::Premi(principale_, a.comando);
        Prova::ElaboraEventi();
        for (QWidget* w : Finestre::Aperte())
            if (!prima.contains(w) && w->isVisible()) return w;
        return nullptr;
    }

    // Each way of closing the window, each with the focus in its first box and, where it has a
    // date box, with half a date typed into the first one.
    void ChiudiInOgniModo(const Apertura& a)
    {
        SCOPED_TRACE(a.nome.toStdString());
        std::vector<Chiusura> chiusure{Chiusura::CasellaDiChiusura};
        if (!a.uscita.isEmpty()) chiusure.push_back(Chiusura::PulsanteDiUscita);
        for (const Chiusura chiusura : chiusure)
            for (const bool data : {false, true}) {
                QWidget* f = Apri(a);
                ASSERT_TRUE(f) << "non aperta";
                // A window without a box has the focus where it opens with it.
                const QStringList caselle = Prova::CaselleDellaFinestra(f, data);
                if (caselle.isEmpty() && data) {
                    Finestre::Distruggi(f);
                    continue;
                }
                SCOPED_TRACE((chiusura == Chiusura::PulsanteDiUscita ? a.uscita : QString("casella di chiusura")).toStdString() +
                             ", fuoco in " + caselle.value(0, "(nessuna casella)").toStdString() + (data ? " (data a metà)" : ""));
                Prova::PassiChiusura passi;
                passi.finestra = f;
                passi.altra = principale_;
                passi.casella = caselle.value(0);
                passi.dataAMeta = data;
                passi.chiusura = chiusura;
                passi.uscita = a.uscita;
                EXPECT_EQ(Prova::ChiudiComeLUtente(passi), "");
                EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
                amb.messaggi.Svuota();
                ASSERT_TRUE(principale_);
            }
    }

    QPointer<frmMain> principale_;
    Prova::AmbienteFinestre amb;
};

TEST_F(ChiusuraFinestreTest, FinestreDegliArchivi)
{
    const std::vector<Apertura> finestre = {
        {"frmInputEstrazioni", "mnuEstrazioniInserisci", "cmdEsci"},
        {"frmInputEstrazioniSuperEnalotto", "mnuEstrazioniInserisciSuper", "cmdEsci"},
        {"frmAggiornamenti", "mnuEstrazioniAggiorna", "cmdEsci"},
        {"frmAggiornamentiSuper", "mnuEstrazioniAggiornaSuper", "cmdEsci"},
        {"frmAggiornaInternet", "mnuEstrazioniAggiornaInt", "cmdEsci"},
        {"frmAggiornaInternet (cmdScarica_0)", "cmdScarica_0", "cmdEsci"},
        {"frmAggiornaSuperInternet", "mnuEstrazioniAggiornaIntSuper", "cmdEsci"},
        {"frmEsportazione", "mnuEstrazioniEsporta", "cmdEsci"},
        {"frmStampaEstrazioni", "mnuEstrazioniStampa", ""},
        {"frmStampaEstrazioni10eLotto", "mnuEstrazioniStampa10elotto", ""},
        {"frmStampaEstrazioniSuperEnalotto", "mnuEstrazioniStampaSuper", ""},
        {"frm10Estrazioni10eLotto", "mnuEstrazioniConsulta10elotto", ""},
        {"frm10EstrazioniSuperEnaLotto", "mnuEstrazioniConsultaSuper", ""},
        {"frmConsultaEstrazioni", "mnuEstrazioniConsulta", "cmdEsci"},
    };
    for (const Apertura& a : finestre) ChiudiInOgniModo(a);
}

TEST_F(ChiusuraFinestreTest, FinestreDelleImpostazioni)
{
    const std::vector<Apertura> finestre = {
        {"frmEsclusioni", "mnuStrumentiOpzioni", "cmdAnnulla"},
        {"frmColori", "mnuColori", "cmdEsci"},
    };
    for (const Apertura& a : finestre) ChiudiInOgniModo(a);
}

TEST_F(ChiusuraFinestreTest, FinestreDelleRicerche)
{
    const std::vector<Apertura> finestre = {
        {"frmCostruttore", "cmdStellvoro", "cmdChiudiFinestra"},
        {"frmAmboEnucleato", "cmdAmboEnucleato", ""},
        {"frmAmbateAmbiTerniMulti", "mnuAmbateAmbiTerniMulti", ""},
        {"frmPuntiIncogniti", "mnuUtilityPuntiIncogniti", ""},
        {"frmPuntiIncogniti (cmdProcedura)", "cmdProcedura", ""},
        {"frmNumeriSimpatici", "mnuRicercaQuaterna", ""},
        {"frmUtility", "mnuUtilitySommaCinquine", ""},
        {"frmPrecursoriScalvernoSuper", "Command1", ""},
        {"frmPrecursoriScalverno10eLotto", "cmdNuovaProcedura", ""},
    };
    for (const Apertura& a : finestre) ChiudiInOgniModo(a);
}

// The main window closed (it closes the windows it owns first) while the entry window it owns has
// the focus in a box and the builder is the active window; destroyed, as at the end of the
// program, the windows it owns go with it.
TEST_F(ChiusuraFinestreTest, FinestraPrincipaleConLeSueFinestre)
{
    for (const Chiusura chiusura : {Chiusura::PulsanteDiUscita, Chiusura::CasellaDiChiusura}) {
        SCOPED_TRACE(chiusura == Chiusura::PulsanteDiUscita ? "mnuFileExit" : "casella di chiusura");
        if (!principale_) {
            principale_ = new frmMain;
            ASSERT_TRUE(principale_->AvvioRiuscito());
            principale_->show();
        }
        // As the program's start-up makes it.
        principale_->setAttribute(Qt::WA_DeleteOnClose);
        Prova::Premi(principale_, "mnuEstrazioniInserisci");
        Prova::Premi(principale_, "cmdStellvoro");
        Prova::ElaboraEventi();
        Prova::PassiChiusura passi;
        passi.finestra = principale_;
        passi.altra = Finestre::Aperte().constLast();
        passi.casella = "txtEstratto_1";
        passi.chiusura = chiusura;
        passi.uscita = "mnuFileExit";
        EXPECT_EQ(Prova::ChiudiComeLUtente(passi), "");
        EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
        EXPECT_FALSE(principale_);
        EXPECT_TRUE(Finestre::Aperte().isEmpty());
        Lotto::Azzera();
    }
}

// The modal dialogs: closed in their own loop, the main window made active meanwhile.
TEST_F(ChiusuraFinestreTest, Dialoghi)
{
    const std::vector<Apertura> dialoghi = {
        {"frmOpzioni", "mnuStrumentiRestrizioni", "cmdAnnulla"},
        {"frmOpzioni (cmdCambiaImpostazioniRestrizione)", "cmdCambiaImpostazioniRestrizione", "cmdAnnulla"},
        {"frmUrl", "mnuStrumentiUrl", "cmdEsci"},
        {"frmAboutMe", "mnuHelpAbout", "cmdOk"},
    };
    for (const Apertura& a : dialoghi)
        for (const Chiusura chiusura : {Chiusura::PulsanteDiUscita, Chiusura::CasellaDiChiusura}) {
            SCOPED_TRACE(a.nome.toStdString() + (chiusura == Chiusura::PulsanteDiUscita ? ", " + a.uscita.toStdString() : ", casella di chiusura"));
            Prova::PassiChiusura passi;
            passi.altra = principale_;
            passi.chiusura = chiusura;
            passi.uscita = a.uscita;
            EXPECT_EQ(Prova::ChiudiDialogoComeLUtente([&] { Prova::Premi(principale_, a.comando); }, passi), "");
        }
}

} // namespace
