#pragma once
// A test suite on the shipped archives, opened once for all of its tests (they only read them).
#include <gtest/gtest.h>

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
        delete cartella;
        cartella = nullptr;
    }

    static inline CartellaProgramma* cartella = nullptr;
};

} // namespace Prova
