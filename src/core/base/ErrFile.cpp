/*
 * These helpers build the missing-file and busy-file messages and show them through
 * Messaggi::MsgBox.
 */
#include "core/base/ErrFile.h"

#include "core/base/Messaggi.h"

namespace ErrFile {

void SegnalaFileCorrotto(const std::string& NomeFile)
{
    Messaggi::MsgBox(NomeFile + " corrotto o mancante !", Messaggi::vbCritical, "Errore");
}

std::string MessaggioFileOccupato(const std::string& NomeFile)
{
    // The text is returned as well as shown, so callers can report it elsewhere.
    return NomeFile + " è in uso da un altro programma: riprovare tra qualche istante.";
}

void SegnalaFileOccupato(const std::string& NomeFile)
{
    Messaggi::MsgBox(MessaggioFileOccupato(NomeFile), Messaggi::vbExclamation, "File in uso");
}

} // namespace ErrFile
