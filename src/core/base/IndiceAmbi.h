#pragma once
// The 4005 ambi of the numbers 1..90 numbered in their natural order: 1-2, 1-3, .., 1-90,
// 2-3, .., 89-90 from 0. Searches that keep one counter per ambo index flat tables by it.
#include <utility>

namespace Ambi {

inline constexpr int NumeroAmbi = 4005;

// Ambo a-b (1 <= a < b <= 90).
constexpr int IndiceAmbo(int a, int b) { return (a - 1) * (180 - a) / 2 + (b - a - 1); }
// The two numbers of ambo k (k outside 0..4004 is taken as the nearest end).
std::pair<int, int> AmboDiIndice(int k);

} // namespace Ambi
