#include <gtest/gtest.h>

#include <grp.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <QLockFile>
#include <filesystem>

#include "ui/platform/IstanzaUnica.h"
#include "support/ArchivioDiProva.h"
#include "support/ProcessoFiglio.h"

namespace {

namespace fs = std::filesystem;
using IstanzaUnica::Esito;

QString Q(const fs::path& p) { return QString::fromStdString(p.string()); }

// A program folder this user cannot write, and a runtime folder of this user, inside the
// test's own folder. Run as root, the program runs as "nobody" (in child processes), for
// whom a folder of root's is read-only.
class CartellaDiSolaLettura : public ::testing::Test {
protected:
    void SetUp() override
    {
        cartella = amb.Percorso() / "programma";
        runtime = amb.Percorso() / "runtime";
        fs::create_directory(cartella);
        fs::create_directory(runtime);
        ASSERT_EQ(::chmod(runtime.c_str(), 0700), 0);
        ASSERT_EQ(::chmod(amb.Percorso().c_str(), 0755), 0);
        if (::geteuid() == 0) {
            const passwd* nessuno = ::getpwnam("nobody");
            if (!nessuno) GTEST_SKIP() << "no user \"nobody\" to run the program as";
            utente = nessuno->pw_uid;
            gruppo = nessuno->pw_gid;
            ASSERT_EQ(::chown(runtime.c_str(), utente, gruppo), 0);
        }
        precedente = qgetenv("XDG_RUNTIME_DIR");
        qputenv("XDG_RUNTIME_DIR", runtime.c_str());
    }
    void TearDown() override
    {
        ::chmod(cartella.c_str(), 0755);
        if (precedente.isEmpty()) qunsetenv("XDG_RUNTIME_DIR");
        else qputenv("XDG_RUNTIME_DIR", precedente);
    }
    void SolaLettura() { ASSERT_EQ(::chmod(cartella.c_str(), 0555), 0); }
    // In a child process: becomes the program's user (root only).
    bool Diventa() const
    {
        return ::geteuid() != 0 || (::setgroups(0, nullptr) == 0 && ::setgid(gruppo) == 0 && ::setuid(utente) == 0);
    }
    // A program started in a child process: what taking the lock gave.
    int Avvio()
    {
        return Prova::NelFiglio([&] { return Diventa() ? static_cast<int>(IstanzaUnica::Acquisisci(Q(cartella))) : 99; });
    }
    std::vector<std::string> LockNelRuntime() const
    {
        std::vector<std::string> nomi;
        for (const auto& v : fs::directory_iterator(runtime)) nomi.push_back(v.path().filename());
        return nomi;
    }

    Prova::CartellaProgramma amb;
    fs::path cartella, runtime;
    uid_t utente = 0;
    gid_t gruppo = 0;
    QByteArray precedente;
};

// The first program takes the lock in the runtime folder and starts; a second one,
// while the first runs, is refused; once the first ends, the next one starts.
TEST_F(CartellaDiSolaLettura, BloccoNelRuntimeDellUtente)
{
    SolaLettura();
    int pronto[2], fine[2];
    ASSERT_EQ(::pipe(pronto), 0);
    ASSERT_EQ(::pipe(fine), 0);
    const pid_t primo = ::fork();
    if (primo == 0) {
        ::close(pronto[0]);
        ::close(fine[1]);
        char esito = Diventa() ? static_cast<char>(IstanzaUnica::Acquisisci(Q(cartella))) : 99;
        if (::write(pronto[1], &esito, 1) != 1) ::_exit(1);
        ::read(fine[0], &esito, 1);   // until the test lets it end (or ends)
        IstanzaUnica::Rilascia();
        ::_exit(0);
    }
    ::close(pronto[1]);
    ::close(fine[0]);
    // However the test ends, the first program ends with it.
    struct Fine {
        int fd;
        pid_t figlio;
        ~Fine()
        {
            ::close(fd);
            ::waitpid(figlio, nullptr, 0);
        }
    } fine0{fine[1], primo};
    char esito = 0;
    ASSERT_EQ(::read(pronto[0], &esito, 1), 1);
    EXPECT_EQ(esito, static_cast<char>(Esito::Acquisito));
    EXPECT_FALSE(fs::exists(cartella / "Stellvoro.lock"));
    const auto nomi = LockNelRuntime();
    ASSERT_EQ(nomi.size(), 1u);
    EXPECT_EQ(nomi[0].rfind("Stellvoro-", 0), 0u) << nomi[0];

    EXPECT_EQ(Avvio(), static_cast<int>(Esito::AltraIstanza));

    ::close(pronto[0]);
    ASSERT_EQ(::write(fine[1], "x", 1), 1);
    int stato = 0;
    ASSERT_EQ(::waitpid(primo, &stato, 0), primo);
    EXPECT_TRUE(LockNelRuntime().empty()) << "released at the end";
    EXPECT_EQ(Avvio(), static_cast<int>(Esito::Acquisito));
}

// A lock left in the read-only folder: by a program that died, it does not stop the
// start; by one still running, it refuses the second.
TEST_F(CartellaDiSolaLettura, BloccoLasciatoNellaCartella)
{
    const auto file = Q(cartella / "Stellvoro.lock");
    ASSERT_EQ(Prova::NelFiglio([&] {
                  QLockFile morto(file);
                  ::_exit(morto.tryLock(0) ? 0 : 1);   // ends without releasing it
                  return 1;
              }),
              0);
    ASSERT_TRUE(fs::exists(cartella / "Stellvoro.lock"));
    SolaLettura();
    EXPECT_EQ(Avvio(), static_cast<int>(Esito::Acquisito));
    EXPECT_EQ(LockNelRuntime().size(), 1u) << "taken in the runtime folder";

    ::chmod(cartella.c_str(), 0755);
    fs::remove(cartella / "Stellvoro.lock");
    QLockFile vivo(file);
    ASSERT_TRUE(vivo.tryLock(0));
    SolaLettura();
    EXPECT_EQ(Avvio(), static_cast<int>(Esito::AltraIstanza));
}

} // namespace
