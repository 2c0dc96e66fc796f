#pragma once
// The trail over formations written the plain way, as the yardstick of
// Precursori::CalcolaSciaFormazioni: every formation tested against every drawn number of
// every period draw, the table of 91 counters per formation filled by the backward walk
// for every formation present, the precursors ranked through the sorted texts
// "00012 07" (90 per listed formation), the formations ranked through "003 000017", the
// delays by a pass over the archive per listed formation. The draws are read from the
// run's draw table; the verification window starts at record 1 at the earliest and a
// one-draw period shows "N.D." as I.C.
#include <string>

#include "core/precursors/SciaFormazioni.h"

namespace Riferimento {

Precursori::RisultatoSciaFormazioni SciaFormazioniLetterale(const Archivi::ArchivioLotto& lotto,
                                                            const Archivi::ArchivioSuperEnalotto& super,
                                                            const Precursori::TabellaFormazioni& tabella,
                                                            const Precursori::OpzioniSciaFormazioni& o);

// Where two runs over formations differ (DifferenzaScia, then the stop and the presences of
// every formation); empty when they agree.
std::string DifferenzaSciaFormazioni(const Precursori::RisultatoSciaFormazioni& a,
                                     const Precursori::RisultatoSciaFormazioni& b);

} // namespace Riferimento
