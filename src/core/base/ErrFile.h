#pragma once
// Module ErrFile: the messages for a missing or damaged file, and for a file another
// process keeps (it is saving it) past the wait.
#include <string>

namespace ErrFile {

// The message: the name followed by " corrotto o mancante !" (critical icon, title
// "Errore"); returns when the user has closed it.
void SegnalaFileCorrotto(const std::string& NomeFile);

// "<NomeFile> è in uso da un altro programma: riprovare tra qualche istante." Nothing was
// read from the file nor written to it.
std::string MessaggioFileOccupato(const std::string& NomeFile);
// Shows it (exclamation icon, title "File in uso"); returns when the user has closed it.
void SegnalaFileOccupato(const std::string& NomeFile);

} // namespace ErrFile
