#pragma once
// How the archive windows start: their form, name and title, as a window of its own.
#include <QString>
#include <QWidget>

namespace FinestraArchivio {

template <class Form>
void ApriForm(QWidget* w, Form& ui, const QString& nome, const QString& titolo)
{
    ui.setupUi(w);
    w->setObjectName(nome);
    w->setWindowTitle(titolo);
    w->setWindowFlag(Qt::Window, true);
}

} // namespace FinestraArchivio
