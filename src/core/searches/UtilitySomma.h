#pragma once
// The cinquina-sum utility: cinquine shifted by a constant (each number plus k, minus 90 once
// when above 90), and the combinations two or more of the shifted cinquine share (their
// convergences): ambi and terni counted in dense tables, quartine and cinquine found as runs
// of equal texts in a sorted list. A line counts a combination once, however many times its
// numbers repeat it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Stampa.h"

namespace UtilitySomma {

inline constexpr const char* MessaggioNumeriErrati = "Uno o più numeri errati !";
inline constexpr const char* MessaggioNumeroErrato = "Numero errato!";
inline constexpr const char* NessunaConvergenza = "Nessuna convergenza rilevata";

using Cinquina = std::array<int, 5>;

// x + k kept in 1..90 (x and k at most 90).
constexpr int Riduci(int x, int k) { return x + k > 90 ? x + k - 90 : x + k; }
// A line of the derived cinquine: two blanks and the five numbers "00", in position order.
std::string RigaCinquina(const Cinquina& c, int k);
// The first position (0..4) holding a number outside 1..90, or nullopt.
std::optional<int> PrimoErrato(const Cinquina& c);

// The 90 lines of one cinquina, +1 .. +90 (the last is the cinquina itself); nothing when a
// number is outside 1..90.
std::vector<std::string> SommeRiga(const Cinquina& c);
// The lines of the eleven wheels (Bari .. Nazionale) plus k, or with k = 0 plus every
// constant 1..90, wheels within each constant; a wheel with a number outside 1..90 (no
// numbers) gives no line.
std::vector<std::string> SommeRuote(const std::array<Cinquina, 11>& ruote, int k);

// The convergences of the lines: the ambi from the largest count down to 2, then the terni,
// then the cinquine and the quartine shared by two or more lines; "Nessuna convergenza
// rilevata" when none. Lines that are not five two-digit numbers are skipped. No line at all:
// nothing.
std::vector<std::string> Convergenze(const std::vector<std::string>& righe);

// The row that made the lists.
enum class Origine { Nessuna, Ruota, Digitata, Somma };
struct RigaUsata {
    Origine origine = Origine::Nessuna;
    int ruota = 0;            // 1..11 for Origine::Ruota
    int somma = 0;            // the constant for Origine::Somma (0: every constant)
};
// The reports' title: the title start, then what made the lists.
std::string Titolo(const std::string& inizio, const RigaUsata& r, const std::string& data);

// The text file: a line of ten blanks, the title, a line of ten blanks, the lines.
std::vector<std::string> RigheFile(const std::string& titolo, const std::vector<std::string>& righe);
// One copy of the printout, "Courier New" 12: a blank line, the title in bold, a blank line,
// then 59 lines a page, each new page under the same title block.
Stampa::Documento DocumentoStampa(const std::string& titolo, const std::vector<std::string>& righe);

// What the window shows: the draw, what made the lists and the lists.
struct SessioneUtility {
    std::int32_t Record = 0;
    std::string Data;                       // the shown draw's date
    std::array<Cinquina, 11> Ruote{};       // its numbers, 0 where empty
    RigaUsata Usata;
    std::vector<std::string> Cinquine;      // lstOutput
    std::vector<std::string> Convergenze;   // lstConvergenze
};

} // namespace UtilitySomma
