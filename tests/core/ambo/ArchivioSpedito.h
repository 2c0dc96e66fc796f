#pragma once
// The shipped archive opened once for a suite of domain tests, with statistics for the runs
// to fill.
#include "core/ambo/AmboEnucleato.h"
#include "core/archive/Archivi.h"
#include "support/ArchiviSpediti.h"

namespace ProvaAmbo {

class ArchivioSpedito : public Prova::SuArchiviSpediti {
protected:
    static void TearDownTestSuite()
    {
        delete statistiche;
        statistiche = nullptr;
        SuArchiviSpediti::TearDownTestSuite();
    }
    static const Archivi::ArchivioLotto& Archivio() { return Archivi::ArchivioEstrazioni(); }
    // The statistics the suite's runs fill, as a session of the window would hold them.
    static mAmboEnucleato::Statistiche& Risultati()
    {
        if (!statistiche) statistiche = new mAmboEnucleato::Statistiche;
        return *statistiche;
    }

private:
    static inline mAmboEnucleato::Statistiche* statistiche = nullptr;
};

} // namespace ProvaAmbo
