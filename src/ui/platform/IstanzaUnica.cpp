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

QString FileBlocco(const QString& cartella) { return QDir(cartella).filePath("Stellvoro.lock"); }

Esito Acquisisci(const QString& cartella)
{
    auto& b = Blocco();
    const QString file = FileBlocco(cartella);
    if (b && b->isLocked() && b->fileName() == file) return Esito::Acquisito;
    b = std::make_unique<QLockFile>(file);
    b->setStaleLockTime(0);   // only a lock whose owner process is gone is stale
    if (b->tryLock(0)) return Esito::Acquisito;
    Esito esito = Esito::NonCreabile;
    if (b->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, programma;
        if (b->getLockInfo(&pid, &host, &programma)) {
            esito = Esito::AltraIstanza;
        } else if (b->removeStaleLockFile() && b->tryLock(0)) {
            // A file there that no program wrote as a lock (damaged, empty): replaced.
            return Esito::Acquisito;
        }
    }
    b.reset();
    return esito;
}

void Rilascia() { Blocco().reset(); }

} // namespace IstanzaUnica
