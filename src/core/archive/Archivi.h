#pragma once
// The archive files: fixed-length records read once into memory and kept in step
// with the file on every write (append at the end, correct in place; nothing is
// ever inserted or deleted).
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "core/archive/Record.h"
#include "core/base/Ascoltatori.h"

namespace Archivi {

enum class Esito {
    Ok,
    RecordNonValido,      // bad date, weekday digit or numbers
    DataNonSuccessiva,    // an appended draw must come after the archive's last draw
    NumeroNonValido,      // record number outside 1..count
    ErroreScrittura,      // the file could not be written; nothing changed
    NonAperto,
};

// One random-access file of records of type T, mirrored in memory.
template <class T>
class FileRecord {
public:
    static constexpr std::size_t Lunghezza = sizeof(T);

    // Opens the file, creating it empty when absent (its folder must exist), and
    // reads every whole record. A trailing partial record (a write cut short) is cut
    // off the file too, so that the next append lands on a record boundary. A
    // replacement in place cut short is undone first; for a user who cannot undo it,
    // the old records are read from the copy it kept, and every write then fails. False
    // when the file cannot be opened or created, or is cut and its copy cannot be read, or
    // another process keeps it past the wait (it is saving it: Occupato).
    bool Apri(const std::filesystem::path& percorso);
    void Chiudi();
    bool Aperto() const { return aperto_; }
    // Whether the last Apri found the file kept by another process past the wait.
    bool Occupato() const { return occupato_; }
    const std::filesystem::path& Percorso() const { return percorso_; }

    std::int32_t Numero() const { return static_cast<std::int32_t>(record_.size()); }
    // Record n, 1-based; n must lie in 1..Numero().
    const T& Leggi(std::int32_t n) const { return record_[static_cast<std::size_t>(n - 1)]; }
    const std::vector<T>& Records() const { return record_; }

    // Writes through to the file. On failure the file is put back to its previous
    // length (never a partial record) and memory is unchanged.
    Esito Aggiungi(const std::vector<T>& nuovi);
    Esito Aggiungi(const T& r) { return Aggiungi(std::vector<T>{r}); }
    Esito Scrivi(std::int32_t n, const T& r);
    // Drops records after n (used only to undo a companion write that failed).
    Esito Tronca(std::int32_t n);
    // Replaces the whole file with `tutti`: written beside it and renamed over it, so
    // a failure or a kill leaves the old file whole. Memory follows only on success.
    Esito Sostituisci(const std::vector<T>& tutti);
    // Memory only, for a file rebuilt at open that could not be written back: the
    // file is left as it is until the next Sostituisci (never Aggiungi or Scrivi then).
    void ImpostaInMemoria(std::vector<T> tutti) { record_ = std::move(tutti); }

    // Test seam: the next write fails as a full disk would.
    static void SimulaGuastoProssimaScrittura() { guasto_ = true; }

private:
    bool ScriviByte(std::uintmax_t offset, const char* dati, std::size_t n);

    std::filesystem::path percorso_;
    std::vector<T> record_;
    bool aperto_ = false;
    // Read from the old content that a replacement cut short kept beside the file, which
    // this user could not put back: the file itself is left alone.
    bool daCopia_ = false;
    bool occupato_ = false;
    static inline bool guasto_ = false;
};

// The year index as the draws give it: one entry per year, for the first draw dated
// in that year, in archive order (a draw whose date cannot be read adds nothing).
std::vector<RecordAnno> IndiceAnni(const std::vector<RecordEstrazione>& estrazioni);

// The Lotto archive "Estrazioni.ind" with its year index "anni.ind".
class ArchivioLotto {
public:
    bool ApriEstrazioni(const std::filesystem::path& p) { return estrazioni_.Apri(p); }
    bool ApriAnni(const std::filesystem::path& p) { return anni_.Apri(p); }
    void Chiudi();

    // Once both files are open: a year index that disagrees with the draws (a run
    // killed between the draws' write and the index's, a damaged file) is rebuilt
    // from them and written back whole; a sound index is not written. False when it
    // had to be rebuilt but could not be written (it is used rebuilt all the same).
    bool ControllaIndiceAnni();

    std::int32_t Numero() const { return estrazioni_.Numero(); }
    const RecordEstrazione& Leggi(std::int32_t n) const { return estrazioni_.Leggi(n); }
    const std::vector<RecordEstrazione>& Records() const { return estrazioni_.Records(); }
    const FileRecord<RecordEstrazione>& Estrazioni() const { return estrazioni_; }
    const FileRecord<RecordAnno>& Anni() const { return anni_; }

    // First record of a year by the year index, 1 when the year has no entry.
    std::int32_t PrimoRecordAnno(int anno) const;

    // Appends draws after the last one. Each must be a sound record dated after the
    // one before it; a draw that opens a new year adds its year to the index, which
    // is written whole after the draws. All or nothing.
    Esito Aggiungi(const std::vector<RecordEstrazione>& nuovi);
    Esito Aggiungi(const RecordEstrazione& r) { return Aggiungi(std::vector<RecordEstrazione>{r}); }
    // Rewrites record n in place; the year index is never touched.
    Esito Correggi(std::int32_t n, const RecordEstrazione& r);

    // The file whose write failed in the last Aggiungi or Correggi that returned
    // ErroreScrittura (empty when none did).
    const std::filesystem::path& FileNonScritto() const { return nonScritto_; }

private:
    FileRecord<RecordEstrazione> estrazioni_;
    FileRecord<RecordAnno> anni_;
    std::filesystem::path nonScritto_;
};

class ArchivioSuperEnalotto {
public:
    bool Apri(const std::filesystem::path& p) { return file_.Apri(p); }
    void Chiudi() { file_.Chiudi(); }
    std::int32_t Numero() const { return file_.Numero(); }
    const RecordSuperEnalotto& Leggi(std::int32_t n) const { return file_.Leggi(n); }
    const std::vector<RecordSuperEnalotto>& Records() const { return file_.Records(); }
    const FileRecord<RecordSuperEnalotto>& File() const { return file_; }

    Esito Aggiungi(const std::vector<RecordSuperEnalotto>& nuovi);
    Esito Aggiungi(const RecordSuperEnalotto& r) { return Aggiungi(std::vector<RecordSuperEnalotto>{r}); }
    Esito Correggi(std::int32_t n, const RecordSuperEnalotto& r);

    // As for the Lotto archive; here it can only be the one file.
    const std::filesystem::path& FileNonScritto() const { return nonScritto_; }

private:
    FileRecord<RecordSuperEnalotto> file_;
    std::filesystem::path nonScritto_;
};

// The archives open for the whole run. Their record counts are the program's draw counts.
ArchivioLotto& ArchivioEstrazioni();
ArchivioSuperEnalotto& ArchivioSuper();
// Told after every write to either archive (draws appended, a draw corrected).
Ascoltatori& AvvisiScrittura();

inline constexpr const char* FileEstrazioni = "Estrazioni.ind";
inline constexpr const char* FileAnni = "anni.ind";
inline constexpr const char* FileSuperEnalotto = "SuperEnalotto.ind";

// Opens the three archives in <cartellaProgramma>/Archivi and brings the year index in
// step with the draws.
// Empty text when all three hold records; otherwise the message to show
// ("Archivi Estrazioni.ind  mancanti! <path>"; ErrFile::MessaggioFileOccupato naming the
// archive another process keeps past the wait, which is then given in `inUso`).
std::string ApriArchivi(const std::filesystem::path& cartellaProgramma, std::filesystem::path* inUso = nullptr);
void ChiudiArchivi();

// First Lotto record with numbers on each wheel, 1..11 (element 0 unused), as last loaded.
inline std::array<std::int32_t, NumeroRuote + 1> PrimaEstrazioneRuota{};
// Fills PrimaEstrazioneRuota from the open Lotto archive: for each wheel the first
// record whose five numbers are all present (the archive's count + 1 when none is).
void CaricaPrimeEstrazioniRuote();

} // namespace Archivi
