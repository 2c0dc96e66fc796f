#include <gtest/gtest.h>

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QVBoxLayout>
#include <QtTest/qtestspontaneevent.h>

#include "core/app/Lotto.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// A search window as the windows of the program are made: options in a scroll area too
// short for them, a date box, a list, a multi-line box, the command buttons.
class FinestraOpzioni : public QWidget {
public:
    FinestraOpzioni()
    {
        setObjectName("frmOpzioniDiProva");
        auto* l = new QVBoxLayout(this);
        area = new QScrollArea(this);
        area->setObjectName("scrOpzioni");
        auto* pannello = new QWidget;
        auto* lp = new QVBoxLayout(pannello);
        tipo = new QComboBox;
        tipo->setObjectName("cboTipoRicerca");
        tipo->addItems({"Ambate", "Ambi", "Terzine x ambo", "Codici"});
        colpi = new QSpinBox;
        data = new QDateEdit(QDate(2016, 8, 23));
        data->setObjectName("DTPickerDa");
        data->setDisplayFormat("dd/MM/yyyy");
        data->setDateRange(QDate(1871, 1, 7), QDate(2026, 8, 21));
        testo = new QLineEdit;
        lista = new QListWidget;
        lista->addItems({"uno", "due"});
        note = new QPlainTextEdit;
        for (QWidget* w : std::initializer_list<QWidget*>{tipo, colpi, data, testo, lista, note}) lp->addWidget(w);
        lp->addSpacing(1500);
        area->setWidget(pannello);
        area->setWidgetResizable(true);
        l->addWidget(area);
        calcola = new QPushButton("Avvia ricerca");
        calcola->setObjectName("cmdCalcola");
        esci = new QPushButton("Esci");
        esci->setObjectName("cmdEsci");
        l->addWidget(calcola);
        l->addWidget(esci);
        // A frame's own confirmation, after "Avvia ricerca" (the builder has one).
        auto* ok = new QPushButton("Ok");
        ok->setObjectName("cmdOk");
        l->addWidget(ok);
        resize(400, 300);
    }
    QScrollArea* area;
    QComboBox* tipo;
    QSpinBox* colpi;
    QDateEdit* data;
    QLineEdit* testo;
    QListWidget* lista;
    QPlainTextEdit* note;
    QPushButton* calcola;
    QPushButton* esci;
};

class ComportamentiTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.Lotto({{"07/01/2006", Prova::RuoteCampione(1)}})
            .Super({Prova::CreaRecordSuper("07/01/2006", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(amb.cartella.Apri(), "");
        modSettaggi::ApplicaColori(&f);
        f.show();
        QApplication::setActiveWindow(&f);
        ASSERT_TRUE(QTest::qWaitForWindowActive(&f));
    }
    // Turns the wheel one notch down over a control, as the system delivers it.
    static void Rotella(QWidget* w)
    {
        const QPointF centro = QRectF(w->rect()).center();
        QWheelEvent e(centro, w->mapToGlobal(centro), QPoint(), QPoint(0, -120), Qt::NoButton, Qt::NoModifier,
                      Qt::NoScrollPhase, false);
        QSpontaneKeyEvent::setSpontaneous(&e);
        qApp->notify(w, &e);
    }
    void Fuoco(QWidget* w)
    {
        w->setFocus(Qt::OtherFocusReason);
        Prova::ElaboraEventi();
        ASSERT_TRUE(w->hasFocus()) << w->objectName().toStdString();
    }
    Prova::AmbienteFinestre amb;
    FinestraOpzioni f;
};

// A combo box, spin box or date box without the focus leaves the wheel to the panel,
// which scrolls; once clicked, the wheel changes it.
TEST_F(ComportamentiTest, LaRotellinaScorreIlPannello)
{
    Fuoco(f.testo);
    QScrollBar* barra = f.area->verticalScrollBar();
    ASSERT_GT(barra->maximum(), 0);
    struct Caso {
        QWidget* controllo;
        std::function<QString()> valore;
    };
    const Caso casi[] = {
        {f.tipo, [this] { return f.tipo->currentText(); }},
        {f.colpi, [this] { return f.colpi->text(); }},
        {f.data, [this] { return f.data->text(); }},
    };
    for (const auto& c : casi) {
        barra->setValue(0);
        const QString prima = c.valore();
        Rotella(c.controllo);
        EXPECT_EQ(c.valore(), prima) << c.controllo->metaObject()->className();
        EXPECT_GT(barra->value(), 0) << c.controllo->metaObject()->className();
        EXPECT_FALSE(c.controllo->hasFocus()) << "the wheel gives no focus";
    }
    Fuoco(f.tipo);
    Rotella(f.tipo);
    EXPECT_EQ(f.tipo->currentText(), "Ambi");
}

// Enter presses the default button (cmdCalcola before a cmdOk), except in a list or a
// multi-line box (where Ctrl+Enter too starts a new line); a command button with the
// focus takes it itself.
TEST_F(ComportamentiTest, InvioPremeIlPulsantePredefinito)
{
    ASSERT_TRUE(f.calcola->isDefault());
    QSignalSpy calcola(f.calcola, &QPushButton::clicked), esci(f.esci, &QPushButton::clicked);
    struct Caso {
        QWidget* fuoco;
        Qt::KeyboardModifiers tasti;
        int calcola, esci;
    };
    const Caso casi[] = {
        {f.testo, Qt::NoModifier, 1, 0}, {f.data, Qt::NoModifier, 1, 0},  {f.tipo, Qt::NoModifier, 1, 0},
        {f.colpi, Qt::KeypadModifier, 1, 0}, {f.lista, Qt::NoModifier, 0, 0}, {f.note, Qt::NoModifier, 0, 0},
        {f.note, Qt::ControlModifier, 0, 0}, {f.esci, Qt::NoModifier, 0, 1},
    };
    for (const auto& c : casi) {
        calcola.clear();
        esci.clear();
        Fuoco(c.fuoco);
        QTest::keyClick(c.fuoco, c.tasti & Qt::KeypadModifier ? Qt::Key_Enter : Qt::Key_Return, c.tasti);
        EXPECT_EQ(calcola.count(), c.calcola) << c.fuoco->metaObject()->className() << " " << c.tasti;
        EXPECT_EQ(esci.count(), c.esci) << c.fuoco->metaObject()->className();
    }
    EXPECT_EQ(f.note->toPlainText(), "\n\n") << "Enter and Ctrl+Enter, one line each";
}

// A date typed as text, from the part under the cursor or over the whole date selected;
// a date that does not exist keeps the previous one, with the message and the focus.
TEST_F(ComportamentiTest, DataScrittaPerIntero)
{
    struct Caso {
        const char* nome;
        int cursore;   // -1: the whole date selected
        const char* tasti;
        bool invio;    // Enter after the keys
        const char* atteso;
        bool messaggio;
    };
    const Caso casi[] = {
        {"whole date", -1, "15/03/2021", false, "15/03/2021", false},
        {"day and month of one digit", -1, "1/3/2021", false, "01/03/2021", false},
        {"digits only", -1, "15032021", false, "15/03/2021", false},
        {"dashes and points", -1, "5-3.2021", false, "05/03/2021", false},
        {"cursor in the day", 1, "15/03/2021", false, "15/03/2021", false},
        {"the day alone", 0, "15", true, "15/08/2016", false},
        {"the month alone", 4, "3", true, "23/03/2016", false},
        {"the year alone", 7, "2020", false, "23/08/2020", false},
        {"a day that does not exist", -1, "31/02/2021", false, "23/08/2016", true},
        {"after the last date of the box", -1, "22/08/2026", false, "23/08/2016", true},
        {"a year of two digits", -1, "1/3/21", true, "23/08/2016", true},
    };
    auto* casella = f.data->findChild<QLineEdit*>();
    for (const auto& c : casi) {
        f.data->setDate(QDate(2016, 8, 23));
        amb.messaggi.Svuota();
        Fuoco(f.data);
        if (c.cursore < 0) {
            QTest::keyClick(f.data, Qt::Key_A, Qt::ControlModifier);
        } else {
            casella->deselect();
            casella->setCursorPosition(c.cursore);
        }
        QTest::keyClicks(f.data, c.tasti);
        if (c.invio) QTest::keyClick(f.data, Qt::Key_Return);
        Prova::ElaboraEventi();
        EXPECT_EQ(f.data->date().toString("dd/MM/yyyy").toStdString(), c.atteso) << c.nome;
        EXPECT_EQ(f.data->text().toStdString(), c.atteso) << c.nome;
        if (c.messaggio) {
            EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{Lotto::MessaggioDataErrata}) << c.nome;
            EXPECT_TRUE(f.data->hasFocus()) << c.nome;
        } else {
            EXPECT_TRUE(amb.messaggi.Vuoto()) << c.nome;
        }
    }

    // Leaving the box confirms what was typed; a date that does not exist keeps the focus.
    const auto scriviEEsci = [this](const char* tasti) {
        Fuoco(f.data);
        QTest::keyClick(f.data, Qt::Key_A, Qt::ControlModifier);
        QTest::keyClicks(f.data, tasti);
        f.testo->setFocus(Qt::TabFocusReason);
        Prova::ElaboraEventi();
    };
    f.data->setDate(QDate(2016, 8, 23));
    scriviEEsci("7/1");
    EXPECT_EQ(f.data->date(), QDate(2016, 1, 7));
    amb.messaggi.Svuota();
    scriviEEsci("31/4");
    EXPECT_EQ(f.data->date(), QDate(2016, 1, 7));
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>{Lotto::MessaggioDataErrata});
    EXPECT_TRUE(f.data->hasFocus());

    // Escape gives the previous date back; a whole date pasted is taken, anything else refused.
    QTest::keyClicks(f.data, "1");
    EXPECT_EQ(f.data->text(), "1") << "what is typed shows as it is typed";
    QTest::keyClicks(f.data, "2");
    EXPECT_EQ(f.data->text(), "12/");
    QTest::keyClick(f.data, Qt::Key_Escape);
    EXPECT_EQ(f.data->text(), "07/01/2016");
    amb.messaggi.Svuota();
    for (const char* incollato : {" 1/3/2021 ", "ieri", "15/03"}) {
        QApplication::clipboard()->setText(incollato);
        QTest::keyClick(f.data, Qt::Key_V, Qt::ControlModifier);
    }
    EXPECT_EQ(f.data->date(), QDate(2021, 3, 1));
    EXPECT_EQ(amb.messaggi.Testi(), std::vector<std::string>(2, Lotto::MessaggioDataErrata));

    // A read-only date box takes nothing.
    f.data->setReadOnly(true);
    QTest::keyClick(f.data, Qt::Key_A, Qt::ControlModifier);
    QTest::keyClicks(f.data, "15/03/2021");
    EXPECT_EQ(f.data->text(), "01/03/2021");
}

} // namespace
