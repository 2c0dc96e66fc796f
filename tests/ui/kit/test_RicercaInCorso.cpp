#include <gtest/gtest.h>

#include <QCheckBox>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <chrono>
#include <functional>
#include <thread>

#include "core/app/Lotto.h"
#include "core/base/Avanzamento.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/frmElaborazioni.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// An engine that works through `totale` items of about 0.1 ms each, or until told to stop.
struct EsitoFinto {
    std::int64_t fatti = 0;
    bool parziale = false;
};
EsitoFinto MotoreFinto(std::int64_t totale, const Avanzamento& avanzamento)
{
    Cadenza avanti(avanzamento);
    for (std::int64_t i = 0; i < totale; ++i) {
        if (!avanti(i, totale)) return {i, true};
        std::this_thread::sleep_for(std::chrono::microseconds(100));
    }
    avanti.Subito(totale, totale);
    return {totale, false};
}

// A search window: options, its start and cancel buttons, its own progress bar.
struct FinestraDiRicerca : QWidget {
    FinestraDiRicerca()
    {
        setObjectName("frmRicercaFinta");
        auto* l = new QVBoxLayout(this);
        const auto aggiungi = [&](QWidget* w, const char* nome) {
            w->setObjectName(nome);
            l->addWidget(w);
        };
        aggiungi(new QLineEdit, "txtNumero");
        aggiungi(new QCheckBox, "chkRuota_0");
        aggiungi(new QPushButton, "cmdCalcola");
        aggiungi(new QPushButton, "cmdAnnulla");
        aggiungi(new QCheckBox, "chkSpento");
        findChild<QWidget*>("chkSpento")->setEnabled(false);
        barra = new QProgressBar;
        barra->setObjectName("ProgressBar1");
        l->addWidget(barra);
    }
    QProgressBar* barra;
};

class RicercaInCorsoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        Lotto::Azzera();
        finestra = new FinestraDiRicerca;
        Finestre::Registra(finestra);
        finestra->show();
    }
    void TearDown() override
    {
        Lotto::RicercaAutomaticaInCorso = false;
        delete finestra;
    }
    bool Abilitato(const char* nome) { return Prova::Controllo(finestra, nome)->isEnabled(); }

    Prova::AmbienteFinestre amb;
    FinestraDiRicerca* finestra = nullptr;
};

TEST_F(RicercaInCorsoTest, StopDallaFinestraDiAvanzamento)
{
    struct Durante {
        bool visto = false, secondaAvviata = true, chiusaFinestra = true, chiusaElaborazioni = true;
        bool inputAbilitati = true, annullaAbilitato = false, spentoAbilitato = true;
        QString descrizione;
        int barra = 0;
    } durante;
    bool stopPremuto = false;
    int proseguiteDopoLoStop = 0;
    EsitoFinto esito;
    bool fermata = false;
    {
        RicercaInCorso run(finestra, "Analisi algoritmi...", finestra->barra);
        ASSERT_TRUE(run.Avviata());
        EXPECT_TRUE(Lotto::ElaborazioneInCorso);
        QTimer::singleShot(150, [&] {
            auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
            durante.visto = elaborazioni && elaborazioni->isVisible();
            if (elaborazioni) durante.descrizione = Prova::Testo(elaborazioni, "lblDescrizioneJob");
            {
                RicercaInCorso seconda(finestra, "Altra ricerca");
                durante.secondaAvviata = seconda.Avviata() || seconda.Avanzamento()(0, 10);
            }
            durante.chiusaFinestra = finestra->close();
            durante.chiusaElaborazioni = elaborazioni && elaborazioni->close();
            durante.inputAbilitati = Abilitato("txtNumero") || Abilitato("chkRuota_0") || Abilitato("cmdCalcola");
            durante.annullaAbilitato = Abilitato("cmdAnnulla");
            durante.spentoAbilitato = Abilitato("chkSpento");
            durante.barra = finestra->barra->value();
            Prova::Anteprima(finestra, "RicercaInCorso");
            if (elaborazioni) Prova::Anteprima(elaborazioni, "RicercaInCorso_frmElaborazioni");
            if (elaborazioni) Prova::Premi(elaborazioni, "cmdStop");
            stopPremuto = true;
        });
        esito = MotoreFinto(1'000'000'000, [&](std::int64_t f, std::int64_t t) {
            const bool avanti = run.Avanzamento()(f, t);
            if (stopPremuto && avanti) ++proseguiteDopoLoStop;
            return avanti;
        });
        fermata = run.Fermata();
    }
    ASSERT_TRUE(stopPremuto);
    EXPECT_TRUE(esito.parziale);
    EXPECT_TRUE(fermata);
    EXPECT_EQ(proseguiteDopoLoStop, 0) << "the first check after Stop ends the run";
    EXPECT_TRUE(durante.visto);
    EXPECT_EQ(durante.descrizione, "Analisi algoritmi...");
    EXPECT_FALSE(durante.secondaAvviata);
    EXPECT_FALSE(durante.chiusaFinestra);
    EXPECT_FALSE(durante.chiusaElaborazioni);
    EXPECT_FALSE(durante.inputAbilitati);
    EXPECT_TRUE(durante.annullaAbilitato);
    EXPECT_FALSE(durante.spentoAbilitato);
    EXPECT_GT(durante.barra, 0);

    // Afterwards: flags clear, bar back to zero, progress window closed, the window as it was.
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    EXPECT_FALSE(Lotto::StopRichiesto);
    EXPECT_TRUE(Lotto::StopRicercaAutomatica) << "left for the automatic search to see";
    EXPECT_EQ(finestra->barra->value(), 0);
    Prova::ElaboraEventi();
    EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
    EXPECT_TRUE(Abilitato("txtNumero") && Abilitato("chkRuota_0") && Abilitato("cmdCalcola"));
    EXPECT_FALSE(Abilitato("chkSpento")) << "a control disabled before stays disabled";
}

TEST_F(RicercaInCorsoTest, RicercaCompletaNonFermata)
{
    Lotto::StopRichiesto = true;   // Stop pressed while nothing ran: the next run clears it
    RicercaInCorso* run = new RicercaInCorso(finestra, "Ricerca", finestra->barra);
    ASSERT_TRUE(run->Avviata());
    EXPECT_FALSE(Lotto::StopRichiesto);
    const auto esito = MotoreFinto(500, run->Avanzamento());
    EXPECT_FALSE(esito.parziale);
    EXPECT_FALSE(run->Fermata());
    EXPECT_EQ(finestra->barra->value(), finestra->barra->maximum()) << "the last step is always shown";
    delete run;
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    EXPECT_TRUE(finestra->close()) << "closes again once the run is over";
}

TEST_F(RicercaInCorsoTest, RicercaAutomaticaTieneApertaLaFinestraDiAvanzamento)
{
    // Without an automatic search's window, a driven run opens none.
    Lotto::RicercaAutomaticaInCorso = true;
    {
        RicercaInCorso run(finestra, "Analisi algoritmi...");
        ASSERT_TRUE(run.Avviata());
        EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
    }
    Lotto::RicercaAutomaticaInCorso = false;

    // The series shows it and locks the window for its whole run; each search it drives
    // names its stage there and leaves both as they are.
    {
        RicercheAutomatiche serie(finestra, "Ricerca automatica");
        ASSERT_TRUE(serie.Avviate());
        EXPECT_TRUE(Lotto::RicercaAutomaticaInCorso);
        auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
        ASSERT_TRUE(elaborazioni && elaborazioni->isVisible());
        RicercheAutomatiche seconda(finestra, "Altra serie");
        EXPECT_FALSE(seconda.Avviate());
        int ricerche = 0;
        for (const char* descrizione : {"Prima ricerca", "Seconda ricerca", "Terza ricerca"}) {
            if (serie.Fermate()) break;
            {
                RicercaInCorso run(finestra, descrizione);
                ASSERT_TRUE(run.Avviata());
                ++ricerche;
                EXPECT_EQ(Prova::Testo(elaborazioni, "lblDescrizioneJob"), descrizione);
                // The second search is stopped from the progress window.
                if (ricerche == 2) QTimer::singleShot(0, [&] { Prova::Premi(elaborazioni, "cmdStop"); });
                MotoreFinto(ricerche == 2 ? 1'000'000'000 : 10, run.Avanzamento());
            }
            Prova::ElaboraEventi();
            ASSERT_EQ(Finestre::Istanza<frmElaborazioni>(), elaborazioni);
            EXPECT_TRUE(elaborazioni->isVisible());
            EXPECT_FALSE(Abilitato("txtNumero") || Abilitato("cmdCalcola")) << "kept disabled between searches";
            EXPECT_TRUE(Abilitato("cmdAnnulla"));
            EXPECT_FALSE(finestra->close());
        }
        EXPECT_EQ(ricerche, 2) << "Stop ends the series after the search in progress";
    }
    EXPECT_FALSE(Lotto::RicercaAutomaticaInCorso);
    Prova::ElaboraEventi();
    EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
    EXPECT_TRUE(Abilitato("txtNumero") && Abilitato("cmdCalcola"));
    EXPECT_FALSE(Abilitato("chkSpento"));
}

} // namespace
