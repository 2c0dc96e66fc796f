#include <gtest/gtest.h>

#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <grp.h>

#include "core/base/FileSicuro.h"
#include "support/ArchivioDiProva.h"
#include "support/ProcessoFiglio.h"

namespace {

namespace fs = std::filesystem;
using Prova::LeggiFile;
using Prova::ScriviFile;

struct Stato {
    mode_t modo = 0;
    uid_t proprietario = 0;
    gid_t gruppo = 0;
    nlink_t collegamenti = 0;
};

Stato StatoDi(const fs::path& p)
{
    struct stat st {};
    EXPECT_EQ(::stat(p.c_str(), &st), 0) << p;
    return {static_cast<mode_t>(st.st_mode & 07777), st.st_uid, st.st_gid, st.st_nlink};
}

// The two ways of writing, each with what the file holds afterwards when it held "vecchio".
struct Scrittura {
    const char* nome;
    bool (*scrivi)(const fs::path&, std::string_view);
    const char* dopo;
};
const Scrittura Scritture[] = {
    {"sostituzione", FileSicuro::ScriviSostituendo, "nuovo"},
    {"aggiunta", FileSicuro::Accoda, "vecchionuovo"},
};

class FileSicuroTest : public ::testing::Test {
protected:
    fs::path File(const std::string& nome) const { return cartella.Percorso() / nome; }
    // Names of our temporary files left in a folder.
    static std::vector<std::string> Temporanei(const fs::path& dove)
    {
        std::vector<std::string> nomi;
        for (const auto& voce : fs::directory_iterator(dove))
            if (FileSicuro::NomeTemporaneo(voce.path().filename().string())) nomi.push_back(voce.path().filename());
        return nomi;
    }
    Prova::CartellaProgramma cartella;
};

TEST_F(FileSicuroTest, NuovoFileEFileMancanteDaAccodare)
{
    const auto file = File("nuovo.txt");
    EXPECT_FALSE(FileSicuro::Accoda(file, "x")) << "nothing to add to";
    EXPECT_FALSE(fs::exists(file));
    EXPECT_TRUE(FileSicuro::ScriviSostituendo(file, std::string("a\0b", 3)));
    EXPECT_EQ(LeggiFile(file), std::string("a\0b", 3));
    const mode_t maschera = ::umask(022);
    ::umask(maschera);
    EXPECT_EQ(StatoDi(file).modo, 0666 & ~maschera) << "a new file gets the usual permissions";
    EXPECT_TRUE(Temporanei(cartella.Percorso()).empty());
}

TEST_F(FileSicuroTest, PermessiConservati)
{
    for (const auto& s : Scritture)
        for (const mode_t modo : {0600, 0640, 0664, 0755}) {
            const auto file = File("permessi.txt");
            ScriviFile(file, "vecchio");
            ASSERT_EQ(::chmod(file.c_str(), modo), 0);
            EXPECT_TRUE(s.scrivi(file, "nuovo")) << s.nome << " " << std::oct << modo;
            EXPECT_EQ(LeggiFile(file), s.dopo) << s.nome;
            EXPECT_EQ(StatoDi(file).modo, modo) << s.nome << " " << std::oct << modo;
        }
    EXPECT_TRUE(Temporanei(cartella.Percorso()).empty());
}

// Read-only is what the user said, even to a user (root) the system would let write.
TEST_F(FileSicuroTest, FileDiSolaLetturaNonScritto)
{
    for (const auto& s : Scritture)
        for (const mode_t modo : {0444, 0400, 0000}) {
            const auto file = File("sola lettura.txt");
            fs::remove(file);
            ScriviFile(file, "vecchio");
            ASSERT_EQ(::chmod(file.c_str(), modo), 0);
            EXPECT_FALSE(s.scrivi(file, "nuovo")) << s.nome << " " << std::oct << modo;
            EXPECT_EQ(StatoDi(file).modo, modo);
            ASSERT_EQ(::chmod(file.c_str(), 0600), 0);
            EXPECT_EQ(LeggiFile(file), "vecchio") << s.nome << " " << std::oct << modo;
        }
    // Not a file at all.
    fs::create_directory(File("cartella.txt"));
    EXPECT_FALSE(FileSicuro::ScriviSostituendo(File("cartella.txt"), "nuovo"));
    EXPECT_TRUE(fs::is_directory(File("cartella.txt")));
    EXPECT_TRUE(Temporanei(cartella.Percorso()).empty());
}

TEST_F(FileSicuroTest, CollegamentoSimboliticoSeguito)
{
    fs::create_directory(File("altrove"));
    struct Caso {
        const char* come;
        fs::path verso;   // what the link holds
    };
    const Caso casi[] = {
        {"assoluto", File("altrove") / "vero.txt"},
        {"relativo", fs::path("altrove") / "vero.txt"},
    };
    for (const auto& s : Scritture)
        for (const auto& c : casi) {
            const auto vero = File("altrove") / "vero.txt", link = File("link.txt"), link2 = File("link del link.txt");
            ScriviFile(vero, "vecchio");
            ASSERT_EQ(::chmod(vero.c_str(), 0600), 0);
            fs::remove(link);
            fs::remove(link2);
            fs::create_symlink(c.verso, link);
            fs::create_symlink("link.txt", link2);
            EXPECT_TRUE(s.scrivi(link2, "nuovo")) << s.nome << " " << c.come;
            EXPECT_TRUE(fs::is_symlink(link2) && fs::is_symlink(link)) << s.nome << " " << c.come;
            EXPECT_EQ(fs::read_symlink(link), c.verso);
            EXPECT_EQ(LeggiFile(vero), s.dopo) << s.nome << " " << c.come;
            EXPECT_EQ(StatoDi(vero).modo, 0600u);
            EXPECT_TRUE(Temporanei(File("altrove")).empty());
        }
    // A link to a file not there yet: the file is made where the link points.
    fs::create_symlink("altrove/futuro.txt", File("anticipo.txt"));
    EXPECT_FALSE(FileSicuro::Accoda(File("anticipo.txt"), "nuovo"));
    EXPECT_TRUE(FileSicuro::ScriviSostituendo(File("anticipo.txt"), "nuovo"));
    EXPECT_TRUE(fs::is_symlink(File("anticipo.txt")));
    EXPECT_EQ(LeggiFile(File("altrove") / "futuro.txt"), "nuovo");
    // A loop of links is refused.
    fs::create_symlink("giro2", File("giro1"));
    fs::create_symlink("giro1", File("giro2"));
    EXPECT_FALSE(FileSicuro::ScriviSostituendo(File("giro1"), "nuovo"));
    EXPECT_TRUE(fs::is_symlink(File("giro1")));
}

TEST_F(FileSicuroTest, CollegamentoFisicoScrittoSulPosto)
{
    for (const auto& s : Scritture)
        for (const std::string& vecchio : {std::string("vecchio"), std::string(100000, 'v') + "vecchio"}) {
            const auto uno = File("uno.txt"), due = File("due.txt");
            fs::remove(uno);
            fs::remove(due);
            ScriviFile(uno, vecchio);
            ASSERT_EQ(::chmod(uno.c_str(), 0640), 0);
            fs::create_hard_link(uno, due);
            const std::string atteso = s.scrivi == FileSicuro::Accoda ? vecchio + "nuovo" : "nuovo";
            EXPECT_TRUE(s.scrivi(due, "nuovo")) << s.nome;
            EXPECT_EQ(LeggiFile(uno), atteso) << s.nome << " " << vecchio.size();
            EXPECT_EQ(LeggiFile(due), atteso) << s.nome << " " << vecchio.size();
            EXPECT_EQ(StatoDi(uno).collegamenti, 2u);
            EXPECT_EQ(StatoDi(uno).modo, 0640u);
            EXPECT_TRUE(Temporanei(cartella.Percorso()).empty());
        }
}

// Every name the file system takes can be written: the temporary file's name does not
// grow with it.
TEST_F(FileSicuroTest, NomeLunghissimo)
{
    for (const std::size_t lunghezza : {240u, 250u, 255u}) {
        const auto file = File(std::string(lunghezza - 4, 'n') + ".txt");
        ASSERT_EQ(file.filename().string().size(), lunghezza);
        EXPECT_TRUE(FileSicuro::ScriviSostituendo(file, "vecchio")) << lunghezza;
        EXPECT_TRUE(FileSicuro::Accoda(file, "nuovo")) << lunghezza;
        EXPECT_EQ(LeggiFile(file), "vecchionuovo");
    }
}

TEST_F(FileSicuroTest, TemporaneiAbbandonatiRimossiAllaScritturaSeguente)
{
    using namespace std::chrono_literals;
    // Left by a process that is gone (no process has number 0x7fffffff), an hour ago.
    const auto abbandonato = File(".stellvoro-7fffffff-00000003.tmp");
    // The same, written after this process started: perhaps another program still writing.
    const auto recente = File(".stellvoro-7fffffff-00000004.tmp");
    // Of a process still running (this test's parent).
    const auto vivo = File(".stellvoro-" + [] {
        char s[9];
        std::snprintf(s, sizeof s, "%08x", static_cast<unsigned>(::getppid()));
        return std::string(s);
    }() + "-00000001.tmp");
    // Not ours: the user's own names.
    const auto altri = {File(".stellvoro-appunti.tmp"), File(".stellvoro-7fffffff-0000000.tmp"),
                        File("stellvoro-7fffffff-00000005.tmp")};
    const auto unOraFa = fs::file_time_type::clock::now() - 1h;
    for (const auto& f : {abbandonato, vivo}) {
        ScriviFile(f, "parziale");
        fs::last_write_time(f, unOraFa);
    }
    ScriviFile(recente, "parziale");
    for (const auto& f : altri) {
        ScriviFile(f, "dell'utente");
        fs::last_write_time(f, unOraFa);
    }
    EXPECT_TRUE(FileSicuro::NomeTemporaneo(abbandonato.filename()));
    for (const auto& f : altri) EXPECT_FALSE(FileSicuro::NomeTemporaneo(f.filename())) << f;

    // A write in another folder leaves this one alone.
    fs::create_directory(File("altra"));
    EXPECT_TRUE(FileSicuro::ScriviSostituendo(File("altra") / "r.txt", "x"));
    EXPECT_TRUE(fs::exists(abbandonato));

    EXPECT_TRUE(FileSicuro::ScriviSostituendo(File("r.txt"), "x"));
    EXPECT_FALSE(fs::exists(abbandonato));
    EXPECT_TRUE(fs::exists(recente));
    EXPECT_TRUE(fs::exists(vivo));
    for (const auto& f : altri) EXPECT_EQ(LeggiFile(f), "dell'utente") << f;
}

// With a file-size limit between the old size and the new one: the write fails, the old
// content stays (put back when the file was being written in place), the process goes on.
TEST_F(FileSicuroTest, LimiteDiDimensioneDelFile)
{
    const std::string vecchio(1000, 'v'), nuovo(5000, 'n');
    for (const auto& s : Scritture)
        for (const bool collegato : {false, true}) {
            const auto file = File("limite.txt"), altro = File("limite-2.txt");
            fs::remove(file);
            fs::remove(altro);
            ScriviFile(file, vecchio);
            if (collegato) fs::create_hard_link(file, altro);
            const int esito = Prova::NelFiglio([&] {
                FileSicuro::IgnoraLimiteDimensione();
                const rlimit limite{3000, 3000};
                if (::setrlimit(RLIMIT_FSIZE, &limite) != 0) return 2;
                return s.scrivi(file, nuovo) ? 1 : 0;
            });
            EXPECT_EQ(esito, 0) << s.nome << (collegato ? " in place" : "");
            EXPECT_EQ(LeggiFile(file), vecchio) << s.nome << (collegato ? " in place" : "");
            EXPECT_TRUE(Temporanei(cartella.Percorso()).empty());
        }
}

// A file of another user in a folder where everybody may write (no sticky bit): writing
// it never makes it ours. A process that can give the file back its owner (root) replaces
// it; one that cannot writes it in place, or not at all where it may not write the file.
TEST_F(FileSicuroTest, FileDiUnAltroUtente)
{
    if (::geteuid() != 0) GTEST_SKIP() << "making a file of another user needs root";
    const uid_t nessuno = 65534;
    const gid_t gruppoNessuno = 65534;
    const auto comune = File("comune");
    fs::create_directory(comune);
    ASSERT_EQ(::chmod(cartella.Percorso().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(comune.c_str(), 0777), 0);
    const auto file = comune / "altrui.txt";
    for (const auto& s : Scritture) {
        // Root writes the file of "nobody": owner, group and permissions stay.
        fs::remove(file);
        ScriviFile(file, "vecchio");
        ASSERT_EQ(::chown(file.c_str(), nessuno, gruppoNessuno), 0);
        ASSERT_EQ(::chmod(file.c_str(), 0604), 0);
        EXPECT_TRUE(s.scrivi(file, "nuovo")) << s.nome;
        EXPECT_EQ(LeggiFile(file), s.dopo);
        EXPECT_EQ(StatoDi(file).proprietario, nessuno) << s.nome;
        EXPECT_EQ(StatoDi(file).gruppo, gruppoNessuno) << s.nome;
        EXPECT_EQ(StatoDi(file).modo, 0604u) << s.nome;

        // "nobody" writes root's files: one it may write (0666) keeps its owner, one it
        // may only read (0644) is refused and unchanged.
        for (const mode_t modo : {0666, 0644}) {
            fs::remove(file);
            ScriviFile(file, "vecchio");
            ASSERT_EQ(::chmod(file.c_str(), modo), 0);
            const int esito = Prova::NelFiglio([&] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(gruppoNessuno) != 0 || ::setuid(nessuno) != 0) return 2;
                return s.scrivi(file, "nuovo") ? 1 : 0;
            });
            EXPECT_EQ(esito, modo == 0666 ? 1 : 0) << s.nome << " " << std::oct << modo;
            EXPECT_EQ(LeggiFile(file), modo == 0666 ? s.dopo : "vecchio") << s.nome << " " << std::oct << modo;
            EXPECT_EQ(StatoDi(file).proprietario, 0u) << s.nome << " " << std::oct << modo;
            EXPECT_EQ(StatoDi(file).gruppo, 0u) << s.nome << " " << std::oct << modo;
            EXPECT_EQ(StatoDi(file).modo, modo) << s.nome;
            EXPECT_TRUE(Temporanei(comune).empty());
        }
    }
}

} // namespace
