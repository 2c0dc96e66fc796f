#include <gtest/gtest.h>

#include <QAbstractEventDispatcher>
#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QThread>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <atomic>
#include <chrono>
#include <climits>
#include <functional>
#include <memory>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Avanzamento.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/frmElaborazioni.h"
#include "support/FinestreDiProva.h"
#include "support/ServiziDiProva.h"

namespace {

// An engine that works through `totale` items of about 0.1 ms each, or until told to stop;
// with `fili` threads it shares the items among them, each thread with its own cadence.
struct EsitoFinto {
    std::int64_t fatti = 0;
    bool parziale = false;
};
EsitoFinto MotoreFinto(std::int64_t totale, const Avanzamento& avanzamento, int fili = 1)
{
    std::atomic<std::int64_t> prossimo{0}, fatti{0};
    std::atomic<bool> parziale{false};
    const auto lavora = [&] {
        Cadenza avanti(avanzamento);
        for (std::int64_t i = prossimo++; i < totale; i = prossimo++) {
            if (!avanti(fatti, totale)) {
                parziale = true;
                return;
            }
            std::this_thread::sleep_for(std::chrono::microseconds(100));
            ++fatti;
        }
        avanti.Subito(fatti, totale);
    };
    if (fili == 1) {
        lavora();
    } else {
        std::vector<std::thread> filo;
        for (int f = 0; f < fili; ++f) filo.emplace_back(lavora);
        for (auto& t : filo) t.join();
    }
    return {fatti, parziale};
}

// The two ways a handler runs its engine in a run.
enum class Modo { Sincrono, SuUnFilo };
const char* Nome(Modo m) { return m == Modo::Sincrono ? "sincrono" : "Esegui"; }
EsitoFinto Cerca(RicercaInCorso& run, Modo modo, std::int64_t totale)
{
    if (modo == Modo::Sincrono) return MotoreFinto(totale, run.Avanzamento());
    return run.Esegui([totale](const Avanzamento& avanti) { return MotoreFinto(totale, avanti); });
}

// A search window: options, its start and cancel buttons, its own progress bar. Its
// cmdAnnulla presses Stop as the progress window's does.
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
        auto* annulla = new QPushButton;
        aggiungi(annulla, "cmdAnnulla");
        connect(annulla, &QPushButton::clicked, this, [this] { Finestre::Carica<frmElaborazioni>(this)->cmdStop_Click(); });
        aggiungi(new QCheckBox, "chkSpento");
        findChild<QWidget*>("chkSpento")->setEnabled(false);
        barra = new QProgressBar;
        barra->setObjectName("ProgressBar1");
        l->addWidget(barra);
    }
    QProgressBar* barra;
};

// What a run shows while it works.
struct Durante {
    bool visto = false, secondaAvviata = true, chiusaFinestra = true, chiusaElaborazioni = true;
    bool inputAbilitati = true, annullaAbilitato = false, spentoAbilitato = true;
    QString descrizione;
    int barra = 0;
    std::vector<std::string> messaggi;   // shown by the refused closes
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

    // Reads the windows during a run, and tries what the run must refuse: a second run,
    // closing the window and the progress window.
    Durante Osserva()
    {
        Durante d;
        auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
        d.visto = elaborazioni && elaborazioni->isVisible();
        if (elaborazioni) d.descrizione = Prova::Testo(elaborazioni, "lblDescrizioneJob");
        {
            RicercaInCorso seconda(finestra, "Altra ricerca");
            // Its callbacks answer stop at once, should an engine be started anyway.
            d.secondaAvviata = seconda.Avviata() || seconda.Avanzamento()(0, 10) ||
                               seconda.Esegui([](const Avanzamento& a) { return a(0, 10); });
        }
        amb.messaggi.Svuota();
        d.chiusaFinestra = finestra->close();
        d.chiusaElaborazioni = elaborazioni && elaborazioni->close();
        d.messaggi = amb.messaggi.Testi();
        d.inputAbilitati = Abilitato("txtNumero") || Abilitato("chkRuota_0") || Abilitato("cmdCalcola");
        d.annullaAbilitato = Abilitato("cmdAnnulla");
        d.spentoAbilitato = Abilitato("chkSpento");
        d.barra = finestra->barra->value();
        return d;
    }
    static void VerificaDurante(const Durante& d)
    {
        EXPECT_TRUE(d.visto);
        EXPECT_EQ(d.descrizione, "Analisi algoritmi...");
        EXPECT_FALSE(d.secondaAvviata);
        EXPECT_FALSE(d.chiusaFinestra);
        EXPECT_FALSE(d.chiusaElaborazioni);
        // Neither close is left unanswered: each says why, and how the run ends.
        const std::string perche = "Ricerca in corso: premere Stop per interromperla prima di chiudere la finestra.";
        EXPECT_EQ(d.messaggi, (std::vector<std::string>{perche, perche}));
        EXPECT_FALSE(d.inputAbilitati);
        EXPECT_TRUE(d.annullaAbilitato);
        EXPECT_FALSE(d.spentoAbilitato);
        EXPECT_GT(d.barra, 0);
    }
    // After a stopped run: flags clear, bar back to zero, progress window closed, the window
    // as it was.
    void VerificaDopoLoStop()
    {
        EXPECT_FALSE(Lotto::ElaborazioneInCorso);
        EXPECT_FALSE(Lotto::StopRichiesto);
        EXPECT_TRUE(Lotto::StopRicercaAutomatica) << "left for the automatic search to see";
        EXPECT_EQ(finestra->barra->value(), 0);
        Prova::ElaboraEventi();
        EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
        EXPECT_TRUE(Abilitato("txtNumero") && Abilitato("chkRuota_0") && Abilitato("cmdCalcola"));
        EXPECT_FALSE(Abilitato("chkSpento")) << "a control disabled before stays disabled";
    }

    Prova::AmbienteFinestre amb;
    FinestraDiRicerca* finestra = nullptr;
};

TEST_F(RicercaInCorsoTest, StopDallaFinestraDiAvanzamento)
{
    Durante durante;
    bool stopPremuto = false;
    int proseguiteDopoLoStop = 0;
    EsitoFinto esito;
    bool fermata = false;
    {
        RicercaInCorso run(finestra, "Analisi algoritmi...", finestra->barra);
        ASSERT_TRUE(run.Avviata());
        EXPECT_TRUE(Lotto::ElaborazioneInCorso);
        QTimer::singleShot(150, [&] {
            durante = Osserva();
            auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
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
    VerificaDurante(durante);
    VerificaDopoLoStop();
}

// The engine on a worker thread, one thread or several: the window locked as in a synchronous
// run; Stop, from the progress window or from the window's cmdAnnulla, reaches every thread
// of the engine at once: no progress call made after the press is answered "go on", and the
// engine returns its partial result.
TEST_F(RicercaInCorsoTest, StopFermaIlMotoreSulSuoFilo)
{
    struct Caso {
        bool dallaFinestra;   // cmdAnnulla of the window, or Stop of the progress window
        int fili;
        // The progress window was loaded before the run, by a press of cmdAnnulla while
        // nothing ran: the run shows that one, and its Stop reaches the engine all the same.
        bool caricataPrima = false;
    };
    for (const Caso c : {Caso{false, 1}, Caso{true, 1}, Caso{false, 4}, Caso{false, 1, true}}) {
        SCOPED_TRACE(testing::Message() << (c.dallaFinestra ? "cmdAnnulla" : "cmdStop") << ", fili " << c.fili
                                        << (c.caricataPrima ? ", finestra caricata prima" : ""));
        QPointer<frmElaborazioni> caricata;
        if (c.caricataPrima) {
            Prova::Premi(finestra, "cmdAnnulla");
            caricata = Finestre::Istanza<frmElaborazioni>();
            ASSERT_TRUE(caricata && !caricata->isVisible());
        }
        Durante durante;
        bool rientroRifiutato = false;
        std::atomic<bool> stopPremuto{false};
        std::atomic<int> proseguiteDopoLoStop{0};
        EsitoFinto esito;
        bool fermata = false;
        {
            RicercaInCorso run(finestra, "Analisi algoritmi...", finestra->barra);
            ASSERT_TRUE(run.Avviata());
            // At the engine's third progress call, whatever the machine's load.
            Prova::AllaChiamata(3, [&] {
                durante = Osserva();
                try {
                    run.Esegui([](const Avanzamento&) { return 0; });
                } catch (const std::logic_error&) {
                    rientroRifiutato = true;
                }
                auto premi = [&] {
                    if (c.dallaFinestra) Prova::Premi(finestra, "cmdAnnulla");
                    else Prova::PremiStop();
                    stopPremuto = Lotto::StopRichiesto;
                };
                // Between two ticks, where only the progress window's own signal tells the
                // engine at once.
                if (c.caricataPrima) QTimer::singleShot(0, finestra, premi);
                else premi();
            });
            // Unstopped, it would run for seconds.
            esito = run.Esegui([&](const Avanzamento& avanti) {
                return MotoreFinto(100'000, [&](std::int64_t f, std::int64_t t) {
                    const bool dopoLoStop = stopPremuto;
                    const bool prosegui = avanti(f, t);
                    if (dopoLoStop && prosegui) ++proseguiteDopoLoStop;
                    return prosegui;
                }, c.fili);
            });
            fermata = run.Fermata();
            EXPECT_TRUE(Lotto::ElaborazioneInCorso) << "until the run ends";
            if (c.caricataPrima) {
                EXPECT_EQ(Finestre::Istanza<frmElaborazioni>(), caricata.data());
            }
        }
        ASSERT_TRUE(stopPremuto);
        EXPECT_EQ(proseguiteDopoLoStop, 0);
        EXPECT_TRUE(rientroRifiutato) << "one engine at a time";
        EXPECT_TRUE(esito.parziale);
        EXPECT_TRUE(fermata);
        VerificaDurante(durante);
        VerificaDopoLoStop();
    }
}

// While the engine works on its thread the window's event loop runs: timers fire, the bar
// moves, and every change of the bar and of the progress window is made on the window's
// thread; the engine's stage text reaches the progress window. The engine ends when the
// window's timer has seen all that, so the test waits on events, not on time.
TEST_F(RicercaInCorsoTest, EseguiTieneVivaLaFinestra)
{
    RicercaInCorso run(finestra, "Analisi algoritmi...", finestra->barra);
    ASSERT_TRUE(run.Avviata());
    auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
    ASSERT_TRUE(elaborazioni);
    const auto fase = run.Fase();
    fase("Preparazione");   // on the window's thread: shown at once
    EXPECT_EQ(Prova::Testo(elaborazioni, "lblDescrizioneJob"), "Preparazione");

    QThread* const filoFinestra = QThread::currentThread();
    std::vector<QThread*> filiDellaBarra;
    std::vector<int> valori;
    std::set<int> valoriDurante;
    std::atomic<bool> inCorso{false}, rilascia{false};
    QObject::connect(
        finestra->barra, &QProgressBar::valueChanged, finestra->barra,
        [&](int valore) {
            filiDellaBarra.push_back(QThread::currentThread());
            valori.push_back(valore);
            if (inCorso) valoriDurante.insert(valore);
        },
        Qt::DirectConnection);
    int battitiDurante = 0;
    QString faseVista;
    QTimer orologio;
    QObject::connect(&orologio, &QTimer::timeout, [&] {
        if (!inCorso) return;
        ++battitiDurante;
        faseVista = Prova::Testo(elaborazioni, "lblDescrizioneJob");
        if (battitiDurante >= 3 && valoriDurante.size() >= 2 && faseVista.startsWith("Analisi algoritmi: numero"))
            rilascia = true;
    });
    orologio.start(5);

    std::thread::id filoMotore;
    constexpr std::int64_t totale = 200'000;
    const std::int64_t fatti = run.Esegui([&](const Avanzamento& avanti) {
        filoMotore = std::this_thread::get_id();
        inCorso = true;
        fase("Analisi algoritmi: numero 25 di 90");
        std::int64_t i = 0;
        for (; i < totale && !rilascia; ++i) {
            if (!avanti(i, totale)) break;
            std::this_thread::sleep_for(std::chrono::microseconds(100));
        }
        inCorso = false;
        return i;
    });
    orologio.stop();

    EXPECT_TRUE(rilascia) << "the window's timer saw the run";
    EXPECT_LT(fatti, totale);
    EXPECT_NE(filoMotore, std::this_thread::get_id());
    EXPECT_GE(battitiDurante, 3);
    EXPECT_GE(valoriDurante.size(), 2u);
    EXPECT_EQ(faseVista, "Analisi algoritmi: numero 25 di 90");
    ASSERT_FALSE(filiDellaBarra.empty());
    for (QThread* t : filiDellaBarra) EXPECT_EQ(t, filoFinestra);
    ASSERT_GE(valori.size(), 2u);
    EXPECT_EQ(valori[valori.size() - 2], fatti - 1) << "the last progress is always shown";
    EXPECT_EQ(valori.back(), finestra->barra->maximum()) << "then the finished run's bar stands at its end";
    EXPECT_FALSE(run.Fermata());
}

// An engine's exception comes out of Esegui on the window's thread; the run stays in
// progress until it ends, and then ends as any other.
TEST_F(RicercaInCorsoTest, EccezioneDelMotoreEsceDaEsegui)
{
    {
        RicercaInCorso run(finestra, "Ricerca", finestra->barra);
        ASSERT_TRUE(run.Avviata());
        std::string messaggio;
        try {
            run.Esegui([](const Avanzamento& avanti) -> int {
                avanti(1, 10);
                throw std::runtime_error("archivio illeggibile");
            });
        } catch (const std::runtime_error& e) {
            messaggio = e.what();
        }
        EXPECT_EQ(messaggio, "archivio illeggibile");
        EXPECT_TRUE(Lotto::ElaborazioneInCorso);
        EXPECT_FALSE(Abilitato("cmdCalcola"));
        EXPECT_EQ(run.Esegui([](const Avanzamento&) { return 7; }), 7) << "a later stage runs";
        EXPECT_FALSE(run.Fermata());
    }
    EXPECT_FALSE(Lotto::ElaborazioneInCorso);
    EXPECT_TRUE(Abilitato("cmdCalcola"));
    EXPECT_TRUE(finestra->close());
}

// A bar counts in int: a total beyond it is shown scaled, the last step at the bar's end.
TEST_F(RicercaInCorsoTest, TotaleEnormeInScala)
{
    constexpr std::int64_t totale = 1'000'000'000'000;
    const auto motore = [](const Avanzamento& avanti) {
        avanti(totale / 2, totale);
        return avanti(totale, totale);
    };
    for (const Modo modo : {Modo::Sincrono, Modo::SuUnFilo}) {
        SCOPED_TRACE(Nome(modo));
        finestra->barra->reset();
        {
            RicercaInCorso run(finestra, "Ricerca", finestra->barra);
            EXPECT_TRUE(modo == Modo::Sincrono ? motore(run.Avanzamento()) : run.Esegui(motore));
        }
        EXPECT_EQ(finestra->barra->maximum(), totale / (totale / INT_MAX + 1));
        EXPECT_EQ(finestra->barra->value(), finestra->barra->maximum());
    }
}

// An engine on several threads: the report of a slower thread (72 of 100) may be the last
// one recorded after the final count, or the last call may be skipped by the pacing. A
// finished run ends its bar at the end all the same; a stopped one puts it back to zero.
TEST_F(RicercaInCorsoTest, BarraAllaFineDopoUnaRicercaFinita)
{
    struct Caso {
        const char* nome;
        std::vector<std::int64_t> resoconti;   // the counts reported, in order, of 100
    };
    for (const Caso& c : {Caso{"ultimo resoconto di un filo in ritardo", {40, 100, 72}},
                          Caso{"ultimo passo saltato dal ritmo", {10, 72}},
                          Caso{"nessun resoconto", {}}}) {
        SCOPED_TRACE(c.nome);
        finestra->barra->setRange(0, 100);
        finestra->barra->setValue(0);
        {
            RicercaInCorso run(finestra, "Ricerca", finestra->barra);
            run.Esegui([&](const Avanzamento& avanti) {
                for (std::int64_t f : c.resoconti) avanti(f, 100);
            });
            EXPECT_EQ(finestra->barra->value(), finestra->barra->maximum()) << "as soon as Esegui returns";
        }
        EXPECT_EQ(finestra->barra->value(), finestra->barra->maximum());
    }
    {
        RicercaInCorso run(finestra, "Ricerca", finestra->barra);
        run.Esegui([](const Avanzamento& avanti) {
            RicercaInCorso::StopPremuto();
            avanti(72, 100);
        });
        EXPECT_TRUE(run.Fermata());
    }
    EXPECT_EQ(finestra->barra->value(), 0);
}

// Stop pressed at a chosen progress call of the engine (Prova::AllaChiamata), on the window's
// thread while the engine waits at that call: that very call answers stop and the calls before
// it go on, in a synchronous run and on the engine's thread alike, whatever the machine's load.
// While such a call is armed the engines are asked to call at every step.
TEST_F(RicercaInCorsoTest, StopAllaChiamataScelta)
{
    const auto motore = [](const Avanzamento& avanti) {
        for (std::int64_t i = 1; i <= 1000; ++i)
            if (!avanti(i, 1000)) return i;
        return std::int64_t{0};
    };
    for (const Modo modo : {Modo::Sincrono, Modo::SuUnFilo}) {
        SCOPED_TRACE(Nome(modo));
        std::int64_t fermataAlla = 0;
        bool sulFiloDellaFinestra = false;
        {
            RicercaInCorso run(finestra, "Analisi algoritmi...", finestra->barra);
            Prova::AllaChiamata(5, [&] {
                sulFiloDellaFinestra = QThread::currentThread() == finestra->thread();
                Prova::PremiStop();
            });
            EXPECT_EQ(RicercaInCorso::IntervalloAvanzamento(), std::chrono::nanoseconds(0));
            fermataAlla = modo == Modo::Sincrono ? motore(run.Avanzamento()) : run.Esegui(motore);
            EXPECT_TRUE(run.Fermata());
            EXPECT_EQ(RicercaInCorso::IntervalloAvanzamento(), Cadenza::Intervallo) << "once the call came";
        }
        EXPECT_EQ(fermataAlla, 5);
        EXPECT_TRUE(sulFiloDellaFinestra);
        VerificaDopoLoStop();
    }
}

// A run started right after another ended, before the event loop ran (the old progress
// window closed but not yet destroyed), has a progress window of its own for its whole run.
TEST_F(RicercaInCorsoTest, RicercaSubitoDopoUnaFermata)
{
    for (const Modo modo : {Modo::Sincrono, Modo::SuUnFilo}) {
        SCOPED_TRACE(Nome(modo));
        // Each run, unstopped, would take seconds.
        {
            RicercaInCorso prima(finestra, "Prima ricerca");
            Prova::AllaPausa(1, [] { Prova::PremiStop(); });
            EXPECT_TRUE(Cerca(prima, modo, 50'000).parziale);
        }
        QString descrizione;
        bool stopPremuto = false;
        {
            RicercaInCorso seconda(finestra, "Seconda ricerca");
            ASSERT_TRUE(seconda.Avviata());
            Prova::AllaPausa(2, [&] {
                if (auto* e = Finestre::Istanza<frmElaborazioni>(); e && e->isVisible())
                    descrizione = Prova::Testo(e, "lblDescrizioneJob");
                stopPremuto = Prova::PremiStop();
            });
            EXPECT_TRUE(Cerca(seconda, modo, 50'000).parziale);
        }
        EXPECT_EQ(descrizione, "Seconda ricerca");
        EXPECT_TRUE(stopPremuto);
        Prova::ElaboraEventi();
        EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
    }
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

    // The series shows it and locks the window for its whole run; each search it drives,
    // synchronous or on a worker thread, names its stage there and leaves both as they are.
    for (const Modo modo : {Modo::Sincrono, Modo::SuUnFilo}) {
        SCOPED_TRACE(Nome(modo));
        Lotto::StopRicercaAutomatica = false;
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
                    Cerca(run, modo, ricerche == 2 ? 1'000'000'000 : 10);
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
        EXPECT_TRUE(Abilitato("txtNumero") && Abilitato("cmdCalcola"));
        EXPECT_FALSE(Abilitato("chkSpento"));
        // No event-loop turn here: the next series starts while this one's window awaits deletion.
    }
    Prova::ElaboraEventi();
    EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
}

} // namespace

namespace {

// Esc, where the run listens to it, answers stop at the engine's next call in both ways of
// running: held from the start, at the first call; pressed during the run, at the call after
// it. A run that does not listen to it goes on.
TEST_F(RicercaInCorsoTest, EscFermaLaRicercaCheLoAscolta)
{
    const auto motore = [](const Avanzamento& avanti) {
        std::int64_t fatti = 0;
        while (fatti < 5 && avanti(fatti, 5)) ++fatti;
        return fatti;
    };
    for (Modo modo : {Modo::Sincrono, Modo::SuUnFilo})
        for (bool ascolta : {true, false}) {
            SCOPED_TRACE(std::string(Nome(modo)) + (ascolta ? " ascolta" : " non ascolta"));
            amb.tastoEsc.premuto = true;
            RicercaInCorso run(finestra, "Analisi algoritmi...", finestra->barra);
            if (ascolta) run.FermaConEsc();
            const std::int64_t fatti = modo == Modo::Sincrono ? motore(run.Avanzamento()) : run.Esegui(motore);
            EXPECT_EQ(fatti, ascolta ? 0 : 5);
            EXPECT_EQ(run.Fermata(), ascolta);
            amb.tastoEsc.premuto = false;
        }
    // Pressed at the second pause of a long run.
    for (Modo modo : {Modo::Sincrono, Modo::SuUnFilo}) {
        SCOPED_TRACE(Nome(modo));
        EsitoFinto esito;
        {
            RicercaInCorso run(finestra, "Analisi algoritmi...", finestra->barra);
            run.FermaConEsc();
            Prova::AllaPausa(2, [&] { amb.tastoEsc.premuto = true; });
            esito = Cerca(run, modo, 1'000'000);
            EXPECT_TRUE(run.Fermata());
        }
        EXPECT_TRUE(esito.parziale);
        EXPECT_LT(esito.fatti, 1'000'000);
        EXPECT_FALSE(Lotto::ElaborazioneInCorso);
        EXPECT_EQ(finestra->barra->value(), 0);
        EXPECT_TRUE(Abilitato("txtNumero") && Abilitato("cmdCalcola"));
        amb.tastoEsc.premuto = false;
    }
}

} // namespace

namespace {

// The progress window stays in front of the window whose run it follows, as an owned window:
// a window of a dialog's kind, which an X11 window manager keeps above the window it is
// transient for (a plain window with a parent gets no such hint), and only above that one. It
// stays modeless and does not stay on top of everything. A window loaded before by another
// window (its Annulla pressed while nothing ran) follows the window whose run shows it.
TEST_F(RicercaInCorsoTest, AvanzamentoDavantiAllaFinestraDellaRicerca)
{
    FinestraDiRicerca altra;
    altra.setObjectName("frmAltraRicerca");
    Finestre::Registra(&altra);
    altra.show();
    struct Vista {
        bool visibile = false;
        Qt::WindowType tipo = Qt::Widget;
        QWindow* transitoria = nullptr;
        bool modale = true, sempreDavanti = true;
    };
    const auto guarda = [](Vista& v) {
        auto* f = Finestre::Istanza<frmElaborazioni>();
        if (!f) return;
        v.visibile = f->isVisible();
        v.tipo = f->windowType();
        v.transitoria = f->windowHandle() ? f->windowHandle()->transientParent() : nullptr;
        v.modale = f->isModal() || f->windowModality() != Qt::NonModal;
        v.sempreDavanti = f->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
    };
    struct Caso {
        const char* nome;
        bool caricataDallAltra;   // loaded hidden by the other window's Annulla
        bool serie;               // the automatic search's series shows it
    };
    for (const Caso c : {Caso{"ricerca", false, false}, Caso{"caricata dall'altra finestra", true, false},
                         Caso{"ricerca automatica", false, true}}) {
        SCOPED_TRACE(c.nome);
        if (c.caricataDallAltra) {
            Prova::Premi(&altra, "cmdAnnulla");
            ASSERT_TRUE(Finestre::Istanza<frmElaborazioni>());
        }
        Vista v;
        {
            std::unique_ptr<RicercheAutomatiche> serie;
            if (c.serie) serie = std::make_unique<RicercheAutomatiche>(finestra, "Ricerca automatica");
            RicercaInCorso run(finestra, "Analisi algoritmi...", finestra->barra);
            ASSERT_TRUE(run.Avviata());
            Prova::AllaChiamata(1, [&] { guarda(v); });
            run.Esegui([](const Avanzamento& avanti) {
                for (int i = 0; i <= 3; ++i) avanti(i, 3);
            });
        }
        Prova::ElaboraEventi();
        EXPECT_TRUE(v.visibile);
        EXPECT_EQ(v.tipo, Qt::Dialog);
        EXPECT_EQ(v.transitoria, finestra->windowHandle());
        EXPECT_FALSE(v.modale);
        EXPECT_FALSE(v.sempreDavanti);
        EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
    }
}

// A message box opened during a run (a close the run refuses) runs its own loop inside the
// run's. When the engine ends while the user reads it, the window's thread waits there as any
// loop waits: it is not woken again and again (a quit asked of the run's loop at each of the
// box's turns would keep it spinning on a core until the box closed). What the engine reported
// last is shown at once; the run ends when the box closes, its result whole.
class MessaggioCheAttende final : public Messaggi::ServizioMessaggi {
public:
    std::atomic<bool> aperto{false}, motoreFinito{false};
    int risvegliDopoLaFine = -1;
    int barraDuranteIlMessaggio = -1;
    QProgressBar* barra = nullptr;
    std::vector<std::string> testi;

    int Mostra(const Messaggi::Messaggio& m) override
    {
        testi.push_back(m.testo);
        aperto = true;
        QEventLoop ciclo;
        int risvegli = 0;
        QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
        QMetaObject::Connection conta;
        // Waits for the engine's end, then counts for a while how often the loop wakes.
        QTimer controllo;
        controllo.setInterval(5);
        QObject::connect(&controllo, &QTimer::timeout, &ciclo, [&] {
            if (!motoreFinito) return;
            controllo.stop();
            conta = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &ciclo, [&] { ++risvegli; });
            QTimer::singleShot(300, &ciclo, [&] {
                QObject::disconnect(conta);
                risvegliDopoLaFine = risvegli;
                barraDuranteIlMessaggio = barra->value();
                ciclo.quit();
            });
        });
        controllo.start();
        ciclo.exec();
        return Messaggi::vbOK;
    }
};

TEST_F(RicercaInCorsoTest, MessaggioApertoQuandoIlMotoreFinisce)
{
    for (const bool dallElaborazioni : {false, true}) {
        SCOPED_TRACE(dallElaborazioni ? "chiusura della finestra di avanzamento" : "chiusura della finestra");
        MessaggioCheAttende messaggio;
        messaggio.barra = finestra->barra;
        Messaggi::ImpostaServizioMessaggi(&messaggio);
        int risultato = 0;
        bool fermata = true;
        {
            RicercaInCorso run(finestra, "Analisi algoritmi...", finestra->barra);
            ASSERT_TRUE(run.Avviata());
            // At the engine's first call, the user asks to close a window of the run.
            Prova::AllaChiamata(1, [&] {
                QWidget* chiudere = dallElaborazioni ? static_cast<QWidget*>(Finestre::Istanza<frmElaborazioni>()) : finestra;
                QTimer::singleShot(0, chiudere, [chiudere] { chiudere->close(); });
            });
            risultato = run.Esegui([&](const Avanzamento& avanti) {
                avanti(0, 100);
                while (!messaggio.aperto) std::this_thread::sleep_for(std::chrono::milliseconds(1));
                avanti(100, 100);
                messaggio.motoreFinito = true;
                return 42;
            });
            fermata = run.Fermata();
        }
        Messaggi::ImpostaServizioMessaggi(&amb.messaggi);
        EXPECT_EQ(messaggio.testi, std::vector<std::string>{RicercaInCorso::TestoChiusuraRifiutata});
        EXPECT_GE(messaggio.risvegliDopoLaFine, 0);
        EXPECT_LT(messaggio.risvegliDopoLaFine, 30) << "the window's thread waits while the message is read";
        EXPECT_EQ(messaggio.barraDuranteIlMessaggio, finestra->barra->maximum());
        EXPECT_EQ(risultato, 42);
        EXPECT_FALSE(fermata);
        EXPECT_FALSE(Lotto::ElaborazioneInCorso);
        Prova::ElaboraEventi();
        EXPECT_FALSE(Finestre::Istanza<frmElaborazioni>());
        EXPECT_TRUE(finestra->isVisible());
    }
}

} // namespace
