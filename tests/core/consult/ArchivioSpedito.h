#pragma once
// The shipped archive opened once for a suite of consultation tests.
#include <gtest/gtest.h>

#include "core/archive/Archivi.h"
#include "support/ArchivioDiProva.h"

namespace Prova {

class ArchivioSpedito : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella = new CartellaProgramma;
        cartella->ArchiviSpediti();
        ASSERT_EQ(cartella->Apri(), "");
    }
    static void TearDownTestSuite()
    {
        Archivi::ChiudiArchivi();
        delete cartella;
        cartella = nullptr;
    }
    static inline CartellaProgramma* cartella = nullptr;
};

} // namespace Prova
