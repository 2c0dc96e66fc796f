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

// A window of the main window: the menu entry or button that opens it, and its exit button
// (none: only the close box closes it).
struct Apertura {
    QString nome;
    QString comando;
    QString uscita;
};

class ChiusuraFinestreTest : public Prova::ProgrammaAvviato {
protected:
    void PreparaCartella() override { amb.cartella.ArchiviSpediti().Terzine(); }

    // Each way of closing the window, the main window active meanwhile; a window opened anew each time.
    void ChiudiInOgniModo(const Apertura& a)
    {
        SCOPED_TRACE(a.nome.toStdString());
        const auto apri = [&] { return Prova::FinestraNuova([&] { Prova::Premi(principale_, a.comando); }); };
        Prova::ChiudiInOgniModo(apri, principale_, a.uscita, amb.messaggi, [&] { ASSERT_TRUE(principale_); });
    }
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
        if (!principale_) ASSERT_NO_FATAL_FAILURE(Avvia());
        // As the program's start-up makes it.
        principale_->setAttribute(Qt::WA_DeleteOnClose);
        Prova::Premi(principale_, "mnuEstrazioniInserisci");
        Prova::Premi(principale_, "cmdStellvoro");
        Prova::ElaboraEventi();
        QWidget* costruttore = Finestre::Aperte().constLast();
        EXPECT_EQ(Prova::ChiudiComeLUtente({principale_, costruttore, "txtEstratto_1", false, chiusura, "mnuFileExit"}), "");
        EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
        EXPECT_FALSE(principale_);
        EXPECT_TRUE(Finestre::Aperte().isEmpty());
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
            EXPECT_EQ(Prova::ChiudiDialogoComeLUtente([&] { Prova::Premi(principale_, a.comando); },
                                                      {nullptr, principale_, {}, false, chiusura, a.uscita}),
                      "");
        }
}

} // namespace
