#pragma once
// A window's numbered controls (chkRuota_0 .. chkRuota_11, optSpia_0 .. optSpia_3, ...) gathered
// into arrays by index when the window or panel is built, and option arrays made one exclusive
// group each. Only the caller's own controls are looked at: the form it was set up with, never
// another window's.
#include <QButtonGroup>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>

namespace ControlliNumerati {

// Fills arr[da..] with the controls <prefisso>_<i> of the form set up on `propria`.
template <class T, std::size_t N>
void Raccogli(const QWidget* propria, std::array<T*, N>& arr, const char* prefisso, std::size_t da = 0)
{
    const QString radice = QString::fromLatin1(prefisso) + QLatin1String("_%1");
    for (std::size_t i = da; i < N; ++i) arr[i] = propria->findChild<T*>(radice.arg(i));
}

// One exclusive group of the buttons arr[da..], whatever frame holds them, ids their indexes.
template <class T, std::size_t N>
QButtonGroup* Gruppo(QObject* proprietario, const std::array<T*, N>& arr, std::size_t da = 0)
{
    auto* g = new QButtonGroup(proprietario);
    for (std::size_t i = da; i < N; ++i) g->addButton(arr[i], static_cast<int>(i));
    return g;
}

} // namespace ControlliNumerati
