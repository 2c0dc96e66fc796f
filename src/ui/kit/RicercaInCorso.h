#pragma once
// The search run: a search handler creates one after validating its options and runs its
// engine inside it.
//
//     RicercaInCorso run(this, "Analisi algoritmi...", ui->ProgressBar1);
//     if (!run.Avviata()) return;                 // another search is running
//     auto r = Costruttore::CercaAlgoritmi(archivio, opzioni, run.Avanzamento());
//     ...show r; run.Fermata() says whether the user stopped it ("Elaborazione parziale")
//
// While it lives: `Lotto::ElaborazioneInCorso` is set (the main window and the progress window
// refuse to close, and a second run is refused), the calling window refuses to close and its
// input controls are disabled, except `cmdAnnulla`; the progress window `frmElaborazioni`
// shows the description and its Stop. When it ends, everything is put back as it was and the
// progress window closes. While the automatic multi-wheel search drives the run
// (`Lotto::RicercaAutomaticaInCorso`), the progress window is neither shown nor closed: the
// automatic search shows it for its whole run.
#include <QObject>
#include <QPointer>
#include <QProgressBar>
#include <QString>
#include <QWidget>
#include <chrono>
#include <memory>
#include <vector>

#include "core/base/Avanzamento.h"

// Locks a window for a run: disables its input controls (buttons, check and option boxes,
// text, combo and number boxes, sliders) and refuses to close it; when it ends, it enables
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
    // The callback for the engine: shows the progress on the window's bar, lets pending
    // events run (Stop, repaints) at most every ~50 ms, and answers false once Stop was
    // pressed. It lives as long as this run.
    const ::Avanzamento& Avanzamento() const { return avanzamento_; }
    // The user stopped the run (the engine was told to stop).
    bool Fermata() const { return fermata_; }
    // Changes the description in the progress window (a new stage of the run).
    void Descrizione(const QString& testo);

private:
    bool Prosegui(std::int64_t fatto, std::int64_t totale);
    void MostraAvanzamento(std::int64_t fatto, std::int64_t totale);

    bool avviata_ = false;
    bool fermata_ = false;
    bool mostraElaborazioni_ = false;
    QPointer<QProgressBar> barra_;
    std::unique_ptr<BloccoComandi> blocco_;
    ::Avanzamento avanzamento_;
    std::chrono::steady_clock::time_point prossimo_{};
};

// The automatic multi-wheel search: one search after another, each in its own RicercaInCorso.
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
