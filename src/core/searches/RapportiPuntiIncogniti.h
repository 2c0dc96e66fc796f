#pragma once
// The two reports of the punti incogniti window, as text lines and as a printed document:
// the verification of the shown draw and the historical verification. Both headings are
// what the window shows at the moment of the report, handed in as values; the rows are
// the lists' cells laid on fixed columns.
#include <array>
#include <string>
#include <vector>

#include "core/base/Stampa.h"
#include "core/searches/PuntiIncogniti.h"
#include "core/searches/VerificaStorica.h"

namespace PuntiIncogniti {

inline constexpr const char* MessaggioNienteDaEsportare = "Non c'è nulla da esportare!";
inline constexpr const char* MessaggioNienteDaStampare = "Non c'è nulla da stampare!";
inline constexpr const char* FiltroRapporti = "File di testo (*.txt)|*.txt";

// The proposed file name: "Punti incogniti " and the wheel's code.
std::string NomeFileRapporto(int ruota);

// What the heading of the verification of the shown draw reads.
struct IntestazioneVerifica {
    int ruota = 1;
    std::string data;                      // of the shown draw
    std::array<std::string, 5> estratti;   // the labels as shown
    std::string sommaEstratti;
    std::array<std::string, 5> serie;
    std::string sommaIgnota;
    std::string proiezione;
};
// What the heading of the historical verification reads.
struct IntestazioneStorico {
    int ruota = 1;
    std::string dal, al;
    std::string sorte;                     // the text of the sort chosen
    bool sommeATutte = false;              // "Ruota" in the table's header
    bool soloPrimaVincita = true;
    std::string colpi;                     // as typed
    std::string descrizione;               // the summary line shown
};

using CelleVerifica = std::array<std::string, ColonneVerifica>;

std::vector<std::string> RigheIntestazione(const IntestazioneVerifica& i);
std::vector<std::string> RigheIntestazione(const IntestazioneStorico& i);
// The rule, the header, the rule.
std::vector<std::string> TestataTabella(const IntestazioneVerifica&);
std::vector<std::string> TestataTabella(const IntestazioneStorico& i);
// A row on its fixed columns (85 and 96 characters, trailing blanks kept).
std::string RigaRapporto(const CelleVerifica& celle);
std::string RigaRapporto(const RisultatoStorica& r, const RigaStorico& riga);
std::string RigaRapporto(const RisultatoStorica& r, std::size_t riga);

// The text file's lines: the heading, ten blanks, the table's header, ten blanks, the rows.
std::vector<std::string> RapportoFile(const IntestazioneVerifica& i, const std::vector<CelleVerifica>& righe);
std::vector<std::string> RapportoFile(const IntestazioneStorico& i, const RisultatoStorica& r);
// The same with the rows kept apart from the run (in the window's list).
std::vector<std::string> RapportoFile(const IntestazioneStorico& i, const RisultatoStorica& r,
                                      const std::vector<RigaStorico>& righe);

// The printout of one copy, its pages laid out here: 52 rows a page for the verification of
// the shown draw (Courier New 12, from column 3, the whole heading on every page); 67 rows
// on the first page of the historical one, 68 on the next (Courier New 10, continuation
// pages without the description line).
Stampa::Documento RapportoStampa(const IntestazioneVerifica& i, const std::vector<CelleVerifica>& righe);
Stampa::Documento RapportoStampa(const IntestazioneStorico& i, const RisultatoStorica& r);
Stampa::Documento RapportoStampa(const IntestazioneStorico& i, const RisultatoStorica& r,
                                 const std::vector<RigaStorico>& righe);

} // namespace PuntiIncogniti
