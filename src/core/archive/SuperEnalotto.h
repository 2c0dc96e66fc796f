#pragma once
// Module SuperEnalotto: reading SuperEnalotto draws and the date lookup of that archive.
#include <array>
#include <cstdint>
#include <string>

#include "core/archive/Record.h"

namespace SuperEnalotto {

// The first record the lookup and the printing use, and its date.
constexpr std::int32_t PrimoRecordUtile = 3966;
inline constexpr const char* DataInizioGestione = "04/01/1947";

// Records in the SuperEnalotto archive, read from the open archive.
std::int32_t NumeroEstrazioni();

// A draw as read: the record and what the printouts and the ten-draw view show of it.
struct EstrazioneSuper {
    // 0 = a number missing (or no such record); 1 = six numbers; 2 = with Jolly;
    // 3 = with Superstar; 4 = with both.
    int Esito = 0;
    Archivi::RecordSuperEnalotto Record{};
    // 1..6 numbers, 7 Jolly, 8 Superstar. Read up to the first missing number: the places
    // after it stay 0.
    std::array<std::int32_t, 9> NumeriEstratti{};
    std::string NumeroConcorso;   // empty outside the archive
    std::string DataConcorso;
};

// Reads record n of the open SuperEnalotto archive.
EstrazioneSuper LeggiEstrazione(std::int32_t n);

} // namespace SuperEnalotto
