#pragma once
// The Ambi search with an ambo spia written the plain way, as the yardstick of
// Costruttore::CercaAlgoritmiAmbiAmboSpia: for each spia ambo a scan of the period, two
// 91 x 91 hit tables rebuilt at every occurrence, the 1375 position pairs scored on them,
// the hidden work list built as texts with its cut-off raised after each lower position
// and sorted by its text, the transfer rules, the best item of each ambo parked with
// every ambo in turn.
#include "core/builder/engines/Motore.h"

namespace Riferimento {

Costruttore::RisultatoRicerca CercaAmbiAmboSpiaLetterale(const Costruttore::ContestoRicerca& c);

} // namespace Riferimento
