#include "ui/kit/RicercaInCorso.h"

#include <QAbstractButton>
#include <QAbstractEventDispatcher>
#include <QAbstractSlider>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <climits>
#include <condition_variable>
#include <exception>
#include <memory>
#include <mutex>
#include <stdexcept>
#include <thread>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/frmElaborazioni.h"
#include "ui/platform/TastoEsc.h"

namespace {

// Refuses every close of the window it watches, saying why: the handler that runs the
// search is still on the stack, and the window must outlive it.
class RifiutaChiusura final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Close) return false;
        e->ignore();
        RicercaInCorso::ChiusuraRifiutata();
        return true;
    }
};

// Controls through which the user changes a run's options or starts one; read-only text
// stays usable, so that it can still be scrolled and copied.
bool ComandoDiInput(QWidget* w)
{
    if (auto* e = qobject_cast<QLineEdit*>(w)) return !e->isReadOnly();
    if (auto* t = qobject_cast<QTextEdit*>(w)) return !t->isReadOnly();
    if (auto* t = qobject_cast<QPlainTextEdit*>(w)) return !t->isReadOnly();
    // Scroll bars of lists and text boxes are sliders too: lists stay scrollable.
    if (qobject_cast<QScrollBar*>(w)) return false;
    return qobject_cast<QAbstractButton*>(w) || qobject_cast<QComboBox*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
           qobject_cast<QAbstractSlider*>(w);
}

// The progress window over `finestra`, shown; its Stop reaches a running engine at once.
frmElaborazioni* MostraElaborazioni(QWidget* finestra)
{
    if (auto* caricata = Finestre::Istanza<frmElaborazioni>()) caricata->AffidaA(finestra);
    auto* f = Finestre::Mostra<frmElaborazioni>(finestra);
    // The window may have been created by someone else (a window's own Annulla loads it):
    // it is told once whom its Stop concerns.
    static constexpr const char* Collegata = "StopCollegato";
    if (f && !f->property(Collegata).toBool()) {
        QObject::connect(f, &frmElaborazioni::Stop, f, [] { RicercaInCorso::StopPremuto(); });
        f->setProperty(Collegata, true);
    }
    return f;
}

// The progress window, when open, names the run's stage (inside the automatic search too).
void MostraDescrizione(const QString& testo)
{
    if (auto* f = Finestre::Istanza<frmElaborazioni>()) f->ImpostaDescrizione(testo);
}

std::function<void(int)>& Osservatore()
{
    static std::function<void(int)> osservatore;
    return osservatore;
}

// The progress call armed by RicercaInCorso::AllaChiamata: armed on the window's thread, tried
// by the thread making each call, its action run on the window's thread.
struct Chiamata {
    RicercaInCorso::Momento quando;
    std::function<void()> azione;
    std::mutex mutex;
    bool scattata = false;

    // Armed, its call not yet come.
    bool InAttesa()
    {
        const std::lock_guard blocco(mutex);
        return !scattata;
    }
    // True at the first call that `quando` accepts, and never again.
    bool Scatta(std::int64_t fatto, std::int64_t totale, const std::string& fase)
    {
        const std::lock_guard blocco(mutex);
        if (scattata || !quando || !quando(fatto, totale, fase)) return false;
        scattata = true;
        return true;
    }
};

std::shared_ptr<Chiamata>& ChiamataArmata()
{
    static std::shared_ptr<Chiamata> chiamata;
    return chiamata;
}

} // namespace

// ------------------------------------------------------------------ BloccoComandi

BloccoComandi::BloccoComandi(QWidget* finestra, const QStringList& esclusi)
{
    if (!finestra) return;
    for (QWidget* w : finestra->findChildren<QWidget*>()) {
        if (w->window() != finestra || !ComandoDiInput(w) || esclusi.contains(w->objectName())) continue;
        // A combo box's own line edit, a spin box's buttons: the control itself is enough.
        if (w->parentWidget() && w->parentWidget() != finestra && ComandoDiInput(w->parentWidget())) continue;
        if (w->testAttribute(Qt::WA_Disabled)) continue;
        w->setEnabled(false);
        disabilitati_.emplace_back(w);
    }
    // Lists with a tick per row (what a run reads) and the menu entries (a file reloaded
    // under the run): other item views stay usable, to be read and scrolled.
    for (auto* lista : finestra->findChildren<QAbstractItemView*>()) {
        auto* m = qobject_cast<ModelloLista*>(lista->model());
        if (lista->window() != finestra || !m || !m->ConSpunte() || lista->testAttribute(Qt::WA_Disabled) ||
            esclusi.contains(lista->objectName()))
            continue;
        lista->setEnabled(false);
        disabilitati_.emplace_back(lista);
    }
    for (QAction* a : finestra->findChildren<QAction*>()) {
        if (a->objectName().isEmpty() || !a->isEnabled() || esclusi.contains(a->objectName())) continue;
        a->setEnabled(false);
        azioni_.emplace_back(a);
    }
    guardiaChiusura_ = std::make_unique<RifiutaChiusura>();
    finestra->installEventFilter(guardiaChiusura_.get());
}

BloccoComandi::~BloccoComandi()
{
    for (const auto& w : disabilitati_)
        if (w) w->setEnabled(true);
    for (const auto& a : azioni_)
        if (a) a->setEnabled(true);
    // The filter removes itself from the window when it is destroyed.
}

// ------------------------------------------------------------------ RicercaInCorso

// What the engine's thread and the window's thread share during Esegui.
struct RicercaInCorso::Stato {
    const std::thread::id filoFinestra = std::this_thread::get_id();
    // Set on the window's thread when Stop is passed on; read by the engine's callback.
    std::atomic<bool> stop{false};
    // The engine's callback answered stop at least once.
    std::atomic<bool> detta{false};
    // Esc held down answers stop too.
    std::atomic<bool> conEsc{false};
    // The last progress reported (fatto < 0: none yet).
    std::atomic<std::int64_t> fatto{-1};
    std::atomic<std::int64_t> totale{0};
    // A stage text waiting for the next tick, and the last one given.
    std::mutex mutexFase;
    std::optional<std::string> fase;
    std::string ultimaFase;
    // The call armed for tests when the engine started, if any, and its action while the
    // engine waits for the window's thread to run it (its next tick).
    std::shared_ptr<Chiamata> chiamata;
    std::mutex mutexAzione;
    std::condition_variable azioneFatta;
    const std::function<void()>* azione = nullptr;
    std::exception_ptr erroreAzione;
    bool lasciata = false;   // the window's thread runs no more actions: the engine is waited for

    // The engine's callback: any thread, no Qt.
    bool Prosegui(std::int64_t f, std::int64_t t)
    {
        totale.store(t, std::memory_order_relaxed);
        fatto.store(f, std::memory_order_relaxed);
        if (chiamata && chiamata->Scatta(f, t, UltimaFase())) AttendiAzione(chiamata->azione);
        if (conEsc.load(std::memory_order_relaxed) && Piattaforma::TastoEsc().EscPremuto())
            stop.store(true, std::memory_order_release);
        if (!stop.load(std::memory_order_acquire)) return true;
        detta.store(true, std::memory_order_relaxed);
        return false;
    }
    const ::Avanzamento motore = [this](std::int64_t f, std::int64_t t) { return Prosegui(f, t); };

    bool SulFiloDellaFinestra() const { return std::this_thread::get_id() == filoFinestra; }

    // The engine's thread: hands `a` to the window's thread and waits until it has run (an
    // exception it threw comes out here) or the run was left.
    void AttendiAzione(const std::function<void()>& a)
    {
        std::unique_lock blocco(mutexAzione);
        if (lasciata) return;
        azione = &a;
        azioneFatta.wait(blocco, [this] { return !azione; });
        if (auto e = std::exchange(erroreAzione, nullptr)) std::rethrow_exception(e);
    }
    // The window's thread: runs the action the engine waits for, if any.
    void EseguiAzione()
    {
        const std::function<void()>* a = nullptr;
        {
            const std::lock_guard blocco(mutexAzione);
            a = azione;
        }
        if (!a) return;
        std::exception_ptr errore;
        try {
            (*a)();
        } catch (...) {
            errore = std::current_exception();
        }
        LasciaAzione(errore);
    }
    // The window's thread: the engine waits no more (the action ran, or with `lascia` the
    // window's thread is about to wait for the engine: no action is waited for from now on).
    void LasciaAzione(std::exception_ptr errore = nullptr, bool lascia = false)
    {
        {
            const std::lock_guard blocco(mutexAzione);
            azione = nullptr;
            erroreAzione = errore;
            lasciata = lascia;
        }
        azioneFatta.notify_all();
    }

    std::string UltimaFase()
    {
        const std::lock_guard blocco(mutexFase);
        return ultimaFase;
    }
};

RicercaInCorso::RicercaInCorso(QWidget* finestra, const QString& descrizione, QProgressBar* barra)
    : barra_(barra), stato_(std::make_unique<Stato>())
{
    // A refused run's callback answers stop at once, should an engine be started anyway.
    avanzamento_ = [this](std::int64_t fatto, std::int64_t totale) {
        if (!avviata_) return false;
        return stato_->SulFiloDellaFinestra() ? Prosegui(fatto, totale) : stato_->Prosegui(fatto, totale);
    };
    if (Lotto::ElaborazioneInCorso) return;
    avviata_ = true;
    Lotto::StopRichiesto = false;
    Lotto::ElaborazioneInCorso = true;
    blocco_ = std::make_unique<BloccoComandi>(finestra);
    mostraElaborazioni_ = !Lotto::RicercaAutomaticaInCorso;
    if (mostraElaborazioni_) MostraElaborazioni(finestra);
    Descrizione(descrizione);
    prossimo_ = std::chrono::steady_clock::now() + Cadenza::Intervallo;
}

RicercaInCorso::~RicercaInCorso()
{
    if (!avviata_) return;
    if (fermata_ && barra_) barra_->setValue(barra_->minimum());
    blocco_.reset();
    Lotto::StopRichiesto = false;
    Lotto::ElaborazioneInCorso = false;
    if (mostraElaborazioni_)
        if (auto* f = Finestre::Istanza<frmElaborazioni>()) f->ChiudiDaProgramma();
}

void RicercaInCorso::FermaConEsc()
{
    conEsc_ = true;
    stato_->conEsc.store(true, std::memory_order_relaxed);
}

void RicercaInCorso::Descrizione(const QString& testo)
{
    // A refused run leaves the running one's description alone.
    if (avviata_) MostraDescrizione(testo);
}

std::function<void(const std::string&)> RicercaInCorso::Fase() const
{
    Stato* stato = stato_.get();
    const bool avviata = avviata_;
    return [stato, avviata](const std::string& testo) {
        if (!avviata) return;
        {
            const std::lock_guard blocco(stato->mutexFase);
            stato->ultimaFase = testo;
            if (!stato->SulFiloDellaFinestra()) {
                stato->fase = testo;
                return;
            }
        }
        MostraDescrizione(QString::fromStdString(testo));
    };
}

std::atomic<RicercaInCorso::Stato*>& RicercaInCorso::InEsecuzione()
{
    static std::atomic<Stato*> stato{nullptr};
    return stato;
}

void RicercaInCorso::StopPremuto()
{
    if (Stato* stato = InEsecuzione().load(std::memory_order_acquire)) stato->stop.store(true, std::memory_order_release);
}

void RicercaInCorso::ChiusuraRifiutata() { Messaggi::MsgBox(TestoChiusuraRifiutata, Messaggi::vbExclamation); }

void RicercaInCorso::OsservaPause(std::function<void(int pausa)> osservatore) { Osservatore() = std::move(osservatore); }

void RicercaInCorso::AllaChiamata(Momento quando, std::function<void()> azione)
{
    if (!quando || !azione) {
        ChiamataArmata().reset();
        return;
    }
    // A new one: an engine still holding the old one keeps it, spent or not.
    auto c = std::make_shared<Chiamata>();
    c->quando = std::move(quando);
    c->azione = std::move(azione);
    ChiamataArmata() = std::move(c);
}

std::chrono::nanoseconds RicercaInCorso::IntervalloAvanzamento()
{
    const auto& c = ChiamataArmata();
    return c && c->InAttesa() ? std::chrono::nanoseconds(0) : std::chrono::nanoseconds(Cadenza::Intervallo);
}

void RicercaInCorso::Pausa()
{
    ++pause_;
    // A copy: the observer may replace or clear itself.
    if (const auto osservatore = Osservatore()) osservatore(pause_);
}

void RicercaInCorso::Avvia(const std::function<void(const ::Avanzamento&)>& lavoro)
{
    if (!avviata_) {
        lavoro(avanzamento_);
        return;
    }
    Stato& stato = *stato_;
    if (inEsecuzione_ || !stato.SulFiloDellaFinestra())
        throw std::logic_error("RicercaInCorso::Esegui: one engine at a time, from the window's thread");
    inEsecuzione_ = true;
    // A stopped stage stops the later ones at their first progress call.
    stato.stop.store(fermata_ || Lotto::StopRichiesto, std::memory_order_release);
    stato.detta.store(false);
    stato.fatto.store(-1);
    stato.totale.store(0);
    stato.chiamata = ChiamataArmata();
    stato.LasciaAzione();

    QEventLoop ciclo;
    std::atomic<bool> finito{false};
    QTimer battito;
    battito.setInterval(Cadenza::Intervallo);
    QMetaObject::Connection sveglia;
    // Once the engine has returned, the loop is asked to end once, and nothing asks again. A
    // loop opened inside this one meanwhile (a message box the user reads) must end first:
    // a quit asked at each of its turns would wake it at once, and it would spin until closed.
    bool chiuso = false;
    const auto seFinito = [&] {
        if (chiuso || !finito.load(std::memory_order_acquire)) return;
        chiuso = true;
        battito.stop();
        QObject::disconnect(sveglia);
        // What the engine reported last is shown at once, not when that inner loop ends.
        MostraUltimi();
        ciclo.quit();
    };
    QObject::connect(&battito, &QTimer::timeout, &ciclo, [this, &stato, &seFinito] {
        Battito();
        stato.EseguiAzione();
        seFinito();
    });
    // The engine's thread touches no Qt object but the window thread's event dispatcher, whose
    // wakeUp is made to be called from any thread: the loop wakes, and before it waits again
    // it sees that the engine has returned.
    QAbstractEventDispatcher* dispatcher = QAbstractEventDispatcher::instance();
    if (dispatcher) sveglia = QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, &ciclo, seFinito);
    std::exception_ptr errore;
    std::thread filo;
    // Whatever happens on this thread, the engine is stopped and waited for before the
    // objects it uses go away.
    struct Attesa {
        std::thread& filo;
        Stato& stato;
        bool& inEsecuzione;
        ~Attesa()
        {
            if (filo.joinable()) {
                stato.stop.store(true, std::memory_order_release);
                stato.LasciaAzione(nullptr, true);
                filo.join();
            }
            inEsecuzione = false;
            InEsecuzione().store(nullptr, std::memory_order_release);
        }
    } attesa{filo, stato, inEsecuzione_};
    // Published before the engine starts: a Stop pressed from any thread, the engine's own
    // included, reaches it from its first call.
    InEsecuzione().store(&stato, std::memory_order_release);
    filo = std::thread([&] {
        try {
            lavoro(stato.motore);
        } catch (...) {
            errore = std::current_exception();
        }
        finito.store(true, std::memory_order_release);
        if (dispatcher) dispatcher->wakeUp();
    });

    battito.start();
    ciclo.exec();
    // The loop also ends when the application quits: the engine is then stopped.
    if (!finito.load(std::memory_order_acquire)) stato.stop.store(true, std::memory_order_release);
    stato.LasciaAzione(nullptr, true);
    filo.join();
    battito.stop();
    if (stato.detta.load()) fermata_ = true;
    // The last progress and stage are always shown.
    MostraUltimi();
    if (errore) std::rethrow_exception(errore);
    // A finished stage ends its bar at the end, whatever the engine's threads reported last
    // (a slower thread's earlier count may land after the final one, and an engine paced by
    // a Cadenza may skip its last call).
    if (!fermata_) MostraFine();
}

void RicercaInCorso::MostraUltimi()
{
    const std::int64_t fatto = stato_->fatto.load(std::memory_order_relaxed);
    if (fatto >= 0) MostraAvanzamento(fatto, stato_->totale.load(std::memory_order_relaxed));
    std::optional<std::string> fase;
    {
        const std::lock_guard blocco(stato_->mutexFase);
        fase.swap(stato_->fase);
    }
    if (fase) Descrizione(QString::fromStdString(*fase));
}

void RicercaInCorso::Battito()
{
    MostraUltimi();
    Pausa();
    // Stop, raised by the observer just now or by anything but the progress window's Stop
    // since the last tick, reaches the engine.
    if (Lotto::StopRichiesto) stato_->stop.store(true, std::memory_order_release);
}

bool RicercaInCorso::Prosegui(std::int64_t fatto, std::int64_t totale)
{
    if (fermata_) return false;
    const auto ora = std::chrono::steady_clock::now();
    const bool ultimo = totale > 0 && fatto >= totale;
    if (ora >= prossimo_ || ultimo) {
        MostraAvanzamento(fatto, totale);
        if (ora >= prossimo_) {
            QCoreApplication::processEvents();
            Pausa();
            // Engines that pace their calls with a Cadenza come every interval from their last
            // call: a little slack keeps them from missing every other turn.
            prossimo_ = ora + Cadenza::Intervallo - std::chrono::milliseconds(5);
        }
    }
    if (const auto c = ChiamataArmata(); c && c->Scatta(fatto, totale, stato_->UltimaFase())) c->azione();
    // Only Stop, during the events just processed or the armed call's action, raises the flag;
    // Esc, where the run listens to it, is read at every call.
    if (Lotto::StopRichiesto || (conEsc_ && Piattaforma::TastoEsc().EscPremuto())) fermata_ = true;
    return !fermata_;
}

void RicercaInCorso::MostraFine()
{
    if (!barra_) return;
    // A bar without a range (busy) would keep moving.
    if (barra_->maximum() <= barra_->minimum()) barra_->setRange(0, 1);
    barra_->setValue(barra_->maximum());
}

void RicercaInCorso::MostraAvanzamento(std::int64_t fatto, std::int64_t totale)
{
    if (!barra_ || totale <= 0) return;
    // A bar counts in int: very large totals are shown scaled.
    const std::int64_t scala = totale / INT_MAX + 1;
    const int massimo = static_cast<int>(totale / scala);
    if (barra_->maximum() != massimo || barra_->minimum() != 0) barra_->setRange(0, massimo);
    barra_->setValue(static_cast<int>(std::clamp<std::int64_t>(fatto, 0, totale) / scala));
}

// ------------------------------------------------------------------ RicercheAutomatiche

RicercheAutomatiche::RicercheAutomatiche(QWidget* finestra, const QString& descrizione)
{
    if (Lotto::ElaborazioneInCorso || Lotto::RicercaAutomaticaInCorso) return;
    avviate_ = true;
    Lotto::StopRicercaAutomatica = false;
    blocco_ = std::make_unique<BloccoComandi>(finestra);
    MostraElaborazioni(finestra)->ImpostaDescrizione(descrizione);
    Lotto::RicercaAutomaticaInCorso = true;
}

RicercheAutomatiche::~RicercheAutomatiche()
{
    if (!avviate_) return;
    blocco_.reset();
    Lotto::RicercaAutomaticaInCorso = false;
    if (auto* f = Finestre::Istanza<frmElaborazioni>()) f->ChiudiDaProgramma();
}

bool RicercheAutomatiche::Fermate() const { return avviate_ && Lotto::StopRicercaAutomatica; }
