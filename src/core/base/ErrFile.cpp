#include "core/base/ErrFile.h"

#include "core/base/Messaggi.h"

namespace ErrFile {

void SegnalaFileCorrotto(const std::string& NomeFile)
{
    Messaggi::MsgBox(NomeFile + " corrotto o mancante !", Messaggi::vbCritical, "Errore");
}

} // namespace ErrFile
