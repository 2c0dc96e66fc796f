/*
 * Tests of the sums-and-distances table that a consultation window opens, of the chart opened from
 * the table, and of the table's text report and printing, plus printing from the consultation
 * window itself. Each test calls Apri to load the shipped archives and make a consultation window,
 * then ApriTabella to show the table. The helpers read the table's cells by name and read the
 * chart's axis and series. The environment amb queues the answers that dialogs and messages will
 * give, and records what was asked, shown, printed or saved, so tests queue answers before
 * pressing a button and check the records after it.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QCheckBox>
#include <QDate>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLineSeries>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTime>

#include "ConsultaDiProva.h"
#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "support/FileNonScrivibili.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/consult/frmGraficoSomme.h"
#include "ui/consult/frmSommeDistanze.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/SalvaRisultati.h"

namespace {

using Prova::Controllo;

// Colours of an unmarked sum cell, an unmarked distance cell, and the black background and yellow
// text of a marked cell.
const QColor SfondoSomma(255, 255, 192);
const QColor SfondoDistanza(192, 255, 255);
const QColor Nero(0, 0, 0);
const QColor Giallo(255, 255, 0);

class SommeDistanzeTest : public ::testing::Test {
protected:
    // Must run before any other helper. It uses EXPECT rather than ASSERT, so a folder that fails
    // to open still yields a window and the test goes on to report its later failures.
    frmConsultaEstrazioni* Apri()
    {
        amb.cartella.ArchiviSpediti();
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Nuova<frmConsultaEstrazioni>(nullptr);
    }
    // Returns whatever single table instance exists after the menu action; this is null if the
    // action opened none, which is why callers assert on it.
    static frmSommeDistanze* ApriTabella(frmConsultaEstrazioni* w)
    {
        Controllo<QAction>(w, "mnuVisualizzaSommeDistanze")->trigger();
        return Finestre::Istanza<frmSommeDistanze>();
    }
    // Wheel r (1 to 11) and column k (1 to 10) map to index (r-1)*10+k. For example, wheel 2,
    // column 3 reads lblSomma_13 and Label1_13, and wheel 11, column 10 reads index 110.
    static QLabel* Somma(QWidget* t, int r, int k) { return Controllo<QLabel>(t, QString("lblSomma_%1").arg((r - 1) * 10 + k)); }
    static QLabel* Dist(QWidget* t, int r, int k) { return Controllo<QLabel>(t, QString("Label1_%1").arg((r - 1) * 10 + k)); }
    // "54/18 78/6 ..." for row r.
    static QString Riga(QWidget* t, int r)
    {
        QStringList l;
        for (int k = 1; k <= 10; ++k) l << Somma(t, r, k)->text() + "/" + Dist(t, r, k)->text();
        return l.join(' ');
    }
    // All three marks are required at once; a cell that is only bold, or only recoloured, counts
    // as unmarked.
    static bool Marcata(QLabel* l)
    {
        const QPalette p = l->palette();
        return l->font().bold() && p.color(QPalette::Window) == Nero && p.color(QPalette::WindowText) == Giallo;
    }
    // Reads the chart window that is open at the moment of the call, so it is only valid after a
    // chart has been opened.
    static QChartView* Grafico() { return Controllo<QChartView>(Finestre::Istanza<frmGraficoSomme>(), "MSChart1"); }
    static QStringList Categorie()
    {
        // Assumes the chart's first horizontal axis is a category axis.
        auto* asse = qobject_cast<QBarCategoryAxis*>(Grafico()->chart()->axes(Qt::Horizontal).first());
        return asse->categories();
    }
    // In bar mode both value lists are bar sets of the first series, and n selects the set. In
    // line mode each list is its own series, and n selects the series. Values are truncated to
    // int.
    static QList<int> Serie(int n)
    {
        QList<int> v;
        const auto serie = Grafico()->chart()->series();
        if (auto* barre = qobject_cast<QBarSeries*>(serie.first())) {
            const QBarSet* s = barre->barSets().at(n);
            for (int i = 0; i < s->count(); ++i) v << static_cast<int>(s->at(i));
        } else {
            for (const QPointF& p : qobject_cast<QLineSeries*>(serie.at(n))->points()) v << static_cast<int>(p.y());
        }
        return v;
    }
    // The chart of a button of the table.
    static frmGraficoSomme* ApriGrafico(frmSommeDistanze* t, const QString& bottone)
    {
        Prova::Premi(t, bottone);
        return Finestre::Istanza<frmGraficoSomme>();
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(SommeDistanzeTest, ApertaDalMenuRiempitaEMarcataPerColonne)
{
    auto* w = Apri();
    // The redraw count is taken before the menu action, so equality afterwards shows that opening
    // the table only fills it and does not redraw the consultation window.
    const int ridisegni = w->Ridisegni();
    auto* t = ApriTabella(w);
    ASSERT_TRUE(t);
    EXPECT_EQ(w->Ridisegni(), ridisegni);   // the table alone, not a redraw
    EXPECT_EQ(t->parentWidget(), w);
    EXPECT_EQ(Finestre::Istanza<frmSommeDistanze>(), t);
    EXPECT_EQ(t->windowTitle(), "  Somme e distanze");
    EXPECT_EQ(Prova::Testo(t, "lblDescrizioneRuota"), "21/08/2026");
    EXPECT_EQ(Prova::Testo(t, "lblRuota_1"), "Bari");
    EXPECT_EQ(Prova::Testo(t, "lblRuota_11"), "Nazionale");
    // The tooltip of the first cell names the pair behind it: 81+63=144, less 90, gives the sum
    // 54, and 81-63 gives the distance 18.
    EXPECT_EQ(Riga(t, 1), "54/18 78/6 11/29 55/17 60/24 83/43 37/1 17/23 61/23 84/44");
    EXPECT_EQ(Somma(t, 1, 1)->toolTip(), " 81 - 63");
    // The ten column buttons stand for the pairs of positions among five numbers, from "1 - 2" at
    // index 0 to "4 - 5" at index 9.
    EXPECT_EQ(Controllo<QPushButton>(t, "lblEtichetta_0")->text(), "1 - 2");
    EXPECT_EQ(Controllo<QPushButton>(t, "lblEtichetta_9")->text(), "4 - 5");
    EXPECT_EQ(Controllo<QPushButton>(t, "lblRuota_3")->toolTip(), "Un click per visualizzare il grafico");
    EXPECT_EQ(Controllo<QCheckBox>(t, "chkColonne")->toolTip(), "Evidenzia valori uguali nelle colonne");
    ASSERT_TRUE(Controllo<QCheckBox>(t, "chkColonne")->isChecked());
    // Columns: four sums and 23 distances marked.
    QStringList somme;
    int distanze = 0;
    // Covers all 110 cells. Marked sums are collected as "wheel:column:value", and marked
    // distances are counted by adding the bool. Every unmarked cell must keep the plain colours.
    for (int r = 1; r <= 11; ++r)
        for (int k = 1; k <= 10; ++k) {
            if (Marcata(Somma(t, r, k))) somme << QString("%1:%2:%3").arg(r).arg(k).arg(Somma(t, r, k)->text());
            distanze += Marcata(Dist(t, r, k));
            if (!Marcata(Somma(t, r, k))) {
                EXPECT_EQ(Somma(t, r, k)->palette().color(QPalette::Window), SfondoSomma);
                EXPECT_EQ(Somma(t, r, k)->palette().color(QPalette::WindowText), Nero);
                EXPECT_FALSE(Somma(t, r, k)->font().bold());
            }
            if (!Marcata(Dist(t, r, k))) EXPECT_EQ(Dist(t, r, k)->palette().color(QPalette::Window), SfondoDistanza);
        }
    // In column mode, equal sums in the same column are marked in pairs: 17 on wheels 1 and 7 in
    // column 8, and 51 on wheels 2 and 4 in column 3.
    EXPECT_EQ(somme, QStringList({"1:8:17", "2:3:51", "4:3:51", "7:8:17"}));
    EXPECT_EQ(distanze, 23);
    EXPECT_TRUE(Marcata(Dist(t, 1, 3)) && Marcata(Dist(t, 4, 3)));
    // Most of a marked cell is black; of an unmarked sum cell its background.
    Prova::ElaboraEventi();
    const QImage foto = t->grab().toImage();
    Prova::Anteprima(t, "somme-distanze-colonne");
    EXPECT_EQ(Prova::ColoreDominante(t, foto, Somma(t, 1, 8)), Nero);
    EXPECT_EQ(Prova::ColoreDominante(t, foto, Somma(t, 1, 1)), SfondoSomma);

    // Rows mode from the next filling on; closing writes the choice, reopening restores it.
    Controllo<QCheckBox>(t, "chkColonne")->setChecked(false);
    Controllo<QCheckBox>(t, "chkRighe")->setChecked(true);
    // The mode is read at the next filling, so stepping back and then forward refills the table
    // for the same draw. Wheel 1 now has its two distances of 23 (columns 8 and 9) marked along
    // the row, while its sum 17 in column 8, marked before by column, is not.
    Prova::Premi(w, "cmdPrecedente");
    Prova::Premi(w, "cmdSuccessiva");
    EXPECT_TRUE(Marcata(Somma(t, 8, 1)) && Marcata(Somma(t, 8, 10)));
    EXPECT_EQ(Somma(t, 8, 1)->text(), "67");
    EXPECT_TRUE(Marcata(Dist(t, 1, 8)) && Marcata(Dist(t, 1, 9)));
    EXPECT_FALSE(Marcata(Somma(t, 1, 8)));
    // The move gives the closing a position to write. The stored setting is "0" after closing in
    // rows mode and "1" after closing in columns mode.
    t->move(200, 150);
    t->close();
    Prova::ElaboraEventi();
    EXPECT_FALSE(Finestre::Istanza<frmSommeDistanze>());
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "AnalisiSommeDistanze", ""), "0");
    EXPECT_NE(ModGestioneIni::Leggi("Forms", "SommeDistanzeLeft", ""), "");
    t = ApriTabella(w);
    EXPECT_TRUE(Controllo<QCheckBox>(t, "chkRighe")->isChecked());
    EXPECT_FALSE(Controllo<QCheckBox>(t, "chkColonne")->isChecked());
    Controllo<QCheckBox>(t, "chkColonne")->setChecked(true);
    t->close();
    Prova::ElaboraEventi();
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "AnalisiSommeDistanze", ""), "1");
}

TEST_F(SommeDistanzeTest, RidisegniDiOgniConsultazioneEChiusuraDelProprietario)
{
    auto* w = Apri();
    auto* t = ApriTabella(w);
    // The chart opens here so that the redraw below can be shown to close it.
    Prova::Premi(t, "lblEtichetta_5");
    ASSERT_TRUE(Finestre::Istanza<frmGraficoSomme>());
    Prova::Premi(w, "cmdPrecedente");
    Prova::ElaboraEventi();
    EXPECT_EQ(Prova::Testo(t, "lblDescrizioneRuota"), "20/08/2026");
    EXPECT_FALSE(Finestre::Istanza<frmGraficoSomme>());   // the chart closed
    // A second consultation window refills it from its own grid without taking it.
    auto* altra = Finestre::Nuova<frmConsultaEstrazioni>(nullptr);
    Prova::Premi(altra, "cmdRuota_1");
    EXPECT_EQ(Prova::Testo(t, "lblDescrizioneRuota"), "Bari      ");
    EXPECT_EQ(t->parentWidget(), w);
    altra->close();
    Prova::ElaboraEventi();
    ASSERT_EQ(Finestre::Istanza<frmSommeDistanze>(), t);
    // Its owner's closing closes it and its chart through their closing steps.
    Prova::Premi(t, "lblRuota_1");
    ASSERT_TRUE(Finestre::Istanza<frmGraficoSomme>());
    // The stored position is blanked first, so a non-empty value afterwards proves that the
    // chart's own closing wrote it when its owner closed.
    ModGestioneIni::Scrivi("Forms", "GraficoSommeDistanzeLeft", "");
    w->close();
    Prova::ElaboraEventi();
    EXPECT_FALSE(Finestre::Istanza<frmSommeDistanze>());
    EXPECT_FALSE(Finestre::Istanza<frmGraficoSomme>());
    EXPECT_NE(ModGestioneIni::Leggi("Forms", "GraficoSommeDistanzeLeft", ""), "");
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "AnalisiSommeDistanze", ""), "1");
}

TEST_F(SommeDistanzeTest, UnaRuotaEVisteDiverse)
{
    auto* w = Apri();
    // The wheel is chosen before the table opens. Rows then hold that wheel's last ten dates, and
    // the eleventh row holds no data, showing "-" with no tooltip and no mark.
    Prova::Premi(w, "cmdRuota_1");
    auto* t = ApriTabella(w);
    EXPECT_EQ(Prova::Testo(t, "lblDescrizioneRuota"), "Bari      ");
    EXPECT_EQ(Prova::Testo(t, "lblRuota_1"), "06/08/2026");
    EXPECT_EQ(Prova::Testo(t, "lblRuota_10"), "21/08/2026");
    EXPECT_EQ(Prova::Testo(t, "lblRuota_11"), "");
    for (int k = 1; k <= 10; ++k) {
        for (QLabel* l : {Somma(t, 11, k), Dist(t, 11, k)}) {
            EXPECT_EQ(l->text(), "-");
            EXPECT_EQ(l->toolTip(), "");
            EXPECT_FALSE(Marcata(l));
        }
    }
    // Record 7440, all wheels: no Nazionale yet.
    Prova::Premi(w, "cmdRuota_0");
    // Record 7440 predates the Nazionale wheel, so its whole row shows "-/-" even with all wheels
    // chosen.
    Controllo<QSlider>(w, "Slider1")->setValue(7440);
    EXPECT_EQ(Riga(t, 11), QStringList(10, "-/-").join(' '));
    // The delay view at the newest draw: the table shows the delays.
    Controllo<QSlider>(w, "Slider1")->setValue(Lotto::NumeroEstrazioni());
    Controllo<QRadioButton>(w, "optTipoVis_1")->click();
    EXPECT_TRUE(Controllo<QAction>(w, "mnuVisualizzaSommeDistanze")->isEnabled());
    // In the delay view the cells hold delays, and a distance can be "-", as in wheel 3, column 3.
    EXPECT_TRUE(Riga(t, 1).startsWith("26/26 29/23 28/24 ")) << qPrintable(Riga(t, 1));
    EXPECT_EQ(Somma(t, 3, 3)->text() + "/" + Dist(t, 3, 3)->text(), "16/-");
}

TEST_F(SommeDistanzeTest, RapportoSuFile)
{
    auto* w = Apri();
    auto* t = ApriTabella(w);
    // The save dialog returns this path because it was queued just below, before the button is
    // pressed.
    const QString file = QString::fromStdString((amb.cartella.Percorso() / "SommeDistanze.Txt").string());
    amb.dialoghi.fileDaSalvare.push_back(file.toStdString());
    Prova::Premi(t, "cmdPrintToFile");
    ASSERT_EQ(amb.dialoghi.chiamate.size(), 1U);
    EXPECT_EQ(amb.dialoghi.chiamate[0].titolo, "Salva risultati su file");
    EXPECT_EQ(amb.dialoghi.chiamate[0].filtro, "File di testo (*.Txt)|*.Txt");
    EXPECT_EQ(amb.dialoghi.chiamate[0].predefinito, "SommeDistanze_21_08_2026");
    QFile f(file);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QList<QByteArray> righe = f.readAll().split('\n');
    // Splitting on '\n' leaves an empty piece after the final CR LF, so 22 lines give 23 pieces.
    ASSERT_EQ(righe.size(), 23);   // 22 lines, each ended by CR LF
    EXPECT_EQ(righe[0], QByteArray(10, ' ') + "\r");
    EXPECT_EQ(righe[1], QByteArray(26, ' ') + "Stellvoro - Somme e distanze\r");
    EXPECT_EQ(righe[3], QByteArray(35, ' ') + "21/08/2026\r");
    EXPECT_EQ(righe[5], "    *----------*-----*-----*-----*-----*-----*-----*-----*-----*-----*-----*\r");
    EXPECT_EQ(righe[10], "     Bari      |54 18|78  6|11 29|55 17|60 24|83 43|37  1|17 23|61 23|84 44|  \r");
    EXPECT_TRUE(righe[20].startsWith("     Nazionale |"));
    EXPECT_EQ(righe[21], righe[9]);
    // An existing file: "No" writes nothing.
    f.close();
    amb.dialoghi.fileDaSalvare.push_back(file.toStdString());
    // The step back changes the table to 20/08/2026. If the file were overwritten despite "No", it
    // would lose 21/08/2026, which the read below checks for.
    amb.messaggi.Rispondi(Messaggi::vbNo);
    Prova::Premi(w, "cmdPrecedente");
    Prova::Premi(t, "cmdPrintToFile");
    ASSERT_FALSE(amb.messaggi.Vuoto());
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Il file " + file.toStdString() + " è già esistente. Sovrascrivi ?");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Conferma");
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(f.readAll().contains("21/08/2026"));
    // One-wheel table: no trailing blanks in the proposed name.
    Prova::Premi(w, "cmdRuota_1");
    Prova::Premi(t, "cmdPrintToFile");
    EXPECT_EQ(amb.dialoghi.chiamate.back().predefinito, "SommeDistanze_Bari");
}

TEST_F(SommeDistanzeTest, StampaDellaTabella)
{
    auto* w = Apri();
    auto* t = ApriTabella(w);
    // Two copies are queued for the print dialog. The second press finds the queue empty, which
    // the existing comment below calls Cancel.
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(t, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1U);
    const Stampa::Documento& d = amb.stampa.documenti[0];
    EXPECT_EQ(d.font, "Courier New");
    EXPECT_EQ(d.punti, 12);
    ASSERT_EQ(d.pagine.size(), 2U);   // two copies, each from a sheet of its own
    const auto testo = d.Testo(0);
    EXPECT_EQ(testo[0], "");
    EXPECT_EQ(testo[1], "");
    const QString titolo = QString::fromStdString(testo[2]);
    EXPECT_TRUE(titolo.startsWith(QString(14, ' ') + "Stellvoro - Somme e distanze - " +
                                  QDate::currentDate().toString("dd/MM/yyyy") + " - "))
        << testo[2];
    EXPECT_TRUE(d.pagine[0].righe[2].pezzi[0].grassetto);
    EXPECT_EQ(testo[4], std::string(35, ' ') + "21/08/2026");
    EXPECT_EQ(testo[11], "     Bari      |54 18|78  6|11 29|55 17|60 24|83 43|37  1|17 23|61 23|84 44|");
    EXPECT_EQ(d.Testo(1), testo);
    // Cancel prints nothing.
    Prova::Premi(t, "cmdStampa");
    EXPECT_EQ(amb.stampa.documenti.size(), 1U);
}

TEST_F(SommeDistanzeTest, Grafico)
{
    auto* w = Apri();
    auto* t = ApriTabella(w);
    // Button index 5 is the sixth pair, "2 - 4", so the chart shows that pair's sum and distance
    // across all eleven wheels, from "BA" to "NZ".
    auto* g = ApriGrafico(t, "lblEtichetta_5");
    ASSERT_TRUE(g);
    EXPECT_EQ(g->windowTitle(), " Grafico Somme e distanze");
    EXPECT_EQ(g->parentWidget(), t);
    EXPECT_EQ(Prova::Testo(g, "lblDescrizione"), "21/08/2026 - Ambo 2 - 4");
    EXPECT_EQ(Categorie().first(), "BA");
    EXPECT_EQ(Categorie().size(), 11);
    EXPECT_EQ(Categorie().last(), "NZ");
    EXPECT_EQ(Serie(0), QList<int>({83, 75, 30, 77, 18, 27, 76, 9, 60, 58, 69}));
    EXPECT_EQ(Serie(1), QList<int>({43, 17, 4, 35, 38, 23, 2, 5, 8, 44, 19}));
    EXPECT_FALSE(Grafico()->chart()->legend()->isVisible());
    Prova::ElaboraEventi();
    Prova::Anteprima(g, "grafico-barre");
    // Bars red and green.
    {
        const QImage foto = g->grab().toImage();
        // Only pixels of exactly pure red or pure green are counted. More than 500 of each shows
        // that both series are drawn in those colours.
        int rossi = 0, verdi = 0;
        for (int y = 0; y < foto.height(); ++y)
            for (int x = 0; x < foto.width(); ++x) {
                const QColor c = foto.pixelColor(x, y);
                rossi += c == QColor(255, 0, 0);
                verdi += c == QColor(0, 255, 0);
            }
        EXPECT_GT(rossi, 500);
        EXPECT_GT(verdi, 500);
    }
    Prova::Premi(g, "cmdTipoGrafico");
    EXPECT_EQ(Prova::Testo(g, "cmdTipoGrafico"), "Grafico a linee");
    EXPECT_EQ(Grafico()->chart()->series().first()->type(), QAbstractSeries::SeriesTypeLine);
    EXPECT_EQ(Serie(0).first(), 83);
    Prova::Anteprima(g, "grafico-linee");
    Prova::Premi(g, "cmdTipoGrafico");
    EXPECT_EQ(Prova::Testo(g, "cmdTipoGrafico"), "Grafico a barre");
    EXPECT_EQ(Grafico()->chart()->series().first()->type(), QAbstractSeries::SeriesTypeBar);
    EXPECT_EQ(Controllo<QPushButton>(g, "cmdTipoGrafico")->toolTip(), "Grafico a barre/Grafico a linee");

    // A wheel button switches the chart to that wheel's ten pairs for the same draw, so the values
    // match wheel 1's row of the table (54 to 84).
    Prova::Premi(t, "lblRuota_1");
    EXPECT_EQ(Prova::Testo(g, "lblDescrizione"), "Bari - 21/08/2026");
    EXPECT_EQ(Categorie().first(), "1 - 2");
    EXPECT_EQ(Categorie().last(), "4 - 5");
    EXPECT_EQ(Serie(0).first(), 54);
    EXPECT_EQ(Serie(0).last(), 84);

    // The printer dialog first: Cancel prints nothing and leaves the window as it was.
    amb.stampa.larghezzaFoglioTwips = 13500;
    const int larghezza = g->width();
    Prova::Premi(g, "cmdStampa");
    EXPECT_TRUE(amb.stampa.immagini.empty());
    EXPECT_EQ(amb.dialoghi.chiamate.back().tipo, "stampante");
    EXPECT_EQ(g->width(), larghezza);
    // The copies chosen in one job, printed as wide as the sheet, then back.
    amb.dialoghi.copie.push_back(2);
    Prova::Premi(g, "cmdStampa");
    ASSERT_EQ(amb.stampa.immagini, std::vector<std::string>{"frmGraficoSomme"});
    EXPECT_EQ(amb.stampa.copieImmagini[0], 2);
    EXPECT_EQ(amb.stampa.larghezzeImmagini[0], Finestre::PixelDaTwips(13500));
    EXPECT_EQ(g->width(), larghezza);
    if (!qEnvironmentVariable("STELLVORO_ANTEPRIME").isEmpty())
        amb.stampa.figure[0].save(qEnvironmentVariable("STELLVORO_ANTEPRIME") + "/grafico-stampato.png");
    EXPECT_TRUE(amb.messaggi.Vuoto());

    // One-wheel table of Bari.
    Prova::Premi(w, "cmdRuota_1");
    // With one wheel chosen, the categories are the ten draw dates in dd/MM/yy form, and a column
    // button charts that pair across those dates.
    g = ApriGrafico(t, "lblEtichetta_0");
    ASSERT_TRUE(g);
    EXPECT_EQ(Prova::Testo(g, "lblDescrizione"), "Bari - Ambo 1 - 2");
    EXPECT_EQ(Categorie().size(), 10);
    EXPECT_EQ(Categorie().first(), "06/08/26");
    EXPECT_EQ(Categorie().last(), "21/08/26");
    EXPECT_EQ(Serie(0), QList<int>({66, 29, 88, 27, 22, 6, 37, 62, 82, 54}));
    // Row 11 holds no data in one-wheel mode, so pressing it leaves the chart as it was, while row
    // 10 switches the chart to that date's pairs.
    Prova::Premi(t, "lblRuota_11");
    EXPECT_EQ(Prova::Testo(g, "lblDescrizione"), "Bari - Ambo 1 - 2");
    Prova::Premi(t, "lblRuota_10");
    EXPECT_EQ(Prova::Testo(g, "lblDescrizione"), "Bari - 21/08/2026");
    g->close();
    Prova::ElaboraEventi();
    EXPECT_NE(ModGestioneIni::Leggi("Forms", "GraficoSommeDistanzeTop", ""), "");
}

TEST_F(SommeDistanzeTest, StampaDellaConsultazione)
{
    auto* w = Apri();
    Prova::Premi(w, "cmdDecine");
    Prova::Premi(w, "cmdNumero_3");
    struct Letto {
        QString estrazione, descrizione, titolo, nazionale;
        bool nazionaleVisibile = false, dataVisibile = false;
        QStringList date, testi;
        bool colori = true;
    };
    Letto l;
    // Runs while the print copy of the window exists, capturing its texts and visibility. colori
    // stays true only if each of the 55 cells matches the window's cell in text, background and
    // text colour.
    amb.stampa.allaStampaImmagine = [&](QWidget* s) {
        l.estrazione = Prova::Testo(s, "txtEstrazione");
        l.descrizione = Prova::Testo(s, "txtDescrizione");
        l.titolo = Prova::Testo(s, "Label1");
        l.nazionaleVisibile = Controllo<QWidget>(s, "lblNazionale")->isVisibleTo(s);
        l.dataVisibile = Controllo<QWidget>(s, "lblData_0")->isVisibleTo(s);
        l.date.clear();
        for (int i = 0; i < 10; ++i) l.date << Prova::Testo(s, QString("lblData_%1").arg(i));
        l.testi.clear();
        l.colori = true;
        for (int i = 1; i <= 55; ++i) {
            auto* c = Controllo<QLineEdit>(s, QString("txtEstratto_%1").arg(i));
            l.testi << c->text();
            const QPalette a = c->palette(), b = w->txtEstratto(i)->palette();
            l.colori = l.colori && c->text() == w->txtEstratto(i)->text() &&
                       a.color(QPalette::Base) == b.color(QPalette::Base) && a.color(QPalette::Text) == b.color(QPalette::Text);
        }
    };
    // Counts visible top-level windows, so an equal count after printing shows that the print copy
    // never appeared on screen.
    auto visibili = [] {
        int n = 0;
        for (QWidget* f : QApplication::topLevelWidgets()) n += f->isVisible();
        return n;
    };
    const int prima = visibili();
    // The printer dialog first: Cancel prints nothing.
    Prova::Premi(w, "cmdStampa");
    EXPECT_EQ(amb.dialoghi.chiamate.back().tipo, "stampante");
    EXPECT_TRUE(amb.stampa.immagini.empty());
    // Four copies are queued, one for each later press. The first press above found the queue
    // empty and cancelled.
    amb.dialoghi.copie = {1, 1, 1, 1};
    Prova::Premi(w, "cmdStampa");
    EXPECT_EQ(visibili(), prima);
    ASSERT_EQ(amb.stampa.immagini, std::vector<std::string>{"frmShadow"});
    EXPECT_EQ(amb.stampa.copieImmagini, std::vector<int>{1});
    EXPECT_EQ(l.estrazione, "Estrazione n.  134 del 21/08/2026");
    EXPECT_EQ(l.descrizione, "Decina  3");
    EXPECT_EQ(l.titolo, "Tutte le ruote");
    EXPECT_TRUE(l.nazionaleVisibile);
    EXPECT_TRUE(l.colori);
    if (!qEnvironmentVariable("STELLVORO_ANTEPRIME").isEmpty())
        amb.stampa.figure[0].save(qEnvironmentVariable("STELLVORO_ANTEPRIME") + "/stampa-consultazione.png");
    // Two printouts in a row give the same picture.
    Prova::Premi(w, "cmdStampa");
    ASSERT_EQ(amb.stampa.figure.size(), 2U);
    EXPECT_EQ(amb.stampa.figure[0], amb.stampa.figure[1]);
    EXPECT_GT(amb.stampa.figure[0].width(), 200);
    // Repeated numbers: the printed cells keep the window's marks.
    Prova::Premi(w, "cmdNumeriRipetuti");
    Prova::Premi(w, "cmdStampa");
    // With repeated numbers shown, the printed description joins the window's family label and
    // number with a blank.
    EXPECT_EQ(l.descrizione, Prova::Testo(w, "lblDescrFamiglia") + " " + Prova::Testo(w, "lblNFamiglia"));
    EXPECT_TRUE(l.colori);
    if (!qEnvironmentVariable("STELLVORO_ANTEPRIME").isEmpty())
        amb.stampa.figure.back().save(qEnvironmentVariable("STELLVORO_ANTEPRIME") + "/stampa-ripetuti.png");

    // No analysis; one wheel (Roma); the three copies chosen in one job.
    Prova::Premi(w, "cmdReset");
    Prova::Premi(w, "cmdRuota_8");
    amb.dialoghi.copie = {3};
    Prova::Premi(w, "cmdStampa");
    EXPECT_EQ(amb.stampa.copieImmagini.back(), 3);
    EXPECT_EQ(l.estrazione, " Estrazioni ");
    EXPECT_EQ(l.descrizione, "Nessuna selezione ");
    EXPECT_EQ(l.titolo, Prova::Testo(w, "Label1"));
    EXPECT_TRUE(l.titolo.startsWith("Roma")) << qPrintable(l.titolo);
    EXPECT_FALSE(l.nazionaleVisibile);
    EXPECT_TRUE(l.dataVisibile);
    EXPECT_EQ(l.date.first(), Prova::Testo(w, "lblData_0"));
    EXPECT_EQ(l.date.last(), "21/08/2026");
    EXPECT_TRUE(l.colori);
}

TEST_F(SommeDistanzeTest, GuastiDellaStampanteEFileNonScrivibili)
{
    auto* w = Apri();
    auto* t = ApriTabella(w);
    auto* g = ApriGrafico(t, "lblEtichetta_0");
    ASSERT_TRUE(g);
    amb.stampa.guasta = true;
    const std::string guasto = Stampa::MessaggioErroreStampa;
    // One copy for each of the three windows in the loop. Each press must end with the
    // printer-failure message.
    amb.dialoghi.copie = {1, 1, 1};
    struct Caso { QWidget* finestra; const char* nome; };
    for (const Caso& c : {Caso{t, "tabella"}, Caso{g, "grafico"}, Caso{w, "consultazione"}}) {
        amb.messaggi.Svuota();
        Prova::Premi(c.finestra, "cmdStampa");
        ASSERT_FALSE(amb.messaggi.Vuoto()) << c.nome;
        EXPECT_EQ(amb.messaggi.Ultimo().testo, guasto) << c.nome;
    }
    // A file that cannot be written: the message naming it, nothing else.
    Prova::FileNonScrivibili nonScrivibili(amb.cartella.Percorso());
    for (const auto& c : nonScrivibili.Casi()) {
        amb.messaggi.Svuota();
        // Each case queues its path and, where it has one, an answer to the overwrite question. A
        // "No" writes nothing, so no error is expected, and Intatti checks afterwards that no
        // case's file was changed.
        amb.dialoghi.fileDaSalvare.push_back(c.file.string());
        if (c.risposta) amb.messaggi.Rispondi(c.risposta);
        Prova::Premi(t, "cmdPrintToFile");
        if (c.risposta == Messaggi::vbNo) continue;
        EXPECT_EQ(amb.messaggi.Ultimo().testo, SalvaRisultati::MessaggioErrore(c.file.string())) << c.file;
    }
    EXPECT_TRUE(nonScrivibili.Intatti());
}

TEST_F(SommeDistanzeTest, DistruttaConIlProprietarioSenzaChiusura)
{
    auto* w = Apri();
    ApriTabella(w);
    // The setting is blanked first, so the "1" read back proves that the table's closing steps ran
    // when its owner was deleted without being closed.
    ModGestioneIni::Scrivi("Settings", "AnalisiSommeDistanze", "");
    delete w;   // no closing of its own: the table's closing steps run all the same
    EXPECT_FALSE(Finestre::Istanza<frmSommeDistanze>());
    EXPECT_EQ(ModGestioneIni::Leggi("Settings", "AnalisiSommeDistanze", ""), "1");
}

} // namespace
