#pragma once
// The Ambi search with a number, sum or difference spia written the plain way, as the
// yardstick of Costruttore::CercaAlgoritmiAmbi: one scan of the period per spia value, the
// two 91 x 91 hit tables rebuilt at every occurrence, every candidate of every position pair
// evaluated with the fuori-90 operations into eighteen dense score tables, then for each
// lower position the hidden list built as texts (key, description, count, code), sorted by
// its text, cut and copied into the result list, itself kept sorted by its text.
#include "core/builder/engines/Motore.h"

namespace Riferimento {

Costruttore::RisultatoRicerca CercaAmbiLetterale(const Costruttore::ContestoRicerca& c);

} // namespace Riferimento
