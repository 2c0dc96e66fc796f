#pragma once
// Shared by the window tests of the export and the updates.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "core/base/Messaggi.h"

namespace Prova {

// A picture of the window for a look, in the folder named by STELLVORO_ANTEPRIME as
// Anteprima does; nothing when it is not set (tests never depend on it).
void Fotografa(QWidget* finestra, const char* nome);

// A message service that records like MessaggiDiProva and runs an action on each message
// before answering, for what the user might do while a message is up. Restores the
// previous service when it goes.
class MessaggiConAzione final : public Messaggi::ServizioMessaggi {
public:
    MessaggiConAzione();
    ~MessaggiConAzione() override;
    int Mostra(const Messaggi::Messaggio& m) override;

    std::function<void(const Messaggi::Messaggio&)> azione;
    std::vector<Messaggi::Messaggio> messaggi;
    std::vector<int> risposte;   // answers in order; then the default button

private:
    Messaggi::ServizioMessaggi* precedente_;
};

} // namespace Prova
