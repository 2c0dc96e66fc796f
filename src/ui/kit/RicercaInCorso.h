#pragma once
// The search run: a search handler creates one after validating its options and runs its
// engine inside it, on a worker thread:
//
//     RicercaInCorso run(this, "Analisi algoritmi...", ui->ProgressBar1);
//     if (!run.Avviata()) return;                 // another search is running
//     auto r = run.Esegui([&](const Avanzamento& avanti) {
//         return Costruttore::CercaAlgoritmi(archivio, opzioni, avanti);   // no Qt in here
//     });
//     ...show r; run.Fermata() says whether the user stopped it ("Elaborazione parziale")
//
// or, for a handler not yet converted, synchronously on the window's thread:
//
//     auto r = Costruttore::CercaAlgoritmi(archivio, opzioni, run.Avanzamento());
//
// While it lives: `Lotto::ElaborazioneInCorso` is set (the main window and the progress window
// refuse to close, and a second run is refused), the calling window refuses to close and its
// input controls are disabled, except `cmdAnnulla` (a close is answered with a message that
// Stop ends the run: `ChiusuraRifiutata`); the progress window `frmElaborazioni`
// shows the description and its Stop. When it ends, everything is put back as it was and the
// progress window closes. While the automatic multi-wheel search drives the run
// (`Lotto::RicercaAutomaticaInCorso`), the progress window is neither shown nor closed: the
// automatic search shows it for its whole run.
//
// Inside Esegui the window's event loop runs: the user can still read and scroll the window
// and use other windows. What the engine reads (the draws, the options it was handed) must
// not be changed by them until Esegui returns; the engine itself reads no Qt object and no
// mutable global.
#include <QAction>
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <QWidget>
#include <atomic>
#include <chrono>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Avanzamento.h"

// Locks a window for a run: disables its input controls (buttons, check and option boxes,
// text, combo and number boxes, sliders, lists with a tick per row, named menu entries) and
// refuses to close it; when it ends, it enables
// again exactly the controls it disabled. Controls already disabled, the controls of other
// windows the window owns, and the controls named in `esclusi` are left alone. Nested locks
// compose: an inner one finds the controls already disabled and leaves them to the outer
// one (the automatic multi-wheel search holds one for its whole run).
class BloccoComandi {
public:
    explicit BloccoComandi(QWidget* finestra, const QStringList& esclusi = {"cmdAnnulla"});
    ~BloccoComandi();
    BloccoComandi(const BloccoComandi&) = delete;
    BloccoComandi& operator=(const BloccoComandi&) = delete;

private:
    std::vector<QPointer<QWidget>> disabilitati_;
    std::vector<QPointer<QAction>> azioni_;
    std::unique_ptr<QObject> guardiaChiusura_;
};

class RicercaInCorso {
public:
    // `finestra` is the calling window (owner of the progress window); `barra` its own
    // progress bar, when it has one.
    RicercaInCorso(QWidget* finestra, const QString& descrizione, QProgressBar* barra = nullptr);
    ~RicercaInCorso();
    RicercaInCorso(const RicercaInCorso&) = delete;
    RicercaInCorso& operator=(const RicercaInCorso&) = delete;

    // False when another run was in progress: nothing was changed and the handler returns.
    bool Avviata() const { return avviata_; }

    // Runs `motore` (a callable taking `const ::Avanzamento&`) on a worker thread and keeps
    // the window's event loop running until it returns; returns what it returns. The engine
    // touches no Qt object: the callback it is handed is thread-safe (any number of threads
    // may call it), records the progress and answers false once Stop was pressed. On the
    // window's thread a timer at the cadence of `Cadenza::Intervallo` shows the progress on
    // the bar and the stage texts of `Fase()` in the progress window. The progress window's
    // Stop (also pressed through the window's `cmdAnnulla`) reaches the engine at once, any
    // other raising of `Lotto::StopRichiesto` at the next tick. An exception of the engine
    // comes out of Esegui on the window's thread. When the engine returns unstopped, the bar
    // stands at its end. A run may call Esegui more than once
    // (stages); a stop stops every later stage at its first progress call. On a refused run
    // the engine runs on the calling thread with a callback that answers stop at once.
    template <class F>
    auto Esegui(F&& motore) -> std::invoke_result_t<F&, const ::Avanzamento&>;

    // The callback for an engine run synchronously on the window's thread: shows the progress
    // on the window's bar, lets pending events run (Stop, repaints) at most every ~50 ms, and
    // answers false once Stop was pressed. It lives as long as this run. Called off the
    // window's thread (an engine handed it inside Esegui) it behaves as Esegui's callback.
    const ::Avanzamento& Avanzamento() const { return avanzamento_; }

    // A stage text from the engine (e.g. "Analisi algoritmi: numero 25 di 90"), callable from
    // any thread: inside Esegui the text is shown in the progress window at the next tick;
    // called on the window's thread it is shown at once. It lives as long as this run.
    std::function<void(const std::string&)> Fase() const;

    // The user stopped the run (the engine was told to stop).
    bool Fermata() const { return fermata_; }
    // From now on the run's callback also answers stop while Esc is held down, read at
    // every call (Piattaforma::TastoEsc); pending events are still processed only at the
    // cadence. A run that Esc interrupts as a second Stop calls it before its engine starts.
    void FermaConEsc();
    // Changes the description in the progress window (a new stage of the run).
    void Descrizione(const QString& testo);

    // Stop was pressed (the progress window's signal `Stop`, after it raised `Lotto::StopRichiesto`):
    // an engine running in Esegui hears it at its next progress call, without waiting for the
    // next tick.
    static void StopPremuto();

    // A window asked to close while a run holds it (its own, or the program's window while
    // any run goes on) stays open and says why with this message.
    static constexpr const char* TestoChiusuraRifiutata = Lotto::MessaggioChiusuraRifiutata;
    static void ChiusuraRifiutata();

    // For tests: `osservatore` is called on the window's thread at every pause of every run
    // from now on, until it is replaced or cleared with {}: a tick of Esegui (after the
    // progress was shown, before Stop is passed on to the engine) or a turn of event
    // processing of the synchronous callback (after the events, before Stop is read). Its
    // argument counts the pauses of the run, from 1. What it does there (press Stop, read
    // the controls) is what the user could do at that moment.
    static void OsservaPause(std::function<void(int pausa)> osservatore);

    // For tests: a moment of the engine's own, whatever the machine's load. From now on, at the
    // first progress call of a run's engine (inside Esegui or synchronous) that `quando` accepts,
    // the engine waits there while `azione` runs on the window's thread (inside Esegui at the
    // next tick, once that call's progress is shown), and then that same call reads Stop: a Stop that `azione` presses (as the user would) is heard at that call.
    // `quando` is called on the thread making the call, one call at a time, with the call's
    // progress and the last stage text the run's `Fase()` was given (empty: none yet). Once only;
    // replaced by the next arming, cleared with {} {}.
    // While such a call is armed and not yet come, IntervalloAvanzamento is zero: the engines
    // call at every step, so that a stage shorter than the usual interval has its calls too.
    using Momento = std::function<bool(std::int64_t fatto, std::int64_t totale, const std::string& fase)>;
    static void AllaChiamata(Momento quando, std::function<void()> azione);
    // The interval at which the engine of a run paces its progress calls (`Cadenza`), for the
    // window to hand it in the engine's options: `Cadenza::Intervallo`, zero for AllaChiamata.
    static std::chrono::nanoseconds IntervalloAvanzamento();

private:
    struct Stato;
    // The state of the engine running in Esegui, if any (one at a time: a second run is refused).
    static std::atomic<Stato*>& InEsecuzione();
    void Avvia(const std::function<void(const ::Avanzamento&)>& lavoro);
    bool Prosegui(std::int64_t fatto, std::int64_t totale);
    void Battito();
    void MostraUltimi();
    void Pausa();
    void MostraAvanzamento(std::int64_t fatto, std::int64_t totale);
    void MostraFine();

    bool avviata_ = false;
    bool fermata_ = false;
    bool mostraElaborazioni_ = false;
    bool inEsecuzione_ = false;
    bool conEsc_ = false;
    int pause_ = 0;
    QPointer<QProgressBar> barra_;
    std::unique_ptr<BloccoComandi> blocco_;
    std::unique_ptr<Stato> stato_;
    ::Avanzamento avanzamento_;
    std::chrono::steady_clock::time_point prossimo_{};
};

template <class F>
auto RicercaInCorso::Esegui(F&& motore) -> std::invoke_result_t<F&, const ::Avanzamento&>
{
    using Risultato = std::invoke_result_t<F&, const ::Avanzamento&>;
    if constexpr (std::is_void_v<Risultato>) {
        Avvia([&](const ::Avanzamento& avanti) { motore(avanti); });
    } else {
        static_assert(!std::is_reference_v<Risultato>, "an engine returns a value");
        std::optional<Risultato> risultato;
        Avvia([&](const ::Avanzamento& avanti) { risultato.emplace(motore(avanti)); });
        return std::move(*risultato);
    }
}

// The automatic multi-wheel search: one search after another, each in its own RicercaInCorso
// (its engine run synchronously or through Esegui). A search that runs every combination as
// one engine needs no series: one RicercaInCorso with Esegui does it.
// For the whole series the progress window stays open and the window stays locked (its
// `cmdAnnulla` usable); Stop, in the progress window or through `cmdAnnulla`, ends the series
// after the search in progress.
//
//     RicercheAutomatiche serie(this, "Analisi algoritmi...");
//     if (!serie.Avviate()) return;
//     for (const auto& combinazione : combinazioni) {
//         if (serie.Fermate()) break;
//         cmdCalcola_Click();   // one search, its own run
//     }
class RicercheAutomatiche {
public:
    RicercheAutomatiche(QWidget* finestra, const QString& descrizione);
    ~RicercheAutomatiche();
    RicercheAutomatiche(const RicercheAutomatiche&) = delete;
    RicercheAutomatiche& operator=(const RicercheAutomatiche&) = delete;

    // False when a search or another series was in progress: nothing was changed.
    bool Avviate() const { return avviate_; }
    // Stop was pressed: the series starts no further search.
    bool Fermate() const;

private:
    bool avviate_ = false;
    std::unique_ptr<BloccoComandi> blocco_;
};
