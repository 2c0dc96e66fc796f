#pragma once
// The message box on screen: QMessageBox with the program's button and icon sets,
// Italian captions, the default button and the program's title when none is given.
#include "app/Piattaforma.h"

class QWidget;

namespace Piattaforma {

class MessaggiQt final : public ServizioMessaggi {
public:
    int Mostra(const Messaggio& m) override;
};

// Installs the on-screen services (messages, and the rest as they are added).
void InstallaServiziQt();

} // namespace Piattaforma
