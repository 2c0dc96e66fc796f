#pragma once
// Numeric formations for the precursor trail: the text the user types or pastes, one
// formation a row, turned into the list of formation texts ("3.15.47") and the formation
// table the run reads; the table of every terzina; the lines of the saved formations file.
// The validation is a function of the text: the window shows its message and its progress.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Messaggi.h"

namespace Precursori {

inline constexpr int MassimoNumeriFormazione = 20;
inline constexpr std::int32_t MassimoFormazioni = 32767;
inline constexpr std::int32_t NumeroTerzine = 117480;   // 90 · 89 · 88 / 6

// Formations by size, indexed by the count of numbers (1..20; 0 unused).
using ConteggioDimensioni = std::array<std::int32_t, MassimoNumeriFormazione + 1>;
using NomiDimensioni = std::array<std::string, MassimoNumeriFormazione + 1>;

// The name of each size: "Ambate", "Ambi", "Terzine", ... "Ventine" (index 0 empty).
NomiDimensioni CaricaNomiFormazioni();

// The formation table: formation f holds its numbers ascending in
// NumeriFormazioni[f * Larghezza .. f * Larghezza + UltimoIndiceFormazione[f]], then zeros.
struct TabellaFormazioni {
    int Larghezza = 0;                                 // the largest count of numbers
    std::vector<std::uint8_t> NumeriFormazioni;
    std::vector<std::uint8_t> UltimoIndiceFormazione;  // count of numbers minus one
    ConteggioDimensioni FormazioniPerDimensione{};

    std::int32_t Quante() const { return static_cast<std::int32_t>(UltimoIndiceFormazione.size()); }
    int Dimensione(std::int32_t f) const { return UltimoIndiceFormazione[f] + 1; }
    const std::uint8_t* Numeri(std::int32_t f) const { return NumeriFormazioni.data() + std::size_t(f) * Larghezza; }
};

// The canonical text of a formation: its numbers ascending, joined by "." (3.15.47).
std::string TestoFormazione(std::vector<int> numeri);
// The formation text of table entry f, each number formatted "@@" (" 1. 2.30"), as the
// precursor list shows it; the plain text when `allineato` is false.
std::string TestoFormazione(const TabellaFormazioni& tabella, std::int32_t f, bool allineato);

// The table built from validated formation texts (at most MassimoFormazioni of them).
TabellaFormazioni TabellaDaTesti(const std::vector<std::string>& formazioni);

// Every terzina of 1..90 in lexicographic order (1.2.3, 1.2.4, ... 88.89.90), built once.
const TabellaFormazioni& TutteLeTerzine();

// How a validation ended (the rows of the state table of the formation entry).
enum class FineValidazione {
    TestoVuoto,            // nothing changes
    RigaErrata,            // a row with too many, wrong or repeated numbers: progress 0
    NumeroTroppoElevato,   // a number beyond 32 bits: progress at its maximum
    NessunaFormazione,
    TroppeFormazioni,
    Riepilogo,             // the only ending that gives a formation table
};

struct EsitoValidazione {
    FineValidazione Fine = FineValidazione::TestoVuoto;
    // The formation texts read (the rows before a wrong row; every valid row otherwise,
    // without the duplicates when they were checked). Meaningless for TestoVuoto.
    std::vector<std::string> Formazioni;
    std::optional<TabellaFormazioni> Tabella;          // only with Riepilogo
    ConteggioDimensioni FormazioniPerDimensione{};     // all 0 but with Riepilogo
    std::int32_t RigheScartate = 0;
    std::int32_t FormazioniDoppie = 0;
    Messaggi::Messaggio Messaggio;                     // always one to show
    std::int64_t ProgressoMassimo = 0;                 // the bar's state when it ends
    std::int64_t ProgressoValore = 0;
};

// Reads the formation text. CR, LF and CR LF each end one row. In a row the separators
// "-", ".", ",", " ", ";" and ":" part the numbers (a run of them counts as one); a number's
// leading zeros are dropped (a number of zeros only disappears); any other character makes
// the whole row discarded. Rows are checked in order and the first wrong one stops the
// reading. With `verificaDoppie` a formation met again (its numbers in any order) is dropped,
// the first one staying in its place.
EsitoValidazione ValidaFormazioni(std::string_view testo, bool verificaDoppie);

// What a window's formation entry holds between its commands: the formation texts
// (`lstFormazioni`), the formation table and the per-size counts.
struct SessioneFormazioni {
    std::vector<std::string> Formazioni;
    std::optional<TabellaFormazioni> Tabella;
    ConteggioDimensioni FormazioniPerDimensione{};

    // A validation ended: only one that ended with its summary leaves a table, so a run
    // never uses the table of an earlier validation; an empty text changes nothing.
    void Applica(EsitoValidazione esito);
    // The text changed: the formations and the table are released, the per-size counts stay.
    void TestoCambiato();
    // The run over every terzina puts them in the table.
    void ImpostaTutteLeTerzine();
    // Validated formations to run on: a list and a table with formations.
    bool Validate() const { return !Formazioni.empty() && Tabella && Tabella->Quante() > 0; }
};

// The summary shown after a complete validation, its lines ended by CR LF.
std::string RiepilogoValidazione(const ConteggioDimensioni& perDimensione, std::int32_t totale,
                                 std::int32_t righeScartate, std::int32_t doppie);

// The bytes of the saved formations file: every formation text in list order, each on a
// line of its own ended by CR LF (the texts are digits and dots, the same in any code page).
std::string ByteFileFormazioni(const std::vector<std::string>& formazioni);

} // namespace Precursori
