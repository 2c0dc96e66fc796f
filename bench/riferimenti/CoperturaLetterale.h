#pragma once
// The ambata coverage written loop for loop as described: the win table; the set search
// (every combination of one to four of the first hundred algorithms in lexicographic order,
// tested case by case on the win table, then every combination of five keeping the first
// that covers most); the rows, the summary and the total.
#include <vector>

#include "core/builder/results/Copertura.h"

namespace Riferimento {

// The win table of the ambata coverage: every case against every algorithm, colpo by colpo,
// wheel by wheel, position by position (an empty position never wins).
Costruttore::TabellaVincite CalcolaVinciteAmbataLetterale(const Costruttore::DatiCopertura& d);

// Algorithm numbers from 0, as Costruttore::CercaInsieme returns them.
std::vector<int> CercaInsiemeLetterale(const Costruttore::TabellaVincite& w);

// The whole ambata coverage with d.Gruppi algorithms per case: the win table it was built
// on, and the rows, summary, total, set (numbers from 1) and covered counts.
struct CoperturaAmbataLetterale {
    Costruttore::TabellaVincite Vincite;
    Costruttore::EsitoCopertura Esito;
};
CoperturaAmbataLetterale CalcolaCoperturaAmbataLetterale(const Costruttore::DatiCopertura& d);

} // namespace Riferimento
