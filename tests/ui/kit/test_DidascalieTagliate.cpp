// The look check of captions and fields reads them as a user would: a caption, a button or the
// start of a field cut by its own width, or by a view it scrolls sideways in, is flagged; a
// window whose whole content scrolls as one shows whatever its scroll brings in.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollArea>
#include <functional>
#include <memory>

#include "support/FinestreDiProva.h"

namespace {

// Where the control lies: straight in the window, in a scroll area inside a part of the
// window, or in a scroll area that is the window's whole content. Either area is 100 px wide and
// its contents 400; the control starts 60 px in.
enum class Dove { Finestra, AreaInterna, AreaDellaFinestra };

QStringList Tagliate(QWidget* controllo, int larghezza, Dove dove)
{
    auto finestra = std::make_unique<QWidget>();
    finestra->resize(500, 100);
    QWidget* contenitore = finestra.get();
    if (dove != Dove::Finestra) {
        QWidget* parte = finestra.get();
        if (dove == Dove::AreaInterna) {
            parte = new QWidget(finestra.get());
            parte->setGeometry(0, 0, 300, 100);
        }
        auto* area = new QScrollArea(parte);
        area->setGeometry(0, 0, 100, 100);
        contenitore = new QWidget;
        contenitore->resize(400, 80);
        area->setWidget(contenitore);
    }
    controllo->setParent(contenitore);
    controllo->setGeometry(60, 10, larghezza, 30);
    finestra->show();
    Prova::ElaboraEventi();
    return Prova::DidascalieTagliate(finestra.get());
}

TEST(DidascalieTagliateTest, TestiInteriOTagliati)
{
    const QString descrizione = " 3' su NZ x 41 e  2' su MI x 10";
    struct Caso {
        const char* nome;
        std::function<QWidget*()> crea;
        int larghezza;
        Dove dove;
        QStringList attese;
    };
    auto etichetta = [] { return static_cast<QWidget*>(new QLabel("Previsione in corso :  9 colpi al termine")); };
    auto pulsante = [] { return static_cast<QWidget*>(new QPushButton("Stampa risultati")); };
    auto campo = [&descrizione] { return static_cast<QWidget*>(new QLineEdit(descrizione)); };
    const Caso casi[] = {
        {"etichetta intera", etichetta, 300, Dove::Finestra, {}},
        {"etichetta stretta", etichetta, 40, Dove::Finestra, {"x: Previsione in corso :  9 colpi al termine"}},
        {"pulsante intero", pulsante, 200, Dove::Finestra, {}},
        {"pulsante nella vista che scorre di lato", pulsante, 200, Dove::AreaInterna, {"x: Stampa risultati"}},
        {"pulsante nella finestra che scorre tutta", pulsante, 200, Dove::AreaDellaFinestra, {}},
        {"campo largo", campo, 260, Dove::Finestra, {}},
        {"campo stretto", campo, 45, Dove::Finestra, {"x: " + descrizione.left(20)}},
        {"campo nella vista che scorre di lato", campo, 260, Dove::AreaInterna, {"x: " + descrizione.left(20)}},
        {"campo vuoto stretto", [] { return static_cast<QWidget*>(new QLineEdit); }, 45, Dove::Finestra, {}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        QWidget* controllo = c.crea();
        controllo->setObjectName("x");
        EXPECT_EQ(Tagliate(controllo, c.larghezza, c.dove), c.attese);
    }
}

} // namespace
