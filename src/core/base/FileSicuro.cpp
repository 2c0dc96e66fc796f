#include "core/base/FileSicuro.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <optional>
#include <random>
#include <thread>
#include <utility>
#include <vector>

#include <dirent.h>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

namespace FileSicuro {

namespace fs = std::filesystem;

namespace {

// When this process started, near enough: a temporary file of ours older than this was
// left by another process.
const std::time_t AvvioProcesso = std::time(nullptr);

// ".stellvoro-" + 8 hex digits of the process + "-" + 8 hex digits of a counter + ".tmp"
constexpr std::string_view PrefissoTemporaneo = ".stellvoro-";
constexpr std::string_view SuffissoTemporaneo = ".tmp";
constexpr std::size_t LunghezzaTemporaneo = PrefissoTemporaneo.size() + 8 + 1 + 8 + SuffissoTemporaneo.size();

// What a file written in place held, kept beside it until the new content is on the disk:
// ".stellvoro-" + 16 hex digits of the file's number + one of these.
constexpr std::string_view SuffissoCopia = ".copia";          // the old content
constexpr std::string_view SuffissoLunghezza = ".lunghezza";  // the old length, before an addition

// A file is written in place in blocks of this size, with a step (OsservaPassi) between two.
constexpr std::size_t Blocco = std::size_t{1} << 20;

std::function<void()>& Osservatore()
{
    static std::function<void()> osservatore;
    return osservatore;
}

void Passo()
{
    if (Osservatore()) Osservatore()();
}

// A file descriptor, closed when it goes.
class Descrittore {
public:
    explicit Descrittore(int fd = -1) : fd_(fd) {}
    ~Descrittore() { Chiudi(); }
    Descrittore(Descrittore&& d) noexcept : fd_(std::exchange(d.fd_, -1)) {}
    Descrittore& operator=(Descrittore&& d) noexcept
    {
        if (this != &d) {
            Chiudi();
            fd_ = std::exchange(d.fd_, -1);
        }
        return *this;
    }
    int Fd() const { return fd_; }
    bool Valido() const { return fd_ >= 0; }
    // false when the close reports a failed write.
    bool Chiudi()
    {
        if (fd_ < 0) return true;
        const int esito = ::close(std::exchange(fd_, -1));
        return esito == 0;
    }

private:
    int fd_;
};

bool ScriviTutto(int fd, std::string_view byte, off_t da)
{
    while (!byte.empty()) {
        const ssize_t n = ::pwrite(fd, byte.data(), byte.size(), da);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        byte.remove_prefix(static_cast<std::size_t>(n));
        da += n;
    }
    return true;
}

bool ScriviABlocchi(int fd, std::string_view byte, off_t da)
{
    while (byte.size() > Blocco) {
        if (!ScriviTutto(fd, byte.substr(0, Blocco), da)) return false;
        byte.remove_prefix(Blocco);
        da += static_cast<off_t>(Blocco);
        Passo();
    }
    return ScriviTutto(fd, byte, da);
}

bool Tronca(int fd, off_t lunghezza)
{
    while (::ftruncate(fd, lunghezza) != 0)
        if (errno != EINTR) return false;
    return true;
}

bool LeggiTutto(int fd, std::string& byte)
{
    byte.clear();
    char blocco[1 << 16];
    for (off_t da = 0;;) {
        const ssize_t n = ::pread(fd, blocco, sizeof blocco, da);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        if (n == 0) return true;
        byte.append(blocco, static_cast<std::size_t>(n));
        da += n;
    }
}

bool Sincronizza(int fd)
{
    while (::fsync(fd) != 0)
        if (errno != EINTR) return false;
    return true;
}

// The folder's entries reach the disk (a rename done); failure here loses nothing.
void SincronizzaCartella(const fs::path& cartella)
{
    Descrittore d(::open(cartella.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (d.Valido()) Sincronizza(d.Fd());
}

fs::path CartellaDi(const fs::path& file) { return file.has_parent_path() ? file.parent_path() : fs::path("."); }

// Our temporary file in a folder, removed when it goes unless it was renamed into place.
class Temporaneo {
public:
    Temporaneo(const fs::path& cartella, mode_t modo)
    {
        static std::atomic<unsigned> contatore{0};
        for (int prova = 0; prova < 100 && !file_.Valido(); ++prova) {
            char nome[LunghezzaTemporaneo + 1];
            std::snprintf(nome, sizeof nome, "%s%08x-%08x%s", PrefissoTemporaneo.data(),
                          static_cast<unsigned>(::getpid()), contatore++, SuffissoTemporaneo.data());
            percorso_ = cartella / nome;
            file_ = Descrittore(::open(percorso_.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, modo));
            if (!file_.Valido() && errno != EEXIST) break;
        }
        if (!file_.Valido()) percorso_.clear();
    }
    ~Temporaneo()
    {
        file_.Chiudi();
        if (!percorso_.empty()) ::unlink(percorso_.c_str());
    }
    Temporaneo(const Temporaneo&) = delete;
    Temporaneo& operator=(const Temporaneo&) = delete;

    bool Aperto() const { return file_.Valido(); }
    int Fd() const { return file_.Fd(); }
    // Writes the bytes, syncs and closes: true when all of them reached the disk.
    bool Completa(std::string_view byte)
    {
        return ScriviTutto(file_.Fd(), byte, 0) && Sincronizza(file_.Fd()) && file_.Chiudi();
    }
    bool RinominaIn(const fs::path& bersaglio)
    {
        if (::rename(percorso_.c_str(), bersaglio.c_str()) != 0) return false;
        percorso_.clear();
        return true;
    }

private:
    fs::path percorso_;
    Descrittore file_;
};

// --- The lock that keeps the writes and the restoring readings of a file apart ----------
//
// An advisory lock (flock) on the file itself: every name of the file reaches it, a file
// renamed over the name is another file with a lock of its own, and the kernel drops it when
// the process that holds it ends, killed or not. Only the outer calls (Scrivi, Ripristina,
// Leggi) take it, once each: two descriptors of one process exclude each other too.

std::atomic<long long>& Attesa()
{
    static std::atomic<long long> millisecondi{AttesaPredefinita.count()};
    return millisecondi;
}

std::function<void()>& OsservatoreAttese()
{
    static std::function<void()> osservatore;
    return osservatore;
}

// Where a call stops waiting for another process's hold on a file.
std::chrono::steady_clock::time_point Scadenza()
{
    return std::chrono::steady_clock::now() + std::chrono::milliseconds(Attesa().load());
}

// The lock held on the regular file `bersaglio` (no link) leads to, taken exclusive after
// waiting until `scadenza` at the most for whoever holds it; through a descriptor open for
// writing for a writer (`scrive`: the lock then serves on file systems that want one), for
// reading for a reader. The name is checked to lead to the locked file still: a file renamed
// over it meanwhile is locked instead. An invalid descriptor where no lock is to be had, and
// the call goes on as it always did: no such file (or not a regular one, or not one this user
// may open), or a file system that refuses locks. None when the file was still held at
// `scadenza`.
std::optional<Descrittore> Blocca(const fs::path& bersaglio, std::chrono::steady_clock::time_point scadenza,
                                  bool scrive)
{
    for (;;) {
        struct stat st {};
        if (::lstat(bersaglio.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Descrittore();
        Descrittore d;
        for (const int modo : {scrive ? O_WRONLY : O_RDONLY, O_RDONLY})
            if ((d = Descrittore(::open(bersaglio.c_str(), modo | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC))).Valido()) break;
        if (!d.Valido() || ::fstat(d.Fd(), &st) != 0 || !S_ISREG(st.st_mode)) return Descrittore();
        auto pausa = std::chrono::milliseconds(1);
        bool attende = false;
        while (::flock(d.Fd(), LOCK_EX | LOCK_NB) != 0) {
            if (errno == EINTR) continue;
            if (errno != EWOULDBLOCK) return Descrittore();
            const auto ora = std::chrono::steady_clock::now();
            if (ora >= scadenza) return std::nullopt;
            if (!attende && OsservatoreAttese()) OsservatoreAttese()();
            attende = true;
            std::this_thread::sleep_for(std::min<std::chrono::steady_clock::duration>(pausa, scadenza - ora));
            pausa = std::min(pausa * 2, std::chrono::milliseconds(50));
        }
        struct stat ora {};
        if (::lstat(bersaglio.c_str(), &ora) != 0 || (ora.st_dev == st.st_dev && ora.st_ino == st.st_ino)) return d;
    }
}

// The file a name leads to, following symbolic links (a dangling link leads to the file
// it names, created there). Empty for a loop of links or an unreadable link.
std::optional<fs::path> Bersaglio(const fs::path& nome)
{
    fs::path p = nome;
    for (int salti = 0; salti < 40; ++salti) {
        struct stat st {};
        if (::lstat(p.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return p;
        std::error_code ec;
        const fs::path verso = fs::read_symlink(p, ec);
        if (ec) return std::nullopt;
        p = verso.is_absolute() ? verso : p.parent_path() / verso;
    }
    return std::nullopt;
}

// --- The copy of a write in place and the mark that ties it to the file ---------------
//
// A write in place keeps what the file held in a copy beside the name it was written
// through, and marks the file itself (an extended attribute of the user's namespace, which
// belongs to the file and not to a name) with where that copy lies and whether the file may
// be cut meanwhile. Every name of the file finds the mark, and so the copy, wherever the copy
// was written; the mark goes with the file, so a file made later with the same number in the
// file system has none; and a save that runs whole takes its mark away. The copy begins with
// a line naming the save it was made for and the file (its number and its file system), so
// that a copy is never put back over a file it was not made for.
//
// The mark's states, in the order a write goes through them:
//   "spento <copy>"  the file is whole; the copy named, if it is there, is left over
//                    (written before the copy takes its name, and again once the file is
//                    whole: a write killed there leaves nothing for a reader to put back);
//   "attivo <copy>"  the file may be cut: the copy holds what it held.

constexpr const char* NomeSegno = "user.stellvoro.copia";
constexpr std::string_view SegnoAttivo = "attivo ";
constexpr std::string_view SegnoSpento = "spento ";
constexpr std::string_view IntestazioneCopia = "stellvoro-copia ";

struct Segno {
    bool attivo = true;
    bool valido = false;   // false: a mark of that name that we did not write
    fs::path copia;        // where the write put the copy (an absolute path)
};

std::string TestoSegno(bool attivo, const fs::path& copia)
{
    return std::string(attivo ? SegnoAttivo : SegnoSpento) + copia.string();
}

// The mark on an open file; none when there is none or the file system keeps no marks (a
// file there was never written in place), or when this user may not read it.
std::optional<Segno> LeggiSegno(int fd)
{
    std::string testo(256, '\0');
    for (;;) {
        const ssize_t n = ::fgetxattr(fd, NomeSegno, testo.data(), testo.size());
        if (n >= 0) {
            testo.resize(static_cast<std::size_t>(n));
            break;
        }
        if (errno != ERANGE) return std::nullopt;
        const ssize_t serve = ::fgetxattr(fd, NomeSegno, nullptr, 0);
        if (serve < 0) return std::nullopt;
        testo.assign(static_cast<std::size_t>(serve) + 1, '\0');
    }
    Segno segno;
    const std::string_view t(testo);
    const bool attivo = t.substr(0, SegnoAttivo.size()) == SegnoAttivo;
    if (!attivo && t.substr(0, SegnoSpento.size()) != SegnoSpento) return segno;
    segno.attivo = attivo;
    segno.copia = fs::path(std::string(t.substr(SegnoAttivo.size())));
    segno.valido = segno.copia.is_absolute() && NomeCopia(segno.copia.filename().string());
    return segno;
}

// The mark set on the file and on the disk before the next step.
bool Segna(int fd, bool attivo, const fs::path& copia)
{
    const std::string testo = TestoSegno(attivo, copia);
    return ::fsetxattr(fd, NomeSegno, testo.data(), testo.size(), 0) == 0 && Sincronizza(fd);
}

void TogliSegno(int fd)
{
    if (::fremovexattr(fd, NomeSegno) == 0) Sincronizza(fd);
}

// A name no other copy has: 16 hex digits drawn at random, then the kind of copy.
fs::path NomeNuovaCopia(std::string_view suffisso)
{
    std::random_device caso;
    const std::uint64_t gettone = (std::uint64_t{caso()} << 32) | caso();
    char nome[PrefissoTemporaneo.size() + 16 + SuffissoLunghezza.size() + 1];
    std::snprintf(nome, sizeof nome, "%s%016llx%s", PrefissoTemporaneo.data(), static_cast<unsigned long long>(gettone),
                  suffisso.data());
    return nome;
}

// Which file a copy is made for: the file's number and the file system it lies on. The file
// system is named by its device number and by the id it gives itself (statfs), which ext4
// and btrfs take from their UUID: it stays when the file system comes back under another
// device number (a disk plugged in again, the same image on another loop device). 0 where
// the file system gives none.
struct Identita {
    unsigned long long dispositivo = 0, inode = 0, fileSystem = 0;
};

Identita IdentitaDi(int fd, const struct stat& st)
{
    Identita id{static_cast<unsigned long long>(st.st_dev), static_cast<unsigned long long>(st.st_ino), 0};
    struct statfs sf {};
    static_assert(sizeof sf.f_fsid == sizeof(std::uint64_t));
    std::uint64_t fileSystem = 0;
    if (::fstatfs(fd, &sf) == 0) std::memcpy(&fileSystem, &sf.f_fsid, sizeof fileSystem);
    id.fileSystem = fileSystem;
    return id;
}

// The first line of a copy: the save (the copy's own name) and the file it was made for.
// A copy left by an earlier version of the program names no file system id (`conId` false).
std::string Intestazione(const std::string& nome, const Identita& file, bool conId = true)
{
    return std::string(IntestazioneCopia) + nome + " " + std::to_string(file.dispositivo) + " " +
           std::to_string(file.inode) + (conId ? " " + std::to_string(file.fileSystem) : std::string()) + "\n";
}

// What the first line of a copy says: the name it was made under, the file it was made for,
// and where its content starts.
struct IntestazioneLetta {
    std::string nome;
    Identita file;
    std::size_t inizio = 0;
};
std::optional<IntestazioneLetta> LeggiIntestazione(int fd)
{
    char testa[256];
    ssize_t n;
    do n = ::pread(fd, testa, sizeof testa, 0);
    while (n < 0 && errno == EINTR);
    if (n <= 0) return std::nullopt;
    const std::string_view letta(testa, static_cast<std::size_t>(n));
    const std::size_t fine = letta.find('\n');
    if (fine == std::string_view::npos || letta.substr(0, IntestazioneCopia.size()) != IntestazioneCopia)
        return std::nullopt;
    IntestazioneLetta i;
    char nome[40];
    const std::string riga(letta.substr(IntestazioneCopia.size(), fine - IntestazioneCopia.size()));
    const int campi = std::sscanf(riga.c_str(), "%39s %llu %llu %llu", nome, &i.file.dispositivo, &i.file.inode,
                                  &i.file.fileSystem);
    if (campi != 3 && campi != 4) return std::nullopt;
    i.nome = nome;
    i.inizio = fine + 1;
    // Only the line the writer makes.
    if (letta.substr(0, i.inizio) != Intestazione(i.nome, i.file, campi == 4)) return std::nullopt;
    return i;
}

// Whether a copy whose first line names `perIl` was made for the file `file`: the same number
// on the same file system, by its id where both have one, by its device number elsewhere.
bool FattaPer(const Identita& perIl, const Identita& file)
{
    if (perIl.inode != file.inode) return false;
    if (perIl.fileSystem != 0 && file.fileSystem != 0) return perIl.fileSystem == file.fileSystem;
    return perIl.dispositivo == file.dispositivo;
}

// A copy found beside a file is taken as ours when whoever made it could have written the
// file anyway: nobody else can have their bytes put into it.
bool CopiaAffidabile(const struct stat& copia, const struct stat& file)
{
    if (!S_ISREG(copia.st_mode) || copia.st_nlink != 1) return false;
    return copia.st_uid == ::geteuid() || copia.st_uid == 0 || copia.st_uid == file.st_uid ||
           (file.st_mode & S_IWOTH) != 0 || ((file.st_mode & S_IWGRP) != 0 && copia.st_gid == file.st_gid);
}

void TogliCopia(const fs::path& copia)
{
    if (::unlink(copia.c_str()) == 0) SincronizzaCartella(CartellaDi(copia));
}

// The copy a mark names, opened.
struct CopiaAperta {
    enum class Esito {
        Usabile,      // ours, made for this file: `fd` from `inizio` holds what the file held
        Mancante,     // not where the mark says, nor beside the name the file was reached by
        Estranea,     // there, but not made for this file, or not to be trusted
        Illeggibile,  // there, but this user cannot read it
    };
    Esito esito = Esito::Mancante;
    Descrittore fd;
    std::size_t inizio = 0;
    fs::path percorso;
    bool lunghezza = false;   // it holds the old length of an addition
};

// Looks for the copy a mark names where the write put it and, when the folders were moved
// since, beside the name `bersaglio` the file was reached by.
CopiaAperta ApriCopia(const fs::path& bersaglio, const struct stat& st, const Identita& id, const Segno& segno)
{
    CopiaAperta c;
    if (!segno.valido) {
        c.esito = CopiaAperta::Esito::Estranea;
        return c;
    }
    const std::string nome = segno.copia.filename().string();
    c.lunghezza = nome.size() > SuffissoLunghezza.size() &&
                  nome.compare(nome.size() - SuffissoLunghezza.size(), SuffissoLunghezza.size(), SuffissoLunghezza) == 0;
    const fs::path accanto = CartellaDi(bersaglio) / nome;
    for (const fs::path& dove : {segno.copia, accanto}) {
        Descrittore d(::open(dove.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        if (!d.Valido()) {
            if (errno != ENOENT && errno != ENOTDIR && errno != ELOOP) c.esito = CopiaAperta::Esito::Illeggibile;
            continue;
        }
        struct stat sc {};
        std::optional<IntestazioneLetta> testa;
        if (::fstat(d.Fd(), &sc) != 0 || !CopiaAffidabile(sc, st) || !(testa = LeggiIntestazione(d.Fd())) ||
            testa->nome != nome || !FattaPer(testa->file, id)) {
            if (c.esito == CopiaAperta::Esito::Mancante) c.esito = CopiaAperta::Esito::Estranea;
            continue;
        }
        c.esito = CopiaAperta::Esito::Usabile;
        c.fd = std::move(d);
        c.inizio = testa->inizio;
        c.percorso = dove;
        return c;
    }
    return c;
}

// What an open copy keeps after its first line.
bool LeggiContenuto(const CopiaAperta& c, std::string& byte)
{
    if (!LeggiTutto(c.fd.Fd(), byte) || byte.size() < c.inizio) return false;
    byte.erase(0, c.inizio);
    return true;
}

// The old length a length note holds; none when it holds anything else.
std::optional<unsigned long long> LunghezzaNota(const std::string& byte)
{
    char* fine = nullptr;
    const unsigned long long lunghezza = std::strtoull(byte.c_str(), &fine, 10);
    if (byte.empty() || *fine != '\0') return std::nullopt;
    return lunghezza;
}

// The state of a file with respect to a write in place of it.
enum class Ripresa {
    Integro,       // no write in place of it is cut short (none was, or it was undone now)
    DaRimettere,   // one is, its copy is there, but this user could not put it back
    Inservibile,   // one is, and its copy is missing or not to be trusted: nobody can put it back
};

// The copy `segno` names goes, and then the mark: the file is whole.
void Congeda(int fd, const fs::path& bersaglio, const struct stat& st, const Identita& id, const Segno& segno)
{
    if (segno.valido) {
        const CopiaAperta c = ApriCopia(bersaglio, st, id, segno);
        if (c.esito == CopiaAperta::Esito::Usabile) {
            TogliCopia(c.percorso);
            Passo();
        }
    }
    TogliSegno(fd);
}

// Puts back what the copy the active mark `segno` names keeps, then removes the copy and the
// mark.
Ripresa Rimetti(const fs::path& bersaglio, const struct stat& st, const Identita& id, const Segno& segno)
{
    const CopiaAperta c = ApriCopia(bersaglio, st, id, segno);
    if (c.esito == CopiaAperta::Esito::Mancante || c.esito == CopiaAperta::Esito::Estranea) return Ripresa::Inservibile;
    std::string byte;
    // A file the user made read-only since stays as it is, and so does the copy.
    if (c.esito != CopiaAperta::Esito::Usabile || !LeggiContenuto(c, byte) || (st.st_mode & 0222) == 0)
        return Ripresa::DaRimettere;
    Descrittore f(::open(bersaglio.c_str(), O_WRONLY | O_CLOEXEC));
    struct stat sf {};
    if (!f.Valido() || ::fstat(f.Fd(), &sf) != 0 || sf.st_dev != st.st_dev || sf.st_ino != st.st_ino)
        return Ripresa::DaRimettere;
    bool rimesso = false;
    if (c.lunghezza) {
        const auto lunghezza = LunghezzaNota(byte);
        if (!lunghezza) return Ripresa::Inservibile;
        rimesso = static_cast<unsigned long long>(sf.st_size) <= *lunghezza ||
                  (Tronca(f.Fd(), static_cast<off_t>(*lunghezza)) && Sincronizza(f.Fd()));
    } else {
        rimesso = ScriviABlocchi(f.Fd(), byte, 0) && Tronca(f.Fd(), static_cast<off_t>(byte.size())) &&
                  Sincronizza(f.Fd());
    }
    if (!rimesso || !Segna(f.Fd(), false, segno.copia)) return Ripresa::DaRimettere;
    Passo();
    TogliCopia(c.percorso);
    Passo();
    TogliSegno(f.Fd());
    return f.Chiudi() ? Ripresa::Integro : Ripresa::DaRimettere;
}

// Undoes a write in place of this file that was cut short, and clears what a write that ran
// whole left.
Ripresa RimettiStatoPrecedente(const fs::path& bersaglio)
{
    struct stat st {};
    if (::lstat(bersaglio.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return Ripresa::Integro;
    // Read through a descriptor of its own: a file we may write but not read has its mark
    // read by no one but root, and is taken as unmarked.
    Descrittore f(::open(bersaglio.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!f.Valido() || ::fstat(f.Fd(), &st) != 0) return Ripresa::Integro;
    const auto segno = LeggiSegno(f.Fd());
    if (!segno) return Ripresa::Integro;
    if (segno->valido && !segno->attivo) {
        // Left by a write that ran whole (or had not begun): a file the user made read-only
        // since stays as it is.
        if ((st.st_mode & 0222) != 0 && ::access(bersaglio.c_str(), W_OK) == 0) {
            Descrittore w(::open(bersaglio.c_str(), O_WRONLY | O_CLOEXEC));
            if (w.Valido()) Congeda(w.Fd(), bersaglio, st, IdentitaDi(f.Fd(), st), *segno);
        }
        return Ripresa::Integro;
    }
    return Rimetti(bersaglio, st, IdentitaDi(f.Fd(), st), *segno);
}

// What writes cut short left in a folder that nothing needs any more, removed when a write
// there starts (only what this user made):
// - our temporary files older than this process, written by a process that no longer runs;
// - copies of ours whose file is in the folder with no mark naming them (its write ran whole,
//   or it is another file the file system gave the number of a file deleted since). A copy
//   whose file has no name in the folder stays, never read.
void RimuoviAbbandonati(const fs::path& cartella)
{
    DIR* d = ::opendir(cartella.c_str());
    if (!d) return;
    std::vector<std::pair<std::string, ino_t>> voci;
    while (const dirent* voce = ::readdir(d)) voci.emplace_back(voce->d_name, voce->d_ino);
    ::closedir(d);
    for (const auto& [nome, numero] : voci) {
        const fs::path percorso = cartella / nome;
        if (NomeTemporaneo(nome)) {
            const auto pid = static_cast<pid_t>(std::stoul(nome.substr(PrefissoTemporaneo.size(), 8), nullptr, 16));
            if (pid == ::getpid() || pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
            struct stat st {};
            if (::lstat(percorso.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == ::geteuid() &&
                st.st_mtime < AvvioProcesso)
                ::unlink(percorso.c_str());
            continue;
        }
        if (!NomeCopia(nome)) continue;
        Descrittore c(::open(percorso.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
        struct stat sc {};
        if (!c.Valido() || ::fstat(c.Fd(), &sc) != 0 || !S_ISREG(sc.st_mode) || sc.st_uid != ::geteuid()) continue;
        const auto testa = LeggiIntestazione(c.Fd());
        if (!testa || testa->nome != nome) continue;
        for (const auto& [altro, numeroAltro] : voci) {
            if (numeroAltro != testa->file.inode || altro == nome) continue;
            Descrittore f(::open((cartella / altro).c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC));
            struct stat sf {};
            if (!f.Valido() || ::fstat(f.Fd(), &sf) != 0 || !S_ISREG(sf.st_mode) ||
                !FattaPer(testa->file, IdentitaDi(f.Fd(), sf)))
                continue;
            const auto segno = LeggiSegno(f.Fd());
            if (!segno || segno->copia.filename() != nome) TogliCopia(percorso);
            break;
        }
    }
}

// Keeps `byte` (what a file about to be written in place held) under the temporary name,
// whole and on the disk. The copy can be read by whoever can read the file (its group only
// when the group is the file's).
bool PreparaCopia(Temporaneo& temporaneo, const struct stat& st, std::string_view byte)
{
    const bool stessoGruppo = ::fchown(temporaneo.Fd(), static_cast<uid_t>(-1), st.st_gid) == 0;
    return ::fchmod(temporaneo.Fd(), 0600 | (st.st_mode & (stessoGruppo ? 0044 : 0004))) == 0 && temporaneo.Completa(byte);
}

// The absolute path of a folder, with no link in it.
std::optional<fs::path> PercorsoAssoluto(const fs::path& cartella)
{
    char* vero = ::realpath(cartella.c_str(), nullptr);
    if (!vero) return std::nullopt;
    fs::path p(vero);
    std::free(vero);
    return p;
}

// Writes a file that must keep its inode (hard links, an owner this process cannot give):
// what it held is kept beside it, and the file marked, until the new content is on the
// disk; a failure puts it back. A file system that cannot mark the file is not written in
// place.
bool ScriviInPosto(const fs::path& bersaglio, std::string_view byte, bool accoda, Temporaneo& temporaneo)
{
    Descrittore f(::open(bersaglio.c_str(), O_RDWR | O_CLOEXEC));
    if (!f.Valido()) f = Descrittore(::open(bersaglio.c_str(), O_WRONLY | O_CLOEXEC));
    if (!f.Valido()) return false;
    struct stat st {};
    if (::fstat(f.Fd(), &st) != 0) return false;
    const auto cartella = PercorsoAssoluto(CartellaDi(bersaglio));
    if (!cartella) return false;
    const fs::path copia = *cartella / NomeNuovaCopia(accoda ? SuffissoLunghezza : SuffissoCopia);
    const Identita id = IdentitaDi(f.Fd(), st);
    // An addition never rewrites the old bytes: the old length is enough to undo it.
    std::string vecchio = Intestazione(copia.filename().string(), id);
    if (accoda) {
        vecchio += std::to_string(st.st_size);
    } else {
        std::string contenuto;
        if (!LeggiTutto(f.Fd(), contenuto)) return false;
        vecchio += contenuto;
    }
    if (!PreparaCopia(temporaneo, st, vecchio)) return false;
    // Marked before the copy takes its name, so that no copy is ever left unnamed by a mark.
    if (!Segna(f.Fd(), false, copia)) {
        TogliSegno(f.Fd());
        return false;
    }
    Passo();
    if (!temporaneo.RinominaIn(copia)) {
        TogliSegno(f.Fd());
        return false;
    }
    SincronizzaCartella(CartellaDi(copia));
    Passo();
    const Segno segno{true, true, copia};
    if (Segna(f.Fd(), true, copia)) {
        Passo();
        const bool scritto = accoda ? ScriviABlocchi(f.Fd(), byte, st.st_size)
                                    : ScriviABlocchi(f.Fd(), byte, 0) && Tronca(f.Fd(), static_cast<off_t>(byte.size()));
        if (scritto && Sincronizza(f.Fd()) && Segna(f.Fd(), false, copia)) {
            Passo();
            TogliCopia(copia);
            Passo();
            TogliSegno(f.Fd());
            return f.Chiudi();
        }
    }
    f.Chiudi();
    if (::lstat(bersaglio.c_str(), &st) == 0) Rimetti(bersaglio, st, id, segno);
    return false;
}

bool Scrivi(const fs::path& destinazione, std::string_view byte, bool accoda)
{
    const auto bersaglio = Bersaglio(destinazione);
    if (!bersaglio) return false;
    const auto blocco = Blocca(*bersaglio, Scadenza(), true);
    if (!blocco) return false;
    // A write in place cut short before this one is undone first. When nobody can (its copy
    // is gone, or not to be trusted), a whole new content may still replace the cut one;
    // an addition to it may not.
    const Ripresa ripresa = RimettiStatoPrecedente(*bersaglio);
    if (ripresa == Ripresa::DaRimettere || (ripresa == Ripresa::Inservibile && accoda)) return false;
    const fs::path cartella = CartellaDi(*bersaglio);
    struct stat st {};
    const bool esiste = ::lstat(bersaglio->c_str(), &st) == 0;
    if (!esiste && (errno != ENOENT || accoda)) return false;
    // Only a regular file is written; one the user made read-only stays as it is.
    if (esiste && (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || ::access(bersaglio->c_str(), W_OK) != 0))
        return false;

    RimuoviAbbandonati(cartella);
    // A new file gets the usual permissions; a replacement starts private and gets the
    // old file's permissions once its owner is set.
    Temporaneo temporaneo(cartella, esiste ? 0600 : 0666);
    if (!temporaneo.Aperto()) return false;
    bool inPosto = esiste && st.st_nlink > 1;
    if (esiste && !inPosto) {
        struct stat nuovo {};
        inPosto = ::fstat(temporaneo.Fd(), &nuovo) != 0 ||
                  ((nuovo.st_uid != st.st_uid || nuovo.st_gid != st.st_gid) &&
                   ::fchown(temporaneo.Fd(), st.st_uid, st.st_gid) != 0);
    }
    std::string contenuto;
    if (!inPosto && accoda) {
        Descrittore vecchio(::open(bersaglio->c_str(), O_RDONLY | O_CLOEXEC));
        // A file that can be written but not read gets the addition in place.
        inPosto = !vecchio.Valido();
        if (!inPosto) {
            if (!LeggiTutto(vecchio.Fd(), contenuto)) return false;
            contenuto.append(byte.data(), byte.size());
        }
    }
    if (inPosto) return ScriviInPosto(*bersaglio, byte, accoda, temporaneo);
    if (esiste && ::fchmod(temporaneo.Fd(), st.st_mode & 07777) != 0) return false;
    if (!temporaneo.Completa(accoda ? std::string_view(contenuto) : byte)) return false;
    Passo();
    if (!temporaneo.RinominaIn(*bersaglio)) return false;
    SincronizzaCartella(cartella);
    return true;
}

} // namespace

bool ScriviSostituendo(const fs::path& destinazione, std::string_view byte) { return Scrivi(destinazione, byte, false); }

bool Accoda(const fs::path& destinazione, std::string_view byte) { return Scrivi(destinazione, byte, true); }

bool Ripristina(const fs::path& file)
{
    const auto bersaglio = Bersaglio(file);
    if (!bersaglio) return true;
    const auto blocco = Blocca(*bersaglio, Scadenza(), false);
    return blocco && RimettiStatoPrecedente(*bersaglio) == Ripresa::Integro;
}

Lettura Leggi(const fs::path& file, std::uintmax_t massimo)
{
    Lettura l;
    const auto bersaglio = Bersaglio(file);
    if (!bersaglio) return l;
    const auto blocco = Blocca(*bersaglio, Scadenza(), false);
    if (!blocco) {
        l.esito = Lettura::Esito::Occupato;
        return l;
    }
    RimettiStatoPrecedente(*bersaglio);
    Descrittore f(::open(bersaglio->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!f.Valido()) {
        if (errno == ENOENT) l.esito = Lettura::Esito::Mancante;
        return l;
    }
    struct stat st {};
    if (::fstat(f.Fd(), &st) != 0 || !S_ISREG(st.st_mode)) return l;
    // A write in place cut short that could not be undone here: what it kept beside the file
    // (the old content, or the old length before an addition) is read instead, and stays.
    // Without it the file is not read.
    const auto segno = LeggiSegno(f.Fd());
    CopiaAperta copia;
    std::optional<unsigned long long> lunghezza;
    if (segno && (segno->attivo || !segno->valido)) {
        copia = ApriCopia(*bersaglio, st, IdentitaDi(f.Fd(), st), *segno);
        if (copia.esito != CopiaAperta::Esito::Usabile) return l;
        if (copia.lunghezza) {
            std::string testo;
            if (!LeggiContenuto(copia, testo) || !(lunghezza = LunghezzaNota(testo))) return l;
            copia = CopiaAperta();
        }
        l.daCopia = true;
    }
    const int da = copia.fd.Valido() ? copia.fd.Fd() : f.Fd();
    struct stat sd {};
    if (::fstat(da, &sd) != 0) return l;
    auto dimensione = static_cast<std::uintmax_t>(sd.st_size) - std::min<std::uintmax_t>(sd.st_size, copia.inizio);
    if (lunghezza) dimensione = std::min<std::uintmax_t>(dimensione, *lunghezza);
    if (dimensione > massimo) {
        l.esito = Lettura::Esito::TroppoGrande;
        return l;
    }
    if (copia.fd.Valido() ? !LeggiContenuto(copia, l.byte) : !LeggiTutto(f.Fd(), l.byte)) return l;
    if (lunghezza && l.byte.size() > *lunghezza) l.byte.resize(static_cast<std::size_t>(*lunghezza));
    l.esito = Lettura::Esito::Letto;
    return l;
}

bool NomeTemporaneo(const std::string& nome)
{
    if (nome.size() != LunghezzaTemporaneo || nome.compare(0, PrefissoTemporaneo.size(), PrefissoTemporaneo) != 0 ||
        nome.compare(nome.size() - SuffissoTemporaneo.size(), SuffissoTemporaneo.size(), SuffissoTemporaneo) != 0)
        return false;
    const std::string_view cifre(nome.data() + PrefissoTemporaneo.size(), 17);
    for (std::size_t i = 0; i < cifre.size(); ++i) {
        const char c = cifre[i];
        const bool ok = i == 8 ? c == '-' : (c >= '0' && c <= '9') || (c >= 'a' && c <= 'f');
        if (!ok) return false;
    }
    return true;
}

bool NomeCopia(const std::string& nome)
{
    if (nome.compare(0, PrefissoTemporaneo.size(), PrefissoTemporaneo) != 0) return false;
    const std::string_view resto = std::string_view(nome).substr(PrefissoTemporaneo.size());
    if (resto.size() < 16 || (resto.substr(16) != SuffissoCopia && resto.substr(16) != SuffissoLunghezza)) return false;
    for (const char c : resto.substr(0, 16))
        if (!((c >= '0' && c <= '9') || (c >= 'a' && c <= 'f'))) return false;
    return true;
}

void OsservaPassi(std::function<void()> osservatore) { Osservatore() = std::move(osservatore); }

void AttesaMassima(std::chrono::milliseconds attesa) { Attesa() = attesa.count(); }

void OsservaAttese(std::function<void()> osservatore) { OsservatoreAttese() = std::move(osservatore); }

void IgnoraLimiteDimensione() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace FileSicuro
