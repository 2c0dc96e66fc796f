// The Ambi search with a number, sum or difference spia. Every candidate is a pair of
// formulas on two drawn positions of the spia draw (the first on the higher position q,
// the second on the lower p, on another wheel), nine combinations of the operations with
// 45 constants each: 18,225 candidates per position pair, 25 million per occurrence.
//
// How it is scored: per lower position p and occurrence, G[x][op2][0..44] holds what the
// ambo of a first number x and each second formula (op2, constant) came out in the
// occurrence's window (won flag and hits packed in one lane, the vertibile rule already
// applied); every candidate run (q, first operation, first constant) then adds the run
// G[x] of its first number to its 3 x 45 counters. G is copied from the window's ambo
// table W[x][y] (symmetric, its diagonal the ambo of x and its vertibile, each row kept
// twice round 90): for "+" and "-" the formulas' results are runs of a row, for "x" a
// lookup; no branches. The runs are contiguous adds that the compiler vectorises (AVX2
// where the processor has it).
//
// The occurrences are taken in chunks whose G tables stay in the core's second-level
// cache; for every q, each row of counters (first operation, first constant) is summed in
// registers over the whole chunk and stored once. The short lanes are poured into wider
// totals only when another chunk could overflow them (with 16-bit lanes by the kernel
// itself, from its registers), and with the last chunk each q block is ranked at once
// (a row's count above the cut-off and its best lane first, the candidates one by one only
// when the row could enter the selection). A pair is scored only when it can be listed
// (its q holds a number in the earliest occurrence), and each lower position is ranked as
// soon as its counters are complete: only the best items are ever written as text. Every
// buffer of a thread is its own, on cache lines of its own.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>
#include <limits>
#include <memory>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "core/base/Classifica.h"
#include "core/builder/engines/Corsie.h"
#include "core/builder/engines/FinestraColpi.h"
#include "core/builder/engines/Motore.h"

namespace Costruttore {

namespace {

constexpr int Combinazioni = 9;
constexpr int Costanti = 45;
constexpr int Larghezza = 48;                              // a row of 45 constants, padded to whole vectors
constexpr int RigheCoppia = Combinazioni * Costanti;       // 405 rows of one position pair
constexpr std::size_t CorsieCoppia = static_cast<std::size_t>(RigheCoppia) * Larghezza;
constexpr std::size_t CorsieG = 3u * 91u * Larghezza;

// The operations (0 "+", 1 "-", 2 "x") of the nine combinations, in scoring order.
constexpr int Op1[Combinazioni] = {0, 0, 0, 1, 1, 2, 2, 1, 2};
constexpr int Op2[Combinazioni] = {0, 1, 2, 1, 2, 2, 1, 0, 0};
constexpr char Segni[3] = {'+', '-', 'x'};

// The i-th constant (0..44) of an operation: "+" 0..44, "-" and "x" 1..45.
int Costante(int op, int i) { return op == 0 ? i : i + 1; }

struct Tabelle {
    // Valore[op][n][i]: the formula of operation op and i-th constant on the number n.
    std::uint8_t Valore[3][91][Costanti];
    // The constants i whose formula on n gives y: Indici[op][n][Inizio[op][n][y] .. Inizio[op][n][y + 1]).
    std::uint8_t Inizio[3][91][92];
    std::uint8_t Indici[3][91][Costanti];

    Tabelle()
    {
        for (int op = 0; op < 3; ++op)
            for (int n = 0; n <= 90; ++n) {
                int conta[91] = {};
                for (int i = 0; i < Costanti; ++i) {
                    const auto a = static_cast<std::int16_t>(n), k = static_cast<std::int16_t>(Costante(op, i));
                    const int y = op == 0 ? SommaFuori90(a, k) : op == 1 ? DifferenzaFuori90(a, k) : ProdottoFuori90(a, k);
                    Valore[op][n][i] = static_cast<std::uint8_t>(y);
                    ++conta[y];
                }
                int s = 0;
                for (int y = 0; y <= 90; ++y) {
                    Inizio[op][n][y] = static_cast<std::uint8_t>(s);
                    s += conta[y];
                }
                Inizio[op][n][91] = static_cast<std::uint8_t>(s);
                int posto[91];
                for (int y = 0; y <= 90; ++y) posto[y] = Inizio[op][n][y];
                for (int i = 0; i < Costanti; ++i) Indici[op][n][posto[Valore[op][n][i]]++] = static_cast<std::uint8_t>(i);
            }
    }
};

const Tabelle& Tab()
{
    static const Tabelle t;
    return t;
}

// The counters of one position pair by first operation, first constant i, second
// operation, second constant: the three second operations of a first number x are one
// run of G (G[x][op2][j]), added to one run of counters.
constexpr int Corsa = 3 * Larghezza;
std::size_t Riga(int k, int i)
{
    return (static_cast<std::size_t>(Op1[k]) * Costanti + static_cast<std::size_t>(i)) * 3 + static_cast<std::size_t>(Op2[k]);
}

// The rows of one position pair for a chunk of n occurrences: for occurrence o, each first
// operation and first constant i, the run G_o[first number] added to the pair's counters.
// A first operation's counters take every occurrence of the chunk in turn, so that they
// stay in the first-level cache meanwhile.
template <class L>
[[gnu::always_inline]] inline void SommaCoppiaT(L* __restrict blocco, const L* const* gs, const std::uint8_t* xs,
                                                int n, const std::uint8_t* valori)
{
    for (int op1 = 0; op1 < 3; ++op1) {
        L* __restrict corse = blocco + static_cast<std::size_t>(op1) * Costanti * Corsa;
        for (int o = 0; o < n; ++o) {
            const std::uint8_t* primi =
                valori + (static_cast<std::size_t>(op1) * 91 + static_cast<std::size_t>(xs[o])) * Costanti;
            const L* g = gs[o];
            for (int i = 0; i < Costanti; ++i) {
                L* __restrict corsa = corse + static_cast<std::size_t>(i) * Corsa;
                const L* __restrict da = g + static_cast<std::size_t>(primi[i]) * Corsa;
                for (int j = 0; j < Corsa; ++j) corsa[j] = static_cast<L>(corsa[j] + da[j]);
            }
        }
    }
}

// Where the 16-bit kernel leaves a summed row: in the counters, or poured into the 32-bit
// totals (added, or written as their first value) with the counters left behind.
enum class Uscita : std::uint8_t { Corsie, Versa, Scrivi };

// The 16-bit counters, the other way round: a row of counters (first operation, first
// constant) is held in registers while every occurrence of the chunk adds its run of G to
// it, and leaves once, so that the counters cost no traffic per occurrence. A run is 144
// lanes, nine vectors. The runs come from the chunk's G tables in the second-level cache:
// while a row is summed, the runs of the next row are fetched ahead. daZero: the row starts
// from 0 (the counters were poured, or are new) instead of the counters.
STELLVORO_KERNEL void SommaCoppia(std::uint16_t* blocco, std::uint32_t* totali, bool daZero, Uscita uscita,
                                  const std::uint16_t* const* gs, const std::uint8_t* xs, int n, const std::uint8_t* valori)
{
    typedef std::uint16_t Vettore __attribute__((vector_size(32)));
    typedef std::uint16_t Mezzo __attribute__((vector_size(16)));
    typedef std::uint32_t Largo __attribute__((vector_size(32)));
    constexpr int perVettore = 16, vettori = Corsa / perVettore;
    static_assert(Corsa % perVettore == 0 && vettori == 9);
    for (int op1 = 0; op1 < 3; ++op1) {
        const std::size_t inizio = static_cast<std::size_t>(op1) * Costanti * Corsa;
        const std::uint8_t* tabella = valori + static_cast<std::size_t>(op1) * 91 * Costanti;
        for (int i = 0; i < Costanti; ++i) {
            const std::size_t riga = inizio + static_cast<std::size_t>(i) * Corsa;
            Vettore a[vettori];
#pragma GCC unroll 9
            for (int k = 0; k < vettori; ++k) {
                if (daZero) a[k] = Vettore{};
                else std::memcpy(&a[k], blocco + riga + k * perVettore, sizeof(Vettore));
            }
            for (int o = 0; o < n; ++o) {
                const std::uint8_t* primi = tabella + static_cast<std::size_t>(xs[o]) * Costanti;
                const std::uint16_t* da = gs[o] + static_cast<std::size_t>(primi[i]) * Corsa;
                if (i + 1 < Costanti) {
                    const auto* poi = reinterpret_cast<const char*>(gs[o] + static_cast<std::size_t>(primi[i + 1]) * Corsa);
#pragma GCC unroll 5
                    for (int b = 0; b < Corsa * 2; b += 64) __builtin_prefetch(poi + b);
                }
#pragma GCC unroll 9
                for (int k = 0; k < vettori; ++k) {
                    Vettore t;
                    std::memcpy(&t, da + k * perVettore, sizeof t);
                    a[k] += t;
                }
            }
            if (uscita == Uscita::Corsie) {
#pragma GCC unroll 9
                for (int k = 0; k < vettori; ++k) std::memcpy(blocco + riga + k * perVettore, &a[k], sizeof(Vettore));
                continue;
            }
            // (won << 8 | hits) into (won << 16 | hits), eight lanes at a time.
#pragma GCC unroll 18
            for (int k = 0; k < 2 * vettori; ++k) {
                Mezzo m;
                std::memcpy(&m, reinterpret_cast<const char*>(a) + k * sizeof(Mezzo), sizeof m);
                Largo x = __builtin_convertvector(m, Largo);
                x = (x & 0xFFu) | ((x & 0xFF00u) << 8);
                std::uint32_t* dove = totali + riga + static_cast<std::size_t>(k) * 8;
                if (uscita == Uscita::Versa) {
                    Largo t;
                    std::memcpy(&t, dove, sizeof t);
                    x += t;
                }
                std::memcpy(dove, &x, sizeof x);
            }
        }
    }
}
STELLVORO_KERNEL void SommaCoppia(std::uint32_t* blocco, const std::uint32_t* const* gs, const std::uint8_t* xs, int n,
                                  const std::uint8_t* valori)
{
    SommaCoppiaT(blocco, gs, xs, n, valori);
}
void SommaCoppia(std::uint64_t* blocco, const std::uint64_t* const* gs, const std::uint8_t* xs, int n,
                 const std::uint8_t* valori)
{
    SommaCoppiaT(blocco, gs, xs, n, valori);
}

// G of one occurrence from its window's ambo table w: row x holds at y (1..90) what the
// ambo of x and y came out, and again at y + 90, so that a run of results going round 90
// is one run of the row; zero but for the ambi drawn. G[x][op][j] = w[x][formula j of op
// on xp]: for "+" the run from xp, for "-" the run down from xp + 89, for "x" a lookup.
// Rows 0 and the padding lanes of G are never written.
constexpr std::size_t StrideW = 192;
template <class L>
STELLVORO_CICLO void RaccogliG(L* __restrict g, const L* __restrict w, const std::uint8_t* valori, int xp)
{
    const std::uint8_t* per = valori + (2 * 91 + static_cast<std::size_t>(xp)) * Costanti;
    for (int x = 1; x <= 90; ++x) {
        const L* __restrict da = w + static_cast<std::size_t>(x) * StrideW;
        L* __restrict piu = g + static_cast<std::size_t>(x) * Corsa;
        L* __restrict meno = piu + Larghezza;
        L* __restrict prodotto = meno + Larghezza;
        const L* __restrict su = da + xp;
        const L* __restrict giu = da + xp + 89;
        for (int j = 0; j < Costanti; ++j) piu[j] = su[j];
        for (int j = 0; j < Costanti; ++j) meno[j] = giu[-j];
        for (int j = 0; j < Costanti; ++j) prodotto[j] = da[per[j]];
    }
}

// How many of the 45 lanes of a row hold more than t hits, and the best of those (a lane
// orders as (won, hits)); the cut-off of the ranking, at 16 lanes an instruction.
// The padding lanes hold 0 and never pass. M is 16- or 32-bit: 32 bytes of lanes at a time.
template <class M>
[[gnu::always_inline]] inline std::size_t SopraTaglioT(const M* __restrict riga, M t, M& migliore)
{
    typedef M Vettore __attribute__((vector_size(32)));
    constexpr int perVettore = static_cast<int>(32 / sizeof(M));
    constexpr auto capienza = static_cast<M>(CorsiaDoppia<M>::Capienza);
    Vettore n{}, m{};
    for (int j = 0; j < Larghezza; j += perVettore) {
        Vettore x;
        std::memcpy(&x, riga + j, sizeof x);
        const auto passa = reinterpret_cast<Vettore>((x & capienza) > t);   // all ones where it passes
        n -= passa;
        m = m > (x & passa) ? m : (x & passa);
    }
    std::size_t conta = 0;
    M meglio = 0;
    for (int l = 0; l < perVettore; ++l) {
        conta += n[l];
        meglio = std::max(meglio, static_cast<M>(m[l]));
    }
    migliore = meglio;
    return conta;
}
STELLVORO_KERNEL std::size_t SopraTaglio(const std::uint16_t* riga, std::uint16_t t, std::uint16_t& migliore)
{
    return SopraTaglioT(riga, t, migliore);
}
STELLVORO_KERNEL std::size_t SopraTaglio(const std::uint32_t* riga, std::uint32_t t, std::uint32_t& migliore)
{
    return SopraTaglioT(riga, t, migliore);
}
std::size_t SopraTaglio(const std::uint64_t* riga, std::uint64_t t, std::uint64_t& migliore)
{
    constexpr auto capienza = CorsiaDoppia<std::uint64_t>::Capienza;
    std::size_t n = 0;
    migliore = 0;
    for (int j = 0; j < Costanti; ++j)
        if ((riga[j] & capienza) > t) {
            ++n;
            migliore = std::max(migliore, riga[j]);
        }
    return n;
}
// The same with a cut-off below 0: every lane passes.
template <class M>
std::size_t SopraTaglioOgni(const M* riga, M& migliore)
{
    migliore = *std::max_element(riga, riga + Costanti);
    return Costanti;
}

// A buffer kept from one lower position to the next, aligned to a cache line, so that no
// two threads' counters share one: as the last use left it, or zeroed.
class Riserva {
public:
    template <class T>
    T* Prendi(std::size_t n)
    {
        const std::size_t byte = n * sizeof(T);
        if (spazio_.size() < byte + 64) spazio_.resize(byte + 64);
        void* p = spazio_.data();
        std::size_t libero = spazio_.size();
        std::align(64, byte, p, libero);
        return static_cast<T*>(p);
    }
    template <class T>
    T* Azzerata(std::size_t n)
    {
        T* p = Prendi<T>(n);
        std::memset(p, 0, n * sizeof(T));
        return p;
    }

private:
    std::vector<std::byte> spazio_;
};

// One occurrence: its draw and the ambi drawn in its window.
struct Occorrenza {
    std::int32_t Record = 0;
    std::size_t Primo = 0, Quanti = 0;   // its ambi in the value's list
    std::int32_t Massimo = 0;            // the largest hit count of one ambo
};

// The best items of one lower position, and how many passed the cut-off.
struct Elenco {
    std::size_t Passati = 0;
    std::vector<Classifica::Voce> Migliori;
};

// The listing order of a candidate within its lower position: q, then the first
// constant, then the second, then the combination.
std::int64_t Indice(int q, int c1, int c2, int k) { return ((static_cast<std::int64_t>(q) * 46 + c1) * 46 + c2) * 9 + k; }

// What a spia value scores: per lower position, its listed candidates ranked.
class Punteggio {
public:
    Punteggio(const ParametriRicerca& p, const EstrazioniCaricate& e, const std::vector<Occorrenza>& occ,
              const std::vector<FinestraColpi::Ambo>& ambi)
        : p_(p), e_(e), occ_(occ), ambi_(ambi)
    {
        if (p_.SoloPosizionale) SoloPosizioni();
    }

    // The q that can be listed with lower position p (0-based indexes): higher, on
    // another wheel, with a number in the earliest occurrence.
    std::vector<int> Alte(int p) const
    {
        std::vector<int> qs;
        const std::uint8_t* prima = e_.Riga(occ_.back().Record);
        for (int q = p + 1; q < 55; ++q)
            if (q / 5 != p / 5 && prima[q] != 0) qs.push_back(q);
        return qs;
    }

    // Ranks the candidates of lower position p above the cut-off. False when stopped.
    template <class Controllo>
    bool Ordina(int p, std::int64_t taglio, std::size_t quante, Elenco& esito, Controllo&& controlla)
    {
        const auto qs = Alte(p);
        esito = {};
        if (qs.empty()) return true;
        Classifica::Selezione sel(quante);
        std::size_t passati = 0;
        if (p_.SoloPosizionale) {
            for (int q : qs) {
                const std::size_t coppia = static_cast<std::size_t>(p) * 55 + static_cast<std::size_t>(q);
                if (colpi_[coppia] > taglio) sel.Aggiungi({vinti_[coppia], colpi_[coppia], Indice(q, 0, 0, 0)});
            }
            passati = sel.Offerte();
        } else {
            std::int32_t massimo = 0;
            for (const auto& o : occ_) massimo = std::max(massimo, o.Massimo);
            bool ok;
            if (massimo <= 0xFF) ok = Conta<std::uint16_t>(p, qs, taglio, sel, passati, controlla);
            else if (massimo <= 0xFFFF) ok = Conta<std::uint32_t>(p, qs, taglio, sel, passati, controlla);
            else ok = Conta<std::uint64_t>(p, qs, taglio, sel, passati, controlla);
            if (!ok) return false;
        }
        esito.Passati = passati;
        esito.Migliori = sel.Ordinate();
        return true;
    }

private:
    // "Solo posizione sul q.e.": one candidate per pair, the two drawn numbers themselves
    // (the second, when equal, stands for the first's vertibile). Scored for every pair at once.
    void SoloPosizioni()
    {
        vinti_.assign(55 * 55, 0);
        colpi_.assign(55 * 55, 0);
        std::vector<std::int32_t> volte(91 * 91, 0);
        auto cella = [](int a, int b) { return static_cast<std::size_t>(std::min(a, b)) * 91 + static_cast<std::size_t>(std::max(a, b)); };
        for (const auto& o : occ_) {
            for (std::size_t i = o.Primo; i < o.Primo + o.Quanti; ++i) volte[cella(ambi_[i].A, ambi_[i].B)] = ambi_[i].Volte;
            const std::uint8_t* s = e_.Riga(o.Record);
            for (int p = 0; p < 55; ++p)
                for (int q = p + 1; q < 55; ++q) {
                    if (q / 5 == p / 5 || s[q] == 0) continue;
                    const int x = s[q];
                    const int y = s[p] == x ? Vertibile(x) : s[p];
                    const std::int32_t h = volte[cella(x, y)];
                    const std::size_t coppia = static_cast<std::size_t>(p) * 55 + static_cast<std::size_t>(q);
                    colpi_[coppia] += h;
                    vinti_[coppia] += h > 0 ? 1 : 0;
                }
            for (std::size_t i = o.Primo; i < o.Primo + o.Quanti; ++i) volte[cella(ambi_[i].A, ambi_[i].B)] = 0;
        }
    }

    // Ranks the rows of one q block kept in lanes of M (a lane orders as (won, hits)).
    template <class M>
    void ClassificaCorsie(const M* blocco, int q, std::int64_t taglio, Classifica::Selezione& sel, std::size_t& passati)
    {
        using Corsia = CorsiaDoppia<M>;
        if (taglio >= static_cast<std::int64_t>(Corsia::Capienza)) return;   // no lane holds more hits
        for (int k = 0; k < Combinazioni; ++k)
            for (int i = 0; i < Costanti; ++i) {
                const M* riga = blocco + Riga(k, i) * Larghezza;
                M migliore = 0;
                const std::size_t n = taglio >= 0 ? SopraTaglio(riga, static_cast<M>(taglio), migliore)
                                                  : SopraTaglioOgni(riga, migliore);
                passati += n;
                if (n == 0 || !sel.Entrerebbe(Corsia::Vinti(migliore), Corsia::Colpi(migliore))) continue;
                for (int j = 0; j < Costanti; ++j)
                    if (Corsia::Colpi(riga[j]) > taglio)
                        sel.Aggiungi({Corsia::Vinti(riga[j]), Corsia::Colpi(riga[j]),
                                      Indice(q, Costante(Op1[k], i), Costante(Op2[k], j), k)});
            }
    }

    // The same on totals kept in 32- and 64-bit counters, 45 to a row.
    void ClassificaLarghi(const std::int32_t* vinti, const std::int64_t* colpi, int q, std::int64_t taglio,
                          Classifica::Selezione& sel, std::size_t& passati)
    {
        for (int k = 0; k < Combinazioni; ++k)
            for (int i = 0; i < Costanti; ++i) {
                const std::size_t r = Riga(k, i) * Costanti;
                const std::int32_t* v = vinti + r;
                const std::int64_t* h = colpi + r;
                std::size_t n = 0;
                std::int32_t vMax = 0;
                for (int j = 0; j < Costanti; ++j) {
                    const bool passa = h[j] > taglio;
                    n += passa ? 1 : 0;
                    vMax = std::max(vMax, passa ? v[j] : 0);
                }
                passati += n;
                if (n == 0 || !sel.Entrerebbe(vMax, std::numeric_limits<std::int64_t>::max())) continue;
                for (int j = 0; j < Costanti; ++j)
                    if (h[j] > taglio) sel.Aggiungi({v[j], h[j], Indice(q, Costante(Op1[k], i), Costante(Op2[k], j), k)});
            }
    }

    // Won in the high half of a lane, hits in the low half (CorsiaDoppia). The lanes of a
    // block are poured into totals before a chunk could overflow them: 32-bit lanes when
    // the whole run fits their halves, else 32- and 64-bit counters.
    template <class L>
    bool Conta(int p, const std::vector<int>& qs, std::int64_t taglio, Classifica::Selezione& sel,
               std::size_t& passati, auto& controlla)
    {
        using Corsia = CorsiaDoppia<L>;
        constexpr std::uint64_t capienza = Corsia::Capienza;
        const Tabelle& t = Tab();
        const std::uint8_t* valori = &t.Valore[0][0][0];
        const std::size_t nq = qs.size();

        // The occurrences that add something, and those before which the lanes are poured.
        std::vector<const Occorrenza*> usate;
        std::vector<char> versaPrima;
        std::uint64_t inSospeso = 0, sommaMassimi = 0, totaleMassimi = 0;
        bool versa = false;
        for (const auto& o : occ_) {
            if (o.Quanti == 0) continue;   // nothing came out: nothing to add
            const bool pieno = inSospeso == capienza || sommaMassimi + static_cast<std::uint64_t>(o.Massimo) > capienza;
            if (pieno) inSospeso = sommaMassimi = 0;
            versa = versa || pieno;
            usate.push_back(&o);
            versaPrima.push_back(pieno ? 1 : 0);
            ++inSospeso;
            sommaMassimi += static_cast<std::uint64_t>(o.Massimo);
            totaleMassimi += static_cast<std::uint64_t>(o.Massimo);
        }
        const bool in32 = versa && sizeof(L) == 2 && usate.size() <= CorsiaDoppia<std::uint32_t>::Capienza &&
                          totaleMassimi <= CorsiaDoppia<std::uint32_t>::Capienza;

        // A q block starts from 0 with its first chunk, and its totals are written by its first
        // pour, while they are in cache.
        L* blocchi = riservaBlocchi_.Prendi<L>(nq * CorsieCoppia);
        std::uint32_t* totali = in32 ? riservaTotali_.Prendi<std::uint32_t>(nq * CorsieCoppia) : nullptr;
        std::int32_t* vinti = nullptr;
        std::int64_t* colpi = nullptr;
        if (versa && !in32) {
            vinti = riservaVinti_.Prendi<std::int32_t>(nq * RigheCoppia * Costanti);
            colpi = riservaColpi_.Prendi<std::int64_t>(nq * RigheCoppia * Costanti);
        }
        // The 64-bit counters' path: a block's lanes poured into them, and emptied.
        std::vector<char> versato(nq, 0);
        auto versaBlocco = [&](std::size_t qi) {
            L* b = blocchi + qi * CorsieCoppia;
            const std::size_t base = qi * RigheCoppia * Costanti;
            if (!versato[qi]) {
                versato[qi] = 1;
                std::fill(vinti + base, vinti + base + RigheCoppia * Costanti, 0);
                std::fill(colpi + base, colpi + base + RigheCoppia * Costanti, 0);
            }
            for (int r = 0; r < RigheCoppia; ++r) {
                L* riga = b + static_cast<std::size_t>(r) * Larghezza;
                for (int j = 0; j < Costanti; ++j) {
                    const std::size_t x = base + static_cast<std::size_t>(r) * Costanti + static_cast<std::size_t>(j);
                    vinti[x] += Corsia::Vinti(riga[j]);
                    colpi[x] += Corsia::Colpi(riga[j]);
                }
                std::fill(riga, riga + Larghezza, L{0});
            }
        };
        auto classifica = [&](std::size_t qi) {
            const int q = qs[qi];
            if (in32) return ClassificaCorsie(totali + qi * CorsieCoppia, q, taglio, sel, passati);
            if (!versa) return ClassificaCorsie(blocchi + qi * CorsieCoppia, q, taglio, sel, passati);
            versaBlocco(qi);
            const std::size_t base = qi * RigheCoppia * Costanti;
            ClassificaLarghi(vinti + base, colpi + base, q, taglio, sel, passati);
        };

        // The chunks: as many G tables as fit in about half a megabyte.
        const std::size_t perBlocco = std::max<std::size_t>(2, (std::size_t{1} << 19) / (CorsieG * sizeof(L)));
        // G's row 0 and padding lanes are never written: zeroed once for the lane type.
        L* g = tipoG_ == sizeof(L) ? riservaG_.Prendi<L>(perBlocco * CorsieG) : riservaG_.Azzerata<L>(perBlocco * CorsieG);
        tipoG_ = sizeof(L);
        L* w = riservaW_.Azzerata<L>(91 * StrideW);
        std::vector<const L*> gs(perBlocco);
        std::vector<std::uint8_t> xs(perBlocco);

        passati = 0;
        if (usate.empty()) {
            std::memset(blocchi, 0, nq * CorsieCoppia * sizeof(L));
            for (std::size_t qi = 0; qi < nq; ++qi) classifica(qi);
        }
        if constexpr (sizeof(L) == 2) PreparaCelle();
        bool primoVersamento = true;   // the totals are still to be written
        for (std::size_t inizio = 0; inizio < usate.size();) {
            std::size_t fine = inizio + 1;
            while (fine < usate.size() && fine - inizio < perBlocco && !versaPrima[fine]) ++fine;
            if (!controlla()) return false;
            // G of each occurrence of the chunk.
            for (std::size_t u = inizio; u < fine; ++u) {
                const Occorrenza& o = *usate[u];
                if constexpr (sizeof(L) == 2) {
                    const std::size_t k = static_cast<std::size_t>(&o - occ_.data());
                    for (std::size_t i = inizioSegni_[k]; i < inizioSegni_[k + 1]; ++i) {
                        L* cella = w + (segni_[i] >> 8);
                        cella[0] = cella[90] = Corsia::Vinta(static_cast<std::int32_t>(segni_[i] & 0xFFu));
                    }
                } else {
                    auto segna = [&](int x, int y, L valore) {
                        L* riga = w + static_cast<std::size_t>(x) * StrideW;
                        riga[y] = riga[y + 90] = valore;
                    };
                    for (std::size_t i = o.Primo; i < o.Primo + o.Quanti; ++i) {
                        const auto& a = ambi_[i];
                        const L valore = Corsia::Vinta(a.Volte);
                        segna(a.A, a.B, valore);
                        segna(a.B, a.A, valore);
                        if (Vertibile(a.A) == a.B) {   // a second number equal to the first stands for its vertibile
                            segna(a.A, a.A, valore);
                            segna(a.B, a.B, valore);
                        }
                    }
                }
                RaccogliG(g + (u - inizio) * CorsieG, w, valori, e_.Riga(o.Record)[p]);
                std::memset(w, 0, 91 * StrideW * sizeof(L));
            }
            const bool ultimo = fine == usate.size();
            // With 32-bit totals the kernel pours a block's rows itself, from its registers, as
            // the last chunk before a pour leaves them; the next chunk starts from 0.
            const bool apreVersamento = inizio == 0 || versaPrima[inizio];
            const bool chiudeVersamento = ultimo || versaPrima[fine];
            for (std::size_t qi = 0; qi < nq; ++qi) {
                if (!controlla()) return false;
                int n = 0;
                for (std::size_t u = inizio; u < fine; ++u) {
                    const int xq = e_.Riga(usate[u]->Record)[qs[qi]];
                    if (xq == 0) continue;   // no number at q in this draw: the pair gives nothing
                    gs[static_cast<std::size_t>(n)] = g + (u - inizio) * CorsieG;
                    xs[static_cast<std::size_t>(n)] = static_cast<std::uint8_t>(xq);
                    ++n;
                }
                L* blocco = blocchi + qi * CorsieCoppia;
                if constexpr (sizeof(L) == 2) {
                    if (in32) {
                        const Uscita uscita = !chiudeVersamento ? Uscita::Corsie : primoVersamento ? Uscita::Scrivi : Uscita::Versa;
                        SommaCoppia(blocco, totali + qi * CorsieCoppia, apreVersamento, uscita, gs.data(), xs.data(), n, valori);
                    } else {
                        if (versaPrima[inizio] && inizio > 0) versaBlocco(qi);
                        SommaCoppia(blocco, nullptr, inizio == 0, Uscita::Corsie, gs.data(), xs.data(), n, valori);
                    }
                } else {
                    if (inizio == 0) std::memset(blocco, 0, CorsieCoppia * sizeof(L));
                    if (versaPrima[inizio] && inizio > 0) versaBlocco(qi);
                    SommaCoppia(blocco, gs.data(), xs.data(), n, valori);
                }
                if (ultimo) classifica(qi);
            }
            if (chiudeVersamento) primoVersamento = false;
            inizio = fine;
        }
        return true;
    }

    // The cells of the window's ambo table each occurrence writes, for lanes of 16 bits (hits
    // up to 255): its row and column (x * StrideW + y) above 8 bits, the hits below, listed
    // once for every lower position. A second number equal to the first stands for its vertibile.
    void PreparaCelle()
    {
        if (!inizioSegni_.empty()) return;
        inizioSegni_.reserve(occ_.size() + 1);
        for (const auto& o : occ_) {
            inizioSegni_.push_back(segni_.size());
            for (std::size_t i = o.Primo; i < o.Primo + o.Quanti; ++i) {
                const auto& a = ambi_[i];
                auto segna = [&](int x, int y) {
                    segni_.push_back(static_cast<std::uint32_t>(static_cast<std::size_t>(x) * StrideW + static_cast<std::size_t>(y)) << 8 |
                                     static_cast<std::uint32_t>(a.Volte));
                };
                segna(a.A, a.B);
                segna(a.B, a.A);
                if (Vertibile(a.A) == a.B) {
                    segna(a.A, a.A);
                    segna(a.B, a.B);
                }
            }
        }
        inizioSegni_.push_back(segni_.size());
    }

    const ParametriRicerca& p_;
    const EstrazioniCaricate& e_;
    const std::vector<Occorrenza>& occ_;
    const std::vector<FinestraColpi::Ambo>& ambi_;
    std::vector<std::int32_t> vinti_;   // "Solo posizione sul q.e.": per pair
    std::vector<std::int64_t> colpi_;
    std::vector<std::uint32_t> segni_;        // PreparaCelle
    std::vector<std::size_t> inizioSegni_;    // per occurrence, and the end
    Riserva riservaBlocchi_, riservaTotali_, riservaVinti_, riservaColpi_, riservaG_, riservaW_;
    std::size_t tipoG_ = 0;   // the lane size G was zeroed for
};

std::string Posto(int i)
{
    return Formato::ConSegno(i % 5 + 1) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(i / 5 + 1)];
}

// The work item of a ranked candidate of lower position p.
VoceLavoro Candidato(const ParametriRicerca& par, int p, const Classifica::Voce& v, int valore, int posizioneSpia)
{
    const int k = static_cast<int>(v.Indice % 9);
    const int c2 = static_cast<int>(v.Indice / 9 % 46);
    const int c1 = static_cast<int>(v.Indice / (9 * 46) % 46);
    const int q = static_cast<int>(v.Indice / (9 * 46 * 46));
    const char op1 = Segni[Op1[k]], op2 = Segni[Op2[k]];
    VoceLavoro w;
    w.Presenze = v.Presenze;
    w.Quantita = v.Quantita;
    if (par.SoloPosizionale) {
        w.Descrizione = Posto(q) + " e " + Posto(p);
    } else {
        w.Descrizione = Posto(q) + " " + op1 + " " + Formato::Chiocciole(std::to_string(c1), 2) + " e " + Posto(p) + " " +
                        op2 + " " + Formato::Chiocciole(std::to_string(c2), 2);
    }
    PartiCodice parti;
    parti.Core = ScriviCoreAmbi({MetaAmbo{q % 5 + 1, q / 5 + 1, op1, c1}, MetaAmbo{p % 5 + 1, p / 5 + 1, op2, c2}});
    parti.Spia = valore;
    parti.Coda = posizioneSpia;
    for (std::size_t i = 0; i < 5; ++i) parti.Maschera[i] = par.Maschera.size() > i && par.Maschera[i] == '1';
    w.Codice = ScriviCodice(FormaPer(TipoRicerca::Ambi, par.TipoSpia), parti);
    return w;
}

// What the scan and the scoring of one spia value give (each value written by its own
// thread, on cache lines of its own).
struct alignas(64) EsitoValore {
    bool Completo = false;                // scanned and scored to the end
    std::vector<RigaUscita> Uscite;       // its occurrence rows, newest first
    int PosizioneSpia = 0;                // the last spia position its scan recorded, 0 none
    std::int32_t Occorrenze = 0;
    std::vector<Elenco> Elenchi;          // per lower position
};

// Scans the period for the spia value v and scores its candidates, lower position by lower
// position. scansione(fatto, totale) is polled at every draw of the scan, controllo(lp)
// before each lower position and at each of its occurrences (false: stop, e stays
// incomplete); finite(n) is told of n lower positions finished (all 55 when nothing occurred).
template <class Scansione, class Controllo, class Finite>
void ValutaValore(const ContestoRicerca& c, int v, std::size_t quante, EsitoValore& e, Scansione&& scansione,
                  Controllo&& controllo, Finite&& finite)
{
    const ParametriRicerca& p = *c.Parametri;
    const EstrazioniCaricate& E = *c.Estrazioni;
    FinestraColpi finestra(E, p.RuoteGioco, p.Colpi, p.FinePeriodo);
    std::vector<Occorrenza> occ;
    std::vector<FinestraColpi::Ambo> ambi;
    // The scan, newest draw first.
    const std::int64_t totale = p.PerSortite ? p.Sortite : static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo;
    for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
        const std::int64_t fatto = p.PerSortite ? static_cast<std::int64_t>(occ.size()) : p.FinePeriodo - d;
        if (!scansione(fatto, totale)) return;
        if (!EstrazioneDaEsaminare(c, d)) continue;
        if (p.PerSortite && static_cast<std::int64_t>(occ.size()) >= p.Sortite) break;
        const std::uint8_t* riga = E.Riga(d);
        for (int w = 1; w <= 11; ++w) {
            if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
            int pos = 0;
            if (!SpiaSullaRuota(p, riga + (w - 1) * 5, v, pos)) continue;
            if (pos > 0) e.PosizioneSpia = pos;
            e.Uscite.push_back(RigaOccorrenza(c, d, w, v, pos));
            finestra.Calcola(d);
            Occorrenza o;
            o.Record = d;
            o.Primo = ambi.size();
            o.Quanti = finestra.Ambi().size();
            o.Massimo = finestra.MassimoAmbo();
            ambi.insert(ambi.end(), finestra.Ambi().begin(), finestra.Ambi().end());
            occ.push_back(o);
            break;
        }
    }
    e.Occorrenze = static_cast<std::int32_t>(occ.size());

    // Scoring and ranking, lower position by lower position.
    e.Elenchi.assign(55, {});
    if (occ.empty()) {
        finite(55);
    } else {
        std::int64_t taglio = p.IndiceMensileScelto == 22 ? TaglioPerFasce(e.Occorrenze, 9) : 2;
        Punteggio punti(p, E, occ, ambi);
        for (int lp = 0; lp < 55; ++lp) {
            auto controlla = [&] { return controllo(lp); };
            if (!controlla()) return;
            if (!punti.Ordina(lp, taglio, quante, e.Elenchi[static_cast<std::size_t>(lp)], controlla)) return;
            const std::size_t n = e.Elenchi[static_cast<std::size_t>(lp)].Passati;
            if (p.IndiceMensileScelto == 22) taglio += n >= 10001 && n <= 10000000 ? 2 : n >= 1001 ? 1 : 0;
            else taglio += n >= 1001 && n <= 10000000 ? 1 : 0;
            finite(1);
        }
    }
    e.Completo = true;
}

// The listing pass of a scored value: the best items of each lower position reach the
// list. controllo(lp) is polled before each lower position; false when it stopped.
template <class Controllo>
bool ElencaValore(const ParametriRicerca& p, int v, const EsitoValore& e, int posizioneSpia,
                  std::vector<RisultatoAlgoritmo>& lista, Controllo&& controllo)
{
    for (int lp = 0; lp < 55; ++lp) {
        if (!controllo(lp)) return false;
        std::vector<RisultatoAlgoritmo> nuovi;
        for (const auto& x : e.Elenchi[static_cast<std::size_t>(lp)].Migliori)
            nuovi.push_back(VoceRisultato(Candidato(p, lp, x, v, posizioneSpia), e.Occorrenze, v, p.SoloIndiceMensile));
        InserisciRisultati(lista, std::move(nuovi));
    }
    return true;
}

// With every value in turn: the values are scanned and scored on the run's threads, and
// merged in value order (the spia position of the codes runs on through the values). A
// stop keeps the values finished before the one in hand, each value's best in the result
// list as in the hidden one, and their rows.
RisultatoRicerca TuttiINumeri(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    std::vector<EsitoValore> esiti(static_cast<std::size_t>(std::max(0, p.SpiaA - p.SpiaDa + 1)));
    const std::size_t tenuti = ValoriInParallelo(c, avanzamento, 55, [&](int v, Parallelo::Segnale& s) {
        auto continua = [&s](auto&&...) { return s.Continua(); };
        EsitoValore& e = esiti[static_cast<std::size_t>(v - p.SpiaDa)];
        ValutaValore(c, v, 1, e, continua, continua, [&s](int n) { s.Fatti(n); });
        return e.Completo;
    });

    RisultatoRicerca r;
    int posizioneSpia = 0;   // as the last occurrence that recorded one left it, for the whole run
    for (std::size_t i = 0; i < tenuti; ++i) {
        EsitoValore& e = esiti[i];
        const int v = p.SpiaDa + static_cast<int>(i);
        r.Uscite.insert(r.Uscite.end(), std::make_move_iterator(e.Uscite.begin()), std::make_move_iterator(e.Uscite.end()));
        if (e.PosizioneSpia > 0) posizioneSpia = e.PosizioneSpia;
        std::vector<RisultatoAlgoritmo> lista;
        ElencaValore(p, v, e, posizioneSpia, lista, [](int) { return true; });
        if (!lista.empty()) r.Parcheggiati.push_back(lista.front());
        e = {};
    }
    OrdinaPerRecord(r.Uscite);
    // Every value's best, by value.
    r.Risultati = r.Parcheggiati;
    if (tenuti < esiti.size()) {
        r.Interrotto = true;
        r.Parziale = true;
        return r;
    }
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace

RisultatoRicerca CercaAlgoritmiAmbi(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    if (p.TuttiINumeri) return TuttiINumeri(c, avanzamento);
    // One value (a fixed one, or 1 with "Solo indice mensile").
    RisultatoRicerca r;
    auto fermato = [&r] {
        r.Interrotto = true;
        r.Parziale = true;
        OrdinaPerRecord(r.Uscite);
        return r;
    };
    const std::size_t quante = p.SoloIndiceMensile ? 1 : 15;
    for (int v = p.SpiaDa; v <= p.SpiaA; ++v) {
        AnnunciaFase(c, FaseAnalisi(v));
        // One cadence per stage: the scan's items take nanoseconds, the scoring's microseconds.
        Cadenza avanti(avanzamento, c.IntervalloAvanzamento);
        Cadenza punteggio(avanzamento, c.IntervalloAvanzamento);
        EsitoValore e;
        ValutaValore(
            c, v, quante, e, [&](std::int64_t fatto, std::int64_t totale) { return avanti(fatto, totale); },
            [&](int lp) { return punteggio(lp, 55); }, [](int) {});
        r.Uscite.insert(r.Uscite.end(), e.Uscite.begin(), e.Uscite.end());
        if (!e.Completo) return fermato();

        // Listing: the best items of each lower position reach the result list.
        AnnunciaFase(c, FaseOrdinamento(v));
        Cadenza elenco(avanzamento, c.IntervalloAvanzamento);
        if (!ElencaValore(p, v, e, e.PosizioneSpia, r.Risultati, [&](int lp) { return elenco(lp, 55); }))
            return fermato();
        r.Sortite = p.TestoSortite + Formato::ConSegno(e.Occorrenze);
    }
    OrdinaPerRecord(r.Uscite);
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Costruttore
