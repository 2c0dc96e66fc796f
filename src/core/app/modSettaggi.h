#pragma once
// Module modSettaggi, domain side: the first record of each wheel, the digits-only key
// filter and the rules of the wheel choice strings. The procedures that work on a
// window (look, loading and saving a window's search settings) are in
// app/platform/modSettaggiFinestre.h.
#include <array>
#include <cstdint>
#include <string>

namespace modSettaggi {

// First Lotto record with numbers on each wheel, 1..11 (element 0 unused).
inline std::array<std::int32_t, 12> PrimaEstrazioneRuota{};
inline std::array<std::string, 3> Colori;     // form, labels, lists (as last read)
inline bool CaricamentoInCorso = false;
inline std::array<bool, 3> GuardiaRientro{};

// Fills PrimaEstrazioneRuota from the open Lotto archive: for each wheel the first
// record whose five numbers are all present (the archive's count + 1 when none is).
void CaricaPrimeEstrazioniRuote();

// The key to pass on: control keys (below 32) and digits pass, anything else gives 0.
int FilterDigits(int KeyAscii);

} // namespace modSettaggi
