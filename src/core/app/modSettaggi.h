#pragma once
// Module modSettaggi, domain side: the first record of each wheel, the digits-only key
// filter and the rules of the wheel choice strings. The procedures that work on a
// window (look, loading and saving a window's search settings) are in
// app/platform/modSettaggiFinestre.h.
#include <array>
#include <cstdint>
#include <string>

#include "core/archive/Archivi.h"

namespace modSettaggi {

// First Lotto record with numbers on each wheel (kept with the archives).
using Archivi::PrimaEstrazioneRuota;
using Archivi::CaricaPrimeEstrazioniRuote;

// The key to pass on: control keys (below 32) and digits pass, anything else gives 0.
int FilterDigits(int KeyAscii);

} // namespace modSettaggi
