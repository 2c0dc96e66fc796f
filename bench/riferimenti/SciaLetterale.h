#pragma once
// The trail on ticked numbers written the plain way, as the yardstick of
// Precursori::CalcolaScia: the presences pass with both counting tables always filled
// (91 x 91 and 91 x 91 x 91 counters), every backward window reading its records again
// from the archive (and deriving the 10eLotto draws again), the ranking through the
// sorted texts "00012 07" of the hidden list, the targets read back from the row texts,
// and the verification's passes over the archive; the texts built with the formats of
// the list views. The verification window starts at record 1 at the earliest.
#include <string>

#include "core/precursors/Scia.h"

namespace Archivi {
class ArchivioLotto;
class ArchivioSuperEnalotto;
} // namespace Archivi

namespace Riferimento {

Precursori::RisultatoScia SciaLetterale(const Archivi::ArchivioLotto& lotto, const Archivi::ArchivioSuperEnalotto& super,
                                        const Precursori::OpzioniScia& o);

// Where a trail's result differs from another: the first row (texts, figures, bold,
// colours, tag), label, heading or marked target that differs; empty when they agree.
std::string DifferenzaScia(const Precursori::RisultatoScia& a, const Precursori::RisultatoScia& b);

} // namespace Riferimento
