// The summary of a verified technique through the builder: a real search, the algorithm
// clicked in the result list, then the summary and win-detail buttons.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>
#include <QTest>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "ui/builder/PannelloOpzioni.h"
#include "ui/builder/PannelloRisultati.h"
#include "ui/builder/PannelloVerifica.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmListaSortite.h"
#include "ui/builder/frmReportStellvoro.h"
#include "ui/kit/Finestre.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;

class RiepilogoFinestraTest : public ::testing::Test {
protected:
    // Ambate, number 45 fixed on Napoli played on Napoli, every index, the last 9 draws checked.
    frmCostruttore* Verifica(const char* descrizione, const char* codice, const char* colpi, QDate dal, QDate al)
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        modSettaggi::CaricaRestrizioni();   // as the main window does at start-up
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        ProvaCostruttore::Napoli45(f, dal, al);
        Prova::Scrivi(f, "txtColpi", colpi);
        Prova::Premi(f, "cmdCalcola");
        f->Risultati().MostraRisultati({{descrizione, {" 10", "   50", "  50 %", "45"}, codice, false}});
        auto* v = Controllo<QTreeView>(f, "ListViewOrdin2");
        QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
        return f;
    }
    static std::vector<std::string> Report()
    {
        auto* w = Finestre::Istanza<frmReportStellvoro>();
        return w ? w->Righe() : std::vector<std::string>{};
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(RiepilogoFinestraTest, RiepilogoDiUnAmbataSuNapoli)
{
    auto* f = Verifica(" 1' su NA +  0", "106+00000_45111111", "9", QDate(2024, 1, 2), QDate(2026, 8, 21));
    Prova::Premi(f, "cmdReport_0");
    EXPECT_EQ(Report(), (std::vector<std::string>{
                            "Stellvoro 2", " ", "Data inizio ricerca 02/01/2024", "Data fine ricerca 21/08/2026", " ",
                            "Condizione di gioco:", "Sortita del n. 45 in qualsiasi posizione",
                            "Ruota/e di ricerca condizione  NA", "Ruota/e di gioco  NA", "Colpi di gioco 9",
                            "Tutti gli indici mensili", " ", " 1' su NA +  0", " numero calcolato al 08/08/2026 :  1", " ",
                            " Casi rilevati   :    34", " Casi favorevoli :    16 (47,1 %)",
                            " Casi negativi   :    17 (50,0 %)", " Casi in gioco   :     1", " Ambate          :    16",
                            " Attesa media    :   4,4 colpi"}));
    auto* w = Finestre::Istanza<frmReportStellvoro>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "The Stellvoro By Dovrax - Riepilogo della tecnica selezionata");

    // The win detail: one row per win, after the summary.
    Prova::Premi(f, "cmdReport_1");
    auto* d = Finestre::Istanza<frmDettaglioCostruttore>();
    ASSERT_TRUE(d && d->isVisible());
    EXPECT_EQ(d->Righe().size(), 16u);
    EXPECT_EQ(Prova::Testo(d, "lblDescrizione"), "Sortita del n. 45 in qualsiasi posizione su  NA");
    EXPECT_EQ(Prova::Testo(d, "lblDescrizione2"), "");
    EXPECT_EQ(d->Righe().front().Testi[1], "NA");
    EXPECT_EQ(d->Righe().front().Testi[3], d->Righe().front().Testi[2]);   // the ambata is the forecast

    // Its printout: one landscape page, the header then the 16 wins.
    amb.dialoghi.copie.push_back(1);
    Prova::Premi(d, "cmdStampa");
    ASSERT_EQ(amb.stampa.documenti.size(), 1u);
    EXPECT_TRUE(amb.stampa.documenti[0].orizzontale);
    ASSERT_EQ(amb.stampa.documenti[0].pagine.size(), 1u);
    EXPECT_EQ(amb.stampa.documenti[0].Testo(0).size(), 8u + 16u);

    // The sortite snapshots: a new search opens a second window, the first keeps its rows.
    Prova::Premi(f, "cmdListSortite");
    QPointer<frmListaSortite> prima = f->Risultati().ListaSortite();
    ASSERT_TRUE(prima);
    EXPECT_EQ(prima->windowTitle(), " Dettaglio delle 29 sortite");
    Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(48);
    Prova::Premi(f, "cmdCalcola");
    Prova::Premi(f, "cmdListSortite");
    ASSERT_NE(f->Risultati().ListaSortite(), prima.data());
    EXPECT_EQ(prima->windowTitle(), " Dettaglio delle 29 sortite");
    EXPECT_EQ(prima->Righe().Righe(), 29);
}

TEST_F(RiepilogoFinestraTest, CasiInGiocoGiaSfaldati)
{
    auto* f = Verifica(" 1' su BA +  0", "101+00000_45111111", "12", QDate(2024, 1, 2), QDate(2026, 8, 21));
    Prova::Premi(f, "cmdReport_0");
    const auto r = Report();
    ASSERT_GE(r.size(), 21u);
    EXPECT_EQ(r[15], " Casi rilevati   :    31");
    EXPECT_EQ(r[16], " Casi favorevoli :    18 (58,1 %)");
    EXPECT_EQ(r[17], " Casi negativi   :    12 (38,7 %)");
    EXPECT_EQ(r[18], " Casi in gioco   :     3 (2 già sfaldato/i)");
    EXPECT_EQ(r[20], " Attesa media    :   6,6 colpi");
}

// A summary that ends on an empty colpi box touches nothing: the same verification lists
// the same rows afterwards.
TEST_F(RiepilogoFinestraTest, RiepilogoInterrottoNonCancellaLeRuote)
{
    auto* f = Verifica(" 1' su NA +  0", "106+00000_45111111", "9", QDate(2024, 1, 2), QDate(2026, 8, 21));
    const auto prima = f->Verifica().RigheVerifica().size();
    Prova::Scrivi(f, "txtColpi", "");
    Prova::Premi(f, "cmdReport_0");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Inserire il n. di colpi di gioco !");
    EXPECT_FALSE(Finestre::Istanza<frmReportStellvoro>());
    // The colpi box takes the focus, to be filled in.
    ASSERT_TRUE(f->focusWidget());
    EXPECT_EQ(f->focusWidget()->objectName(), "txtColpi");
    Prova::Scrivi(f, "txtColpi", "9");
    auto* v = Controllo<QTreeView>(f, "ListViewOrdin2");
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
    EXPECT_EQ(f->Verifica().RigheVerifica().size(), prima);
    EXPECT_GT(prima, 0u);
}

// The summary counts to the session's end date (the search's, shown in txtDataFine): what the
// hidden box holds does not move it.
TEST_F(RiepilogoFinestraTest, RiepilogoAllaDataFineDellaSessione)
{
    auto* f = Verifica(" 1' su NA +  0", "106+00000_45111111", "9", QDate(2024, 1, 2), QDate(2026, 8, 21));
    EXPECT_EQ(Prova::Testo(f, "txtDataFine"), "21/08/2026");
    Prova::Premi(f, "cmdReport_0");
    const auto atteso = Report();
    ASSERT_FALSE(atteso.empty());
    delete Finestre::Istanza<frmReportStellvoro>();
    Prova::Scrivi(f, "txtDataFine", "01/01/2000");
    Prova::Premi(f, "cmdReport_0");
    EXPECT_EQ(Report(), atteso);
    EXPECT_TRUE(amb.messaggi.Vuoto());
}

// Busy re-verifying (the convergences verify one algorithm after another): the summary and
// the win detail asked for meanwhile do nothing.
TEST_F(RiepilogoFinestraTest, OccupatoNonFaNulla)
{
    auto* f = Verifica(" 1' su NA +  0", "106+00000_45111111", "9", QDate(2024, 1, 2), QDate(2026, 8, 21));
    f->Risultati().Algoritmi().ImpostaSpunta(0, true);
    // Asked for as the batch has looked its period up.
    bool occupato = false;
    QObject::connect(&f->Verifica(), &PannelloVerifica::PeriodoLetto, f, [&] {
        occupato = f->Verifica().Occupato();
        f->Verifica().cmdReport_Click(0);
        f->Verifica().cmdReport_Click(1);
    });
    Prova::Premi(f, "cmdConvergenze");
    EXPECT_TRUE(occupato);
    EXPECT_FALSE(f->Verifica().Occupato());
    EXPECT_FALSE(Finestre::Istanza<frmReportStellvoro>());
    EXPECT_FALSE(Finestre::Istanza<frmDettaglioCostruttore>());
}

} // namespace
