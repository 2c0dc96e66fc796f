#include <gtest/gtest.h>

#include <QAbstractItemModel>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QTreeView>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "riferimenti/AmbiAmboSpiaLetterale.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/frmElaborazioni.h"
#include "CostruttoreDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Controllo;
using ProvaCostruttore::Riga;
using ProvaCostruttore::Righe;
using Prova::Testo;


class AmbiAmboSpiaTest : public ::testing::Test {
protected:
    // The builder on the shipped archive with "Ambi (posiz. q.e.)", colpi 9, every monthly index.
    frmCostruttore* Apri()
    {
        amb.cartella.ArchiviSpediti().Terzine();
        EXPECT_EQ(amb.cartella.Apri(), "");
        auto* f = Finestre::Mostra<frmCostruttore>(nullptr);
        Controllo<QAbstractButton>(f, "optSpia_3")->click();
        Scegli(f, "cboTipoRicerca", "Ambi (posiz. q.e.)");
        Scegli(f, "cboIndice", "Tutti");
        Prova::Scrivi(f, "txtColpi", "9");
        return f;
    }
    static void Scegli(QWidget* f, const char* nome, const QString& voce)
    {
        auto* c = Controllo<QComboBox>(f, nome);
        const int i = c->findText(voce);
        ASSERT_GE(i, 0) << voce.toStdString();
        c->setCurrentIndex(i);
    }
    static void Ruote(QWidget* f, std::initializer_list<int> ricerca, std::initializer_list<int> gioco)
    {
        for (int w = 0; w <= 11; ++w) {
            Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(w))->setChecked(false);
            Controllo<QAbstractButton>(f, QString("chkRuotaG_%1").arg(w))->setChecked(false);
        }
        for (int w : ricerca) Controllo<QAbstractButton>(f, QString("chkRuota_%1").arg(w))->setChecked(true);
        for (int w : gioco) Controllo<QAbstractButton>(f, QString("chkRuotaG_%1").arg(w))->setChecked(true);
    }
    static void Periodo(QWidget* f, QDate da, QDate a)
    {
        Controllo<QDateEdit>(f, "DTPickerDa")->setDate(da);
        Controllo<QDateEdit>(f, "DTPickerA")->setDate(a);
    }
    Prova::AmbienteFinestre amb;
};

// The ambo typed 90 and 1 on all eleven wheels, played on Bari, over the whole archive.
TEST_F(AmbiAmboSpiaTest, AmboFissoScrittoAlRovescio)
{
    auto* f = Apri();
    Controllo<QAbstractButton>(f, "optTipoAmbi_0")->click();
    Prova::Scrivi(f, "txtAmbo_1", "90");
    Prova::Scrivi(f, "txtAmbo_2", "1");
    Ruote(f, {0, 11}, {1});
    Periodo(f, QDate(1871, 1, 7), QDate(2026, 8, 21));
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Testo(f, "txtAmbo_1"), "1");
    EXPECT_EQ(Testo(f, "txtAmbo_2"), "90");
    ASSERT_EQ(Righe(f, "lstVListaUscite"), 264);
    EXPECT_EQ(Riga(f, "lstVListaUscite", 0).mid(2, 2), QStringList({" 1-90", Riga(f, "lstVListaUscite", 0)[3]}));
    EXPECT_EQ(Testo(f, "lblSortite"), "Sortite dell'ambo 1-90 sulle ruote di ricerca nel periodo considerato:  264");
    ASSERT_EQ(Righe(f, "ListViewOrdin2"), 15);
    // Equal to the reference on the options and draws the window ran with.
    const Costruttore::ContestoRicerca c = f->Sessione().Contesto();
    const auto atteso = Riferimento::CercaAmbiAmboSpiaLetterale(c);
    ASSERT_EQ(atteso.Risultati.size(), 15u);
    for (int i = 0; i < 15; ++i) {
        const auto riga = Riga(f, "ListViewOrdin2", i);
        EXPECT_EQ(riga, Riga(atteso.Risultati[static_cast<std::size_t>(i)])) << i;
        EXPECT_TRUE(riga.last().endsWith("_0190111110")) << i;
    }
    for (const char* cmd : {"cmdCoperturaTotale_0", "cmdCoperturaTotale_1", "cmdCoperturaTotale_2"})
        EXPECT_TRUE(Controllo<QPushButton>(f, cmd)->isEnabled()) << cmd;
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    Prova::Anteprima(f, "costruttore-ambi-ambo-spia");
}

// Every ambo in turn: one algorithm per ambo, the list by "Numero", the same in ListViewOrdin3.
TEST_F(AmbiAmboSpiaTest, TuttiGliAmbi)
{
    auto* f = Apri();
    Controllo<QAbstractButton>(f, "optTipoAmbi_1")->click();
    Ruote(f, {1}, {1});
    Periodo(f, QDate(2025, 1, 1), QDate(2025, 12, 31));
    Prova::Premi(f, "cmdCalcola");
    EXPECT_TRUE(amb.messaggi.Vuoto());
    EXPECT_EQ(Righe(f, "lstVListaUscite"), 2080);
    const int n = Righe(f, "ListViewOrdin2");
    ASSERT_GT(n, 100);
    EXPECT_EQ(Righe(f, "ListViewOrdin3"), n);
    for (int i = 1; i < n; ++i) ASSERT_LT(Riga(f, "ListViewOrdin2", i - 1)[4], Riga(f, "ListViewOrdin2", i)[4]) << i;
    EXPECT_EQ(Riga(f, "ListViewOrdin3", 0), Riga(f, "ListViewOrdin2", 0));
    EXPECT_EQ(Controllo<QTreeView>(f, "ListViewOrdin2")->model()->headerData(4, Qt::Horizontal).toString(), "Ambo");
    for (const char* cmd : {"cmdCoperturaTotale_0", "cmdCoperturaTotale_1", "cmdCoperturaTotale_2"})
        EXPECT_FALSE(Controllo<QPushButton>(f, cmd)->isEnabled()) << cmd;
}

// The coverage buttons follow the fixed ambo once the sortite are read, before "Ambo errato!"
// refuses the ambo: they come back on where "Tutti i numeri" of the number spia had switched them off.
TEST_F(AmbiAmboSpiaTest, AmboErratoDopoLeCoperture)
{
    auto* f = Apri();
    Controllo<QAbstractButton>(f, "optTipoAmbi_0")->click();
    Controllo<QAbstractButton>(f, "optSpia_0")->click();
    Controllo<QAbstractButton>(f, "optTipo_1")->click();
    Controllo<QAbstractButton>(f, "optSpia_3")->click();
    ASSERT_EQ(Controllo<QComboBox>(f, "cboTipoRicerca")->currentText(), "Ambi (posiz. q.e.)");
    const char* const coperture[] = {"cmdCoperturaTotale_0", "cmdCoperturaTotale_1", "cmdCoperturaTotale_2"};
    for (const char* c : coperture) ASSERT_FALSE(Controllo<QPushButton>(f, c)->isEnabled()) << c;
    Prova::Scrivi(f, "txtAmbo_1", "12");
    Prova::Scrivi(f, "txtAmbo_2", "12");
    Prova::Premi(f, "cmdCalcola");
    ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
    EXPECT_EQ(amb.messaggi.Ultimo().testo, "Ambo errato!");
    for (const char* c : coperture) EXPECT_TRUE(Controllo<QPushButton>(f, c)->isEnabled()) << c;
}

// Refusals in the order of the search, each with its message, icon and focus; those after
// the clearing of the results leave the lists empty, the others keep them.
TEST_F(AmbiAmboSpiaTest, Rifiuti)
{
    struct Caso {
        const char* nome;
        std::function<void(QWidget*)> cambia;
        const char* messaggio;
        const char* fuoco;
        bool azzerati;
    };
    const Caso casi[] = {
        {"12 e 12", [](QWidget* f) { Prova::Scrivi(f, "txtAmbo_1", "12"); }, "Ambo errato!", "txtAmbo_1", true},
        {"0", [](QWidget* f) { Prova::Scrivi(f, "txtAmbo_1", "0"); }, "Ambo errato!", "txtAmbo_1", true},
        {"91", [](QWidget* f) { Prova::Scrivi(f, "txtAmbo_2", "91"); }, "Ambo errato!", "txtAmbo_1", true},
        {"casella vuota", [](QWidget* f) { Prova::Scrivi(f, "txtAmbo_1", ""); }, "Ambo errato!", "txtAmbo_1", true},
        {"una posizione sola",
         [](QWidget* f) {
             Controllo<QAbstractButton>(f, "optPosizioniAmbi_1")->click();
             for (int i = 6; i <= 10; ++i) Controllo<QAbstractButton>(f, QString("chkPosizione_%1").arg(i))->setChecked(i == 7);
         },
         "Scegliere almeno due posizioni estrattive !", nullptr, true},   // the option itself clears the lists
        {"colpi vuoti", [](QWidget* f) { Prova::Scrivi(f, "txtColpi", ""); }, "Inserire il n. di colpi di gioco !",
         "txtColpi", false},
        {"nessuna ruota di ricerca", [](QWidget* f) { Ruote(f, {}, {1}); }, "Scegliere almeno una ruota di ricerca !",
         nullptr, true},   // so do the wheel boxes
    };
    auto* f = Apri();
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        // A search that finds something, then the refused one.
        Controllo<QAbstractButton>(f, "optTipoAmbi_0")->click();
        Controllo<QAbstractButton>(f, "optPosizioniAmbi_0")->click();
        Prova::Scrivi(f, "txtAmbo_1", "5");
        Prova::Scrivi(f, "txtAmbo_2", "12");
        Prova::Scrivi(f, "txtColpi", "9");
        Ruote(f, {0}, {1});
        Periodo(f, QDate(2016, 8, 23), QDate(2026, 8, 21));
        amb.messaggi.Svuota();
        Prova::Premi(f, "cmdCalcola");
        ASSERT_TRUE(amb.messaggi.Vuoto());
        ASSERT_GT(Righe(f, "ListViewOrdin2"), 0);
        const QString sortite = Testo(f, "lblSortite");
        c.cambia(f);
        Prova::Premi(f, "cmdCalcola");
        ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
        EXPECT_EQ(amb.messaggi.Ultimo().testo, c.messaggio);
        EXPECT_EQ(amb.messaggi.Ultimo().Icona(), Messaggi::vbExclamation);
        if (c.fuoco) {
            ASSERT_TRUE(f->focusWidget());
            EXPECT_EQ(f->focusWidget()->objectName(), c.fuoco);
        }
        EXPECT_EQ(Righe(f, "ListViewOrdin2") == 0, c.azzerati);
        EXPECT_EQ(Testo(f, "lblSortite"), c.azzerati ? QString() : sortite);
        EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    }
}

// Stop while every ambo is searched in turn: the best of the ambi finished stay in
// ListViewOrdin3 and do not reach ListViewOrdin2; "Elaborazione parziale"; nothing else moves.
TEST_F(AmbiAmboSpiaTest, StopInTuttiGliAmbi)
{
    auto* f = Apri();
    Controllo<QAbstractButton>(f, "optTipoAmbi_1")->click();
    // Searched on the ten wheels.
    Ruote(f, {0}, {1});
    Periodo(f, QDate(1871, 1, 7), QDate(2026, 8, 21));
    Prova::Scrivi(f, "txtDataFine", "01/01/2000");
    // Stop at the engine's first progress call at which an ambo is being analysed and three are
    // finished: the engine sees it at that call.
    const bool& premuto = Prova::PremiStopAllaChiamata([](std::int64_t fatto, std::int64_t, const std::string& fase) {
        return fase.starts_with("Analisi algoritmi ") && fase.find('-') != std::string::npos && fatto >= 3;
    });
    Prova::Premi(f, "cmdCalcola");
    ASSERT_TRUE(premuto);
    EXPECT_EQ(Testo(f, "lblSortite"), "Elaborazione parziale");
    EXPECT_EQ(Righe(f, "ListViewOrdin2"), 0);
    // The ambi finished before the engine saw the stop, in ambo order: the first rows of the
    // whole run's list.
    const int parcheggiati = Righe(f, "ListViewOrdin3");
    QStringList fermati;
    for (int i = 0; i < parcheggiati; ++i) fermati << Riga(f, "ListViewOrdin3", i).join('|');
    EXPECT_GT(Righe(f, "lstVListaUscite"), 0);
    EXPECT_EQ(Testo(f, "txtDataFine"), "01/01/2000");
    EXPECT_EQ(Testo(f, "lblPrevisioni"), "");
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    EXPECT_FALSE(Lotto::StopRichiesto);
    auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
    EXPECT_TRUE(!elaborazioni || !elaborazioni->isVisible());
    Prova::Premi(f, "cmdCalcola");
    ASSERT_GT(Righe(f, "ListViewOrdin3"), parcheggiati);
    for (int i = 0; i < parcheggiati; ++i) EXPECT_EQ(fermati[i], Riga(f, "ListViewOrdin3", i).join('|')) << i;
    EXPECT_TRUE(!elaborazioni || !elaborazioni->isVisible());
}

} // namespace
