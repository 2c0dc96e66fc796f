#pragma once
// The general statistics of all ambi of the quaterna search written the plain way, as the
// yardstick of Quaterna::StatisticaTuttiGliAmbi: for each of the 4005 ambi in turn, six
// dense 91 x 91 pair tables and one 91 x 91 x 12 table cleared, then three passes over the
// period reading every record (the first two testing each draw's restrictions through
// modSettaggi::RispettaRestrizioni with the record's texts), the five numbers sorted with
// modSort, the largest count found by a sweep of the pair table, and the best wheel chosen
// by sorting its text keys. Counters are 32-bit.
#include "core/searches/AmbiSimultanei.h"

namespace Riferimento {

Quaterna::EsitoTutti StatisticaTuttiGliAmbiLetterale(const Quaterna::ParametriQuaterna& p);

} // namespace Riferimento
