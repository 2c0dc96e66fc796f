#include "core/builder/engines/Motore.h"

namespace Costruttore {

// Not written yet: runs nothing.
RisultatoRicerca CercaAlgoritmiCodici(const ContestoRicerca&, const Avanzamento&) { return {}; }

} // namespace Costruttore
