// The builder as a user meets it on a common screen: the search button always in sight, the
// side panels taking their room inside the window.
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QComboBox>
#include <QTest>
#include <QTreeView>
#include <QFontMetrics>

#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

class AspettoCostruttoreTest : public ::testing::Test {
protected:
    frmCostruttore* Apri(int larghezza, int altezza)
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        f->resize(larghezza, altezza);
        Prova::ElaboraEventi();
        return f;
    }
    // The part of the control that the window shows: inside the window and not hidden by a scroll.
    static bool InVista(QWidget* finestra, QWidget* w)
    {
        if (!w->isVisible()) return false;
        const QRect r(w->mapTo(finestra, QPoint(0, 0)), w->size());
        return finestra->rect().contains(r);
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(AspettoCostruttoreTest, AvviaRicercaSempreInVista)
{
    auto* f = Apri(1412, 860);
    for (const char* spia : {"optSpia_0", "optSpia_3"}) {
        Controllo<QAbstractButton>(f, spia)->click();
        auto* tipo = Controllo<QComboBox>(f, "cboTipoRicerca");
        for (int i = 0; i < tipo->count(); ++i) {
            tipo->setCurrentIndex(i);
            Prova::ElaboraEventi();
            for (const char* cmd : {"cmdCalcola", "cmdRicercaAutomatica", "cmdChiudiFinestra"})
                EXPECT_TRUE(InVista(f, Controllo(f, cmd))) << spia << " " << tipo->currentText().toStdString() << " " << cmd;
            // Scrolling the options moves them, never the commands.
            auto* scorri = Controllo<QScrollArea>(f, "scrOpzioni");
            scorri->verticalScrollBar()->setValue(scorri->verticalScrollBar()->maximum());
            Prova::ElaboraEventi();
            EXPECT_TRUE(InVista(f, Controllo(f, "cmdCalcola")));
            scorri->verticalScrollBar()->setValue(0);
        }
    }
}

// Ambi in play on the shipped archive (two forecast 21-60), ticked, so that "Convergenze" opens its panel.
TEST_F(AspettoCostruttoreTest, PannelliLateraliDentroLaFinestra)
{
    auto* f = ProvaCostruttore::ApriAmbi(amb);
    f->resize(1412, 860);
    Prova::ElaboraEventi();
    const std::string codice = "101+05202-10_23111113";
    f->Risultati().MostraRisultati({{"Ambo su 23", {" 10", "   50", "  50 %", "23"}, codice, true},
                        {"Ancora 23", {" 10", "   50", "  50 %", "23"}, codice, true}});
    const int larghezza = f->width();
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    struct Caso { const char* apri; const char* pannello; const char* chiudi; };
    const Caso casi[] = {{"cmdConvergenze", "fraConvergenze", "cmdOk"},
                         {"cmdLunghette", "fraLunghette", "cmdChiudi"},
                         {"cmdRicercaAutomatica", "fraRicercaAutomatica", "cmdEsci"}};
    for (const auto& c : casi) {
        auto* apri = Controllo<QPushButton>(f, c.apri);
        apri->setEnabled(true);
        apri->click();
        Prova::ElaboraEventi();
        auto* p = Controllo(f, c.pannello);
        EXPECT_TRUE(InVista(f, p)) << c.pannello;
        // The window grows for the panel, inside the screen, rather than squeeze the middle.
        EXPECT_GE(f->width(), larghezza) << c.pannello;
        EXPECT_TRUE(schermo.contains(f->frameGeometry())) << c.pannello;
        EXPECT_GE(p->width(), p->minimumSizeHint().width()) << c.pannello;
        EXPECT_GE(p->width(), 300) << c.pannello;
        EXPECT_TRUE(schermo.contains(QRect(p->mapToGlobal(QPoint(0, 0)), p->size()))) << c.pannello;
        Prova::Anteprima(f, QString("costruttore_%1").arg(c.pannello));
        Controllo<QPushButton>(f, c.chiudi)->click();
        Prova::ElaboraEventi();
        EXPECT_EQ(f->width(), larghezza) << c.pannello;
        // The lists take the room back.
        EXPECT_FALSE(Controllo(f, "pnlPannelli")->isVisible()) << c.pannello;
    }
}


TEST_F(AspettoCostruttoreTest, ConvergenzeLeggibili)
{
    auto* f = ProvaCostruttore::ApriAmbi(amb);
    f->resize(1412, 860);
    const std::string codice = "101+05202-10_23111113";
    f->Risultati().MostraRisultati({{"Ambo su 23", {" 10", "   50", "  50 %", "23"}, codice, true}});
    Prova::Premi(f, "cmdConvergenze");
    Prova::ElaboraEventi();
    auto* lista = Controllo<QTreeView>(f, "lvConvergenze");
    ASSERT_EQ(lista->model()->rowCount(), 1);
    // Both columns wide enough for their heading and their cells, and inside the list's view.
    const QFontMetrics fm(lista->font());
    int destra = 0;
    for (int c = 0; c < 2; ++c) {
        const QString cella = lista->model()->index(0, c).data().toString();
        EXPECT_GE(lista->columnWidth(c), fm.horizontalAdvance(cella)) << c;
        destra += lista->columnWidth(c);
    }
    EXPECT_LE(destra, lista->viewport()->width() + lista->columnWidth(1) / 2);
    Prova::Anteprima(f, "costruttore_convergenze");
}

} // namespace

namespace {

// Pictures of the builder as it opens on the screen the test program has, after a search of
// each kind, and with the side panels open (only with STELLVORO_ANTEPRIME).
TEST_F(AspettoCostruttoreTest, AnteprimePerOgniTipo)
{
    if (qEnvironmentVariableIsEmpty("STELLVORO_ANTEPRIME")) GTEST_SKIP() << "STELLVORO_ANTEPRIME non impostata";
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    auto* f = ProvaCostruttore::ApriAmbi(amb);
    f->resize(std::min(1412, schermo.width()), std::min(860, schermo.height() - 40));
    const QString dim = QString("%1x%2").arg(schermo.width()).arg(schermo.height());
    for (const char* spia : {"optSpia_0", "optSpia_3"}) {
        Controllo<QAbstractButton>(f, spia)->click();
        auto* tipo = Controllo<QComboBox>(f, "cboTipoRicerca");
        for (int i = 0; i < tipo->count(); ++i) {
            tipo->setCurrentIndex(i);
            Prova::Scrivi(f, "txtColpi", "9");
            if (QString(spia) == "optSpia_3") {
                Prova::Scrivi(f, "txtAmbo_1", "12");
                Prova::Scrivi(f, "txtAmbo_2", "45");
            }
            Prova::Premi(f, "cmdCalcola");
            Prova::ElaboraEventi();
            Prova::Anteprima(f, QString("costruttore_%1_%2_%3").arg(dim, spia).arg(i));
        }
    }
    Controllo<QAbstractButton>(f, "optSpia_0")->click();
    Prova::Premi(f, "cmdCalcola");
    Prova::Premi(f, "cmdConvergenze");
    Prova::ElaboraEventi();
    Prova::Anteprima(f, QString("costruttore_%1_convergenze").arg(dim));
    Prova::Premi(f, "cmdOk");
    Prova::Premi(f, "cmdLunghette");
    Prova::Premi(f, "cmdVai");
    Prova::ElaboraEventi();
    Prova::Anteprima(f, QString("costruttore_%1_lunghetta").arg(dim));
}

} // namespace
