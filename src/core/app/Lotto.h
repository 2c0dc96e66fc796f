#pragma once
// Module Lotto: the program-wide state shared by every window, the wheel tables and
// the conversions between a draw's date and its record number.
#include <array>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Calendario.h"
#include "core/base/Numeri.h"

namespace Lotto {

// Archive selectors passed by callers of the date services. 0..3 all mean the one
// Lotto archive; 21 means SuperEnalotto.
constexpr int ArchivioGenerale = 0;
constexpr int ArchivioPrecursori = 1;
constexpr int ArchivioAmboEnucleato = 2;
constexpr int ArchivioCostruttore = 3;
constexpr int ArchivioSuperEnalotto = 21;

// ---- program-wide state (one user-interface thread)
// The wheels' names (padded to ten) and codes, 0 standing for every wheel: constants, there
// from the program's load on, so that rows built as numbers read them in any thread.
inline const std::array<std::string, 12> NomiRuote = {
    "Tutte     ", "Bari      ", "Cagliari  ", "Firenze   ", "Genova    ", "Milano    ",
    "Napoli    ", "Palermo   ", "Roma      ", "Torino    ", "Venezia   ", "Nazionale "};
inline const std::array<std::string, 12> SigleRuote = {"Tu", "BA", "CA", "FI", "GE", "MI",
                                                       "NA", "PA", "RO", "TO", "VE", "NZ"};
inline bool StopRichiesto = false;
inline bool ElaborazioneInCorso = false;
// A window asked to close while a run holds it (its own, the program's window, the progress
// window) stays open and says why with this message.
inline constexpr const char* MessaggioChiusuraRifiutata =
    "Ricerca in corso: premere Stop per interromperla prima di chiudere la finestra.";
// The lookup mode the last window that chose one left (see ModoCorrente).
inline bool CercaPrecedente = false;
inline bool GuidaCreata = false;
inline bool StopRicercaAutomatica = false;
inline bool RicercaAutomaticaInCorso = false;
inline std::string PercorsoApplicazione;   // program folder, no trailing separator
// FinestraPrincipale is window-side (ui/kit/Finestre.h), and so is the help object Guida
// (ui/kit/cHtmlHelp.h).

// Clears the state above (start of a run, and tests).
void Azzera();

// Records in the Lotto archive: the last record is the last draw. The open archive
// holds the count; this reads it.
std::int32_t NumeroEstrazioni();

// Windows that show something of the archives join when they open and leave when they
// close or are destroyed; every write to an archive tells each of them. A listener may
// leave while the listeners are being told.
void AggiungiAscoltatore(const void* chi, std::function<void()> avviso);
void RimuoviAscoltatore(const void* chi);
std::size_t NumeroAscoltatori();

// Start-up step of the wheels' names and codes; they are constants now, so it does nothing.
void InizializzaRuote();

// The message of a date that does not exist ("31/02/2021") wherever a date is typed.
inline constexpr const char* MessaggioDataErrata = "Data errata !";

// Which draw a date without a draw of its own settles on.
enum class Verso { Successiva, Precedente };
inline Verso VersoDa(bool precedente) { return precedente ? Verso::Precedente : Verso::Successiva; }
// The mode the last window that chose one left in CercaPrecedente: the lookups of the windows
// that choose none follow it.
inline Verso ModoCorrente() { return VersoDa(CercaPrecedente); }

// A date looked up: the record found and its date, or why the date is refused (the text
// the lookup shows, with the exclamation icon and no title).
struct EstrazioneCercata {
    bool Trovata = false;
    std::int32_t Record = 0;
    Calendario::Data Data{};
    std::string Errore;
};

// Validates a typed date "dd/MM/yyyy" and finds its draw: the draw on that date, else the
// next one (the previous one with Verso::Precedente). Touches no program-wide state and
// shows nothing. Archivio 21 = SuperEnalotto.
EstrazioneCercata TrovaEstrazione(const std::string& Data, Verso modo, int Archivio = ArchivioGenerale);

// Shows why a date was refused (nothing when it was found).
void MostraRifiutoData(const EstrazioneCercata& e);
// TrovaEstrazione that shows its refusal (the exclamation icon, no title): the date lookup of
// the windows and of the domain's date steps.
EstrazioneCercata TrovaEstrazioneConAvviso(const std::string& Data, Verso modo, int Archivio = ArchivioGenerale);

// The steps both games' lookups share: format and calendar checks, the bounds
// (primaData, the date of record `ultimo`), then the search from record primoScansione.
EstrazioneCercata TrovaInArchivio(const std::string& testo, Calendario::Data primaData, std::int32_t primoScansione,
                                  std::int32_t ultimo, const std::function<Calendario::Data(std::int32_t)>& dataRecord,
                                  Verso modo);

// "dd/MM/yyyy" of a record, the number clamped to the archive.
std::string DataEstrazione(std::int32_t NumeroRecord, int Archivio = ArchivioGenerale);
// The date of that record as the archive stores it (DDMMYYYY); none where DataEstrazione gives "".
std::optional<std::array<char, 8>> DataCompattaEstrazione(std::int32_t NumeroRecord, int Archivio = ArchivioGenerale);

using Numeri::Cadenza;
using Numeri::Decina;
bool FileExists(const std::string& Path);

// Hoare quicksort around the middle element, ascending by the values' own order.
template <class T>
void QuickSortVariant(std::vector<T>& a, std::int32_t lo, std::int32_t hi)
{
    std::int32_t i = lo, j = hi;
    const T pivot = a[static_cast<std::size_t>((lo + hi) / 2)];
    while (i <= j) {
        while (a[static_cast<std::size_t>(i)] < pivot && i < hi) ++i;
        while (pivot < a[static_cast<std::size_t>(j)] && j > lo) --j;
        if (i <= j) {
            std::swap(a[static_cast<std::size_t>(i)], a[static_cast<std::size_t>(j)]);
            ++i;
            --j;
        }
    }
    if (lo < j) QuickSortVariant(a, lo, j);
    if (i < hi) QuickSortVariant(a, i, hi);
}

} // namespace Lotto
