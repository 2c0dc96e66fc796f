#pragma once
// What a verification of the builder works on, gathered once from the session: the verifier
// of the search kind, the session's tables and wheels, the options of the verification (those
// of the command being given) and the period looked up from the pickers.
#include <optional>

#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/SessioneCostruttore.h"
#include "core/builder/Verifica.h"

namespace Costruttore {

struct ContestoVerifica {
    Costruttore::Verificatore Verificatore;
    DatiVerifica Dati;
    OpzioniVerifica Opzioni;
};

// The period as the pickers set it (by dates, or the last sortite up to the end date); the
// lookups show their own messages, nullopt when one refuses.
std::optional<PeriodoVerifica> PeriodoDelleOpzioni(const OpzioniCostruttore& opzioni);

// The context of a verification by verifier v, with the options of the session's command:
// nullopt when a date of the period is refused. The period found is Opzioni.InizioPeriodo ..
// FinePeriodo (the caller keeps it in the session); the data point into the session, which
// must outlive the context. occupato: a batch verifies one algorithm after another.
std::optional<ContestoVerifica> PreparaVerifica(Verificatore v, bool occupato, const SessioneCostruttore& sessione);

} // namespace Costruttore
