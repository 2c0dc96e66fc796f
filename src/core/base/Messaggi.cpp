/*
 * Sends every MsgBox to one replaceable message service. Until ImpostaServizioMessaggi sets one,
 * or after it is set back to null, a silent service answers at once with the default button.
 */
#include "core/base/Messaggi.h"

namespace Messaggi {

namespace {
// Used before any window exists (and in plain domain tests): answers as Enter would.
class MessaggiSilenziosi final : public ServizioMessaggi {
public:
    int Mostra(const Messaggio& m) override
    {
        // Predefinito is the position of the default button, from 0; a position past the last
        // button picks the last one.
        const int predefinito = m.Predefinito();
        switch (m.Pulsanti()) {
        case vbOKCancel: return predefinito == 1 ? vbCancel : vbOK;
        case vbAbortRetryIgnore: return predefinito == 0 ? vbAbort : predefinito == 1 ? vbRetry : vbIgnore;
        case vbYesNoCancel: return predefinito == 0 ? vbYes : predefinito == 1 ? vbNo : vbCancel;
        case vbYesNo: return predefinito == 1 ? vbNo : vbYes;
        case vbRetryCancel: return predefinito == 1 ? vbCancel : vbRetry;
        default: return vbOK;
        }
    }
};

MessaggiSilenziosi silenziosi;
// The service is not owned here: whoever sets it must keep it alive while it is set.
ServizioMessaggi* corrente = nullptr;
} // namespace

void ImpostaServizioMessaggi(ServizioMessaggi* s) { corrente = s; }

ServizioMessaggi* ServizioMessaggiCorrente() { return corrente ? corrente : &silenziosi; }

int MsgBox(const std::string& testo, int stile, const std::string& titolo)
{
    return ServizioMessaggiCorrente()->Mostra(Messaggio{testo, stile, titolo});
}

} // namespace Messaggi
