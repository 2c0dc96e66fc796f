// The builder and its result windows on a laptop's 1280x800 screen, as a user meets them:
// each window opens inside the screen and every control of it can be reached and read.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QComboBox>
#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeView>
#include <functional>

#include "ui/builder/frmAlgoritmiCalcolati.h"
#include "ui/builder/frmCapoAbbinamentiCostruttore.h"
#include "ui/builder/frmCopertura.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmListaSortite.h"
#include "ui/builder/frmMultiRuota.h"
#include "ui/builder/frmReportStellvoro.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/Finestre.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

class AspettoPortatileTest : public ::testing::Test {
protected:
    // Where a control lies, in the window's coordinates, once its scroll area shows it.
    static bool Raggiungibile(QWidget* finestra, QWidget* w)
    {
        for (QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) area->ensureWidgetVisible(w, 0, 0);
        Prova::ElaboraEventi();
        if (!w->isVisible()) return false;
        const QRect r(w->mapTo(finestra, QPoint(0, 0)), w->size());
        if (!finestra->rect().contains(r)) return false;
        // Not hidden by a scroll area that does not show it.
        for (QWidget* p = w->parentWidget(); p && p != finestra; p = p->parentWidget())
            if (auto* area = qobject_cast<QScrollArea*>(p)) {
                const QRect v(area->viewport()->mapTo(finestra, QPoint(0, 0)), area->viewport()->size());
                if (!v.contains(r)) return false;
            }
        return true;
    }
    // Every visible button and box of the window that cannot be brought into view.
    static QStringList NonRaggiungibili(QWidget* finestra)
    {
        QStringList l;
        for (auto* w : finestra->findChildren<QWidget*>()) {
            if (w->objectName().isEmpty() || w->objectName().startsWith("qt_") || !w->isVisibleTo(finestra)) continue;
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QComboBox*>(w)) continue;
            if (!Raggiungibile(finestra, w)) l << w->objectName();
        }
        return l;
    }
    Prova::AmbienteFinestre amb;
};

// The lists of the builder have more columns than this screen holds beside each other: they
// scroll sideways.
const QStringList Scorrevoli{"lstVListaUscite", "ListViewOrdin2", "lvListaPrevisioni", "lvListaFinale", "lvConvergenze"};

// A column of a list lies whole inside the list's view.
bool ColonnaInVista(QTreeView* lista, int colonna)
{
    const int x = lista->header()->sectionViewportPosition(colonna);
    return x >= 0 && x + lista->header()->sectionSize(colonna) <= lista->viewport()->width();
}

TEST_F(AspettoPortatileTest, IlCostruttoreSiApreNelloSchermo)
{
    auto* f = ProvaCostruttore::ApriAmbi(amb);
    Prova::ElaboraEventi();
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(f->frameGeometry())) << f->frameGeometry().x() << "," << f->frameGeometry().y() << " "
                                                      << f->frameGeometry().width() << "x" << f->frameGeometry().height();
    Prova::Anteprima(f, "portatile_costruttore");
    EXPECT_EQ(Prova::DifettiDiAspetto(f, 20, Scorrevoli), "");
    EXPECT_EQ(NonRaggiungibili(f), QStringList());
    // The presences of the algorithms found are read on the first view.
    auto* algoritmi = Controllo<QTreeView>(f, "ListViewOrdin2");
    EXPECT_TRUE(ColonnaInVista(algoritmi, 2));
    Prova::Premi(f, "cmdCalcola");
    Prova::Anteprima(f, "portatile_costruttore_ricerca");
    EXPECT_EQ(Prova::DifettiDiAspetto(f, 20, Scorrevoli), "");
    EXPECT_TRUE(ColonnaInVista(algoritmi, 2));
    Prova::Premi(f, "cmdConvergenze");
    Prova::Anteprima(f, "portatile_costruttore_convergenze");
    EXPECT_EQ(Prova::DifettiDiAspetto(f, 20, Scorrevoli), "");
    EXPECT_EQ(NonRaggiungibili(f), QStringList());
    Prova::Premi(f, "cmdOk");
    for (const char* pannello : {"cmdLunghette", "cmdRicercaAutomatica"}) {
        Prova::Premi(f, pannello);
        Prova::Anteprima(f, QString("portatile_costruttore_%1").arg(pannello));
        EXPECT_EQ(Prova::DifettiDiAspetto(f, 20, Scorrevoli), "") << pannello;
        EXPECT_EQ(NonRaggiungibili(f), QStringList()) << pannello;
    }
}

// Each result window the builder opens after a search of ambate on the fresh settings.
TEST_F(AspettoPortatileTest, LeFinestreDeiRisultati)
{
    amb.cartella.ArchiviSpediti().Terzine();
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
    Prova::Premi(f, "cmdCalcola");
    ASSERT_GT(ProvaCostruttore::Righe(f, "ListViewOrdin2"), 3);
    auto* modello = Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello();
    for (int r = 0; r < 3; ++r) modello->ImpostaSpunta(r, true);
    auto* v = Controllo<QTreeView>(f, "ListViewOrdin2");
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
    struct Caso { const char* comando; std::function<QWidget*()> finestra; };
    const Caso casi[] = {
        {"cmdReport_0", [] { return static_cast<QWidget*>(Finestre::Istanza<frmReportStellvoro>()); }},
        {"cmdReport_1", [] { return static_cast<QWidget*>(Finestre::Istanza<frmDettaglioCostruttore>()); }},
        {"cmdCalcoloPrevisioni", [] { return static_cast<QWidget*>(Finestre::Istanza<frmAlgoritmiCalcolati>()); }},
        {"cmdListSortite", [f] { return static_cast<QWidget*>(f->FinestraListaSortite.data()); }},
        {"cmdCoperturaTotale_0", [] { return static_cast<QWidget*>(Finestre::Istanza<frmCopertura>()); }},
        {"cmdCapoAbbinamenti", [f] { return static_cast<QWidget*>(f->findChild<frmCapoAbbinamentiCostruttore*>()); }},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.comando);
        if (QString(c.comando) == "cmdCapoAbbinamenti") {
            Prova::Premi(f, "cmdAbbinamentiAmbate");
            Controllo<QLabel>(f, "lblCapoAbbinamenti")->setText("86");
            Controllo<QListWidget>(f, "lstNumeriAbbinati")->addItems({" 66,7%  n.   25", " 33,3%  n.    4"});
        }
        Prova::Premi(f, c.comando);
        Prova::ElaboraEventi();
        QWidget* w = c.finestra();
        ASSERT_TRUE(w && w->isVisible());
        const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
        EXPECT_TRUE(schermo.contains(w->frameGeometry()));
        // Their lists are as wide as their columns' fixed widths on any screen: they scroll sideways.
        EXPECT_EQ(Prova::DifettiDiAspetto(w, 20, {"lvDettaglioVincite", "lvConvergenze", "lvListaFinale"}), "");
        EXPECT_EQ(NonRaggiungibili(w), QStringList());
        Prova::Anteprima(w, QString("portatile_%1").arg(w->objectName()));
        w->close();
        Prova::ElaboraEventi();
    }
}

// The automatic search's result window, with rows in every column.
TEST_F(AspettoPortatileTest, LaFinestraDellaRicercaAutomatica)
{
    amb.cartella.ArchiviSpediti();
    ASSERT_EQ(amb.cartella.Apri(), "");
    auto* w = Finestre::Mostra<frmMultiRuota>(nullptr);
    w->Imposta("Numero", "N", {});
    for (int r = 0; r < 40; ++r)
        w->Aggiungi({"Ambata su 12 - BA - CA", {"  12", "   48", "  80 %", "12", "BA", "BA-CA-FI-GE-MI"}});
    Prova::ElaboraEventi();
    ASSERT_TRUE(w->isVisible());
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_TRUE(schermo.contains(w->frameGeometry()));
    EXPECT_EQ(Prova::DifettiDiAspetto(w, 20), "");
    EXPECT_EQ(NonRaggiungibili(w), QStringList());
    Prova::Anteprima(w, "portatile_frmMultiRuota");
    w->close();
    Prova::ElaboraEventi();
}

} // namespace
