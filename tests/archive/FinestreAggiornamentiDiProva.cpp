/*
 * Test helpers: one saves screenshots of windows, the other is a message service that records each
 * message, runs an optional action, and answers from a queue or from the message's buttons.
 */
#include "archive/FinestreAggiornamentiDiProva.h"

#include <QDir>
#include <QPixmap>

namespace Prova {

void Fotografa(QWidget* finestra, const char* nome)
{
    // Screenshots are taken only when the environment variable names a folder.
    const QString cartella = qEnvironmentVariable("STELLVORO_FOTO");
    if (cartella.isEmpty() || !finestra) return;
    QDir().mkpath(cartella);
    finestra->grab().save(cartella + "/" + nome + ".png");
}

// The service installs itself and restores the previous one on destruction, so nested instances
// unwind in scope order.
MessaggiConAzione::MessaggiConAzione() : precedente_(Piattaforma::ServizioMessaggiCorrente())
{
    Piattaforma::ImpostaServizioMessaggi(this);
}

MessaggiConAzione::~MessaggiConAzione() { Piattaforma::ImpostaServizioMessaggi(precedente_); }

int MessaggiConAzione::Mostra(const Piattaforma::Messaggio& m)
{
    messaggi.push_back(m);
    if (azione) azione(m);
    if (!risposte.empty()) {
        const int r = risposte.front();
        risposte.erase(risposte.begin());
        return r;
    }
    switch (m.Pulsanti()) {
    case Piattaforma::vbYesNo:
    // A Yes/No box with no queued answer gets Yes when the default button is 0 and No otherwise.
    case Piattaforma::vbYesNoCancel: return m.Predefinito() == 0 ? Piattaforma::vbYes : Piattaforma::vbNo;
    default: return Piattaforma::vbOK;
    }
}

} // namespace Prova
