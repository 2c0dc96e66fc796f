/*
 * Drives frmConsultaEstrazioni end to end on the shipped archives. It covers the opening state at
 * the newest draw (record 10914), moving by slider, buttons and date, single-wheel mode, sorting,
 * and the compact layout. It also tests the numbers, sums and distances finders with their summary
 * frames and cell colours, archive growth reaching open windows, and the cascade and ini settings
 * when windows are opened from frmMain's menu. The fixture opens the archive folder once per test,
 * so several windows in one test share it. Helpers find widgets by object name, read cell palettes
 * through txtEstratto(i) for cells 1..55, and use Ridisegni() to tell whether an action repainted
 * the grid.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QHash>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTest>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/ModGestioneIni.h"
#include "ConsultaDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"
#include "ui/app/frmMain.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"

namespace {

using Prova::Controllo;

// Normal cell background and text, plus the black-on-yellow pair that the numbers finder uses to
// mark a hit.
const QColor SfondoNormale(192, 255, 255);
const QColor TestoNormale(0, 0, 128);
const QColor Nero(0, 0, 0);
const QColor Giallo(255, 255, 0);

class ConsultaTest : public ::testing::Test {
protected:
    // The archives are opened only on the first call in a test, so a second window shares the open
    // archive instead of reopening it. LArchivioCheCresceAllargaLoSlider depends on this.
    frmConsultaEstrazioni* Apri()
    {
        if (!aperto_) {
            amb.cartella.ArchiviSpediti();
            EXPECT_EQ(amb.cartella.Apri(), "");
            aperto_ = true;
        }
        return Finestre::Nuova<frmConsultaEstrazioni>(nullptr);
    }
    static QString Testo(QWidget* w, const QString& nome) { return Prova::Testo(w, nome); }
    static QString Riga(frmConsultaEstrazioni* w, int r) { return Prova::RigaGriglia(w, r); }
    // QPalette::Base is the cell background and QPalette::Text its foreground, the two roles the
    // finders recolour.
    static QColor Sfondo(frmConsultaEstrazioni* w, int i) { return w->txtEstratto(i)->palette().color(QPalette::Base); }
    static QColor Colore(frmConsultaEstrazioni* w, int i) { return w->txtEstratto(i)->palette().color(QPalette::Text); }
    // Collects a (number, count) text pair for every row of the numbers summary, keeping the
    // padding so tests compare the exact formatting.
    static std::vector<std::pair<QString, QString>> Numeri(frmConsultaEstrazioni* w)
    {
        auto* m = Controllo<ListaNumerica>(w, "ListViewNumeri")->Modello();
        std::vector<std::pair<QString, QString>> r;
        for (int i = 0; i < m->Righe(); ++i) r.push_back({m->TestoCella(i, 0), m->TestoCella(i, 1)});
        return r;
    }
    // The tests select a record by moving Slider1, which makes the window load that draw.
    static void VaiA(frmConsultaEstrazioni* w, int record) { Controllo<QSlider>(w, "Slider1")->setValue(record); }
    // Clicks only when the state differs, so the call is idempotent and still goes through the
    // box's own click handler.
    static void Spunta(QWidget* w, const QString& nome, bool si = true)
    {
        auto* c = Controllo<QCheckBox>(w, nome);
        if (c->isChecked() != si) c->click();
    }
    static bool Abilitato(QWidget* w, const QString& nome) { return Controllo<QWidget>(w, nome)->isEnabled(); }
    static bool Visibile(QWidget* w, const QString& nome) { return Controllo<QWidget>(w, nome)->isVisibleTo(w); }
    static void Menu(QWidget* w, const QString& nome) { Controllo<QAction>(w, nome)->trigger(); }

    Prova::AmbienteFinestre amb;
    // Set once the archive folder has been opened for the current test.
    bool aperto_ = false;
};

// ------------------------------------------------------------------ opening

TEST_F(ConsultaTest, ApreSullUltimaEstrazione)
{
    auto* w = Apri();
    EXPECT_EQ(w->windowTitle(), "Stellvoro 2 - Consulta estrazioni");
    // At the newest draw, the month index, the draw number within the year, the weekday and the
    // total all describe record 10914.
    EXPECT_EQ(Testo(w, "lblindiceMese"), "12");
    EXPECT_EQ(Testo(w, "lblNumeroAnnoEstraz"), " 134");
    EXPECT_EQ(Testo(w, "lblAnnoEstrazione"), " / 2026");
    EXPECT_EQ(Testo(w, "lblGiornoEstraz"), "venerdì");
    EXPECT_EQ(Testo(w, "lblTotaleEstrazioni"), " 10914");
    EXPECT_EQ(Controllo<QDateEdit>(w, "DTPicker1")->date(), QDate(2026, 8, 21));
    EXPECT_EQ(Controllo<QDateEdit>(w, "DTPicker2")->date(), QDate(2026, 8, 21));
    // The slider runs up to the archive count and starts on it. Its page step matches the default
    // jump of "10" in cboSalto.
    EXPECT_EQ(Controllo<QSlider>(w, "Slider1")->maximum(), 10914);
    EXPECT_EQ(Controllo<QSlider>(w, "Slider1")->value(), 10914);
    EXPECT_EQ(Controllo<QSlider>(w, "Slider1")->pageStep(), 10);
    EXPECT_EQ(Controllo<QComboBox>(w, "cboSalto")->currentText(), "10");
    EXPECT_EQ(Controllo<QComboBox>(w, "cboSalto")->count(), 10);
    EXPECT_EQ(Testo(w, "lblDescrFamiglia"), "Nessuna selezione");
    for (int i = 0; i <= 9; ++i) {
        auto* b = Controllo<QPushButton>(w, QString("cmdNumero_%1").arg(i));
        EXPECT_FALSE(b->isEnabled());
        EXPECT_EQ(b->text(), QString("&%1").arg(i));
    }
    for (int i = 0; i <= 9; ++i) EXPECT_FALSE(Visibile(w, QString("lblData_%1").arg(i)));
    EXPECT_EQ(Testo(w, "lblNazionale"), "Nazionale");
    EXPECT_TRUE(Controllo<QRadioButton>(w, "optTipoVis_0")->isChecked());
    EXPECT_EQ(Testo(w, "lblVisualizzazione"), "Numeri estratti");
    EXPECT_FALSE(Abilitato(w, "fraPeriodo"));
    EXPECT_TRUE(Controllo<QRadioButton>(w, "optPeriodo_0")->isChecked());
    EXPECT_EQ(Testo(w, "txtNumeroEstrazioni"), "90");
    EXPECT_EQ(Testo(w, "txtCicli"), "5");
    EXPECT_EQ(Testo(w, "txtSomma"), "90");
    EXPECT_EQ(Testo(w, "txtDistanza"), "45");
    EXPECT_EQ(Testo(w, "txtRitardo"), "100");
    EXPECT_FALSE(Visibile(w, "lblSorMedia"));
    for (const char* f : {"fraTrovaNumeri", "fraRiepilogoNumeri", "fraSomme", "fraRiepilogoSomme", "fraDistanze",
                          "fraRiepilogoDistanze", "fraSomma", "fraComandiSmall"})
        EXPECT_FALSE(Visibile(w, f)) << f;
    EXPECT_EQ(Controllo<QPushButton>(w, "cmdReset")->toolTip(), "Annulla la selezione impostata");
    EXPECT_EQ(Controllo<QAction>(w, "mnuVisualizzaRiepilogo")->text(), "Finestra di riepilogo");
    EXPECT_TRUE(Controllo<QAction>(w, "mnuVisualizzaRiepilogo")->isChecked());
    EXPECT_EQ(Controllo<QCheckBox>(w, "chkOrdin")->text(), "Ordina");
    // With 11 rows of 5 numbers, the grid's cells are numbered 1..55; rows 0, 7 and 10 are
    // sampled.
    EXPECT_EQ(Riga(w, 0), "81 63 87 20 64");
    EXPECT_EQ(Riga(w, 7), "15 52 90 47 20");
    EXPECT_EQ(Riga(w, 10), "51 89 82 70 37");
    for (int i = 1; i <= 55; ++i) {
        EXPECT_EQ(Sfondo(w, i), SfondoNormale) << i;
        EXPECT_EQ(Colore(w, i), TestoNormale) << i;
        // Every cell is read-only and carries its own text as tooltip.
        EXPECT_EQ(w->txtEstratto(i)->toolTip(), w->txtEstratto(i)->text()) << i;
        EXPECT_TRUE(w->txtEstratto(i)->isReadOnly());
    }
}

TEST_F(ConsultaTest, IndiceDelMeseSulleEstrazioni)
{
    auto* w = Apri();
    struct Caso { int record; const char* indice; };
    // Records 10902 and 7440 show "U", and the records right after them restart at "1". From 10903
    // the index counts up, so 10914 gives 10914 − 10903 + 1 = 12.
    const Caso casi[] = {{10902, "U"}, {10903, "1"}, {10913, "11"}, {10914, "12"}, {7440, "U"}, {7441, "1"}, {1, "1"}};
    for (const Caso& c : casi) {
        VaiA(w, c.record);
        EXPECT_EQ(Testo(w, "lblindiceMese"), c.indice) << c.record;
    }
}

// ------------------------------------------------------------------ the main window's menu

TEST_F(ConsultaTest, IlMenuApreUnaFinestraPerRichiestaInCascata)
{
    // frmMain's program folder is a static setting, so it is pointed at the test folder before the
    // main window starts.
    amb.cartella.ArchiviSpediti();
    frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    auto* main = new frmMain;
    ASSERT_TRUE(main->AvvioRiuscito());
    main->show();
    auto* voce = Controllo<QAction>(main, "mnuEstrazioniConsulta");
    EXPECT_TRUE(voce->isEnabled());
    auto consultazioni = [] {
        std::vector<frmConsultaEstrazioni*> l;
        for (QWidget* f : Finestre::Aperte())
            if (auto* c = qobject_cast<frmConsultaEstrazioni*>(f); c && c->isVisible()) l.push_back(c);
        return l;
    };
    // Twips become whole pixels: 1000 twips are the pixel nearest to them.
    auto posizione = [](QWidget* f) { return std::make_pair(f->geometry().x(), f->geometry().y()); };
    // The cascade offsets x and y by the same twips, so one conversion serves both coordinates.
    auto px = [](int twips) { return std::make_pair(Finestre::PixelDaTwips(twips), Finestre::PixelDaTwips(twips)); };
    for (int i = 0; i < 3; ++i) voce->trigger();
    auto aperte = consultazioni();
    ASSERT_EQ(aperte.size(), 3u);
    for (std::size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(aperte[i]->parentWidget(), main);
        EXPECT_EQ(aperte[i]->windowTitle(), "Stellvoro 2 - Consulta estrazioni");
        // Window i opens 1000 + 500·i twips from the corner: 1000, 1500 and 2000 for the three
        // triggers.
        const int atteso = 1000 + 500 * static_cast<int>(i);
        EXPECT_EQ(posizione(aperte[i]), px(atteso)) << i;
    }
    // Closing the window at 1500 twips with the summary turned off writes its position and the
    // Riepilogo option to the ini file.
    Controllo<QAction>(aperte[1], "mnuVisualizzaRiepilogo")->trigger();   // summary off
    aperte[1]->close();
    Prova::ElaboraEventi();
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "ConsultaLeft", ""), "1500");
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "ConsultaTop", ""), "1500");
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "Riepilogo", ""), "False");
    // The remaining windows sit at 1000 and 2000 twips and the new one lands at 2500. It starts
    // with the summary unchecked, as last saved.
    voce->trigger();
    aperte = consultazioni();
    ASSERT_EQ(aperte.size(), 3u);
    EXPECT_EQ(posizione(aperte[2]), px(2500));
    EXPECT_FALSE(Controllo<QAction>(aperte[2], "mnuVisualizzaRiepilogo")->isChecked());

    // A window minimised when closed leaves the saved place; the summary choice is written.
    Controllo<QAction>(aperte[2], "mnuVisualizzaRiepilogo")->trigger();
    // A minimised window keeps ConsultaLeft at the 1500 written earlier, but its summary choice is
    // still saved as True.
    aperte[2]->showMinimized();
    Prova::ElaboraEventi();
    aperte[2]->close();
    Prova::ElaboraEventi();
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "ConsultaLeft", ""), "1500");
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "Riepilogo", ""), "True");
    // Closing the main window must close every consultation window without raising a message.
    main->close();
    Prova::ElaboraEventi();
    EXPECT_TRUE(consultazioni().empty());
    EXPECT_TRUE(amb.messaggi.Tutti().empty());   // closed through their steps, before the archives
    // Clearing the static folder keeps later tests from inheriting this one.
    frmMain::ImpostaCartellaProgramma({});
}

// ------------------------------------------------------------------ one wheel

TEST_F(ConsultaTest, UnaRuotaSuDieciEstrazioni)
{
    auto* w = Apri();
    // Wheel 1 lists the last ten draws as rows, from 10914 − 9 = 10905 up to 10914, each row dated
    // by lblData_r. Row 9 is the current draw and matches row 0 of the all-wheels grid.
    Prova::Premi(w, "cmdRuota_1");
    EXPECT_EQ(Testo(w, "lblData_0"), "06/08/2026");
    EXPECT_EQ(Testo(w, "lblData_9"), "21/08/2026");
    for (int r = 0; r < 10; ++r) {
        EXPECT_TRUE(Visibile(w, QString("lblData_%1").arg(r)));
        EXPECT_EQ(Testo(w, QString("lblData_%1").arg(r)),
                  QString::fromStdString(Archivi::ArchivioEstrazioni().Leggi(10905 + r).DataTesto())) << r;
        EXPECT_EQ(w->Stato().EstrazioniMostrate[static_cast<std::size_t>(r)], 10905 + r);
    }
    EXPECT_EQ(Riga(w, 0), "22 44 50 62 58");
    EXPECT_EQ(Riga(w, 9), "81 63 87 20 64");
    // Row 10 is empty and lblNazionale is blank in single-wheel mode, and the all-wheels commands
    // are disabled.
    EXPECT_EQ(Riga(w, 10), "    ");
    EXPECT_EQ(Controllo<QDateEdit>(w, "DTPicker1")->date(), QDate(2026, 8, 21));
    EXPECT_EQ(Testo(w, "Label1"), "Bari");
    EXPECT_EQ(Testo(w, "lblNazionale"), "");
    for (const char* c : {"cmdUsciti", "cmdNonUsciti", "cmdUscitiScorsa", "cmdNonUscitiScorsa", "cmd1x2",
                          "cmdPariDispari", "cmdRitardi", "txtRitardo"})
        EXPECT_FALSE(Abilitato(w, c)) << c;

    // Near the start of the archive the ten rows stop at record 1, so record 5 shows records 1..10
    // while the total label reads " 5". All 50 cells read "0" there.
    VaiA(w, 5);
    EXPECT_EQ(w->Stato().EstrazioniMostrate[0], 1);
    EXPECT_EQ(w->Stato().EstrazioniMostrate[9], 10);
    EXPECT_EQ(Testo(w, "lblData_0"), "07/01/1871");
    EXPECT_EQ(Testo(w, "lblData_9"), "11/03/1871");
    for (int i = 1; i <= 50; ++i) EXPECT_EQ(w->txtEstratto(i)->text(), "0") << i;
    EXPECT_EQ(Testo(w, "lblNumeroAnnoEstraz"), " 10");
    EXPECT_EQ(Testo(w, "lblAnnoEstrazione"), " / 1871");
    EXPECT_EQ(Testo(w, "lblGiornoEstraz"), "sabato");
    EXPECT_EQ(Testo(w, "lblTotaleEstrazioni"), " 5");
    EXPECT_EQ(Testo(w, "lblindiceMese"), "1");
    Prova::Premi(w, "cmdRuota_3");
    EXPECT_EQ(Testo(w, "Label1"), "Firenze");
    EXPECT_EQ(Riga(w, 0), "15 71 18 64 81");

    // Returning to wheel 0 restores the all-wheels title, the national label and the all-wheels
    // commands, and hides the date labels.
    Prova::Premi(w, "cmdRuota_0");
    EXPECT_EQ(Testo(w, "Label1"), "Tutte le ruote");
    EXPECT_EQ(Testo(w, "lblNazionale"), "Nazionale");
    EXPECT_FALSE(Visibile(w, "lblData_0"));
    for (const char* c : {"cmdUsciti", "cmdNonUsciti", "cmdUscitiScorsa", "cmdNonUscitiScorsa", "cmd1x2",
                          "cmdPariDispari", "cmdRitardi", "txtRitardo"})
        EXPECT_TRUE(Abilitato(w, c)) << c;
}

TEST_F(ConsultaTest, OrdinaMostraLeRigheInOrdineCrescente)
{
    auto* w = Apri();
    // Sorting reorders each row ascending for display only; unticking restores draw order.
    Spunta(w, "chkOrdin");
    EXPECT_EQ(Riga(w, 0), "20 63 64 81 87");
    EXPECT_EQ(Riga(w, 7), "15 20 47 52 90");
    EXPECT_EQ(Riga(w, 10), "37 51 70 82 89");
    Spunta(w, "chkOrdin", false);
    EXPECT_EQ(Riga(w, 0), "81 63 87 20 64");
}

// ------------------------------------------------------------------ navigation

TEST_F(ConsultaTest, NavigazioneEntroLArchivio)
{
    auto* w = Apri();
    // Fields: button, starting record, jump chosen in cboSalto, expected record, and whether
    // exactly one redraw happens.
    struct Caso { const char* bottone; int da; const char* salto; int arrivo; bool ridisegna; };
    // Moves stop at 1 and at 10914. At the newest draw the forward buttons neither move nor
    // redraw, while cmdPrecedente at record 1 still redraws once. With a jump of 100, from 150
    // cmdPrecPlus reaches 50 and cmdFastSucc reaches 250.
    const Caso casi[] = {
        {"cmdSuccessiva", 10914, "10", 10914, false}, {"cmdsucc", 10914, "10", 10914, false},
        {"cmdSuccessiva", 10000, "10", 10001, true},  {"cmdFastSucc", 10909, "10", 10914, true},
        {"cmdSuccPlus", 10909, "10", 10914, true},    {"cmdFastPrec", 7, "10", 1, true},
        {"cmdPrecPlus", 7, "10", 1, true},            {"cmdPrecedente", 1, "10", 1, true},
        {"cmdPrec", 2, "10", 1, true},                {"cmdPrecPlus", 150, "100", 50, true},
        {"cmdFastSucc", 150, "100", 250, true},
    };
    for (const Caso& c : casi) {
        Prova::Scegli(w, "cboSalto", c.salto);
        VaiA(w, c.da);
        const int prima = w->Ridisegni();
        Prova::Premi(w, c.bottone);
        EXPECT_EQ(w->Stato().EstrazioneCorrente, c.arrivo) << c.bottone << " da " << c.da;
        EXPECT_EQ(Controllo<QSlider>(w, "Slider1")->value(), c.arrivo) << c.bottone;
        EXPECT_EQ(w->Ridisegni() - prima, c.ridisegna ? 1 : 0) << c.bottone << " da " << c.da;
    }
    // Choosing "100" in cboSalto also sets the slider's page step.
    EXPECT_EQ(Controllo<QSlider>(w, "Slider1")->pageStep(), 100);
}

TEST_F(ConsultaTest, VaiAllaData)
{
    auto* w = Apri();
    auto* p1 = Controllo<QDateEdit>(w, "DTPicker1");
    // 16/08/2026 has no draw, so confirming moves to the next draw, on 17/08 (record 10911), and
    // writes that date back into both pickers.
    p1->setDate(QDate(2026, 8, 16));
    Prova::Premi(w, "cmdConferma");
    EXPECT_EQ(w->Stato().EstrazioneCorrente, 10911);
    EXPECT_EQ(p1->date(), QDate(2026, 8, 17));
    EXPECT_EQ(Controllo<QDateEdit>(w, "DTPicker2")->date(), QDate(2026, 8, 17));
    EXPECT_TRUE(amb.messaggi.Tutti().empty());

    // A date after the last draw raises one message and leaves the record and the redraw count
    // unchanged. Focus goes back to the picker.
    p1->setDate(QDate(2026, 8, 22));
    const int prima = w->Ridisegni();
    Prova::Premi(w, "cmdConferma");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(w->Stato().EstrazioneCorrente, 10911);
    EXPECT_EQ(w->Ridisegni(), prima);
    EXPECT_EQ(w->focusWidget(), p1);

    auto* p2 = Controllo<QDateEdit>(w, "DTPicker2");
    // The compact picker with cmdConfermaSmall reaches record 1 and also updates DTPicker1.
    p2->setDate(QDate(1871, 1, 7));
    Prova::Premi(w, "cmdConfermaSmall");
    EXPECT_EQ(w->Stato().EstrazioneCorrente, 1);
    EXPECT_EQ(p1->date(), QDate(1871, 1, 7));
}

// ------------------------------------------------------------------ layouts

TEST_F(ConsultaTest, LarghezzeEComandiCompatti)
{
    auto* w = Apri();
    Prova::ElaboraEventi();
    // The window opens 15480 × 8905 twips. cmdResize switches to a layout under 7000 twips that
    // shows fraComandiSmall.
    EXPECT_EQ(w->width(), Finestre::PixelDaTwips(15480));
    EXPECT_EQ(w->height(), Finestre::PixelDaTwips(8905));
    Prova::Premi(w, "cmdResize");
    Prova::ElaboraEventi();
    EXPECT_LT(Finestre::TwipsDaPixel(w->width()), 7000);
    EXPECT_TRUE(Visibile(w, "fraComandiSmall"));
    Prova::Anteprima(w, "consulta_stretta");
    Prova::Premi(w, "cmdPrec");
    EXPECT_EQ(w->Stato().EstrazioneCorrente, 10913);
    Prova::Premi(w, "cmdsucc");
    EXPECT_EQ(w->Stato().EstrazioneCorrente, 10914);
    // The compact buttons step by one or by the current jump of 10, e.g. 10914 to 10904.
    Prova::Premi(w, "cmdPrecPlus");
    EXPECT_EQ(w->Stato().EstrazioneCorrente, 10904);
    Prova::Premi(w, "cmdSuccPlus");
    EXPECT_EQ(w->Stato().EstrazioneCorrente, 10914);
    Prova::Premi(w, "cmdResize");
    Prova::ElaboraEventi();
    // Toggling back gives 15585 twips rather than the opening 15480.
    EXPECT_EQ(w->width(), Finestre::PixelDaTwips(15585));
    EXPECT_FALSE(Visibile(w, "fraComandiSmall"));
    // Narrowing the window by hand to 6500 twips also brings up the compact commands.
    w->resize(Finestre::PixelDaTwips(6500), w->height());
    Prova::ElaboraEventi();
    EXPECT_TRUE(Visibile(w, "fraComandiSmall"));
}

// ------------------------------------------------------------------ finders

TEST_F(ConsultaTest, TrovaNumeri)
{
    auto* w = Apri();
    Menu(w, "mnuMostraNumeri");
    EXPECT_TRUE(Visibile(w, "fraTrovaNumeri"));
    EXPECT_TRUE(Visibile(w, "fraRiepilogoNumeri"));
    auto* c1 = Controllo<QCheckBox>(w, "chkNumero_1");
    // Finder checkboxes are blue when unticked and turn red when ticked.
    EXPECT_EQ(c1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    Spunta(w, "chkNumero_1");
    Spunta(w, "chkNumero_90");
    EXPECT_EQ(c1->palette().color(QPalette::WindowText), QColor(255, 0, 0));
    Prova::Premi(w, "cmdOk");
    using R = std::vector<std::pair<QString, QString>>;
    EXPECT_EQ(Numeri(w), (R{{"  1", "   1"}, {" 90", "   1"}}));
    // Numbers 1 and 90 fall in cells 11 and 38 of the newest draw, which are painted black on
    // yellow.
    for (int i : {11, 38}) {
        EXPECT_EQ(Sfondo(w, i), Nero) << i;
        EXPECT_EQ(Colore(w, i), Giallo) << i;
    }
    EXPECT_FALSE(Visibile(w, "fraTrovaNumeri"));
    EXPECT_TRUE(Visibile(w, "fraRiepilogoNumeri"));
    // Counts add up over the draws visited: nine steps back bring 1 to 8 and 90 to 2.
    for (int i = 0; i < 9; ++i) Prova::Premi(w, "cmdPrecedente");
    EXPECT_EQ(Numeri(w), (R{{"  1", "   8"}, {" 90", "   2"}}));
    // Each redraw counts the shown draw again, so ticking and unticking Ordina raises number 1
    // from 8 to 10.
    Spunta(w, "chkOrdin");
    Spunta(w, "chkOrdin", false);
    EXPECT_EQ(Numeri(w)[0], std::make_pair(QString("  1"), QString("  10")));

    // Cleared boxes: the grid keeps colouring 1 and 90 until the next confirmation.
    Menu(w, "mnuMostraNumeri");
    // cmdElimina unticks every box, restores its blue text and empties the summary.
    Prova::Premi(w, "cmdElimina");
    EXPECT_FALSE(c1->isChecked());
    EXPECT_EQ(c1->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    EXPECT_TRUE(Numeri(w).empty());
    // The finder is still active, so moving to 10914 recounts 1 and 90 from scratch, once each.
    VaiA(w, 10914);
    EXPECT_EQ(Sfondo(w, 11), Nero);
    EXPECT_EQ(Numeri(w), (R{{"  1", "   1"}, {" 90", "   1"}}));
    Prova::Premi(w, "cmdOk");   // nothing ticked: finder off, both frames hidden
    EXPECT_FALSE(w->Stato().Trova.TrovaNumeri);
    EXPECT_FALSE(Visibile(w, "fraTrovaNumeri"));
    EXPECT_FALSE(Visibile(w, "fraRiepilogoNumeri"));
    EXPECT_EQ(Sfondo(w, 11), SfondoNormale);
}

TEST_F(ConsultaTest, NumeroVentiContatoAncheSullaRuota)
{
    auto* w = Apri();
    Menu(w, "mnuMostraNumeri");
    Spunta(w, "chkNumero_20");
    Prova::Premi(w, "cmdOk");
    // At the newest draw, 20 appears three times in the all-wheels grid.
    EXPECT_EQ(Numeri(w)[0].second, "   3");
    const int prima = w->Ridisegni();
    Prova::Premi(w, "cmdSuccessiva");   // at the newest draw: no redraw, no count
    EXPECT_EQ(w->Ridisegni(), prima);
    EXPECT_EQ(Numeri(w)[0].second, "   3");
    // Choosing wheel 8 redraws and counts 20 once more, giving 4.
    Prova::Premi(w, "cmdRuota_8");
    EXPECT_EQ(Numeri(w)[0].second, "   4");
}

// The colour pair of each target slot, as the cells show them.
const std::pair<QColor, QColor> Slot[6] = {
    {QColor(0, 0, 0), QColor(255, 255, 0)},     {QColor(192, 0, 0), QColor(255, 255, 0)},
    {QColor(0, 0, 255), QColor(255, 255, 0)},   {QColor(0, 128, 0), QColor(255, 255, 0)},
    {QColor(255, 255, 0), QColor(0, 0, 0)},     {QColor(192, 192, 255), QColor(0, 0, 0)},
};

TEST_F(ConsultaTest, TrovaSomme)
{
    auto* w = Apri();
    Menu(w, "mnuMostraSomme");
    EXPECT_TRUE(Visibile(w, "fraSomme"));
    EXPECT_EQ(w->focusWidget(), Controllo<QLineEdit>(w, "txtSommaTot_0"));
    // Fields: the six target boxes, the chkTrovaF90 state, the expected lblTotaleSomma_k counters,
    // and the cells expected in each slot's colours.
    struct Caso {
        std::array<const char*, 6> somme;
        bool fuori90;
        std::array<const char*, 6> contatori;
        std::vector<std::pair<std::vector<int>, int>> celle;   // cells, slot
    };
    // With chkTrovaF90 ticked, target 17 also takes the cells that 107 matched, so the counts move
    // from 1 and 3 to 4 and 0. With 17 in both slots 0 and 5, the cells carry slot 5's colours
    // while both counters read 4.
    const Caso casi[] = {
        {{"83", "17", "107", "", "", ""}, false, {"4", "1", "3", "0", "0", "0"},
         {{{2, 8, 9, 28, 30, 41, 44}, 0}, {{11, 15}, 1}, {{3, 4, 33, 34, 54, 55}, 2}}},
        {{"83", "17", "107", "", "", ""}, true, {"4", "4", "0", "0", "0", "0"},
         {{{2, 8, 9, 28, 30, 41, 44}, 0}, {{3, 4, 11, 15, 33, 34, 54, 55}, 1}}},
        {{"17", "", "", "", "", "17"}, true, {"4", "0", "0", "0", "0", "4"},
         {{{3, 4, 11, 15, 33, 34, 54, 55}, 5}}},
    };
    int n = 0;
    for (const Caso& c : casi) {
        Menu(w, "mnuMostraSomme");
        for (int k = 0; k < 6; ++k) Prova::Scrivi(w, QString("txtSommaTot_%1").arg(k), c.somme[static_cast<std::size_t>(k)]);
        Spunta(w, "chkTrovaF90", c.fuori90);
        Prova::Premi(w, "cmdOkSomme");
        EXPECT_FALSE(Visibile(w, "fraSomme"));
        EXPECT_TRUE(Visibile(w, "fraRiepilogoSomme"));
        for (int k = 0; k < 6; ++k)
            EXPECT_EQ(Testo(w, QString("lblTotaleSomma_%1").arg(k)), c.contatori[static_cast<std::size_t>(k)]) << n << " " << k;
        // Indexed directly by cell number 1..55; -1 marks a cell that must keep the normal
        // colours.
        std::array<int, 56> slot;
        slot.fill(-1);
        for (const auto& [celle, k] : c.celle)
            for (int i : celle) slot[static_cast<std::size_t>(i)] = k;
        for (int i = 1; i <= 55; ++i) {
            const int k = slot[static_cast<std::size_t>(i)];
            EXPECT_EQ(Sfondo(w, i), k < 0 ? SfondoNormale : Slot[k].first) << n << " cella " << i;
            EXPECT_EQ(Colore(w, i), k < 0 ? TestoNormale : Slot[k].second) << n << " cella " << i;
        }
        // First case only: a target left empty appears as "0" in the summary. The grabbed image
        // shows slots 0, 1 and 2 in cells 2, 11 and 3, and the normal background in cell 1.
        if (n == 0) {
            EXPECT_EQ(Testo(w, "txtRiepilogoSomma_0"), "83");
            EXPECT_EQ(Testo(w, "txtRiepilogoSomma_3"), "0");
            Prova::Anteprima(w, "consulta_somme");
            const QImage foto = w->grab().toImage();
            auto dominante = [&](int i) { return Prova::ColoreDominante(w, foto, i); };
            EXPECT_EQ(dominante(2), Nero);
            EXPECT_EQ(dominante(11), QColor(192, 0, 0));
            EXPECT_EQ(dominante(3), QColor(0, 0, 255));
            EXPECT_EQ(dominante(1), SfondoNormale);
        }
        ++n;
    }
    // cmdAzzeraSomme zeroes all six counters.
    Prova::Premi(w, "cmdAzzeraSomme");
    for (int k = 0; k < 6; ++k) EXPECT_EQ(Testo(w, QString("lblTotaleSomma_%1").arg(k)), "0");

    // A target no pair can make is read and matches nothing.
    Menu(w, "mnuMostraSomme");
    // cmdEliminaSomme empties the target boxes before the next entry.
    Prova::Premi(w, "cmdEliminaSomme");
    EXPECT_EQ(Testo(w, "txtSommaTot_0"), "");
    Prova::Scrivi(w, "txtSommaTot_0", "99999");
    Prova::Premi(w, "cmdOkSomme");
    EXPECT_EQ(Testo(w, "txtRiepilogoSomma_0"), "99999");
    EXPECT_EQ(Testo(w, "lblTotaleSomma_0"), "0");
    EXPECT_TRUE(amb.messaggi.Tutti().empty());
}

TEST_F(ConsultaTest, TrovaDistanzeELeVociDelMenu)
{
    auto* w = Apri();
    Menu(w, "mnuMostraNumeri");
    Spunta(w, "chkNumero_20");
    Prova::Premi(w, "cmdOk");
    // The finders exclude each other: opening distances turns off the numbers finder and hides its
    // summary.
    Menu(w, "mnuMostraDistanze");
    EXPECT_FALSE(w->Stato().Trova.TrovaNumeri);
    EXPECT_FALSE(Visibile(w, "fraRiepilogoNumeri"));
    EXPECT_EQ(w->focusWidget(), Controllo<QLineEdit>(w, "txtDistanzaTot_0"));
    Prova::Scrivi(w, "txtDistanzaTot_0", "45");
    Prova::Scrivi(w, "txtDistanzaTot_1", "89");
    Prova::Scrivi(w, "txtDistanzaTot_2", "1");
    Prova::Premi(w, "cmdOkDistanze");
    // At the newest draw, targets 45, 89 and 1 find 1, 0 and 3 matches.
    EXPECT_EQ(Testo(w, "lblTotaleDistanza_0"), "1");
    EXPECT_EQ(Testo(w, "lblTotaleDistanza_1"), "0");
    EXPECT_EQ(Testo(w, "lblTotaleDistanza_2"), "3");
    Prova::Premi(w, "cmdAzzeraDistanze");
    EXPECT_EQ(Testo(w, "lblTotaleDistanza_2"), "0");

    // Distance boxes take any text, read by its numeric value: "-5" and letters find nothing.
    Menu(w, "mnuMostraDistanze");
    Prova::Scrivi(w, "txtDistanzaTot_0", "-5");
    Prova::Scrivi(w, "txtDistanzaTot_1", "abc");
    Prova::Scrivi(w, "txtDistanzaTot_2", "");
    Prova::Premi(w, "cmdOkDistanze");
    // "-5" is echoed as typed, while "abc" is read as 0 and shown as "0". Neither matches, so cell
    // 1 stays normal.
    EXPECT_EQ(Testo(w, "txtRiepilogoDistanza_0"), "-5");
    EXPECT_EQ(Testo(w, "txtRiepilogoDistanza_1"), "0");
    EXPECT_EQ(Testo(w, "lblTotaleDistanza_0"), "0");
    EXPECT_EQ(Sfondo(w, 1), SfondoNormale);

    // Opening sums likewise turns off the distances finder and hides its summary.
    Menu(w, "mnuMostraSomme");
    EXPECT_FALSE(w->Stato().Trova.TrovaDistanze);
    EXPECT_FALSE(Visibile(w, "fraRiepilogoDistanze"));
    EXPECT_TRUE(Visibile(w, "fraSomme"));
    // Digits only in the sum boxes.
    auto* s0 = Controllo<QLineEdit>(w, "txtSommaTot_0");
    s0->clear();
    s0->setFocus();
    QTest::keyClicks(s0, "1a2");
    EXPECT_EQ(s0->text(), "12");
}

// ------------------------------------------------------------------ archive, help, closing

TEST_F(ConsultaTest, LArchivioCheCresceAllargaLoSlider)
{
    auto* a = Apri();
    auto* b = Apri();
    // Each open window registers one listener with Lotto.
    EXPECT_EQ(Lotto::NumeroAscoltatori(), 2u);
    auto& archivio = Archivi::ArchivioEstrazioni();
    Archivi::RecordEstrazione r = archivio.Leggi(archivio.Numero());
    r.ImpostaData({25, 8, 2026});
    r.GiornoSettimana = '3';
    // Appending a draw dated 25/08/2026 must raise both windows' slider maximum to 10915 without
    // any action in them.
    ASSERT_EQ(archivio.Aggiungi(r), Archivi::Esito::Ok);
    for (auto* w : {a, b}) EXPECT_EQ(Controllo<QSlider>(w, "Slider1")->maximum(), 10915);
    Prova::Premi(a, "cmdFastSucc");
    EXPECT_EQ(a->Stato().EstrazioneCorrente, 10915);
    // The new draw is the thirteenth in August, after 10914 at "12".
    EXPECT_EQ(Testo(a, "lblindiceMese"), "13");
    // Closing a window removes its listener.
    b->close();
    Prova::ElaboraEventi();
    EXPECT_EQ(Lotto::NumeroAscoltatori(), 1u);
}

TEST_F(ConsultaTest, GuidaEdEsci)
{
    auto* w = Apri();
    Prova::Premi(w, "cmdHelp");
    // cmdHelp requests help topic 1020.
    EXPECT_EQ(amb.guida.argomenti, std::vector<int>{1020});
    QPointer<frmConsultaEstrazioni> p(w);
    Prova::Premi(w, "cmdEsci");
    Prova::ElaboraEventi();
    // cmdEsci closes the window and it is deleted once events run, so the QPointer becomes null.
    // The default summary choice is saved as True.
    EXPECT_TRUE(p.isNull());
    EXPECT_EQ(ModGestioneIni::Leggi("Options", "Riepilogo", ""), "True");
}

} // namespace
