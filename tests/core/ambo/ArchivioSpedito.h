#pragma once
// The shipped archive opened once for a suite of domain tests, with statistics for the runs
// to fill.
#include <gtest/gtest.h>

#include "core/ambo/AmboEnucleato.h"
#include "core/archive/Archivi.h"
#include "support/ArchivioDiProva.h"

namespace ProvaAmbo {

class ArchivioSpedito : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella = new Prova::CartellaProgramma;
        cartella->ArchiviSpediti();
        ASSERT_EQ(cartella->Apri(), "");
    }
    static void TearDownTestSuite()
    {
        delete statistiche;
        statistiche = nullptr;
        Archivi::ChiudiArchivi();
        delete cartella;
    }
    static const Archivi::ArchivioLotto& Archivio() { return Archivi::ArchivioEstrazioni(); }
    // The statistics the suite's runs fill, as a session of the window would hold them.
    static mAmboEnucleato::Statistiche& Risultati()
    {
        if (!statistiche) statistiche = new mAmboEnucleato::Statistiche;
        return *statistiche;
    }

private:
    static inline Prova::CartellaProgramma* cartella = nullptr;
    static inline mAmboEnucleato::Statistiche* statistiche = nullptr;
};

} // namespace ProvaAmbo
