#pragma once
// The historical verification of the punti incogniti method written the plain way, as the
// yardstick of PuntiIncogniti::VerificaStorica: for every draw of the period the chain of
// sums and differences step by step, each reduced by subtracting or adding 90 until it is in
// range; every play reads its following draws from the archive anew and compares each drawn
// number with both sums and with all five series values (35 comparisons a colpo); the
// summary line and the winning percentage of each wheel, as the summary of all wheels shows
// them. No rows are built (the summary's runs build none).
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/Record.h"

namespace Riferimento {

struct RiepilogoPuntiIncogniti {
    std::array<std::string, 12> descrizione;   // by wheel 1..11
    std::array<std::string, 12> tag;
};

// The eleven wheels over records inizio..fine, colpi, sorte 1..4, first win only or all.
RiepilogoPuntiIncogniti RiepilogoPuntiIncognitiLetterale(const std::vector<Archivi::RecordEstrazione>& archivio,
                                                         std::int32_t inizio, std::int32_t fine, int colpi, int sorte,
                                                         bool tutte);

} // namespace Riferimento
