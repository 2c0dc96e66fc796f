#pragma once
// The message box on screen: QMessageBox with the program's button and icon sets,
// Italian captions, the default button and the program's title when none is given.
#include "core/base/Messaggi.h"

class QWidget;

namespace Piattaforma {

class MessaggiQt final : public Messaggi::ServizioMessaggi {
public:
    int Mostra(const Messaggi::Messaggio& m) override;
};

// Installs the on-screen services (messages, and the rest as they are added).
void InstallaServiziQt();

} // namespace Piattaforma
