#pragma once
// The ambata search with an ambo spia written the plain way, as the yardstick of
// Costruttore::CercaAlgoritmiAmbateAmboSpia: one scan of the period per ambo, the
// occurrence test wheel by wheel with its two hit positions, the play window and the
// 11,825 candidates evaluated with the fuori-90 operations on every occurrence into tally
// arrays by operation, wheel, position and constant, the hidden work list built as texts
// (key, description, count, code) and sorted by its text, the transfer of 30 items and the
// ties of the 15th (or of the best, at most 3), the lists kept sorted by their texts.
#include "core/builder/engines/Motore.h"

namespace Riferimento {

Costruttore::RisultatoRicerca CercaAmbateAmboSpiaLetterale(const Costruttore::ContestoRicerca& c);

} // namespace Riferimento
