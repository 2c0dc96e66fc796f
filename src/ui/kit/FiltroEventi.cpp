/*
 * Wraps a function as a QObject event filter made a child of the watched object, so Qt deletes it
 * along with that object; the function is skipped, and the event passes on, for any object
 * Finestre::Congedata reports.
 */
#include "ui/kit/FiltroEventi.h"

#include <QObject>

#include "ui/kit/Finestre.h"

namespace {

class Filtro final : public QObject {
public:
    Filtro(QObject* osservato, FunzioneFiltro filtro) : QObject(osservato), filtro_(std::move(filtro)) {}

protected:
    // Nothing of a window dismissed runs (it is being destroyed).
    bool eventFilter(QObject* o, QEvent* e) override { return !Finestre::Congedata(o) && filtro_(o, e); }

private:
    FunzioneFiltro filtro_;
};

} // namespace

QObject* FiltraEventi(QObject* osservato, FunzioneFiltro filtro)
{
    auto* f = new Filtro(osservato, std::move(filtro));
    osservato->installEventFilter(f);
    return f;
}
