// The builder's Ambi search with a number, sum or difference spia: the window validates
// the options, runs the engine inside the search run and shows its result.
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>

#include "core/app/Lotto.h"
#include "core/builder/engines/Motore.h"
#include "core/builder/engines/RicercaAmbiAmboSpia.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/kit/Finestre.h"
#include "ui_frmCostruttore.h"

void frmCostruttore::CercaAlgoritmiAmbi()
{
    ui->ProgressBar1->setValue(0);
    // With an ambo spia the search validates in its own order.
    if (TipoSpia == 3) {
        EseguiMotore(&Costruttore::CercaAlgoritmiAmbiAmboSpia);
        return;
    }
    ui->txtCapoGioco->clear();
    ui->txtCapoGioco->setProperty("Tag", QString());
    RuoteRicerca.fill(false);
    RuoteGioco.fill(false);
    const auto esito = Costruttore::ValidaRicerca(LeggiOpzioni(), false);
    if (RicercaRifiutata(esito)) return;
    Interrotto = true;   // until a run has really ended
    EseguiRicerca(esito.Parametri, true, &Costruttore::CercaAlgoritmiAmbi);
    // The parked items keep their codes as tags, like those of the result list.
    for (int r = 0; r < scelti_->Righe(); ++r) scelti_->ImpostaEtichetta(r, scelti_->Dato(r).Codice);
    // Every value's best, shown by value until a header click sorts the list again.
    if (esito.Parametri.TuttiINumeri && !Interrotto) algoritmi_->sort(4, Qt::AscendingOrder);
}
