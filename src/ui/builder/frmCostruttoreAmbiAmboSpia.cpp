// The Ambi search of the builder with an ambo spia ("Ambi (posiz. q.e.)"): its own
// validation, the engine run in the shared search frame, the list sorted by ambo when
// every ambo was searched.
#include <string>

#include "core/builder/engines/RicercaAmbiAmboSpia.h"
#include "ui/kit/Finestre.h"
#include "ui/builder/frmCostruttore.h"
#include "ui_frmCostruttore.h"

#include <QLineEdit>
#include <QPushButton>

void frmCostruttore::CercaAlgoritmiAmbiAmboSpia()
{
    ui->txtCapoGioco->clear();
    ui->txtCapoGioco->setProperty("Tag", QString());
    scelti_->Svuota();
    RuoteRicerca.fill(false);
    RuoteGioco.fill(false);
    ui->ProgressBar1->setValue(0);

    const auto esito = Costruttore::ValidaRicercaAmboSpia(LeggiOpzioni());
    const auto& p = esito.Parametri;
    // The coverage buttons follow the ambo mode once the sortite are read.
    if (esito.Valida || esito.Rifiuto.Messaggio == Costruttore::MsgAmboErrato)
        for (QPushButton* b : cmdCoperturaTotale) b->setEnabled(!p.TuttiINumeri);
    if (RicercaRifiutata(esito)) return;
    if (p.AmboScambiato) {
        txtAmbo[1]->setText(QString::number(p.AmboA));
        txtAmbo[2]->setText(QString::number(p.AmboB));
    }
    EseguiRicerca(p, true, &Costruttore::CercaAlgoritmiAmbiAmboSpia);
    // Every ambo in turn: the list by ambo, until the user sorts on another column.
    if (p.TuttiINumeri && !Interrotto) algoritmi_->sort(4, Qt::AscendingOrder);
}
