#pragma once
// The delays of the numbers of one wheel as its draws go by, shared by the runs of the family:
// each draw with numbers makes every number one draw older and brings its five back to 0.
#include <array>
#include <cstdint>

#include "core/archive/Archivi.h"

namespace mAmboEnucleato {

using RitardiDellaRuota = std::array<std::int32_t, 91>;

// The five numbers of wheel w in draw order (0 where the wheel has none).
inline std::array<int, 5> NumeriRuota(const Archivi::RecordEstrazione& r, int w)
{
    return {r.Numero(w, 1), r.Numero(w, 2), r.Numero(w, 3), r.Numero(w, 4), r.Numero(w, 5)};
}

inline void AvanzaRitardi(RitardiDellaRuota& ritardi, const std::array<int, 5>& estratti)
{
    for (int x = 1; x <= 90; ++x) ++ritardi[static_cast<std::size_t>(x)];
    for (int x : estratti)
        if (x >= 1 && x <= 90) ritardi[static_cast<std::size_t>(x)] = 0;
}

// When the period starts more than `quante` records after the wheel's first record, the
// `quante` records before it (those with numbers on the wheel) prime the delays: true then.
// Otherwise nothing is read and the run primes itself with its first draws.
inline bool PreparaRitardi(RitardiDellaRuota& ritardi, const Archivi::ArchivioLotto& archivio, int w, std::int32_t inizio,
                           std::int32_t primaEstrazione, int quante)
{
    if (inizio <= primaEstrazione + quante) return false;
    for (std::int32_t r = inizio - quante; r < inizio; ++r) {
        if (r < 1 || r > archivio.Numero() || archivio.Leggi(r).Numero(w, 1) == 0) continue;
        AvanzaRitardi(ritardi, NumeriRuota(archivio.Leggi(r), w));
    }
    return true;
}

} // namespace mAmboEnucleato
