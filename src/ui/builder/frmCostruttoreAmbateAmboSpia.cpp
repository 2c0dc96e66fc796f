// The builder's ambata search with an ambo spia: the window validates its options (the typed
// ambo put in ascending order in its boxes), then runs the engine in the search run.
#include <QLineEdit>

#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "ui/builder/frmCostruttore.h"

void frmCostruttore::CercaAlgoritmiAmbateAmboSpia()
{
    const auto esito = Costruttore::ValidaRicercaAmbateAmboSpia(LeggiOpzioni());
    // Typed high-low: both boxes show the ambo in ascending order, even when a later step refuses.
    if (esito.Parametri.AmboScambiato) {
        txtAmbo[1]->setText(QString::number(esito.Parametri.AmboA));
        txtAmbo[2]->setText(QString::number(esito.Parametri.AmboB));
    }
    if (RicercaRifiutata(esito)) return;
    EseguiRicerca(esito.Parametri, true, &Costruttore::CercaAlgoritmiAmbateAmboSpia);
}
