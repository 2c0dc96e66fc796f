#pragma once
// The numbers an algorithm code gives on a draw, and the forecasts built from them.
// Each evaluator returns the number with the text of its refusal (empty when none);
// the caller shows the text through the message service. A refused code gives 0,
// which never equals a drawn number.
//
// Record 0 asks for the draw of a date (the end date of the search, or the capogioco
// panel's date): the evaluator then calls `risolvi`, which looks the date up (showing
// its own message when it refuses it, see EstrazioneDellaData) and returns the record,
// 0 when refused; the record found is written back into `estrazione`.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/Terzine.h"

namespace Costruttore {

inline constexpr const char* MsgCapogiocoMancante = "Calcolo impossibile: capogioco mancante.";
inline constexpr const char* MsgPosizioneNonValida = "Calcolo impossibile: posizione non valida.";
inline constexpr const char* MsgRuota1NonValida = "Calcolo impossibile: ruota 1 non valida.";
inline constexpr const char* MsgOperazioneNonValida = "Calcolo impossibile: operazione non valida.";
inline constexpr const char* MsgPosizione2NonValida = "Calcolo impossibile: posizione 2 non valida.";
inline constexpr const char* MsgRuota2NonValida = "Calcolo impossibile: ruota 2 non valida.";
inline constexpr const char* MsgNumeroNonValido = "Calcolo impossibile: numero non valido (operazione).";

struct Valore {
    std::int16_t Numero = 0;   // 1..90; 0 refused or empty position; -1 a Codici product not computed
    std::string Messaggio;     // the refusal to show, empty when none
};

// Looks a date up in previous-draw mode (the draw of that date or the one before) on
// the Lotto archive; the lookup shows its own message and 0 is returned when it refuses.
std::int32_t EstrazioneDellaData(const std::string& data);
// The resolver of record 0 a window passes: reads its date box when asked.
using RisolviEstrazione = std::function<std::int32_t()>;

// Ambate core (characters 1-9) on the loaded draws: CalcolaAmbata and CalcolaCapogioco
// are this one procedure; they differ only in the date box their resolver reads.
Valore CalcolaAmbata(std::string_view codice, std::int32_t& estrazione, const EstrazioniCaricate& caricate,
                     const RisolviEstrazione& risolvi = {});
inline Valore CalcolaCapogioco(std::string_view codice, std::int32_t& estrazione, const EstrazioniCaricate& caricate,
                               const RisolviEstrazione& risolvi = {})
{
    return CalcolaAmbata(codice, estrazione, caricate, risolvi);
}

// One half of an Ambi code (characters 1-6 or 7-12) on the loaded draws.
Valore CalcolaNumeroAmbo(std::string_view codice, std::int32_t& estrazione, bool primoNumero,
                         const EstrazioniCaricate& caricate, const RisolviEstrazione& risolvi = {});
// Number colonna (0..2) of a Codici code: the archive's number at the code's position
// index combined with that column of the code's terzine row.
Valore CalcolaNumeroCodice(std::string_view codice, int colonna, std::int32_t& estrazione,
                           const Archivi::ArchivioLotto& archivio, const TabellaTerzine& terzine,
                           const RisolviEstrazione& risolvi = {});
// Number elemento (1..3) of a Terzine code: the archive's number at that position index.
Valore CalcolaNumeroTerzina(std::string_view codice, int elemento, std::int32_t& estrazione,
                            const Archivi::ArchivioLotto& archivio, const RisolviEstrazione& risolvi = {});

// The completions: equal numbers of an ambo or a terzina made different.
std::array<std::int16_t, 2> CompletaAmbo(std::int16_t a, std::int16_t b);
std::array<std::int16_t, 3> CompletaTerzina(std::int16_t a, std::int16_t b, std::int16_t c);

// The forecast of a code on a draw: its numbers (two for Ambi, three otherwise) and the
// refusals met on the way, in order. A refused date (record 0) stops at once with no
// text of its own.
struct Previsione {
    std::array<std::int16_t, 3> Numeri{};
    int Quanti = 0;
    std::vector<std::string> Messaggi;
};
Previsione PrevisioneAmbi(std::string_view codice, std::int32_t& estrazione, const EstrazioniCaricate& caricate,
                          const RisolviEstrazione& risolvi = {});
Previsione PrevisioneTerzine(std::string_view codice, std::int32_t& estrazione, const Archivi::ArchivioLotto& archivio,
                             const RisolviEstrazione& risolvi = {});
Previsione PrevisioneCodici(std::string_view codice, std::int32_t& estrazione, const Archivi::ArchivioLotto& archivio,
                            const TabellaTerzine& terzine, const RisolviEstrazione& risolvi = {});

} // namespace Costruttore
