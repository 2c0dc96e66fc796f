#pragma once
// The delays of the numbers 1..90 on one wheel, counted back from a draw S: the draws of
// that wheel (those with numbers on it) after each number's last appearance, 0 for a number
// in S itself. The scan stops once every number has appeared, a test made after 100 draws
// read and then after every further 10, or after draw 1; a number never met gets the count
// of the draws counted. S below 1 reads nothing.
#include <array>
#include <cstdint>

namespace Archivi {
class ArchivioLotto;
}

namespace Consulta {

struct RitardiRuota {
    std::array<std::int64_t, 91> ritardo{};   // 1..90; entry 0 stays 0
    std::int32_t letti = 0;                    // draws read
};

RitardiRuota ScansioneRitardi(const Archivi::ArchivioLotto& archivio, int ruota, std::int32_t da);

} // namespace Consulta
