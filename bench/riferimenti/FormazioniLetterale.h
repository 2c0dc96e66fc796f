#pragma once
// The formations precursor search and its verification written the plain way, as the
// yardstick of Precursori::CercaPrecursoriFormazioni: the draws of the chosen wheel in a
// table by record from the first draw of the period to the archive's last, two tables of
// 91 counters per element for every formation, the seen-marks of every formation recreated
// at every target occurrence, every element of every checked formation tested against the
// five numbers of every look-back draw, the candidates ranked as the 23-character text keys
// "00016-00016-000059-0001" sorted as text, and the verification scanning the whole
// precursor list for every present element.
#include <string>
#include <vector>

#include "core/precursors/variants/formations/RicercaFormazioni.h"

namespace Riferimento {

Precursori::RisultatoFormazioni FormazioniLetterale(const Archivi::ArchivioLotto& archivio,
                                                    const std::vector<Precursori::RecordFormazione>& formazioni,
                                                    const Precursori::ParametriFormazioni& p);

// Where two results differ (the rows of the three lists with their looks, the two
// descriptions, the stop); empty when they agree.
std::string DifferenzaFormazioni(const Precursori::RisultatoFormazioni& a, const Precursori::RisultatoFormazioni& b);

} // namespace Riferimento
