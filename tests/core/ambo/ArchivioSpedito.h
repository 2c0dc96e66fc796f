#pragma once
// The shipped archive opened once for a suite of domain tests, with the family's store left
// empty at the end.
#include "core/ambo/AmboEnucleato.h"
#include "core/archive/Archivi.h"
#include "support/ArchiviSpediti.h"

namespace ProvaAmbo {

class ArchivioSpedito : public Prova::SuArchiviSpediti {
protected:
    static void TearDownTestSuite()
    {
        mAmboEnucleato::AzzeraStatistiche();
        mAmboEnucleato::Risultati().Terzine.Azzera();
        SuArchiviSpediti::TearDownTestSuite();
    }
    static const Archivi::ArchivioLotto& Archivio() { return Archivi::ArchivioEstrazioni(); }
};

} // namespace ProvaAmbo
