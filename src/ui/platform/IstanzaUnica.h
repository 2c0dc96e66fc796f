#pragma once
// One running program per program folder: a lock file beside the executable, held for
// the whole run. A lock left by a program that died is taken over.
#include <QString>

namespace IstanzaUnica {

enum class Esito {
    Acquisito,     // this process holds the lock (or already did)
    AltraIstanza,  // another running program holds it
    NonCreabile,   // the lock file cannot be created in the folder (not writable, missing)
};

Esito Acquisisci(const QString& cartellaProgramma);
void Rilascia();

// The lock file of a program folder.
QString FileBlocco(const QString& cartellaProgramma);

} // namespace IstanzaUnica
