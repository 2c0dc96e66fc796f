// The coverage commands through the builder: a real search for the cases, the algorithms
// placed in the result list and ticked, the button pressed, the window read.
#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QRadioButton>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "ui/builder/frmCopertura.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/frmElaborazioni.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using Prova::Testo;

QStringList Riga(QWidget* f, const char* lista, int riga)
{
    auto* m = Controllo<QTreeView>(f, lista)->model();
    QStringList l;
    for (int c = 0; c < m->columnCount(); ++c) l << m->index(riga, c).data().toString();
    return l;
}
int Righe(QWidget* f, const char* lista) { return Controllo<QTreeView>(f, lista)->model()->rowCount(); }

class CoperturaTest : public ::testing::Test {
protected:
    // Number 45 on Napoli played on Napoli, every monthly index, 2022: nine occurrences. The
    // result list then holds " 1' su XX +  0" for the ten regional wheels, all ticked.
    frmCostruttore* Cerca(int spia = 0)
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        Controllo<QRadioButton>(f, QString("optSpia_%1").arg(spia).toUtf8())->setChecked(true);
        Controllo<QComboBox>(f, "cboNumero")->setCurrentIndex(44);
        for (int i = 0; i <= 11; ++i) {
            Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(i).toUtf8())->setChecked(i == 6);
            Controllo<QAbstractButton>(f, QString("chkRuotaG_%1").arg(i).toUtf8())->setChecked(i == 6);
        }
        Controllo<QCheckBox>(f, "chkTuttiGliIndici")->setChecked(true);
        Controllo<QCheckBox>(f, "chkUltime")->setChecked(true);
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2022, 1, 1));
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2022, 12, 31));
        Prova::Scrivi(f, "txtColpi", "9");
        Prova::Premi(f, "cmdCalcola");
        std::vector<Costruttore::RisultatoAlgoritmo> algoritmi;
        for (int w = 1; w <= 10; ++w) {
            Costruttore::RisultatoAlgoritmo a;
            a.Testo = " 1' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)] + " +  0";
            a.Codice = "1" + Formato::Zeri(w, 2) + "+00000_45111111";
            a.Spuntato = true;
            algoritmi.push_back(a);
        }
        f->MostraRisultati(algoritmi);
        return f;
    }
    Prova::AmbienteFinestre amb;
};

TEST_F(CoperturaTest, PerAmbataDoppiaETripla)
{
    auto* f = Cerca();
    ASSERT_EQ(Righe(f, "lstVListaUscite"), 9);
    Prova::Premi(f, "cmdCoperturaTotale_0");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Testo(f, "lblTotaleCopertura"), "Copertura: 9 casi su 9  (100,0 %)");
    auto* w = Finestre::Istanza<frmCopertura>();
    ASSERT_TRUE(w && w->isVisible());
    EXPECT_EQ(w->windowTitle(), "Dettaglio copertura per ambata");
    EXPECT_EQ(Testo(w, "lblTotaleCopertura"), "Copertura: 9 casi su 9  (100,0 %)");
    EXPECT_EQ(Testo(w, "lblAttesaMedia"), "Attesa media: 4,7 colpi");
    EXPECT_EQ(Riga(w, "lvListaFinale", 0).mid(0, 7),
              QStringList({"03/02/2022", " 1' su NA +  0", "74", " 6", " ", " ", " "}));
    EXPECT_EQ(Riga(w, "lvRiepilogoCoperture", 0).mid(0, 3), QStringList({" 1' su BA +  0", "   5", " 55,6 %"}));
    // The third heading follows the spia kind.
    EXPECT_EQ(Controllo<QTreeView>(w, "lvListaFinale")->model()->headerData(2, Qt::Horizontal).toString(), "Numero");

    // Two clicks on one column give the two opposite orders.
    auto* intestazione = Controllo<QTreeView>(w, "lvListaFinale")->header();
    emit intestazione->sectionClicked(3);
    const QString primo = Riga(w, "lvListaFinale", 0)[3];
    emit intestazione->sectionClicked(3);
    const QString secondo = Riga(w, "lvListaFinale", 0)[3];
    EXPECT_NE(primo, secondo);
    EXPECT_EQ(std::min(primo.trimmed().toInt(), secondo.trimmed().toInt()), 1);

    Prova::Premi(f, "cmdCoperturaTotale_1");
    w = Finestre::Istanza<frmCopertura>();
    ASSERT_TRUE(w);
    EXPECT_EQ(w->windowTitle(), "Dettaglio copertura per doppia ambata");
    EXPECT_EQ(Riga(w, "lvListaFinale", 0).mid(4, 3), QStringList({" 1' su TO +  0", "64", " 9"}));
    Prova::Premi(f, "cmdCoperturaTotale_2");
    w = Finestre::Istanza<frmCopertura>();
    EXPECT_EQ(w->windowTitle(), "Dettaglio copertura per tripla ambata");
    EXPECT_EQ(Testo(w, "lblTotaleCopertura"), "Copertura: 8 casi su 9  ( 88,9 %)");
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    Prova::Anteprima(w, "copertura-tripla");
}

// No ticked algorithm: the message, the three coverage controls empty, no window.
TEST_F(CoperturaTest, NessunAlgoritmoSelezionato)
{
    auto* f = Cerca();
    Prova::Premi(f, "cmdCoperturaTotale_0");
    ASSERT_EQ(Righe(f, "lvListaFinale"), 9);
    Prova::Premi(Finestre::Istanza<frmCopertura>(), "cmdEsci");
    Controllo<QCheckBox>(f, "chkSeleziona")->setChecked(true);
    Controllo<QCheckBox>(f, "chkSeleziona")->setChecked(false);
    Prova::Premi(f, "cmdCoperturaTotale_0");
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Nessun algoritmno selezionato!");
    EXPECT_EQ(amb.messaggi.Ultimo().titolo, "Errore");
    EXPECT_EQ(Righe(f, "lvListaFinale"), 0);
    EXPECT_EQ(Righe(f, "lvRiepilogoCoperture"), 0);
    EXPECT_EQ(Testo(f, "lblTotaleCopertura"), "");
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(Finestre::Istanza<frmCopertura>());
}

// A Stop pressed after the search ended does not end the coverage silently.
TEST_F(CoperturaTest, UnoStopRimastoNonFermaLaCopertura)
{
    auto* f = Cerca();
    Lotto::StopRichiesto = true;
    Prova::Premi(f, "cmdCoperturaTotale_0");
    EXPECT_EQ(Testo(f, "lblTotaleCopertura"), "Copertura: 9 casi su 9  (100,0 %)");
    EXPECT_FALSE(Lotto::StopRichiesto);
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
}

// A sum spia names the third heading "Somma" in the builder and in the window.
TEST_F(CoperturaTest, IntestazioneDellaSomma)
{
    auto* f = Cerca(1);
    ASSERT_GT(Righe(f, "lstVListaUscite"), 0);
    EXPECT_EQ(Controllo<QTreeView>(f, "lvListaFinale")->model()->headerData(2, Qt::Horizontal).toString(), "Somma");
    f->MostraRisultati({{" 1' su NA e  1' su BA", {}, "106+00000_10111111"}});
    Controllo<QCheckBox>(f, "chkSeleziona")->setChecked(true);
    Prova::Premi(f, "cmdCoperturaTotale_0");
    auto* w = Finestre::Istanza<frmCopertura>();
    ASSERT_TRUE(w);
    EXPECT_EQ(Controllo<QTreeView>(w, "lvListaFinale")->model()->headerData(2, Qt::Horizontal).toString(), "Somma");
}

} // namespace
