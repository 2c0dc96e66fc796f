#pragma once
// The on-screen analyses of the consultation grid: one function over the grid the redraw
// has just filled. Each analysis colours the cells it selects (one fixed highlight, or a
// colour pair per group of related cells), some rewrite the cells' texts, and some produce
// the lines of the shared summary window. Cells are read by their values (the drawn
// numbers), so a text an analysis wrote is never read back as a number.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Numeri.h"
#include "core/consult/Griglia.h"

namespace Archivi {
class ArchivioLotto;
}

namespace Consulta {

// The value of a typed text as the program reads numbers: leading blanks skipped, an
// optional sign, then digits up to the first other character (none: 0). A value beyond
// 64 bits stays at the largest one.
std::int64_t Val(const std::string& testo);

// The analysis codes.
enum CodiceAnalisi : int {
    Nessuna = 0,
    Decina = static_cast<long>(Numeri::Famiglia::Decina),
    Cadenza = static_cast<long>(Numeri::Famiglia::Cadenza),
    Figura = static_cast<long>(Numeri::Famiglia::Figura),
    Quindicina = 4,
    Complementari = 5,
    Simmetrici = 6,
    Gemelli = static_cast<long>(Numeri::Famiglia::Gemelli),
    Vertibili = 8,
    Radicali = static_cast<long>(Numeri::Famiglia::Radicali),
    NumeriRipetuti = 10,
    AmbiRipetuti = 11,
    Usciti = 12,
    NonUsciti = 13,
    UscitiScorsa = 14,
    NonUscitiScorsa = 15,
    UnoXDue = 16,
    PariDispari = 17,
    Somma = 51,
    SommeUguali = 52,
    DistanzeUguali = 53,
    Distanza = 54,
    UltimoRitardo = 105,
    TerzineSimmetriche = 110,
};

// The 13 colour pairs of the groups, in the order the groups take them.
const std::array<std::pair<ColoreBGR, ColoreBGR>, 13>& ColoriAnalisi();

// What the analyses read besides the grid.
struct ContestoAnalisi {
    CodiceAnalisi codice = Nessuna;
    int ruota = 0;                          // 0 all wheels, 1..11 one wheel
    std::string famiglia;                   // lblNFamiglia's caption (" 7")
    std::string somma, distanza, ritardo;   // txtSomma, txtDistanza, txtRitardo
    bool fuori90 = false, isotopi = false, isotopiDistanza = false, numeriAmbiIsotopi = false;
    bool mostraRiepilogo = true;
    std::int32_t estrazione = 0;            // the current draw
    std::string data;                       // DTPicker1's date, "dd/MM/yyyy"
    std::array<std::string, 10> dateRighe;  // the one-wheel view's row dates
    const Archivi::ArchivioLotto* archivio = nullptr;
};

struct RisultatoAnalisi {
    bool riepilogo = false;        // the summary list was cleared and filled
    bool mostra = false;           // ... and the summary window is to be shown
    bool conTitolo = false;
    std::string titolo;            // "Estrazione del 21/08/2026"
    std::vector<std::string> righe;
    // "Errore 63 : Numero di record non valido in riga 22 - Procedura ConsultaEstrazioni_VisualizzaAnalisi"
    std::string errore;
};

RisultatoAnalisi VisualizzaAnalisi(Griglia& griglia, const ContestoAnalisi& c);

// The vertibile of a number as the grid shows it: the digits of its text swapped (12 gives 21,
// 10 gives 1); 0 for 1..9, which have none.
int VertibileCella(std::int64_t n);

} // namespace Consulta
