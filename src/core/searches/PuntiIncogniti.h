#pragma once
// The punti incogniti method: from the five numbers drawn on one wheel, a fixed chain of
// sums and differences kept in 1..90 gives a series of five numbers to play, a projection
// point, the reduced sum of the drawn numbers and an unknown sum. This file holds the chain,
// what the window shows of one draw, and the verification of the shown series over the
// draws that follow it (every following draw with a hit, then the totals).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/archive/Record.h"

namespace PuntiIncogniti {

// Colours of the window's labels and lists, 0xRRGGBB.
inline constexpr int BluScuro = 0x0000C0;
inline constexpr int RossoScuro = 0xC00000;
inline constexpr int VerdeScuro = 0x004000;
inline constexpr int Verde = 0x008000;
inline constexpr int Rosso = 0xFF0000;

// The look of a label or a cell: colour -1 keeps the list's own.
struct Aspetto {
    int colore = -1;
    bool grassetto = false;
    bool operator==(const Aspetto&) const = default;
};

// "BA" .. "NZ" by wheel 1..11 (index 0 "Tu"), and the wheel names without blanks.
extern const std::array<const char*, 12> Sigle;
extern const std::array<const char*, 12> Nomi;

// The value brought into 1..90 by whole turns of 90: 0 and every multiple of 90 give 90,
// negative values and sums of several numbers work too.
constexpr int RiduciFuori90(int valore)
{
    const int r = valore % 90;
    return r > 0 ? r : r + 90;
}

// The five numbers of a wheel in draw order (0 = an empty position).
using Cinquina = std::array<int, 5>;

// The chain's result: [0] projection point, [1..5] the series in the chain's order,
// [6] the reduced sum of the drawn numbers, [7] the unknown sum; eight zeros when the
// cinquina is rejected (no first number).
using Serie = std::array<int, 8>;
Serie CalcolaSerie(const Cinquina& n);

// The cinquina of wheel `ruota` (1..11) in a draw.
Cinquina CinquinaDi(const Archivi::RecordEstrazione& r, int ruota);

// What the window shows of one draw of the chosen wheel.
struct EstrazioneMostrata {
    Cinquina estratti{};
    int sommaIgnotaPreCalcolo = 90;   // the value the unknown sum must equal
    Serie serie{};
    // The series labels: a value that occurs more than once is dark red and bold in all
    // its places, the others dark blue and plain.
    std::array<Aspetto, 5> aspettoSerie{};
};
EstrazioneMostrata MostraEstrazione(const Archivi::RecordEstrazione& r, int ruota);

// ---- verification of the shown series over the following draws

inline constexpr const char* MessaggioColpi = "Inserisci il n. di colpi in cui verificare i risultati!";

// The colpi typed, as a number (digits only; an empty box reads 0, a very long number
// reads as a large one and is refused as out of range).
std::int64_t LeggiColpi(const std::string& testo);
bool ColpiAmmessi(std::int64_t colpi);

struct OpzioniVerificaSerie {
    std::array<int, 5> serie{};   // as the labels show them
    int sommaEstratti = 0;        // Se
    int sommaIgnota = 0;          // Si
    std::int32_t record = 0;      // the shown draw
    std::int64_t colpi = 0;
    int ruota = 1;
};

// Columns of the verification list.
enum ColonnaVerifica { VColpo, V1, V2, V3, V4, V5, VE, VA, VT, VEs, VAs, ColonneVerifica };
extern const std::array<const char*, ColonneVerifica> TitoliVerifica;

struct RigaVerifica {
    enum class Tipo : std::uint8_t { Colpo, Separatore, Totali };
    Tipo tipo = Tipo::Colpo;
    std::array<std::string, ColonneVerifica> celle;
    std::array<Aspetto, ColonneVerifica> aspetto{};
};

struct EsitoVerificaSerie {
    // Nothing happens at all (a series with a 0: the shown wheel has no numbers): the list
    // keeps what it shows.
    bool nienteDaFare = false;
    // The colpi refused: the message (information icon), the focus on the colpi box, the
    // list kept.
    std::string rifiuto;
    std::vector<RigaVerifica> righe;
};
EsitoVerificaSerie VerificaSerie(const std::vector<Archivi::RecordEstrazione>& archivio,
                                 const OpzioniVerificaSerie& o);

// E, A, T of k series numbers drawn: k, C(k,2), C(k,3).
constexpr std::array<int, 3> ConteggiSerie(int k)
{
    return {k, k * (k - 1) / 2, k * (k - 1) * (k - 2) / 6};
}

} // namespace PuntiIncogniti
