#pragma once
// The table of the reduced terzine: rows 1..1002 of three numbers, read from a text
// file of one terzina a line ("01-02-03": characters 1-2, 4-5 and the last two of the
// line; the other characters are separators). Lines end in CR, LF or CR LF.
#include <array>
#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Costruttore {

inline constexpr int RigheTerzine = 1002;

inline constexpr const char* MsgTerzineNonValido = " File terzine non valido!";
inline constexpr const char* TitoloApriTerzine = "Apri il file terzine ridotte";
inline constexpr const char* FiltroApriTerzine = "File di testo (*.Txt)|*.Txt";
inline constexpr const char* FileTerzinePredefinito = "Terzine.txt";

// Row 0 stays 0; rows 1..1002, columns 0..2.
using TabellaTerzine = std::array<std::array<std::int16_t, 3>, RigheTerzine + 1>;

struct RisultatoTerzine {
    TabellaTerzine Tabella{};   // on failure, the rows read before the bad line
    int Righe = 0;              // lines in the file (all of them, also past 1002)
    bool Valido = false;        // every line read holds three numbers 1..90
    bool Occupato = false;      // not read: another process kept the file past the wait
    // A valid file whose line count is not 1002: the count is shown as a warning.
    bool Avviso() const { return Valido && Righe != RigheTerzine; }
    // The warning: "1001 terzine caricate!".
    std::string MsgConteggio() const;
};

// Reads the text of a terzine file. A line with a field that is not a number 1..90
// (0, letters, control bytes, a line too short to hold three fields) makes it
// invalid, as does an empty file. Lines after the 1002nd are counted but not read.
RisultatoTerzine LeggiTerzine(std::string_view testo);
// The same from a file; a file that cannot be read is invalid (Occupato when another
// process kept it past the wait).
RisultatoTerzine LeggiFileTerzine(const std::filesystem::path& percorso);

// The terzine file the builder loads: the one the settings name, else Terzine.txt in the
// program's folder; empty when that file does not exist (the user is then asked for one).
std::string FileTerzineImpostato();
// The file the settings name from now on; empty forgets it.
void ImpostaFileTerzine(const std::string& percorso);

} // namespace Costruttore
