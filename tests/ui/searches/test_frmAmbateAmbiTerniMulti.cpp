/*
 * Tests of the multi-wheel ambate, ambi and terni window on the shipped archive: its opening
 * state, searches by cycles and by hits, date stepping, refusals, the list of formations not yet
 * hit, a formation's detail, the file report and printout, write errors, help, saved position and
 * wheel setting. Each test opens a fresh window through the fixture. The free helpers read labels
 * and list models by object name, mapping shown rows to data rows where the model needs them.
 * `amb` records messages, dialog calls and print documents, and answers dialogs from queues that a
 * test fills before pressing the button.
 */
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QTest>
#include <QComboBox>
#include <QDateEdit>
#include <QFont>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QListWidget>
#include <QRadioButton>
#include <QTreeView>
#include <filesystem>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "core/base/Stampa.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/frmHelp.h"
#include "support/FileNonScrivibili.h"
#include "ui/searches/frmAmbateAmbiTerniMulti.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

QString Testo(QWidget* f, const QString& nome) { return Controllo<QLabel>(f, nome)->text(); }

// Reads the labels prefisso_da to prefisso_a, both ends included: ("lblNumero", 1, 5) gives the
// five labels lblNumero_1 to lblNumero_5.
QStringList Etichette(QWidget* f, const char* prefisso, int da, int a)
{
    QStringList l;
    for (int i = da; i <= a; ++i) l << Testo(f, QString("%1_%2").arg(prefisso).arg(i));
    return l;
}

QAbstractItemModel* Modello(QWidget* f, const char* lista) { return Controllo<QTreeView>(f, lista)->model(); }
int Righe(QWidget* f, const char* lista) { return Modello(f, lista)->rowCount(); }

// The cells of a row as shown, up to the last one with text.
QStringList Riga(QWidget* f, const char* lista, int riga)
{
    // Empty cells are dropped only from the end, so a formation row with no wheel hits has size 1,
    // while empty cells in the middle stay.
    auto* m = Modello(f, lista);
    QStringList l;
    for (int c = 0; c < m->columnCount(); ++c) l << m->index(riga, c).data().toString();
    while (!l.isEmpty() && l.back().isEmpty()) l.pop_back();
    return l;
}

QString Etichetta(QWidget* f, const char* lista, int riga)
{
    // The shown row is mapped to its data row first, since sorting can change the shown order; the
    // label is then taken from the model.
    auto* m = qobject_cast<ModelloLista*>(Modello(f, lista));
    return QString::fromStdString(m->Etichetta(m->RigaDati(riga)));
}

QColor Colore(QWidget* f, const char* lista, int riga, int colonna)
{
    // A cell with no colour set gives a default-constructed, invalid QColor, which matches no
    // colour tested here.
    return Modello(f, lista)->index(riga, colonna).data(Qt::ForegroundRole).value<QColor>();
}
bool Grassetto(QWidget* f, const char* lista, int riga, int colonna)
{
    // A cell with no font set gives a default QFont, read as not bold.
    return Modello(f, lista)->index(riga, colonna).data(Qt::FontRole).value<QFont>().bold();
}

void Clic(QWidget* f, const char* lista, int riga)
{
    // Emits the list's signal directly instead of clicking, so no view geometry is needed. It
    // carries the data row, as the window's handler receives it.
    emit Controllo<ListaNumerica>(f, lista)->RigaCliccata(
        qobject_cast<ModelloLista*>(Modello(f, lista))->RigaDati(riga));
}

// The window on the shipped archive with a fresh settings file.
class MultiruotaTest : public ::testing::Test {
protected:
    // Copies the shipped archives into the test folder and opens them; an error text fails the
    // test but lets it go on. The window is shown with no parent.
    frmAmbateAmbiTerniMulti* Apri()
    {
        amb.cartella.ArchiviSpediti();
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Mostra<frmAmbateAmbiTerniMulti>(nullptr);
    }
    // The date in a picker, as the user sets it (no handler runs).
    static void Data(QWidget* f, const char* picker, QDate d) { Controllo<QDateEdit>(f, picker)->setDate(d); }
    static QString Data(QWidget* f, const char* picker)
    {
        // Formatted as day/month/year so that it can be compared with the dates the window shows.
        return Controllo<QDateEdit>(f, picker)->date().toString("dd/MM/yyyy");
    }
    // A search: type, occurrences, following draws, ranking.
    static void Cerca(QWidget* f, const char* tipo, const char* volte, const char* successive, bool perCicli)
    {
        // Type first, since it rebuilds the formations. The option click comes before the press:
        // changing the option clears the results. optCalcolo_0 ranks by cycles, optCalcolo_1 by
        // hits.
        Prova::Scegli(f, "cboTipoRicerca", tipo);
        Prova::Scrivi(f, "txtVolte", volte);
        Prova::Scrivi(f, "txtEstrazioni", successive);
        Controllo<QAbstractButton>(f, perCicli ? "optCalcolo_0" : "optCalcolo_1")->click();
        Prova::Premi(f, "cmdCalcola");
    }
    // A new environment for each test, made with the fixture before Apri runs.
    Prova::AmbienteFinestre amb;
};

TEST_F(MultiruotaTest, ApreSullUltimaEstrazioneDiBari)
{
    auto* f = Apri();
    EXPECT_EQ(f->windowTitle(), "Ambate - Ambi - Terni Multiruota");
    // Only wheel 1, Bari, is ticked on opening.
    for (int w = 1; w <= 11; ++w)
        EXPECT_EQ(Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(w))->isChecked(), w == 1) << w;
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    EXPECT_EQ(Data(f, "DTPickerAl"), "21/08/2026");
    EXPECT_EQ(Etichette(f, "lblNumero", 1, 5), (QStringList{"81", "63", "87", "20", "64"}));
    // For ambate the formations are the five numbers of the draw, and the other five labels stay
    // empty.
    EXPECT_EQ(Etichette(f, "lblFormazione", 1, 10), (QStringList{"81", "63", "87", "20", "64", "", "", "", "", ""}));
    EXPECT_EQ(Modello(f, "ListView1")->headerData(0, Qt::Horizontal).toString(), "Ambata");
    EXPECT_EQ(Controllo<QLineEdit>(f, "txtVolte")->text(), "18");
    EXPECT_EQ(Controllo<QLineEdit>(f, "txtEstrazioni")->text(), "10");
    // Only the horizontal-centre bit of the alignment is checked.
    EXPECT_EQ(Controllo<QLineEdit>(f, "txtVolte")->alignment() & Qt::AlignHCenter, Qt::AlignHCenter);
    EXPECT_TRUE(Controllo<QRadioButton>(f, "optCalcolo_0")->isChecked());
    EXPECT_EQ(Righe(f, "ListView1"), 0);
    EXPECT_EQ(Righe(f, "ListViewNumeri"), 0);
    EXPECT_EQ(Controllo<QTreeView>(f, "ListViewNumeri")->toolTip(), "Lista risultati");
    EXPECT_TRUE(amb.messaggi.Vuoto());

    Prova::Scegli(f, "cboTipoRicerca", "Ambi");
    // For ambi, the 10 pairs of the five numbers in their draw order (5 × 4 / 2 = 10).
    EXPECT_EQ(Etichette(f, "lblFormazione", 1, 10), (QStringList{"81-63", "81-87", "81-20", "81-64", "63-87", "63-20",
                                                                 "63-64", "87-20", "87-64", "20-64"}));
    EXPECT_EQ(Modello(f, "ListView1")->headerData(0, Qt::Horizontal).toString(), "Ambo");
    Prova::Scegli(f, "cboTipoRicerca", "Terni");
    EXPECT_EQ(Testo(f, "lblFormazione_1"), "81-63-87");
    EXPECT_EQ(Modello(f, "ListView1")->headerData(0, Qt::Horizontal).toString(), "Terno");
    Prova::Scegli(f, "cboTipoRicerca", "Ambate");
    EXPECT_EQ(Etichette(f, "lblFormazione", 6, 10), (QStringList{"", "", "", "", ""}));
    EXPECT_EQ(Modello(f, "ListView1")->headerData(0, Qt::Horizontal).toString(), "Ambata");
}

TEST_F(MultiruotaTest, RicercaPerCicliEPerSortite)
{
    auto* f = Apri();
    Cerca(f, "Ambate", "18", "10", true);
    EXPECT_EQ(Testo(f, "lblRuotaMigliore"), "Miglior ruota (46 cicli) : Milano");
    // One row per number of the draw: the number, then its ten best wheels, for 11 cells.
    ASSERT_EQ(Righe(f, "ListView1"), 5);
    const auto riga = Riga(f, "ListView1", 0);
    ASSERT_EQ(riga.size(), 11);
    EXPECT_EQ(riga.mid(0, 6), (QStringList{"81", "MI  72,2%", "FI  55,6%", "PA  55,6%", "TO  55,6%", "CA  50,0%"}));
    EXPECT_EQ(Etichetta(f, "ListView1", 0), "1");
    EXPECT_EQ(Colore(f, "ListView1", 0, 0), QColor(0, 0, 255));
    EXPECT_TRUE(Grassetto(f, "ListView1", 0, 0));
    // Columns 7-10 take no room on screen.
    EXPECT_TRUE(Controllo<QTreeView>(f, "ListView1")->isColumnHidden(7));
    EXPECT_FALSE(Controllo<QTreeView>(f, "ListView1")->isColumnHidden(6));

    Controllo<QAbstractButton>(f, "optCalcolo_1")->click();
    EXPECT_EQ(Righe(f, "ListView1"), 0);   // the option clears the results
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Testo(f, "lblRuotaMigliore"), "Miglior ruota (58 sortite) : Genova");
    EXPECT_EQ(Riga(f, "ListView1", 0).mid(1, 2), (QStringList{"GE  11,6%", "MI  11,6%"}));

    // Zero following draws still gives a ranking and a best wheel.
    Cerca(f, "Ambi", "18", "0", true);
    EXPECT_EQ(Testo(f, "lblRuotaMigliore"), "Miglior ruota (23 cicli) : Bari");
    EXPECT_EQ(Riga(f, "ListView1", 0).value(0), "81-63");

    Cerca(f, "Terni", "18", "10", false);
    // With no hits anywhere every wheel ties, and all eleven are named in wheel order; each row
    // then keeps only its formation.
    EXPECT_EQ(Testo(f, "lblRuotaMigliore"), "Miglior ruota (0 sortite) : Bari Cagliari Firenze Genova Milano "
                                            "Napoli Palermo Roma Torino Venezia Nazionale");
    ASSERT_EQ(Righe(f, "ListView1"), 10);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(Riga(f, "ListView1", r).size(), 1) << r;
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// Hits of a formation pass 32767 here: the counts are 32-bit and the search shows its result.
TEST_F(MultiruotaTest, RicercaAiLimitiMostraIlRisultato)
{
    auto* f = Apri();
    Cerca(f, "Ambate", "99", "999", false);
    EXPECT_EQ(Testo(f, "lblRuotaMigliore"), "Miglior ruota (21362 sortite) : Genova");
    ASSERT_EQ(Righe(f, "ListView1"), 5);
    // Every one of the five rows is filled, with all ten wheels.
    for (int r = 0; r < 5; ++r) EXPECT_EQ(Riga(f, "ListView1", r).size(), 11) << r;
    EXPECT_EQ(Riga(f, "ListView1", 0).value(1), "GE  10,8%");
}

TEST_F(MultiruotaTest, NazionaleConESenzaNumeri)
{
    auto* f = Apri();
    // One click on the Nazionale box leaves it as the only ticked wheel.
    Controllo<QAbstractButton>(f, "chkRuota_11")->click();
    for (int w = 1; w <= 11; ++w)
        EXPECT_EQ(Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(w))->isChecked(), w == 11) << w;
    Data(f, "DTPickerA", QDate(2006, 1, 7));
    Cerca(f, "Ambi", "18", "10", true);
    // Two wheels tie, and both are named.
    EXPECT_EQ(Testo(f, "lblRuotaMigliore"), "Miglior ruota (1 cicli) : Palermo Nazionale");
    ASSERT_EQ(Righe(f, "ListView1"), 10);
    EXPECT_EQ(Riga(f, "ListView1", 1), (QStringList{"71- 7", "PA  50,0%", "NZ  50,0%"}));
    // Only row 1 has wheel cells; every other row is its formation alone.
    for (int r = 0; r < 10; ++r) EXPECT_TRUE(r == 1 || Riga(f, "ListView1", r).size() == 1) << r;
    const QStringList formazioni = Etichette(f, "lblFormazione", 1, 10);

    // A draw without Nazionale numbers: "-" in the number labels, the formations as they
    // were, and a search that lists nothing.
    Data(f, "DTPickerA", QDate(2004, 6, 30));
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Etichette(f, "lblNumero", 1, 5), (QStringList{"-", "-", "-", "-", "-"}));
    EXPECT_EQ(Etichette(f, "lblFormazione", 1, 10), formazioni);
    EXPECT_EQ(Righe(f, "ListView1"), 0);
    EXPECT_EQ(Testo(f, "lblRuotaMigliore"), "");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(MultiruotaTest, PassiDaUnaDataSenzaEstrazione)
{
    auto* f = Apri();
    struct Caso {
        const char* pulsante;
        bool precedente;
        const char* data;
        QStringList numeri;
    };
    const Caso casi[] = {
        {"cmdDataSucc_0", false, "17/08/2026", {"20", "17", "30", "42", "19"}},
        {"cmdDataSucc_0", true, "17/08/2026", {"20", "17", "30", "42", "19"}},
        {"cmdDataPrec_0", false, "14/08/2026", {"74", "22", "73", "87", "14"}},
        {"cmdDataPrec_0", true, "14/08/2026", {"74", "22", "73", "87", "14"}},
    };
    // Both arrows ignore CercaPrecedente and leave it as it was; each step lands on the nearest
    // draw in its direction, loads its numbers and clears the results.
    for (const auto& c : casi) {
        Cerca(f, "Ambate", "18", "10", true);
        Lotto::CercaPrecedente = c.precedente;
        Data(f, "DTPickerA", QDate(2026, 8, 16));   // a Sunday
        Prova::Premi(f, c.pulsante);
        EXPECT_EQ(Data(f, "DTPickerA"), c.data) << c.pulsante << c.precedente;
        EXPECT_EQ(Etichette(f, "lblNumero", 1, 5), c.numeri) << c.pulsante << c.precedente;
        EXPECT_EQ(Lotto::CercaPrecedente, c.precedente);
        EXPECT_EQ(Righe(f, "ListView1"), 0);
    }
    // Index 1 moves only its own picker.
    Cerca(f, "Ambate", "18", "10", true);
    // Index 1 moves only DTPickerAl and keeps the 5 result rows; DTPickerA keeps the date the last
    // case left.
    Data(f, "DTPickerAl", QDate(2026, 8, 16));
    Prova::Premi(f, "cmdDataSucc_1");
    EXPECT_EQ(Data(f, "DTPickerAl"), "17/08/2026");
    EXPECT_EQ(Data(f, "DTPickerA"), "14/08/2026");
    EXPECT_EQ(Righe(f, "ListView1"), 5);
    // Back to the last draw, with its numbers loaded again.
    Prova::Premi(f, "cmdUltima_0");
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    EXPECT_EQ(Etichette(f, "lblNumero", 1, 5), (QStringList{"81", "63", "87", "20", "64"}));
    // At the last draw ">" changes nothing.
    Prova::Premi(f, "cmdDataSucc_0");
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

TEST_F(MultiruotaTest, RifiutiConIlloroMessaggio)
{
    auto* f = Apri();
    struct Caso {
        const char* comando;
        const char* volte;
        QDate data;
        const char* messaggio;
        const char* titolo;
    };
    // `ultima` is the archive's last draw and `dopo` a date after it.
    const QDate ultima(2026, 8, 21), dopo(2026, 8, 25);
    const char* volte = "Inserire il numero di occorrenze desiderato!";
    // Empty or zero occurrences give the "Errore" message with the exclamation icon and put the
    // focus back in txtVolte. A date after the last draw gives one message, whose text is not
    // checked. Each command refuses alike.
    const Caso casi[] = {
        {"cmdCalcola", "", ultima, volte, "Errore"},
        {"cmdCalcola", "0", ultima, volte, "Errore"},
        {"cmdNonSfaldate", "", ultima, volte, "Errore"},
        {"cmdNonSfaldate", "0", ultima, volte, "Errore"},
        {"dettaglio", "", ultima, volte, "Errore"},
        {"dettaglio", "0", ultima, volte, "Errore"},
        {"cmdCalcola", "18", dopo, nullptr, ""},
        {"cmdNonSfaldate", "18", dopo, nullptr, ""},
        {"dettaglio", "18", dopo, nullptr, ""},
    };
    for (const auto& c : casi) {
        const std::string caso = std::string(c.comando) + " '" + c.volte + "'";
        Cerca(f, "Ambate", "18", "10", true);
        // Fills ListViewNumeri so that each case can check the detail is left as it was.
        Clic(f, "ListView1", 0);
        ASSERT_EQ(Righe(f, "ListView1"), 5);
        const int dettaglio = Righe(f, "ListViewNumeri");
        ASSERT_GT(dettaglio, 0);
        const QString migliore = Testo(f, "lblRuotaMigliore");
        // Cleared so that exactly one message, the refusal's, is counted.
        amb.messaggi.Svuota();
        // The occurrences box is written without its key handler, as a value left there.
        Controllo<QLineEdit>(f, "txtVolte")->setText(c.volte);
        Data(f, "DTPickerA", c.data);
        Data(f, "DTPickerAl", c.data);
        if (std::string(c.comando) == "dettaglio") {
            Clic(f, "ListView1", 0);
        } else {
            Prova::Premi(f, c.comando);
        }
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u) << caso;
        if (c.messaggio) {
            EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio) << caso;
            EXPECT_EQ(amb.messaggi.Ultimo().titolo, c.titolo) << caso;
            EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation) << caso;
            EXPECT_EQ(f->focusWidget(), Controllo<QLineEdit>(f, "txtVolte")) << caso;
        }
        // A refusal changes nothing: results, detail, best wheel and draw numbers stay as they
        // were.
        EXPECT_EQ(Righe(f, "ListView1"), 5) << caso;
        EXPECT_EQ(Righe(f, "ListViewNumeri"), dettaglio) << caso;
        EXPECT_EQ(Testo(f, "lblRuotaMigliore"), migliore) << caso;
        EXPECT_EQ(Etichette(f, "lblNumero", 1, 5), (QStringList{"81", "63", "87", "20", "64"})) << caso;
        // Both pickers go back to the last draw for the next case.
        Data(f, "DTPickerA", ultima);
        Data(f, "DTPickerAl", ultima);
    }
}

TEST_F(MultiruotaTest, LettereRifiutateNelleCaselle)
{
    auto* f = Apri();
    Cerca(f, "Ambate", "18", "10", true);
    auto* volte = Controllo<QLineEdit>(f, "txtVolte");
    volte->setFocus();
    // The letter is dropped, yet the key still clears the results.
    QTest::keyClicks(volte, "a");
    EXPECT_EQ(volte->text(), "18");
    EXPECT_EQ(Righe(f, "ListView1"), 0);   // every key clears the results, also a refused one
    auto* estrazioni = Controllo<QLineEdit>(f, "txtEstrazioni");
    estrazioni->setFocus();
    estrazioni->selectAll();
    // With the text selected, "x" is dropped and "5" replaces the selection.
    QTest::keyClicks(estrazioni, "x5");
    EXPECT_EQ(estrazioni->text(), "5");
    // Pasted letters are refused as typed ones.
    QApplication::clipboard()->setText("a1");
    estrazioni->selectAll();
    // A paste holding any letter is refused whole, not trimmed to its digits: "a1" leaves "5" and
    // "18" as they were.
    estrazioni->paste();
    EXPECT_EQ(estrazioni->text(), "5");
    volte->selectAll();
    volte->paste();
    EXPECT_EQ(volte->text(), "18");
}

TEST_F(MultiruotaTest, NonSfaldati)
{
    auto* f = Apri();
    Prova::Scegli(f, "cboTipoRicerca", "Ambi");
    Prova::Scrivi(f, "txtEstrazioni", "10");
    Prova::Premi(f, "cmdNonSfaldate");
    // Ambi with 10 following draws: 94 rows, from the oldest draw listed to the last one.
    ASSERT_EQ(Righe(f, "ListViewNumeri"), 94);
    EXPECT_EQ(Riga(f, "ListViewNumeri", 0),
              (QStringList{"04/08/2026", "40", "77", "49", "65", "43", " 10", "BA", "10904", "--"}));
    EXPECT_EQ(Etichetta(f, "ListViewNumeri", 0), "10904");
    EXPECT_EQ(Colore(f, "ListViewNumeri", 0, 0), QColor(0, 64, 0));
    // The two numbers of the ambo (columns 1 and 2) and the wheel (column 7) are bold red; the
    // other numbers stay plain, and the date is dark green.
    for (int c : {1, 2, 7}) {
        EXPECT_EQ(Colore(f, "ListViewNumeri", 0, c), QColor(255, 0, 0)) << c;
        EXPECT_TRUE(Grassetto(f, "ListViewNumeri", 0, c)) << c;
    }
    EXPECT_FALSE(Grassetto(f, "ListViewNumeri", 0, 3));
    EXPECT_EQ(Riga(f, "ListViewNumeri", 93).value(0), "21/08/2026");
    // The last row is at the last draw, with 0 in column 6.
    EXPECT_EQ(Riga(f, "ListViewNumeri", 93).value(6), "  0");

    Prova::Scegli(f, "cboTipoRicerca", "Ambate");
    Prova::Premi(f, "cmdNonSfaldate");
    ASSERT_EQ(Righe(f, "ListViewNumeri"), 5);
    const auto prima = Riga(f, "ListViewNumeri", 0);
    EXPECT_EQ(prima.value(0), "14/08/2026");
    // Columns 6 to 9 for an ambata: the count, "--", column 8 whatever it holds, then "--".
    EXPECT_EQ(prima.mid(6), (QStringList{"  4", "--", prima.value(8), "--"}));
    // Finds which of columns 1 to 5 holds 73, so the red check does not rest on its position.
    const int rosso = [&] {
        for (int c = 1; c <= 5; ++c)
            if (Riga(f, "ListViewNumeri", 0).value(c) == "73") return c;
        return 0;
    }();
    ASSERT_GT(rosso, 0);
    EXPECT_EQ(Colore(f, "ListViewNumeri", 0, rosso), QColor(255, 0, 0));

    // With 0 following draws no ambata is listed, while ambi list 10 rows, each with 0 in column
    // 6.
    Prova::Scrivi(f, "txtEstrazioni", "0");
    Prova::Premi(f, "cmdNonSfaldate");
    EXPECT_EQ(Righe(f, "ListViewNumeri"), 0);
    Prova::Scegli(f, "cboTipoRicerca", "Ambi");
    Prova::Premi(f, "cmdNonSfaldate");
    ASSERT_EQ(Righe(f, "ListViewNumeri"), 10);
    for (int r = 0; r < 10; ++r) EXPECT_EQ(Riga(f, "ListViewNumeri", r).value(6), "  0");
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // A row of the list moves DTPickerA to its draw, searches there and keeps the list.
    Prova::Scrivi(f, "txtEstrazioni", "10");
    Prova::Premi(f, "cmdNonSfaldate");
    auto* barra = Controllo<QProgressBar>(f, "ProgressBar1");
    // The bar spans the 10 following draws of the search, between two draw numbers; after the row
    // click it spans 0 to 10.
    EXPECT_EQ((QList<int>{barra->minimum(), barra->maximum(), barra->value()}), (QList<int>{10904, 10914, 10914}));
    Clic(f, "ListViewNumeri", 0);
    // The click moves DTPickerA to the row's draw, loads its numbers and runs an Ambi search there
    // (10 rows), keeping the list and DTPickerAl.
    EXPECT_EQ(Data(f, "DTPickerA"), "04/08/2026");
    EXPECT_EQ(Etichette(f, "lblNumero", 1, 5), (QStringList{"40", "77", "49", "65", "43"}));
    EXPECT_EQ(Righe(f, "ListView1"), 10);
    EXPECT_EQ(Righe(f, "ListViewNumeri"), 94);
    EXPECT_EQ(Data(f, "DTPickerAl"), "21/08/2026");
    EXPECT_EQ((QList<int>{barra->minimum(), barra->maximum(), barra->value()}), (QList<int>{0, 10, 10}));
    // From now on a change clears the list too.
    Controllo<QAbstractButton>(f, "optCalcolo_1")->click();
    EXPECT_EQ(Righe(f, "ListViewNumeri"), 0);
}

TEST_F(MultiruotaTest, DettaglioDiUnaFormazione)
{
    auto* f = Apri();
    Cerca(f, "Ambate", "18", "10", true);
    Clic(f, "ListView1", 0);
    const int righe = Righe(f, "ListViewNumeri");
    int blocchi = 0;
    // A 2-character column 9 starts a block of one occurrence; the 18 blocks match the 18
    // occurrences searched.
    for (int r = 0; r < righe; ++r) blocchi += Riga(f, "ListViewNumeri", r).value(9).size() == 2;
    EXPECT_EQ(blocchi, 18);
    ASSERT_GE(righe, 7);
    EXPECT_EQ(Riga(f, "ListViewNumeri", 0),
              (QStringList{"04/07/2026", "81", "71", "24", "27", " 1", "--", "BA", "10887", "01"}));
    EXPECT_EQ(Colore(f, "ListViewNumeri", 0, 1), QColor(255, 0, 0));
    EXPECT_EQ(Colore(f, "ListViewNumeri", 0, 9), QColor(255, 0, 0));
    // The six hits after the first occurrence, each with its wheel in green in column 7.
    const QStringList esiti[] = {{"11/07/2026", "4", "CA"}, {"11/07/2026", "4", "FI"}, {"14/07/2026", "5", "GE"},
                                 {"14/07/2026", "5", "NA"}, {"16/07/2026", "6", "MI"}, {"23/07/2026", "10", "GE"}};
    for (int i = 0; i < 6; ++i) {
        const auto r = Riga(f, "ListViewNumeri", i + 1);
        EXPECT_EQ((QStringList{r.value(0), r.value(6), r.value(7)}), esiti[i]) << i;
        EXPECT_EQ(Colore(f, "ListViewNumeri", i + 1, 7), QColor(0, 192, 0));
    }
    // Nine single spaces: the line that closes a block.
    EXPECT_EQ(Riga(f, "ListViewNumeri", 7), QStringList(9, " "));   // the separator
    Prova::Anteprima(f, "frmAmbateAmbiTerniMulti");

    // A click on a detail row does nothing.
    Clic(f, "ListViewNumeri", 1);
    // The detail and the date stay as they were.
    EXPECT_EQ(Righe(f, "ListViewNumeri"), righe);
    EXPECT_EQ(Data(f, "DTPickerA"), "21/08/2026");

    // Ambi with 0 following draws: the block opens at its occurrence, and the hit row after it is
    // at the last draw, after 58 draws.
    Cerca(f, "Ambi", "18", "0", true);
    Clic(f, "ListView1", 0);
    EXPECT_EQ(Riga(f, "ListViewNumeri", 0).value(0), "12/05/2026");
    const auto esito = Riga(f, "ListViewNumeri", 1);
    EXPECT_EQ((QStringList{esito.value(0), esito.value(6), esito.value(7)}), (QStringList{"21/08/2026", "58", "BA"}));
}

TEST_F(MultiruotaTest, RapportoSuFileEStampa)
{
    auto* f = Apri();
    // Nothing to report: the message before any dialog.
    Prova::Premi(f, "cmdPrintToFile");
    Prova::Premi(f, "cmdStampaRisultati_0");
    EXPECT_EQ(amb.messaggi.Testi(), (std::vector<std::string>{"Non c'è nulla da stampare!", "Non c'è nulla da stampare!"}));
    EXPECT_TRUE(amb.dialoghi.chiamate.empty());

    Cerca(f, "Ambate", "18", "10", true);
    const auto file = amb.cartella.Percorso() / "Ricerca Ambate BA.txt";
    // The save dialog will answer with this path.
    amb.dialoghi.fileDaSalvare.push_back(file.string());
    Prova::Premi(f, "cmdPrintToFile");
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1u);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva risultati su file");
    // Description and pattern joined by "|".
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro, "File di testo (*.txt)|*.txt");
    // The default name has no extension.
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "Ricerca Ambate BA");
    // Header, a blank line, the column titles and another blank line, then one line per ambata
    // with all ten wheels, each line ending with a space and CR LF.
    std::string atteso =
        "Ricerca Ambate multiruota \r\n"
        "Ambate ricercati/e per 18 volte - Miglior ruota (46 cicli) : Milano\r\n"
        "Ruota originale di ricerca : Bari      \r\n"
        "          \r\n"
        "| Ambata | 1' Ruota | 2' Ruota | 3' Ruota | 4' Ruota | 5' Ruota | 6' Ruota | 7' Ruota | 8' Ruota | 9' Ruota |10' Ruota |\r\n"
        "          \r\n";
    atteso +=
        " 81        MI  72,2%  FI  55,6%  PA  55,6%  TO  55,6%  CA  50,0%  GE  50,0%  BA  44,4%  VE  44,4%  NA  33,3%  RO  33,3% \r\n"
        " 63        GE  61,1%  NA  55,6%  MI  50,0%  BA  38,9%  FI  38,9%  TO  38,9%  NZ  38,9%  VE  33,3%  CA  27,8%  PA  27,8% \r\n"
        " 87        MI  55,6%  TO  55,6%  BA  50,0%  NA  50,0%  CA  44,4%  FI  44,4%  PA  38,9%  RO  38,9%  VE  38,9%  NZ  33,3% \r\n"
        " 20        VE  61,1%  CA  55,6%  PA  50,0%  RO  50,0%  GE  44,4%  MI  38,9%  BA  33,3%  NA  33,3%  TO  27,8%  FI  22,2% \r\n"
        " 64        TO  55,6%  GE  50,0%  RO  50,0%  NZ  50,0%  CA  44,4%  PA  44,4%  BA  38,9%  MI  38,9%  NA  38,9%  VE  38,9% \r\n";
    EXPECT_EQ(Prova::LeggiFile(file), atteso);

    // The printout: six wheel columns, two copies each from a sheet of its own.
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(f, "cmdStampaRisultati_0");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    const auto& doc = amb.stampa.documenti[0];
    EXPECT_EQ(doc.font, "Courier New");
    EXPECT_EQ(doc.punti, 10);
    // Two copies, one page each.
    ASSERT_EQ(doc.pagine.size(), 2u);
    const auto pagina = doc.Testo(1);
    ASSERT_EQ(pagina.size(), 14u);
    EXPECT_EQ(pagina[1], "Ricerca Ambate multiruota");
    // On paper the columns stop at the sixth wheel, so each line stays within 85 characters.
    EXPECT_EQ(pagina[6], "| Ambata | 1' Ruota | 2' Ruota | 3' Ruota | 4' Ruota | 5' Ruota | 6' Ruota |");
    EXPECT_EQ(pagina[9].substr(0, 20), " 81        MI  72,2%");
    EXPECT_LE(pagina[9].size(), 85u);
    // The title line is printed in bold.
    EXPECT_TRUE(doc.pagine[1].righe[1].pezzi.at(0).grassetto);
}

} // namespace

namespace {

TEST_F(MultiruotaTest, FileDelRapportoNonScrivibile)
{
    auto* f = Apri();
    Cerca(f, "Ambate", "18", "10", true);
    const Prova::FileNonScrivibili guasti(amb.cartella.Percorso());
    // Each case queues an answer for the replace question when it has one, then saves to a file
    // that cannot be written.
    for (const auto& [file, risposta] : guasti.Casi()) {
        amb.messaggi.Svuota();
        if (risposta) amb.messaggi.Rispondi(risposta);
        amb.dialoghi.fileDaSalvare.push_back(file.string());
        Prova::Premi(f, "cmdPrintToFile");
        ASSERT_FALSE(amb.messaggi.Vuoto()) << file;
        if (risposta == Messaggi::vbNo) continue;   // not replaced: nothing written, nothing said
        // Any other answer ends in the error message naming the file.
        EXPECT_EQ(amb.messaggi.Ultimo().testo, "Errore durante la scrittura del file " + file.string() + " !");
        EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    }
    // No file was changed, and the results are still there.
    EXPECT_TRUE(guasti.Intatti());
    EXPECT_EQ(Righe(f, "ListView1"), 5);
}

TEST_F(MultiruotaTest, AiutoEPosizione)
{
    // Saved position in twips, and a wheel setting with Y in sixth place.
    amb.cartella.Impostazioni("[Forms]\r\nAmbateAmbiTerniLeft=1500\r\nAmbateAmbiTerniTop=1200\r\n"
                              "[Settings]\r\nRuota=NNNNNYNNNNN\r\n");
    // The help file has a section per window; the window shows only its own.
    Prova::ScriviFile(amb.cartella.Percorso() / "HelpUtility.txt",
                      "[Punti incogniti]\r\nserie\r\n[Ambate ambi e terni multiruota]\r\nLa finestra multiruota.\r\n");
    auto* f = Apri();
    EXPECT_TRUE(Controllo<QAbstractButton>(f, "chkRuota_6")->isChecked());
    EXPECT_EQ(Etichette(f, "lblNumero", 1, 1).value(0).isEmpty(), false);
    Prova::Premi(f, "cmdAiuto");
    auto* guida = Finestre::Istanza<frmHelp>();
    ASSERT_NE(guida, nullptr);
    auto* l = Controllo<QListWidget>(guida, "lstHelp");
    ASSERT_GE(l->count(), 1);
    EXPECT_EQ(l->item(0)->text(), "La finestra multiruota.");
    guida->close();

    const QPoint dove = f->mapToGlobal(QPoint(0, 0));
    // Moved, then events processed so that the new position reaches the window before it is read.
    f->move(f->pos() + QPoint(30, 20));
    Prova::ElaboraEventi();
    const QPoint nuovo = f->mapToGlobal(QPoint(0, 0));
    EXPECT_NE(nuovo, dove);
    f->close();
    // Processing events lets the close handler run, and it writes the position in twips from the
    // window's new screen pixels.
    Prova::ElaboraEventi();
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "AmbateAmbiTerniLeft", ""), std::to_string(Finestre::TwipsDaPixel(nuovo.x())));
    EXPECT_EQ(ModGestioneIni::Leggi("Forms", "AmbateAmbiTerniTop", ""), std::to_string(Finestre::TwipsDaPixel(nuovo.y())));
}

// A damaged wheel setting shows Bari; a click on a wheel saves it alone.
TEST_F(MultiruotaTest, RuotaDaImpostazioni)
{
    // A value that is not a wheel setting falls back to Bari and stays in the file until a wheel
    // is clicked.
    amb.cartella.Impostazioni("[Settings]\r\nRuota=xx\r\n");
    auto* f = Apri();
    for (int w = 1; w <= 11; ++w)
        EXPECT_EQ(Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(w))->isChecked(), w == 1) << w;
    EXPECT_EQ(f->Sessione().RuotaScelta, 1);
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), "xx");
    Controllo<QAbstractButton>(f, "chkRuota_3")->click();
    // The click saves eleven characters, with Y only in the clicked wheel's place.
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "Ruota", ""), "NNYNNNNNNNN");
    EXPECT_EQ(f->Sessione().RuotaScelta, 3);
    // The ticked wheel clicked again stays ticked.
    Controllo<QAbstractButton>(f, "chkRuota_3")->click();
    EXPECT_TRUE(Controllo<QAbstractButton>(f, "chkRuota_3")->isChecked());
}

} // namespace
