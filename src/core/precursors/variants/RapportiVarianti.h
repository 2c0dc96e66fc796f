#pragma once
// The reports of the two precursor variants' windows (formations and positional): the text
// file and one copy of the printout, built from what the window shows at the moment of the
// command (the two descriptions, the column titles as the lists hold them, the rows in the
// order shown, the chosen wheel). The kit writes the file and prints the copies.
//
// Formations: a heading block, the present formations as lines of 100 characters (fields
// at columns 2, 11, 53, 90; a long element cut to 33 characters and "...", a long target
// replaced by "--->" and given continuation lines of 95 that break between its entries),
// then each precursor as a short record of two or three lines. The printout flows on
// landscape sheets, the precursors from a new page.
//
// Positional: the heading block, the present precursors in lines of 90 and the precursors in
// lines of 80 (fields overwrite from their columns); the printout centres its heading and
// lays out its own pages, as the precursor trail's printout does.
#include <string>
#include <vector>

#include "core/base/Stampa.h"
#include "core/precursors/RapportoScia.h"

namespace Precursori {

struct FotografiaVariante {
    ListaMostrata Rilevazione;          // ListView_0, the precursors
    ListaMostrata Verifica;             // ListView_1, the present formations or precursors
    std::string DescrizioneVerifica;    // lblDescrizioneVerifica
    std::string DescrizioneStatistica;  // lblDescrizioneStatistica
    std::string NomeRuota;              // as the wheel names hold it (blanks around it dropped)
};

struct RapportoVariante {
    std::string NomeFile;               // proposed in the save dialog
    std::vector<std::string> Righe;     // the text file's lines, without line ends
    Stampa::Documento Documento;        // one copy of the printout
};

// Nothing to report while either list is empty.
bool RapportoVarianteVuoto(const FotografiaVariante& f);

RapportoVariante RapportoFormazioni(const FotografiaVariante& f);
RapportoVariante RapportoPosizionale(const FotografiaVariante& f);

} // namespace Precursori
