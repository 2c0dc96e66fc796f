// The windows the builder opens from its buttons and panels, and the builder itself, closed as
// users close them: the focus in one of their boxes (half a date typed into the first date box,
// where there is one), another window made the active one, then the window closed by its exit
// button and by its close box, and activated once more as a window manager does for the click
// that closed it. Nothing of the window, of its panels or of the windows it owns may run once its
// destructor has begun, no message may show, and the builder goes on.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QDate>
#include <QDateEdit>
#include <QPointer>
#include <QTest>
#include <QTreeView>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "ui/app/frmMain.h"
#include "ui/builder/PannelloRisultati.h"
#include "ui/builder/frmAlgoritmiCalcolati.h"
#include "ui/builder/frmCapoAbbinamentiCostruttore.h"
#include "ui/builder/frmCopertura.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmListaSortite.h"
#include "ui/builder/frmMultiRuota.h"
#include "ui/builder/frmReportStellvoro.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/frmElaborazioni.h"
#include "CostruttoreDiProva.h"
#include "support/ChiusuraDiProva.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

using Prova::Chiusura;
using Prova::Controllo;
using Prova::Premi;

// A click on a row of the algorithms found: its verification (and the capogioco of the panel).
void Clic(QWidget* f, int riga)
{
    auto* v = Controllo<QTreeView>(f, "ListViewOrdin2");
    QTest::mouseClick(v->viewport(), Qt::LeftButton, {}, v->visualRect(v->model()->index(riga, 0)).center());
}

// The first three algorithms found ticked, as the coverages and the forecasts want.
void Spunta(QWidget* f)
{
    auto* modello = Controllo<ListaNumerica>(f, "ListViewOrdin2")->Modello();
    for (int r = 0; r < std::min(3, modello->rowCount()); ++r) modello->ImpostaSpunta(r, true);
}

// Exactly the given wheel boxes of a row ("chkRuota" or "chkRuotaG") ticked.
void Ruote(QWidget* f, const char* fila, std::initializer_list<int> caselle)
{
    for (int w = 0; w <= 11; ++w)
        Controllo<QAbstractButton>(f, QString("%1_%2").arg(fila).arg(w))->setChecked(std::find(caselle.begin(), caselle.end(), w) != caselle.end());
}

// The searches the result windows come from, each small: the ambata of the 45 on Napoli in 2022
// (its first algorithm verified), the ambi of the 49 on Bari in the first quarter of 2024, the
// automatic search of the 45 in 2022 from Bari, played on Bari and Cagliari.
void CercaAmbate(frmCostruttore* f)
{
    Prova::Scegli(f, "cboTipoRicerca", "Ambate");
    ProvaCostruttore::Napoli45(f, QDate(2022, 1, 1), QDate(2022, 12, 31));
    Prova::Scrivi(f, "txtColpi", "9");
    Premi(f, "cmdCalcola");
    ASSERT_GT(ProvaCostruttore::Righe(f, "ListViewOrdin2"), 3);
    Spunta(f);
    Clic(f, 0);
}

void CercaAmbi(frmCostruttore* f)
{
    Prova::Scegli(f, "cboTipoRicerca", "Ambi");
    Prova::Scegli(f, "cboIndice", "Tutti");
    Ruote(f, "chkRuota", {1});
    Ruote(f, "chkRuotaG", {1});
    Prova::Scegli(f, "cboNumero", "49");
    Controllo<QDateEdit>(f, "DTPickerDa")->setDate(QDate(2024, 1, 1));
    Controllo<QDateEdit>(f, "DTPickerA")->setDate(QDate(2024, 3, 31));
    Prova::Scrivi(f, "txtColpi", "9");
    Premi(f, "cmdCalcola");
    ASSERT_GT(ProvaCostruttore::Righe(f, "ListViewOrdin2"), 0);
    Spunta(f);
}

void CercaAutomatica(frmCostruttore* f)
{
    Prova::Scegli(f, "cboTipoRicerca", "Ambate");
    ProvaCostruttore::Napoli45(f, QDate(2022, 1, 1), QDate(2022, 12, 31));
    Premi(f, "cmdRicercaAutomatica");
    Ruote(f, "chkRuota", {1});
    Ruote(f, "chkRuotaG", {1, 2});
    Controllo<QAbstractButton>(f, "optGioco_2")->setChecked(true);
    Premi(f, "cmdAvviaRicercaAutomatica");
}

// A window of the builder: the search before it, the commands that open it, where it is once
// open, and its exit button (none: only the close box closes it).
struct Apertura {
    QString nome;
    std::function<void(frmCostruttore*)> cerca;
    std::function<void(frmCostruttore*)> apri;
    std::function<QWidget*(frmCostruttore*)> finestra;
    QString uscita;
};

template <class T>
QWidget* Istanza(frmCostruttore*)
{
    return Finestre::Istanza<T>();
}

std::function<void(frmCostruttore*)> Comando(const char* nome)
{
    return [nome](frmCostruttore* f) { Premi(f, nome); };
}

// The capogioco of the verified algorithm, the numbers paired with it, then its window.
void ApriCapoAbbinamenti(frmCostruttore* f)
{
    Premi(f, "cmdAbbinamentiAmbate");
    Clic(f, 0);
    Premi(f, "cmdNumAbbinati");
    Premi(f, "cmdCapoAbbinamenti");
}

QWidget* UltimoCapoAbbinamenti(frmCostruttore* f)
{
    const auto aperte = f->findChildren<frmCapoAbbinamentiCostruttore*>();
    return aperte.isEmpty() ? nullptr : aperte.back();
}

const std::vector<Apertura>& FinestreDeiRisultati()
{
    static const std::vector<Apertura> finestre = {
        {"frmReportStellvoro", CercaAmbate, Comando("cmdReport_0"), Istanza<frmReportStellvoro>, "cmdOk"},
        {"frmDettaglioCostruttore", CercaAmbate, Comando("cmdReport_1"), Istanza<frmDettaglioCostruttore>, "cmdOk"},
        {"frmAlgoritmiCalcolati", CercaAmbate, Comando("cmdCalcoloPrevisioni"), Istanza<frmAlgoritmiCalcolati>, ""},
        {"frmListaSortite", CercaAmbate, Comando("cmdListSortite"),
         [](frmCostruttore* f) -> QWidget* { return f->Risultati().ListaSortite(); }, "cmdEsci"},
        {"frmCopertura", CercaAmbate, Comando("cmdCoperturaTotale_0"), Istanza<frmCopertura>, "cmdEsci"},
        {"frmCapoAbbinamentiCostruttore", CercaAmbate, ApriCapoAbbinamenti, UltimoCapoAbbinamenti, "cmdOk"},
        {"frmCoperturaAmbi", CercaAmbi, Comando("cmdCoperturaTotaleAmbo"), Istanza<frmCoperturaAmbi>, "cmdEsci"},
        {"frmMultiRuota", [](frmCostruttore*) {}, CercaAutomatica, Istanza<frmMultiRuota>, "cmdEsci"},
    };
    return finestre;
}

class ChiusuraFinestreCostruttoreTest : public Prova::ProgrammaAvviato {
protected:
    void PreparaCartella() override { amb.cartella.ArchiviSpediti().Terzine(); }
    void SetUp() override
    {
        Prova::ProgrammaAvviato::SetUp();
        if (!HasFatalFailure()) ApriCostruttore();
    }

    // The builder from the main window's button, as the user opens it.
    void ApriCostruttore()
    {
        Premi(principale_, "cmdStellvoro");
        Prova::ElaboraEventi();
        costruttore_ = Finestre::Istanza<frmCostruttore>();
        ASSERT_TRUE(costruttore_ && costruttore_->isVisible());
    }

    // Every window but the main window and the builder destroyed: the next case starts alone.
    void ChiudiLeAltre()
    {
        for (QWidget* w : Finestre::Aperte())
            if (w != principale_ && w != costruttore_) Finestre::Distruggi(w);
        Prova::ElaboraEventi();
    }

    // The builder goes on: no run left behind, and a search lists its algorithms again.
    void CostruttoreUtilizzabile()
    {
        ASSERT_TRUE(costruttore_);
        EXPECT_TRUE(Prova::NessunaRicercaInCorso());
        ASSERT_TRUE(Controllo<QAbstractButton>(costruttore_, "cmdCalcola")->isEnabled());
        CercaAmbate(costruttore_);
        EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
        amb.messaggi.Svuota();
    }

    // Each way of closing the window, the builder the active window meanwhile; the window opened
    // anew each time over the search that lists what it shows.
    void ChiudiInOgniModo(const Apertura& a)
    {
        SCOPED_TRACE(a.nome.toStdString());
        ASSERT_NO_FATAL_FAILURE(a.cerca(costruttore_));
        amb.messaggi.Svuota();
        const auto apri = [&] {
            a.apri(costruttore_);
            Prova::ElaboraEventi();
            return a.finestra(costruttore_);
        };
        Prova::ChiudiInOgniModo(apri, costruttore_, a.uscita, amb.messaggi, [&] {
            ASSERT_TRUE(costruttore_);
            ChiudiLeAltre();
        });
    }

    // The builder closed by the user, with the main window active meanwhile; `casella` as for
    // PassiChiusura (unnamed: the builder's first box).
    std::string ChiudiCostruttore(Chiusura chiusura, const QString& casella = {}, bool data = false)
    {
        return Prova::ChiudiComeLUtente({costruttore_, principale_, casella, data, chiusura, "cmdChiudiFinestra"});
    }

    QPointer<frmCostruttore> costruttore_;
};

TEST_F(ChiusuraFinestreCostruttoreTest, FinestreDeiRisultati)
{
    for (const Apertura& a : FinestreDeiRisultati()) {
        ChiudiInOgniModo(a);
        if (HasFatalFailure()) return;
    }
    CostruttoreUtilizzabile();
}

// The progress window closes itself when its run ends, the run stopped by its Stop: the click
// made it the active window, and a window manager activates it once more after it is hidden.
TEST_F(ChiusuraFinestreCostruttoreTest, FinestraDiAvanzamentoFermata)
{
    struct Corsa {
        const char* nome;
        std::function<void(frmCostruttore*)> prima;
        std::function<void(frmCostruttore*)> avvia;
    };
    const Corsa corse[] = {
        {"ricerca", [](frmCostruttore* f) { ProvaCostruttore::Napoli45(f, QDate(2022, 1, 1), QDate(2022, 12, 31)); },
         Comando("cmdCalcola")},
        {"ricerca automatica", [](frmCostruttore*) {}, CercaAutomatica},
    };
    for (const Corsa& c : corse) {
        SCOPED_TRACE(c.nome);
        ASSERT_NO_FATAL_FAILURE(c.prima(costruttore_));
        amb.messaggi.Svuota();
        QPointer<frmElaborazioni> elaborazioni;
        std::unique_ptr<Prova::SmontaggioOsservato> osservato;
        Prova::AllaChiamata(1, [&] {
            elaborazioni = Finestre::Istanza<frmElaborazioni>();
            if (!elaborazioni || !elaborazioni->isVisible()) return;
            osservato = std::make_unique<Prova::SmontaggioOsservato>(elaborazioni);
            QApplication::setActiveWindow(elaborazioni);
            auto* stop = Controllo<QAbstractButton>(elaborazioni, "cmdStop");
            QTest::mouseClick(stop, Qt::LeftButton, {}, stop->rect().center());
        });
        c.avvia(costruttore_);
        RicercaInCorso::AllaChiamata({}, {});
        ASSERT_TRUE(osservato) << "nessuna finestra di avanzamento";
        if (elaborazioni && !elaborazioni->isVisible()) QApplication::setActiveWindow(elaborazioni);
        Prova::ElaboraEventi();
        EXPECT_EQ(osservato->Intrusioni().join("; ").toStdString(), "");
        EXPECT_TRUE(osservato->Distrutta());
        EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
        amb.messaggi.Svuota();
        QApplication::setActiveWindow(costruttore_);
        ChiudiLeAltre();
    }
    CostruttoreUtilizzabile();
}

// The builder closed with its result windows open, the focus in a box of one of them (the
// capogioco's), by its exit button and by its close box: as it is, after a search stopped, and
// after a close refused while a search ran (Stop pressed then).
TEST_F(ChiusuraFinestreCostruttoreTest, CostruttoreConLeFinestreAperte)
{
    enum class Dopo { Niente, RicercaFermata, ChiusuraRifiutata };
    for (const Dopo dopo : {Dopo::Niente, Dopo::RicercaFermata, Dopo::ChiusuraRifiutata})
        for (const Chiusura chiusura : {Chiusura::PulsanteDiUscita, Chiusura::CasellaDiChiusura}) {
            SCOPED_TRACE(std::string(dopo == Dopo::Niente           ? "finestre aperte"
                                     : dopo == Dopo::RicercaFermata ? "ricerca fermata"
                                                                    : "chiusura rifiutata") +
                         (chiusura == Chiusura::PulsanteDiUscita ? ", cmdChiudiFinestra" : ", casella di chiusura"));
            if (!costruttore_) {
                ASSERT_NO_FATAL_FAILURE(ApriCostruttore());
            }
            ASSERT_NO_FATAL_FAILURE(CercaAmbate(costruttore_));
            std::vector<QPointer<QWidget>> aperte;
            for (const Apertura& a : FinestreDeiRisultati()) {
                if (a.nome == "frmCoperturaAmbi" || a.nome == "frmMultiRuota") continue;
                a.apri(costruttore_);
                Prova::ElaboraEventi();
                aperte.emplace_back(a.finestra(costruttore_));
                ASSERT_TRUE(aperte.back() && aperte.back()->isVisible()) << a.nome.toStdString();
            }
            EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
            if (dopo == Dopo::RicercaFermata) {
                ASSERT_TRUE(Prova::PremiEFerma(costruttore_, "cmdCalcola"));
            } else if (dopo == Dopo::ChiusuraRifiutata) {
                Prova::AllaChiamata(1, [&] {
                    costruttore_->close();
                    Prova::PremiStop();
                });
                Premi(costruttore_, "cmdCalcola");
                RicercaInCorso::AllaChiamata({}, {});
                ASSERT_TRUE(costruttore_);
                ASSERT_EQ(amb.messaggi.Tutti().size(), 1u);
                EXPECT_EQ(amb.messaggi.Ultimo().testo, RicercaInCorso::TestoChiusuraRifiutata);
            }
            ASSERT_TRUE(Prova::NessunaRicercaInCorso());
            amb.messaggi.Svuota();
            EXPECT_EQ(ChiudiCostruttore(chiusura, "txtRuote"), "");
            EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
            amb.messaggi.Svuota();
            for (const auto& w : aperte) EXPECT_FALSE(w) << "rimasta: " << w->objectName().toStdString();
            ASSERT_TRUE(principale_);
        }
    ASSERT_NO_FATAL_FAILURE(ApriCostruttore());
    CostruttoreUtilizzabile();
}

// The builder alone, closed after no search and after a search stopped, with the focus in its
// first box and with half a date typed into its first date box.
TEST_F(ChiusuraFinestreCostruttoreTest, CostruttoreDopoUnaRicercaOSenza)
{
    for (const bool fermata : {false, true})
        for (const Chiusura chiusura : {Chiusura::PulsanteDiUscita, Chiusura::CasellaDiChiusura})
            for (const bool data : {false, true}) {
                if (!costruttore_) {
                    ASSERT_NO_FATAL_FAILURE(ApriCostruttore());
                }
                if (fermata) {
                    ProvaCostruttore::Napoli45(costruttore_, QDate(2022, 1, 1), QDate(2022, 12, 31));
                    ASSERT_TRUE(Prova::PremiEFerma(costruttore_, "cmdCalcola"));
                    ASSERT_TRUE(Prova::NessunaRicercaInCorso());
                }
                amb.messaggi.Svuota();
                const QString casella = Prova::CaselleDellaFinestra(costruttore_, data).value(0);
                SCOPED_TRACE(std::string(fermata ? "ricerca fermata" : "nessuna ricerca") +
                             (chiusura == Chiusura::PulsanteDiUscita ? ", cmdChiudiFinestra" : ", casella di chiusura") +
                             ", fuoco in " + casella.toStdString() + (data ? " (data a metà)" : ""));
                ASSERT_FALSE(casella.isEmpty());
                EXPECT_EQ(ChiudiCostruttore(chiusura, casella, data), "");
                EXPECT_TRUE(amb.messaggi.Vuoto()) << amb.messaggi.Ultimo().testo;
                amb.messaggi.Svuota();
                ASSERT_TRUE(principale_);
            }
    ASSERT_NO_FATAL_FAILURE(ApriCostruttore());
    CostruttoreUtilizzabile();
}

} // namespace
