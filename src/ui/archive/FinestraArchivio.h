#pragma once
// How the archive windows start (their form, name and title, as a window of its own), and
// what the two update windows (from a file, from the web) share besides: the help button
// only where the window has help, the exit and help buttons, and the archive's last draw
// shown on the form.
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>

#include "core/archive/Aggiornamenti.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"

namespace FinestraArchivio {

template <class Form>
void ApriForm(QWidget* w, Form& ui, const QString& nome, const QString& titolo)
{
    ui.setupUi(w);
    w->setObjectName(nome);
    w->setWindowTitle(titolo);
    w->setWindowFlag(Qt::Window, true);
}

// An update window: the help button goes where the window has no help.
template <class Form>
void ApriAggiornamento(QWidget* w, Form& ui, const QString& nome, const QString& titolo, bool aiuto)
{
    ApriForm(w, ui, nome, titolo);
    if (!aiuto) {
        delete ui.cmdHelp;
        ui.cmdHelp = nullptr;
    }
}

// The archive's last draw: its number, year and date.
template <class Form>
void MostraUltima(Form& ui, Aggiornamenti::Gioco gioco)
{
    const auto u = Aggiornamenti::Ultima(gioco);
    ui.lblNumero->setText(QString::fromStdString(u.numero));
    ui.lblAnno->setText(QString::fromStdString(u.anno));
    ui.lblUltima->setText(QString::fromStdString(u.data));
}

// The end of the window's load: the exit and help buttons (Finestra::cmdEsci_Click,
// cmdHelp_Click), the last draw, the colours. Gives the date of the archive's last draw.
template <class Finestra, class Form>
Calendario::Data Completa(Finestra* w, Form& ui, Aggiornamenti::Gioco gioco)
{
    ui.cmdEsci->setIcon(Immagini::Icona("esci"));
    QObject::connect(ui.cmdEsci, &QAbstractButton::clicked, w, &Finestra::cmdEsci_Click);
    if (ui.cmdHelp) {
        ui.cmdHelp->setIcon(Immagini::Icona("aiuto"));
        QObject::connect(ui.cmdHelp, &QAbstractButton::clicked, w, &Finestra::cmdHelp_Click);
    }
    MostraUltima(ui, gioco);
    const Calendario::Data ultima = Aggiornamenti::UltimaData(gioco);
    modSettaggi::ApplicaColori(w);
    ui.cmdEsci->setToolTip("Esci senza modificare nulla");
    if (ui.cmdHelp) ui.cmdHelp->setToolTip("Spiegazioni dettagliate sul form attuale");
    return ultima;
}

} // namespace FinestraArchivio
