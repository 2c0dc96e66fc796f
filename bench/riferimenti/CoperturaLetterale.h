#pragma once
// The set search of the coverage written loop for loop as described: every combination of
// one to four of the first hundred algorithms in lexicographic order, tested case by case
// on the win table, then every combination of five keeping the first that covers most.
#include <vector>

#include "core/builder/results/Copertura.h"

namespace Riferimento {

// The win table of the ambata coverage: every case against every algorithm, colpo by colpo,
// wheel by wheel, position by position (an empty position never wins).
Costruttore::TabellaVincite CalcolaVinciteAmbataLetterale(const Costruttore::DatiCopertura& d);

// Algorithm numbers from 0, as Costruttore::CercaInsieme returns them.
std::vector<int> CercaInsiemeLetterale(const Costruttore::TabellaVincite& w);

} // namespace Riferimento
