#pragma once
// The builder's coverage commands: the algorithms ticked in the results measured over the
// occurrences of the last search, written into the coverage panel and shown in the coverage
// window of their kind.
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/results/Copertura.h"

class PannelloCoperture;
class PannelloOpzioni;
class PannelloRisultati;
class QWidget;

// The coverage a command of the coverage panel asked for, never over a run. The period of
// the options is looked up again and kept in the session, with the heading of the options;
// the coverage window is owned by `owner`.
void EseguiCopertura(QWidget* owner, Costruttore::SessioneCostruttore& sessione, const PannelloOpzioni& pannelloOpzioni,
                     PannelloRisultati& risultati, PannelloCoperture& coperture, Costruttore::TipoCopertura tipo, int gruppi);
