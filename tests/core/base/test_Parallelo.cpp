#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>
#include <vector>

#include "core/base/Parallelo.h"

namespace {

using namespace std::chrono_literals;

// Every task runs once, whatever the threads; the progress comes on the calling thread only,
// with the units counted over the whole run.
TEST(Parallelo, OgniCompitoUnaVolta)
{
    for (const unsigned thread : {1u, 2u, 0u}) {
        SCOPED_TRACE(thread);
        std::vector<std::atomic<int>> fatti(1000);
        const auto chiamante = std::this_thread::get_id();
        bool altroThread = false;
        std::int64_t ultimo = 0;
        const bool finito = Parallelo::PerOgni(
            fatti.size(), thread,
            [&](std::size_t i, Parallelo::Segnale& s) {
                EXPECT_TRUE(s.Continua());
                fatti[i].fetch_add(1);
                s.Fatti(2);
            },
            [&](std::int64_t fatto) {
                altroThread = altroThread || std::this_thread::get_id() != chiamante;
                EXPECT_GE(fatto, ultimo);
                ultimo = fatto;
                return true;
            },
            0ns);
        EXPECT_TRUE(finito);
        EXPECT_FALSE(altroThread);
        EXPECT_GT(ultimo, 0);
        EXPECT_LE(ultimo, 2000);
        for (const auto& f : fatti) EXPECT_EQ(f.load(), 1);
    }
    EXPECT_GE(Parallelo::Thread(0), 1u);
    EXPECT_EQ(Parallelo::Thread(3), 3u);
}

// A stop reaches every task at its next poll and no task starts after it.
TEST(Parallelo, FermataVistaDaTutti)
{
    for (const unsigned thread : {1u, 4u}) {
        SCOPED_TRACE(thread);
        std::atomic<int> iniziati{0}, finiti{0};
        int chiamate = 0;
        const bool finito = Parallelo::PerOgni(
            100, thread,
            [&](std::size_t, Parallelo::Segnale& s) {
                ++iniziati;
                for (int k = 0; k < 50; ++k) {
                    if (!s.Continua()) return;
                    s.Fatti(1);
                }
                ++finiti;
            },
            [&](std::int64_t) { return ++chiamate < 30; }, 0ns);
        EXPECT_FALSE(finito);
        EXPECT_EQ(chiamate, 30);
        EXPECT_LT(iniziati.load(), 100);
        EXPECT_LE(finiti.load(), iniziati.load());
        EXPECT_LT(finiti.load(), 100);
    }
}

// Units merged in order: a stop keeps those finished before the unit in hand when it was
// answered, the stage of the unit in hand told before; all of them without a stop.
TEST(Parallelo, InOrdine)
{
    for (const unsigned thread : {1u, 4u}) {
        SCOPED_TRACE(thread);
        std::vector<std::size_t> inMano;
        const std::size_t tutte = Parallelo::PerOgniInOrdine(
            20, thread,
            [](std::size_t, Parallelo::Segnale& s) {
                s.Fatti(1);
                return s.Continua();
            },
            [&](std::size_t k) { inMano.push_back(k); }, {}, 0ns);
        EXPECT_EQ(tutte, 20u);
        ASSERT_FALSE(inMano.empty());
        EXPECT_EQ(inMano.front(), 0u);

        inMano.clear();
        const std::size_t tenute = Parallelo::PerOgniInOrdine(
            200, thread,
            [](std::size_t, Parallelo::Segnale& s) {
                for (int k = 0; k < 3; ++k) {
                    if (!s.Continua()) return false;
                    s.Fatti(1);
                }
                return true;
            },
            [&](std::size_t k) { inMano.push_back(k); }, [&](std::int64_t) { return inMano.back() < 7; }, 0ns);
        EXPECT_EQ(tenute, inMano.back());
        EXPECT_GE(tenute, 7u);
        EXPECT_LT(tenute, 200u);
        if (thread == 1) {
            EXPECT_EQ(tenute, 7u);
        }
    }
}

// A task's exception stops the run and comes out of it once every thread has ended; on one
// thread no task follows it.
TEST(Parallelo, Eccezione)
{
    for (const unsigned thread : {1u, 4u}) {
        SCOPED_TRACE(thread);
        std::atomic<int> dopo{0};
        EXPECT_THROW(Parallelo::PerOgni(
                         1000, thread,
                         [&](std::size_t i, Parallelo::Segnale&) {
                             if (i == 3) throw std::runtime_error("x");
                             if (i > 3) ++dopo;
                         },
                         {}, 0ns),
                     std::runtime_error);
        if (thread == 1) {
            EXPECT_EQ(dopo.load(), 0);
        }
    }
}

} // namespace
