/*
 * Answers each message the code under test shows: it keeps the message, then returns the oldest
 * reply queued by Rispondi or, with none left, the reply of the button that Predefinito picks.
 */
#include "support/MessaggiDiProva.h"

#include <stdexcept>

namespace Prova {

int MessaggiDiProva::Mostra(const Messaggi::Messaggio& m)
{
    messaggi_.push_back(m);
    if (!risposte_.empty()) {
        const int r = risposte_.front();
        risposte_.pop_front();
        return r;
    }
    using namespace Messaggi;
using namespace Messaggi;
    // Predefinito counts the buttons from 0: for vbYesNoCancel, 0 gives vbYes, 1 vbNo and any
    // other value vbCancel.
    const int predefinito = m.Predefinito();
    switch (m.Pulsanti()) {
    case vbOKCancel: return predefinito == 1 ? vbCancel : vbOK;
    case vbYesNoCancel: return predefinito == 0 ? vbYes : predefinito == 1 ? vbNo : vbCancel;
    case vbYesNo: return predefinito == 1 ? vbNo : vbYes;
    case vbRetryCancel: return predefinito == 1 ? vbCancel : vbRetry;
    case vbAbortRetryIgnore: return predefinito == 0 ? vbAbort : predefinito == 1 ? vbRetry : vbIgnore;
    default: return vbOK;
    }
}

const Messaggi::Messaggio& MessaggiDiProva::Ultimo() const
{
    if (messaggi_.empty()) throw std::logic_error("nessun messaggio mostrato");
    return messaggi_.back();
}

std::vector<std::string> MessaggiDiProva::Testi() const
{
    std::vector<std::string> t;
    for (const auto& m : messaggi_) t.push_back(m.testo);
    return t;
}

} // namespace Prova
