#pragma once
// The sums-and-distances table of a consultation grid: for every row, the sum and the
// distance of each of the ten pairs of positions of its five values, the values that repeat
// marked, the row names and the subject. Also what is made from it: the text report, the
// printout and the contents of the chart of one column or one row. The windows only show it.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Stampa.h"
#include "core/consult/Griglia.h"

namespace Consulta {

namespace SommeDistanze {

inline constexpr int Righe = 11;
inline constexpr int Colonne = 10;

// The positions of the pair of column k (0..9): 1-2, 1-3, 1-4, 1-5, 2-3, ... 4-5.
std::array<int, 2> Coppia(int k);
// "1 - 2" .. "4 - 5".
std::string TitoloColonna(int k);

struct Cella {
    std::string testo;          // the value, or "-" when below 1
    std::string suggerimento;   // " 81 - 63", empty for a "-" cell
    bool marcata = false;
};

// Where the grid comes from: all wheels of one draw (its date "GG/MM/AAAA"), or one wheel
// over ten draws (the wheel 1..11 and the ten row dates).
struct Origine {
    int ruota = 0;                       // 0: all wheels
    std::string data;                    // the shown draw's date, all-wheels view
    std::array<std::string, 10> date;    // the row dates, one-wheel view
};

struct Tabella {
    std::string descrizione;             // "21/08/2026", or the padded wheel name "Bari      "
    bool tutteLeRuote = true;
    std::array<std::string, Righe> nomi; // "Bari" .. "Nazionale", or the dates and ""
    std::array<std::array<Cella, Colonne>, Righe> somme;
    std::array<std::array<Cella, Colonne>, Righe> distanze;
    bool perColonne = true;              // how the marks were found
};

// The two values of a pair: the sum (less 90 once above 90) and the distance (90 less it
// above 45).
std::int64_t Somma(std::int64_t x, std::int64_t y);
std::int64_t Distanza(std::int64_t x, std::int64_t y);

// The table of the grid's eleven rows; equal values marked within each column when
// `perColonne`, else within each row.
Tabella Calcola(const Griglia& griglia, const Origine& origine, bool perColonne);

// "SommeDistanze_21_08_2026", "SommeDistanze_Bari".
std::string NomeFile(const Tabella& t);
// The 22 lines of the text file.
std::vector<std::string> RigheRapporto(const Tabella& t);
// The printout, headed with the date and time given ("dd/MM/yyyy", "HH:mm:ss").
::Stampa::Documento Documento(const Tabella& t, const std::string& data, const std::string& ora);

// One column or one row as a chart: its title, a label per bar and the two series as the
// cells' texts ("-" where there is no value).
struct Grafico {
    std::string titolo;
    std::vector<std::string> etichette;
    std::vector<std::string> somme;
    std::vector<std::string> distanze;
};
// Column k (0..9) over the rows.
Grafico GraficoColonna(const Tabella& t, int k);
// Row r (1..11) over the ten pairs; nothing for a row without a name.
std::optional<Grafico> GraficoRiga(const Tabella& t, int r);
// The number a chart draws for a cell's text ("-" is 0).
double ValoreGrafico(const std::string& testo);

} // namespace SommeDistanze

} // namespace Consulta
