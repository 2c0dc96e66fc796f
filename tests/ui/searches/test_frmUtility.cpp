// The cinquina-sum utility on the shipped archive: the draw shown and its steps, the sums of a
// row, of every wheel and of a typed cinquina, the convergences and their reports.
#include <gtest/gtest.h>

#include <QAction>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QRegularExpression>
#include <QTest>
#include <filesystem>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "ui/app/frmMain.h"
#include "ui/kit/Finestre.h"
#include "ui/searches/frmUtility.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

QStringList Lista(QWidget* f, const char* nome)
{
    // Gathers the text of every item of the named list in display order; an empty list gives an
    // empty QStringList, which is how the tests check that a list was cleared.
    auto* l = Prova::Controllo<QListWidget>(f, nome);
    QStringList r;
    for (int i = 0; i < l->count(); ++i) r << l->item(i)->text();
    return r;
}
QStringList Numeri(QWidget* f, int da)
{
    // Reads five consecutive number labels starting at lblNumero_<da>: da 1 reads labels 1 to 5
    // and da 51 reads 51 to 55.
    QStringList r;
    for (int n = da; n < da + 5; ++n) r << Prova::Testo(f, QString("lblNumero_%1").arg(n));
    return r;
}
bool Evidenziata(QWidget* f, const QString& nome)
{
    // A label counts as highlighted only when its palette's Window colour is exactly (0x80, 0, 0);
    // any other colour counts as not highlighted.
    return Prova::Controllo<QLabel>(f, nome)->palette().color(QPalette::Window) == QColor(0x80, 0, 0);
}
QStringList Evidenziate(QWidget* f)
{
    // Returns the indices 1 to 12 of highlighted wheel labels, then "somma" if lblSomma is
    // highlighted, so a single pressed button yields one entry such as {"1"} or {"somma"}.
    QStringList r;
    for (int i = 1; i <= 12; ++i)
        if (Evidenziata(f, QString("lblSiglaRuota_%1").arg(i))) r << QString::number(i);
    if (Evidenziata(f, "lblSomma")) r << "somma";
    return r;
}

// Each test gets a fresh environment with the shipped archives in its folder, opened before the
// utility window is shown.
class FinestraUtility : public ::testing::Test {
protected:
    void SetUp() override
    {
        amb.cartella.ArchiviSpediti();
        // An empty string means the archives opened; otherwise the test stops before any window
        // exists.
        ASSERT_EQ(amb.cartella.Apri(), "");
        f = Finestre::Mostra<frmUtility>(nullptr);
    }
    void Data(const QDate& d) { Prova::Controllo<QDateEdit>(f, "DTPickerEstrazione")->setDate(d); }
    // Reads any picker as dd/MM/yyyy, so the dates are compared as plain strings.
    QString Data(const char* picker = "DTPickerEstrazione")
    {
        return Prova::Controllo<QDateEdit>(f, picker)->date().toString("dd/MM/yyyy");
    }
    // The first line of the convergence file (after the line of ten blanks): its title.
    std::string TitoloFile()
    {
        // The counter is pre-incremented, so calls write conv1.Txt, conv2.Txt and so on, and a
        // later save in the same test never reads an earlier file.
        const auto file = (amb.cartella.Percorso() / ("conv" + std::to_string(++salvati) + ".Txt")).string();
        // The queued path answers the save dialog that the press opens.
        amb.dialoghi.fileDaSalvare.push_back(file);
        Prova::Premi(f, "cmdPrintToFile");
        const std::string byte = Prova::LeggiFile(file);
        // a is the offset just past the first CRLF; the title runs from there up to the next CRLF.
        const std::size_t a = byte.find("\r\n") + 2;
        return byte.substr(a, byte.find("\r\n", a) - a);
    }
    Prova::AmbienteFinestre amb;
    frmUtility* f = nullptr;
    int salvati = 0;
};

TEST_F(FinestraUtility, Apertura)
{
    EXPECT_EQ(f->windowTitle(), "Utility somma cinquine");
    // The window opens on the archive's last draw, in both pickers.
    EXPECT_EQ(Data(), "21/08/2026");
    EXPECT_EQ(Data("DTPickerA"), "21/08/2026");
    EXPECT_EQ(Numeri(f, 1), (QStringList{"81", "63", "87", "20", "64"}));
    for (const QString& n : Numeri(f, 51)) EXPECT_NE(n, "--");
    EXPECT_TRUE(Lista(f, "lstOutput").isEmpty());
    EXPECT_TRUE(Lista(f, "lstConvergenze").isEmpty());
    EXPECT_TRUE(Evidenziate(f).isEmpty());
    EXPECT_EQ(Prova::Controllo(f, "cmdSuccessiva")->toolTip(), "+1 Estrazione");
    EXPECT_EQ(Prova::Controllo<QListWidget>(f, "lstOutput")->font().family(), "Courier New");
    // Empty lists: the convergences and the four reports do nothing, say nothing.
    for (const char* p : {"cmdConvergenze", "cmdPrintToFile", "cmdPrintToFileCinquine", "cmdStampa", "cmdStampaCinquine"})
        Prova::Premi(f, p);
    // With empty lists none of the five buttons opens a dialog or shows a message.
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());
    EXPECT_TRUE(amb.messaggi.Vuoto());
    Prova::Anteprima(f, "frmUtility");
}

TEST_F(FinestraUtility, SommeDellaRuotaDiBari)
{
    // Wheel 1 holds 81 63 87 20 64; each of the constants +1 to +90 gives one row.
    Prova::Premi(f, "cmdCinquina_1");
    const auto righe = Lista(f, "lstOutput");
    ASSERT_EQ(righe.size(), 90);
    // Constant +1: 81+1=82, 63+1=64, 87+1=88, 20+1=21, 64+1=65.
    EXPECT_EQ(righe[0], "  82 64 88 21 65");
    // Constant +9: 87+9=96 wraps by 90 to 06, so each sum stays in 1..90 and prints with two
    // digits.
    EXPECT_EQ(righe[8], "  90 72 06 29 73");
    // Constant +90 wraps every number back to itself.
    EXPECT_EQ(righe[89], "  81 63 87 20 64");
    EXPECT_EQ(Evidenziate(f), QStringList{"1"});
    const auto conv = Lista(f, "lstConvergenze");
    ASSERT_EQ(conv.size(), 90);
    // Each pair found twice across the rows is listed as an ambo, ordered by its numbers.
    EXPECT_EQ(conv[0], "Ambo  1-24 : 2 presenze");
    EXPECT_EQ(conv[1], "Ambo  1-68 : 2 presenze");
    EXPECT_EQ(conv[89], "Ambo 67-90 : 2 presenze");
    EXPECT_EQ(TitoloFile(), "Convergenze su cinquine estr. del 21/08/2026 ruota di BA (+1 <--> +90)");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "Convergenze_Utility");
    EXPECT_EQ(amb.dialoghi.chiamate.back().titolo, "Salva risultati su file");
    EXPECT_EQ(amb.dialoghi.chiamate.back().filtro, "File di testo (*.Txt)|*.Txt");
}

TEST_F(FinestraUtility, SommeDiTutteLeRuote)
{
    // "0" means every constant from 1 to 90 on every wheel: 11 wheels times 90 constants give 990
    // rows.
    Prova::Scrivi(f, "txtSomma", "0");
    Prova::Premi(f, "cmdSomma");
    auto righe = Lista(f, "lstOutput");
    ASSERT_EQ(righe.size(), 990);
    // Rows are grouped by constant, then by wheel: rows 0 to 10 are +1, so row 11 is wheel 1 with
    // +2, giving 83 65 89 22 66.
    EXPECT_EQ(righe[11], "  83 65 89 22 66");
    EXPECT_EQ(righe[989], "  51 89 82 70 37");
    const auto conv = Lista(f, "lstConvergenze");
    ASSERT_EQ(conv.size(), 2925);
    // 2835 ambi plus 90 terni make the 2925 lines.
    EXPECT_EQ(conv.filter(QRegularExpression("^Ambo ")).size(), 2835);
    EXPECT_EQ(conv.filter(QRegularExpression("^Terno ")).size(), 90);
    EXPECT_EQ(conv[0], "Ambo  1- 6 : 5 presenze");
    EXPECT_EQ(conv[2924], "Terno 59-67-90 : 2 presenze");
    EXPECT_EQ(Evidenziate(f), QStringList{"somma"});
    EXPECT_EQ(TitoloFile(), "Convergenze su cinquine estr. del 21/08/2026 (somma 1 <-->90)");

    Prova::Scrivi(f, "txtSomma", "5");
    Prova::Premi(f, "cmdSomma");
    // A single constant gives one row per wheel, 11 here.
    EXPECT_EQ(Lista(f, "lstOutput").size(), 11);
    EXPECT_EQ(Lista(f, "lstConvergenze"), QStringList{"Ambo 75-87 : 2 presenze"});
    EXPECT_EQ(TitoloFile(), "Convergenze su cinquine estr. del 21/08/2026 (somma 5)");

    Prova::Scrivi(f, "txtSomma", "91");
    Prova::Premi(f, "cmdSomma");
    // 91 is out of range: the message carries an exclamation icon, both lists and the highlight
    // are cleared, and focus returns to the box.
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Numero errato!");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    EXPECT_TRUE(Lista(f, "lstOutput").isEmpty());
    EXPECT_TRUE(Lista(f, "lstConvergenze").isEmpty());
    EXPECT_TRUE(Evidenziate(f).isEmpty());
    ASSERT_TRUE(f->focusWidget());
    EXPECT_EQ(f->focusWidget()->objectName(), "txtSomma");

    // Before the Nazionale: ten wheels for each constant.
    Data(QDate(2005, 4, 30));
    // The round trip ends on 30/04/2005, so the labels then show that draw.
    Prova::Premi(f, "cmdSuccessiva");
    Prova::Premi(f, "cmdPrecedente");
    ASSERT_EQ(Data(), "30/04/2005");
    // On this draw labels 51 to 55 hold no numbers.
    EXPECT_EQ(Numeri(f, 51), (QStringList{"--", "--", "--", "--", "--"}));
    Prova::Scrivi(f, "txtSomma", "0");
    Prova::Premi(f, "cmdSomma");
    EXPECT_EQ(Lista(f, "lstOutput").size(), 900);
    // Wheel 11 holds only "--" here, so its button is refused, yet its label stays highlighted
    // while the output is empty.
    Prova::Premi(f, "cmdCinquina_11");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Uno o più numeri errati !");
    EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
    EXPECT_EQ(Evidenziate(f), QStringList{"11"});
    EXPECT_TRUE(Lista(f, "lstOutput").isEmpty());
}

TEST_F(FinestraUtility, CinquinaDigitata)
{
    const char* numeri[] = {"11", "25", "40", "63", "80"};
    // Fills the five boxes with the cinquina that button 12 sums.
    for (int p = 1; p <= 5; ++p) Prova::Scrivi(f, QString("txtNumero_%1").arg(p), numeri[p - 1]);
    Prova::Premi(f, "cmdCinquina_12");
    const auto righe = Lista(f, "lstOutput");
    ASSERT_EQ(righe.size(), 90);
    EXPECT_EQ(righe[0], "  12 26 41 64 81");
    EXPECT_EQ(righe[9], "  21 35 50 73 90");
    // Constant +11: 11+11=22, 25+11=36, 40+11=51, 63+11=74, 80+11=91 which wraps to 01.
    EXPECT_EQ(righe[10], "  22 36 51 74 01");
    EXPECT_EQ(righe[89], "  11 25 40 63 80");
    EXPECT_EQ(Evidenziate(f), QStringList{"12"});
    // A typed cinquina has no draw date or wheel in its title.
    EXPECT_EQ(TitoloFile(), "Convergenze su cinquine (somma 1 <-->90)");

    struct Caso {
        int casella;
        const char* testo;
    };
    // An empty box, 91 and 0 are each rejected with exactly one message whose icon is 0, unlike
    // the exclamation used for a wheel holding "--".
    for (const Caso& c : {Caso{3, ""}, Caso{4, "91"}, Caso{2, "0"}}) {
        SCOPED_TRACE(c.testo);
        for (int p = 1; p <= 5; ++p) Prova::Scrivi(f, QString("txtNumero_%1").arg(p), numeri[p - 1]);
        Prova::Scrivi(f, QString("txtNumero_%1").arg(c.casella), c.testo);
        // Clearing the messages first makes the size check count only this press.
        amb.messaggi.Svuota();
        Prova::Premi(f, "cmdCinquina_12");
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Uno o più numeri errati !");
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), 0);
        ASSERT_TRUE(f->focusWidget());
        // Focus goes to the faulty box, so the user can correct it at once.
        EXPECT_EQ(f->focusWidget()->objectName(), QString("txtNumero_%1").arg(c.casella));
        EXPECT_TRUE(Lista(f, "lstOutput").isEmpty());
        EXPECT_TRUE(Lista(f, "lstConvergenze").isEmpty());
    }
    // Letters are dropped as typed.
    Prova::Scrivi(f, "txtNumero_1", "");
    // The keys go through the widget's own input handling, which keeps only the digit.
    QTest::keyClicks(Prova::Controllo(f, "txtNumero_1"), "a5b");
    EXPECT_EQ(Prova::Testo(f, "txtNumero_1"), "5");

    for (int p = 1; p <= 5; ++p) Prova::Scrivi(f, QString("txtNumero_%1").arg(p), "5");
    Prova::Premi(f, "cmdCinquina_12");
    EXPECT_EQ(Lista(f, "lstOutput").size(), 90);
    // Five equal numbers still give 90 rows, but no pair repeats, so the list holds only its
    // placeholder line.
    EXPECT_EQ(Lista(f, "lstConvergenze"), QStringList{"Nessuna convergenza rilevata"});
}

// ">" goes to the first draw after the picked date and "<" to the last one before it, whatever
// the lookup mode; each step clears the lists and moves DTPickerA; nothing at the ends.
TEST_F(FinestraUtility, Navigazione)
{
    // Both values of the shared lookup mode must give the same steps.
    for (bool precedente : {true, false}) {
        SCOPED_TRACE(precedente);
        Lotto::CercaPrecedente = precedente;
        Data(QDate(2026, 8, 16));
        // Filling the lists first lets the test see that a step clears them.
        Prova::Premi(f, "cmdCinquina_1");
        Prova::Premi(f, "cmdSuccessiva");
        EXPECT_EQ(Data(), "17/08/2026");
        EXPECT_EQ(Data("DTPickerA"), "17/08/2026");
        EXPECT_EQ(Numeri(f, 1), (QStringList{"20", "17", "30", "42", "19"}));
        EXPECT_TRUE(Lista(f, "lstOutput").isEmpty());
        EXPECT_TRUE(Evidenziate(f).isEmpty());
        // The step leaves the shared lookup mode as it was set.
        EXPECT_EQ(Lotto::CercaPrecedente, precedente);
        Data(QDate(2026, 8, 16));
        Prova::Premi(f, "cmdPrecedente");
        // From 16/08 the previous draw is 14/08, even though the picker was set to a date without
        // a draw.
        EXPECT_EQ(Data(), "14/08/2026");
        EXPECT_EQ(Numeri(f, 1), (QStringList{"74", "22", "73", "87", "14"}));
    }
    // The ends: nothing changes.
    Prova::Premi(f, "cmdUltima");
    // cmdUltima returns the picker to the last draw.
    EXPECT_EQ(Data(), "21/08/2026");
    Prova::Premi(f, "cmdCinquina_1");
    // At the last draw ">" keeps the date and the 90 output rows.
    Prova::Premi(f, "cmdSuccessiva");
    EXPECT_EQ(Data(), "21/08/2026");
    EXPECT_EQ(Lista(f, "lstOutput").size(), 90);
    Data(QDate(1871, 1, 7));
    Prova::Premi(f, "cmdPrecedente");
    EXPECT_EQ(Data(), "07/01/1871");
    // Setting the picker alone does not reload the labels, so they still show the 21/08/2026
    // numbers after the refused step.
    EXPECT_EQ(Numeri(f, 1), (QStringList{"81", "63", "87", "20", "64"}));
    EXPECT_EQ(Lista(f, "lstOutput").size(), 90);
    // A date after the last draw: the lookup's message, the draw and the lists as they were.
    Data(QDate(2026, 9, 1));
    // Clearing first lets the size check count only the message from this press.
    amb.messaggi.Svuota();
    Prova::Premi(f, "cmdSuccessiva");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    // The message quotes the date of the last draw in the archive.
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "La data non può essere superiore alla data ultima estrazione inserita (21/08/2026)");
    EXPECT_EQ(Numeri(f, 1), (QStringList{"81", "63", "87", "20", "64"}));
    EXPECT_EQ(Lista(f, "lstOutput").size(), 90);
}

// Cancel writes and prints nothing; the printouts: a title block on every page of 59 lines.
TEST_F(FinestraUtility, Rapporti)
{
    Prova::Premi(f, "cmdCinquina_1");
    // No file is queued and no copies are queued, so both dialogs are cancelled.
    Prova::Premi(f, "cmdPrintToFileCinquine");   // the dialog cancelled
    Prova::Premi(f, "cmdStampa");
    // Both buttons opened a dialog; the file dialog proposes Cinquine_Utility as its name.
    EXPECT_EQ(amb.dialoghi.chiamate.size(), 2u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "Cinquine_Utility");
    EXPECT_TRUE(amb.stampa.documenti.empty());

    // Two copies of 90 rows: each copy splits into pages of 59 and 31 rows, giving 4 pages.
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(f, "cmdStampaCinquine");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    EXPECT_EQ(doc.punti, 12);
    ASSERT_EQ(doc.pagine.size(), 4u);
    EXPECT_EQ(doc.Testo(0)[1], "Stampa cinquine estr. del 21/08/2026 ruota di BA (+1 <--> +90)");
    // Each page carries three title lines above its rows.
    EXPECT_EQ(doc.Testo(0).size(), 3u + 59u);
    EXPECT_EQ(doc.Testo(1).size(), 3u + 31u);
    EXPECT_EQ(doc.Testo(1)[1], doc.Testo(0)[1]);
    // The third page is the second copy's first page, identical to the first.
    EXPECT_EQ(doc.Testo(2), doc.Testo(0));

    const auto file = (amb.cartella.Percorso() / "cinquine.Txt").string();
    amb.dialoghi.fileDaSalvare.push_back(file);
    Prova::Premi(f, "cmdPrintToFileCinquine");
    const std::string byte = Prova::LeggiFile(file);
    // The file starts with a line of ten blanks, the title without "Stampa", another blank line,
    // then the rows, all ending in CRLF.
    const std::string attesa = "          \r\nCinquine estr. del 21/08/2026 ruota di BA (+1 <--> +90)\r\n          \r\n  82 64 88 21 65\r\n";
    EXPECT_EQ(byte.substr(0, attesa.size()), attesa);
}

// Each menu entry enabled, opening one window owned by the main window, shown again by a
// second request.
TEST(MenuRicerche, UnaSolaFinestraPerVoce)
{
    Prova::AmbienteFinestre amb;
    amb.cartella.ArchiviSpediti();
    // The shared lottery state is reset before the main window starts.
    Lotto::Azzera();
    // The main window reads its data from this test's folder.
    frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    auto* m = new frmMain;
    ASSERT_TRUE(m->AvvioRiuscito());
    m->show();
    struct Caso {
        const char* voce;
        const char* finestra;
    };
    for (const Caso& c : {Caso{"mnuRicercaQuaterna", "frmNumeriSimpatici"}, Caso{"mnuUtilitySommaCinquine", "frmUtility"}}) {
        SCOPED_TRACE(c.voce);
        auto* voce = m->findChild<QAction*>(c.voce);
        ASSERT_TRUE(voce);
        EXPECT_TRUE(voce->isEnabled());
        // Pressing twice must not open a second window.
        Prova::Premi(m, c.voce);
        Prova::Premi(m, c.voce);
        int quante = 0;
        for (QWidget* w : Finestre::Aperte())
            if (w->objectName() == c.finestra) {
                ++quante;
                EXPECT_TRUE(w->isVisible());
                // Each window is owned by the main window.
                EXPECT_EQ(w->parentWidget(), m);
            }
        EXPECT_EQ(quante, 1);
    }
    // The utility opens on the last draw of the saved period.
    EXPECT_EQ(Prova::Controllo<QDateEdit>(Finestre::Istanza<frmUtility>(), "DTPickerEstrazione")->date(), QDate(2026, 8, 21));
    // The main window is deleted and the program folder is reset, so later tests start without
    // them.
    delete m;
    frmMain::ImpostaCartellaProgramma({});
}

} // namespace
