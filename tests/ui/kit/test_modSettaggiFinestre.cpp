/*
 * Tests the settings helpers that load and save the wheel choices of a search window, apply stored
 * colours, filter digit keys, and remember window positions in twips. FinestraRicerca builds a
 * window with twelve wheel boxes whose every toggle calls a save helper, so a click is written to
 * the settings at once. The fixture opens a twenty-draw archive and rewrites the settings text
 * before each case. Spunte renders the boxes as a 0/1 string, which the tests compare with the Y/N
 * strings read back from the Settings section.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>

#include <QCheckBox>
#include <QDateEdit>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// A search window as the search windows of the program are made: the wheel boxes,
// the period controls, a couple of buttons.
class FinestraRicerca : public QWidget {
public:
    // singola picks the helper wired to the boxes: the one-wheel save, which takes an archive, or
    // the multi-wheel save.
    explicit FinestraRicerca(bool singola)
    {
        setObjectName("frmRicercaDiProva");
        auto* l = new QVBoxLayout(this);
        for (int i = 0; i < 12; ++i) {
            ruote[static_cast<std::size_t>(i)] = new QCheckBox(QString::number(i), this);
            ruote[static_cast<std::size_t>(i)]->setObjectName(QString("chkRuota_%1").arg(i));
            l->addWidget(ruote[static_cast<std::size_t>(i)]);
            // Saving on toggled means a programmatic setChecked made while loading also reaches
            // the save helper, not only a user's click.
            QObject::connect(ruote[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i, singola] {
                if (singola)
                    modSettaggi::SalvaParametriRicercaRuota(this, i, Lotto::ArchivioPrecursori);
                else
                    modSettaggi::SalvaParametriRicerca(this, i);
            });
        }
        for (const char* n : {"DTPickerDa", "DTPickerA"}) {
            auto* d = new QDateEdit(this);
            d->setObjectName(n);
            l->addWidget(d);
        }
        auto* t = new QLineEdit(this);
        t->setObjectName("txtDataInizio");
        l->addWidget(t);
        auto* lbl = new QLabel("etichetta", this);
        lbl->setObjectName("lblEtichetta");
        l->addWidget(lbl);
        auto* lista = new QListWidget(this);
        lista->setObjectName("lstRisultati");
        l->addWidget(lista);
        for (const char* n : {"cmdOk", "cmdCalcola", "cmdHelp"}) {
            auto* b = new QPushButton(n, this);
            b->setObjectName(n);
            l->addWidget(b);
        }
    }
    // Value-initialised to null pointers, then each slot is filled by the constructor's loop;
    // index 0 is the all-wheels box and 11 the national one.
    std::array<QCheckBox*, 12> ruote{};
};

class ImpostazioniFinestreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        std::vector<Prova::Estrazione> e;
        // Twenty weekly draws from 7/1/2006, so the last falls 7 × 19 = 133 days later, on
        // 20/05/2006.
        for (int i = 0; i < 20; ++i) e.push_back({Calendario::Data{7, 1, 2006}.Aggiungi(7 * i).Testo(), Prova::RuoteCampione(i)});
        amb.cartella.Lotto(e).Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        // The test stops unless opening the archive returns no error text.
        ASSERT_EQ(amb.cartella.Apri(), "");
    }
    void Ini(const std::string& testo) { amb.cartella.Impostazioni(testo); }
    // Returns "?" for a missing key, so an absent value never matches an expected Y/N string.
    std::string Leggi(const char* chiave) { return ModGestioneIni::Leggi("Settings", chiave, "?"); }
    std::string Spunte(const FinestraRicerca& f)
    {
        std::string s;
        // Box 0 comes first, so the string reads in wheel order, box 0 to box 11.
        for (auto* c : f.ruote) s += c->isChecked() ? '1' : '0';
        return s;
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(ImpostazioniFinestreTest, CaricaRuoteConNazionale)
{
    struct Caso { const char* valore; const char* spunte; };
    // Value character k maps to box k+1, and box 0 stands for all ten first characters being Y:
    // "NYNNYNNNNNN" ticks boxes 2 and 5, and "YYYYYYYYYYN" ticks box 0 alone.
    const Caso casi[] = {
        {"YYYYYYYYYYY", "100000000001"},
        {"NNNNNNNNNNY", "000000000001"},
        {"NYNNYNNNNNN", "001001000000"},
        {"YYYYYYYYYYN", "100000000000"},
    };
    for (const auto& c : casi) {
        // InizioRicerca and FineRicerca are draw indices: 3 selects the draw of 21/01/2006, two
        // weeks after the first one.
        Ini(std::string("[Settings]\r\nRuoteConNz=") + c.valore + "\r\nInizioRicerca=3\r\nFineRicerca=99\r\n");
        FinestraRicerca f(false);
        modSettaggi::CaricaParametriRicerca(&f, Lotto::ArchivioCostruttore);
        EXPECT_EQ(Spunte(f), c.spunte) << c.valore;
        EXPECT_EQ(Leggi("RuoteConNz"), c.valore) << "loading saves nothing";
        EXPECT_EQ(modSettaggi::LeggiPeriodoSalvato().Inizio, 3);
        EXPECT_EQ(modSettaggi::LeggiPeriodoSalvato().Fine, 99);   // kept, though the archive is shorter
        EXPECT_EQ(Prova::Testo(&f, "txtDataInizio"), "21/01/2006");
        EXPECT_EQ(f.findChild<QDateEdit*>("DTPickerA")->date(), QDate(2006, 5, 20));   // the last draw
    }
}

TEST_F(ImpostazioniFinestreTest, ClicSulleRuoteMultiple)
{
    Ini("[Settings]\r\nRuoteConNz=NYNNNNNNNNN\r\n");
    FinestraRicerca f(false);
    // The stored value ticks box 2.
    modSettaggi::CaricaParametriRicerca(&f, Lotto::ArchivioCostruttore);
    f.ruote[0]->click();   // all wheels: boxes 1..10 cleared
    EXPECT_EQ(Spunte(f), "100000000000");
    // Box 0 is saved as ten Y characters, with the national wheel still N.
    EXPECT_EQ(Leggi("RuoteConNz"), "YYYYYYYYYYN");
    f.ruote[11]->click();
    EXPECT_EQ(Leggi("RuoteConNz"), "YYYYYYYYYYY");
    f.ruote[3]->click();   // a single wheel clears box 0
    EXPECT_EQ(Spunte(f), "000100000001");
    // Box 3 is saved at character 2 and box 11 at character 10.
    EXPECT_EQ(Leggi("RuoteConNz"), "NNYNNNNNNNY");
    f.ruote[3]->click();
    f.ruote[11]->click();  // the last ticked box unticked
    // With no box ticked, the saved value falls back to the all-ten-wheels form.
    EXPECT_EQ(Leggi("RuoteConNz"), "YYYYYYYYYYN");
}

TEST_F(ImpostazioniFinestreTest, ClicSullaRuotaSingola)
{
    Ini("[Settings]\r\nRuota=YNNNNNNNNNN\r\n");
    FinestraRicerca f(true);
    // In the single-wheel form only one box is ticked at a time; the stored Y at character 0 ticks
    // box 1.
    modSettaggi::CaricaParametriRicercaRuota(&f, Lotto::ArchivioPrecursori);
    EXPECT_EQ(Spunte(f), "010000000000");
    f.ruote[4]->click();   // Genova
    EXPECT_EQ(Spunte(f), "000010000000");
    // Genova, box 4, is saved as a Y at character 3.
    EXPECT_EQ(Leggi("Ruota"), "NNNYNNNNNNN");
    f.ruote[0]->click();   // box 0 changes nothing
    EXPECT_EQ(Leggi("Ruota"), "NNNYNNNNNNN");
    f.ruote[7]->click();
    EXPECT_EQ(Leggi("Ruota"), "NNNNNNYNNNN");
    // Loading with ArchivioPrecursori sets the earliest selectable start date to 7/1/1871.
    EXPECT_EQ(f.findChild<QDateEdit*>("DTPickerDa")->minimumDate(), QDate(1871, 1, 7));
}

TEST_F(ImpostazioniFinestreTest, LaRuotaSingolaTogliePureLaCasellaDelleDieciRuote)
{
    Ini("[Settings]\r\nRuota=YYYYYYYYYYN\r\n");
    FinestraRicerca f(true);
    modSettaggi::CaricaParametriRicercaRuota(&f, Lotto::ArchivioPrecursori);
    // Ten Y characters load as box 0, as in the multi-wheel form.
    EXPECT_EQ(Spunte(f), "100000000000");
    f.ruote[3]->click();   // Firenze alone: the ten regional wheels no longer count
    EXPECT_EQ(Spunte(f), "000100000000");
    EXPECT_EQ(Leggi("Ruota"), "NNYNNNNNNNN");
}

TEST_F(ImpostazioniFinestreTest, ColoriSuggerimentiEPulsantePredefinito)
{
    // Colours are stored with red in the low byte: 255 is red, 65280 (0x00FF00) green, 16711680
    // (0xFF0000) blue.
    Ini("[Settings]\r\nColoreForm=255\r\nColoreEtichette=65280\r\nColoreListe=16711680\r\n");
    FinestraRicerca f(false);
    modSettaggi::ApplicaColori(&f);
    EXPECT_EQ(f.palette().color(QPalette::Window), QColor(255, 0, 0));
    // The form colour also reaches the check boxes' Window role.
    EXPECT_EQ(f.ruote[2]->palette().color(QPalette::Window), QColor(255, 0, 0));
    EXPECT_EQ(f.findChild<QLabel*>("lblEtichetta")->palette().color(QPalette::Window), QColor(0, 255, 0));
    // Lists and line edits take the list colour on the Base role, labels the label colour on
    // Window.
    EXPECT_EQ(f.findChild<QListWidget*>("lstRisultati")->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_EQ(f.findChild<QLineEdit*>("txtDataInizio")->palette().color(QPalette::Base), QColor(0, 0, 255));
    EXPECT_TRUE(f.findChild<QPushButton*>("cmdCalcola")->isDefault());   // cmdCalcola before cmdOk
    EXPECT_FALSE(f.findChild<QPushButton*>("cmdOk")->isDefault());
    EXPECT_EQ(f.ruote[0]->toolTip(), "Tutte le ruote (esclusa Nazionale)");
    EXPECT_EQ(f.ruote[11]->toolTip(), "Ruota Nazionale");
    EXPECT_EQ(f.findChild<QPushButton*>("cmdHelp")->toolTip(), "Spiegazioni dettagliate sul form attuale");
}

TEST_F(ImpostazioniFinestreTest, CaselleSoloCifre)
{
    QLineEdit e;
    modSettaggi::FiltraCifre(&e);
    e.show();
    // The letters are dropped, so only "7" is typed, and Backspace then removes it.
    QTest::keyClicks(&e, "a7b");
    QTest::keyClick(&e, Qt::Key_Backspace);
    QTest::keyClicks(&e, "12");
    EXPECT_EQ(e.text(), "12");
    // Rejected keys come back as 0; Backspace (8) and digits come back unchanged.
    EXPECT_EQ(modSettaggi::FilterDigits('a'), 0);
    EXPECT_EQ(modSettaggi::FilterDigits(8), 8);
    EXPECT_EQ(modSettaggi::FilterDigits('7'), '7');
}

TEST_F(ImpostazioniFinestreTest, PosizioneFuoriSchermoCentrata)
{
    // A Left value far beyond any screen must not leave the window off screen.
    Ini("[Forms]\r\nProvaLeft=99999999\r\nProvaTop=300\r\n");
    QWidget w;
    w.resize(200, 100);
    Finestre::RicordaPosizione(&w, "Prova");
    const int schermo = Finestre::LarghezzaSchermoTwips();
    // The placed x, converted back to twips, lies inside the screen width and is positive.
    EXPECT_LT(Finestre::TwipsDaPixel(w.x()), schermo);
    EXPECT_GT(w.x(), 0);
    Ini("[Forms]\r\nProvaLeft=1500\r\nProvaTop=300\r\n");
    QWidget v;
    Finestre::RicordaPosizione(&v, "Prova");
    // Stored values are twips, converted to pixels for the client area's corner.
    EXPECT_EQ(v.geometry().topLeft(), QPoint(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(300)));
    v.show();
    v.setGeometry(QRect(QPoint(Finestre::PixelDaTwips(3000), Finestre::PixelDaTwips(600)), v.size()));
    v.close();
    // Closing writes the current client position back in twips.
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "ProvaLeft", ""), "3000");
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "ProvaTop", ""), "600");
}

// A stored place (from a larger screen, or a window that grew since) where the window would
// stick out of the screen: it opens inside, as near the stored place as the screen allows; a
// window larger than the screen is made to fit, down to its minimum size, from the corner.
TEST_F(ImpostazioniFinestreTest, PosizioneRicordataTenutaNelloSchermo)
{
    const QRect schermo = QGuiApplication::primaryScreen()->availableGeometry();
    ASSERT_EQ(schermo.size(), QSize(800, 800)) << "the offscreen platform's own screen";
    struct Caso {
        const char* nome;
        int left, top;          // pixels
        QSize misura, minima;
        QPoint angolo;          // where the frame's corner goes, each way
        QSize attesa;
    };
    const Caso casi[] = {
        {"dentro", 100, 50, {300, 200}, {0, 0}, {-3, -3}, {300, 200}},
        {"esce a destra", 600, 50, {400, 200}, {0, 0}, {-2, -3}, {400, 200}},
        {"esce in basso", 100, 700, {300, 300}, {0, 0}, {-3, -2}, {300, 300}},
        {"piu grande dello schermo", 67, 67, {1280, 900}, {0, 0}, {0, 0}, {-2, -2}},
        {"minima piu grande dello schermo", 67, 67, {1000, 300}, {900, 300}, {0, -3}, {900, 300}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        // The cases are given in pixels and stored as twips, as RicordaPosizione reads them.
        Ini("[Forms]\r\nProvaLeft=" + std::to_string(Finestre::TwipsDaPixel(c.left)) + "\r\nProvaTop=" +
            std::to_string(Finestre::TwipsDaPixel(c.top)) + "\r\n");
        auto* w = new QWidget;
        // The window is deleted when closed, so each case starts with a fresh one.
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setMinimumSize(c.minima);
        w->resize(c.misura);
        Finestre::Registra(w);
        Finestre::RicordaPosizione(w, "Prova");
        w->show();
        Prova::ElaboraEventi();
        const QRect cornice = w->frameGeometry();
        // Frame size minus client size gives the border thickness, which a window filling the
        // screen must leave room for.
        const QSize bordi = cornice.size() - w->size();
        // A -2 size means the screen minus the borders: the 1280×900 window becomes as large as
        // the screen allows.
        const QSize attesa(c.attesa.width() == -2 ? schermo.width() - bordi.width() : c.attesa.width(),
                           c.attesa.height() == -2 ? schermo.height() - bordi.height() : c.attesa.height());
        EXPECT_EQ(w->size(), attesa);
        // A window whose minimum exceeds the screen cannot fit, so containment is checked only
        // when the minimum fits.
        if (c.minima.width() <= schermo.width()) EXPECT_TRUE(schermo.contains(cornice)) << cornice.x() << "," << cornice.y();
        // Each way: the frame against the near (0) or far (-2) edge, or the stored place kept (-3).
        const auto asse = [](int angolo, int cornice, int cliente, int stored, int schermo, int esterna) {
            if (angolo == -3) return cliente == stored;
            return cornice == (angolo == -2 ? schermo - esterna : angolo);
        };
        EXPECT_TRUE(asse(c.angolo.x(), cornice.x(), w->geometry().x(), c.left, schermo.width(), cornice.width()))
            << "x " << cornice.x();
        EXPECT_TRUE(asse(c.angolo.y(), cornice.y(), w->geometry().y(), c.top, schermo.height(), cornice.height()))
            << "y " << cornice.y();
        w->close();
        // Processing events lets the deletion queued by the close run before the next case.
        Prova::ElaboraEventi();
    }
}

// A dialog opened over the active main window, placed before it is shown and moved by
// nobody, opens where it was at every open and close. The windows have a frame (the
// offscreen platform draws a thin one; under a window manager the test waits for the
// manager's frame).
TEST_F(ImpostazioniFinestreTest, PosizioneStabileAdOgniApertura)
{
    Ini("[Forms]\r\nProvaLeft=1500\r\nProvaTop=900\r\n");
    QWidget principale;
    principale.resize(300, 200);
    principale.show();
    principale.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&principale));
    for (int volta = 1; volta <= 3; ++volta) {
        QDialog d;
        Finestre::RicordaPosizione(&d, "Prova");
        d.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d));
        // Waits up to about a second, in 10 ms steps, for the frame to differ from the client
        // area.
        for (int i = 0; i < 100 && d.frameGeometry().topLeft() == d.geometry().topLeft(); ++i) QTest::qWait(10);
        ASSERT_NE(d.frameGeometry().topLeft(), d.geometry().topLeft()) << "no frame to test with";
        // The client corner, not the frame's, matches the stored place; otherwise each open would
        // shift the dialog by the frame's offset.
        EXPECT_EQ(d.geometry().topLeft(), QPoint(Finestre::PixelDaTwips(1500), Finestre::PixelDaTwips(900))) << volta;
        d.close();
        // Closing must store the same values it read, so repeated opens do not drift.
        EXPECT_EQ(ModGestioneIni::Leggi("Forms", "ProvaLeft", ""), "1500") << volta;
        EXPECT_EQ(ModGestioneIni::Leggi("Forms", "ProvaTop", ""), "900") << volta;
    }
}

} // namespace
