#pragma once
// The Ambi search with an ambo spia: the pairs of drawn positions whose ambo came out on
// the play wheels after each occurrence of a chosen ambo (or of every ambo in turn).
#include "core/builder/engines/Motore.h"

namespace Costruttore {

RisultatoRicerca CercaAlgoritmiAmbiAmboSpia(const ContestoRicerca& c, const Avanzamento& avanzamento);

} // namespace Costruttore
