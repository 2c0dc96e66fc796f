// The builder's ambata search with an ambo spia: the window validates its options (the typed
// ambo put in ascending order in its boxes), then runs the engine in the search run.
#include <QLineEdit>

#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "ui/builder/frmCostruttore.h"

void frmCostruttore::CercaAlgoritmiAmbateAmboSpia()
{
    const auto esito = Costruttore::ValidaRicercaAmbateAmboSpia(LeggiOpzioni());
    if (esito.AmboRiscritto) {
        txtAmbo[1]->setText(QString::number(esito.AmboRiscritto->first));
        txtAmbo[2]->setText(QString::number(esito.AmboRiscritto->second));
    }
    if (RicercaRifiutata(esito.Esito)) return;
    EseguiRicerca(esito.Esito.Parametri, true, &Costruttore::CercaAlgoritmiAmbateAmboSpia);
}
