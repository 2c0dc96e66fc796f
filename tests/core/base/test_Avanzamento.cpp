/*
 * Checks Cadenza, which wraps an Avanzamento callback taking the current item and the total, and
 * asks it only about once per time interval. Once the callback returns false, later calls and
 * Subito return false without asking it again.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "core/base/Avanzamento.h"

TEST(Avanzamento, CiclaFinoAlloStop)
{
    int chiamate = 0;
    // With an interval of zero, time never holds a call back, so the loop ends on its third call,
    // the one that returns false.
    Cadenza avanti([&](std::int64_t, std::int64_t) { return ++chiamate < 3; }, std::chrono::nanoseconds(0));
    std::int64_t i = 0;
    while (avanti(i, 1000000)) ++i;
    EXPECT_EQ(chiamate, 3);
    EXPECT_TRUE(avanti.Fermata());
    EXPECT_FALSE(avanti(i, 1000000)) << "once stopped it stays stopped";
    EXPECT_FALSE(avanti.Subito(i, 1000000));
    EXPECT_EQ(chiamate, 3) << "the callback is not asked again";
}

TEST(Avanzamento, SenzaCallbackVaAvanti)
{
    // An empty Avanzamento never stops the loop.
    Cadenza avanti{Avanzamento{}};
    for (int i = 0; i < 1000; ++i) ASSERT_TRUE(avanti(i, 1000));
    EXPECT_TRUE(avanti.Subito(1000, 1000));
}

TEST(Avanzamento, ChiamataACadenzaDiTempoNonPerElemento)
{
    // A tight loop of many items reaches the callback about once per interval.
    int chiamate = 0;
    Cadenza veloce([&](std::int64_t, std::int64_t) { return ++chiamate, true; });
    const auto inizio = Cadenza::Orologio::now();
    // The volatile sum keeps the loop body from being optimised away, so the loop takes real time.
    volatile std::int64_t somma = 0;
    constexpr std::int64_t n = 20'000'000;
    for (std::int64_t i = 0; i < n; ++i) {
        if (!veloce(i, n)) break;
        somma = somma + i;
    }
    const auto trascorso = Cadenza::Orologio::now() - inizio;
    // Allows at most one call per elapsed interval, plus one.
    EXPECT_LE(chiamate, trascorso / Cadenza::Intervallo + 1);

    // A loop of slow items still reaches it: each item is never skipped for long.
    int lente = 0;
    Cadenza lento([&](std::int64_t, std::int64_t) { return ++lente, true; });
    // Forty items of 5 ms, about 200 ms in all, must still reach the callback at least once.
    for (int i = 0; i < 40; ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        lento(i, 40);
    }
    EXPECT_GE(lente, 1);
}
