#pragma once
// The numbers, ambi and terni that several algorithms in play forecast together: the
// counts over their forecasts and the message that names the most forecast ones.
#include <string>
#include <vector>

#include "core/builder/TipoRicerca.h"

namespace Costruttore {

inline constexpr const char* MsgNessunaConvergenza = "Nessuna convergenza rilevata!";

// The message for the forecasts of the algorithms in play (as lblCapo showed them) and
// the search kind (the Terzine and the Codici forecast three numbers).
// A forecast of one number counts that number, one of two numbers its ambo, one of three
// its terno and its three ambi; any other forecast, and any number outside 1..90, counts
// nowhere. "Nessuna convergenza rilevata!" when nothing is counted twice; an empty text
// when only forecasts of another shape than the search type's converge.
std::string MessaggioConvergenze(const std::vector<std::string>& previsioni, TipoRicerca tipoRicerca);

} // namespace Costruttore
