#include "core/builder/engines/RicercaAmbiAmboSpia.h"

namespace Costruttore {

// Not written yet: runs nothing.
RisultatoRicerca CercaAlgoritmiAmbiAmboSpia(const ContestoRicerca&, const Avanzamento&) { return {}; }

} // namespace Costruttore
