#pragma once
// What the punti incogniti window knows after its runs: the shown draw and its series, the
// verification of that series, the last historical verification and the summary of all
// wheels. The window owns it; its lists and reports read it.
#include <cstdint>
#include <vector>

#include "core/searches/PuntiIncogniti.h"
#include "core/searches/VerificaStorica.h"

namespace PuntiIncogniti {

struct SessionePuntiIncogniti {
    int ruotaScelta = 1;                        // 1..11
    Archivi::RecordEstrazione estrazione{};     // the draw last read for display
    EstrazioneMostrata mostrata;                // its numbers and series
    std::vector<RigaVerifica> verifica;         // the verification of the shown series
    RisultatoStorica storico;                   // the last historical verification
    std::vector<RigaRiepilogo> riepilogo;       // the last summary of all wheels
    bool riepilogoInCorso = false;
};

} // namespace PuntiIncogniti
