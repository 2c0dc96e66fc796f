#pragma once
// The builder's coverage commands: the algorithms ticked in the results measured over the
// occurrences of the last search, written into the coverage panel and shown in the coverage
// window of their kind.
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/results/Copertura.h"

class PannelloCoperture;
class PannelloRisultati;
class QWidget;

// The coverage a command of the coverage panel asked for, never over a run, with the options
// of the session's command: their period is looked up and kept in the session, with their
// heading; the coverage window is owned by `owner`.
void EseguiCopertura(QWidget* owner, Costruttore::SessioneCostruttore& sessione, PannelloRisultati& risultati,
                     PannelloCoperture& coperture, Costruttore::TipoCopertura tipo, int gruppi);
