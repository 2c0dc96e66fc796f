#pragma once
// Export of the Lotto archive as an update file: the records from 7773 to the last,
// byte for byte, in archive order. The file is written beside its final name and
// renamed over it only when complete, and never onto the program's own archives or
// the local copies of the web update.
#include <cstdint>
#include <filesystem>
#include <string>

#include "core/archive/Archivi.h"

namespace Esportazione {

// Every update file starts at this record, whatever the date of the export.
constexpr std::int32_t PrimoRecordEsportato = 7773;

inline constexpr const char* TitoloEsportazione = "Esportazione archivi";
inline constexpr const char* TitoloSalva = "Salva";
inline constexpr const char* FiltroSalva =
    "File aggiornamento Stellvoro (*.bin)|*.bin|File aggiornamento Stellvoro (*.jxw)|*.jxw";
inline constexpr const char* MessaggioNienteDaEsportare =
    "Nessuna estrazione da esportare: l'archivio non arriva all'estrazione n. 7773";

// "Esportazione archivio <percorso> al <data> effettuata"
std::string MessaggioEsportazione(const std::string& percorso, const std::string& data);
// "<percorso> è un archivio del programma: scegliere un altro nome"
std::string MessaggioDestinazioneProtetta(const std::string& percorso);
// "Errore di scrittura del file <percorso> - Esportazione non effettuata"
std::string MessaggioErroreScrittura(const std::string& percorso);

// Records that an export would write (0 when the archive ends before record 7773).
std::int32_t RecordDaEsportare(const Archivi::ArchivioLotto& archivio);
// The bytes of the update file: the records from 7773 to the last, as stored.
std::string Contenuto(const Archivi::ArchivioLotto& archivio);

// True when `destinazione` is one of the live archive files in <cartella>/Archivi or a
// local copy of the web update in <cartella> (also through another spelling or a link).
bool DestinazioneProtetta(const std::filesystem::path& destinazione, const std::filesystem::path& cartellaProgramma);

enum class Esito { Ok, NienteDaEsportare, DestinazioneProtetta, ErroreScrittura };
struct Risultato {
    Esito esito = Esito::Ok;
    std::int32_t records = 0;   // records written
    std::string dataUltima;     // "dd/MM/yyyy" of the last record written
    std::string messaggio;      // what to tell the user
};

// Writes the update file. Nothing is created unless there is something to export, and
// an existing file at `destinazione` is replaced only by a complete new one.
Risultato Esporta(const Archivi::ArchivioLotto& archivio, const std::filesystem::path& destinazione,
                  const std::filesystem::path& cartellaProgramma);


} // namespace Esportazione
