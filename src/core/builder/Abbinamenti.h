#pragma once
// The capogioco panel: the draw it settles on by the monthly index chosen, its steps
// back and forth, and the numbers paired with the capogioco of an ambata algorithm (the
// numbers drawn most often with it on the play wheels in the colpi that followed the
// last spia occurrences).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/TipoRicerca.h"

namespace Costruttore {

inline constexpr const char* MsgColpiMancanti = "Inserire il n. di colpi di gioco !";
inline constexpr const char* MsgAbbinamentiSenzaCapogioco = "Impossibile calcolare gli abbinamenti: capogioco mancante.";
inline constexpr const char* MsgAbbinatiImpossibili = "Impossibile calcolare i numeri abbinati.";

// The panel looks no further back than this draw.
inline constexpr std::int32_t PrimaEstrazioneAbbinamenti = 18;

// The monthly index rule: 0 "Ultima" the last draw of its month, 1..21 the draw of that
// ordinal within its month, 22 "Tutti" every draw.
bool IndiceCorrisponde(const IndiciMensili& indici, int indiceScelto, std::int32_t d);

// The draw the panel settles on for draw d: d itself or the nearest one before it that
// matches the index; nullopt (nothing changes) when none does above draw 18.
std::optional<std::int32_t> AssestaAbbinamenti(const IndiciMensili& indici, int indiceScelto, std::int32_t d);
// One draw back or forward from d (with `sincronizza` to the nearest matching one),
// within draw 18 and the archive's last draw `ultima`; nullopt when it cannot move.
std::optional<std::int32_t> EstrazionePrecedente(const IndiciMensili& indici, int indiceScelto, bool sincronizza,
                                                 std::int32_t d);
std::optional<std::int32_t> EstrazioneSuccessiva(const IndiciMensili& indici, int indiceScelto, bool sincronizza,
                                                 std::int32_t d, std::int32_t ultima);

struct OpzioniAbbinati {
    std::string Codice;                 // the ambata code read as the panel reads it
    Costruttore::TipoSpia TipoSpia = Costruttore::TipoSpia::Numero;
    int IndiceMensileScelto = 22;
    int Colpi = 0;                      // already checked to be at least 1
    std::array<bool, 12> RuoteRicerca{};   // 1..11
    std::array<bool, 12> RuoteGioco{};     // 1..11
    int Capogioco = 0;                  // the shown capogioco, never listed (0: none shown)
    int Quanti = 12;                    // lines wanted
    std::int32_t Estrazione = 0;        // the scan starts here and runs down to draw 100
    std::int32_t UltimaArchivio = 0;    // colpi never run past the archive's last draw
};

struct RisultatoAbbinati {
    // A refused code: its message, and nothing was counted.
    std::string Rifiuto;
    // The evaluation's own refusals met on the way, each once.
    std::vector<std::string> Messaggi;
    std::vector<std::int32_t> Occorrenze;   // the draw of each occurrence, newest first
    std::int32_t Apparizioni = 0;           // T: the capogioco's appearances in the colpi
    std::array<std::int32_t, 91> Frequenze{};
    std::vector<std::string> Righe;         // the lines of lstNumeriAbbinati
};

// The paired-number count over the loaded draws (their validity flags) from opzioni.Estrazione
// down to draw 100, stopping after the draw that brings the occurrences to ten.
RisultatoAbbinati CalcolaAbbinati(const EstrazioniCaricate& caricate, const IndiciMensili& indici,
                                  const OpzioniAbbinati& opzioni);

} // namespace Costruttore
