#pragma once
// The shipped archive opened once for a suite of domain tests, with the family's store left
// empty at the end.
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
        mAmboEnucleato::AzzeraStatistiche();
        mAmboEnucleato::Risultati().Terzine.Azzera();
        Archivi::ChiudiArchivi();
        delete cartella;
    }
    static const Archivi::ArchivioLotto& Archivio() { return Archivi::ArchivioEstrazioni(); }

private:
    static inline Prova::CartellaProgramma* cartella = nullptr;
};

} // namespace ProvaAmbo
