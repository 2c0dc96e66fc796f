#include "support/FinestreAggiornamentiDiProva.h"

#include <QDir>
#include <QPixmap>

namespace Prova {

void Fotografa(QWidget* finestra, const char* nome)
{
    const QString cartella = qEnvironmentVariable("STELLVORO_FOTO");
    if (cartella.isEmpty() || !finestra) return;
    QDir().mkpath(cartella);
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
