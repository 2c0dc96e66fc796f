#pragma once
// Small archives for the punti incogniti tests: one draw per entry, every third day from
// 01/01/2025, the wheels given and the others empty.
#include <utility>
#include <vector>

#include "core/archive/Record.h"
#include "support/ArchivioDiProva.h"

namespace ProvaPuntiIncogniti {

using Ruote = std::vector<std::pair<int, std::vector<int>>>;

inline std::vector<Archivi::RecordEstrazione> Archivio(const std::vector<Ruote>& estrazioni)
{
    std::vector<Archivi::RecordEstrazione> a;
    const Calendario::Data primo{1, 1, 2025};
    for (std::size_t i = 0; i < estrazioni.size(); ++i) {
        auto r = Prova::CreaRecord(Prova::EstrazioneSulleRuote("01/01/2025", estrazioni[i]), static_cast<int>(i + 1));
        r.ImpostaData(primo.Aggiungi(static_cast<int>(3 * i)));
        a.push_back(r);
    }
    return a;
}

// A play whose series is 50 57 60 29 73 with Se 16 and Si 89 (all seven different), and a
// draw that holds none of them.
inline const std::vector<int> Giocata{1, 2, 3, 4, 6};
inline const std::vector<int> Vuota{2, 3, 4, 5, 7};
// A play whose two sums are equal (89): series 61 1 28 71 18.
inline const std::vector<int> GiocataSommeUguali{1, 4, 27, 28, 29};

} // namespace ProvaPuntiIncogniti
