// The consultation windows as a user meets them on a common screen: every window inside the
// screen with all its controls in sight, no caption, figure or date cut (pictures with
// STELLVORO_ANTEPRIME). The same tests run on a laptop's screen and on a desktop's.
#include <gtest/gtest.h>

#include <QAction>
#include <QBarCategoryAxis>
#include <QChart>
#include <QChartView>
#include <QGraphicsTextItem>
#include <QGuiApplication>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QTest>

#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/consult/frmGraficoSomme.h"
#include "ui/consult/frmSommeDistanze.h"
#include "ui/kit/Finestre.h"

namespace {

using Prova::Controllo;

// Room left on the screen above and below a window for its title bar and the desktop's panel.
constexpr int BordiDelDesktop = 60;

class AspettoConsultaTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.ArchiviSpediti();
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    static QString Nome(const QString& nome)
    {
        const QSize s = QGuiApplication::primaryScreen()->size();
        return QString("%1_%2x%3").arg(nome).arg(s.width()).arg(s.height());
    }
    static void Guarda(QWidget* f, const QString& nome)
    {
        EXPECT_EQ(Prova::DifettiDiAspetto(f), "") << "in " << nome.toStdString();
        EXPECT_LE(f->frameGeometry().height(), f->screen()->availableGeometry().height() - BordiDelDesktop)
            << "in " << nome.toStdString();
        Prova::Anteprima(f, Nome(nome));
    }
    // The visible controls of a window that lie, whole or in part, outside it.
    static QStringList FuoriVista(QWidget* finestra)
    {
        QStringList fuori;
        for (auto* w : finestra->findChildren<QWidget*>())
            if (w->isVisible() && !w->isWindow() && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_") &&
                !finestra->rect().contains(QRect(w->mapTo(finestra, QPoint(0, 0)), w->size())))
                fuori << w->objectName();
        return fuori;
    }
    // A click of the mouse at the middle of a control, sent to the window as the user's would be:
    // it reaches the control only where the control shows there.
    static void Clicca(QWidget* finestra, const QString& nome)
    {
        QWidget* c = Controllo(finestra, nome);
        QTest::mouseClick(finestra->windowHandle(), Qt::LeftButton, {}, c->mapTo(finestra, c->rect().center()));
        Prova::ElaboraEventi();
    }
    // What keeps a control from being seen whole and clicked in its window; empty when nothing.
    static std::string NonInVista(QWidget* finestra, const QString& nome)
    {
        QWidget* c = Controllo(finestra, nome);
        const QRect r(c->mapTo(finestra, QPoint(0, 0)), c->size());
        if (!c->isVisible()) return nome.toStdString() + " nascosto";
        if (!finestra->rect().contains(r) || c->visibleRegion() != QRegion(c->rect()))
            return nome.toStdString() + " non intero nella finestra";
        QWidget* sotto = finestra->childAt(r.center());
        if (sotto != c && !c->isAncestorOf(sotto)) return nome.toStdString() + " coperto";
        return {};
    }
    // Every visible control of a window with its place in the window, one a line.
    static std::string Posti(QWidget* finestra)
    {
        QStringList posti;
        for (auto* w : finestra->findChildren<QWidget*>())
            if (w->isVisible() && !w->isWindow() && !w->objectName().isEmpty() && !w->objectName().startsWith("qt_")) {
                const QRect r(w->mapTo(finestra, QPoint(0, 0)), w->size());
                posti << QString("%1 %2,%3 %4x%5").arg(w->objectName()).arg(r.x()).arg(r.y()).arg(r.width()).arg(r.height());
            }
        posti.sort();
        return posti.join("\n").toStdString();
    }
    // The labels under a chart's bars that it shows cut ("06/…") or not at all.
    static QStringList EtichetteTagliate(frmGraficoSomme* g)
    {
        auto* vista = Controllo<QChartView>(g, "MSChart1");
        QStringList mostrate;
        for (QGraphicsItem* i : vista->scene()->items())
            if (auto* t = dynamic_cast<QGraphicsTextItem*>(i); t && t->isVisible()) mostrate << t->toPlainText();
        QStringList tagliate;
        auto* asse = qobject_cast<QBarCategoryAxis*>(vista->chart()->axes(Qt::Horizontal).first());
        for (const QString& e : asse->categories())
            if (!mostrate.contains(e)) tagliate << e;
        return tagliate;
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(AspettoConsultaTest, ConsultazioneConOgniRicerca)
{
    auto* w = Finestre::Nuova<frmConsultaEstrazioni>(nullptr);
    w->show();
    Guarda(w, "consulta");
    // Each finder open, as its menu opens it, and again after a confirmation that keeps its summary.
    struct Caso {
        const char* menu;
        const char* casella;
        const char* conferma;
    };
    for (const Caso& c : {Caso{"mnuMostraNumeri", "chkNumero_90", "cmdOk"}, Caso{"mnuMostraSomme", "txtSommaTot_5", "cmdOkSomme"},
                          Caso{"mnuMostraDistanze", "txtDistanzaTot_5", "cmdOkDistanze"}}) {
        Controllo<QAction>(w, c.menu)->trigger();
        Guarda(w, QString("consulta_") + c.menu);
        EXPECT_EQ(FuoriVista(w), QStringList{}) << c.menu;
        EXPECT_TRUE(Controllo(w, c.casella)->isVisible()) << c.menu;
        EXPECT_TRUE(Controllo(w, "cmdEsci")->isVisible()) << c.menu;
        if (QString(c.menu) == "mnuMostraNumeri") Prova::Premi(w, "chkNumero_90");
        else Prova::Scrivi(w, c.casella, "9");
        Prova::Premi(w, c.conferma);
        Guarda(w, QString("consulta_") + c.conferma);
        EXPECT_EQ(FuoriVista(w), QStringList{}) << c.conferma;
        EXPECT_EQ(Prova::DifettiIngrandendo(w, Nome(QString("consulta_ingrandita_") + c.conferma)), "") << c.conferma;
    }
    // The frequency view with its period.
    Prova::Premi(w, "optTipoVis_2");
    Guarda(w, "consulta_frequenze");
    EXPECT_EQ(FuoriVista(w), QStringList{});
    EXPECT_TRUE(Controllo(w, "optPeriodo_3")->isVisible());
}

// The compact commands and the window's own buttons of the narrow layout, whole in sight.
const char* const ComandiStretti[] = {"cmdPrecPlus", "cmdPrec", "cmdsucc", "cmdSuccPlus", "DTPicker2",
                                      "cmdConfermaSmall", "cmdResize", "cmdHelp", "cmdEsci"};

TEST_F(AspettoConsultaTest, LaFinestraStrettaTornaLarga)
{
    auto* w = Finestre::Nuova<frmConsultaEstrazioni>(nullptr);
    w->show();
    // The wide layout, as it shows before ever being narrowed.
    w->resize(Finestre::PixelDaTwips(15585), w->height());
    Prova::ElaboraEventi();
    const std::string larga = Posti(w);
    const QStringList tabulazione = Prova::OrdineTabulazione(w);
    for (int giro = 1; giro <= 2; ++giro) {
        Clicca(w, "cmdResize");
        EXPECT_TRUE(w->Stato().Ristretto) << giro;
        EXPECT_EQ(w->width(), Finestre::PixelDaTwips(4170)) << giro;
        Guarda(w, "consulta_stretta");
        EXPECT_EQ(FuoriVista(w).join(' ').toStdString(), "") << giro;
        for (const char* c : ComandiStretti) EXPECT_EQ(NonInVista(w, c), "") << giro;
        // The second time, narrowed at the screen's right edge: widened, it stays on the screen.
        if (giro == 2) {
            const QRect area = w->screen()->availableGeometry();
            w->move(area.right() - Prova::Cornice(w).width(), w->y());
            Prova::ElaboraEventi();
        }
        Clicca(w, "cmdResize");
        EXPECT_FALSE(w->Stato().Ristretto) << giro;
        EXPECT_EQ(w->width(), Finestre::PixelDaTwips(15585)) << giro;
        EXPECT_FALSE(Controllo(w, "fraComandiSmall")->isVisible()) << giro;
        Guarda(w, "consulta_di_nuovo_larga");
        EXPECT_EQ(Posti(w), larga) << giro;
        EXPECT_EQ(Prova::OrdineTabulazione(w), tabulazione) << giro;
    }
    // Narrowed by hand, below the compact commands' width: the same way back in sight.
    w->resize(Finestre::PixelDaTwips(6500), w->height());
    Guarda(w, "consulta_stretta_a_mano");
    EXPECT_EQ(FuoriVista(w).join(' ').toStdString(), "");
    for (const char* c : ComandiStretti) EXPECT_EQ(NonInVista(w, c), "");
    w->resize(Finestre::PixelDaTwips(15585), w->height());
    Prova::ElaboraEventi();
    EXPECT_EQ(Posti(w), larga);
    // Narrow, the help and the close answer the mouse.
    Clicca(w, "cmdResize");
    Clicca(w, "cmdHelp");
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{1020});
    QPointer<frmConsultaEstrazioni> aperta(w);
    Clicca(w, "cmdEsci");
    EXPECT_TRUE(aperta.isNull());
}

TEST_F(AspettoConsultaTest, TabellaEGrafico)
{
    auto* w = Finestre::Nuova<frmConsultaEstrazioni>(nullptr);
    w->show();
    Controllo<QAction>(w, "mnuVisualizzaSommeDistanze")->trigger();
    auto* t = Finestre::Istanza<frmSommeDistanze>();
    ASSERT_TRUE(t);
    Guarda(t, "sommedistanze");
    // The one-wheel table: ten dates along the chart's axis, whole in bars and in lines.
    Prova::Premi(w, "cmdRuota_1");
    Guarda(t, "sommedistanze_bari");
    Prova::Premi(t, "lblEtichetta_0");
    auto* g = Finestre::Istanza<frmGraficoSomme>();
    ASSERT_TRUE(g);
    Guarda(g, "grafico");
    EXPECT_EQ(EtichetteTagliate(g), QStringList{});
    Prova::Premi(g, "cmdTipoGrafico");
    Prova::ElaboraEventi();
    EXPECT_EQ(EtichetteTagliate(g), QStringList{});
    Prova::Premi(t, "lblRuota_3");
    Guarda(g, "grafico_riga");
    EXPECT_EQ(EtichetteTagliate(g), QStringList{});
}

} // namespace
