#pragma once
// The two reports of the precursor trail windows: the text file of the precursor list and
// the printout of both lists. Both are built from what the window shows at the moment of
// the command (a snapshot: headings, the cells of every row in the order shown, the two
// descriptions, the layout) and change nothing in it. The games differ only in the game
// line and the proposed file name.
//
// The file: a title block, then the precursor list as lines of exactly 100 characters, each
// field written over the line from its column (a longer field runs on until the next one
// overwrites it, text past the end is cut). The columns are 5, 15, 24, 72 on numbers and
// 5, 43, 52, 90 on formations; a row text that reaches the column just before the second
// column gets two blanks there, so a long formation stays apart from its presences.
//
// The printout (Courier New 10, one copy; the kit prints the copies): a centred heading,
// the present precursors, then the precursor list under its own page control (70 lines a
// page, the list's heading again on every new page). The document lays out its own pages:
// a sheet that holds fewer lines gets the page scaled, never broken.
#include <array>
#include <string>
#include <vector>

#include "core/base/Stampa.h"
#include "core/precursors/EstrazioniScia.h"

namespace Precursori {

// A result list as the window shows it: its column headings and the cell texts of its
// rows, in the order shown.
struct ListaMostrata {
    std::vector<std::string> Intestazioni;
    std::vector<std::vector<std::string>> Righe;
};

// The texts that tell the games apart.
struct GiocoRapporto {
    std::string RigaFile, RigaStampa, NomeFile;
};
// The Lotto window passes its chosen wheel's name (blanks around it are dropped).
GiocoRapporto GiocoRapportoScia(FonteScia fonte, const std::string& nomeRuota = {});

// What the reports read of a precursor window.
struct FotografiaScia {
    ListaMostrata Rilevazione;          // the precursor list (four columns)
    ListaMostrata Verifica;             // the present precursors (six columns)
    std::string DescrizioneVerifica;    // lblDescrizioneVerifica
    std::string DescrizioneStatistica;  // lblDescrizioneStatistica
    bool Formazioni = false;            // chkInserimentoManuale ticked
    GiocoRapporto Gioco;
};

inline constexpr const char* TitoloRapportoScia = "La SCIA INVERSA DEI PRECURSORI da un'idea di Scalverno";

// Nothing to report while either list is empty.
bool RapportoSciaVuoto(const FotografiaScia& f);

// The lines of the text file (without line ends).
std::vector<std::string> RigheFileScia(const FotografiaScia& f);

// The printout of one copy.
Stampa::Documento DocumentoScia(const FotografiaScia& f);
// The same with the precursor list's titles and rows at the columns given.
Stampa::Documento DocumentoScia(const FotografiaScia& f, const std::array<int, 4>& colonneTitoli,
                                const std::array<int, 4>& colonneRighe);

// The rows of a listing under the page control of the precursor printouts: `contatore`
// is the count of lines on the page before the first row. Before each row the count grows
// by 1; when it reaches 70, a new page starts with an empty line, the heading and an empty
// line, the count becomes 3, and the row follows. Fields are placed by the printer's tab rule.
void RigheConControlloPagine(Stampa::Foglio& foglio, int contatore, const std::vector<Stampa::Pezzo>& intestazione,
                             const std::vector<std::vector<Stampa::Pezzo>>& righe);

} // namespace Precursori
