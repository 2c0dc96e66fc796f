#pragma once
// The reports of the quaterna window: the two-number search (the searched ambo and its
// abbinamenti) and the statistics of all ambi, as text file lines and as printed documents.
// A report takes the rows in the order the list shows them.
#include <string>
#include <vector>

#include "core/base/Stampa.h"
#include "core/searches/AmbiSimultanei.h"

namespace Quaterna {

inline constexpr const char* MessaggioNullaDaStampare = "Non c'è nulla da stampare!";
// The blank line of these report files.
inline constexpr const char* RigaBianca = "          ";

// What the heading shows: the ambo as the table selects it ("8 -61"; empty for the statistics
// of all ambi), the period as the pickers show it, the wheels' text and the restrictions as
// modSettaggi::DescriviRestrizioni(false, false) gives them.
struct Testata {
    std::string Ambo;
    std::string Dal, Al;
    std::string DescrizioneRuote;
    std::string Restrizioni;
};

// "8 -61": each number followed by " -", the last " -" dropped.
std::string TestoAmboTestata(int a, int b);
// The restrictions as one piece: without leading and trailing blanks, a line per line break,
// and an empty line after it when it ends with one.
std::vector<std::string> RigheRestrizioni(const std::string& descrizione);

// The data lines of the reports: the searched ambo (85 characters), an abbinamento (80), a
// row of the statistics of all ambi (110).
std::string RigaRicercato(const RigaCoppia& r);
std::string RigaAbbinato(const RigaCoppia& r);
std::string RigaTuttiRapporto(const RigaTutti& r);

// The text files, line by line (blank lines of ten blanks).
std::vector<std::string> RapportoAmbo(const Testata& t, const RigaCoppia& ricercato, const std::vector<RigaCoppia>& righe);
std::vector<std::string> RapportoTutti(const Testata& t, const std::vector<RigaTutti>& righe);

// One copy of each printout, pages laid out by the report: "Courier New" 10 with at most 51
// abbinamenti; "Courier New" 8 in pages of 99 lines (83 rows on the first, 89 on the others),
// the table's header repeated on each page.
Stampa::Documento StampaAmbo(const Testata& t, const RigaCoppia& ricercato, const std::vector<RigaCoppia>& righe);
Stampa::Documento StampaTutti(const Testata& t, const std::vector<RigaTutti>& righe);

} // namespace Quaterna
