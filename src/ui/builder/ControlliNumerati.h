#pragma once
// The builder's numbered controls (chkRuota_0 .. chkRuota_11, optSpia_0 .. optSpia_3, ...)
// gathered into arrays by name, and option arrays made one exclusive group each.
#include <QButtonGroup>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>

namespace ControlliNumerati {

// Fills arr[da..] with the controls <prefisso>_<i> found under `dove`.
template <class T, std::size_t N>
void Raccogli(const QWidget* dove, std::array<T*, N>& arr, const char* prefisso, std::size_t da = 0)
{
    for (std::size_t i = da; i < N; ++i) arr[i] = dove->findChild<T*>(QString("%1_%2").arg(prefisso).arg(i));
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
