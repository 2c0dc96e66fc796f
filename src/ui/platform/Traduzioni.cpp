/*
 * Installs Qt's Italian base translations in the running application, deleting the translator
 * again when loading or installing fails.
 */
#include "ui/platform/Traduzioni.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace Piattaforma {

QTranslator* InstallaTraduzioni()
{
    auto* traduzione = new QTranslator(QCoreApplication::instance());
    if (traduzione->load("qtbase_it", QLibraryInfo::path(QLibraryInfo::TranslationsPath)) &&
        QCoreApplication::installTranslator(traduzione))
        return traduzione;
    delete traduzione;
    return nullptr;
}

} // namespace Piattaforma
