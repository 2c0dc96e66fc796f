#pragma once
// The ambata search with a number, sum or difference spia: after each occurrence of the
// spia, every candidate ambata computed from the occurrence draw (a drawn number with a
// constant, or two drawn numbers, by the fuori-90 sum, difference or product) is
// followed for the next colpi draws on the play wheels; the candidates that came out in
// the most cases are listed for each spia value.
#include "core/builder/engines/CandidatiAmbate.h"
#include "core/builder/engines/Motore.h"

namespace Costruttore {

// The search. A stop returns at once with the occurrence rows found so far and no
// result item of a value whose listing was not finished; the labels stay as they are.
RisultatoRicerca CercaAmbate(const ContestoRicerca& c, const Avanzamento& avanzamento);

} // namespace Costruttore
