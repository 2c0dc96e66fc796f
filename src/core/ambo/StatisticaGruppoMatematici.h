#pragma once
// The 90 ambi matematici as one group: a draw is a presence of the group when at least one
// of its couples is an ambo matematico, on one wheel or on any of the eleven. Over a period:
// a summary line (ambi matematici found, the group's delay, longest delay and I.C.) and, by
// delay value k, how often the group came out after exactly k draws without it, how long ago
// that last happened and the longest gap between such presences.
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"

namespace mAmboEnucleato {

struct RigaGruppo {
    std::int32_t Ritardo = 0, Frequenza = 0, RitardoAttuale = 0, RitardoMassimo = 0;
    double IC = 0;
    std::string TestoRitardo() const;          // "@@@@@"
    std::string TestoFrequenza() const;        // "@@@@"
    std::string TestoRitardoAttuale() const;
    std::string TestoRitardoMassimo() const;
    std::string TestoIC() const;               // "0,93"
};

struct GruppoMatematici {
    std::string Riepilogo;            // empty when no ambo matematico came out
    std::vector<RigaGruppo> Righe;    // k = 0 .. 50 with presences
    std::int32_t Analizzate = 0, Colpi = 0, Ritardo = 0, RitardoMassimo = 0;
};

// Indice 0: wheel `ruota` (1..11) from max(start, its first record), draws without numbers on
// it passed over; Indice 1: every record of the period, the eleven wheels sharing the mark.
GruppoMatematici StatisticaGruppoMatematici(const Archivi::ArchivioLotto& archivio, int Indice, int ruota,
                                            std::int32_t inizio, std::int32_t fine, std::int32_t primaEstrazione);

inline constexpr int RitardoMassimoInTabella = 50;

} // namespace mAmboEnucleato
