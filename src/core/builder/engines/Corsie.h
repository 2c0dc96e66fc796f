#pragma once
// What the innermost loops of the engines share: counts kept side by side in short lanes,
// and the attributes that compile those loops.
//
// Attributes: STELLVORO_CICLO compiles a function at -O3 whatever the build's level (a
// template too); STELLVORO_KERNEL also gives it an AVX2 clone beside the plain x86-64 one,
// chosen when the program is loaded (a plain function only: a clone cannot be a template);
// STELLVORO_POPCNT gives a loop of bit counts a clone with the processor's popcount
// instruction beside the portable one (plain x86-64 has none, and counts bits in software).
//
// Lanes:
//   CorsiaDoppia<L>  the won cases in the high half of L, the hits in the low half; a lane
//                    orders as (won, hits), and adding whole lanes adds both counts while
//                    neither half passes Capienza.
//   CorsiaVinto<T>   one window's outcome: the won flag in the top bit, the hits below it.
//   Accumulo<T, N>   the counts of N candidates for many values in lanes of T, the split
//                    between the halves chosen for the window's largest count, moved into
//                    32-bit tallies before either half could overflow.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#if defined(__GNUC__) && !defined(__clang__)
#define STELLVORO_CICLO __attribute__((optimize("O3")))
// A clone's chooser runs while the program is loaded, before a sanitizer's runtime is up:
// sanitized builds go without clones.
#if defined(__x86_64__) && !defined(__SANITIZE_THREAD__) && !defined(__SANITIZE_ADDRESS__)
#define STELLVORO_KERNEL __attribute__((optimize("O3"), target_clones("avx2", "default")))
#define STELLVORO_POPCNT __attribute__((target_clones("popcnt", "default")))
#else
#define STELLVORO_KERNEL STELLVORO_CICLO
#define STELLVORO_POPCNT
#endif
#else
#define STELLVORO_CICLO
#define STELLVORO_KERNEL
#define STELLVORO_POPCNT
#endif

namespace Costruttore {

template <class L>
struct CorsiaDoppia {
    static constexpr int Meta = static_cast<int>(sizeof(L) * 4);
    static constexpr std::uint64_t Capienza = (std::uint64_t{1} << Meta) - 1;
    // One won case with its hits.
    static constexpr L Vinta(std::int32_t colpi) { return static_cast<L>((L{1} << Meta) | static_cast<L>(colpi)); }
    static constexpr std::int32_t Vinti(L x) { return static_cast<std::int32_t>(x >> Meta); }
    static constexpr std::int64_t Colpi(L x) { return static_cast<std::int64_t>(x & Capienza); }
};

template <class T>
struct CorsiaVinto {
    static constexpr T Vinto = T(1) << (sizeof(T) * 8 - 1);
    static constexpr T Colpi = Vinto - 1;
    static constexpr T Di(std::uint32_t colpi) { return static_cast<T>((colpi > 0 ? Vinto : T(0)) | static_cast<T>(colpi)); }
};

// a[k] += b[k] for k < N: the innermost loop of a search over many values.
template <int N, class T>
STELLVORO_CICLO void Somma(T* __restrict a, const T* __restrict b)
{
    for (int k = 0; k < N; ++k) a[k] += b[k];
}

// The counts of N candidates for several spia values gathered in words of type T,
// presenze in the high bits and quantità in the low ones: one addition per candidate and
// value found in a draw, and half the memory of two counters or less. Every `passi` additions to a value
// its words are moved into its 32-bit tallies, before either half could overflow.
template <class T, int N>
class Accumulo {
public:
    // valori 0, or no split of T that holds two occurrences: not used.
    Accumulo(int valori, std::int64_t massimo)
    {
        constexpr int bit = static_cast<int>(sizeof(T) * 8);
        for (int b = 1; b < bit; ++b) {
            const std::int64_t quante = std::min<std::int64_t>((std::int64_t{1} << (bit - b)) - 1,
                                                               ((std::int64_t{1} << b) - 1) / massimo);
            if (quante > passi_) {
                passi_ = static_cast<int>(quante);
                bitQuantita_ = b;
            }
        }
        if (valori == 0 || passi_ < 2) {
            passi_ = 0;
            return;
        }
        a_.assign(static_cast<std::size_t>(valori) * N, 0);
        c_.assign(N, 0);
        inSospeso_.assign(static_cast<std::size_t>(valori), 0);
    }
    bool Attivo() const { return passi_ > 0; }

    // The counts of one draw, packed once for every value found in it.
    void Prepara(const std::int32_t* P, const std::int32_t* Q)
    {
        for (int k = 0; k < N; ++k)
            c_[static_cast<std::size_t>(k)] = static_cast<T>((static_cast<std::uint32_t>(P[k]) << bitQuantita_) |
                                                             static_cast<std::uint32_t>(Q[k]));
    }
    void Aggiungi(std::size_t vi, std::int32_t* P, std::int32_t* Q)
    {
        Somma<N>(&a_[vi * N], c_.data());
        if (++inSospeso_[vi] == passi_) Scarica(vi, P, Q);
    }
    void ScaricaTutti(std::int32_t* P, std::int32_t* Q)
    {
        for (std::size_t vi = 0; vi < inSospeso_.size(); ++vi)
            if (inSospeso_[vi] > 0) Scarica(vi, P, Q);
    }

private:
    void Scarica(std::size_t vi, std::int32_t* P, std::int32_t* Q)
    {
        T* a = &a_[vi * N];
        std::int32_t* pv = P + vi * N;
        std::int32_t* qv = Q + vi * N;
        const std::uint32_t maschera = (1u << bitQuantita_) - 1;
        for (int k = 0; k < N; ++k) {
            pv[k] += static_cast<std::int32_t>(static_cast<std::uint32_t>(a[k]) >> bitQuantita_);
            qv[k] += static_cast<std::int32_t>(a[k] & maschera);
            a[k] = 0;
        }
        inSospeso_[vi] = 0;
    }

    int passi_ = 0, bitQuantita_ = 0;
    std::vector<T> a_, c_;
    std::vector<int> inSospeso_;
};

} // namespace Costruttore
