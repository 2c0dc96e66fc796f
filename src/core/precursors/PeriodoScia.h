#pragma once
// The start of a precursor run's period on the Nazionale wheel, the rule of every precursor
// window and of the positional forecast: the Nazionale has numbers from its first draw on
// (04/05/2005), so a start the date lookup found before that draw moves onto it, and the user
// is warned.
#include <cstdint>
#include <optional>

#include "core/precursors/EstrazioniScia.h"

namespace Precursori {

inline constexpr const char* AvvisoInizioNazionale = "Data inizio non valida per la ruota Nazionale\r\nVerrà adeguata la data al 4/5/2005";

// The record the start `inizio` of a run on the Lotto wheel `ruota` moves to, given the
// Nazionale's first record; nothing when it stays (any other wheel or game, or a start
// from that draw on).
inline std::optional<std::int32_t> InizioSpostato(FonteScia fonte, int ruota, std::int32_t inizio, std::int32_t primaNazionale)
{
    if (fonte != FonteScia::Lotto || ruota != 11 || inizio >= primaNazionale) return std::nullopt;
    return primaNazionale;
}

} // namespace Precursori
