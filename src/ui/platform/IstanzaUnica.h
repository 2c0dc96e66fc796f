#pragma once
// One running program per program folder: a lock file beside the executable, held for
// the whole run. A lock left by a program that died is taken over. Where the program
// folder is read-only the lock is taken in the user's runtime folder instead, one per
// program folder, so that the program still starts.
#include <QString>

namespace IstanzaUnica {

enum class Esito {
    Acquisito,     // this process holds the lock (or already did)
    AltraIstanza,  // another running program holds it
    NonCreabile,   // the lock file cannot be created (folder missing, its place taken)
};

Esito Acquisisci(const QString& cartellaProgramma);
void Rilascia();

// The lock file of a program folder.
QString FileBlocco(const QString& cartellaProgramma);
// Where the lock of a read-only program folder is taken: in the user's runtime folder,
// named after the program folder (empty when there is no runtime folder).
QString FileBloccoUtente(const QString& cartellaProgramma);

} // namespace IstanzaUnica
