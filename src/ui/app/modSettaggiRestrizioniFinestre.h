#pragma once
// Module modSettaggi, window side of the search restrictions: the restriction panel of
// the main window.
#include "core/app/modSettaggiRestrizioni.h"

namespace modSettaggi {

// Re-reads section "Restrizioni" and updates the panel `Picture2` of the main window
// (Lotto::FinestraPrincipale): the heading `Label1`, "Nessuna" (`lblNessuna`), the four
// lines `lblRestrizioni_0` .. `lblRestrizioni_3` stacked without gaps, the panel's
// height and the place of `cmdCambiaImpostazioniRestrizione`. Does nothing without a
// main window; a missing control is skipped.
void MostraRestrizioni();

} // namespace modSettaggi
