#pragma once
// The Terzine search written the plain way, as the yardstick of
// Costruttore::CercaAlgoritmiTerzine: one scan of the period per spia value; at every
// occurrence the ambo and terno tables (91 x 91 and 91 x 91 x 91 flags and counts) cleared
// whole, the window's ambi or terni set, and all 26,235 triples of position indexes scored
// on their three sorted numbers; the hidden ranking list built as texts (key, description,
// count, code) for every triple above the cut-off and sorted by its text; the first items
// copied by the listing rules, the result list kept sorted by its "Pres./Quantità" text.
#include "core/builder/engines/Motore.h"

namespace Riferimento {

Costruttore::RisultatoRicerca CercaTerzineLetterale(const Costruttore::ContestoRicerca& c);

} // namespace Riferimento
