#pragma once
// Module ErrFile: the message for a missing or damaged file.
#include <string>

namespace ErrFile {

// The message: the name followed by " corrotto o mancante !" (critical icon, title
// "Errore"); returns when the user has closed it.
void SegnalaFileCorrotto(const std::string& NomeFile);

} // namespace ErrFile
