#pragma once
// The consultation window's redraw as a function: the archive and the window's state in,
// everything the window then shows out. It reads the current draw (or, for one wheel, the
// ten draws ending at the current one, never fewer than draws 1..10), fills the grid, writes
// the draw labels, applies the view, the analysis and the finders in that order, and adds
// the finders' hits to their counters in the state.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Calendario.h"
#include "core/consult/Analisi.h"
#include "core/consult/Griglia.h"
#include "core/consult/StatoConsultazione.h"

namespace Archivi {
class ArchivioLotto;
}

namespace Consulta {

// The six colour pairs of the sum and distance finders' target slots (background, text);
// the number finder uses pair 0.
struct CoppiaColori {
    ColoreBGR sfondo;
    ColoreBGR testo;
};
const std::array<CoppiaColori, 6>& ColoriRicerca();

struct Ridisegno {
    std::string IndiceMese;                    // "I. mese", written first of all
    Griglia griglia;
    std::optional<Calendario::Data> DataPicker; // both pickers, in the all-wheels view
    std::array<std::string, 10> DateRighe;      // the one-wheel view's row dates
    std::string NumeroAnno;                     // " 134"
    std::string Anno;                           // " / 2026"
    std::int32_t Slider = 0;
    std::string Giorno;                         // "venerdì"
    std::string Totale;                         // " 10914"
    std::optional<std::string> SortitaMedia;    // "Sortita media: 5,0", when the period computed
    // The rows of ListViewNumeri, given when the number finder is on: ("  1", "   8").
    std::optional<std::vector<std::array<std::string, 2>>> RigheNumeri;
    // The analysis's summary, when an analysis ran (its own error text included: the redraw
    // goes on after it).
    std::optional<RisultatoAnalisi> Analisi;
    // "Errore 63 : Numero di record non valido in riga 2 - Procedura ConsultaEstrazioni_Visualizza"
    // when the redraw stopped; the fields after the failing step are then as they were left.
    std::string Errore;
};

Ridisegno Visualizza(const Archivi::ArchivioLotto& archivio, StatoConsultazione& stato);

// Steps 17 to 19 over a grid: the number, sum and distance finders (each only while on),
// their colours and their counters. Cells with value 0 (no number) never match, alone or
// in a pair.
void ApplicaRicerche(Griglia& griglia, StatoTrova& trova, bool fuori90);

// The rows of ListViewNumeri: every number to find in ascending order with its count.
std::vector<std::array<std::string, 2>> RigheNumeriTrovati(const StatoTrova& trova);

} // namespace Consulta
