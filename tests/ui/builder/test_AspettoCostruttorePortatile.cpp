// The builder and its result windows on a laptop's 1280x800 screen (and on a 1600x1000 one), as
// a user meets them: each window opens inside the screen and every control of it can be
// reached and read.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QGuiApplication>
#include <QHelpEvent>
#include <QSplitter>
#include <QToolTip>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>

#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QTest>
#include <QTreeView>
#include <functional>
#include <map>
#include <utility>
#include <vector>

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
    // A search, its first eight algorithms ticked, and their convergences' panel opened.
    static void CercaEConvergenze(QWidget* f)
    {
        Prova::Premi(f, "cmdCalcola");
        auto* algoritmi = Controllo<ListaNumerica>(f, "ListViewOrdin2");
        ASSERT_GE(algoritmi->model()->rowCount(), 8);
        for (int r = 0; r < 8; ++r) algoritmi->Modello()->ImpostaSpunta(r, true);
        Prova::Premi(f, "cmdConvergenze");
        Prova::ElaboraEventi();
    }
    Prova::AmbienteFinestre amb;
};

// The lists of the builder have more columns than this screen holds beside each other: they
// scroll sideways.
const QStringList Scorrevoli{"lstVListaUscite", "ListViewOrdin2", "lvListaPrevisioni", "lvListaFinale"};

// A column of a list lies whole inside the list's view.
// A search of the kind `ricerca` with 9 colpi, its first eight algorithms ticked and the
// first one verified (which fills "Algoritmo").
void CercaEVerifica(frmCostruttore* f, const char* ricerca)
{
    Prova::Scegli(f, "cboTipoRicerca", ricerca);
    Prova::Scrivi(f, "txtColpi", "9");
    Prova::Premi(f, "cmdCalcola");
    auto* algoritmi = Controllo<ListaNumerica>(f, "ListViewOrdin2");
    ASSERT_GE(algoritmi->model()->rowCount(), 8);
    for (int r = 0; r < 8; ++r) algoritmi->Modello()->ImpostaSpunta(r, true);
    QTest::mouseClick(algoritmi->viewport(), Qt::LeftButton, {}, algoritmi->visualRect(algoritmi->model()->index(0, 0)).center());
    Prova::ElaboraEventi();
    ASSERT_FALSE(Prova::Testo(f, "txtCapoGioco").isEmpty());
}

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
    const QRect cornice = Prova::Cornice(f);
    EXPECT_TRUE(schermo.contains(cornice)) << cornice.x() << "," << cornice.y() << " " << cornice.width() << "x" << cornice.height();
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

// The convergences of algorithms in play on the shipped archive: their panel shows both
// columns whole, the forecasts without a sideways scroll, also with a desktop font two points
// larger, whose cells outgrow the panel's least width; the codes' descriptions are the longest
// a search gives.
TEST_F(AspettoPortatileTest, ConvergenzeInVista)
{
    struct Caso { const char* ricerca; int puntiInPiu; };
    const Caso casi[] = {{"Ambi", 0}, {"Codici Scalverno", 0}, {"Ambi", 2}, {"Codici Scalverno", 2}};
    const QFont carattere = QApplication::font();
    for (const auto& c : casi) {
        SCOPED_TRACE(QString("%1 +%2 pt").arg(c.ricerca).arg(c.puntiInPiu).toStdString());
        QFont f2 = carattere;
        f2.setPointSize(carattere.pointSize() + c.puntiInPiu);
        QApplication::setFont(f2);
        auto* f = ProvaCostruttore::ApriAmbi(amb);
        Prova::Scegli(f, "cboTipoRicerca", c.ricerca);
        Prova::Scrivi(f, "txtColpi", "9");
        ASSERT_NO_FATAL_FAILURE(CercaEConvergenze(f));
        auto* lista = Controllo<QTreeView>(f, "lvConvergenze");
        ASSERT_TRUE(lista->isVisible());
        ASSERT_GT(lista->model()->rowCount(), 0);
        Prova::Anteprima(f, QString("portatile_convergenze_%1_%2").arg(c.ricerca).arg(c.puntiInPiu).replace(' ', '_'));
        for (int col = 0; col < 2; ++col) {
            EXPECT_TRUE(ColonnaInVista(lista, col)) << col << ": " << lista->header()->sectionViewportPosition(col) << "+"
                                                    << lista->columnWidth(col) << " in " << lista->viewport()->width();
            EXPECT_EQ(Prova::TestoTagliato(lista, col, 20), "") << col;
        }
        EXPECT_EQ(lista->horizontalScrollBar()->maximum(), 0);
        f->close();
        delete f;
        Prova::ElaboraEventi();
    }
    QApplication::setFont(carattere);
}

// Each side panel open beside an algorithm found and verified (its description in the
// "Algoritmo" field, its forecast beside it): the window grows into the screen for the panel, or
// on a small screen scrolls as one, and the captions, fields and buttons of the middle keep
// their whole text, never reached through a sideways scroll of their own.
TEST_F(AspettoPortatileTest, PannelliLateraliLascianoInteroIlCentro)
{
    struct Caso { const char* ricerca; const char* apri; const char* pannello; const char* riempi; };
    const Caso casi[] = {{"Ambate", "cmdAbbinamentiAmbate", "FrameAbbinamenti", nullptr},
                         {"Ambi", "cmdLunghette", "fraLunghette", "cmdVai"},
                         {"Ambi", "cmdConvergenze", "fraConvergenze", nullptr},
                         {"Ambi", "cmdRicercaAutomatica", "fraRicercaAutomatica", nullptr}};
    for (const auto& c : casi) {
        SCOPED_TRACE(c.pannello);
        auto* f = ProvaCostruttore::ApriAmbi(amb);
        ASSERT_NO_FATAL_FAILURE(CercaEVerifica(f, c.ricerca));
        Prova::Premi(f, c.apri);
        if (c.riempi) Prova::Premi(f, c.riempi);
        Prova::ElaboraEventi();
        ASSERT_TRUE(Controllo(f, c.pannello)->isVisible());
        Prova::Anteprima(f, QString("portatile_centro_%1").arg(c.pannello));
        EXPECT_EQ(Prova::DifettiDiAspetto(f, 20, Scorrevoli), "");
        EXPECT_EQ(NonRaggiungibili(f), QStringList());
        f->close();
        delete f;
        Prova::ElaboraEventi();
    }
}

// The builder's side panels: the button that opens each, and its own that closes it.
struct Pannello { const char* apri; const char* nome; const char* chiudi; };
const Pannello abbinamenti{"cmdAbbinamentiAmbate", "FrameAbbinamenti", "Command1"};
const Pannello lunghetta{"cmdLunghette", "fraLunghette", "cmdChiudi"};
const Pannello convergenze{"cmdConvergenze", "fraConvergenze", "cmdOk"};
const Pannello automatica{"cmdRicercaAutomatica", "fraRicercaAutomatica", "cmdEsci"};

// The side panels opened and closed after a search of ambate, an algorithm verified: a panel
// widens the window as far as the screen allows, and once closed the window gets back the width
// it had before (no empty band on its right); with one of two panels closed the window has the
// width the one still open takes alone.
TEST_F(AspettoPortatileTest, PannelliLateraliRendonoLaLarghezza)
{
    // Two panels opened, the first closed, then the second.
    const std::pair<Pannello, Pannello> coppie[] = {{automatica, lunghetta}, {lunghetta, automatica}, {convergenze, abbinamenti}};
    auto* f = ProvaCostruttore::ApriAmbi(amb);
    ASSERT_NO_FATAL_FAILURE(CercaEVerifica(f, "Ambate"));
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    const int iniziale = f->width();
    const auto apri = [f, &schermo](const Pannello& p) {
        Prova::Premi(f, p.apri);
        Prova::ElaboraEventi();
        EXPECT_TRUE(Controllo(f, p.nome)->isVisible()) << p.nome;
        EXPECT_TRUE(schermo.contains(Prova::Cornice(f))) << p.nome << " " << Prova::Cornice(f).width();
    };
    const auto chiudi = [f](const Pannello& p) {
        Prova::Premi(f, p.chiudi);
        Prova::ElaboraEventi();
        EXPECT_FALSE(Controllo(f, p.nome)->isVisible()) << p.nome;
    };
    // The width each panel takes opened alone.
    std::map<std::string, int> daSolo;
    for (const Pannello& p : {abbinamenti, lunghetta, convergenze, automatica}) {
        apri(p);
        daSolo[p.nome] = f->width();
        EXPECT_GE(f->width(), iniziale) << p.nome;
        chiudi(p);
        EXPECT_EQ(f->width(), iniziale) << p.nome << " aperto a " << daSolo[p.nome];
        EXPECT_FALSE(Controllo(f, "pnlPannelli")->isVisible()) << p.nome;
    }
    // A common desktop screen has room for a panel beside the window (a laptop's scrolls it as one).
    if (schermo.width() >= 1600) {
        EXPECT_GT(daSolo["fraLunghette"], iniziale);
    }
    for (const auto& [primo, secondo] : coppie) {
        SCOPED_TRACE(QString("%1, %2").arg(primo.nome, secondo.nome).toStdString());
        apri(primo);
        apri(secondo);
        chiudi(primo);
        EXPECT_EQ(f->width(), daSolo[secondo.nome]) << "resta " << secondo.nome;
        EXPECT_TRUE(Controllo(f, secondo.nome)->isVisible());
        chiudi(secondo);
        EXPECT_EQ(f->width(), iniziale);
        EXPECT_TRUE(schermo.contains(Prova::Cornice(f))) << Prova::Cornice(f).width();
    }
}

// How much of a control the window's view shows, against what it could show of it: the control
// is in view, whole where the view holds it (else as much of it as the view holds).
std::string FuoriVista(QWidget* finestra, QWidget* w)
{
    auto* area = Controllo<QScrollArea>(finestra, "scrFinestra");
    const QRect vista(area->viewport()->mapTo(finestra, QPoint(0, 0)), area->viewport()->size());
    const QRect r(w->mapTo(finestra, QPoint(0, 0)), w->size());
    const QSize mostrata = r.intersected(vista).size();
    const QSize possibile = r.size().boundedTo(vista.size());
    if (mostrata == possibile) return "";
    return QString("%1 a %2,%3 %4x%5, se ne vedono %6x%7 nella vista a %8,%9 %10x%11")
        .arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height())
        .arg(mostrata.width()).arg(mostrata.height())
        .arg(vista.x()).arg(vista.y()).arg(vista.width()).arg(vista.height()).toStdString();
}

std::string Misura(QSize s) { return QString("%1x%2").arg(s.width()).arg(s.height()).toStdString(); }

std::string Misure(const QWidget* f)
{
    const QRect c = Prova::Cornice(f);
    return QString("cornice %1,%2 %3, finestra %4").arg(c.x()).arg(c.y()).arg(Misura(c.size()).c_str(), Misura(f->size()).c_str()).toStdString();
}

// Every side panel opened, one after another in several orders, then every one closed: at each
// step the window's frame lies inside the screen (the window moves, or its content scrolls, as
// it does sideways), the panel just opened is brought into view, whole where it fits, and once
// the last one is closed the window has again the width and the height it had before the first
// opened.
TEST_F(AspettoPortatileTest, TuttiIPannelliLateraliNelloSchermo)
{
    struct Ordine { std::vector<Pannello> apri, chiudi; };
    const Ordine ordini[] = {
        {{abbinamenti, lunghetta, convergenze, automatica}, {abbinamenti, lunghetta, convergenze, automatica}},
        {{automatica, convergenze, lunghetta, abbinamenti}, {lunghetta, automatica, abbinamenti, convergenze}},
        {{lunghetta, abbinamenti, automatica, convergenze}, {convergenze, automatica, abbinamenti, lunghetta}},
    };
    auto* f = ProvaCostruttore::ApriAmbi(amb);
    ASSERT_NO_FATAL_FAILURE(CercaEVerifica(f, "Ambate"));
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    const QSize iniziale = f->size();
    std::string passi;
    // A panel's button pressed: the panel shows or hides, and the window's frame is inside the screen.
    const auto premi = [&](const Pannello& p, bool apri) {
        Prova::Premi(f, apri ? p.apri : p.chiudi);
        Prova::ElaboraEventi();
        passi += std::string(apri ? " +" : " -") + p.nome;
        EXPECT_EQ(Controllo(f, p.nome)->isVisible(), apri) << passi;
        EXPECT_TRUE(schermo.contains(Prova::Cornice(f))) << passi << ": " << Misure(f);
    };
    for (const auto& ordine : ordini) {
        passi.clear();
        for (const Pannello& p : ordine.apri) {
            premi(p, true);
            EXPECT_EQ(FuoriVista(f, Controllo(f, p.nome)), "") << passi;
            // The content scrolls sideways only where the screen has no room left to widen the window.
            const QMargins cornice = Finestre::Cornice(f);
            if (f->width() + cornice.left() + cornice.right() < schermo.width()) {
                EXPECT_EQ(Controllo<QScrollArea>(f, "scrFinestra")->horizontalScrollBar()->maximum(), 0) << passi << ": " << Misure(f);
            }
        }
        EXPECT_EQ(NonRaggiungibili(f).join(", ").toStdString(), "") << passi;
        for (const Pannello& p : ordine.chiudi) {
            const QSize prima = f->size();
            premi(p, false);
            // A panel closed never makes the window larger.
            EXPECT_EQ(Misura(prima.expandedTo(f->size())), Misura(prima)) << passi << ": " << Misure(f);
        }
        EXPECT_EQ(Misura(f->size()), Misura(iniziale)) << passi << ": " << Misure(f);
    }
}

// With a desktop font one or two points larger the builder still opens inside the screen, and
// every command of the options (now wider than their column) can be brought into view.
TEST_F(AspettoPortatileTest, CaratteriPiuGrandi)
{
    const QFont carattere = QApplication::font();
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    for (int puntiInPiu : {1, 2}) {
        SCOPED_TRACE(QString("+%1 pt").arg(puntiInPiu).toStdString());
        QFont grande = carattere;
        grande.setPointSize(carattere.pointSize() + puntiInPiu);
        QApplication::setFont(grande);
        auto* f = ProvaCostruttore::ApriAmbi(amb);
        Prova::ElaboraEventi();
        EXPECT_TRUE(schermo.contains(Prova::Cornice(f))) << Prova::Cornice(f).width() << "x" << Prova::Cornice(f).height();
        Prova::Anteprima(f, QString("portatile_costruttore_caratteri_%1").arg(puntiInPiu));
        EXPECT_EQ(NonRaggiungibili(f), QStringList());
        // The convergences' panel, the widest of the side ones, keeps the window inside the screen too.
        ASSERT_NO_FATAL_FAILURE(CercaEConvergenze(f));
        ASSERT_TRUE(Controllo(f, "fraConvergenze")->isVisible());
        EXPECT_TRUE(schermo.contains(Prova::Cornice(f))) << Prova::Cornice(f).width() << "x" << Prova::Cornice(f).height();
        EXPECT_EQ(NonRaggiungibili(f), QStringList());
        Prova::Anteprima(f, QString("portatile_costruttore_caratteri_%1_convergenze").arg(puntiInPiu));
        f->close();
        delete f;
        Prova::ElaboraEventi();
    }
    QApplication::setFont(carattere);
}

// A panel narrowed by the user: the forecasts stay in view, the descriptions give way and show
// whole in their tooltip.
TEST_F(AspettoPortatileTest, ConvergenzeInUnPannelloStretto)
{
    auto* f = ProvaCostruttore::ApriAmbi(amb);
    Prova::Scegli(f, "cboTipoRicerca", "Codici Scalverno");
    Prova::Scrivi(f, "txtColpi", "9");
    Prova::Premi(f, "cmdCalcola");
    auto* algoritmi = Controllo<ListaNumerica>(f, "ListViewOrdin2");
    for (int r = 0; r < 8; ++r) algoritmi->Modello()->ImpostaSpunta(r, true);
    Prova::Premi(f, "cmdConvergenze");
    // The window has made room for the panel before the user moves the divider.
    Prova::ElaboraEventi();
    auto* lista = Controllo<QTreeView>(f, "lvConvergenze");
    ASSERT_GT(lista->model()->rowCount(), 0);
    auto* divisore = Controllo<QSplitter>(f, "splitLaterale");
    const QList<int> misure = divisore->sizes();
    const int totale = misure[0] + misure[1];
    divisore->setSizes({totale - 260, 260});
    Prova::ElaboraEventi();
    Prova::Anteprima(f, "portatile_convergenze_stretto");
    EXPECT_TRUE(ColonnaInVista(lista, 1)) << lista->header()->sectionViewportPosition(1) << "+" << lista->columnWidth(1)
                                          << " in " << lista->viewport()->width();
    EXPECT_EQ(Prova::TestoTagliato(lista, 1, 20), "");
    const QString descrizione = lista->model()->index(0, 0).data().toString();
    ASSERT_EQ(Prova::TestoTagliato(lista, 0, 1), descrizione);
    const QRect cella = lista->visualRect(lista->model()->index(0, 0));
    QHelpEvent suggerimento(QEvent::ToolTip, cella.center(), lista->viewport()->mapToGlobal(cella.center()));
    QApplication::sendEvent(lista->viewport(), &suggerimento);
    EXPECT_EQ(QToolTip::text(), descrizione);
    // Given the room back, the descriptions are whole again.
    divisore->setSizes(misure);
    Prova::ElaboraEventi();
    EXPECT_EQ(Prova::TestoTagliato(lista, 0, 20), "");
    EXPECT_TRUE(ColonnaInVista(lista, 1));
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
        {"cmdListSortite", [f] { return static_cast<QWidget*>(f->Risultati().ListaSortite()); }},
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
        EXPECT_TRUE(schermo.contains(Prova::Cornice(w)));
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
    EXPECT_TRUE(schermo.contains(Prova::Cornice(w)));
    EXPECT_EQ(Prova::DifettiDiAspetto(w, 20), "");
    EXPECT_EQ(NonRaggiungibili(w), QStringList());
    Prova::Anteprima(w, "portatile_frmMultiRuota");
    w->close();
    Prova::ElaboraEventi();
}

} // namespace
