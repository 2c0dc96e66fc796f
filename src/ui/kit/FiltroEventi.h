#pragma once
// An event filter given as a function, for the filters that keep nothing of their own but
// what the function holds: the function sees every event of the object it watches before
// the object does (true stops the event there), and goes when that object goes. It sees none of
// a window the kit has dismissed (Finestre::Congeda): that window is being destroyed.
#include <functional>

class QEvent;
class QObject;

using FunzioneFiltro = std::function<bool(QObject* osservato, QEvent* evento)>;

// Installs `filtro` on `osservato`; gives the filter object (a child of `osservato`).
QObject* FiltraEventi(QObject* osservato, FunzioneFiltro filtro);
