#pragma once
// The printouts of the ambo enucleato windows: each list as a ruled table under the heading
// that says what it shows, in Courier New 12, every line with text from the third character
// column, headings bold and rows regular. The documents break their own pages: a page takes
// the rows until its line count passes 58, then the window's continuation heading follows.
// One copy; the kit prints the copies.
#include "core/ambo/RapportiAmbo.h"
#include "core/base/Stampa.h"

namespace StampeAmbo {

// Where every line with text starts: the printer's tab to the third column.
inline constexpr int ColonnaStampa = 3;
// A page takes rows while its line count is not above this.
inline constexpr int UltimaRigaPagina = 58;

Stampa::Documento StampaVerifica(const RapportiAmbo::Verifica& v);
Stampa::Documento StampaStatistica(const RapportiAmbo::Statistica& s);
Stampa::Documento StampaCoppie(const RapportiAmbo::Combinazioni& c);
Stampa::Documento StampaTerzine(const RapportiAmbo::Combinazioni& c);
Stampa::Documento StampaDettaglio(const RapportiAmbo::Dettaglio& d);
Stampa::Documento StampaGruppo(const RapportiAmbo::Gruppo& g);

} // namespace StampeAmbo
