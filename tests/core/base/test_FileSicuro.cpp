#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <linux/filter.h>
#include <linux/seccomp.h>
#include <sched.h>
#include <sys/file.h>
#include <sys/mount.h>
#include <sys/prctl.h>
#include <sys/syscall.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statfs.h>
#include <sys/xattr.h>
#include <unistd.h>

#include <chrono>
#include <cstddef>
#include <cstring>
#include <filesystem>
#include <functional>
#include <grp.h>

#include "core/base/Ansi.h"
#include "core/base/FileSicuro.h"
#include "core/base/clsIni.h"
#include "support/ArchivioDiProva.h"
#include "support/ProcessoFiglio.h"
#include "support/ScritturaInterrotta.h"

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
    // Names of our temporary files and copies left in a folder.
    static std::vector<std::string> Temporanei(const fs::path& dove)
    {
        std::vector<std::string> nomi;
        for (const auto& voce : fs::directory_iterator(dove)) {
            const std::string nome = voce.path().filename().string();
            if (FileSicuro::NomeTemporaneo(nome) || FileSicuro::NomeCopia(nome)) nomi.push_back(nome);
        }
        return nomi;
    }
    static std::vector<std::string> Copie(const fs::path& dove)
    {
        std::vector<std::string> nomi;
        for (const auto& voce : fs::directory_iterator(dove))
            if (FileSicuro::NomeCopia(voce.path().filename().string())) nomi.push_back(voce.path().filename());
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
                if (!Prova::DiventaNessuno()) return 2;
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

// "vecchio", "nuovo", or what else the file holds.
std::string Quale(const std::string& letto, const std::string& vecchio, const std::string& nuovo)
{
    if (letto == vecchio) return "vecchio";
    if (letto == nuovo) return "nuovo";
    return "neither old nor new (" + std::to_string(letto.size()) + " bytes)";
}

// A write in place (a file with a second name, in the same folder or in another; root's
// file written by "nobody", who cannot give a new file root as owner) killed at each of its
// steps in turn: the next opening, itself killed at each of its steps before one runs whole,
// or the next save, through the other folder's name where there is one, finds the old
// content or the new one, whole, under every name, and no copy stays.
TEST_F(FileSicuroTest, ScritturaSulPostoInterrotta)
{
    const std::size_t mega = 1 << 20;
    const std::string corto(mega + mega / 2, 'v'), lungo(3 * mega, 'V');
    const std::string aggiunta(mega + mega / 3, 'a');
    struct Caso {
        const char* nome;
        bool altrui;
        bool (*scrivi)(const fs::path&, std::string_view);
        const std::string& vecchio;
        std::string byte;     // what is written
        std::string nuovo;    // what the file then holds
    };
    const Caso casi[] = {
        {"due nomi, sostituzione più corta", false, FileSicuro::ScriviSostituendo, lungo, std::string(corto.size(), 'n'),
         std::string(corto.size(), 'n')},
        {"due nomi, sostituzione più lunga", false, FileSicuro::ScriviSostituendo, corto, std::string(lungo.size(), 'N'),
         std::string(lungo.size(), 'N')},
        {"due nomi, aggiunta", false, FileSicuro::Accoda, corto, aggiunta, corto + aggiunta},
        {"altrui, sostituzione", true, FileSicuro::ScriviSostituendo, lungo, std::string(corto.size(), 'n'),
         std::string(corto.size(), 'n')},
        {"altrui, aggiunta", true, FileSicuro::Accoda, corto, aggiunta, corto + aggiunta},
    };
    const auto dove = File("sul posto"), altrove = File("altrove");
    const auto file = dove / "archivio.ind";
    ASSERT_EQ(::chmod(cartella.Percorso().c_str(), 0755), 0);
    for (const auto& c : casi)
        for (const bool altraCartella : {false, true}) {
            if (c.altrui && (altraCartella || ::geteuid() != 0)) continue;   // needs root
            const auto altroNome = (altraCartella ? altrove : dove) / "copia.ind";
            const auto poi = altraCartella ? altroNome : file;
            for (const bool allaApertura : {true, false})
                for (int passo = 1; passo < 100; ++passo) {
                    const std::string nome = std::string(c.nome) + (altraCartella ? " in two folders" : "") +
                                             (allaApertura ? ", opened" : ", saved") + " after a kill at step " +
                                             std::to_string(passo);
                    fs::remove_all(dove);
                    fs::remove_all(altrove);
                    fs::create_directory(dove);
                    fs::create_directory(altrove);
                    ScriviFile(file, c.vecchio);
                    if (c.altrui) {
                        ASSERT_EQ(::chmod(dove.c_str(), 0777), 0);
                        ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
                    } else {
                        fs::create_hard_link(file, altroNome);
                    }
                    const int esito = Prova::NelFiglio([&] {
                        if (c.altrui && !Prova::DiventaNessuno()) return 2;
                        Prova::UccidiAlPasso(passo);
                        return c.scrivi(file, c.byte) ? 0 : 1;
                    });
                    ASSERT_TRUE(esito == 0 || esito == 128 + SIGKILL) << nome << ": " << esito;
                    std::string letto;
                    if (allaApertura) {
                        for (int passoApertura = 1; esito != 0 && passoApertura < 100; ++passoApertura) {
                            const int e = Prova::NelFiglio([&] {
                                Prova::UccidiAlPasso(passoApertura);
                                return FileSicuro::Ripristina(poi) ? 0 : 1;
                            });
                            if (e == 0) break;
                            ASSERT_EQ(e, 128 + SIGKILL) << nome << ", opening killed at " << passoApertura;
                        }
                        EXPECT_TRUE(FileSicuro::Ripristina(poi)) << nome;
                        letto = LeggiFile(file);
                    } else {
                        EXPECT_TRUE(FileSicuro::Accoda(poi, "+")) << nome;
                        letto = LeggiFile(file);
                        EXPECT_EQ(letto.back(), '+') << nome;
                        letto.pop_back();
                    }
                    if (esito == 0) {
                        EXPECT_EQ(Quale(letto, c.vecchio, c.nuovo), "nuovo") << nome;
                    } else {
                        EXPECT_THAT(Quale(letto, c.vecchio, c.nuovo), ::testing::AnyOf("vecchio", "nuovo")) << nome;
                    }
                    if (c.altrui) {
                        EXPECT_EQ(StatoDi(file).proprietario, 0u) << nome;
                    } else {
                        EXPECT_EQ(StatoDi(altroNome).collegamenti, 2u) << nome;
                    }
                    EXPECT_TRUE(Copie(dove).empty() && Copie(altrove).empty()) << nome;
                    if (esito == 0) break;
                }
        }
}

// The readers of files saved here find the old content of a write in place cut short,
// never the cut file.
TEST_F(FileSicuroTest, ILettoriRimettonoIlVecchioContenuto)
{
    const std::string riempitivo(1 << 20, ';');
    const std::string vecchio = "[Opzioni]\r\nChiave=vecchio\r\n;" + riempitivo + "\r\n";
    const std::string nuovo = "[Opzioni]\r\nChiave=nuovo\r\n;" + riempitivo + riempitivo + "\r\n";
    struct Lettore {
        const char* nome;
        std::function<std::string(const fs::path&)> leggi;
        std::string atteso;
    };
    const Lettore lettori[] = {
        {"Ansi::LeggiFile", [&](const fs::path& f) {
             std::string byte;
             return Ansi::LeggiFile(f, byte) ? Quale(byte, vecchio, nuovo) : std::string("(illeggibile)");
         }, "vecchio"},
        {"clsIni", [](const fs::path& f) {
             clsIni ini;
             ini.FileName(f.string());
             ini.ApplicationKey("Opzioni");
             return ini.GetValue("Chiave", "(manca)");
         }, "vecchio"},
    };
    for (const auto& l : lettori) {
        const auto file = File(std::string(l.nome) + ".ini");
        ScriviFile(file, vecchio);
        ASSERT_TRUE(Prova::ScritturaSulPostoInterrotta(file, nuovo)) << l.nome;
        EXPECT_EQ(l.leggi(file), l.atteso) << l.nome;
    }
    EXPECT_TRUE(Copie(cartella.Percorso()).empty());
}

// A user who may read a file but not write it ("nobody" reading root's file; its own user
// after making it read-only) cannot undo a write in place of it cut short:
// every reader of text files and settings reads the old content from the copy the write
// kept (the old length, for an addition), never the cut file, and leaves the copy for a user
// who can write. Where the copy cannot be read either, the reader reads nothing: the text is
// unreadable, the settings have their defaults.
TEST_F(FileSicuroTest, LettoreSenzaScritturaLeggeIlVecchioContenuto)
{
    const std::size_t mega = 1 << 20;
    const auto testo = [](const std::string& valore, std::size_t riempitivo) {
        return "[Opzioni]\r\nInizio=" + valore + "\r\n;" + std::string(riempitivo, ';') + "\r\nFine=" + valore + "\r\n";
    };
    struct Scrittura {
        const char* nome;
        std::string vecchio, byte;
        bool accoda;
    };
    const Scrittura scritture[] = {
        {"longer replacement", testo("vecchio", mega + mega / 2), testo("nuovo", 3 * mega), false},
        {"shorter replacement", testo("vecchio", 3 * mega), testo("nuovo", mega + mega / 2), false},
        {"addition", testo("vecchio", mega + mega / 2), "[Aggiunta]\r\n;" + std::string(mega + mega / 3, 'a') + "\r\n", true},
    };
    struct Lettore {
        const char* nome;
        std::function<std::string(const fs::path&)> leggi;
        bool aggiunte;      // whether it tells an addition (settings are replaced whole)
        bool solaLettura;   // read by its own user too, the file made read-only
    };
    const Lettore lettori[] = {
        {"FileSicuro::Leggi", [](const fs::path& f) {
             const auto l = FileSicuro::Leggi(f);
             return l.Letta() ? Prova::Impronta(l.byte) : "(not read: " + std::to_string(static_cast<int>(l.esito)) + ")";
         }, true, true},
        {"Ansi::LeggiFile", [](const fs::path& f) {
             std::string byte;
             return Ansi::LeggiFile(f, byte) ? Prova::Impronta(byte) : std::string("(not read)");
         }, true, false},
        {"clsIni", [](const fs::path& f) {
             clsIni ini;
             ini.FileName(f.string());
             ini.ApplicationKey("Opzioni");
             return ini.GetValue("Inizio", "(missing)") + "/" + ini.GetValue("Fine", "(missing)");
         }, false, false},
    };
    ASSERT_EQ(::chmod(cartella.Percorso().c_str(), 0755), 0);
    for (const auto chi : {Prova::SenzaScrittura::Nessuno, Prova::SenzaScrittura::SolaLettura}) {
        if (chi == Prova::SenzaScrittura::Nessuno && ::geteuid() != 0) continue;   // becoming "nobody" needs root
        for (const auto& s : scritture)
            for (const auto& l : lettori) {
                if ((s.accoda && !l.aggiunte) || (chi == Prova::SenzaScrittura::SolaLettura && !l.solaLettura)) continue;
                EXPECT_EQ(Prova::DifettiDeiLettoriSenzaScrittura(File("letto.ini"), s.vecchio, s.byte, s.accoda, l.leggi, chi),
                          "")
                    << l.nome << ", " << s.nome << (chi == Prova::SenzaScrittura::Nessuno ? ", read by nobody" : ", read-only");
            }
    }
}


// What FileSicuro::Leggi gives of a file: "vecchio", "nuovo" or what else, and whether it
// came from the copy a write in place cut short left; or why nothing was read.
std::string Letto(const fs::path& file, const std::string& vecchio, const std::string& nuovo)
{
    const auto l = FileSicuro::Leggi(file);
    if (l.esito == FileSicuro::Lettura::Esito::Illeggibile) return "(unreadable)";
    if (!l.Letta()) return "(not read: " + std::to_string(static_cast<int>(l.esito)) + ")";
    return Quale(l.byte, vecchio, nuovo) + (l.daCopia ? " from the copy" : "");
}

// A write in place through a name in one folder killed halfway, the file having another
// name in another folder: every name finds the old content (a reader who may write puts it
// back, one who may not reads it from the copy), the folder of the copy may have been renamed
// since, and a save through the other name is never undone by the copy afterwards.
TEST_F(FileSicuroTest, CopiaTrovataDaOgniNome)
{
    const std::size_t mega = 1 << 20;
    const std::string vecchio(3 * mega, 'v');
    struct Caso {
        const char* nome;
        bool accoda;
        std::string byte;
    };
    const Caso casi[] = {
        {"replacement", false, std::string(mega + mega / 2, 'n')},
        {"addition", true, std::string(mega + mega / 3, 'a')},
    };
    const auto uno = File("uno"), due = File("due"), unoRinominata = File("uno bis");
    for (const auto& c : casi) {
        const auto interrompi = [&] {
            for (const auto& d : {uno, due, unoRinominata}) fs::remove_all(d);
            fs::create_directory(uno);
            fs::create_directory(due);
            ScriviFile(uno / "archivio.ind", vecchio);
            fs::create_hard_link(uno / "archivio.ind", due / "archivio.ind");
            return Prova::InterrompiScrittura(uno / "archivio.ind", c.byte, c.accoda);
        };
        const std::string confermato = "confermato";

        // A reader through the other name that may write puts the old content back.
        ASSERT_TRUE(interrompi()) << c.nome;
        EXPECT_EQ(Letto(due / "archivio.ind", vecchio, confermato), "vecchio") << c.nome;
        EXPECT_EQ(Quale(LeggiFile(uno / "archivio.ind"), vecchio, confermato), "vecchio") << c.nome;
        EXPECT_EQ(StatoDi(uno / "archivio.ind").collegamenti, 2u) << c.nome;
        EXPECT_TRUE(Copie(uno).empty() && Copie(due).empty()) << c.nome;

        // One that may not (the file made read-only) reads the old content from the copy,
        // which stays.
        ASSERT_TRUE(interrompi()) << c.nome;
        fs::permissions(due / "archivio.ind", fs::perms(0444));
        EXPECT_EQ(Letto(due / "archivio.ind", vecchio, confermato), "vecchio from the copy") << c.nome;
        EXPECT_EQ(Copie(uno).size(), 1u) << c.nome;
        fs::permissions(due / "archivio.ind", fs::perms(0644));
        EXPECT_TRUE(FileSicuro::Ripristina(due / "archivio.ind")) << c.nome;
        EXPECT_EQ(Quale(LeggiFile(uno / "archivio.ind"), vecchio, confermato), "vecchio") << c.nome;

        // A save through the other name puts the old content back first (an addition goes
        // after it) and is what every name then reads.
        ASSERT_TRUE(interrompi()) << c.nome;
        ASSERT_TRUE((c.accoda ? FileSicuro::Accoda : FileSicuro::ScriviSostituendo)(due / "archivio.ind", confermato))
            << c.nome;
        const std::string salvato = c.accoda ? vecchio + confermato : confermato;
        EXPECT_TRUE(FileSicuro::Ripristina(uno / "archivio.ind")) << c.nome;
        const auto dopoIlSalvataggio = FileSicuro::Leggi(uno / "archivio.ind");
        EXPECT_TRUE(dopoIlSalvataggio.Letta() && dopoIlSalvataggio.byte == salvato && !dopoIlSalvataggio.daCopia) << c.nome;
        EXPECT_EQ(Quale(LeggiFile(due / "archivio.ind"), vecchio, salvato), "nuovo") << c.nome;
        EXPECT_TRUE(Copie(uno).empty() && Copie(due).empty()) << c.nome;

        // The folder of the copy renamed: the name beside it still finds it.
        ASSERT_TRUE(interrompi()) << c.nome;
        fs::rename(uno, unoRinominata);
        EXPECT_EQ(Letto(unoRinominata / "archivio.ind", vecchio, confermato), "vecchio") << c.nome;
        EXPECT_EQ(Quale(LeggiFile(due / "archivio.ind"), vecchio, confermato), "vecchio") << c.nome;
        EXPECT_TRUE(Copie(unoRinominata).empty()) << c.nome;
    }
}

// A write in place killed halfway, then the file deleted under both its names by another
// program: the copy it left is never put back over another file, not even one to which the
// file system gives the same number, and the next write in the folder removes it.
TEST_F(FileSicuroTest, CopiaDiUnFileCancellatoNonRimessa)
{
    const std::size_t mega = 1 << 20;
    struct Caso {
        const char* nome;
        bool accoda;
        std::string vecchio, byte, altro;   // the file deleted, what its write added, the next file
    };
    const Caso casi[] = {
        {"replacement", false, std::string(3 * mega, 'v'), std::string(mega + mega / 2, 'n'), std::string(100, 'x')},
        {"addition", true, std::string(10, 'v'), std::string(mega + mega / 3, 'a'), std::string(5000, 'x')},
    };
    const auto dove = File("riuso");
    for (const auto& c : casi) {
        // The file system gives the freed number to one of the next files made there (ext4 to
        // the first, unless another process makes a file in between: then again).
        fs::path altro;
        for (int prova = 0; prova < 50 && altro.empty(); ++prova) {
            fs::remove_all(dove);
            fs::create_directory(dove);
            ScriviFile(dove / "a", c.vecchio);
            fs::create_hard_link(dove / "a", dove / "b");
            ASSERT_TRUE(Prova::InterrompiScrittura(dove / "a", c.byte, c.accoda)) << c.nome;
            ASSERT_EQ(Copie(dove).size(), 1u) << c.nome;
            struct stat st {};
            ASSERT_EQ(::stat((dove / "a").c_str(), &st), 0);
            fs::remove(dove / "a");
            fs::remove(dove / "b");
            for (int i = 0; i < 20 && altro.empty(); ++i) {
                const auto f = dove / ("nuovo " + std::to_string(i));
                ScriviFile(f, c.altro);
                struct stat sn {};
                ASSERT_EQ(::stat(f.c_str(), &sn), 0);
                if (sn.st_ino == st.st_ino) altro = f;
            }
        }
        if (altro.empty()) GTEST_SKIP() << "this file system gave the deleted file's number to no new file";
        EXPECT_EQ(Letto(altro, c.vecchio, c.altro), "nuovo") << c.nome;
        EXPECT_TRUE(FileSicuro::Ripristina(altro)) << c.nome;
        EXPECT_EQ(Quale(LeggiFile(altro), c.vecchio, c.altro), "nuovo") << c.nome;
        EXPECT_TRUE(FileSicuro::Accoda(altro, "+")) << c.nome;
        EXPECT_EQ(Quale(LeggiFile(altro), c.vecchio, c.altro + "+"), "nuovo") << c.nome;
        EXPECT_TRUE(Copie(dove).empty()) << c.nome;
    }
}

// Root's file that everybody may write, written in place by "nobody" and killed halfway, then
// made read-only by root: "nobody" may no longer write the file, so the copy it left is not
// to be trusted, and neither root nor a third user reads it, nor the cut file: the file is
// unreadable. "nobody" reads the old content from its own copy. Once root makes the file
// writable again, a whole new content replaces the cut one; an addition to it is refused.
TEST_F(FileSicuroTest, CopiaNonAffidabileNonFaLeggereIlFileTagliato)
{
    if (::geteuid() != 0) GTEST_SKIP() << "a file of root written by another user needs root";
    const std::size_t mega = 1 << 20;
    const std::string vecchio(3 * mega, 'v'), byte(mega + mega / 2, 'n');
    const auto comune = File("comune");
    fs::create_directory(comune);
    ASSERT_EQ(::chmod(cartella.Percorso().c_str(), 0755), 0);
    ASSERT_EQ(::chmod(comune.c_str(), 0777), 0);
    const auto file = comune / "archivio.ind";
    ScriviFile(file, vecchio);
    ASSERT_EQ(::chmod(file.c_str(), 0666), 0);
    ASSERT_TRUE(Prova::InterrompiScrittura(file, byte, false, Prova::DiventaNessuno));
    const std::string tagliato = LeggiFile(file);
    ASSERT_EQ(::chmod(file.c_str(), 0444), 0);

    const auto leggiCome = [&](uid_t utente) {
        return Prova::TestoDalFiglio([&]() -> std::string {
            return Prova::DiventaUtente(utente, utente) ? Letto(file, vecchio, byte) : "(not " + std::to_string(utente) + ")";
        });
    };
    EXPECT_EQ(Letto(file, vecchio, byte), "(unreadable)") << "root";
    EXPECT_EQ(leggiCome(12345), "(unreadable)") << "a third user";
    EXPECT_EQ(leggiCome(65534), "vecchio from the copy") << "nobody";
    EXPECT_TRUE(LeggiFile(file) == tagliato);

    ASSERT_EQ(::chmod(file.c_str(), 0644), 0);
    EXPECT_EQ(Letto(file, vecchio, byte), "(unreadable)") << "root, the file writable again";
    EXPECT_FALSE(FileSicuro::Accoda(file, "+"));
    EXPECT_TRUE(LeggiFile(file) == tagliato);
    EXPECT_TRUE(FileSicuro::ScriviSostituendo(file, "nuovo"));
    EXPECT_EQ(Letto(file, vecchio, "nuovo"), "nuovo");
    EXPECT_EQ(StatoDi(file).proprietario, 0u);
    EXPECT_EQ(StatoDi(file).modo, 0644u);
}

// On a file system that keeps no extended attributes (ramfs, mounted in a mount namespace of
// a child process) the copy of a write in place could not be tied to the file: a file that
// must keep its inode (a second name) is not written and stays whole; one with a single name
// is replaced as usual.
TEST_F(FileSicuroTest, SenzaAttributiEstesiNienteScritturaSulPosto)
{
    if (::geteuid() != 0) GTEST_SKIP() << "mounting a file system needs root";
    const auto dove = File("ramfs");
    fs::create_directory(dove);
    const std::string esito = Prova::TestoDalFiglio([&]() -> std::string {
        if (::unshare(CLONE_NEWNS) != 0 || ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0 ||
            ::mount("none", dove.c_str(), "ramfs", 0, nullptr) != 0)
            return "(no ramfs)";
        std::string r;
        for (const auto& s : Scritture)
            for (const bool collegato : {true, false}) {
                const auto file = dove / "file.txt", altro = dove / "altro nome.txt";
                fs::remove(file);
                fs::remove(altro);
                ScriviFile(file, "vecchio");
                if (collegato) fs::create_hard_link(file, altro);
                const bool scritto = s.scrivi(file, "nuovo");
                r += std::string(s.nome) + (scritto ? " written: " : " refused: ") + LeggiFile(file) + "; ";
            }
        r += std::to_string(Temporanei(dove).size()) + " left";
        return r;
    });
    if (esito == "(no ramfs)") GTEST_SKIP() << "ramfs cannot be mounted here";
    EXPECT_EQ(esito, "sostituzione refused: vecchio; sostituzione written: nuovo; "
                     "aggiunta refused: vecchio; aggiunta written: vecchionuovo; 0 left");
}

// --- The copy of a save in place after the file system comes back under another number ---

// What names a file for the copy of a save in place: its device, its number, and the id its
// file system gives itself (0 where it gives none).
struct Identita {
    unsigned long long dispositivo = 0, inode = 0, fileSystem = 0;
};
Identita IdentitaDi(const fs::path& file)
{
    struct stat st {};
    struct statfs sf {};
    EXPECT_EQ(::stat(file.c_str(), &st), 0) << file;
    EXPECT_EQ(::statfs(file.c_str(), &sf), 0) << file;
    Identita id{st.st_dev, st.st_ino, 0};
    static_assert(sizeof sf.f_fsid == sizeof id.fileSystem);
    std::memcpy(&id.fileSystem, &sf.f_fsid, sizeof id.fileSystem);
    return id;
}

// The first line of the one copy in `cartella` becomes "stellvoro-copia <its name> " + `nomi`:
// what it names the file by.
void RinominaIlFileNellaCopia(const fs::path& cartella, const std::string& nomi)
{
    fs::path copia;
    for (const auto& voce : fs::directory_iterator(cartella))
        if (FileSicuro::NomeCopia(voce.path().filename().string())) copia = voce.path();
    ASSERT_FALSE(copia.empty()) << "no copy in " << cartella;
    const std::string testo = LeggiFile(copia);
    const auto fine = testo.find('\n');
    ASSERT_NE(fine, std::string::npos);
    std::ofstream(copia, std::ios::binary | std::ios::trunc)
        << "stellvoro-copia " + copia.filename().string() + " " + nomi + testo.substr(fine);
}

// A save in place killed while the file is cut, then the file system seen again under another
// device number (what a remount shows of a file: the same file system id, the same number):
// its copy is still the file's. A reader who may write puts the old content back, one who may
// not reads it from the copy, the next save through the other name adds to the old content.
// A copy naming another number or another file system id is refused, as is a copy of the
// earlier form (no file system id) naming another device; one of the earlier form naming the
// same device is put back.
TEST_F(FileSicuroTest, CopiaDopoCheIlFileSystemTornaConUnAltroNumero)
{
    const std::size_t mega = 1 << 20;
    const std::string vecchio(3 * mega, 'v'), byte(mega + mega / 2, 'n');
    const auto file = File("uno") / "archivio.ind", altro = File("due") / "archivio.ind";
    const auto interrompi = [&] {
        for (const auto& cartella : {File("uno"), File("due")}) {
            fs::remove_all(cartella);
            fs::create_directory(cartella);
        }
        ScriviFile(file, vecchio);
        fs::create_hard_link(file, altro);
        return Prova::InterrompiScrittura(file, byte);
    };
    ASSERT_TRUE(interrompi());
    if (IdentitaDi(file).fileSystem == 0) GTEST_SKIP() << "this file system gives itself no id";
    // What the copy names the file by, as changed from what names the file.
    struct Caso {
        const char* nome;
        long long dispositivo, inode;
        unsigned long long fileSystem;   // changed by this (xor); none at all in the earlier form
        bool suo;                        // the copy is the file's
    };
    const Caso casi[] = {
        {"another device, the same file system id", 1, 0, 0, true},
        {"another number", 0, 1, 0, false},
        {"another file system id", 0, 0, 1, false},
        {"another file system id and device", 1, 0, 1, false},
        {"earlier form, the same device", 0, 0, ~0ull, true},
        {"earlier form, another device", 1, 0, ~0ull, false},
    };
    const auto nomi = [&](const Caso& c) {
        const Identita id = IdentitaDi(file);
        return std::to_string(id.dispositivo + c.dispositivo) + " " + std::to_string(id.inode + c.inode) +
               (c.fileSystem == ~0ull ? "" : " " + std::to_string(id.fileSystem ^ c.fileSystem));
    };
    for (const auto& c : casi) {
        // A reader who may write, one who may not, the next save.
        ASSERT_TRUE(interrompi()) << c.nome;
        const std::string tagliato = LeggiFile(file);
        RinominaIlFileNellaCopia(File("uno"), nomi(c));
        fs::permissions(altro, fs::perms(0444));
        EXPECT_EQ(Letto(altro, vecchio, byte), c.suo ? "vecchio from the copy" : "(unreadable)") << c.nome;
        fs::permissions(altro, fs::perms(0644));
        EXPECT_EQ(Letto(altro, vecchio, byte), c.suo ? "vecchio" : "(unreadable)") << c.nome;
        EXPECT_EQ(FileSicuro::Ripristina(file), c.suo) << c.nome;
        EXPECT_TRUE(LeggiFile(file) == (c.suo ? vecchio : tagliato)) << c.nome;
        if (c.suo) {
            EXPECT_TRUE(Copie(File("uno")).empty()) << c.nome;
        }

        ASSERT_TRUE(interrompi()) << c.nome;
        RinominaIlFileNellaCopia(File("uno"), nomi(c));
        EXPECT_EQ(FileSicuro::Accoda(altro, "+"), c.suo) << c.nome;
        EXPECT_TRUE(LeggiFile(file) == (c.suo ? vecchio + "+" : tagliato)) << c.nome;
    }
}

// A copy left over once a save in place had its new content whole (killed before it took the
// copy away), the file system then seen under another device number: the next reading takes it
// away, and so does the next save in its folder where the file's mark no longer names it.
TEST_F(FileSicuroTest, CopiaAvanzataDopoCheIlFileSystemTornaConUnAltroNumero)
{
    const std::string vecchio(3 << 20, 'v'), nuovo(4 << 20, 'N');
    const auto file = File("archivio.ind");
    for (const bool senzaSegno : {false, true}) {
        const std::string nome = senzaSegno ? "the next save in the folder" : "the next reading";
        // The save of 4 MiB marks the file whole again at its step 7.
        fs::remove(file);
        fs::remove(File("secondo nome"));
        ScriviFile(file, vecchio);
        fs::create_hard_link(file, File("secondo nome"));
        ASSERT_EQ(Prova::NelFiglio([&] {
                      Prova::UccidiAlPasso(7);
                      return FileSicuro::ScriviSostituendo(file, nuovo) ? 0 : 1;
                  }),
                  128 + SIGKILL);
        ASSERT_EQ(Copie(cartella.Percorso()).size(), 1u) << nome;
        const Identita id = IdentitaDi(file);
        if (id.fileSystem == 0) GTEST_SKIP() << "this file system gives itself no id";
        RinominaIlFileNellaCopia(cartella.Percorso(),
                                 std::to_string(id.dispositivo + 1) + " " + std::to_string(id.inode) + " " +
                                     std::to_string(id.fileSystem));
        if (senzaSegno) {
            ASSERT_EQ(::removexattr(file.c_str(), "user.stellvoro.copia"), 0) << nome;
            EXPECT_TRUE(FileSicuro::ScriviSostituendo(File("altro.txt"), "altro")) << nome;
        } else {
            EXPECT_EQ(Letto(file, vecchio, nuovo), "nuovo") << nome;
        }
        EXPECT_TRUE(Copie(cartella.Percorso()).empty()) << nome;
        EXPECT_TRUE(LeggiFile(file) == nuovo) << nome;
    }
}

// --- Another process beside a save ----------------------------------------------------

// What a save in place of `vecchio` goes through, and the file with two names in two folders
// it is made over: "uno/archivio.ind", written through, and "due/archivio.ind".
struct SalvataggioSulPosto {
    const char* nome;
    bool accoda;
    std::string byte;    // what is written
    std::string nuovo;   // what the file then holds
};
std::vector<SalvataggioSulPosto> SalvataggiSulPosto(const std::string& vecchio)
{
    const std::size_t mega = 1 << 20;
    const std::string aggiunta(2 * mega + mega / 2, 'a');
    return {{"replacement", false, std::string(4 * mega, 'N'), std::string(4 * mega, 'N')},
            {"addition", true, aggiunta, vecchio + aggiunta}};
}

class SalvataggiAffiancatiTest : public FileSicuroTest {
protected:
    void SetUp() override
    {
        fs::create_directory(uno);
        fs::create_directory(due);
    }
    void TearDown() override { FileSicuro::AttesaMassima(FileSicuro::AttesaPredefinita); }
    // The file holds `byte` again, with its two names (`dueNomi`) or only the first.
    void Prepara(const std::string& byte, bool dueNomi = true)
    {
        fs::remove(primo);
        fs::remove(secondo);
        ScriviFile(primo, byte);
        if (dueNomi) fs::create_hard_link(primo, secondo);
    }
    // What FileSicuro::Leggi reads through the second name, for a reader beside the test.
    std::function<std::string()> LeggiSecondo(const std::string& vecchio, const std::string& nuovo) const
    {
        return [=, f = secondo] { return Letto(f, vecchio, nuovo); };
    }
    bool SenzaCopie() const { return Copie(uno).empty() && Copie(due).empty(); }

    const fs::path uno = File("uno"), due = File("due");
    const fs::path primo = uno / "archivio.ind", secondo = due / "archivio.ind";
};

// Another process reads the file through its other name while a save in place through the
// first stands at each of its steps: the reader waits for the save to end, and reads the old
// content or the new one, whole, never a mix; a save that ends whole is what it reads and what
// the file holds (a reader about to put back an old content when it began, stopped there, puts
// nothing back over it); a save killed after the reader began leaves the old content or the
// new one, whole under both names, readable again, and no copy.
TEST_F(SalvataggiAffiancatiTest, LetturaDuranteUnSalvataggioSulPosto)
{
    const std::string vecchio(3 << 20, 'v');
    for (const auto& s : SalvataggiSulPosto(vecchio))
        for (const bool fermaNelRipristino : {false, true})
            for (const bool uccisa : {false, true})
                for (int passo = 1;; ++passo) {
                    const std::string nome = std::string(s.nome) + (uccisa ? ", killed" : ", whole") +
                                             (fermaNelRipristino ? ", the reader stopped in putting back" : "") +
                                             ", read from step " + std::to_string(passo);
                    Prepara(vecchio);
                    Prova::Affiancato salvataggio(Prova::Salvataggio(primo, s.byte, s.accoda, passo, uccisa ? passo + 1 : 0));
                    if (salvataggio.Ascolta() != 'p') break;   // the save has fewer steps
                    Prova::Affiancato lettura(Prova::SegnalaAttesa(LeggiSecondo(vecchio, s.nuovo), fermaNelRipristino));
                    EXPECT_EQ(lettura.Ascolta(), 'a') << nome << ": the reader did not wait for the save";
                    salvataggio.Prosegui();
                    const std::string salvato = salvataggio.Fine();
                    lettura.Prosegui();
                    const std::string letto = lettura.Fine();
                    if (!uccisa || salvato == "fatto") {
                        EXPECT_EQ(salvato, "fatto") << nome;
                        EXPECT_EQ(letto, "nuovo") << nome;
                    } else {
                        EXPECT_EQ(salvato, "(killed)") << nome;
                        EXPECT_THAT(letto, ::testing::AnyOf("vecchio", "nuovo")) << nome;
                    }
                    EXPECT_EQ(Quale(LeggiFile(primo), vecchio, s.nuovo), letto) << nome;
                    EXPECT_EQ(Letto(primo, vecchio, s.nuovo), letto) << nome;
                    EXPECT_EQ(StatoDi(primo).collegamenti, 2u) << nome;
                    EXPECT_TRUE(SenzaCopie()) << nome;
                }
}

// Two saves of one file, the second begun while the first stands at each of its steps: the
// second waits for the first and follows it, and both are done. Through the file's two names
// (both written in place), or through its one name (each replaces it with a new file: the
// second, waiting on the file the first replaced, writes the new one).
TEST_F(SalvataggiAffiancatiTest, DueSalvataggiNonSiMescolano)
{
    const std::string vecchio(3 << 20, 'v');
    struct Secondo {
        const char* nome;
        bool accoda;
        std::string byte;
    };
    const Secondo secondi[] = {{"a 10-byte replacement", false, std::string(10, 'x')},
                               {"a 10-byte addition", true, std::string(10, '+')}};
    for (const bool dueNomi : {true, false})
        for (const auto& s : SalvataggiSulPosto(vecchio))
            for (const auto& dopo : secondi)
                for (int passo = 1;; ++passo) {
                    const std::string nome = std::string(s.nome) + (dueNomi ? " through one name, " : " of a single name, ") +
                                             dopo.nome + (dueNomi ? " through the other" : "") + " from step " +
                                             std::to_string(passo);
                    Prepara(vecchio, dueNomi);
                    Prova::Affiancato primoSalvataggio(Prova::Salvataggio(primo, s.byte, s.accoda, passo));
                    if (primoSalvataggio.Ascolta() != 'p') break;
                    Prova::Affiancato secondoSalvataggio(
                        Prova::SegnalaAttesa(Prova::Salvataggio(dueNomi ? secondo : primo, dopo.byte, dopo.accoda)));
                    EXPECT_EQ(secondoSalvataggio.Ascolta(), 'a') << nome << ": the second save did not wait";
                    primoSalvataggio.Prosegui();
                    EXPECT_EQ(primoSalvataggio.Fine(), "fatto") << nome;
                    EXPECT_EQ(secondoSalvataggio.Fine(), "fatto") << nome;
                    const std::string atteso = dopo.accoda ? s.nuovo + dopo.byte : dopo.byte;
                    EXPECT_TRUE(LeggiFile(primo) == atteso) << nome << ": " << Quale(LeggiFile(primo), vecchio, atteso);
                    if (dueNomi) {
                        EXPECT_EQ(StatoDi(secondo).collegamenti, 2u) << nome;
                    }
                    EXPECT_TRUE(SenzaCopie()) << nome;
                    EXPECT_TRUE(Temporanei(uno).empty()) << nome;
                }
}

// A save that keeps the file past the wait (stopped in the middle, in place or before its new
// file takes the name): a reading answers Occupato and reads nothing, a putting back and
// another save fail and leave the file as the save has it; once the save ends, its content
// is read.
TEST_F(SalvataggiAffiancatiTest, OccupatoOltreLAttesa)
{
    const std::string vecchio(3 << 20, 'v');
    const auto s = SalvataggiSulPosto(vecchio).front();
    for (const bool dueNomi : {true, false}) {
        const std::string nome = dueNomi ? "in place" : "replaced by a new file";
        const fs::path altro = dueNomi ? secondo : primo;
        Prepara(vecchio, dueNomi);
        Prova::Affiancato salvataggio(Prova::Salvataggio(primo, s.byte, false, dueNomi ? 4 : 1));
        ASSERT_EQ(salvataggio.Ascolta(), 'p') << nome;
        const std::string durante = LeggiFile(primo);
        const auto temporanei = Temporanei(uno).size() + Temporanei(due).size();
        FileSicuro::AttesaMassima(std::chrono::milliseconds(20));
        const auto lettura = FileSicuro::Leggi(altro);
        EXPECT_EQ(lettura.esito, FileSicuro::Lettura::Esito::Occupato) << nome;
        EXPECT_TRUE(lettura.byte.empty()) << nome;
        EXPECT_FALSE(FileSicuro::Ripristina(altro)) << nome;
        EXPECT_FALSE(FileSicuro::ScriviSostituendo(altro, "altro")) << nome;
        EXPECT_FALSE(FileSicuro::Accoda(altro, "altro")) << nome;
        EXPECT_TRUE(LeggiFile(primo) == durante) << nome;
        EXPECT_EQ(Temporanei(uno).size() + Temporanei(due).size(), temporanei) << nome;
        salvataggio.Prosegui();
        EXPECT_EQ(salvataggio.Fine(), "fatto") << nome;
        EXPECT_EQ(Letto(altro, vecchio, s.nuovo), "nuovo") << nome;
        EXPECT_TRUE(SenzaCopie()) << nome;
    }
}

// From now on flock fails with `errore` in this (child) process, as on a file system that
// refuses locks. False when the system does not let a process filter its calls.
bool LockRifiutati(int errore)
{
    sock_filter filtro[] = {
        BPF_STMT(BPF_LD | BPF_W | BPF_ABS, offsetof(seccomp_data, nr)),
        BPF_JUMP(BPF_JMP | BPF_JEQ | BPF_K, __NR_flock, 0, 1),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ERRNO | (static_cast<unsigned>(errore) & SECCOMP_RET_DATA)),
        BPF_STMT(BPF_RET | BPF_K, SECCOMP_RET_ALLOW),
    };
    const sock_fprog programma{static_cast<unsigned short>(std::size(filtro)), filtro};
    return ::prctl(PR_SET_NO_NEW_PRIVS, 1, 0, 0, 0) == 0 && ::prctl(PR_SET_SECCOMP, SECCOMP_MODE_FILTER, &programma) == 0;
}

// Where the system refuses locks, files are written and read as they were before there was
// one: with no wait, even while another process holds the file.
TEST_F(SalvataggiAffiancatiTest, SenzaLockComePrima)
{
    for (const bool dueNomi : {true, false})
        for (const int errore : {ENOLCK, EOPNOTSUPP, ENOSYS, EINVAL}) {
            const std::string nome = std::string(dueNomi ? "in place" : "replaced by a new file") + ", " +
                                     std::strerror(errore);
            Prepara("vecchio", dueNomi);
            const fs::path altro = dueNomi ? secondo : primo;
            // Held by another process (this one) all along.
            const int tenuto = ::open(primo.c_str(), O_RDONLY | O_CLOEXEC);
            ASSERT_EQ(::flock(tenuto, LOCK_EX), 0);
            const std::string esito = Prova::TestoDalFiglio([&]() -> std::string {
                if (!LockRifiutati(errore)) return "(no filter)";
                FileSicuro::OsservaAttese([] { ::_exit(4); });
                std::string r = FileSicuro::ScriviSostituendo(altro, "nuovo") ? "written" : "refused";
                r += FileSicuro::Accoda(primo, "+") ? ", added" : ", refused";
                const auto l = FileSicuro::Leggi(altro);
                return r + ", read " + (l.Letta() ? l.byte : "nothing");
            });
            ::close(tenuto);
            if (esito == "(no filter)") GTEST_SKIP() << "this system does not let a process filter its calls";
            EXPECT_EQ(esito, "written, added, read nuovo+") << nome;
            EXPECT_TRUE(SenzaCopie()) << nome;
        }
}

} // namespace
