#include "ui/platform/IstanzaUnica.h"

#include <QDir>
#include <QLockFile>
#include <memory>

namespace IstanzaUnica {

namespace {
std::unique_ptr<QLockFile>& Blocco()
{
    static std::unique_ptr<QLockFile> b;
    return b;
}
} // namespace

bool Acquisisci(const QString& cartella)
{
    auto& b = Blocco();
    if (b && b->isLocked()) return true;
    b = std::make_unique<QLockFile>(QDir(cartella).filePath("Stellvoro.lock"));
    b->setStaleLockTime(0);   // only a lock whose owner process is gone is stale
    if (b->tryLock(0)) return true;
    b.reset();
    return false;
}

void Rilascia() { Blocco().reset(); }

} // namespace IstanzaUnica
