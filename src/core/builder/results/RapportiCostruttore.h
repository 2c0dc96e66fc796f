#pragma once
// The builder's reports as lines of text: the three result files, the printout of its two
// result lists, and the file and printout of the wheel-combination results. Each begins with
// the search-conditions heading; a file's blank line is 90 blanks, a printout's an empty line.
#include <array>
#include <string>
#include <vector>

#include "core/builder/RigheCostruttore.h"
#include "core/builder/results/Intestazione.h"

namespace Costruttore {

// The capogioco panel as the pairings report reads it.
struct Abbinamenti {
    std::string algoritmo;   // txtAlgoritmoCapogioco
    std::string capo;        // lblCapoAbbinamenti
    std::string colpi;       // txtColpi
    std::string data;        // txtDataAbbinamenti
    std::vector<std::string> numeri;   // lstNumeriAbbinati
};

// A row of the wheel-combination results: the top algorithm's description, its four scores,
// the search wheels' codes and the play wheels' codes.
struct RigaMultiRuota {
    std::string Testo;
    std::array<std::string, 6> SottoVoci;
};

// "ReportAbbinamentiNumerici".
std::vector<std::string> RapportoAbbinamenti(const StatoIntestazione& s, const Abbinamenti& a);
// "ReportAlgoritmi": `lettera` is the spia-value letter (N, S, D, A).
std::vector<std::string> RapportoAlgoritmi(const StatoIntestazione& s, const std::string& lettera,
                                           const std::vector<RisultatoAlgoritmo>& algoritmi);
// "RisultatiAlgoritmo": `descrizione` is the caption over the verification list.
std::vector<std::string> RapportoVerifica(const StatoIntestazione& s, const std::string& lettera,
                                          const std::string& descrizione, const std::vector<RigaVerifica>& righe);

// One copy of the printout of the found algorithms (Courier New 10).
std::vector<std::string> StampaAlgoritmi(const StatoIntestazione& s, const std::string& lettera,
                                         const std::vector<RisultatoAlgoritmo>& algoritmi);
// One copy of the printout of a verification (Courier New 10).
std::vector<std::string> StampaVerifica(const StatoIntestazione& s, const std::string& lettera,
                                        const std::string& descrizione, const std::vector<RigaVerifica>& righe);

// The wheel-combination results: the file (four labelled lines) and one copy of the
// printout (Courier New 8, all seven). `titolo` is the window's caption.
std::vector<std::string> RapportoMultiRuota(const StatoIntestazione& s, const std::string& titolo,
                                            const std::string& lettera, const std::vector<RigaMultiRuota>& righe);
std::vector<std::string> StampaMultiRuota(const StatoIntestazione& s, const std::string& titolo,
                                          const std::string& lettera, const std::vector<RigaMultiRuota>& righe);

} // namespace Costruttore
