#pragma once
// The list of multi-wheel formations not yet hit written the plain way, as the yardstick of
// Multiruota::NonSfaldati: for every examined draw and every formation of it, every later
// draw up to the reference draw and every wheel of it are tested in turn, the formation
// dropped at its first hit. The formations of a draw, the hit test and the rows are written
// out here too, so that a fault in the engine's own cannot hide from the comparison.
#include <vector>

#include "core/searches/Multiruota.h"

namespace Riferimento {

std::vector<Multiruota::RigaNumeri> NonSfaldatiLetterale(const Multiruota::Archivio& archivio,
                                                          const Multiruota::OpzioniNonSfaldati& o);

} // namespace Riferimento
