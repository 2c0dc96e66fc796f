/*
 * Builds the table of the 90 ambi matematici and two look-up tables on first use, maps pairs and
 * ascending terzine to dense indices, and reads the per-wheel counters of a Combinazioni. The
 * indices from IndiceAmbo and IndiceTerzina are the positions Voce uses, and -1 for an invalid
 * combination reads as zeros through Cerca. The Statistiche readers check wheel and number ranges
 * and return 0 outside them.
 */
#include "core/ambo/AmboEnucleato.h"

namespace mAmboEnucleato {

namespace {

bool Numero(int n) { return n >= 1 && n <= 90; }
bool Ruota(int w) { return w >= 1 && w <= 11; }

// The index of every pair x < y in the table of the ambi matematici, for the constant-time test.
const std::array<std::array<bool, 91>, 91>& TabellaMatematici()
{
    // Built once on first call; any pair not in the table stays false.
    static const auto t = [] {
        std::array<std::array<bool, 91>, 91> m{};
        for (int k = 1; k <= 90; ++k) {
            const auto& a = AmbiMatematici()[static_cast<std::size_t>(k)];
            m[static_cast<std::size_t>(a.x)][static_cast<std::size_t>(a.y)] = true;
        }
        return m;
    }();
    return t;
}

// Rank of the first terzina x-y-(y+1) of each x < y, in ascending order of terzine.
const std::array<std::array<std::int32_t, 91>, 91>& InizioTerzine()
{
    static const auto t = [] {
        std::array<std::array<std::int32_t, 91>, 91> r{};
        std::int32_t k = 0;
        // Walks x < y in the order terzine are ranked: x-y takes 90 - y values of z, so the next
        // pair starts that many ranks later. Example: 1-2 holds z = 3..90, 88 terzine, so 1-3
        // starts at 88.
        for (int x = 1; x <= 88; ++x)
            for (int y = x + 1; y <= 89; ++y) {
                r[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] = k;
                k += 90 - y;
            }
        return r;
    }();
    return t;
}

} // namespace

std::array<AmboMatematico, 91> CaricaAmbiMatematici()
{
    std::array<AmboMatematico, 91> t{};
    int k = 0;
    // Fills entries 1, 2, 3 in call order; 9 + 70 + 9 + 2 calls give exactly 90, and entry 0 stays
    // {0, 0}.
    auto voce = [&](int a, int b) { t[static_cast<std::size_t>(++k)] = {static_cast<std::int16_t>(a), static_cast<std::int16_t>(b)}; };
    for (int a = 1; a <= 9; ++a) voce(a, 19 - a);
    // Base b pairs a with 2b + 1 - a for a = b - 9 .. b; for b = 19 that is 10-29 down to 19-20.
    for (int b = 19; b <= 79; b += 10)
        for (int a = b - 9; a <= b; ++a) voce(a, 2 * b + 1 - a);
    for (int a = 9; a >= 1; --a) voce(a, 89 - a);
    voce(19, 90);
    voce(89, 90);
    return t;
}

const std::array<AmboMatematico, 91>& AmbiMatematici()
{
    static const auto t = CaricaAmbiMatematici();
    return t;
}

bool EMatematico(int x, int y)
{
    return Numero(x) && Numero(y) && TabellaMatematici()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}

// x * 91 + y is distinct for every 1 <= x < y <= 90 and below 91 * 91; reversed or equal numbers
// give -1.
int IndiceAmbo(int x, int y) { return Numero(x) && Numero(y) && x < y ? x * 91 + y : -1; }

int IndiceTerzina(int x, int y, int z)
{
    if (!Numero(x) || !Numero(y) || !Numero(z) || !(x < y && y < z)) return -1;
    // Example: 1-3-5 is the start of 1-3, 88, plus 5 - 3 - 1 = 1, so rank 89.
    return InizioTerzine()[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)] + (z - y - 1);
}

// ------------------------------------------------------------------ combinations

void Combinazioni::Azzera()
{
    estrazioni_.fill(0);
    // Swapping with an empty vector releases the memory, so Preparata reports every wheel as
    // uncovered.
    for (auto& v : voci_) std::vector<Contatori>().swap(v);
}

void Combinazioni::PreparaRuota(int w)
{
    auto& v = voci_[static_cast<std::size_t>(w)];
    // Every counter restarts at zero, so UltimaUscita 0 means not seen in this run.
    v.assign(static_cast<std::size_t>(dimensione_), Contatori{});
    estrazioni_[static_cast<std::size_t>(w)] = 0;
}

const Contatori* Combinazioni::Cerca(int w, int i) const
{
    // An unprepared wheel or an out-of-range index gives null, which the three readers turn into
    // 0.
    if (!Ruota(w) || i < 0 || i >= dimensione_) return nullptr;
    const auto& v = voci_[static_cast<std::size_t>(w)];
    return v.empty() ? nullptr : &v[static_cast<std::size_t>(i)];
}

std::int32_t Combinazioni::Frequenza(int w, int i) const
{
    const Contatori* c = Cerca(w, i);
    return c ? c->Frequenza : 0;
}

std::int32_t Combinazioni::Ritardo(int w, int i) const
{
    const Contatori* c = Cerca(w, i);
    // Example: after 120 draws, last held at draw 115, the delay is 5; never held, it is 120.
    return c ? estrazioni_[static_cast<std::size_t>(w)] - c->UltimaUscita : 0;
}

std::int32_t Combinazioni::RitardoMassimo(int w, int i) const
{
    const Contatori* c = Cerca(w, i);
    return c ? c->RitardoMassimo : 0;
}

// ------------------------------------------------------------------ the statistics

void Statistiche::AzzeraAmbi()
{
    for (auto& r : RitardiNumeri) r.fill(0);
    EstrazioniAnalizzate.fill(0);
    Ambi.Azzera();
}

std::int32_t RitardiNumeri(const Statistiche& s, int w, int n)
{
    return Ruota(w) && Numero(n) ? s.RitardiNumeri[static_cast<std::size_t>(w)][static_cast<std::size_t>(n)] : 0;
}

std::int32_t EstrazioniAnalizzate(const Statistiche& s, int w) { return Ruota(w) ? s.EstrazioniAnalizzate[static_cast<std::size_t>(w)] : 0; }

namespace {
// Puts the smaller number first so either order reaches the same index; equal numbers give -1.
int Ambo(int x, int y) { return x < y ? IndiceAmbo(x, y) : IndiceAmbo(y, x); }
} // namespace

std::int32_t FrequenzaAmbo(const Statistiche& s, int w, int x, int y) { return s.Ambi.Frequenza(w, Ambo(x, y)); }
std::int32_t RitardoAmbo(const Statistiche& s, int w, int x, int y) { return s.Ambi.Ritardo(w, Ambo(x, y)); }
std::int32_t RitardoMassimoAmbo(const Statistiche& s, int w, int x, int y) { return s.Ambi.RitardoMassimo(w, Ambo(x, y)); }
std::int32_t FrequenzaTerzina(const Statistiche& s, int w, int x, int y, int z)
{
    return s.Terzine.Frequenza(w, IndiceTerzina(x, y, z));
}
std::int32_t RitardoTerzina(const Statistiche& s, int w, int x, int y, int z) { return s.Terzine.Ritardo(w, IndiceTerzina(x, y, z)); }
std::int32_t RitardoMassimoTerzina(const Statistiche& s, int w, int x, int y, int z)
{
    return s.Terzine.RitardoMassimo(w, IndiceTerzina(x, y, z));
}

} // namespace mAmboEnucleato
