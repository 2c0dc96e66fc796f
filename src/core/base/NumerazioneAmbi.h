#pragma once
// One numbering of the 4005 ambi a-b (1 <= a < b <= 90) for every search: from 0 in the order
// 1-2, 1-3, .., 1-90, 2-3, .., 89-90.
#include <utility>

namespace Ambi {

inline constexpr int NumeroAmbi = 4005;

// Ambo a-b (1 <= a < b <= 90), from 0.
constexpr int IndiceAmbo(int a, int b) { return (a - 1) * (180 - a) / 2 + (b - a - 1); }
// The two numbers of ambo k (k bounded to 0 .. NumeroAmbi - 1).
std::pair<int, int> AmboDiIndice(int k);

} // namespace Ambi
