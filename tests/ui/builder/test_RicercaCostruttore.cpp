#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QRadioButton>
#include <QSet>
#include <QTest>
#include <QTimer>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/frmElaborazioni.h"
#include "ui/platform/Colori.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using ProvaCostruttore::Righe;
using Prova::Testo;

// The cells of a row as shown, with the row's tag last when the list has tags.
QStringList Riga(QWidget* f, const char* lista, int riga, bool conEtichetta = false)
{
    auto* m = Controllo<QTreeView>(f, lista)->model();
    QStringList l;
    for (int c = 0; c < m->columnCount(); ++c) l << m->index(riga, c).data().toString();
    if (conEtichetta)
        if (auto* ml = qobject_cast<ModelloLista*>(m)) l << QString::fromStdString(ml->Etichetta(ml->RigaDati(riga)));
    return l;
}

class RicercaCostruttoreTest : public ::testing::Test {
protected:
    frmCostruttore* Apri()
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        return Finestre::Mostra<frmCostruttore>(nullptr);
    }
    Prova::AmbienteFinestre amb;
};

// A fresh settings file: number 1 on Bari, played on Bari, the last draw of each month, 9 colpi.
TEST_F(RicercaCostruttoreTest, RicercaConLeImpostazioniIniziali)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Testo(f, "lblSortite"), "Sortite del numero  1 sulle ruote di ricerca nel periodo considerato:  6");
    ASSERT_EQ(Righe(f, "lstVListaUscite"), 6);
    EXPECT_EQ(Riga(f, "lstVListaUscite", 0), QStringList({"31/01/2017", "BA", " 1", " 4", " U", " 13", " 9273"}));
    EXPECT_EQ(Riga(f, "lstVListaUscite", 5), QStringList({"31/05/2025", "BA", " 1", " 2", " U", " 87", "10659"}));
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), 30);
    EXPECT_EQ(Riga(f, "ListViewOrdin2", 0, true),
              QStringList({" 2' su MI - 43", "   6", "    6 /    10", "100,0 %", " 1", "205-00043_01111114"}));
    EXPECT_EQ(Riga(f, "ListViewOrdin2", 3, true).first(), " 4' su BA x  5' su NZ");
    EXPECT_EQ(Riga(f, "ListViewOrdin2", 3, true).last(), "401x51100_01111114");
    EXPECT_EQ(Riga(f, "ListViewOrdin2", 29).mid(0, 3), QStringList({" 5' su NZ + 39", "   6", "    6 /     7"}));
    EXPECT_EQ(Testo(f, "lblPrevisioni"), "Nessuna previsione in corso");
    EXPECT_EQ(Controllo<QLabel>(f, "lblPrevisioni")->palette().color(QPalette::WindowText),
              Piattaforma::ColoreDaBGR(0));
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    EXPECT_FALSE(Lotto::StopRichiesto);
    auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
    EXPECT_TRUE(!elaborazioni || !elaborazioni->isVisible());
    EXPECT_TRUE(Controllo<QPushButton>(f, "cmdCalcola")->isEnabled());
    Prova::Anteprima(f, "costruttore-ricerca-ambate");
}

// After a search and a click on an algorithm every shown column of the lists shows its
// heading and its first rows whole ("Numero", "Pres./Quantità", "Colpo" were cut).
TEST_F(RicercaCostruttoreTest, ColonneLeggibiliDopoUnaRicerca)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    ASSERT_GT(Righe(f, "ListViewOrdin2"), 0);
    auto* algoritmi = Controllo<QTreeView>(f, "ListViewOrdin2");
    QTest::mouseClick(algoritmi->viewport(), Qt::LeftButton, {}, algoritmi->visualRect(algoritmi->model()->index(0, 0)).center());
    ASSERT_GT(Righe(f, "lvListaPrevisioni"), 0);
    for (const char* nome : {"ListViewOrdin2", "lstVListaUscite", "lvListaPrevisioni"}) {
        auto* lista = Controllo<QTreeView>(f, nome);
        for (int c = 0; c < lista->model()->columnCount(); ++c) {
            if (lista->isColumnHidden(c)) continue;
            EXPECT_EQ(Prova::TestoTagliato(lista, c, 100).toStdString(), "") << nome << " " << c;
        }
    }
}

// A refusal shows its message and moves the focus; what was found before stays unless
// the refusal comes after the clearing of the results. A press during a run does nothing.
TEST_F(RicercaCostruttoreTest, RifiutiEPressioneDuranteUnaRicerca)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), 30);
    Prova::Scrivi(f, "txtColpi", "");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Inserire il n. di colpi di gioco !");
    EXPECT_EQ(Righe(f, "ListViewOrdin2"), 30);
    ASSERT_TRUE(f->focusWidget());
    EXPECT_EQ(f->focusWidget()->objectName(), "txtColpi");

    Lotto::ElaborazioneInCorso = true;
    amb.messaggi.Svuota();
    Prova::Scrivi(f, "txtColpi", "9");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Righe(f, "lstVListaUscite"), 6);
    Lotto::ElaborazioneInCorso = false;
}

// A difference of 90 is refused once the range of the spia is read: the three coverage
// buttons of the ambate are enabled first, as for any fixed value, even where "Tutti gli
// ambi" of the ambo spia had disabled them.
TEST_F(RicercaCostruttoreTest, Differenza90DopoLeCoperture)
{
    auto* f = Apri();
    const char* const coperture[] = {"cmdCoperturaTotale_0", "cmdCoperturaTotale_1", "cmdCoperturaTotale_2"};
    Controllo<QAbstractButton>(f, "optSpia_3")->click();
    Controllo<QAbstractButton>(f, "optTipoAmbi_1")->click();
    Controllo<QAbstractButton>(f, "optSpia_2")->click();
    Controllo<QComboBox>(f, "cboNumero")->setCurrentText("90");
    for (const char* c : coperture) ASSERT_FALSE(Controllo<QPushButton>(f, c)->isEnabled()) << c;
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Differenza non permessa.");
    for (const char* c : coperture) EXPECT_TRUE(Controllo<QPushButton>(f, c)->isEnabled()) << c;
    EXPECT_EQ(Righe(f, "lstVListaUscite"), 0);
}

// Stop during the scan: the rows found so far stay, no item of an unfinished listing, the
// labels and the end date as they were, the bar at its start, the flags clear and the
// progress window closed.
TEST_F(RicercaCostruttoreTest, StopDuranteLaRicerca)
{
    auto* f = Apri();
    Controllo<QRadioButton>(f, "optTipo_1")->setChecked(true);
    Controllo<QAbstractButton>(f, "chkRuota_0")->setChecked(true);
    Controllo<QAbstractButton>(f, "chkRuotaG_0")->setChecked(true);
    Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(1871, 1, 7));
    // Every monthly index: many values, shared out over the cores.
    Prova::Scegli(f, "cboIndice", "Tutti");
    Prova::Scrivi(f, "txtDataFine", "01/01/2000");
    // Stop at the engine's first progress call once half the work is done: the values are
    // shared out over the cores in order, so by then the first ones are complete (a value
    // still in hand when Stop comes adds nothing).
    const bool& premuto = Prova::PremiStopAllaChiamata(
        [](std::int64_t fatto, std::int64_t totale, const std::string&) { return fatto * 2 >= totale && fatto < totale; });
    Prova::Premi(f, "cmdCalcola");
    ASSERT_TRUE(premuto);
    // A stopped run leaves the bar at its start.
    EXPECT_EQ(Controllo<QProgressBar>(f, "ProgressBar1")->value(), 0);
    EXPECT_GT(Righe(f, "lstVListaUscite"), 0);
    EXPECT_EQ(Righe(f, "ListViewOrdin2"), 0);
    EXPECT_EQ(Testo(f, "lblSortite"), "");
    EXPECT_EQ(Testo(f, "lblPrevisioni"), "");
    EXPECT_EQ(Testo(f, "txtDataFine"), "01/01/2000");
    EXPECT_TRUE(Prova::NessunaRicercaInCorso());
}

} // namespace

namespace {

// From the search to its verification through the real controls: the algorithm found first,
// " 2' su MI - 43" with 6 cases won and 10 wins ("    6 /    10"), replayed on a click gives
// back exactly those 10 winning rows over the same 6 cases.
TEST_F(RicercaCostruttoreTest, UnAlgoritmoTrovatoSiVerificaConUnClic)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), 30);
    ASSERT_EQ(Riga(f, "ListViewOrdin2", 0).mid(0, 3), QStringList({" 2' su MI - 43", "   6", "    6 /    10"}));
    auto* v = Controllo<QTreeView>(f, "ListViewOrdin2");
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Testo(f, "lblTag"), "205-00043_01111114 (18)");
    ASSERT_EQ(Righe(f, "lvListaPrevisioni"), 10);
    QSet<QString> casi;
    for (int r = 0; r < 10; ++r) casi.insert(Riga(f, "lvListaPrevisioni", r).first());
    EXPECT_EQ(casi.size(), 6);
    EXPECT_EQ(Riga(f, "lvListaPrevisioni", 0),
              QStringList({"31/01/2017", "BA", " 1", " 4", " U", " 13", " ", "72", "09/02/2017", "BA", " 4", " 9273", " 9277"}));
    EXPECT_EQ(Riga(f, "lvListaPrevisioni", 9),
              QStringList({"31/05/2025", "BA", " 1", " 2", " U", " 87", " ", "20", "17/06/2025", "BA", " 9", "10659", "10668"}));
    EXPECT_EQ(Testo(f, "lblCapo"), "20");
    EXPECT_EQ(Testo(f, "lblDescrizioneRisultatiOttenuti"), " 2' su MI - 43 : risultati ottenuti");
}

// A new search leaves no code of an algorithm of the previous one in the internal label.
TEST_F(RicercaCostruttoreTest, NuovaRicercaSenzaIlCodiceDellaPrecedente)
{
    auto* f = Apri();
    Prova::Premi(f, "cmdCalcola");
    auto* v = Controllo<QTreeView>(f, "ListViewOrdin2");
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(0, 0)).center());
    ASSERT_EQ(Testo(f, "lblTag"), "205-00043_01111114 (18)");
    Prova::Premi(f, "cmdCalcola");
    EXPECT_EQ(Testo(f, "lblTag"), "");
}

} // namespace
