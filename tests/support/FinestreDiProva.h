#pragma once
// Helpers for window tests on the offscreen platform: find controls by name, press,
// type, read.
#include <QString>
#include <QWidget>
#include <stdexcept>

namespace Prova {

template <class T = QWidget>
T* Controllo(QWidget* finestra, const QString& nome)
{
    auto* c = finestra->findChild<T*>(nome);
    if (!c) throw std::runtime_error("controllo non trovato: " + nome.toStdString());
    return c;
}

void Premi(QWidget* finestra, const QString& nome);
void Scrivi(QWidget* finestra, const QString& nome, const QString& testo);
QString Testo(QWidget* finestra, const QString& nome);
// Lets pending events run (deferred deletes, posted events).
void ElaboraEventi();

} // namespace Prova
