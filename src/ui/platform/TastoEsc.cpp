#include "ui/platform/TastoEsc.h"

#include <QCoreApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <atomic>

namespace Piattaforma {

namespace {

// Follows Esc through the events every window receives. A window that loses the keyboard
// (another application takes the focus) may never see the release: the key then reads up.
class TastoEscQt final : public QObject, public ServizioTastoEsc {
public:
    bool EscPremuto() const override { return premuto_.load(std::memory_order_relaxed); }

    bool eventFilter(QObject* o, QEvent* e) override
    {
        switch (e->type()) {
        case QEvent::KeyPress:
        case QEvent::KeyRelease: {
            const auto* k = static_cast<QKeyEvent*>(e);
            if (k->key() == Qt::Key_Escape && !k->isAutoRepeat())
                premuto_.store(e->type() == QEvent::KeyPress, std::memory_order_relaxed);
            break;
        }
        case QEvent::ApplicationDeactivate:
            premuto_.store(false, std::memory_order_relaxed);
            break;
        default:
            break;
        }
        return QObject::eventFilter(o, e);
    }

private:
    std::atomic<bool> premuto_{false};
};

TastoEscQt& Qt_()
{
    static TastoEscQt t;
    return t;
}

std::atomic<ServizioTastoEsc*>& Installato()
{
    static std::atomic<ServizioTastoEsc*> s{nullptr};
    return s;
}

} // namespace

ServizioTastoEsc& TastoEsc()
{
    ServizioTastoEsc* s = Installato().load(std::memory_order_acquire);
    return s ? *s : Qt_();
}

void ImpostaTastoEsc(ServizioTastoEsc* s) { Installato().store(s, std::memory_order_release); }

void InstallaTastoEscQt()
{
    if (auto* app = QCoreApplication::instance()) app->installEventFilter(&Qt_());
}

} // namespace Piattaforma
