#include "support/FinestreAggiornamentiDiProva.h"

#include <QPixmap>

namespace Prova {

void Fotografa(QWidget* finestra, const char* nome)
{
    // Like Anteprima, without running pending events: it is also called while a message
    // is up in the middle of a handler.
    const QString cartella = qEnvironmentVariable("STELLVORO_ANTEPRIME");
    if (cartella.isEmpty() || !finestra) return;
    finestra->grab().save(cartella + "/" + nome + ".png");
}

MessaggiConAzione::MessaggiConAzione() : precedente_(Messaggi::ServizioMessaggiCorrente())
{
    Messaggi::ImpostaServizioMessaggi(this);
}

MessaggiConAzione::~MessaggiConAzione() { Messaggi::ImpostaServizioMessaggi(precedente_); }

int MessaggiConAzione::Mostra(const Messaggi::Messaggio& m)
{
    messaggi.push_back(m);
    if (azione) azione(m);
    if (!risposte.empty()) {
        const int r = risposte.front();
        risposte.erase(risposte.begin());
        return r;
    }
    switch (m.Pulsanti()) {
    case Messaggi::vbYesNo:
    case Messaggi::vbYesNoCancel: return m.Predefinito() == 0 ? Messaggi::vbYes : Messaggi::vbNo;
    default: return Messaggi::vbOK;
    }
}

} // namespace Prova
