// The Ambi search with an ambo spia. A candidate is a pair of drawn positions of the spia
// draw on two different wheels, p lower and q higher (1,375 of them); it wins an occurrence
// when the ambo of the two numbers (a pair of equal numbers takes the vertibile) comes out
// on the play wheels within the colpi, and it scores the occurrences won and the hits.
//
// How it is computed: the outcome of every candidate depends only on the occurrence's draw,
// so each draw that holds an occurrence gets one lane per candidate (won flag and hits in
// 16 bits, or 32 when a window may count more), worked out once on the run's threads. An
// ambo's counts are then the sums of the lanes of its occurrences. The lanes are kept in
// blocks of 32 candidates, draw after draw (a block of the whole archive is some 700 KB and
// stays in a core's cache), and the ambi are taken in groups whose occurrences outnumber
// the draws many times over: every block of a group is summed by one thread over all the
// group's ambi, so each block is read from memory once per group and then from the cache.
// The sums of a group are then ranked ambo by ambo, on the run's threads, merged in ambo
// order. Lanes few enough to stay in a core's cache (a short period) are summed ambo by
// ambo instead. A lane's hits are summed in 16 bits while the ambo's occurrences times the
// most a window gives cannot pass them. The occurrence rows are kept as numbers (their
// texts are made when shown).
#include "core/builder/engines/RicercaAmbiAmboSpia.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <memory>
#include <span>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "core/base/Classifica.h"
#include "core/builder/engines/Corsie.h"
#include "core/builder/engines/OccorrenzeAmbi.h"

namespace Costruttore {

namespace {

// The candidates: a lower position index p (0..54) and a higher one q on another wheel,
// in the listing order (p by wheel and position, then q likewise); 1375 of them.
constexpr int Candidati = 1375;
// The lanes in blocks of Larghezza candidates, the last block padded with zero lanes.
constexpr int Larghezza = 32;
constexpr int Blocchi = (Candidati + Larghezza - 1) / Larghezza;
constexpr int CorsieRiga = Blocchi * Larghezza;

struct Coppie {
    std::array<std::uint8_t, Candidati> p{}, q{};
    std::array<int, 56> inizio{};   // the candidates of lower position p are inizio[p] .. inizio[p + 1] - 1

    Coppie()
    {
        int l = 0;
        for (int i = 0; i < 55; ++i) {
            inizio[static_cast<std::size_t>(i)] = l;
            for (int j = i + 1; j < 55; ++j)
                if (j / 5 != i / 5) {
                    p[static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(i);
                    q[static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(j);
                    ++l;
                }
        }
        inizio[55] = l;
    }
};

const Coppie& Tab()
{
    static const Coppie t;
    return t;
}

// What the play window after one draw gives every candidate, in one lane each: the won
// flag in the top bit, the hits below it. T is 16 bits unless a window can give a
// candidate more hits than 15 bits hold.
template <class T>
class Incrementi {
public:

    // Computes the lanes of record d into out (Candidati lanes); returns a bound of the
    // hits of a lane (the most times an ambo came out in the window).
    static std::uint32_t Calcola(const ContestoRicerca& c, std::int32_t d, T* out)
    {
        const ParametriRicerca& p = *c.Parametri;
        // The ambi drawn in the window, both ways round: x-y and y-x count the same (a
        // damaged wheel may repeat a number: x-x).
        static thread_local std::array<std::array<std::uint32_t, 91>, 91> uscite;
        static thread_local std::vector<std::uint16_t> toccate;
        for (std::uint16_t k : toccate) uscite[k / 91][k % 91] = uscite[k % 91][k / 91] = 0;
        toccate.clear();
        const std::int32_t fine = static_cast<std::int32_t>(
            std::min<std::int64_t>(p.FinePeriodo, static_cast<std::int64_t>(d) + p.Colpi));
        for (std::int32_t e = d + 1; e <= fine; ++e) {
            const std::uint8_t* riga = c.Estrazioni->Riga(e);
            for (int g = 1; g <= 11; ++g) {
                if (!p.RuoteGioco[static_cast<std::size_t>(g)]) continue;
                std::array<std::uint8_t, 5> n;
                std::memcpy(n.data(), riga + (g - 1) * 5, 5);
                if (std::find(n.begin(), n.end(), 0) != n.end()) continue;
                for (int i = 0; i < 4; ++i)
                    for (int j = i + 1; j < 5; ++j) {
                        const std::size_t x = n[static_cast<std::size_t>(i)], y = n[static_cast<std::size_t>(j)];
                        if (uscite[x][y]++ == 0) toccate.push_back(static_cast<std::uint16_t>(x * 91 + y));
                        if (x != y) ++uscite[y][x];
                    }
            }
        }
        std::uint32_t massimo = 0;
        for (std::uint16_t k : toccate) massimo = std::max(massimo, uscite[k / 91][k % 91]);
        // Lower position by lower position: the lanes of its number np are its row of the
        // table, read at the number of each higher position (0 for an empty one, the
        // vertibile for the same number).
        const std::uint8_t* s = c.Estrazioni->Riga(d);
        const Coppie& t = Tab();
        for (std::size_t i = 0; i < 55; ++i) {
            const int da = t.inizio[i], a = t.inizio[i + 1];
            const std::size_t np = s[i];
            if (np == 0) {
                std::fill(out + da, out + a, T{0});
                continue;
            }
            std::array<T, 91> corsia;
            for (std::size_t x = 0; x <= 90; ++x) corsia[x] = CorsiaVinto<T>::Di(uscite[np][x]);
            corsia[0] = 0;
            corsia[np] = CorsiaVinto<T>::Di(uscite[np][static_cast<std::size_t>(Vertibile(static_cast<int>(np)))]);
            for (int l = da; l < a; ++l) out[l] = corsia[s[t.q[static_cast<std::size_t>(l)]]];
        }
        return massimo;
    }
};

// Adds up an ambo's occurrences in one block: P the won flags, H the hits, lane by lane
// (both start at 0); riga[0..n) are the rows of the occurrences' draws in the block. The
// innermost loop of the search, vectorised (with AVX2 where the processor has it); A and B
// are the widths of the sums, 16 bits when the ambo's occurrences cannot pass them.
template <class T, class A, class B>
inline void SommaBloccoCorsie(const T* __restrict blocco, const std::int32_t* __restrict riga, std::size_t n,
                              A* __restrict P, B* __restrict H)
{
    constexpr int bit = static_cast<int>(sizeof(T) * 8 - 1);
    constexpr T colpi = CorsiaVinto<T>::Colpi;
    for (std::size_t o = 0; o < n; ++o) {
        const T* __restrict v = blocco + static_cast<std::size_t>(riga[o]) * Larghezza;
#pragma GCC unroll 1
        for (int l = 0; l < Larghezza; ++l) {
            P[l] = static_cast<A>(P[l] + (v[l] >> bit));
            H[l] = static_cast<B>(H[l] + (v[l] & colpi));
        }
    }
}
// The 16-bit lanes summed in 16 bits, the sums kept in registers: half a block (16 lanes)
// a vector. riga[n .. n + Avanti) must be rows too (they are fetched, not summed).
using Vettore16 = std::uint16_t __attribute__((vector_size(32)));
constexpr std::size_t Avanti = 8;
STELLVORO_KERNEL void SommaBlocco(const std::uint16_t* blocco, const std::int32_t* riga, std::size_t n,
                                  std::uint16_t* P, std::uint16_t* H)
{
    static_assert(Larghezza == 32);
    Vettore16 p0{}, p1{}, h0{}, h1{};
    for (std::size_t o = 0; o < n; ++o) {
        // The rows are scattered: each is fetched some rows ahead.
        __builtin_prefetch(blocco + static_cast<std::size_t>(riga[o + Avanti]) * Larghezza);
        Vettore16 v0, v1;
        const std::uint16_t* v = blocco + static_cast<std::size_t>(riga[o]) * Larghezza;
        std::memcpy(&v0, v, sizeof v0);
        std::memcpy(&v1, v + 16, sizeof v1);
        p0 += v0 >> 15;
        p1 += v1 >> 15;
        h0 += v0 & 0x7fff;
        h1 += v1 & 0x7fff;
    }
    std::memcpy(P, &p0, sizeof p0);
    std::memcpy(P + 16, &p1, sizeof p1);
    std::memcpy(H, &h0, sizeof h0);
    std::memcpy(H + 16, &h1, sizeof h1);
}
STELLVORO_KERNEL void SommaBlocco(const std::uint16_t* blocco, const std::int32_t* riga, std::size_t n,
                                  std::uint32_t* P, std::uint32_t* H)
{
    SommaBloccoCorsie(blocco, riga, n, P, H);
}
STELLVORO_KERNEL void SommaBlocco(const std::uint32_t* blocco, const std::int32_t* riga, std::size_t n,
                                  std::uint32_t* P, std::uint64_t* H)
{
    SommaBloccoCorsie(blocco, riga, n, P, H);
}

std::string Posto(int i)
{
    return Formato::ConSegno(i % 5 + 1) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(i / 5 + 1)];
}

std::string TestoAmbo(int a, int b)
{
    return Formato::Chiocciole(std::to_string(a), 2) + "-" + Formato::Chiocciole(std::to_string(b), 2);
}

// The result item of candidate l of ambo a-b.
RisultatoAlgoritmo Voce(const ParametriRicerca& p, int l, int a, int b, const Classifica::Voce& v,
                        std::int32_t occorrenze)
{
    const Coppie& t = Tab();
    const int i = t.p[static_cast<std::size_t>(l)], j = t.q[static_cast<std::size_t>(l)];
    PartiCodice parti;
    parti.Core = ScriviCoreAmbi({MetaAmbo{j % 5 + 1, j / 5 + 1, '+', 0}, MetaAmbo{i % 5 + 1, i / 5 + 1, '+', 0}});
    parti.Spia = a;
    parti.Spia2 = b;
    for (std::size_t k = 0; k < 5; ++k) parti.Maschera[k] = p.Maschera.size() > k && p.Maschera[k] == '1';
    VoceLavoro w;
    w.Presenze = v.Presenze;
    w.Quantita = v.Quantita;
    w.Descrizione = Posto(j) + " e " + Posto(i);
    w.Codice = ScriviCodice(FormaCodice::AmbiAmbo, parti);
    RisultatoAlgoritmo r = VoceRisultato(w, occorrenze, 0, false);
    r.SottoVoci[3] = TestoAmbo(a, b);
    return r;
}

// The cut-off of an ambo's occurrence count: the bands with every monthly index (the last
// band also above 10,000 occurrences), 2 with one index.
int Taglio(const ParametriRicerca& p, std::int32_t occorrenze)
{
    return p.IndiceMensileScelto >= 22 ? TaglioPerFasce(occorrenze, 9) : 2;
}

// The result items of one ambo from its summed lanes: the candidates above the cut-off,
// lower position by lower position, the cut-off raised on the size the work list has
// reached; only the best are kept.
template <class Q>
std::vector<RisultatoAlgoritmo> Trasferiti(const ContestoRicerca& c, int k, std::span<const OccorrenzaAmbo> lista,
                                           const std::uint32_t* P, const Q* H)
{
    const ParametriRicerca& p = *c.Parametri;
    const Coppie& t = Tab();
    const auto [a, b] = AmboDiIndice(k);
    const auto conta = static_cast<std::int32_t>(lista.size());
    Classifica::Selezione scelta(p.TuttiINumeri ? 1 : 15);
    if (conta > 0) {
        const std::uint8_t* s = c.Estrazioni->Riga(lista.back().Record);   // the earliest occurrence
        std::int64_t taglio = Taglio(p, conta);
        for (int i = 0; i < 55; ++i) {
            for (int l = t.inizio[static_cast<std::size_t>(i)]; l < t.inizio[static_cast<std::size_t>(i) + 1]; ++l) {
                if (s[t.q[static_cast<std::size_t>(l)]] == 0) continue;
                const auto h = static_cast<std::int64_t>(H[l]);
                if (h <= taglio) continue;
                scelta.Aggiungi({static_cast<std::int32_t>(P[l]), h, l});
            }
            const std::size_t lavoro = scelta.Offerte();
            if (p.IndiceMensileScelto >= 22) {
                if (lavoro >= 1001 && lavoro <= 10000) taglio += 1;
                else if (lavoro >= 10001 && lavoro <= 10000000) taglio += 2;
            } else if (lavoro >= 1001 && lavoro <= 10000000) {
                taglio += 1;
            }
        }
    }
    const auto migliori = scelta.Ordinate();
    // With every ambo in turn the best one is parked; its ties would follow it, and go.
    const std::size_t n = p.TuttiINumeri ? std::min<std::size_t>(1, migliori.size()) : Classifica::Primi(migliori, 15);
    std::vector<RisultatoAlgoritmo> voci;
    for (std::size_t i = 0; i < n; ++i) voci.push_back(Voce(p, static_cast<int>(migliori[i].Indice), a, b, migliori[i], conta));
    return voci;
}

std::string FaseAmbo(const char* fase, int k)
{
    const auto [a, b] = AmboDiIndice(k);
    return std::string(fase) + Formato::ConSegno(a) + "-" + Formato::ConSegno(b) + "...";
}

// The lanes of the draws holding an occurrence are worked out first, then the ambi are
// summed and scored group by group, on the run's threads. A stop keeps the ambi finished
// before the one in hand, parked, and the rows of the ambi up to that one.
template <class T, class Q>
RisultatoRicerca Cerca(const ContestoRicerca& c, const OccorrenzeAmbi& occ, const std::vector<int>& ambi,
                       const Avanzamento& avanzamento, bool fermato)
{
    const ParametriRicerca& p = *c.Parametri;
    RisultatoRicerca r;
    const auto n = static_cast<std::int64_t>(ambi.size());
    auto prosegui = [&](std::int64_t fatto) {
        fermato = fermato || (avanzamento && !avanzamento(fatto, n));
        return !fermato;
    };

    // The draws that hold an occurrence, each with its row in the blocks.
    const std::int64_t estrazioni = std::max<std::int64_t>(0, static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo + 1);
    std::vector<std::int32_t> posto(static_cast<std::size_t>(estrazioni), -1);
    // The passes over every occurrence on the calling thread keep the progress going (a call
    // every 256 ambi).
    Cadenza avanti([&](std::int64_t, std::int64_t) { return prosegui(0); }, c.IntervalloAvanzamento);
    for (std::size_t i = 0; i < ambi.size(); ++i) {
        const int k = ambi[i];
        if (i % 256 == 0) avanti(0, 0);
        for (const auto& o : occ.DiIndice(k)) posto[static_cast<std::size_t>(o.Record - p.InizioPeriodo)] = 0;
    }
    std::vector<std::int32_t> conCorsie;   // the draws with lanes, in record order
    for (std::int32_t d = p.InizioPeriodo; d <= p.FinePeriodo; ++d)
        if (auto& s = posto[static_cast<std::size_t>(d - p.InizioPeriodo)]; s == 0) {
            s = static_cast<std::int32_t>(conCorsie.size());
            conCorsie.push_back(d);
        }
    // The rows of every occurrence, ambo after ambo.
    std::vector<std::size_t> inizio(ambi.size() + 1, 0);
    for (std::size_t i = 0; i < ambi.size(); ++i) inizio[i + 1] = inizio[i] + occ.DiIndice(ambi[i]).size();
    std::vector<std::int32_t> righe(inizio.back() + Avanti, 0);   // the kernel fetches rows ahead of the last
    for (std::size_t i = 0; i < ambi.size(); ++i) {
        if (i % 256 == 0) avanti(0, 0);
        std::size_t j = inizio[i];
        for (const auto& o : occ.DiIndice(ambi[i])) righe[j++] = posto[static_cast<std::size_t>(o.Record - p.InizioPeriodo)];
    }

    // The lanes of every draw that holds an occurrence, block after block.
    const std::size_t righeBlocco = conCorsie.size() * Larghezza;
    // Left unset: every row is written whole by its thread before any is read (after a stop
    // none is read).
    const std::unique_ptr<T[]> corsie(new T[fermato ? 0 : Blocchi * righeBlocco]);
    std::vector<std::uint32_t> massimi;   // a bound of the hits of a lane, per run of draws
    constexpr std::size_t PerRun = 64;
    const std::size_t runs = (conCorsie.size() + PerRun - 1) / PerRun;
    massimi.assign(runs, 0);
    if (!fermato) Parallelo::PerOgni(
        runs, c.Thread,
        [&](std::size_t run, Parallelo::Segnale& s) {
            std::array<T, CorsieRiga> riga{};
            for (std::size_t i = run * PerRun; i < std::min(conCorsie.size(), (run + 1) * PerRun); ++i) {
                if (!s.Continua()) return;
                massimi[run] = std::max(massimi[run], Incrementi<T>::Calcola(c, conCorsie[i], riga.data()));
                for (std::size_t b = 0; b < Blocchi; ++b)
                    std::memcpy(&corsie[b * righeBlocco + i * Larghezza], &riga[b * Larghezza], Larghezza * sizeof(T));
            }
        },
        [&](std::int64_t) { return prosegui(0); }, c.IntervalloAvanzamento);
    const std::uint64_t massimo = massimi.empty() ? 0 : *std::max_element(massimi.begin(), massimi.end());

    std::vector<std::vector<RisultatoAlgoritmo>> voci(ambi.size());
    std::size_t finiti = 0;
    std::size_t annunciato = ambi.size();
    auto inMano = [&](std::size_t k) {
        if (c.Fase && k != annunciato) AnnunciaFase(c, FaseAmbo("Analisi algoritmi ", ambi[k]));
        annunciato = k;
    };
    // The sums of ambo i (seen at least once) over block b, into Larghezza lanes each.
    auto somma = [&](std::size_t i, std::size_t b, std::uint32_t* Pi, Q* Hi) {
        const T* blocco = &corsie[b * righeBlocco];
        const std::int32_t* riga = &righe[inizio[i]];
        const std::size_t m = inizio[i + 1] - inizio[i];
        if constexpr (sizeof(T) == 2) {
            if (m * std::max<std::uint64_t>(massimo, 1) <= std::numeric_limits<std::uint16_t>::max()) {
                std::array<std::uint16_t, Larghezza> p16, h16;
                SommaBlocco(blocco, riga, m, p16.data(), h16.data());
                std::copy(p16.begin(), p16.end(), Pi);
                std::copy(h16.begin(), h16.end(), Hi);
                return;
            }
        }
        std::fill(Pi, Pi + Larghezza, 0u);
        std::fill(Hi, Hi + Larghezza, Q{0});
        SommaBlocco(blocco, riga, m, Pi, Hi);
    };
    // The result items of ambo i from its sums.
    auto classifica = [&](std::size_t i, const std::uint32_t* Pi, const Q* Hi) {
        if (ambi.size() == 1) AnnunciaFase(c, FaseAmbo("Ordinamento risultati ", ambi[i]));   // on the calling thread
        if (inizio[i + 1] > inizio[i]) voci[i] = Trasferiti(c, ambi[i], occ.DiIndice(ambi[i]), Pi, Hi);
    };

    // Lanes that stay in a core's cache are summed ambo by ambo, each in its thread's buffers.
    const bool inCache = Blocchi * righeBlocco * sizeof(T) <= (std::size_t{2} << 20);
    if (inCache && !fermato)
        finiti = Parallelo::PerOgniInOrdine(
            ambi.size(), c.Thread,
            [&](std::size_t i, Parallelo::Segnale& s) {
                if (!s.Continua()) return false;
                thread_local std::vector<std::uint32_t> Pl;
                thread_local std::vector<Q> Hl;
                Pl.resize(CorsieRiga);
                Hl.resize(CorsieRiga);
                if (inizio[i + 1] > inizio[i])
                    for (std::size_t b = 0; b < Blocchi; ++b) somma(i, b, &Pl[b * Larghezza], &Hl[b * Larghezza]);
                classifica(i, Pl.data(), Hl.data());
                s.Fatti(1);
                return true;
            },
            inMano, prosegui, c.IntervalloAvanzamento);

    // Otherwise the ambi go in groups of consecutive ones whose occurrences are some sixteen
    // times the draws (at most 2048 ambi seen): each block is read once per group.
    const std::size_t perGruppo = std::max<std::size_t>(16 * conCorsie.size(), 1);
    constexpr std::size_t MassimoGruppo = 2048;
    std::vector<std::uint32_t> posti(ambi.size());   // an ambo's place in its group's sums
    const std::size_t capienza = inCache ? 0 : std::min(ambi.size(), MassimoGruppo) * CorsieRiga;
    // The sums of a group, ambo after ambo (each written by its threads before it is read).
    const std::unique_ptr<std::uint32_t[]> P(new std::uint32_t[capienza]);
    const std::unique_ptr<Q[]> H(new Q[capienza]);
    while (!inCache && !fermato && finiti < ambi.size()) {
        const std::size_t primo = finiti;
        std::size_t ultimo = primo, visti = 0;
        while (ultimo < ambi.size() &&
               (ultimo == primo || (visti < MassimoGruppo && inizio[ultimo] - inizio[primo] < perGruppo))) {
            posti[ultimo] = static_cast<std::uint32_t>(visti);
            visti += inizio[ultimo + 1] > inizio[ultimo] ? 1 : 0;
            ++ultimo;
        }
        inMano(primo);
        // Every block of the group summed by one thread, over all its ambi.
        Parallelo::PerOgni(
            Blocchi, c.Thread,
            [&](std::size_t b, Parallelo::Segnale& s) {
                for (std::size_t i = primo; i < ultimo; ++i) {
                    if (!s.Continua()) return;
                    if (inizio[i + 1] > inizio[i])
                        somma(i, b, &P[posti[i] * CorsieRiga + b * Larghezza], &H[posti[i] * CorsieRiga + b * Larghezza]);
                }
            },
            [&](std::int64_t) { return prosegui(static_cast<std::int64_t>(primo)); }, c.IntervalloAvanzamento);
        if (fermato) break;
        // The group's ambi ranked, merged in ambo order.
        finiti += Parallelo::PerOgniInOrdine(
            ultimo - primo, c.Thread,
            [&](std::size_t j, Parallelo::Segnale& s) {
                const std::size_t i = primo + j;
                if (!s.Continua()) return false;
                classifica(i, &P[posti[i] * CorsieRiga], &H[posti[i] * CorsieRiga]);
                s.Fatti(1);
                return true;
            },
            [&](std::size_t k) { inMano(primo + k); },
            [&](std::int64_t fatto) { return prosegui(static_cast<std::int64_t>(primo) + fatto); },
            c.IntervalloAvanzamento);
    }
    // Every ambo scored: the stage no longer names one in hand.
    if (finiti == ambi.size() && ambi.size() > 1) AnnunciaFase(c, FaseAmbo("Ordinamento risultati ", ambi.back()));
    for (std::size_t i = 0; i < finiti; ++i)
        for (auto& v : voci[i]) (p.TuttiINumeri ? r.Parcheggiati : r.Risultati).push_back(std::move(v));
    fermato = fermato || finiti < ambi.size();

    // The rows of the ambi reached. The window keeps answering meanwhile; every ambo is
    // finished by then, so a stop pressed now changes nothing.
    const int raggiunti = ambi.size() == 1 ? NumeroAmbi : (finiti < ambi.size() ? ambi[finiti] + 1 : NumeroAmbi);
    bool chiuso = fermato;
    r.Uscite = occ.Righe(c, raggiunti, [&] { chiuso = chiuso || (avanzamento && !avanzamento(n, n)); });
    if (fermato) {
        r.Interrotto = true;
        r.Parziale = true;
        r.Risultati.clear();
        return r;
    }
    if (p.TuttiINumeri) r.Risultati = r.Parcheggiati;
    else r.Sortite = p.TestoSortite + Formato::ConSegno(static_cast<long>(occ.Di(p.AmboA, p.AmboB).size()));
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace

RisultatoRicerca CercaAlgoritmiAmbiAmboSpia(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    const bool fisso = !p.TuttiINumeri;
    if (fisso && (p.AmboA < 1 || p.AmboA >= p.AmboB || p.AmboB > 90)) return {};
    // The window keeps answering while the occurrences are listed; a stop then scores no ambo.
    bool fermato = false;
    const auto prima = [&] { fermato = fermato || (avanzamento && !avanzamento(0, fisso ? 1 : NumeroAmbi)); };
    const auto occ = fisso ? ElencaOccorrenzeAmbi(c, PerRuota::Si, p.AmboA, p.AmboB, prima)
                           : ElencaOccorrenzeAmbi(c, PerRuota::Si, 0, 0, prima);
    std::vector<int> ambi;
    if (fisso) ambi.push_back(IndiceAmbo(p.AmboA, p.AmboB));
    else
        for (int k = 0; k < NumeroAmbi; ++k) ambi.push_back(k);
    // A window of more colpi x play wheels than 15 bits hold (a pair of a damaged wheel
    // counts up to ten times) goes in 32-bit lanes.
    int ruoteGioco = 0;
    for (std::size_t w = 1; w <= 11; ++w) ruoteGioco += p.RuoteGioco[w] ? 1 : 0;
    const std::int64_t massimo = static_cast<std::int64_t>(p.Colpi) * ruoteGioco * 10;
    if (massimo <= CorsiaVinto<std::uint16_t>::Colpi) return Cerca<std::uint16_t, std::uint32_t>(c, occ, ambi, avanzamento, fermato);
    return Cerca<std::uint32_t, std::uint64_t>(c, occ, ambi, avanzamento, fermato);
}

} // namespace Costruttore
