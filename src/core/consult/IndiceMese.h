#pragma once
// The ordinal of every draw within its month, and whether it closes its month: the
// "I. mese" label of the consultation window. Only the month number is compared, not the
// year, so two draws in the same month of different years continue one count; the newest
// draw never closes its month, since no later draw says so yet.
#include <cstdint>
#include <string>
#include <vector>

namespace Archivi {
class ArchivioLotto;
}

namespace Consulta {

struct IndiciMese {
    std::vector<int> Indice;    // 0 .. N, entry 0 unused
    std::vector<char> Ultima;   // 0 .. N, entry 0 unused

    std::int32_t Numero() const { return Indice.empty() ? 0 : static_cast<std::int32_t>(Indice.size()) - 1; }
    // "U" for the last draw of its month, otherwise its ordinal; empty outside the tables.
    std::string Etichetta(std::int32_t estrazione) const;
};

IndiciMese CalcolaIndiceMese(const Archivi::ArchivioLotto& archivio);

} // namespace Consulta
