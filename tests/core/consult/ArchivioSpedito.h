#pragma once
// The shipped archive opened once for a suite of consultation tests.
#include "support/ArchiviSpediti.h"

namespace Prova {

using ArchivioSpedito = SuArchiviSpediti;

} // namespace Prova
