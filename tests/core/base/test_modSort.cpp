/*
 * Checks modSort's in-place quicksorts, which take an inclusive index range, against std::sort.
 * Cases cover duplicates, all-equal values, a sub-range and an empty range, plus the string sort.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "core/base/modSort.h"

TEST(modSort, OrdinaCasualiEBordi)
{
    // A fixed seed repeats the data, and values −10..39 give many duplicates.
    std::mt19937 g(7);
    for (int n : {0, 1, 2, 3, 10, 1000}) {
        std::vector<std::int32_t> a(static_cast<std::size_t>(n));
        for (auto& x : a) x = static_cast<std::int32_t>(g() % 50) - 10;
        auto atteso = a;
        std::sort(atteso.begin(), atteso.end());
        // The upper bound is inclusive, hence n − 1; n = 0 has no valid range and is skipped.
        if (n > 0) modSort::QuickSortLong(a, 0, n - 1);
        EXPECT_EQ(a, atteso) << n;
    }
    std::vector<std::int16_t> uguali(100, 42);
    modSort::QuickSortInteger(uguali, 0, 99);
    EXPECT_EQ(uguali, std::vector<std::int16_t>(100, 42));
    std::vector<std::int16_t> vuoto = {3, 1};
    modSort::QuickSortInteger(vuoto, 1, 0);   // empty range: unchanged
    EXPECT_EQ(vuoto, (std::vector<std::int16_t>{3, 1}));
}

TEST(modSort, SottoIntervallo)
{
    std::vector<std::int16_t> a = {9, 5, 4, 3, 0};
    modSort::QuickSortInteger(a, 1, 3);
    // Only indices 1..3 are sorted; 9 and 0 keep their places.
    EXPECT_EQ(a, (std::vector<std::int16_t>{9, 3, 4, 5, 0}));
}

TEST(modSort, TestiPerCodiceDiCarattere)
{
    std::vector<std::string> t = {"a", "Z", "b", "A", "à"};
    modSort::SortStringArray(t);
    // The order follows character codes, not the alphabet: capitals come before small letters, and
    // "à" comes last.
    EXPECT_EQ(t, (std::vector<std::string>{"A", "Z", "a", "b", "à"}));
}
