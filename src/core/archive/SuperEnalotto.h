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
inline Archivi::RecordSuperEnalotto Record{};
inline std::array<std::int32_t, 9> NumeriEstratti{};   // 1..6 numbers, 7 Jolly, 8 Superstar
inline std::string NumeroConcorso;
inline std::string DataConcorso;

// Reads record n into the module variables. 0 = a number missing; 1 = six numbers;
// 2 = with Jolly; 3 = with Superstar; 4 = with both.
int LeggiEstrazione(std::int32_t n);

} // namespace SuperEnalotto
