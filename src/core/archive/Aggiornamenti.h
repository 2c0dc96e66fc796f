#pragma once
// Update files: plain sequences of archive records (66-byte Lotto records or 20-byte
// SuperEnalotto records, no header, nothing that tells the game) written by the export
// and read by the updates from a file and from the web.
//
// A file is read whole and every record is checked before anything reaches the archive:
// a real date, a weekday digit 1..7, numbers 0..90 with no repeat on a wheel, dates
// strictly ascending through the file. Only the draws dated after the archive's last
// draw are appended, all together or none.
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <string>
#include <variant>
#include <vector>

#include "core/base/Calendario.h"
#include "core/archive/Archivi.h"

namespace Aggiornamenti {

enum class Gioco { Lotto, SuperEnalotto };

// ---- messages
inline constexpr const char* TitoloAggiornamento = "Aggiornamento archivi";
inline constexpr const char* TitoloConferma = "Aggiornamento estrazioni";
inline constexpr const char* MessaggioDiscontinuita = "Discontinuità di memorizzazione - Aggiornamento impossibile";

// Open dialogs of the update windows.
inline constexpr const char* TitoloApri = "Apri";
inline constexpr const char* FiltroApriLotto = "File aggiornamento Stellvoro (*.bin)|*.bin|File aggiornamento Stellvoro "
                                               "(*.jxw)|*.jxw|Tutti i file (*.*)|*.*";
inline constexpr const char* FiltroApriSuper = "File aggiornamento Stellvoro (*.bin)|*.bin|Tutti i file (*.*)|*.*";

// "<percorso> corrotto o mancante !"
std::string MessaggioFileCorrotto(const std::string& percorso);
// Shows it (critical icon, title "Errore").
void SegnalaFileCorrotto(const std::string& percorso);
// "Aggiornamento archivi al <data> effettuato" ("... archivi Superenalotto al ...").
std::string MessaggioAggiornamentoEffettuato(Gioco gioco, const std::string& data);
// "E' disponibile l'aggiornamento estrazioni al <data>. Confermi allineamento archivio locale ?"
std::string DomandaAllineamento(Gioco gioco, const std::string& data);
// An archive file could not be written: nothing was appended. The message names the
// file that failed (the draws or, for the Lotto, the year index).
std::string MessaggioErroreScrittura(Gioco gioco);

// ---- the last draw of an open archive, as the update windows show it
struct UltimaEstrazione {
    std::string numero;   // number of the draw within its year, "45"
    std::string anno;     // "2006"
    std::string data;     // "15/04/2006"
    Calendario::Data giorno{};   // the date; all zero when the archive is empty
};
UltimaEstrazione Ultima(Gioco gioco);
// Date of the archive's last draw (all zero when the archive is empty or its date is damaged).
Calendario::Data UltimaData(Gioco gioco);
std::size_t LunghezzaRecord(Gioco gioco);

// ---- reading and judging an update file
enum class Stato {
    Utilizzabile,    // continuous with the archive and holding later draws
    NienteDiNuovo,   // continuous, but nothing after the archive's last draw
    Discontinuo,     // starts after the archive's last draw: draws would be missing
    Corrotto,        // empty, not whole records, or a record that fails the checks
    NonLeggibile,    // the file could not be opened or read
    Occupato,        // another process kept the file past the wait (it was saving it): to try again
};

template <class R>
struct FileAggiornamento {
    std::string percorso;
    Stato stato = Stato::NonLeggibile;
    std::vector<R> records;        // every record, in file order (only when the checks passed)
    std::string dataPrima;         // "dd/MM/yyyy" of the first and last records
    std::string dataUltima;
    std::string difetto;           // what is wrong, when Corrotto (for the log and the tests)

    bool Utilizzabile() const { return stato == Stato::Utilizzabile; }
};
using FileLotto = FileAggiornamento<Archivi::RecordEstrazione>;
using FileSuper = FileAggiornamento<Archivi::RecordSuperEnalotto>;

// Judges the bytes of an update file against the date of the archive's last draw.
FileLotto GiudicaLotto(const std::string& byte, const Calendario::Data& ultimaLocale);
FileSuper GiudicaSuper(const std::string& byte, const Calendario::Data& ultimaLocale);
// Reads the file at `percorso` and judges it (at most MassimoByte bytes are read).
FileLotto LeggiFileLotto(const std::filesystem::path& percorso, const Calendario::Data& ultimaLocale);
FileSuper LeggiFileSuper(const std::filesystem::path& percorso, const Calendario::Data& ultimaLocale);

// An update file of either game, as the update windows hold it between opening and merging.
struct FileGioco {
    std::variant<FileLotto, FileSuper> file;
    Stato stato() const;
    const std::string& dataUltima() const;
};
FileGioco LeggiFile(Gioco gioco, const std::filesystem::path& percorso, const Calendario::Data& ultimaLocale);

// Largest update file accepted, from disk or from the web.
inline constexpr std::size_t MassimoByte = 16u * 1024u * 1024u;

// ---- the merge
struct EsitoUnione {
    Archivi::Esito esito = Archivi::Esito::Ok;
    std::int32_t aggiunti = 0;     // draws appended
    std::string messaggio;         // the completion message, or the failure to show
};
// Appends to the open archive the file's draws dated after the archive's last draw (read
// again now), keeping the year index and the draw count. All or nothing.
EsitoUnione Unisci(const FileLotto& file);
EsitoUnione Unisci(const FileSuper& file);
// Shows the outcome of a merge: the completion message (information icon, title
// "Aggiornamento archivi") or the failure (critical icon). True when the merge succeeded.
bool MostraEsito(const EsitoUnione& esito);
EsitoUnione Unisci(const FileGioco& file);

} // namespace Aggiornamenti
