// Stellvoro 2: start-up (Lotto::Main).
#include <QApplication>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "app/Lotto.h"
#include "app/ModGestioneIni.h"
#include "app/modSettaggi.h"
#include "app/platform/MessaggiQt.h"
#include "archive/Archivi.h"
#include "archive/SuperEnalotto.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QApplication::setApplicationName("Stellvoro 2");
    Piattaforma::InstallaServiziQt();

    Lotto::PercorsoApplicazione = QCoreApplication::applicationDirPath().toStdString();
    ModGestioneIni::FileImpostazioni().FileName(Lotto::PercorsoApplicazione + "/Stellvoro.ini");
    Lotto::InizializzaRuote();
    if (const auto errore = Archivi::ApriArchivi(Lotto::PercorsoApplicazione); !errore.empty()) {
        Piattaforma::MsgBox(errore, Piattaforma::vbCritical, "Errore");
        return 1;
    }
    modSettaggi::CaricaPrimeEstrazioniRuote();

    QWidget finestra;
    finestra.setWindowTitle("  Stellvoro 2 - Tris metodologie");
    auto* layout = new QVBoxLayout(&finestra);
    const auto& ultima = Archivi::ArchivioEstrazioni().Leggi(Lotto::NumeroEstrazioni);
    layout->addWidget(new QLabel(QString("Ultima estrazione memorizzata : n.%1 del %2")
                                     .arg(ultima.NumeroAnno)
                                     .arg(QString::fromStdString(ultima.DataTesto()))));
    finestra.show();
    return app.exec();
}
