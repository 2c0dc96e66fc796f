#pragma once
// The families of the numbers 1..90 that the windows highlight and print: decina, cadenza,
// figura, gemelli and the radical groups.
#include <array>
#include <cstdint>

namespace Numeri {

// The family codes, shared by the consultation's analyses and the ten-draw browsers.
enum class Famiglia : int { Decina = 1, Cadenza = 2, Figura = 3, Gemelli = 7, Radicali = 9 };

// The last digit of n (of its absolute value).
constexpr int Cadenza(int n) { return (n < 0 ? -n : n) % 10; }
// The decina 1..9 of n (1..10 give 1, 81..90 give 9); 0 for n up to 0.
constexpr int Decina(int n) { return n <= 0 ? 0 : (n + 9) / 10; }
// The figura of n: n below 10, else the sum of its digits, less 9 when above 9.
int Figura(int n);
// The radical groups 1..8: k, 10k, 11k, 10k + 9 (row 0 unused).
const std::array<std::array<int, 4>, 9>& Radicali();

// Whether a drawn number n (above 0) is in the group `cifra` of a family that has one:
// decina (counted from 0: 1..10 are decina 0), cadenza, figura.
bool NelGruppo(Famiglia f, std::int64_t n, int cifra);

} // namespace Numeri
