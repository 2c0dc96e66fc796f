#pragma once
// The forecast label at the end of a search, the plain way: from the record column of the
// last occurrence row (the newest), the draws of the archive after it against the colpi.
#include <cstdint>
#include <string>

#include "core/base/Formato.h"
#include "core/builder/engines/Motore.h"

namespace Riferimento {

inline void PrevisioneLetterale(Costruttore::RisultatoRicerca& r, std::int32_t numeroEstrazioni, int colpi)
{
    if (r.Uscite.empty()) return;
    const std::int32_t ultima = std::stoi(r.Uscite.back().Testo(6));
    const std::int32_t d = numeroEstrazioni - ultima;
    if (d >= colpi) {
        r.Previsioni = "Nessuna previsione in corso";
        r.ColorePrevisioni = 0;
    } else {
        r.Previsioni = "Previsione in corso : " + Formato::ConSegno(colpi - d) + " colpi al termine";
        r.ColorePrevisioni = 128;
    }
}

} // namespace Riferimento
