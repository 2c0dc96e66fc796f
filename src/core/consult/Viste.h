#pragma once
// The two views that show, in place of each drawn number, a measure of it: its delay at
// exit (the draws of its wheel since its previous appearance, before the draw that shows it)
// and its frequency in a period of draws; the period itself; and the reduced sum of a row.
// Each view colours its largest value red and its smallest blue, both with yellow text.
#include <cstdint>
#include <string>

#include "core/consult/Griglia.h"
#include "core/consult/StatoConsultazione.h"

namespace Archivi {
class ArchivioLotto;
}

namespace Consulta {

// The delays at exit of the numbers shown, counted back from the draw before `estrazione`
// (all wheels) or before each row's draw (one wheel).
void VisualizzaRitardiSortita(Griglia& g, const Archivi::ArchivioLotto& archivio, const StatoConsultazione& s,
                              std::int32_t estrazione);

// The period of the frequency view from its controls: its end is the draw of `dataPicker`
// (the next one when none falls on it), less one with ConsideraAttuale; its start by the
// chosen option. Refused dates show the lookup's message; the other refusals show none.
// Sets InizioPeriodo (also when refused for a start before record 1), FinePeriodo and
// SortitaMedia (0 when refused).
bool CalcolaPeriodo(StatoConsultazione& s, const std::string& dataPicker);

// The frequencies of the numbers shown in the period (per row in the one-wheel view, each
// row's window as long as the period and ending at its draw, cut at record 1).
void VisualizzaFrequenze(Griglia& g, const Archivi::ArchivioLotto& archivio, const StatoConsultazione& s);

// "Sortita media: 5,0"
std::string TestoSortitaMedia(double sortitaMedia);

// The sum of a row's five values, less 90 whenever it passes 90: 1..90, 0 for an empty row.
std::int64_t SommaRiga(const Griglia& g, int riga);

} // namespace Consulta
