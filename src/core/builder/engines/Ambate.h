#pragma once
// The ambata search with a number, sum or difference spia: after each occurrence of the
// spia, every candidate ambata computed from the occurrence draw (a drawn number with a
// constant, or two drawn numbers, by the fuori-90 sum, difference or product) is
// followed for the next colpi draws on the play wheels; the candidates that came out in
// the most cases are listed for each spia value.
#include <array>
#include <vector>

#include "core/builder/engines/CandidatiAmbate.h"
#include "core/builder/engines/Motore.h"

namespace Costruttore {

// The search. A stop returns at once with the occurrence rows found so far and no
// result item of a value whose listing was not finished; the labels stay as they are.
RisultatoRicerca CercaAmbate(const ContestoRicerca& c, const Avanzamento& avanzamento);

// The same search for one set of search wheels and many sets of play wheels (giochi, in the
// place of RuoteGioco): the result list of each, as CercaAmbate lists it, in order. The spia
// occurrences are found once; what each candidate gave after each occurrence is summed over
// every set of play wheels at once. A stop (continua answers false) returns no list.
std::vector<std::vector<RisultatoAlgoritmo>> CercaAmbatePerRuoteGioco(
    const ContestoRicerca& c, const std::vector<std::array<bool, 12>>& giochi, const Avanzamento& continua);

} // namespace Costruttore
