#include "core/builder/engines/Motore.h"

namespace Costruttore {

// Not written yet: runs nothing.
RisultatoRicerca CercaAlgoritmiTerzine(const ContestoRicerca&, const Avanzamento&) { return {}; }

} // namespace Costruttore
