#pragma once
// The Codici search written the plain way, as the yardstick of Costruttore::CercaAlgoritmiCodici:
// for every spia value the six score tables cleared, one scan of the period, and for every
// occurrence every code (position index, terzine row, operation) walked colpo by colpo and
// wheel by wheel, counting the wheel's numbers equal to one of its three forecast numbers;
// the hidden ranking list built as texts (score, description, count, code) and sorted by its
// text, the best items copied by the listing rules, the kept codes of every value parked
// aside and listed back by value.
#include "core/builder/engines/Motore.h"

namespace Riferimento {

Costruttore::RisultatoRicerca CercaCodiciLetterale(const Costruttore::ContestoRicerca& c);

} // namespace Riferimento
