/*
 * Binds the play-wheel schema to the shared load and save routines of modSettaggi, so the two
 * functions differ only in direction.
 */
#include "ui/builder/mMetodoSpia.h"

#include "ui/kit/modSettaggiFinestre.h"

namespace mMetodoSpia {

namespace {
const modSettaggi::SchemaRuote RuoteGioco{"chkRuotaG_", "RuoteConNzGioco", "YNNNNNNNNNN"};
}

void CaricaImpostazioniGioco(QWidget* frm, int Archivio) { modSettaggi::CaricaRuote(frm, Archivio, RuoteGioco); }

void SalvaRuoteGioco(QWidget* frm, int Index) { modSettaggi::SalvaRuote(frm, Index, RuoteGioco); }

} // namespace mMetodoSpia
