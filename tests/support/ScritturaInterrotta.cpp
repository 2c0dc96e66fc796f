/*
 * Tools for checking how files written through FileSicuro look to their readers. FileInUso holds
 * an exclusive lock on a file and sets FileSicuro's longest wait while it lives. Impronta sums up
 * bytes as their size and a hash. DifettiDeiLettoriSenzaScrittura writes a file with
 * ScritturaUccisaAOgniPasso, killed or whole at each step. At each step it reads the file as a
 * reader who may not write and as one who may, and lists each read or leftover copy that is wrong.
 */
#include "support/ScritturaInterrotta.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cstdio>

#include <gtest/gtest.h>

namespace Prova {

namespace fs = std::filesystem;

FileInUso::FileInUso(const fs::path& file, std::chrono::milliseconds attesa)
    : fd_(::open(file.c_str(), O_RDONLY | O_CLOEXEC))
{
    // The descriptor stays open for the object's life, so the lock holds until the destructor
    // closes it; a failed open or lock fails the test but does not throw.
    EXPECT_TRUE(fd_ >= 0 && ::flock(fd_, LOCK_EX) == 0) << file;
    FileSicuro::AttesaMassima(attesa);
}

FileInUso::~FileInUso()
{
    FileSicuro::AttesaMassima(FileSicuro::AttesaPredefinita);
    if (fd_ >= 0) ::close(fd_);
}

std::string Impronta(std::string_view byte)
{
    char testo[40];
    // The 40 characters hold the size's digits, the words and the hash's 16 hex digits; a
    // std::hash value is only compared within one run.
    std::snprintf(testo, sizeof testo, "%zu bytes, %016zx", byte.size(), std::hash<std::string_view>{}(byte));
    return testo;
}

namespace {

std::vector<std::string> Copie(const fs::path& cartella)
{
    std::vector<std::string> nomi;
    for (const auto& voce : fs::directory_iterator(cartella))
        if (FileSicuro::NomeCopia(voce.path().filename().string())) nomi.push_back(voce.path().filename().string());
    return nomi;
}

} // namespace

std::string DifettiDeiLettoriSenzaScrittura(const fs::path& file, const std::string& vecchio, std::string_view byte,
                                            bool accoda, const std::function<std::string(const fs::path&)>& leggi,
                                            SenzaScrittura chi)
{
    const bool nessuno = chi == SenzaScrittura::Nessuno;
    const fs::path cartella = file.parent_path();
    // With Nessuno the reader runs in a child as the user nobody; otherwise the file is made
    // read-only (0444) for one read in a child, and its permissions are then put back.
    const auto leggiSenzaScrittura = [&] {
        if (nessuno) return ComeNessuno([&] { return leggi(file); });
        const auto permessi = fs::status(file).permissions();
        fs::permissions(file, fs::perms(0444));
        std::string letto = TestoDalFiglio([&] { return leggi(file); });
        fs::permissions(file, permessi);
        return letto;
    };
    const auto leggiComeChiScrive = [&] { return TestoDalFiglio([&] { return leggi(file); }); };

    // What the reader makes of the old file, of one it cannot read, and of the new file.
    fs::remove(file);
    ScriviFile(file, vecchio);
    const std::string comeVecchio = leggiSenzaScrittura();
    fs::permissions(file, fs::perms::none);
    // Only a nobody reader is tried on the file with no permissions; otherwise illeggibile stays
    // empty.
    const std::string illeggibile = nessuno ? leggiSenzaScrittura() : std::string();
    fs::permissions(file, fs::perms(0644));
    if (!(accoda ? FileSicuro::Accoda : FileSicuro::ScriviSostituendo)(file, byte)) return "the file cannot be written\n";
    const std::string comeNuovo = leggiSenzaScrittura();
    // When old and new read alike, no step could tell them apart, so the check stops here.
    if (comeVecchio == comeNuovo) return "the reader reads the old file as the new one: " + comeVecchio + "\n";
    const auto quale = [&](const std::string& letto) {
        if (letto == comeVecchio) return std::string("old");
        if (letto == comeNuovo) return std::string("new");
        return "neither old nor new (" + letto + ")";
    };

    std::string difetti;
    ScritturaUccisaAOgniPasso(file, vecchio, byte, accoda, [&](int passo, bool ucciso) {
        const std::string dove = "write " + std::string(ucciso ? "killed at step " : "whole through step ") +
                                 std::to_string(passo) + ": ";
        const auto copie = Copie(cartella);
        const std::string letto = quale(leggiSenzaScrittura());
        // A killed write may leave the old content or the new one, a whole write only the new one.
        if (letto != "new" && !(ucciso && letto == "old")) difetti += dove + "read " + letto + "\n";
        // A reader who may not write must neither remove a copy nor make one: the copies listed
        // before its read must still be there after it.
        if (Copie(cartella) != copie) difetti += dove + "the copy of the old content did not stay\n";
        if (nessuno && !copie.empty()) {
            // Mode 0600 takes away any right that users other than the copy's owner had to read
            // it.
            for (const auto& c : copie) fs::permissions(cartella / c, fs::perms(0600));
            // Where the file is whole (the write had not begun, or had ended), the reader
            // needs no copy and reads what it read; otherwise it reads nothing.
            const std::string senzaCopia = leggiSenzaScrittura();
            if (senzaCopia != illeggibile && quale(senzaCopia) != letto)
                difetti += dove + "with the copy unreadable, read " + quale(senzaCopia) + " instead of " +
                                  illeggibile + "\n";
        }
        // A reader who may write must read the same as the other reader and leave no copy behind.
        const std::string poi = quale(leggiComeChiScrive());
        if (poi != letto) difetti += dove + "a reader who may write then read " + poi + ", not " + letto + "\n";
        if (!Copie(cartella).empty()) difetti += dove + "a copy stayed after a reader who may write\n";
    });
    return difetti;
}

} // namespace Prova
