#pragma once
// A test suite on the shipped archives, opened once for all of its tests (they only read them)
// and closed after the last.
#include <gtest/gtest.h>

#include "core/archive/Archivi.h"
#include "support/ArchivioDiProva.h"

namespace Prova {

class SuArchiviSpediti : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        cartella = new CartellaProgramma();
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
