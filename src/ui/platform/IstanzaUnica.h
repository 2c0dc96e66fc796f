#pragma once
// One running program per program folder: a lock file beside the executable, held for
// the whole run. A lock left by a program that died is taken over.
#include <QString>

namespace IstanzaUnica {

// True when this process now holds the lock (or already did).
bool Acquisisci(const QString& cartellaProgramma);
void Rilascia();

} // namespace IstanzaUnica
