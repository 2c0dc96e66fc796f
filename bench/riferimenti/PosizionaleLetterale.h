#pragma once
// The positional trail (precursors at chosen draw positions, numbers or pairs) written the
// plain way, as the yardstick of Precursori::CalcolaScia with those options: one pass over
// the period reading every window's records again from the archive into the dense tables
// (91 x 4006 and 91 x 91 x 4006 counters, created at every run, filled for every target
// and precursor kind), the rankings through the sorted texts "00012 07" / "00003 0145" of
// the hidden list, the verification's keys "003 12" / "002  5 - 12" and its passes over the
// archive; the texts built with the formats of the list views. Lotto only. The verification
// window starts at record 1 at the earliest.
#include "core/precursors/Scia.h"

namespace Archivi {
class ArchivioLotto;
} // namespace Archivi

namespace Riferimento {

Precursori::RisultatoScia PosizionaleLetterale(const Archivi::ArchivioLotto& lotto, const Precursori::OpzioniScia& o);

} // namespace Riferimento
