/*
 * Runs a caller's check when a text box loses the focus, and brings the focus back to the box when
 * the check fails. The check is a filter object parented to the box, so it lives as long as the
 * box.
 */
#include "ui/kit/ConvalidaCasella.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFocusEvent>
#include <QLineEdit>
#include <QPointer>
#include <QTimer>

#include "ui/kit/Finestre.h"

namespace ConvalidaCasella {

namespace {
class Convalida final : public QObject {
public:
    Convalida(QLineEdit* casella, std::function<bool()> valida, int selezione)
        : QObject(casella), valida_(std::move(valida)), selezione_(selezione)
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // A window going away checks nothing (Finestre::Congeda takes the focus from it unchecked).
        if (e->type() != QEvent::FocusOut || inCorso_ || Finestre::Congedata(o)) return false;
        const auto motivo = static_cast<QFocusEvent*>(e)->reason();
        // On a mouse click the focus widget is already the clicked control, so a button there
        // skips the check.
        const bool pulsante =
            motivo == Qt::MouseFocusReason && qobject_cast<QAbstractButton*>(QApplication::focusWidget());
        if (motivo == Qt::ActiveWindowFocusReason || motivo == Qt::PopupFocusReason || pulsante) return false;
        inCorso_ = true;
        const bool buono = valida_();
        inCorso_ = false;
        if (!buono) {
            QPointer<QLineEdit> c(static_cast<QLineEdit*>(o));
            const int n = selezione_;
            // The focus is given back on a zero timer, after the current focus change has
            // finished. The QPointer drops the call if the box is gone by then.
            QTimer::singleShot(0, c, [c, n] {
                if (!c) return;
                c->setFocus();
                c->setSelection(0, n);
            });
        }
        // The focus loss still reaches the box in every case.
        return false;
    }

private:
    std::function<bool()> valida_;
    int selezione_;
    bool inCorso_ = false;
};
} // namespace

void Installa(QLineEdit* casella, std::function<bool()> valida, int selezione)
{
    if (casella) casella->installEventFilter(new Convalida(casella, std::move(valida), selezione));
}

} // namespace ConvalidaCasella
