#pragma once
// Module mMetodoSpia: the play wheels of the algorithm builder (boxes chkRuotaG_0 ..
// chkRuotaG_11), kept in "Settings"/"RuoteConNzGioco" like the search wheels.
class QWidget;

namespace mMetodoSpia {

// Ticks the play-wheel boxes of the window and shows the saved period again.
void CaricaImpostazioniGioco(QWidget* frm, int Archivio);
// After a click on play-wheel box Index: keeps the boxes consistent and saves them.
void SalvaRuoteGioco(QWidget* frm, int Index);

} // namespace mMetodoSpia
