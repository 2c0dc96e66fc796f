/*
 * Record sets as bitsets: bit i of word w stands for record primo_ + 64·w + i. Sets built from one
 * table share their origin and word count, so they combine word by word. InsiemiScia fills the
 * occurrence set of every number once from the draws. Windows and shifted sets are derived from
 * those with Spostato and OR, and every count is a popcount over ANDed words. Binary operations
 * stop at the shorter word vector, so they assume sets over the same range.
 */
#include "core/precursors/InsiemiScia.h"

#include <algorithm>
#include <bit>

#include "core/builder/engines/Corsie.h"

namespace Precursori {

namespace {

// The bit counts take the processor's popcount where it has one (STELLVORO_POPCNT).
STELLVORO_POPCNT
std::int32_t Conta1(const std::uint64_t* a, std::size_t n)
{
    // Summed in 64 bits and narrowed at the end.
    std::int64_t c = 0;
    for (std::size_t i = 0; i < n; ++i) c += __builtin_popcountll(a[i]);
    return static_cast<std::int32_t>(c);
}

STELLVORO_POPCNT
std::int32_t Conta2(const std::uint64_t* a, const std::uint64_t* b, std::size_t n)
{
    std::int64_t c = 0;
    for (std::size_t i = 0; i < n; ++i) c += __builtin_popcountll(a[i] & b[i]);
    return static_cast<std::int32_t>(c);
}

STELLVORO_POPCNT
std::int32_t Conta3(const std::uint64_t* a, const std::uint64_t* b, const std::uint64_t* c, std::size_t n)
{
    std::int64_t s = 0;
    for (std::size_t i = 0; i < n; ++i) s += __builtin_popcountll(a[i] & b[i] & c[i]);
    return static_cast<std::int32_t>(s);
}

// |T ∩ W(x)| for every x, over the words of T that hold a record only.
STELLVORO_POPCNT
void ContaTutti(const std::uint64_t* t, std::size_t da, std::size_t a, const std::array<InsiemeRecord, 91>& W,
                std::array<std::int32_t, 91>& conteggi)
{
    // Element 0 of `conteggi` is left as the caller gave it.
    for (std::size_t x = 1; x <= 90; ++x) {
        const std::uint64_t* w = W[x].Parole().data();
        std::int64_t c = 0;
        // Only words da..a-1 are read; the caller has trimmed the zero words at the ends of T,
        // which add nothing to any count.
        for (std::size_t i = da; i < a; ++i) c += __builtin_popcountll(t[i] & w[i]);
        conteggi[x] = static_cast<std::int32_t>(c);
    }
}

} // namespace

InsiemeRecord::InsiemeRecord(std::int32_t primo, std::int32_t ultimo) : primo_(primo)
{
    // One bit per record, rounded up to whole words: records 1..130 take 3 words. ultimo < primo
    // gives no words, a set into which Metti puts nothing.
    const std::size_t n = ultimo >= primo ? static_cast<std::size_t>(ultimo - primo + 1) : 0;
    parole_.assign((n + 63) / 64, 0);
}

void InsiemeRecord::Metti(std::int32_t r)
{
    const auto i = static_cast<std::size_t>(r - primo_);
    // Records outside the range are ignored, with no error.
    if (r < primo_ || i / 64 >= parole_.size()) return;
    parole_[i / 64] |= std::uint64_t{1} << (i % 64);
}

bool InsiemeRecord::Contiene(std::int32_t r) const
{
    const auto i = static_cast<std::size_t>(r - primo_);
    if (r < primo_ || i / 64 >= parole_.size()) return false;
    return (parole_[i / 64] >> (i % 64)) & 1U;
}

std::int32_t InsiemeRecord::Conta() const { return Conta1(parole_.data(), parole_.size()); }

bool InsiemeRecord::Vuoto() const
{
    return std::all_of(parole_.begin(), parole_.end(), [](std::uint64_t w) { return w == 0; });
}

InsiemeRecord InsiemeRecord::Tagliato(std::int32_t da, std::int32_t a) const
{
    InsiemeRecord t = *this;
    for (std::size_t w = 0; w < t.parole_.size(); ++w) {
        const std::int64_t inizio = primo_ + static_cast<std::int64_t>(w) * 64;   // record of bit 0
        const std::int64_t fine = inizio + 63;
        // Words wholly outside da..a are cleared; for the others both shift amounts stay within
        // 0..63.
        if (fine < da || inizio > a) {
            t.parole_[w] = 0;
            continue;
        }
        // Example with primo 1, da 10, a 20, word 0: shifting left by 9 clears records 1..9 and
        // shifting right by 44 keeps records up to 20, leaving 10..20.
        std::uint64_t m = ~std::uint64_t{0};
        if (inizio < da) m &= ~std::uint64_t{0} << (da - inizio);
        if (fine > a) m &= ~std::uint64_t{0} >> (fine - a);
        t.parole_[w] &= m;
    }
    return t;
}

InsiemeRecord InsiemeRecord::Spostato(int d) const
{
    InsiemeRecord s(*this);
    // A shift of zero or less returns an unchanged copy.
    if (d <= 0) return s;
    const std::size_t n = parole_.size();
    // Example d = 70: a whole-word shift of 1 and a bit shift of 6, so bit 0 of word 0 lands on
    // bit 6 of word 1, 70 records later.
    const std::size_t parole = static_cast<std::size_t>(d) / 64, bit = static_cast<std::size_t>(d) % 64;
    for (std::size_t i = n; i-- > 0;) {
        std::uint64_t v = 0;
        // Destination words below `parole` receive only zeros.
        if (i >= parole) {
            v = parole_[i - parole] << bit;
            // The carry from the word below is skipped when bit is 0, where a shift by 64 would be
            // undefined.
            if (bit && i >= parole + 1) v |= parole_[i - parole - 1] >> (64 - bit);
        }
        s.parole_[i] = v;
    }
    // Bits past the last record of the last word stay as they are: nothing reads them
    // (every set of one table has the same words, and they never enter a count).
    return s;
}

InsiemeRecord& InsiemeRecord::operator&=(const InsiemeRecord& o)
{
    for (std::size_t i = 0; i < parole_.size() && i < o.parole_.size(); ++i) parole_[i] &= o.parole_[i];
    return *this;
}

InsiemeRecord& InsiemeRecord::operator|=(const InsiemeRecord& o)
{
    for (std::size_t i = 0; i < parole_.size() && i < o.parole_.size(); ++i) parole_[i] |= o.parole_[i];
    return *this;
}

std::vector<std::int32_t> InsiemeRecord::Records() const
{
    std::vector<std::int32_t> r;
    for (std::size_t w = 0; w < parole_.size(); ++w)
        for (std::uint64_t v = parole_[w]; v; v &= v - 1)
            r.push_back(primo_ + static_cast<std::int32_t>(w * 64) + std::countr_zero(v));
    return r;
}

std::int32_t ContaIntersezione(const InsiemeRecord& a, const InsiemeRecord& b)
{
    // The set with fewer words bounds the count.
    return Conta2(a.Parole().data(), b.Parole().data(), std::min(a.Parole().size(), b.Parole().size()));
}

std::int32_t ContaIntersezione(const InsiemeRecord& a, const InsiemeRecord& b, const InsiemeRecord& c)
{
    return Conta3(a.Parole().data(), b.Parole().data(), c.Parole().data(),
                  std::min({a.Parole().size(), b.Parole().size(), c.Parole().size()}));
}

InsiemiScia::InsiemiScia(const EstrazioniScia& estrazioni) : e_(estrazioni)
{
    // Every set spans the table's whole range, even for numbers that never occur.
    for (auto& o : occorrenze_) o = Vuoto();
    const int larghezza = e_.Larghezza();
    for (std::int32_t r = e_.Primo(); r <= e_.Ultimo(); ++r) {
        if (!e_.Valida(r)) continue;
        const std::uint8_t* n = e_.Numeri(r);
        // A zero entry in a draw is skipped, and invalid records are left out of every O(n).
        for (int p = 0; p < larghezza; ++p)
            if (n[p]) occorrenze_[n[p]].Metti(r);
    }
}

InsiemeRecord InsiemiScia::Intervallo(std::int32_t da, std::int32_t a) const
{
    InsiemeRecord t = Vuoto();
    // Clamped to the table's range; invalid records are included, unlike the occurrence sets.
    for (std::int32_t r = std::max(da, e_.Primo()); r <= std::min(a, e_.Ultimo()); ++r) t.Metti(r);
    return t;
}

InsiemeRecord InsiemiScia::Occorrenze(int n, std::uint32_t posizioni) const
{
    InsiemeRecord o = Vuoto();
    const int larghezza = e_.Larghezza();
    for (std::int32_t r = e_.Primo(); r <= e_.Ultimo(); ++r) {
        if (!e_.Valida(r)) continue;
        const std::uint8_t* numeri = e_.Numeri(r);
        // p stops at 32 because `posizioni` has 32 bits: bit p of the mask picks index p of the
        // draw.
        for (int p = 0; p < larghezza && p < 32; ++p)
            if (((posizioni >> p) & 1U) && numeri[p] == n) o.Metti(r);
    }
    return o;
}

InsiemeRecord InsiemiScia::AlmenoK(const std::vector<int>& numeri, int k) const
{
    InsiemeRecord o = Vuoto();
    for (std::int32_t r = e_.Primo(); r <= e_.Ultimo(); ++r) {
        if (!e_.Valida(r)) continue;
        const Maschera90& m = e_.Maschera(r);
        int quanti = 0;
        // With k <= 0 every valid record qualifies.
        for (int n : numeri) quanti += m.Contiene(n) ? 1 : 0;
        if (quanti >= k) o.Metti(r);
    }
    return o;
}

InsiemeRecord InsiemiScia::Finestra(const InsiemeRecord& occorrenze, int P)
{
    // A shift by every bit of the set moves all records past its end, giving an empty set over the
    // same range.
    if (P <= 0) return occorrenze.Spostato(static_cast<int>(occorrenze.Parole().size() * 64));   // empty
    // OR of the shifts 1..P by doubling: R covers 1..len, then 1..2·len, then up to P.
    InsiemeRecord r = occorrenze.Spostato(1);
    int lunghezza = 1;
    while (lunghezza * 2 <= P) {
        r |= r.Spostato(lunghezza);
        lunghezza *= 2;
    }
    // Example P = 5: after the shifts 1, then 1..2, then 1..4, lunghezza is 4 and a final shift by
    // 1 covers 1..5. P - lunghezza never exceeds lunghezza, so no gap is left.
    if (lunghezza < P) r |= r.Spostato(P - lunghezza);
    return r;
}

std::int32_t InsiemiScia::ConteggioPerAvvistamento(const InsiemeRecord& T, const InsiemeRecord& occorrenze, int P)
{
    std::int32_t c = 0;
    // A record of T counts once for each d whose shift it meets, so a record whose previous P
    // records hold x three times adds 3. This takes P shifts, where Finestra takes about log2 P.
    for (int d = 1; d <= P; ++d) c += ContaIntersezione(T, occorrenze.Spostato(d));
    return c;
}

std::array<std::int32_t, 91> InsiemiScia::Conteggi(const InsiemeRecord& T, const std::array<InsiemeRecord, 91>& W)
{
    std::array<std::int32_t, 91> c{};
    const auto& t = T.Parole();
    // With T empty the range closes and every count stays 0.
    std::size_t da = 0, a = t.size();
    while (da < a && t[da] == 0) ++da;
    while (a > da && t[a - 1] == 0) --a;
    if (da < a) ContaTutti(t.data(), da, a, W, c);
    return c;
}

} // namespace Precursori
