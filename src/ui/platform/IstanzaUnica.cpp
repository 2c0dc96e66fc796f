#include "ui/platform/IstanzaUnica.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFileInfo>
#include <QLockFile>
#include <QStandardPaths>
#include <QSysInfo>
#include <memory>

#include <cerrno>
#include <csignal>

namespace IstanzaUnica {

namespace {
std::unique_ptr<QLockFile>& Blocco()
{
    static std::unique_ptr<QLockFile> b;
    return b;
}

// Whether the program that wrote a lock still runs (a lock of another machine counts as
// running: it cannot be told from here).
bool ProprietarioVivo(qint64 pid, const QString& host)
{
    if (host != QSysInfo::machineHostName()) return true;
    return pid > 0 && (::kill(static_cast<pid_t>(pid), 0) == 0 || errno != ESRCH);
}

struct Tentativo {
    Esito esito = Esito::NonCreabile;
    bool altrove = false;   // not creatable here, but it may be elsewhere (no permission, a dead lock left)
};

Tentativo Prova(const QString& file)
{
    auto& b = Blocco();
    b = std::make_unique<QLockFile>(file);
    b->setStaleLockTime(0);   // only a lock whose owner process is gone is stale
    if (b->tryLock(0)) return {Esito::Acquisito};
    Tentativo t;
    if (b->error() == QLockFile::PermissionError) {
        t.altrove = true;
    } else if (b->error() == QLockFile::LockFailedError) {
        qint64 pid = 0;
        QString host, programma;
        if (b->getLockInfo(&pid, &host, &programma)) {
            if (ProprietarioVivo(pid, host)) t.esito = Esito::AltraIstanza;
            else if (b->removeStaleLockFile() && b->tryLock(0)) return {Esito::Acquisito};
            else t.altrove = true;   // the lock of a program that died, in a folder that keeps it
        } else if (b->removeStaleLockFile() && b->tryLock(0)) {
            // A file there that no program wrote as a lock (damaged, empty): replaced.
            return {Esito::Acquisito};
        }
    }
    b.reset();
    return t;
}
} // namespace

QString FileBlocco(const QString& cartella) { return QDir(cartella).filePath("Stellvoro.lock"); }

QString FileBloccoUtente(const QString& cartella)
{
    const QString runtime = QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation);
    if (runtime.isEmpty()) return {};
    const QString assoluta = QFileInfo(cartella).canonicalFilePath();
    const QByteArray impronta =
        QCryptographicHash::hash((assoluta.isEmpty() ? cartella : assoluta).toUtf8(), QCryptographicHash::Sha256).toHex();
    return QDir(runtime).filePath("Stellvoro-" + QString::fromLatin1(impronta.left(16)) + ".lock");
}

Esito Acquisisci(const QString& cartella)
{
    auto& b = Blocco();
    if (b && b->isLocked() && (b->fileName() == FileBlocco(cartella) || b->fileName() == FileBloccoUtente(cartella)))
        return Esito::Acquisito;
    const auto qui = Prova(FileBlocco(cartella));
    if (!qui.altrove || !QFileInfo(cartella).isDir()) return qui.esito;
    const QString altrove = FileBloccoUtente(cartella);
    return altrove.isEmpty() ? Esito::NonCreabile : Prova(altrove).esito;
}

void Rilascia() { Blocco().reset(); }

} // namespace IstanzaUnica
