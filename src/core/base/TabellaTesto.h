#pragma once
// Ruled text tables of the text reports: rules of "*" and "-", headings and rows of cells
// between "|", and the fixed-column data lines that carry no separators. Texts are UTF-8;
// widths count characters, as the report shows them in a fixed-pitch font.
#include <string>
#include <vector>

namespace TabellaTesto {

enum class Allineamento { Sinistra, Destra, Centro };

struct Colonna {
    int larghezza = 0;   // characters between two bars
    Allineamento allineamento = Allineamento::Sinistra;
};

// "*------*---*": a junction, then `larghezza` fill characters, for each column, and a
// closing junction.
std::string Regola(const std::vector<int>& larghezze, const std::string& giunzione = "*", char riempimento = '-');
// The same with each junction given (one more than the columns), for rules with a different
// mark at some junctions.
std::string Regola(const std::vector<int>& larghezze, const std::vector<std::string>& giunzioni,
                   char riempimento = '-');

// "| Testo  |  12 |": each text in its column, one blank from the bar it leans on (centred
// texts lean on neither); a text longer than its room is cut.
std::string Riga(const std::vector<Colonna>& colonne, const std::vector<std::string>& testi);
// A heading framed by two rules: rule, titles left-aligned, rule.
std::vector<std::string> Intestazione(const std::vector<Colonna>& colonne, const std::vector<std::string>& titoli);

// Widths of the columns, for the rule that goes with a row.
std::vector<int> Larghezze(const std::vector<Colonna>& colonne);

// A field of a fixed-column line: its text is written from `colonna` (1 = first character).
struct Campo {
    int colonna = 1;
    std::string testo;
};
// A line of `larghezza` blanks over which each field is written from its column, in order:
// a field replaces as many characters as it has and never lengthens the line, so a field
// longer than its room runs on until the next one overwrites it, and what passes the end
// is cut.
std::string RigaACampi(int larghezza, const std::vector<Campo>& campi);

} // namespace TabellaTesto
