#include "ui/kit/ControlliNumerati.h"

namespace ControlliNumerati {

namespace {

// The index of a name <prefisso>_<digits>, or false.
bool Indice(const QString& nome, const QString& radice, std::size_t& indice)
{
    if (!nome.startsWith(radice)) return false;
    const QStringView coda = QStringView(nome).mid(radice.size());
    bool ok = false;
    const uint n = coda.toUInt(&ok);
    // Exactly the name <prefisso>_<n> (no sign, blank or leading zero).
    if (!ok || coda != QString::number(n)) return false;
    indice = n;
    return true;
}

void Visita(const QWidget* w, const QString& radice, const std::function<void(QWidget*, std::size_t)>& trovato)
{
    // As a search by name goes: first this level's widgets, then below each of them.
    const QObjectList& figli = w->children();
    for (QObject* o : figli) {
        auto* c = qobject_cast<QWidget*>(o);
        std::size_t i = 0;
        if (c && !c->isWindow() && Indice(c->objectName(), radice, i)) trovato(c, i);
    }
    for (QObject* o : figli)
        if (auto* c = qobject_cast<QWidget*>(o); c && !c->isWindow()) Visita(c, radice, trovato);
}

} // namespace

void PerOgni(const QWidget* propria, const char* prefisso, const std::function<void(QWidget*, std::size_t)>& trovato)
{
    if (!propria) return;
    Visita(propria, QString::fromLatin1(prefisso) + QLatin1Char('_'), trovato);
}

} // namespace ControlliNumerati
