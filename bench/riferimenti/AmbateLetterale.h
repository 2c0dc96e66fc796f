#pragma once
// The ambata search written the plain way, as the yardstick of Costruttore::CercaAmbate:
// one scan of the period per spia value, every candidate evaluated with the fuori-90
// operations on every occurrence into tally arrays by operation, wheel, position and
// constant, the hidden ranking list built as texts (key, description, count, code) and
// sorted by its text, the best items copied by the listing rules, the result list kept
// sorted by its "Pres./Quantità" text.
#include "core/builder/engines/Motore.h"

namespace Riferimento {

Costruttore::RisultatoRicerca CercaAmbateLetterale(const Costruttore::ContestoRicerca& c);

} // namespace Riferimento
