#pragma once
// Writing a file so that a failure never leaves half of it, and so that the file stays
// what the user made it: its permissions, its owner and its links.
//
// - A symbolic link is followed: its final target is written, the link stays a link.
// - An existing file that is read-only (no write permission bit, or not writable by this
//   user) is not written: the call fails and the file is untouched.
// - Normally the new bytes go to a temporary file beside the target, which receives the
//   target's permissions and owner and is then renamed over it: a failure or a kill
//   leaves either the old file or the new one, never a part.
// - A file with several hard links, or one whose owner this process cannot give to a
//   new file, is written in place instead, so that the other names keep seeing it and
//   its owner stays. Before the file is touched, what it held is kept beside the name it is
//   written through, whole and on the disk: a copy of the old content for a replacement,
//   the old length for an addition; and the file itself is marked (an extended attribute,
//   which every name of the file reaches) with where that copy lies. Copy and mark go once
//   the new content is on the disk. A failed write puts the old content back; a write cut
//   short (the program killed) leaves both, and the next write of the file or the next
//   Ripristina, through any of its names, puts the old content back first; a reader who
//   cannot write the file reads the old content from the copy (Leggi). A copy is put back
//   only over the file whose mark names it and that it names itself (its file system and
//   its number), never over a file made since with the same number nor over a save that ran
//   whole. The file system is named by the id it gives itself, which stays when it comes back
//   under another device number (a disk plugged in again, a reboot); by its device number
//   where it gives none. A file system that cannot mark a file does not have it written in
//   place: the write fails and the file stays as it was.
// - One file is written by one process at a time, and read through here by none while it is
//   written: every write holds a lock on the file (on the file itself, which every name of it
//   reaches, and which goes with the process that holds it) from the putting back of an
//   earlier cut write to its end, and every reading that may put back an old content holds it
//   too. Whoever finds it held waits for it, up to a few seconds (AttesaMassima); past that a
//   write fails and leaves the file untouched, a reading answers Occupato. Where the file
//   system refuses locks, files there are written and read without one, as they always were.
// - The temporary file has a short fixed-length name (every name the file system takes
//   can be written); temporary files of ours left in the folder by a process that was
//   killed are removed when the next write there starts.
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

namespace FileSicuro {

// How long a write or a reading waits for another process's hold on a file at the most.
inline constexpr std::chrono::milliseconds AttesaPredefinita{10000};

// The whole file becomes `byte` (created when missing).
bool ScriviSostituendo(const std::filesystem::path& destinazione, std::string_view byte);

// `byte` goes after the existing content; false when the file does not exist.
bool Accoda(const std::filesystem::path& destinazione, std::string_view byte);

// Before a file written through here is read: when a write in place of it was cut short,
// its old content goes back. False when such a write left the file cut and it could not be
// put back (the copy then stays for the next try, or is missing or not to be trusted), or when
// another process kept the file past the wait.
bool Ripristina(const std::filesystem::path& file);

// A file written through here, as its last whole write left it.
struct Lettura {
    enum class Esito {
        Letto,          // `byte` holds it
        Mancante,       // there is no such file
        Illeggibile,    // not a regular file, not readable, or cut by a write whose copy cannot be used
        TroppoGrande,   // longer than the reader takes
        Occupato,       // another process kept it past the wait (being saved): nothing read, to try again
    };
    Esito esito = Esito::Illeggibile;
    std::string byte;
    // Read through the copy of a write in place cut short that could not be undone here:
    // the file itself is still cut, and both stay for a user who may write it.
    bool daCopia = false;

    bool Letta() const { return esito == Esito::Letto; }
};

// Reads a file for every reader of files saved here. A write in place cut short is undone
// first (Ripristina); when this user cannot do that (the file may be read but not written,
// or the user made it read-only since), the old content comes from what the write kept
// beside the file: the copy, or the old length of an addition. Never the cut file: when
// that copy cannot be used (missing, unreadable, or left by a user who may no longer write
// the file), the file is Illeggibile.
// `massimo`: the most bytes the reader takes.
Lettura Leggi(const std::filesystem::path& file, std::uintmax_t massimo = UINTMAX_MAX);

// Whether a file name is one of our temporary files.
bool NomeTemporaneo(const std::string& nome);
// Whether a file name is one of the copies that keep a file's old content during a write
// in place.
bool NomeCopia(const std::string& nome);

// For tests: `osservatore` is called between the steps of every write in place and of
// every putting back of an old content (a copy written, a block of the file written, the
// file on the disk), and in a replacement through a temporary file once that is whole on the
// disk, before it takes the file's name; until it is replaced or cleared with {}. A test kills
// the process there.
void OsservaPassi(std::function<void()> osservatore);

// For tests: how long a write or a reading waits for another process's hold on a file
// (AttesaPredefinita until set).
void AttesaMassima(std::chrono::milliseconds attesa);
// For tests: `osservatore` is called when a write or a reading starts waiting for another
// process's hold on a file, until it is replaced or cleared with {}.
void OsservaAttese(std::function<void()> osservatore);

// For start-up: a write past the process's file-size limit then fails (and is reported
// as a failed write) instead of ending the program.
void IgnoraLimiteDimensione();

} // namespace FileSicuro
