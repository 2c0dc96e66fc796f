#pragma once
// A window's numbered controls (chkRuota_0 .. chkRuota_11, optSpia_0 .. optSpia_3, ...) gathered
// into arrays by index when the window or panel is built, and option arrays made one exclusive
// group each. Only the caller's own controls are looked at: the walk goes through the widgets
// below the one given and never enters a child that is a window of its own (a result window or
// dialog the caller owns), so another window's controls are never taken.
#include <QButtonGroup>
#include <QString>
#include <QWidget>
#include <array>
#include <cstddef>
#include <functional>

namespace ControlliNumerati {

// Calls trovato(controllo, indice) for every widget named <prefisso>_<indice> below `propria`
// and inside its window, in the order a search by name would meet them (each level's widgets
// before those below them).
void PerOgni(const QWidget* propria, const char* prefisso, const std::function<void(QWidget*, std::size_t)>& trovato);

// Fills arr[da..] with the controls <prefisso>_<i> of the caller's own form (the first met
// where two have one name); an index without a control of type T is left null.
template <class T, std::size_t N>
void Raccogli(const QWidget* propria, std::array<T*, N>& arr, const char* prefisso, std::size_t da = 0)
{
    for (std::size_t i = da; i < N; ++i) arr[i] = nullptr;
    PerOgni(propria, prefisso, [&](QWidget* w, std::size_t i) {
        if (i < da || i >= N || arr[i]) return;
        if (auto* t = qobject_cast<T*>(w)) arr[i] = t;
    });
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
