/*
 * Drives the draw consultation window through its analysis buttons and checks what the user sees:
 * the analysis code and description, which digit buttons are enabled, the red or blue cell
 * backgrounds, the separate summary window and who holds the keyboard. Each test opens a fresh
 * consultation on the shipped archives through the fixture. Summary checks go through
 * Finestre::Istanza<frmAnalisi>, because one summary window serves every consultation window.
 * Colour checks either read a cell's palette or take the dominant colour of the cell in a grab of
 * the whole window.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSlider>
#include <QPointer>
#include <QTest>
#include <functional>

#include "core/base/ModGestioneIni.h"
#include "ConsultaDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/frmAnalisi.h"

namespace {

using Prova::Controllo;

class AnalisiFinestraTest : public ::testing::Test {
protected:
    // Returns a new consultation window, not a reused one, each time it is called; it runs only
    // after the archive folder has opened with an empty error text.
    frmConsultaEstrazioni* Apri()
    {
        amb.cartella.ArchiviSpediti();
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* w = Finestre::Nuova<frmConsultaEstrazioni>(nullptr);
        // Lets the window finish the work it queues on opening before the test starts pressing
        // buttons.
        Prova::ElaboraEventi();
        return w;
    }
    static QString Testo(QWidget* w, const QString& nome) { return Prova::Testo(w, nome); }
    // Reads the background a cell asks for in its palette, not what is painted, so it changes only
    // when the window recolours the cells.
    static QColor Sfondo(frmConsultaEstrazioni* w, int i) { return w->txtEstratto(i)->palette().color(QPalette::Base); }
    // The summary's lines in list order, or an empty list when no summary window exists yet, so
    // tests can call it before any analysis.
    static QStringList Righe()
    {
        QStringList l;
        if (auto* f = Finestre::Istanza<frmAnalisi>())
            for (int i = 0; i < f->lstAnalisi()->count(); ++i) l << f->lstAnalisi()->item(i)->text();
        return l;
    }
    static bool RiepilogoVisibile()
    {
        auto* f = Finestre::Istanza<frmAnalisi>();
        return f && f->isVisible();
    }
    // The digits 0 to 9 whose cmdNumero button is enabled, in ascending order; "" means every
    // digit button is disabled.
    static QStringList Cifre(QWidget* w)
    {
        QStringList l;
        for (int i = 0; i <= 9; ++i)
            if (Controllo<QPushButton>(w, QString("cmdNumero_%1").arg(i))->isEnabled()) l << QString::number(i);
        return l;
    }
    Prova::AmbienteFinestre amb;
};

const QColor Rosso(255, 0, 0);
// The background of a grid cell that no analysis has marked.
const QColor SfondoNormale(192, 255, 255);

TEST_F(AnalisiFinestraTest, TabellaDeiBottoni)
{
    auto* w = Apri();
    // cifre is the set of enabled digit buttons joined without spaces; attesa is whether the
    // family label takes the (255, 224, 192) background, true only for the four families chosen by
    // a digit.
    struct Caso { const char* bottone; long codice; const char* descrizione; const char* cifre; bool attesa; };
    const Caso casi[] = {
        {"cmdDecine", 1, "Decina", "012345678", true},       {"cmdCadenze", 2, "Cadenza", "0123456789", true},
        {"cmdFigure", 3, "Figura", "123456789", true},        {"cmdQuindicina", 4, "Quindicina", "123456", true},
        {"cmdComplementari", 5, "Ambi complementari", "", false},
        {"cmdSimmetrici", 6, "Ambi simmetrici", "", false},   {"cmdGemelli", 7, "Gemelli", "", false},
        {"cmdVertibili", 8, "Ambi vertibili", "", false},     {"cmdRadicali", 9, "Ambi radicali", "", false},
        {"cmdNumeriRipetuti", 10, "Numeri ripetuti", "", false}, {"cmdAmbiRipetuti", 11, "Ambi ripetuti", "", false},
        {"cmdUsciti", 12, "Usciti su 90", "", false},         {"cmdNonUsciti", 13, "Non usciti su 90", "", false},
        {"cmdUscitiScorsa", 14, "Usciti scorsa est.", "", false},
        {"cmdNonUscitiScorsa", 15, "Non usciti scorsa est.", "", false},
        {"cmd1x2", 16, "1 - X - 2", "", false},               {"cmdPariDispari", 17, "Pari - Dispari", "", false},
        {"cmdSomma", 51, "Somma 90", "", false},              {"cmdSommeUguali", 52, "Somme uguali isotope", "", false},
        {"cmdDistanzeUguali", 53, "Distanze uguali isotope", "", false},
        {"cmdDistanza", 54, "Distanza 45", "", false},        {"cmdRitardi", 105, "Ultimo ritardo => a 100", "", false},
        {"cmdTerzine", 110, "Terzine simmetriche", "", false}, {"cmdReset", 0, "Nessuna selezione", "", false},
    };
    // The buttons are pressed in table order on one window, so each row also checks that the
    // previous analysis leaves nothing behind; cmdReset is last and brings the code back to 0.
    for (const Caso& c : casi) {
        Prova::Premi(w, c.bottone);
        EXPECT_EQ(w->Stato().CodiceAnalisi, c.codice) << c.bottone;
        EXPECT_EQ(Testo(w, "lblDescrFamiglia"), c.descrizione) << c.bottone;
        EXPECT_EQ(Cifre(w).join(""), c.cifre) << c.bottone;
        EXPECT_EQ(Testo(w, "lblNFamiglia"), "");
        const QColor fondo = Controllo<QLabel>(w, "lblNFamiglia")->palette().color(QPalette::Window);
        EXPECT_EQ(fondo == QColor(255, 224, 192), c.attesa) << c.bottone;
    }
}

TEST_F(AnalisiFinestraTest, CifreEDecinaPrimaDellaCifra)
{
    auto* w = Apri();
    Prova::Premi(w, "cmdDecine");
    // Choosing the decade family alone recolours nothing; cell 11 keeps the normal background.
    EXPECT_EQ(Sfondo(w, 11), SfondoNormale);   // nothing until a digit or the next redraw
    // The redraw on the previous draw applies the decade with no digit chosen yet: every cell
    // holding 1 to 10 turns red and no other cell does.
    Prova::Premi(w, "cmdPrecedente");
    for (int i = 1; i <= 55; ++i) {
        const int n = w->txtEstratto(i)->text().toInt();
        EXPECT_EQ(Sfondo(w, i) == Rosso, n >= 1 && n <= 10) << i;
    }
    // With digit 7 the red cells are exactly those holding 71 to 80, so a cell showing 75 is red
    // and one showing 70 is not.
    Prova::Premi(w, "cmdNumero_7");
    EXPECT_EQ(Testo(w, "lblNFamiglia"), " 7");
    for (int i = 1; i <= 55; ++i) {
        const int n = w->txtEstratto(i)->text().toInt();
        EXPECT_EQ(Sfondo(w, i) == Rosso, n >= 71 && n <= 80) << i;
    }
}

TEST_F(AnalisiFinestraTest, SommeEValoriRifiutati)
{
    auto* w = Apri();
    w->activateWindow();
    auto* somma = Controllo<QLineEdit>(w, "txtSomma");
    somma->setFocus();
    Prova::ElaboraEventi();
    somma->clear();
    // Leaving an empty txtSomma gives exactly one message and puts the focus back on the field.
    QTest::keyClick(somma, Qt::Key_Tab);
    Prova::ElaboraEventi();
    ASSERT_EQ(amb.messaggi.Testi(), std::vector<std::string>{"inserisci un numero tra 2 e 180 !"});
    EXPECT_EQ(w->focusWidget(), somma);

    somma->setText("500");
    // The redraw count taken before the click shows that an out-of-range sum, 500 here, is refused
    // without repainting the grid.
    const int prima = w->Ridisegni();
    Controllo<QPushButton>(w, "cmdSomma")->click();
    EXPECT_EQ(amb.messaggi.Testi().back(), "inserisci un valore tra 2 e 180 !");
    EXPECT_EQ(w->Ridisegni(), prima);
    // After the refusal the code already reads 51, yet the description stays "Nessuna selezione".
    EXPECT_EQ(w->Stato().CodiceAnalisi, 51);
    EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Nessuna selezione");

    somma->setText("90");
    Prova::Premi(w, "cmdGemelli");
    // With a valid sum in the field, clicking chkF90 brings back the sum analysis over the Gemelli
    // chosen just before.
    Controllo<QCheckBox>(w, "chkF90")->click();
    EXPECT_EQ(w->Stato().CodiceAnalisi, 51);
    EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Somma 90");

    Prova::Premi(w, "cmdGemelli");
    // chkNumeriAmbiIsotopi leaves the Gemelli analysis in place, unlike chkF90.
    Controllo<QCheckBox>(w, "chkNumeriAmbiIsotopi")->click();
    EXPECT_EQ(w->Stato().CodiceAnalisi, 7);
    EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Gemelli");

    auto* ritardo = Controllo<QLineEdit>(w, "txtRitardo");
    ritardo->setFocus();
    Prova::ElaboraEventi();
    ritardo->setText("40");
    // Leaving txtRitardo updates the delay description to the typed value but keeps analysis code
    // 7.
    QTest::keyClick(ritardo, Qt::Key_Tab);
    EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Ultimo ritardo => a 40");
    EXPECT_EQ(w->Stato().CodiceAnalisi, 7);
}

TEST_F(AnalisiFinestraTest, FinestraDiRiepilogo)
{
    // Starts with the summary turned off in the settings, so the menu item must open unchecked.
    amb.cartella.Impostazioni("[Options]\r\nRiepilogo=False\r\n");
    auto* w = Apri();
    EXPECT_FALSE(Controllo<QAction>(w, "mnuVisualizzaRiepilogo")->isChecked());
    Prova::Premi(w, "cmdNumeriRipetuti");
    // With the summary off, the analysis still fills its 11 lines and titles it with the shown
    // draw's date, but the window stays hidden.
    EXPECT_FALSE(RiepilogoVisibile());
    ASSERT_EQ(Righe().size(), 11);
    EXPECT_EQ(Righe()[0], "---> 9 numeri ripetuti <---");
    EXPECT_EQ(Finestre::Istanza<frmAnalisi>()->windowTitle(), "Estrazione del 21/08/2026");

    Controllo<QAction>(w, "mnuVisualizzaRiepilogo")->trigger();   // on: reopened with the lines
    Prova::ElaboraEventi();
    EXPECT_TRUE(RiepilogoVisibile());
    EXPECT_EQ(Righe().size(), 11);
    Controllo<QAction>(w, "mnuVisualizzaRiepilogo")->trigger();   // off: closed
    Prova::ElaboraEventi();
    EXPECT_FALSE(RiepilogoVisibile());
    Controllo<QAction>(w, "mnuVisualizzaRiepilogo")->trigger();
    Prova::ElaboraEventi();
    EXPECT_TRUE(RiepilogoVisibile());

    // The summary does not take the keyboard from the consultation window.
    w->activateWindow();
    w->setFocus();
    Prova::ElaboraEventi();
    // Moving to another draw while the summary is visible must keep the consultation as the active
    // window.
    Prova::Premi(w, "cmdPrecedente");
    Prova::ElaboraEventi();
    EXPECT_EQ(QApplication::activeWindow(), w);

    Prova::Premi(w, "cmdReset");
    Prova::ElaboraEventi();
    EXPECT_FALSE(RiepilogoVisibile());

    Prova::Premi(w, "cmdUsciti");
    Prova::ElaboraEventi();
    EXPECT_TRUE(RiepilogoVisibile());
    // Choosing a wheel keeps analysis 12 but hides the summary.
    Prova::Premi(w, "cmdRuota_1");
    Prova::ElaboraEventi();
    EXPECT_EQ(w->Stato().CodiceAnalisi, 12);
    EXPECT_FALSE(RiepilogoVisibile());
}

// The raises of the summary window are counted (QWidget::raise sends the window a
// ZOrderChange): a window manager stacks a window shown without taking the keyboard under the
// window that keeps it.
TEST_F(AnalisiFinestraTest, RiepilogoDavantiAllaConsultazione)
{
    auto* w = Apri();
    QPointer<frmConsultaEstrazioni> w2;
    auto attiva = [](QWidget* f) {
        // Raising before activating covers the summary, so a later raise of the summary is one the
        // window itself makes.
        f->raise();   // as a click on it: the summary covered
        f->activateWindow();
        Prova::ElaboraEventi();
    };
    struct Passo {
        const char* caso;
        std::function<QWidget*()> azione;   // gives the window that keeps the keyboard
        bool davanti;                        // the summary raised
        const char* titolo;
        const char* righe;                   // the summary's lines, joined by " | "
    };
    const Passo passi[] = {
        {"Pari - Dispari, il riepilogo creato",
         [&] { attiva(w); Prova::Premi(w, "cmdPariDispari"); return w; }, true,
         "Estrazione del 21/08/2026", "Sono usciti  27 numeri pari (in rosso) | Sono usciti  23 numeri dispari (in blu)"},
        {"1 - X - 2, il riepilogo aperto ma coperto",
         [&] { attiva(w); Prova::Premi(w, "cmd1x2"); return w; }, true,
         "Estrazione del 21/08/2026", "Totale segni 1 : 24 | Totale segni X : 13 | Totale segni 2 : 18"},
        {"l'estrazione precedente, con la stessa analisi",
         [&] { attiva(w); Prova::Premi(w, "cmdPrecedente"); return w; }, true,
         "Estrazione del 20/08/2026", "Totale segni 1 : 20 | Totale segni X : 13 | Totale segni 2 : 22"},
        {"una seconda consultazione",
         [&] {
             // w2 is a QPointer so that closing the second consultation nulls it, which the last
             // step checks.
             w2 = Finestre::Nuova<frmConsultaEstrazioni>(nullptr);
             Prova::ElaboraEventi();
             attiva(w2);
             Prova::Premi(w2, "cmdPariDispari");
             return static_cast<QWidget*>(w2.data());
         },
         true, "Estrazione del 21/08/2026", "Sono usciti  27 numeri pari (in rosso) | Sono usciti  23 numeri dispari (in blu)"},
        // Refilled by a redraw of the first consultation while the user works in the second
        // one: not brought over the second.
        {"ridisegnata una consultazione mentre l'utente lavora in un'altra",
         [&] { attiva(w2); Prova::Premi(w, "cmdSuccessiva"); return static_cast<QWidget*>(w2.data()); }, false,
         "Estrazione del 21/08/2026", "Totale segni 1 : 24 | Totale segni X : 13 | Totale segni 2 : 18"},
        {"chiusa la consultazione che l'ha mostrato per ultima",
         [&] {
             w2->close();
             Prova::ElaboraEventi();
             // The summary outlives the consultation that last filled it.
             EXPECT_TRUE(w2.isNull());
             EXPECT_TRUE(RiepilogoVisibile());
             attiva(w);
             Prova::Premi(w, "cmdPariDispari");
             return static_cast<QWidget*>(w);
         },
         true, "Estrazione del 21/08/2026", "Sono usciti  27 numeri pari (in rosso) | Sono usciti  23 numeri dispari (in blu)"},
    };
    // Counts the stacking changes the summary window receives; a step raised the summary exactly
    // when the count grew during it.
    Prova::EventiFinestre<frmAnalisi> alzate(QEvent::ZOrderChange);
    QPointer<frmAnalisi> riepilogo;
    for (const Passo& p : passi) {
        const auto prima = alzate.posti.size();
        QWidget* tastiera = p.azione();
        Prova::ElaboraEventi();
        ASSERT_TRUE(RiepilogoVisibile()) << p.caso;
        auto* f = Finestre::Istanza<frmAnalisi>();
        // The one summary of the program, which no consultation window owns, brought in front
        // while the consultation keeps the keyboard.
        if (!riepilogo) riepilogo = f;
        EXPECT_EQ(f, riepilogo.data()) << p.caso;
        // The summary's parent is the main window, so closing a consultation does not close it.
        EXPECT_EQ(f->parentWidget(), Lotto::FinestraPrincipale.data()) << p.caso;
        EXPECT_EQ(alzate.posti.size() > prima, p.davanti) << p.caso;
        EXPECT_EQ(QApplication::activeWindow(), tastiera) << p.caso;
        EXPECT_EQ(f->windowTitle(), p.titolo) << p.caso;
        EXPECT_EQ(Righe().join(" | ").toStdString(), p.righe) << p.caso;
    }
}

TEST_F(AnalisiFinestraTest, UnoXDueNonContaISegniComeNumeri)
{
    auto* w = Apri();
    // Limits the numbers list to number 1 through the number choice dialog before the 1-X-2
    // analysis runs.
    Controllo<QAction>(w, "mnuMostraNumeri")->trigger();
    Controllo<QCheckBox>(w, "chkNumero_1")->click();
    Prova::Premi(w, "cmdOk");
    Prova::Premi(w, "cmd1x2");
    auto* m = Controllo<ListaNumerica>(w, "ListViewNumeri")->Modello();
    ASSERT_EQ(m->Righe(), 1);
    // One row for number 1 remains, while grid cell 1 now shows the sign "2", so the signs shown
    // in the grid are not counted as drawn numbers.
    EXPECT_EQ(m->TestoCella(0, 0), "  1");
    EXPECT_EQ(m->TestoCella(0, 1), "   2");
    EXPECT_EQ(w->txtEstratto(1)->text(), "2");
}

using Prova::ColoreDominante;

TEST_F(AnalisiFinestraTest, ImmaginiDelleAnalisi)
{
    auto* w = Apri();
    Prova::Premi(w, "cmdNumeriRipetuti");
    Prova::Anteprima(w, "consulta_ripetuti");
    // The picture is of the whole window, as ColoreDominante maps each cell into window
    // coordinates before counting pixels.
    QImage foto = w->grab().toImage();
    // Repeated-number analysis: cells 1 and 46 stay mostly black, 3 and 21 mostly red, 4, 20 and
    // 40 mostly blue.
    for (int i : {1, 46}) EXPECT_EQ(ColoreDominante(w, foto, i), QColor(0, 0, 0)) << i;
    for (int i : {3, 21}) EXPECT_EQ(ColoreDominante(w, foto, i), QColor(255, 0, 0)) << i;
    for (int i : {4, 20, 40}) EXPECT_EQ(ColoreDominante(w, foto, i), QColor(0, 0, 255)) << i;
    Prova::Premi(w, "cmdPariDispari");
    Prova::Anteprima(w, "consulta_paridispari");
    foto = w->grab().toImage();
    EXPECT_EQ(ColoreDominante(w, foto, 4), QColor(255, 0, 0));
    EXPECT_EQ(ColoreDominante(w, foto, 3), QColor(0, 0, 255));
    // Cell 51 keeps the normal background under the even-odd analysis, unlike cells 3 and 4 which
    // it colours.
    EXPECT_EQ(ColoreDominante(w, foto, 51), SfondoNormale);
}

} // namespace
