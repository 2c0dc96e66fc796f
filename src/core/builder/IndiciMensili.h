#pragma once
// The place of every draw within its calendar month: its ordinal (1 for the first
// draw of the month) and whether it is the last draw of its month. The newest draw is
// the last of its month when the next draw day, by the setting "Giorni estrazione",
// falls in another month.
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"

namespace Costruttore {

struct IndiciMensili {
    // Indexed by record number 0..N; element 0 stays 0 / false.
    std::vector<std::int16_t> IndiceMese;
    std::vector<bool> UltimaDelMese;

    std::int32_t Numero() const { return static_cast<std::int32_t>(IndiceMese.size()) - 1; }   // N
    // Safe readers: 0 / false outside 1..N.
    int Indice(std::int32_t record) const;
    bool Ultima(std::int32_t record) const;
    // What the period labels show: "U" for the last draw of its month, else the index.
    std::string Etichetta(std::int32_t record) const;
};

// For records 1..N of the archive. Months are compared by their number alone, not the
// year. giorniEstrazione: seven "Y"/"N", Sunday first (no "Y": Saturday alone).
IndiciMensili CalcolaIndiceMese(const Archivi::ArchivioLotto& archivio, const std::string& giorniEstrazione);
// The same with "Giorni estrazione" of the settings file.
IndiciMensili CalcolaIndiceMese(const Archivi::ArchivioLotto& archivio);

class EstrazioniCaricate;
// Whether a search or a verification looks at record d: it passes the user's restrictions
// and has the monthly index chosen (0 the last of its month, 1..21 that index, 22 any).
bool EstrazioneDaEsaminare(const EstrazioniCaricate& estrazioni, const IndiciMensili& indici, int indiceMensileScelto,
                           std::int32_t d);

} // namespace Costruttore
