#pragma once
// A write in place killed halfway: what a reader of a file saved through FileSicuro may
// find, and must then put back before it reads. A save of another process beside the test.
#include <chrono>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <string_view>

#include "core/base/FileSicuro.h"
#include "support/ArchivioDiProva.h"
#include "support/ProcessoFiglio.h"

namespace Prova {

// Kills a write of `byte` over `file` (`accoda`: an addition) as soon as the new bytes
// have begun to reach it, in a child process that first runs `prima` (to become another
// user, say; false stops it there). True when the write was killed and the file is then
// neither old nor new: `byte` must be longer than the block FileSicuro writes at a time
// (1 MiB) and, for a replacement, differ from the old content in its first block; the file
// must be one written in place (a second name, an owner the writer cannot give).
inline bool InterrompiScrittura(const std::filesystem::path& file, std::string_view byte, bool accoda = false,
                                const std::function<bool()>& prima = {})
{
    const auto leggi = [&] {
        std::ifstream in(file, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    };
    const std::string vecchio = leggi();
    const int esito = NelFiglio([&] {
        if (prima && !prima()) return 2;
        FileSicuro::OsservaPassi([&] {
            if (leggi() != vecchio) ::raise(SIGKILL);
        });
        (accoda ? FileSicuro::Accoda : FileSicuro::ScriviSostituendo)(file, byte);
        return 0;
    });
    const std::string letto = leggi();
    const std::string nuovo = accoda ? vecchio + std::string(byte) : std::string(byte);
    return esito == 128 + SIGKILL && letto != vecchio && letto != nuovo;
}

// Gives `file` a second name (so that it is written in place) and kills a write of `byte`
// over it as soon as the new bytes have begun to reach it (InterrompiScrittura).
inline bool ScritturaSulPostoInterrotta(const std::filesystem::path& file, std::string_view byte)
{
    std::filesystem::create_hard_link(file, file.string() + ".secondo nome");
    return InterrompiScrittura(file, byte);
}

// From now on, the process kills itself at step `n` of the next write in place or putting
// back of an old content (FileSicuro::OsservaPassi).
inline void UccidiAlPasso(int n)
{
    FileSicuro::OsservaPassi([n, passi = 0]() mutable {
        if (++passi == n) ::raise(SIGKILL);
    });
}

// For each step of a write in place (`accoda`: an addition) of `byte` over `file` in turn,
// from the first until the write runs whole: `file` holds `vecchio` again, made by this
// process with permissions 0644 and a second name, the write is killed at that step in a
// child process, and `dopo(passo, ucciso)` looks at what is left.
template <typename F>
void ScritturaUccisaAOgniPasso(const std::filesystem::path& file, const std::string& vecchio, std::string_view byte,
                               bool accoda, F&& dopo)
{
    const std::filesystem::path secondoNome = file.string() + ".secondo nome";
    for (int passo = 1; passo < 100; ++passo) {
        std::filesystem::remove(file);
        std::filesystem::remove(secondoNome);
        ScriviFile(file, vecchio);
        std::filesystem::permissions(file, std::filesystem::perms(0644));
        std::filesystem::create_hard_link(file, secondoNome);
        const int esito = NelFiglio([&] {
            UccidiAlPasso(passo);
            return (accoda ? FileSicuro::Accoda : FileSicuro::ScriviSostituendo)(file, byte) ? 0 : 1;
        });
        const bool ucciso = esito == 128 + SIGKILL;
        dopo(passo, ucciso);
        if (!ucciso) return;
    }
}

// A save beside the test (Affiancato): `byte` over `file` (`accoda`: an addition) through
// FileSicuro, stopped at its step `ferma` (it tells 'p' and waits for the test's leave; 0: at
// none) and killed at its step `uccidi` (0: at none). Its last word: "fatto" or "fallito".
inline auto Salvataggio(const std::filesystem::path& file, std::string byte, bool accoda, int ferma = 0,
                        int uccidi = 0)
{
    return [=] {
        FileSicuro::OsservaPassi([=, passo = 0]() mutable {
            ++passo;
            if (passo == uccidi) ::raise(SIGKILL);
            if (passo == ferma) Affiancato::Ferma('p');
        });
        return std::string((accoda ? FileSicuro::Accoda : FileSicuro::ScriviSostituendo)(file, byte) ? "fatto"
                                                                                                      : "fallito");
    };
}

// A reading or a save beside the test (Affiancato): `corpo` (a reader of the program giving an
// account of what it read, a Salvataggio), which tells 'a' when it starts waiting for another
// process's hold on the file and, `fermaNelRipristino`, stops at the first step of a putting
// back of an old content (it tells 'r' and waits for the test's leave). It waits for as long
// as the test takes to let the other process end, however slow the machine.
inline auto SegnalaAttesa(std::function<std::string()> corpo, bool fermaNelRipristino = false)
{
    return [=] {
        FileSicuro::AttesaMassima(std::chrono::hours(1));
        FileSicuro::OsservaAttese([] { Affiancato::Segnala('a'); });
        if (fermaNelRipristino)
            FileSicuro::OsservaPassi([passo = 0]() mutable {
                if (++passo == 1) Affiancato::Ferma('r');
            });
        return corpo();
    };
}

// `file` held as a save of another process holds it, until this goes; meanwhile a reading
// or a write of it waits `attesa` at the most for it (then the usual wait again).
class FileInUso {
public:
    explicit FileInUso(const std::filesystem::path& file,
                       std::chrono::milliseconds attesa = std::chrono::milliseconds(20));
    ~FileInUso();
    FileInUso(const FileInUso&) = delete;
    FileInUso& operator=(const FileInUso&) = delete;

private:
    int fd_;
};

// A short account of a whole content: its length and a digest of its bytes.
std::string Impronta(std::string_view byte);

// Who reads a file after a write in place of it was killed, without leave to write it:
// "nobody" reading root's file (only root can become "nobody"), or its own user after
// making it read-only (0444).
enum class SenzaScrittura { Nessuno, SolaLettura };

// A write in place (`accoda`: an addition) of `byte` over a file holding `vecchio` is
// killed at each of its steps in turn (ScritturaUccisaAOgniPasso); `leggi` (a reader of
// the program, giving a short account of what it read) then reads the file in a child
// process as `chi`. Every fault found, one line each; empty when `chi` read the old content
// or the new one (the new after a write that ran whole), left the old content's copy in
// place, and a reader who may write read the same and took the copy away; and when,
// where "nobody" cannot read the copy either, it read what it reads of a file it cannot
// read at all, or the same as before where the file was whole and needed no copy.
std::string DifettiDeiLettoriSenzaScrittura(const std::filesystem::path& file, const std::string& vecchio,
                                            std::string_view byte, bool accoda,
                                            const std::function<std::string(const std::filesystem::path&)>& leggi,
                                            SenzaScrittura chi);

} // namespace Prova
