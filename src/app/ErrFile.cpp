/*
 * Shows a critical message box saying the named file is corrupt or missing.
 */
#include "app/ErrFile.h"

#include "app/Piattaforma.h"

namespace ErrFile {

void SegnalaFileCorrotto(const std::string& NomeFile)
{
    Piattaforma::MsgBox(NomeFile + " corrotto o mancante !", Piattaforma::vbCritical, "Errore");
}

} // namespace ErrFile
