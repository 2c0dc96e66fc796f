#include "core/base/modSort.h"

#include <random>

namespace modSort {

namespace {

// The generator starts in the same state on every run; the result does not depend on it.
std::minstd_rand& Generatore()
{
    static std::minstd_rand g(1);
    return g;
}

// Quicksort with a random pivot that moves elements into a hole instead of swapping.
// The smaller side recurses, the larger one loops, so the depth stays logarithmic.
template <class T>
void Ordina(std::vector<T>& a, int lo, int hi)
{
    while (hi > lo) {
        std::uniform_int_distribution<int> d(lo, hi);
        const int p = d(Generatore());
        const T pivot = a[static_cast<std::size_t>(p)];
        a[static_cast<std::size_t>(p)] = a[static_cast<std::size_t>(lo)];
        int i = lo, j = hi;
        for (;;) {
            while (j > i && !(a[static_cast<std::size_t>(j)] < pivot)) --j;
            if (j <= i) {
                a[static_cast<std::size_t>(i)] = pivot;
                break;
            }
            a[static_cast<std::size_t>(i)] = a[static_cast<std::size_t>(j)];
            ++i;
            while (i < j && a[static_cast<std::size_t>(i)] < pivot) ++i;
            if (i >= j) {
                i = j;
                a[static_cast<std::size_t>(i)] = pivot;
                break;
            }
            a[static_cast<std::size_t>(j)] = a[static_cast<std::size_t>(i)];
            --j;
        }
        if (i - lo < hi - i) {
            Ordina(a, lo, i - 1);
            lo = i + 1;
        } else {
            Ordina(a, i + 1, hi);
            hi = i - 1;
        }
    }
}

} // namespace

void QuickSortInteger(std::vector<std::int16_t>& a, int lo, int hi) { Ordina(a, lo, hi); }
void QuickSortLong(std::vector<std::int32_t>& a, int lo, int hi) { Ordina(a, lo, hi); }
void QuickSortString(std::vector<std::string>& a, int lo, int hi) { Ordina(a, lo, hi); }
void SortStringArray(std::vector<std::string>& a)
{
    if (!a.empty()) QuickSortString(a, 0, static_cast<int>(a.size()) - 1);
}

} // namespace modSort
