#pragma once
// What the source files of the consultation window share: text conversions, the colours of
// the number boxes' captions, controls set by code without running their handlers, and the
// arrays of numbered controls.
#include <QColor>
#include <QObject>
#include <QPalette>
#include <QString>
#include <QWidget>
#include <array>
#include <string>

namespace ConsultaComune {

inline QString Q(const std::string& s) { return QString::fromStdString(s); }
inline std::string S(const QString& s) { return s.toStdString(); }

// The captions of the number boxes of the finder: red when ticked, blue otherwise.
inline const QColor Rosso(255, 0, 0);
inline const QColor Blu(0, 0, 255);

inline void ColoreTesto(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

// A control set by code runs no handler.
template <class F>
void Muto(QObject* o, F f)
{
    const bool prima = o->blockSignals(true);
    f();
    o->blockSignals(prima);
}

} // namespace ConsultaComune
