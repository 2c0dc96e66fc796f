#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/engines/FinestraColpi.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

using NumeriScelti = std::vector<std::tuple<int, int, std::vector<int>>>;   // record, wheel, numbers

// Twenty draws, one a day from 01/01/2026, every wheel 81..85 unless set.
void Gennaio(Prova::CartellaProgramma& cartella, const NumeriScelti& scelti)
{
    std::vector<Prova::Estrazione> e;
    for (int i = 1; i <= 20; ++i) {
        char data[11];
        std::snprintf(data, sizeof data, "%02d/01/2026", i);
        e.push_back({data, std::vector<std::vector<int>>(11, {81, 82, 83, 84, 85})});
    }
    for (const auto& [record, ruota, numeri] : scelti)
        e[static_cast<std::size_t>(record - 1)].ruote[static_cast<std::size_t>(ruota - 1)] = numeri;
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
}

// The window of a draw: ambi only from complete wheels, two wheels or two colpi count twice,
// the period's end cuts it short, numbers read up to an empty position.
TEST(FinestraColpi, AmbiENumeri)
{
    Prova::CartellaProgramma cartella;
    Gennaio(cartella, {{4, 1, {5, 1, 2, 3, 4}},
                       {4, 2, {1, 2, 60, 61, 62}},
                       {5, 1, {1, 2, 70, 0, 71}},
                       {6, 1, {2, 1, 40, 41, 42}},
                       {19, 1, {10, 20, 30, 40, 50}},
                       {20, 1, {10, 20, 30, 40, 50}}});
    const auto estrazioni = CaricaEstrazioni(Archivi::ArchivioEstrazioni(), 1, 20);
    std::array<bool, 12> gioco{};
    gioco[1] = gioco[2] = true;

    FinestraColpi f(estrazioni, gioco, 3, 20);
    f.Calcola(3);   // draws 4, 5, 6 on Bari and Cagliari
    EXPECT_EQ(f.EstrazioniLette(), 3);
    EXPECT_EQ(f.Volte(1, 2), 3);   // two wheels of draw 4 and Bari of draw 6; draw 5 lacks a number
    EXPECT_EQ(f.Volte(2, 1), 3);
    EXPECT_EQ(f.Volte(81, 82), 2);   // Cagliari of draws 5 and 6
    EXPECT_EQ(f.Volte(1, 70), 0);
    EXPECT_EQ(f.Volte(4, 4), 0);
    EXPECT_EQ(f.MassimoAmbo(), 3);
    EXPECT_EQ(f.Ambi().front().A, 1);
    EXPECT_EQ(f.Ambi().front().B, 2);
    EXPECT_EQ(f.Ambi().front().Volte, 3);
    std::int64_t somma = 0;
    for (const auto& a : f.Ambi()) somma += a.Volte;
    EXPECT_EQ(somma, 50);   // five complete wheels, ten ambi each
    EXPECT_EQ(f.Numeri()[1], 4);
    EXPECT_EQ(f.Numeri()[70], 1);
    EXPECT_EQ(f.Numeri()[71], 0);   // after the empty position of draw 5
    EXPECT_EQ(f.MassimoNumero(), 4);

    std::array<bool, 6> posizioni{};
    posizioni[2] = true;
    f.PosizioniLette(posizioni);
    f.Calcola(3);
    EXPECT_EQ(f.Numeri()[1], 2);   // position 2: Bari of draws 4 and 6
    EXPECT_EQ(f.Numeri()[2], 2);   // Cagliari of draw 4, Bari of draw 5
    EXPECT_EQ(f.Numeri()[82], 2);
    EXPECT_EQ(f.Volte(1, 2), 3);   // ambi do not depend on the positions read

    f.Calcola(18);   // the period ends after two draws
    EXPECT_EQ(f.EstrazioniLette(), 2);
    EXPECT_EQ(f.Volte(10, 50), 2);
    EXPECT_EQ(f.Volte(1, 2), 0);   // nothing left from the previous window
    f.Calcola(20);
    EXPECT_EQ(f.EstrazioniLette(), 0);
    EXPECT_TRUE(f.Ambi().empty());
    EXPECT_EQ(f.MassimoAmbo(), 0);
}

} // namespace
