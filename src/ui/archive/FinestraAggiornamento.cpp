/*
 * Shared base of the update windows: it holds the game, the help topic and the optional update
 * file, and wires the exit and help buttons in Completa once ApriForm has filled controlli_.
 * Unisci merges the open file only when Aggiorna is enabled, records the archive's last date
 * before merging, shows the new last draw and the outcome, and then drops the file. closeEvent
 * refuses to close during a merge or when the derived window asks to wait.
 */
#include "ui/archive/FinestraAggiornamento.h"

#include <QCloseEvent>

#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/Servizi.h"

using namespace Piattaforma;

FinestraAggiornamento::FinestraAggiornamento(QWidget* owner, Aggiornamenti::Gioco gioco, int argomentoAiuto)
    : QWidget(owner), gioco_(gioco), argomentoAiuto_(argomentoAiuto)
{
}

FinestraAggiornamento::~FinestraAggiornamento() = default;

void FinestraAggiornamento::Completa()
{
    // Completa relies on ApriForm having set controlli_: the exit button and the three labels are
    // used without a null check, the help button only if present.
    controlli_.cmdEsci->setIcon(Immagini::Icona("esci"));
    connect(controlli_.cmdEsci, &QAbstractButton::clicked, this, &FinestraAggiornamento::cmdEsci_Click);
    if (controlli_.cmdHelp) {
        controlli_.cmdHelp->setIcon(Immagini::Icona("aiuto"));
        connect(controlli_.cmdHelp, &QAbstractButton::clicked, this, &FinestraAggiornamento::cmdHelp_Click);
    }
    MostraUltima();
    UltimaDataLocale = Aggiornamenti::UltimaData(gioco_);
    modSettaggi::ApplicaColori(this);
    controlli_.cmdEsci->setToolTip("Esci senza modificare nulla");
    if (controlli_.cmdHelp) controlli_.cmdHelp->setToolTip("Spiegazioni dettagliate sul form attuale");
}

void FinestraAggiornamento::MostraUltima()
{
    const auto u = Aggiornamenti::Ultima(gioco_);
    controlli_.lblNumero->setText(QString::fromStdString(u.numero));
    controlli_.lblAnno->setText(QString::fromStdString(u.anno));
    controlli_.lblUltima->setText(QString::fromStdString(u.data));
}

void FinestraAggiornamento::ChiudiFile()
{
    file_.reset();
    controlli_.cmdAggiorna->setEnabled(false);
}

bool FinestraAggiornamento::Unisci()
{
    // Returns false without merging while a merge runs, when Aggiorna is disabled or when no file
    // is open.
    if (unioneInCorso_ || !controlli_.cmdAggiorna->isEnabled() || !FileAperto()) return false;
    // The flag is set before the merge and cleared only after the outcome is shown, so closeEvent
    // refuses any close request in that whole span.
    unioneInCorso_ = true;
    controlli_.cmdAggiorna->setEnabled(false);
    // Captured before the merge, so UltimaDataLocale holds the archive's last date as it stood
    // before this file was added.
    UltimaDataLocale = Aggiornamenti::UltimaData(gioco_);
    const auto esito = Aggiornamenti::Unisci(*file_);
    MostraUltima();
    const bool riuscita = Aggiornamenti::MostraEsito(esito);
    unioneInCorso_ = false;
    // Closing the file also disables Aggiorna, which stays off until the derived window accepts a
    // new file.
    ChiudiFile();
    return riuscita;
}

void FinestraAggiornamento::cmdEsci_Click() { close(); }

void FinestraAggiornamento::cmdHelp_Click() { Guida().MostraArgomento(this, argomentoAiuto_); }

void FinestraAggiornamento::closeEvent(QCloseEvent* e)
{
    // The merge needs its file to the end.
    if (unioneInCorso_ || RimandaChiusura()) {
        e->ignore();
        return;
    }
    ChiudiFile();
    e->accept();
}
