#pragma once
// Module modSettaggi, window side of the search restrictions: the restriction panel of
// the main window.
#include "core/app/modSettaggiRestrizioni.h"

class QWidget;

namespace modSettaggi {

// Re-reads section "Restrizioni" and updates the restriction panel `Picture2` of the window
// given (the main window, which calls it at start-up and whenever new restrictions are
// confirmed, through modSettaggi::AscoltatoriRestrizioni()): the heading `Label1`, "Nessuna" (`lblNessuna`), the four
// lines `lblRestrizioni_0` .. `lblRestrizioni_3` stacked without gaps, the panel's
// height and the place of `cmdCambiaImpostazioniRestrizione`. Does nothing without a
// window; a missing control is skipped.
void MostraRestrizioni(QWidget* principale);

} // namespace modSettaggi
