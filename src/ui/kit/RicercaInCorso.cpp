#include "ui/kit/RicercaInCorso.h"

#include <QAbstractButton>
#include <QAbstractSlider>
#include <QAbstractSpinBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QTextEdit>
#include <algorithm>
#include <climits>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/frmElaborazioni.h"

namespace {

// Refuses every close of the window it watches: the handler that runs the search is still
// on the stack, and the window must outlive it.
class RifiutaChiusura final : public QObject {
public:
    bool eventFilter(QObject*, QEvent* e) override
    {
        if (e->type() != QEvent::Close) return false;
        e->ignore();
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
    guardiaChiusura_ = std::make_unique<RifiutaChiusura>();
    finestra->installEventFilter(guardiaChiusura_.get());
}

BloccoComandi::~BloccoComandi()
{
    for (const auto& w : disabilitati_)
        if (w) w->setEnabled(true);
    // The filter removes itself from the window when it is destroyed.
}

// ------------------------------------------------------------------ RicercaInCorso

RicercaInCorso::RicercaInCorso(QWidget* finestra, const QString& descrizione, QProgressBar* barra)
    : barra_(barra)
{
    // A refused run's callback answers stop at once, should an engine be started anyway.
    avanzamento_ = [this](std::int64_t fatto, std::int64_t totale) { return avviata_ && Prosegui(fatto, totale); };
    if (Lotto::ElaborazioneInCorso) return;
    avviata_ = true;
    Lotto::StopRichiesto = false;
    Lotto::ElaborazioneInCorso = true;
    blocco_ = std::make_unique<BloccoComandi>(finestra);
    mostraElaborazioni_ = !Lotto::RicercaAutomaticaInCorso;
    if (mostraElaborazioni_) Finestre::Mostra<frmElaborazioni>(finestra);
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

void RicercaInCorso::Descrizione(const QString& testo)
{
    // Inside the automatic search the progress window, when open, still names the stage.
    if (auto* f = Finestre::Istanza<frmElaborazioni>()) f->ImpostaDescrizione(testo);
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
            // Engines that pace their calls with a Cadenza come every interval from their last
            // call: a little slack keeps them from missing every other turn.
            prossimo_ = ora + Cadenza::Intervallo - std::chrono::milliseconds(5);
        }
    }
    // Only Stop, during the events just processed, raises the flag.
    if (Lotto::StopRichiesto) fermata_ = true;
    return !fermata_;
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
    Finestre::Mostra<frmElaborazioni>(finestra)->ImpostaDescrizione(descrizione);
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
