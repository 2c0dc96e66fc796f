/*
 * Thin wrappers that hand connection checks and web and mail addresses to the installed desktop
 * service.
 */
#include "ui/platform/Collegamenti.h"

#include "core/app/Impostazioni.h"
#include "core/base/Messaggi.h"
#include "ui/platform/Servizi.h"

namespace OnOffLine {
void SetOffline(bool) {}
} // namespace OnOffLine

namespace VerifyConnection {
bool IsConnected() { return Piattaforma::Desktop().Connesso(); }
} // namespace VerifyConnection

namespace ApriBrowser {
bool OpenBrowser(const std::string& Url)
{
    // The prefix is added before validation, so a bare host name is checked as an http address.
    const std::string indirizzo = Impostazioni::ConPrefissoHttp(Url);
    if (!Impostazioni::IndirizzoWebValido(indirizzo)) {
        Messaggi::MsgBox("Url non valida", Messaggi::vbExclamation);
        return false;
    }
    return Piattaforma::Desktop().ApriIndirizzo(indirizzo);
}
} // namespace ApriBrowser

namespace Email {
// The address is passed on as it is, without validation.
bool SendMail(const std::string& Address) { return Piattaforma::Desktop().ApriIndirizzo("mailto:" + Address); }
} // namespace Email
