// Windows inside the screen with the frame a window manager draws around them, title bar
// included: the fitting rule given a common frame, and the kit's windows on a platform that has
// drawn no frame yet (as an X11 window manager just after the show), on a laptop's screen and on
// one with a panel's room taken from it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>

#include "core/base/ModGestioneIni.h"
#include "ui/kit/Finestre.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

std::string Testo(const QRect& r)
{
    return std::to_string(r.x()) + "," + std::to_string(r.y()) + " " + std::to_string(r.width()) + "x" +
           std::to_string(r.height());
}

// A 20 px title bar and 5 px borders around the client area, on a 1280x800 screen whole and
// with a 40 px panel above (a 1280x760 work area).
TEST(CorniceFinestre, RegolaDiAdattamento)
{
    const QRect schermo(0, 0, 1280, 800), lavoro(0, 40, 1280, 760);
    struct Caso {
        const char* nome;
        QRect area, cliente;
        QSize minima;
        QRect atteso;
    };
    const Caso casi[] = {
        {"grande quanto lo schermo", schermo, {0, 0, 1280, 800}, {}, {5, 20, 1270, 775}},
        {"grande quanto lo schermo, col pannello", lavoro, {0, 40, 1280, 760}, {}, {5, 60, 1270, 735}},
        {"piu alta dello schermo", schermo, {67, 67, 1280, 860}, {}, {5, 20, 1270, 775}},
        {"dentro", schermo, {100, 100, 400, 300}, {}, {100, 100, 400, 300}},
        {"sotto il pannello", lavoro, {100, 10, 400, 300}, {}, {100, 60, 400, 300}},
        {"nell'angolo", lavoro, {0, 40, 400, 300}, {}, {5, 60, 400, 300}},
        {"oltre l'angolo opposto", lavoro, {1100, 700, 400, 300}, {}, {875, 495, 400, 300}},
        {"a filo del bordo destro", schermo, {875, 475, 400, 300}, {}, {875, 475, 400, 300}},
        {"minima piu larga dello schermo", schermo, {30, 30, 1400, 900}, {1300, 300}, {5, 20, 1300, 775}},
    };
    for (const Caso& c : casi)
        EXPECT_EQ(Testo(Finestre::DentroLArea(c.area, c.cliente, Prova::CorniceComune, c.minima)), Testo(c.atteso))
            << c.nome;
}

class CorniceFinestreTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.Lotto({{"07/01/2006", Prova::RuoteCampione(0)}})
            .Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(amb.cartella.Apri(), "");
        schermo = QGuiApplication::primaryScreen()->availableGeometry();
    }
    // A window of the kit placed at `left`,`top` (pixels) as the program places it, and shown.
    QWidget* Apri(int left, int top, QSize misura, QSize minima = {})
    {
        amb.cartella.Impostazioni("[Forms]\r\nProvaLeft=" + std::to_string(Finestre::TwipsDaPixel(left)) +
                                  "\r\nProvaTop=" + std::to_string(Finestre::TwipsDaPixel(top)) + "\r\n");
        auto* w = new QWidget;
        w->setAttribute(Qt::WA_DeleteOnClose);
        w->setWindowTitle("Prova");
        w->setMinimumSize(minima);
        w->resize(misura);
        Finestre::Registra(w);
        Finestre::RicordaPosizione(w, "Prova");
        w->show();
        Prova::ElaboraEventi();
        return w;
    }
    Prova::AmbienteFinestre amb;
    QRect schermo;
};

// The platform has drawn no frame: each window leaves room for a common one, title bar first.
TEST_F(CorniceFinestreTest, LaBarraDelTitoloNelloSchermo)
{
    const int basso = schermo.height() - 100;
    struct Caso {
        const char* nome;
        int left, top;
        QSize misura, minima;
    };
    const Caso casi[] = {
        {"nell'angolo", 0, 0, {300, 200}, {}},
        {"oltre l'angolo opposto", schermo.width() - 100, basso, {400, 300}, {}},
        {"grande quanto lo schermo", 0, 0, schermo.size(), {}},
        {"piu grande dello schermo", 67, 67, {1400, 900}, {}},
        {"minima quasi alta quanto lo schermo", 67, 67, {600, 900}, {300, schermo.height() - 60}},
    };
    for (const Caso& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget* w = Apri(c.left, c.top, c.misura, c.minima);
        ASSERT_EQ(w->frameGeometry(), w->geometry()) << "the platform draws a frame";
        EXPECT_TRUE(schermo.contains(Prova::Cornice(w))) << Testo(Prova::Cornice(w));
        EXPECT_GE(w->size().width(), c.minima.width());
        w->close();
        Prova::ElaboraEventi();
    }
}

// A window placed well inside opens where it was, and comes back there at the next open.
TEST_F(CorniceFinestreTest, LaPosizioneRicordataResta)
{
    for (int volta = 1; volta <= 2; ++volta) {
        QWidget* w = Apri(100, 100, {300, 200});
        EXPECT_EQ(w->geometry().topLeft(), QPoint(100, 100)) << volta;
        w->close();
        Prova::ElaboraEventi();
        EXPECT_EQ(ModGestioneIni::Leggi("Forms", "ProvaLeft", ""), std::to_string(Finestre::TwipsDaPixel(100))) << volta;
        EXPECT_EQ(ModGestioneIni::Leggi("Forms", "ProvaTop", ""), std::to_string(Finestre::TwipsDaPixel(100))) << volta;
    }
}

// A window centred by the kit (a dialog, a stored place off the screen) has its frame centred
// (about: the title bar is estimated) and inside the screen.
TEST_F(CorniceFinestreTest, CentrataConLaCornice)
{
    QDialog d;
    auto* l = new QVBoxLayout(&d);
    l->addWidget(new QLabel("Una finestra centrata", &d));
    Finestre::Centra(&d);
    Finestre::Registra(&d);
    d.show();
    Prova::ElaboraEventi();
    const QRect cornice = Prova::Cornice(&d);
    EXPECT_TRUE(schermo.contains(cornice)) << Testo(cornice);
    EXPECT_LE(std::abs(cornice.left() - schermo.left() - (schermo.right() - cornice.right())), 1) << Testo(cornice);
    EXPECT_LE(std::abs(cornice.top() - schermo.top() - (schermo.bottom() - cornice.bottom())), Prova::CorniceComune.top())
        << Testo(cornice);
}

} // namespace
