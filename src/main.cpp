// Stellvoro 2: start-up. The program has no command line and reads no environment.
#include <QApplication>

#include "core/base/FileSicuro.h"
#include "ui/app/frmMain.h"
#include "ui/kit/Finestre.h"
#include "ui/platform/MessaggiQt.h"
#include "ui/platform/TastoEsc.h"
#include "ui/platform/Traduzioni.h"

namespace Lotto {
// Creates the main window and shows it; the window's own loading does the rest.
int Main()
{
    auto* principale = new frmMain;
    if (!principale->AvvioRiuscito()) {
        Finestre::Distruggi(principale);
        return 1;
    }
    principale->setAttribute(Qt::WA_DeleteOnClose);
    FinestraPrincipale = principale;
    principale->show();
    return QApplication::exec();
}
} // namespace Lotto

int main(int argc, char* argv[])
{
    FileSicuro::IgnoraLimiteDimensione();
    QApplication app(argc, argv);
    QApplication::setApplicationName("Stellvoro 2");
    QApplication::setApplicationVersion(STELLVORO_VERSIONE);
    QLocale::setDefault(QLocale(QLocale::Italian, QLocale::Italy));
    Piattaforma::InstallaTraduzioni();
    Piattaforma::InstallaServiziQt();
    Piattaforma::InstallaTastoEscQt();
    return Lotto::Main();
}
