#include "core/base/FileSicuro.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <optional>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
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

// Temporary files of ours that a process now gone left in the folder (killed during a
// write): older than this process, written by a process that no longer runs, owned by
// this user.
void RimuoviTemporaneiAbbandonati(const fs::path& cartella)
{
    std::error_code ec;
    for (fs::directory_iterator it(cartella, ec), fine; !ec && it != fine; it.increment(ec)) {
        const std::string nome = it->path().filename().string();
        if (!NomeTemporaneo(nome)) continue;
        const auto pid = static_cast<pid_t>(std::stoul(nome.substr(PrefissoTemporaneo.size(), 8), nullptr, 16));
        if (pid == ::getpid() || pid <= 0 || ::kill(pid, 0) == 0 || errno != ESRCH) continue;
        struct stat st {};
        if (::lstat(it->path().c_str(), &st) != 0 || !S_ISREG(st.st_mode) || st.st_uid != ::geteuid() ||
            st.st_mtime >= AvvioProcesso)
            continue;
        ::unlink(it->path().c_str());
    }
}

fs::path CopiaDi(const fs::path& file, const struct stat& st, std::string_view suffisso)
{
    char nome[PrefissoTemporaneo.size() + 16 + SuffissoLunghezza.size() + 1];
    std::snprintf(nome, sizeof nome, "%s%016llx%s", PrefissoTemporaneo.data(),
                  static_cast<unsigned long long>(st.st_ino), suffisso.data());
    return CartellaDi(file) / nome;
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

// Opens into `c` the copy `suffisso` that a write in place cut short left beside a file,
// when there is one of ours (`c` stays closed when there is none, or one not ours); false
// when there is one that cannot be opened.
bool ApriCopia(const fs::path& bersaglio, const struct stat& st, std::string_view suffisso, Descrittore& c)
{
    c = Descrittore(::open(CopiaDi(bersaglio, st, suffisso).c_str(), O_RDONLY | O_NOFOLLOW | O_CLOEXEC));
    if (!c.Valido()) return errno == ENOENT || errno == ELOOP;
    struct stat sc {};
    if (::fstat(c.Fd(), &sc) != 0) return false;
    if (!CopiaAffidabile(sc, st)) c.Chiudi();
    return true;
}

// The old length a length note holds; none when it holds anything else (not written by us).
std::optional<unsigned long long> LunghezzaNota(const std::string& byte)
{
    char* fine = nullptr;
    const unsigned long long lunghezza = std::strtoull(byte.c_str(), &fine, 10);
    if (byte.empty() || *fine != '\0') return std::nullopt;
    return lunghezza;
}

// Puts back what the copy `suffisso` beside a file keeps, then removes the copy: true
// when there is none (or one that is not ours) or it went back.
bool Rimetti(const fs::path& bersaglio, const struct stat& st, std::string_view suffisso)
{
    Descrittore c;
    if (!ApriCopia(bersaglio, st, suffisso, c)) return false;
    if (!c.Valido()) return true;
    std::string byte;
    // A file the user made read-only since stays as it is, and so does the copy.
    if (!LeggiTutto(c.Fd(), byte) || (st.st_mode & 0222) == 0) return false;
    Descrittore f(::open(bersaglio.c_str(), O_WRONLY | O_CLOEXEC));
    if (!f.Valido()) return false;
    bool rimesso = false;
    if (suffisso == SuffissoLunghezza) {
        const auto lunghezza = LunghezzaNota(byte);
        if (!lunghezza) return true;   // not written by us
        rimesso = static_cast<unsigned long long>(st.st_size) <= *lunghezza ||
                  (Tronca(f.Fd(), static_cast<off_t>(*lunghezza)) && Sincronizza(f.Fd()));
    } else {
        rimesso = ScriviABlocchi(f.Fd(), byte, 0) && Tronca(f.Fd(), static_cast<off_t>(byte.size())) &&
                  Sincronizza(f.Fd());
    }
    if (!rimesso || !f.Chiudi()) return false;
    Passo();
    TogliCopia(CopiaDi(bersaglio, st, suffisso));
    return true;
}

// Undoes a write in place of this file that was cut short.
bool RimettiStatoPrecedente(const fs::path& bersaglio)
{
    struct stat st {};
    if (::lstat(bersaglio.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    if (!Rimetti(bersaglio, st, SuffissoCopia)) return false;
    if (::lstat(bersaglio.c_str(), &st) != 0) return true;
    return Rimetti(bersaglio, st, SuffissoLunghezza);
}

// Keeps `byte` (what a file about to be written in place held) beside it, whole and on
// the disk: written to the temporary file, which then takes the copy's name. The copy can
// be read by whoever can read the file (its group only when the group is the file's).
bool TieniCopia(Temporaneo& temporaneo, const fs::path& copia, const struct stat& st, std::string_view byte)
{
    const bool stessoGruppo = ::fchown(temporaneo.Fd(), static_cast<uid_t>(-1), st.st_gid) == 0;
    if (::fchmod(temporaneo.Fd(), 0600 | (st.st_mode & (stessoGruppo ? 0044 : 0004))) != 0 ||
        !temporaneo.Completa(byte))
        return false;
    Passo();
    if (!temporaneo.RinominaIn(copia)) return false;
    SincronizzaCartella(CartellaDi(copia));
    Passo();
    return true;
}

// Writes a file that must keep its inode (hard links, an owner this process cannot give):
// what it held is kept beside it until the new content is on the disk; a failure puts it
// back.
bool ScriviInPosto(const fs::path& bersaglio, std::string_view byte, bool accoda, Temporaneo& temporaneo)
{
    Descrittore f(::open(bersaglio.c_str(), O_RDWR | O_CLOEXEC));
    if (!f.Valido()) f = Descrittore(::open(bersaglio.c_str(), O_WRONLY | O_CLOEXEC));
    if (!f.Valido()) return false;
    struct stat st {};
    if (::fstat(f.Fd(), &st) != 0) return false;
    // An addition never rewrites the old bytes: the old length is enough to undo it.
    std::string vecchio = std::to_string(st.st_size);
    if (!accoda && !LeggiTutto(f.Fd(), vecchio)) return false;
    const fs::path copia = CopiaDi(bersaglio, st, accoda ? SuffissoLunghezza : SuffissoCopia);
    if (!TieniCopia(temporaneo, copia, st, vecchio)) return false;
    const bool scritto = accoda ? ScriviABlocchi(f.Fd(), byte, st.st_size)
                                : ScriviABlocchi(f.Fd(), byte, 0) && Tronca(f.Fd(), static_cast<off_t>(byte.size()));
    if (scritto && Sincronizza(f.Fd()) && f.Chiudi()) {
        Passo();
        TogliCopia(copia);
        return true;
    }
    f.Chiudi();
    if (::lstat(bersaglio.c_str(), &st) == 0) Rimetti(bersaglio, st, accoda ? SuffissoLunghezza : SuffissoCopia);
    return false;
}

bool Scrivi(const fs::path& destinazione, std::string_view byte, bool accoda)
{
    const auto bersaglio = Bersaglio(destinazione);
    // A write in place cut short before this one is undone first.
    if (!bersaglio || !RimettiStatoPrecedente(*bersaglio)) return false;
    const fs::path cartella = CartellaDi(*bersaglio);
    struct stat st {};
    const bool esiste = ::lstat(bersaglio->c_str(), &st) == 0;
    if (!esiste && (errno != ENOENT || accoda)) return false;
    // Only a regular file is written; one the user made read-only stays as it is.
    if (esiste && (!S_ISREG(st.st_mode) || (st.st_mode & 0222) == 0 || ::access(bersaglio->c_str(), W_OK) != 0))
        return false;

    RimuoviTemporaneiAbbandonati(cartella);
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
    if (!temporaneo.Completa(accoda ? std::string_view(contenuto) : byte) || !temporaneo.RinominaIn(*bersaglio))
        return false;
    SincronizzaCartella(cartella);
    return true;
}

} // namespace

bool ScriviSostituendo(const fs::path& destinazione, std::string_view byte) { return Scrivi(destinazione, byte, false); }

bool Accoda(const fs::path& destinazione, std::string_view byte) { return Scrivi(destinazione, byte, true); }

bool Ripristina(const fs::path& file)
{
    const auto bersaglio = Bersaglio(file);
    return !bersaglio || RimettiStatoPrecedente(*bersaglio);
}

Lettura Leggi(const fs::path& file, std::uintmax_t massimo)
{
    Lettura l;
    const auto bersaglio = Bersaglio(file);
    if (!bersaglio) return l;
    const bool rimesso = RimettiStatoPrecedente(*bersaglio);
    Descrittore f(::open(bersaglio->c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
    if (!f.Valido()) {
        if (errno == ENOENT) l.esito = Lettura::Esito::Mancante;
        return l;
    }
    struct stat st {};
    if (::fstat(f.Fd(), &st) != 0 || !S_ISREG(st.st_mode)) return l;
    // A write in place cut short that could not be undone: what it kept beside the file (the
    // old content, or the old length before an addition) is read instead, and stays.
    Descrittore copia, nota;
    if (!rimesso && (!ApriCopia(*bersaglio, st, SuffissoCopia, copia) ||
                     !ApriCopia(*bersaglio, st, SuffissoLunghezza, nota)))
        return l;
    std::optional<unsigned long long> lunghezza;
    if (nota.Valido()) {
        std::string testo;
        if (!LeggiTutto(nota.Fd(), testo)) return l;
        lunghezza = LunghezzaNota(testo);
    }
    const int da = copia.Valido() ? copia.Fd() : f.Fd();
    struct stat sd {};
    if (::fstat(da, &sd) != 0) return l;
    auto dimensione = static_cast<std::uintmax_t>(sd.st_size);
    if (lunghezza) dimensione = std::min<std::uintmax_t>(dimensione, *lunghezza);
    if (dimensione > massimo) {
        l.esito = Lettura::Esito::TroppoGrande;
        return l;
    }
    if (!LeggiTutto(da, l.byte)) return l;
    if (lunghezza && l.byte.size() > *lunghezza) l.byte.resize(static_cast<std::size_t>(*lunghezza));
    l.daCopia = copia.Valido() || lunghezza.has_value();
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

void IgnoraLimiteDimensione() { std::signal(SIGXFSZ, SIG_IGN); }

} // namespace FileSicuro
