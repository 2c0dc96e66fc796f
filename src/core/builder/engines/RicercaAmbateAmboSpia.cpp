// The ambata search with an ambo spia. A candidate is an ambata computed from the
// occurrence draw (a drawn number with a constant, or two drawn numbers, by the fuori-90
// operations: 11,825 of them); it scores the occurrences after which its number came out
// on the play wheels within the colpi (presenze) and how many times (quantità).
//
// How it is computed: what a candidate scores after a draw depends only on the draw, so
// every draw holding an occurrence gets one row of counts, one lane per candidate (8 bits,
// or wider when a number can come out more often in a window), worked out once on the
// run's threads; an ambo's tallies are the sums of the rows of its occurrences, an ambo
// seen once takes its draw's ranking as it is. The rows are kept in blocks of 64
// candidates, draw after draw. With every ambo in turn over more rows than a core's cache
// holds, the ambi go in a few groups whose occurrences outnumber the rows many times over:
// every block of a group is summed by one thread over a share of the group's ambi (a block
// some 700 KB for the whole archive, read from memory once per share, then gathered from
// the core's cache), in 8-bit sums widened into 16-bit ones before they could overflow; of
// each ambo's block only its best counts and the lanes that have them are kept, and the
// group's ambi are ranked from those, on the run's threads, merged in ambo order. Otherwise
// the ambi are summed one by one. The ranking keeps only the ties of the best (every ambo)
// or the best 60 (one ambo).
#include "core/builder/engines/RicercaAmbateAmboSpia.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <future>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <system_error>
#include <type_traits>
#include <vector>

#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/engines/CandidatiAmbate.h"
#include "core/base/Classifica.h"
#include "core/builder/engines/Corsie.h"
#include "core/builder/engines/OccorrenzeAmbi.h"

namespace Costruttore {

// ------------------------------------------------------------------ validation

AmboSpia AmboDellaRicerca(const ParametriRicerca& p) { return {p.TuttiINumeri, p.AmboA, p.AmboB}; }

EsitoValidazione ValidaRicercaAmbateAmboSpia(const OpzioniCostruttore& opzioni)
{
    RegoleAmboSpia r;
    r.PosizioniValidita = true;
    r.AmboPrimaDiAzzerare = true;
    r.FuocoSulSecondo = true;
    r.SortiteConSegno = true;
    r.MsgAmbo = MsgAmboSpia;
    return ValidaRicercaAmboSpia(opzioni, r);
}

// ------------------------------------------------------------------ the search

namespace {

using namespace CandidatiAmbata;

// The candidates' lanes in blocks of Larghezza: block b holds, draw after draw, the lanes of
// candidates b * Larghezza .. b * Larghezza + Larghezza - 1 (the last block padded with 0).
constexpr int Larghezza = 64;
constexpr int Blocchi = (CandidatiAmbate + Larghezza - 1) / Larghezza;
constexpr int CorsieRiga = Blocchi * Larghezza;

// The increments of every candidate after each occurrence draw: one row of came-out counts
// a draw (a candidate won when its count is above 0), in lanes of type T, kept block by
// block. Draws after which nothing came out have no row.
template <class T>
class Incrementi {
public:
    // Worked out on the run's threads; the window keeps answering meanwhile (a stop leaves
    // the rows unfinished: no ambo is scored after it).
    // estrazioni: the draws holding an occurrence, in record order (each gets a row).
    Incrementi(const ContestoRicerca& c, const std::vector<std::int32_t>& estrazioni, const Parallelo::Sorveglianza& sorveglia)
    {
        const ParametriRicerca& p = *c.Parametri;
        inizio_ = p.InizioPeriodo;
        posto_.assign(static_cast<std::size_t>(std::max(0, p.FinePeriodo - p.InizioPeriodo + 1)), -1);
        for (std::size_t n = 0; n < estrazioni.size(); ++n)
            posto_[static_cast<std::size_t>(estrazioni[n] - inizio_)] = static_cast<std::int32_t>(n);
        righe_ = estrazioni.size();
        // Left unset: each row is written by its thread, and one left unwritten is never read.
        vettori_.reset(new T[righe_ * CorsieRiga]);
        constexpr std::size_t PerBlocco = 16;
        std::vector<std::uint8_t> fatte(righe_);
        Parallelo::PerOgni(
            (righe_ + PerBlocco - 1) / PerBlocco, c.Thread,
            [&](std::size_t b, Parallelo::Segnale& s) {
                Punteggio punteggio(c);
                // The counts straight in lanes of T (they fit, by the choice of T); the
                // presenze, which the rows do not keep, in a scratch row.
                std::vector<T> P(CorsieRiga), Q(CorsieRiga);
                for (std::size_t n = b * PerBlocco; n < std::min(righe_, (b + 1) * PerBlocco); ++n) {
                    if (!s.Continua()) return;
                    std::fill(Q.begin(), Q.end(), T{0});
                    punteggio.Aggiungi(estrazioni[n], P.data(), Q.data());
                    if (punteggio.Massimo() == 0) continue;   // nothing came out: no row
                    for (std::size_t k = 0; k < Blocchi; ++k)
                        std::copy_n(&Q[k * Larghezza], Larghezza, &vettori_[(k * righe_ + n) * Larghezza]);
                    fatte[n] = 1;
                }
            },
            sorveglia, c.IntervalloAvanzamento);
        for (std::size_t n = 0; n < righe_; ++n)
            if (!fatte[n]) posto_[static_cast<std::size_t>(estrazioni[n] - inizio_)] = -1;
    }
    // The row of record d, -1 when nothing came out after it.
    std::int32_t Riga(std::int32_t d) const { return posto_[static_cast<std::size_t>(d - inizio_)]; }
    // Block b of every row.
    const T* Blocco(std::size_t b) const { return &vettori_[b * righe_ * Larghezza]; }
    std::size_t Righe() const { return righe_; }
    // Row r whole, into v (CorsieRiga lanes).
    void Copia(std::int32_t r, T* v) const
    {
        for (std::size_t b = 0; b < Blocchi; ++b)
            std::copy_n(Blocco(b) + static_cast<std::size_t>(r) * Larghezza, Larghezza, v + b * Larghezza);
    }

private:
    std::int32_t inizio_ = 0;
    std::size_t righe_ = 0;
    std::vector<std::int32_t> posto_;
    std::unique_ptr<T[]> vettori_;
};

// The sums of the rows riga[0..n) of one block: P[k] += 1 where a row's count is above 0,
// Q[k] += the count. The innermost loop of the search, vectorised (with AVX2 where the
// processor has it); P and Q start at 0.
template <class T, class A>
STELLVORO_CICLO inline void SommaBloccoCorsie(const T* __restrict blocco, const std::int32_t* __restrict riga, std::size_t n,
                              A* __restrict P, A* __restrict Q)
{
    for (std::size_t o = 0; o < n; ++o) {
        const T* __restrict v = blocco + static_cast<std::size_t>(riga[o]) * Larghezza;
#pragma GCC unroll 1
        for (int k = 0; k < Larghezza; ++k) {
            const A x = v[k];
            Q[k] = static_cast<A>(Q[k] + x);
            P[k] = static_cast<A>(P[k] + (x != 0 ? 1 : 0));
        }
    }
}
// 8-bit counts summed in 16 bits, all kept in registers: the counts `passi` rows at a time
// in 8-bit sums (as many as cannot pass 255: the most a count can be, into 255), the wins
// 255 rows at a time, then widened into the 16-bit sums. The widening interleaves the
// bytes with zeros, half a register at a time; the lanes are put back in order at the end.
// riga[n .. n + Avanti) must be rows too (they are fetched, not summed).
constexpr std::size_t Avanti = 8;
using Byte32 = std::uint8_t __attribute__((vector_size(32)));
using Parola16 = std::uint16_t __attribute__((vector_size(32)));
STELLVORO_KERNEL void SommaBlocco(const std::uint8_t* blocco, const std::int32_t* riga, std::size_t n, std::size_t passi,
                                  std::uint16_t* P, std::uint16_t* Q)
{
    static_assert(Larghezza == 64);
    passi = std::clamp<std::size_t>(passi, 1, 255);
    const Byte32 zero{}, uno = zero + 1;
    // p[2j] holds the bytes 0-7 and 16-23 of the half j, p[2j + 1] the bytes 8-15 and 24-31.
    Parola16 p[4] = {}, q[4] = {};
    auto allarga = [&zero](const Byte32& x, Parola16& basso, Parola16& alto) {
        basso += reinterpret_cast<Parola16>(__builtin_shufflevector(x, zero, 0, 32, 1, 33, 2, 34, 3, 35, 4, 36, 5, 37, 6, 38, 7, 39,
                                                                    16, 48, 17, 49, 18, 50, 19, 51, 20, 52, 21, 53, 22, 54, 23, 55));
        alto += reinterpret_cast<Parola16>(__builtin_shufflevector(x, zero, 8, 40, 9, 41, 10, 42, 11, 43, 12, 44, 13, 45, 14, 46, 15,
                                                                   47, 24, 56, 25, 57, 26, 58, 27, 59, 28, 60, 29, 61, 30, 62, 31, 63));
    };
    for (std::size_t o = 0; o < n;) {
        const std::size_t fineVinte = std::min(n, o + 255);
        Byte32 p8[2] = {};
        while (o < fineVinte) {
            const std::size_t fine = std::min(fineVinte, o + passi);
            Byte32 q8[2] = {};
            for (; o < fine; ++o) {
                // The rows are scattered: each is fetched some rows ahead.
                __builtin_prefetch(blocco + static_cast<std::size_t>(riga[o + Avanti]) * Larghezza);
                const std::uint8_t* v = blocco + static_cast<std::size_t>(riga[o]) * Larghezza;
                for (int j = 0; j < 2; ++j) {
                    Byte32 x;
                    std::memcpy(&x, v + 32 * j, sizeof x);
                    q8[j] += x;
                    p8[j] += x < uno ? x : uno;   // 1 where the count is above 0
                }
            }
            for (int j = 0; j < 2; ++j) allarga(q8[j], q[2 * j], q[2 * j + 1]);
        }
        for (int j = 0; j < 2; ++j) allarga(p8[j], p[2 * j], p[2 * j + 1]);
    }
    for (int j = 0; j < 2; ++j) {
        const Parola16 p0 = __builtin_shufflevector(p[2 * j], p[2 * j + 1], 0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
        const Parola16 p1 = __builtin_shufflevector(p[2 * j], p[2 * j + 1], 8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31);
        const Parola16 q0 = __builtin_shufflevector(q[2 * j], q[2 * j + 1], 0, 1, 2, 3, 4, 5, 6, 7, 16, 17, 18, 19, 20, 21, 22, 23);
        const Parola16 q1 = __builtin_shufflevector(q[2 * j], q[2 * j + 1], 8, 9, 10, 11, 12, 13, 14, 15, 24, 25, 26, 27, 28, 29, 30, 31);
        std::memcpy(P + 32 * j, &p0, sizeof p0);
        std::memcpy(P + 32 * j + 16, &p1, sizeof p1);
        std::memcpy(Q + 32 * j, &q0, sizeof q0);
        std::memcpy(Q + 32 * j + 16, &q1, sizeof q1);
    }
}
template <class T, class A>
void SommaBlocco(const T* blocco, const std::int32_t* riga, std::size_t n, std::size_t, A* P, A* Q)
{
    std::fill(P, P + Larghezza, A{0});
    std::fill(Q, Q + Larghezza, A{0});
    SommaBloccoCorsie(blocco, riga, n, P, Q);
}

// The place of candidate k in the ranking: its listing order, then k itself.
std::int64_t Ordine(int k)
{
    return static_cast<std::int64_t>(Tab().rango[static_cast<std::size_t>(k)]) * 16384 + k;
}

// The best counts of a work list in one branch-free pass, P and Q side by side in one key.
template <class A>
STELLVORO_CICLO auto Migliore(const A* __restrict P, const A* __restrict Q)
{
    using Chiave = std::conditional_t<sizeof(A) <= 2, std::uint32_t, std::uint64_t>;
    constexpr int bit = sizeof(A) * 8;
    Chiave m = 0;
    for (int k = 0; k < CandidatiAmbate; ++k)
        m = std::max(m, static_cast<Chiave>((static_cast<Chiave>(P[k]) << bit) |
                                            static_cast<Chiave>(static_cast<std::make_unsigned_t<A>>(Q[k]))));
    return m;
}

// The ranked work list of one ambo, as far as the transfer reads it: "Tutti gli ambi" the
// ties of the best (at most 3), a fixed ambo the best 60.
template <class A>
std::vector<Classifica::Voce> Ordina(const A* P, const A* Q, bool tutti)
{
    if (!tutti) {
        Classifica::Selezione s(60);
        for (int k = 0; k < CandidatiAmbate; ++k)
            if (P[k] > 0) s.Aggiungi({static_cast<std::int32_t>(P[k]), static_cast<std::int64_t>(Q[k]), Ordine(k)});
        return s.Ordinate();
    }
    std::int32_t bestP = 0;
    std::int64_t bestQ = 0;
    if constexpr (sizeof(A) <= 4) {
        const auto m = Migliore(P, Q);
        bestP = static_cast<std::int32_t>(m >> (sizeof(A) * 8));
        bestQ = static_cast<std::int64_t>(m & ((decltype(m){1} << (sizeof(A) * 8)) - 1));
    } else {
        for (int k = 0; k < CandidatiAmbate; ++k)
            if (P[k] > bestP || (P[k] == bestP && Q[k] > bestQ)) {
                bestP = static_cast<std::int32_t>(P[k]);
                bestQ = Q[k];
            }
    }
    if (bestP == 0) return {};
    Classifica::Selezione s(3);
    for (int k = 0; k < CandidatiAmbate; ++k)
        if (static_cast<std::int32_t>(P[k]) == bestP && static_cast<std::int64_t>(Q[k]) == bestQ)
            s.Aggiungi({bestP, bestQ, Ordine(k)});
    return s.Ordinate();
}

// The ranking of a single draw's vector (an ambo with one occurrence): the ties of its best.
template <class T>
std::vector<Classifica::Voce> OrdinaUna(const T* v)
{
    T best = 0;
    for (int k = 0; k < CandidatiAmbate; ++k) best = std::max(best, v[k]);
    Classifica::Selezione s(3);
    if (best > 0)
        for (int k = 0; k < CandidatiAmbate; ++k)
            if (v[k] == best) s.Aggiungi({1, static_cast<std::int64_t>(best), Ordine(k)});
    return s.Ordinate();
}

// An item of the result list with the counts it is ranked by.
struct Voce {
    std::int32_t Presenze = 0;
    std::int64_t Quantita = 0;
    RisultatoAlgoritmo Risultato;
};

// Adds the result items of one ambo, from its ranked work list.
void Trasferisci(const ParametriRicerca& p, const std::vector<Classifica::Voce>& ordinate, std::int32_t occorrenze,
                 int i, int j, std::pair<int, int> coda, std::vector<Voce>& voci)
{
    const std::size_t n = p.TuttiINumeri ? Classifica::PariAlPrimo(ordinate, 3) : Classifica::PrimiEPariA(ordinate, 30, 15, 60);
    PartiCodice parti;
    parti.Spia = i;
    parti.Spia2 = j;
    parti.Coda = coda.first;
    parti.Coda2 = coda.second;
    for (std::size_t m = 0; m < 5; ++m) parti.Maschera[m] = p.Maschera.size() > m && p.Maschera[m] == '1';
    const std::string numero = Formato::Chiocciole(std::to_string(i), 2) + "-" + Formato::Chiocciole(std::to_string(j), 2);
    for (std::size_t m = 0; m < n; ++m) {
        VoceLavoro v;
        CoreAmbata core;
        DescriviCandidato(static_cast<int>(ordinate[m].Indice % 16384), p.SoloPosizionale, core, v.Descrizione);
        parti.Core = ScriviCoreAmbata(core, true);
        v.Codice = ScriviCodice(FormaCodice::AmbataAmbo, parti);
        v.Presenze = ordinate[m].Presenze;
        v.Quantita = ordinate[m].Quantita;
        if (m > 0 && ordinate[m].PariA(ordinate[m - 1])) {
            // A tie shows the same counts as the item before it.
            Voce x = voci.back();
            x.Risultato.Testo = std::move(v.Descrizione);
            x.Risultato.Codice = std::move(v.Codice);
            voci.push_back(std::move(x));
            continue;
        }
        voci.push_back({v.Presenze, v.Quantita, VoceRisultato(v, occorrenze, i, false)});
        voci.back().Risultato.SottoVoci[3] = numero;
    }
}

// P[k] += 1 where the row's count is above 0, Q[k] += the count, over one block of a row.
template <class T, class A>
STELLVORO_CICLO void Accumula(A* __restrict P, A* __restrict Q, const T* __restrict v)
{
#pragma GCC unroll 1
    for (int k = 0; k < Larghezza; ++k) {
        const A x = v[k];
        Q[k] = static_cast<A>(Q[k] + x);
        P[k] = static_cast<A>(P[k] + (x != 0 ? 1 : 0));
    }
}

// The ranked work list of an ambo seen in several draws: the sums of their rows, row by row
// (the rows are few enough to stay in cache).
template <class T, class A>
std::vector<Classifica::Voce> Somme(std::vector<A>& P, std::vector<A>& Q, std::span<const OccorrenzaAmbo> o,
                                    const Incrementi<T>& incrementi, bool tutti)
{
    bool vinto = false;
    for (const auto& x : o)
        if (const std::int32_t r = incrementi.Riga(x.Record); r >= 0) {
            if (!vinto) {
                std::fill(P.begin(), P.end(), A{0});
                std::fill(Q.begin(), Q.end(), A{0});
            }
            for (std::size_t b = 0; b < Blocchi; ++b)
                Accumula(&P[b * Larghezza], &Q[b * Larghezza], incrementi.Blocco(b) + static_cast<std::size_t>(r) * Larghezza);
            vinto = true;
        }
    return vinto ? Ordina(P.data(), Q.data(), tutti) : std::vector<Classifica::Voce>{};
}

// The best counts of one block of an ambo's sums: the best presenze and quantità of its
// lanes, and which lanes have them (bit k for lane k). Presenze 0: nothing won in the block.
struct MiglioreBlocco {
    std::uint64_t Quantita = 0;
    std::uint64_t Pari = 0;
    std::uint32_t Presenze = 0;
};

template <class B>
[[gnu::always_inline]] inline MiglioreBlocco MiglioreDi(const B* __restrict P, const B* __restrict Q)
{
    B bp = 0, bq = 0;
    for (int k = 0; k < Larghezza; ++k) bp = std::max(bp, P[k]);
    if (bp == 0) return {};
    for (int k = 0; k < Larghezza; ++k) bq = std::max(bq, P[k] == bp ? Q[k] : B{0});
    // The tied lanes as bytes of 0 or 1, gathered eight at a time into bits.
    alignas(8) std::uint8_t pari[Larghezza];
    for (int k = 0; k < Larghezza; ++k) pari[k] = P[k] == bp && Q[k] == bq ? 1 : 0;
    std::uint64_t bit = 0;
    for (int k = 0; k < Larghezza; k += 8) {
        std::uint64_t x;
        std::memcpy(&x, pari + k, sizeof x);
        bit |= ((x * 0x0102040810204080ULL) >> 56) << k;
    }
    return {static_cast<std::uint64_t>(bq), bit, static_cast<std::uint32_t>(bp)};
}
template <class B>
MiglioreBlocco MiglioreDelBlocco(const B* P, const B* Q)
{
    return MiglioreDi(P, Q);
}
// The same for the 16-bit sums of the summing kernel, in vector registers.
STELLVORO_KERNEL MiglioreBlocco MiglioreDelBlocco(const std::uint16_t* P, const std::uint16_t* Q)
{
    Parola16 p[4], q[4];
    std::memcpy(p, P, sizeof p);
    std::memcpy(q, Q, sizeof q);
    Parola16 m = p[0];
    for (int j = 1; j < 4; ++j) m = m > p[j] ? m : p[j];
    std::uint16_t migliore = 0;
    for (int i = 0; i < 16; ++i) migliore = std::max<std::uint16_t>(migliore, m[i]);
    if (migliore == 0) return {};
    const Parola16 bp = Parola16{} + migliore;
    m = Parola16{};
    for (int j = 0; j < 4; ++j) {
        const Parola16 x = reinterpret_cast<Parola16>(p[j] == bp) & q[j];
        m = m > x ? m : x;
    }
    migliore = 0;
    for (int i = 0; i < 16; ++i) migliore = std::max<std::uint16_t>(migliore, m[i]);
    const Parola16 bq = Parola16{} + migliore;
    // The tied lanes as bytes of 0 or 1, gathered eight at a time into bits.
    std::uint64_t bit = 0;
    for (int j = 0; j < 4; ++j) {
        const Parola16 pari = reinterpret_cast<Parola16>((p[j] == bp) & (q[j] == bq)) & 1;
        const auto byte = __builtin_convertvector(pari, std::uint8_t __attribute__((vector_size(16))));
        std::uint64_t x[2];
        std::memcpy(x, &byte, sizeof x);
        bit |= ((x[0] * 0x0102040810204080ULL) >> 56) << (16 * j);
        bit |= ((x[1] * 0x0102040810204080ULL) >> 56) << (16 * j + 8);
    }
    return {bq[0], bit, bp[0]};
}

// The ranked work list of an ambo of "Tutti gli ambi" from the best counts of its blocks,
// m[b * passo] for block b: the ties of the best, at most 3, as Ordina gives them.
std::vector<Classifica::Voce> OrdinaBlocchi(const MiglioreBlocco* m, std::size_t passo)
{
    std::uint32_t bp = 0;
    std::uint64_t bq = 0;
    for (std::size_t b = 0; b < Blocchi; ++b)
        if (m[b * passo].Presenze > bp || (m[b * passo].Presenze == bp && m[b * passo].Quantita > bq)) {
            bp = m[b * passo].Presenze;
            bq = m[b * passo].Quantita;
        }
    if (bp == 0) return {};
    Classifica::Selezione s(3);
    for (std::size_t b = 0; b < Blocchi; ++b)
        if (m[b * passo].Presenze == bp && m[b * passo].Quantita == bq)
            for (std::uint64_t x = m[b * passo].Pari; x != 0; x &= x - 1)
                s.Aggiungi({static_cast<std::int32_t>(bp), static_cast<std::int64_t>(bq),
                            Ordine(static_cast<int>(b * Larghezza) + __builtin_ctzll(x))});
    return s.Ordinate();
}

// "Tutti gli ambi" over many rows: the ambi primo..ultimo in a few groups of consecutive
// ones, each with some sixty times as many occurrences as rows. A task sums one block over a
// share of a group's ambi seen more than once, in sums of type B: the block (some 700 KB for
// the whole archive) is read once from memory into the core's cache, then every ambo of the
// share gathers its rows from there; of each ambo's block only the best counts and the lanes
// that have them are kept. The group's ambi are then ranked and merged in ambo order, on the
// run's threads. An ambo seen once takes its draw's ranking (perEstrazione, by record from
// the period's start). Returns how many ambi from the first were finished (all, or those
// before the group in hand at a stop).
template <class B, class T, class Trasferimento>
std::size_t PerGruppi(const ContestoRicerca& c, const OccorrenzeAmbi& occ, int primo, int ultimo,
                      const Incrementi<T>& incrementi, const std::vector<std::vector<Classifica::Voce>>& perEstrazione,
                      std::size_t passi, const Trasferimento& trasferisci,
                      const std::function<bool(std::int64_t)>& prosegui)
{
    const ParametriRicerca& p = *c.Parametri;
    const auto n = static_cast<std::size_t>(ultimo - primo + 1);
    // The rows of the occurrences of every ambo seen more than once, ambo after ambo, listed
    // on the run's threads: each span of ambi counted, then written in its place.
    constexpr std::size_t PerSpan = 64;
    const std::size_t span = (n + PerSpan - 1) / PerSpan;
    std::vector<std::size_t> inizio(n + 1, 0);
    auto perSpan = [&](auto&& fai) {
        return Parallelo::PerOgni(
            span, c.Thread,
            [&](std::size_t s, Parallelo::Segnale& segnale) {
                if (!segnale.Continua()) return;
                for (std::size_t a = s * PerSpan; a < std::min(n, (s + 1) * PerSpan); ++a) {
                    const auto o = occ.DiIndice(primo + static_cast<int>(a));
                    if (o.size() >= 2) fai(a, o);
                }
            },
            [&](std::int64_t) { return prosegui(0); }, c.IntervalloAvanzamento);
    };
    if (!perSpan([&](std::size_t a, std::span<const OccorrenzaAmbo> o) {
            for (const auto& x : o) inizio[a + 1] += incrementi.Riga(x.Record) >= 0 ? 1 : 0;
        }))
        return 0;
    for (std::size_t a = 0; a < n; ++a) inizio[a + 1] += inizio[a];
    std::vector<std::int32_t> righe(inizio[n] + Avanti, 0);   // the kernel fetches rows ahead of the last
    if (!perSpan([&](std::size_t a, std::span<const OccorrenzaAmbo> o) {
            std::size_t dove = inizio[a];
            for (const auto& x : o)
                if (const std::int32_t r = incrementi.Riga(x.Record); r >= 0) righe[dove++] = r;
        }))
        return 0;

    const std::size_t perGruppo = std::max<std::size_t>(64 * incrementi.Righe(), 1);
    // A group's ambi are shared among enough tasks that the cores end nearly together.
    const unsigned thread = Parallelo::Thread(c.Thread);
    const std::size_t quote = thread > 1 ? std::max<std::size_t>(1, (32 * thread + Blocchi - 1) / Blocchi) : 1;
    std::vector<std::uint32_t> posti(n);   // an ambo's place in its group's best counts, block after block
    std::vector<MiglioreBlocco> migliori;
    std::size_t finiti = 0;
    bool fermato = false;
    while (!fermato && finiti < n) {
        const std::size_t g0 = finiti;
        std::size_t g1 = g0, somme = 0;
        while (g1 < n && (g1 == g0 || inizio[g1] - inizio[g0] < perGruppo)) {
            posti[g1] = static_cast<std::uint32_t>(somme);
            somme += inizio[g1 + 1] > inizio[g1] ? 1 : 0;
            ++g1;
        }
        migliori.resize(somme * Blocchi);
        // The shares of the group: ambi g0 .. g1 cut where the occurrences reach each quota.
        std::vector<std::size_t> taglio(quote + 1, g1);
        taglio[0] = g0;
        for (std::size_t q = 1, a = g0; q < quote; ++q) {
            const std::size_t soglia = inizio[g0] + (inizio[g1] - inizio[g0]) * q / quote;
            while (a < g1 && inizio[a] < soglia) ++a;
            taglio[q] = a;
        }
        fermato = !Parallelo::PerOgni(
            Blocchi * quote, c.Thread,
            [&](std::size_t t, Parallelo::Segnale& s) {
                const std::size_t b = t / quote, q = t % quote;
                const T* blocco = incrementi.Blocco(b);
                // The block read in order first: the ambi then gather its rows from the cache.
                {
                    const auto* x = reinterpret_cast<const std::uint64_t*>(blocco);
                    std::uint64_t somma = 0;
                    for (std::size_t i = 0; i < incrementi.Righe() * Larghezza * sizeof(T) / 8; i += 8) somma += x[i];
                    asm volatile("" : : "r"(somma));
                }
                alignas(64) B P[Larghezza], Q[Larghezza];
                for (std::size_t a = taglio[q]; a < taglio[q + 1]; ++a) {
                    if (!s.Continua()) return;
                    if (inizio[a + 1] == inizio[a]) continue;
                    SommaBlocco(blocco, &righe[inizio[a]], inizio[a + 1] - inizio[a], passi, P, Q);
                    migliori[b * somme + posti[a]] = MiglioreDelBlocco(P, Q);
                }
            },
            [&](std::int64_t) { return prosegui(static_cast<std::int64_t>(g0)); }, c.IntervalloAvanzamento);
        if (fermato) break;
        // The group's ambi ranked, merged in ambo order.
        const std::size_t fatti = Parallelo::PerOgniInOrdine(
            g1 - g0, c.Thread,
            [&](std::size_t j, Parallelo::Segnale& s) {
                if (!s.Continua()) return false;
                const std::size_t a = g0 + j;
                const int k = primo + static_cast<int>(a);
                const auto o = occ.DiIndice(k);
                if (o.size() == 1) {
                    trasferisci(k, perEstrazione[static_cast<std::size_t>(o[0].Record - p.InizioPeriodo)]);
                } else if (inizio[a + 1] > inizio[a]) {
                    trasferisci(k, OrdinaBlocchi(&migliori[posti[a]], somme));
                } else if (!o.empty()) {
                    trasferisci(k, {});
                }
                s.Fatti(1);
                return true;
            },
            {}, [&](std::int64_t fatto) { return prosegui(static_cast<std::int64_t>(g0) + fatto); },
            c.IntervalloAvanzamento);
        finiti += fatti;
        fermato = fatti < g1 - g0;
    }
    return finiti;
}

// What the occurrences of a run's ambi reach: the draws holding one (in record order), the
// occurrences of the ambi seen more than once, the most times one number came out in the
// window of one of those draws.
struct Occorse {
    std::vector<std::int32_t> Estrazioni;
    std::size_t Ripetute = 0;
    std::int64_t Massimo = 0;
};

// Scores the ambi on the run's threads, merged in the order of the ambi; `fatti` tells how
// many ambi were finished (those before the one in hand at a stop), `fermato` whether the
// run was stopped (already set when the stop came while the occurrences were listed);
// `rilascio` holds the freeing of the rows of counts, for the caller to wait on.
template <class T, class A>
std::vector<Voce> Elenca(const ContestoRicerca& c, const AmboSpia& ambo, const OccorrenzeAmbi& occ,
                         const Occorse& occorse, const Avanzamento& avanzamento, int& fatti, bool& fermato,
                         std::future<void>& rilascio)
{
    const ParametriRicerca& p = *c.Parametri;
    const int primo = ambo.Tutti ? 0 : IndiceAmbo(ambo.Primo, ambo.Secondo);
    const int ultimo = ambo.Tutti ? NumeroAmbi - 1 : primo;
    const auto estrazioni = static_cast<std::size_t>(std::max(0, p.FinePeriodo - p.InizioPeriodo + 1));
    auto posto = [&p](std::int32_t d) { return static_cast<std::size_t>(d - p.InizioPeriodo); };
    fatti = 0;
    if (fermato) return {};
    auto prosegui = [&](std::int64_t fatto) {
        fermato = fermato || (avanzamento && !avanzamento(fatto, NumeroAmbi));
        return !fermato;
    };
    // The progress before the ambi are scored: none finished.
    auto prima = [&](std::int64_t) { return prosegui(0); };

    // The vectors of the draws are kept when the ambi seen several times read each of them
    // many times over (laying them out costs the memory); otherwise each draw's counts are
    // worked out when an ambo needs them, in 32 bits.
    const std::int64_t massimo = occorse.Massimo;
    const bool memorizza = !std::is_same_v<A, std::int32_t> || occorse.Ripetute > 8 * occorse.Estrazioni.size();
    std::optional<Incrementi<T>> incrementi;
    if (memorizza) incrementi.emplace(c, occorse.Estrazioni, prima);
    if (fermato) return {};

    // An ambo seen once takes the ranking of its draw, worked out once for every such ambo.
    std::vector<std::vector<Classifica::Voce>> perEstrazione(ambo.Tutti ? estrazioni : 0);
    if (ambo.Tutti) {
        std::vector<std::int32_t> une;   // the draws of the ambi seen once
        std::vector<std::uint8_t> presa(estrazioni);
        for (int k = primo; k <= ultimo; ++k)
            if (const auto o = occ.DiIndice(k); o.size() == 1 && !presa[posto(o[0].Record)]) {
                presa[posto(o[0].Record)] = 1;
                une.push_back(o[0].Record);
            }
        Parallelo::PerOgni(
            une.size(), c.Thread,
            [&](std::size_t i, Parallelo::Segnale& s) {
                if (!s.Continua()) return;
                const std::int32_t d = une[i];
                auto& x = perEstrazione[posto(d)];
                if (memorizza) {
                    if (const std::int32_t r = incrementi->Riga(d); r >= 0) {
                        thread_local std::vector<T> v(CorsieRiga);
                        incrementi->Copia(r, v.data());
                        x = OrdinaUna(v.data());
                    }
                    return;
                }
                Punteggio punteggio(c);
                std::vector<std::int32_t> Pd(CandidatiAmbate), Qd(CandidatiAmbate);
                punteggio.Aggiungi(d, Pd.data(), Qd.data());
                if (punteggio.Massimo() > 0) x = OrdinaUna(Qd.data());
            },
            prima, c.IntervalloAvanzamento);
        if (fermato) return {};
    }

    // The ranking of ambo k from the sums of its rows, or of its draw when it was seen once.
    std::vector<std::vector<Voce>> perAmbo(static_cast<std::size_t>(ultimo - primo + 1));
    auto trasferisci = [&](int k, const std::vector<Classifica::Voce>& ordinate) {
        const auto [i, j] = ambo.Tutti ? AmboDiIndice(k) : std::make_pair(ambo.Primo, ambo.Secondo);
        Trasferisci(p, ordinate, static_cast<std::int32_t>(occ.DiIndice(k).size()), i, j, occ.UltimoTest(i, j),
                    perAmbo[static_cast<std::size_t>(k - primo)]);
    };
    // The rows an 8-bit sum takes before it could pass 255.
    const auto passi = static_cast<std::size_t>(std::max<std::int64_t>(1, 255 / std::max<std::int64_t>(massimo, 1)));
    std::size_t finiti = 0;
    const bool inCache = !memorizza || incrementi->Righe() * CorsieRiga * sizeof(T) <= (std::size_t{2} << 20);
    if (ambo.Tutti && !inCache) {
        // Every ambo in turn, the rows too many to stay in cache: the ambi go in groups whose
        // occurrences are some sixteen times the rows, and every block of a group is summed by
        // one thread over all its ambi (a block is read from memory once per group); the
        // group's ambi are then ranked. The sums in 16 bits when no ambo can pass them.
        std::int64_t volte = 0;
        for (int k = primo; k <= ultimo; ++k) volte = std::max<std::int64_t>(volte, static_cast<std::int64_t>(occ.DiIndice(k).size()));
        if (volte * massimo <= std::numeric_limits<std::uint16_t>::max())
            finiti = PerGruppi<std::uint16_t>(c, occ, primo, ultimo, *incrementi, perEstrazione, passi, trasferisci, prosegui);
        else
            finiti = PerGruppi<A>(c, occ, primo, ultimo, *incrementi, perEstrazione, passi, trasferisci, prosegui);
    } else {
        // Otherwise the ambi one by one, in order.
        finiti = Parallelo::PerOgniInOrdine(
            perAmbo.size(), c.Thread,
            [&](std::size_t n, Parallelo::Segnale& s) {
                if (ambo.Tutti && !s.Continua()) return false;
                const int k = primo + static_cast<int>(n);
                const auto o = occ.DiIndice(k);
                if (!o.empty()) {
                    const std::vector<Classifica::Voce>* ordinate = nullptr;
                    std::vector<Classifica::Voce> proprie;
                    if (ambo.Tutti && o.size() == 1) {
                        ordinate = &perEstrazione[posto(o[0].Record)];
                    } else {
                        thread_local std::vector<A> P, Q;
                        thread_local std::vector<std::uint16_t> P16, Q16;
                        if (memorizza && static_cast<std::int64_t>(o.size()) * massimo <= std::numeric_limits<std::uint16_t>::max()) {
                            P16.resize(CorsieRiga);
                            Q16.resize(CorsieRiga);
                            proprie = Somme(P16, Q16, o, *incrementi, ambo.Tutti);   // the sums fit 16 bits
                        } else if (memorizza) {
                            P.resize(CorsieRiga);
                            Q.resize(CorsieRiga);
                            proprie = Somme(P, Q, o, *incrementi, ambo.Tutti);
                        } else {
                            Punteggio punteggio(c);
                            std::vector<std::int32_t> Pd(CandidatiAmbate), Qd(CandidatiAmbate);
                            bool vinto = false;
                            for (const auto& x : o) {
                                punteggio.Aggiungi(x.Record, Pd.data(), Qd.data());
                                vinto = vinto || punteggio.Massimo() > 0;
                            }
                            if (vinto) proprie = Ordina(Pd.data(), Qd.data(), ambo.Tutti);
                        }
                        ordinate = &proprie;
                    }
                    trasferisci(k, *ordinate);
                }
                s.Fatti(1);
                return true;
            },
            {}, [&](std::int64_t fatto) { return !ambo.Tutti || prosegui(fatto); }, c.IntervalloAvanzamento);
    }
    fatti = static_cast<int>(finiti);
    fermato = fermato || finiti < perAmbo.size();
    // The rows of counts go on a thread of their own (freeing them takes a while) while the run
    // goes on: the caller waits for it at its end. The progress told once more: every ambo is
    // scored by then, so its answer changes nothing.
    try {
        if (incrementi) rilascio = std::async(std::launch::async, [x = std::move(incrementi)]() mutable { x.reset(); });
    } catch (const std::system_error&) {
        incrementi.reset();   // no thread to spare: freed here
    }
    if (ambo.Tutti && !fermato && avanzamento) avanzamento(NumeroAmbi, NumeroAmbi);
    std::vector<Voce> voci;
    for (std::size_t n = 0; n < finiti; ++n)
        for (auto& v : perAmbo[n]) voci.push_back(std::move(v));
    return voci;
}

} // namespace

RisultatoRicerca CercaAlgoritmiAmbateAmboSpia(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    const AmboSpia ambo = AmboDellaRicerca(p);
    RisultatoRicerca r;
    // The window keeps answering while the occurrences are listed; a stop then scores no ambo.
    bool fermato = false;
    const auto prima = [&] { fermato = fermato || (avanzamento && !avanzamento(0, NumeroAmbi)); };
    const OccorrenzeAmbi occ = ambo.Tutti ? ElencaOccorrenzeAmbi(c, PerRuota::No, 0, 0, prima)
                                          : ElencaOccorrenzeAmbi(c, PerRuota::No, ambo.Primo, ambo.Secondo, prima);

    // The most times one number came out in the window of an occurrence draw sets the width
    // of each draw's counts (a damaged archive may repeat a number on a wheel).
    Occorse occorse;
    {
        // The draws holding an occurrence, each window then looked at on the run's threads.
        std::vector<std::uint8_t> vista(static_cast<std::size_t>(std::max(0, p.FinePeriodo - p.InizioPeriodo + 1)));
        const int primo = ambo.Tutti ? 0 : IndiceAmbo(ambo.Primo, ambo.Secondo);
        Cadenza avanti(
            [&](std::int64_t, std::int64_t) {
                prima();
                return !fermato;
            },
            c.IntervalloAvanzamento);
        for (int k = primo; k <= (ambo.Tutti ? NumeroAmbi - 1 : primo) && avanti(0, 0); ++k) {
            const auto o = occ.DiIndice(k);
            if (o.size() >= 2) occorse.Ripetute += o.size();
            for (const auto& x : o) vista[static_cast<std::size_t>(x.Record - p.InizioPeriodo)] = 1;
        }
        std::vector<std::int32_t>& distinte = occorse.Estrazioni;
        for (std::size_t k = 0; k < vista.size(); ++k)
            if (vista[k]) distinte.push_back(p.InizioPeriodo + static_cast<std::int32_t>(k));
        constexpr std::size_t PerBlocco = 256;
        std::vector<std::int64_t> massimi((distinte.size() + PerBlocco - 1) / PerBlocco, 0);
        Parallelo::PerOgni(
            massimi.size(), c.Thread,
            [&](std::size_t b, Parallelo::Segnale& s) {
                Punteggio punteggio(c);
                for (std::size_t i = b * PerBlocco; i < std::min(distinte.size(), (b + 1) * PerBlocco); ++i) {
                    if (!s.Continua()) return;
                    punteggio.Finestra(distinte[i]);
                    massimi[b] = std::max<std::int64_t>(massimi[b], punteggio.Massimo());
                }
            },
            [&](std::int64_t) {
                prima();
                return !fermato;
            },
            c.IntervalloAvanzamento);
        for (const std::int64_t m : massimi) occorse.Massimo = std::max(occorse.Massimo, m);
    }
    const std::int64_t massimo = occorse.Massimo;
    int fatti = 0;
    std::future<void> rilascio;   // the rows of counts being freed
    auto voci = massimo <= std::numeric_limits<std::uint8_t>::max()
                    ? Elenca<std::uint8_t, std::int32_t>(c, ambo, occ, occorse, avanzamento, fatti, fermato, rilascio)
                : massimo <= std::numeric_limits<std::uint16_t>::max()
                    ? Elenca<std::uint16_t, std::int32_t>(c, ambo, occ, occorse, avanzamento, fatti, fermato, rilascio)
                    : Elenca<std::uint32_t, std::int64_t>(c, ambo, occ, occorse, avanzamento, fatti, fermato, rilascio);
    r.Interrotto = fermato;
    // The rows of the ambi reached, in record order, those of one draw in the order of the ambi.
    // The window keeps answering meanwhile; the ambi are scored by then, a stop changes nothing.
    bool chiuso = fermato;
    r.Uscite = occ.Righe(c, ambo.Tutti ? fatti : NumeroAmbi, [&] {
        chiuso = chiuso || (avanzamento && !avanzamento(ambo.Tutti ? NumeroAmbi : 0, NumeroAmbi));
    });
    // The result list ranked by "Pres./Quantità", best first, ties in the order of the ambi.
    // (Their places sorted: each item is then moved once.)
    std::vector<std::uint32_t> ordine(voci.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = static_cast<std::uint32_t>(i);
    std::stable_sort(ordine.begin(), ordine.end(), [&voci](std::uint32_t x, std::uint32_t y) {
        const Voce& a = voci[x];
        const Voce& b = voci[y];
        return a.Presenze != b.Presenze ? a.Presenze > b.Presenze : a.Quantita > b.Quantita;
    });
    r.Risultati.reserve(voci.size());
    for (const std::uint32_t i : ordine) r.Risultati.push_back(std::move(voci[i].Risultato));
    if (r.Interrotto) return r;
    if (!ambo.Tutti) r.Sortite = p.TestoSortite + Formato::ConSegno(static_cast<long>(occ.Totale()));
    // The rows are in record order: the last is the newest.
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi, r.Uscite.empty() ? 0 : r.Uscite.back().Record);
    return r;
}

} // namespace Costruttore
