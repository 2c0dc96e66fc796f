/*
 * Exercises the three display views of frmConsultaEstrazioni, chosen with the optTipoVis_0..2
 * radio buttons, on the shipped test archives. The tests cover which controls each view enables,
 * how the period boxes drive the grid and the average label, the row-sum frame, and the colours
 * painted in the grid. Every test gets a fresh window from the fixture and reads widgets by object
 * name through the Prova helpers. Views are combined with the cmdRuota_N buttons, so each check
 * holds for a particular view and wheel pair.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QCheckBox>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "ConsultaDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"

namespace {

using Prova::Controllo;

class VisteFinestraTest : public ::testing::Test {
protected:
    // Copies the shipped archives into the test folder and expects opening them to return an empty
    // error text, then builds a parentless window. Unlike the other fixture, it reopens the
    // archives on every call.
    frmConsultaEstrazioni* Apri()
    {
        amb.cartella.ArchiviSpediti();
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Nuova<frmConsultaEstrazioni>(nullptr);
    }
    static QString Testo(QWidget* w, const QString& nome) { return Prova::Testo(w, nome); }
    static QString Riga(frmConsultaEstrazioni* w, int r) { return Prova::RigaGriglia(w, r); }
    // Menu entries are QActions rather than widgets, so an action with that name is looked up
    // first; only then does the widget lookup run.
    static bool Abilitato(QWidget* w, const QString& nome)
    {
        if (auto* a = w->findChild<QAction*>(nome)) return a->isEnabled();
        return Controllo<QWidget>(w, nome)->isEnabled();
    }
    // isVisibleTo(w) answers from the widget's own hidden flags, so it works even when the window
    // is never shown on screen.
    static bool Visibile(QWidget* w, const QString& nome) { return Controllo<QWidget>(w, nome)->isVisibleTo(w); }
    static void Clic(QWidget* c) { QTest::mouseClick(c, Qt::LeftButton); }
    Prova::AmbienteFinestre amb;
};

TEST_F(VisteFinestraTest, StatoDeiControlliPerVista)
{
    auto* w = Apri();
    // Fields: view radio index, wheel button index, then the expected enabled state of the period
    // boxes, the analysis buttons, the all-wheels commands and the finder menus, followed by the
    // expected title text.
    struct Caso { int vista; int ruota; bool periodo, analisi, tutte, menu, grassetto; const char* titolo; };
    const Caso casi[] = {
        {1, 0, false, false, false, false, true, "Ritardi alla sortita"},
        {2, 0, true, false, false, false, true, "Frequenze nel periodo"},
        {0, 0, false, true, true, true, true, "Numeri estratti"},
        {2, 1, true, false, false, false, true, "Frequenze nel periodo"},
        {0, 1, false, true, false, true, true, "Numeri estratti"},
    };
    // The wheel is pressed before the view is clicked, so each row checks the state left by the
    // view change on that wheel. Example: view 0 on wheel 1 enables the analyses and menus but not
    // the all-wheels commands.
    for (const Caso& c : casi) {
        Prova::Premi(w, QString("cmdRuota_%1").arg(c.ruota));
        Controllo<QRadioButton>(w, QString("optTipoVis_%1").arg(c.vista))->click();
        const QString n = QString("vista %1 ruota %2").arg(c.vista).arg(c.ruota);
        for (const char* p : {"optPeriodo_0", "txtNumeroEstrazioni", "txtCicli", "chkConsideraAttuale"})
            EXPECT_EQ(Abilitato(w, p), c.periodo) << qPrintable(n) << " " << p;
        EXPECT_EQ(Visibile(w, "lblSorMedia"), c.periodo) << qPrintable(n);
        for (const char* a : {"cmdDecine", "cmdNumero_0", "cmdNumeriRipetuti", "cmdSomma", "txtDistanza"})
            EXPECT_EQ(Abilitato(w, a), c.analisi) << qPrintable(n) << " " << a;
        for (const char* a : {"cmdUsciti", "cmd1x2", "cmdRitardi", "txtRitardo"})
            EXPECT_EQ(Abilitato(w, a), c.tutte) << qPrintable(n) << " " << a;
        for (const char* m : {"mnuMostraNumeri", "mnuMostraSomme", "mnuMostraDistanze"})
            EXPECT_EQ(Abilitato(w, m), c.menu) << qPrintable(n) << " " << m;
        // Only the Label7_N label whose index equals the current view is bold.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(Controllo<QLabel>(w, QString("Label7_%1").arg(i))->font().bold(), i == c.vista) << qPrintable(n);
        EXPECT_EQ(Testo(w, "lblVisualizzazione"), c.titolo);
        EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Nessuna selezione");
    }
    // View 1, then a wheel and back to all wheels: the all-wheels analyses stay off.
    Prova::Premi(w, "cmdRuota_0");
    Controllo<QRadioButton>(w, "optTipoVis_1")->click();
    Prova::Premi(w, "cmdRuota_1");
    Prova::Premi(w, "cmdRuota_0");
    EXPECT_FALSE(Abilitato(w, "cmdUsciti"));
    // Back to view 0: menus on, frames still hidden.
    Controllo<QRadioButton>(w, "optTipoVis_0")->click();
    EXPECT_TRUE(Abilitato(w, "mnuMostraNumeri"));
    EXPECT_FALSE(Visibile(w, "fraTrovaNumeri"));
}

// Ticks 5 and 20 and confirms while still in view 0, then switches to view 1. The numbers summary
// keeps both rows, with 20 counted 3 times, while the grid shows view-1 values.
TEST_F(VisteFinestraTest, RicercheSpenteAPrimaDellaVista)
{
    auto* w = Apri();
    Controllo<QAction>(w, "mnuMostraNumeri")->trigger();
    Controllo<QCheckBox>(w, "chkNumero_5")->click();
    Controllo<QCheckBox>(w, "chkNumero_20")->click();
    Prova::Premi(w, "cmdOk");
    Controllo<QRadioButton>(w, "optTipoVis_1")->click();
    auto* m = Controllo<ListaNumerica>(w, "ListViewNumeri")->Modello();
    ASSERT_EQ(m->Righe(), 2);
    // Summary cells are padded text: the number in a width of 3 (" 20"), the count in a width of 4
    // ("   3").
    EXPECT_EQ(m->TestoCella(1, 0), " 20");
    EXPECT_EQ(m->TestoCella(1, 1), "   3");
    EXPECT_EQ(Riga(w, 0), "26 0 3 2 16");
}

TEST_F(VisteFinestraTest, PeriodoDalleCaselle)
{
    auto* w = Apri();
    Controllo<QRadioButton>(w, "optTipoVis_2")->click();
    EXPECT_EQ(Testo(w, "lblSorMedia"), "Sortita media: 5,0");
    EXPECT_EQ(Riga(w, 0), "8 6 8 3 7");
    auto* n = Controllo<QLineEdit>(w, "txtNumeroEstrazioni");
    n->setFocus();
    n->selectAll();
    // keyClicks sends one key at a time, so the box receives each prefix 1, 10, 109, 1091 before
    // the final digit.
    QTest::keyClicks(n, "10915");
    EXPECT_EQ(Riga(w, 0), "81 63 87 20 64");
    EXPECT_EQ(Testo(w, "lblSorMedia"), "Sortita media: 60,6");   // from "1091", the last value accepted
    // Snapshot of the redraw counter. Every step down to optPeriodo_3 with zero cycles must leave
    // it unchanged: a zero count, a rejected letter and C = 0 all skip the repaint.
    const int prima = w->Ridisegni();
    Controllo<QRadioButton>(w, "optPeriodo_0")->click();
    EXPECT_EQ(w->Ridisegni(), prima);
    n->selectAll();
    QTest::keyClicks(n, "0");
    EXPECT_EQ(w->Ridisegni(), prima);
    QTest::keyClicks(n, "x");
    EXPECT_EQ(n->text(), "0");
    Controllo<QLineEdit>(w, "txtCicli")->setText("0");
    EXPECT_EQ(w->Ridisegni(), prima);
    Controllo<QRadioButton>(w, "optPeriodo_3")->click();
    EXPECT_EQ(w->Ridisegni(), prima);   // C = 0: no period
    Controllo<QLineEdit>(w, "txtCicli")->setText("5");
    EXPECT_EQ(Testo(w, "lblSorMedia"), "Sortita media: 5,0");
    // Ticking chkConsideraAttuale lowers each of row 0's five values by one compared with the
    // first view-2 reading ("8 6 8 3 7" becomes "7 5 7 2 6").
    Controllo<QCheckBox>(w, "chkConsideraAttuale")->click();
    EXPECT_EQ(Riga(w, 0), "7 5 7 2 6");
}

// Clicking a wheel image, lblNazionale or a date label shows fraSomma with the total of that grid
// row. Example: row 0, "81 63 87 20 64", gives a different total in each view, so the expected
// list is tied to view 0 at the newest draw.
TEST_F(VisteFinestraTest, SommaDellaRiga)
{
    auto* w = Apri();
    Clic(Controllo<QLabel>(w, "imgRuota_0"));
    EXPECT_TRUE(Visibile(w, "fraSomma"));
    EXPECT_EQ(Testo(w, "lblSomma"), "45");
    const char* attese[] = {"45", "85", "33", "77", "80", "33", "17", "44", "33", "32"};
    for (int r = 0; r < 10; ++r) {
        Clic(Controllo<QLabel>(w, QString("imgRuota_%1").arg(r)));
        EXPECT_EQ(Testo(w, "lblSomma"), attese[r]) << r;
    }
    Clic(Controllo<QLabel>(w, "lblNazionale"));
    EXPECT_EQ(Testo(w, "lblSomma"), "59");
    // Moving the slider does not refresh lblSomma; only the next click recomputes it, and at
    // record 7440 the national row totals 0.
    Controllo<QSlider>(w, "Slider1")->setValue(7440);
    EXPECT_TRUE(Visibile(w, "fraSomma"));
    EXPECT_EQ(Testo(w, "lblSomma"), "59");   // until the next click
    Clic(Controllo<QLabel>(w, "lblNazionale"));
    EXPECT_EQ(Testo(w, "lblSomma"), "0");
    Controllo<QSlider>(w, "Slider1")->setValue(10914);
    Controllo<QRadioButton>(w, "optTipoVis_1")->click();
    Clic(Controllo<QLabel>(w, "imgRuota_0"));
    EXPECT_EQ(Testo(w, "lblSomma"), "47");
    // cmdCancella hides the frame, and pressing a wheel button also hides it. In single-wheel mode
    // a date label click (lblData_9) shows it again.
    Prova::Premi(w, "cmdCancella");
    EXPECT_FALSE(Visibile(w, "fraSomma"));
    Clic(Controllo<QLabel>(w, "imgRuota_0"));
    Prova::Premi(w, "cmdRuota_1");
    EXPECT_FALSE(Visibile(w, "fraSomma"));
    Clic(Controllo<QLabel>(w, "lblData_9"));
    EXPECT_TRUE(Visibile(w, "fraSomma"));
}

using Prova::ColoreDominante;

// Grabs the rendered window and checks the dominant colour inside given cells: view 1 paints cell
// 15 red and cell 2 blue, view 2 paints cell 17 red and cell 15 blue.
TEST_F(VisteFinestraTest, ImmaginiDelleViste)
{
    auto* w = Apri();
    Controllo<QRadioButton>(w, "optTipoVis_1")->click();
    Prova::Anteprima(w, "consulta_ritardi");
    const QImage foto = w->grab().toImage();
    EXPECT_EQ(ColoreDominante(w, foto, 15), QColor(255, 0, 0));
    EXPECT_EQ(ColoreDominante(w, foto, 2), QColor(0, 0, 255));
    Controllo<QRadioButton>(w, "optTipoVis_2")->click();
    Prova::Anteprima(w, "consulta_frequenze");
    const QImage f2 = w->grab().toImage();
    EXPECT_EQ(ColoreDominante(w, f2, 17), QColor(255, 0, 0));
    EXPECT_EQ(ColoreDominante(w, f2, 15), QColor(0, 0, 255));
}

} // namespace
