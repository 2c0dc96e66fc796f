/*
 * Measures how a list of algorithms covers a set of spia cases and picks a few of them that
 * together win the most cases. CalcolaVincite forecasts each algorithm on each case and records,
 * in a cases-by-algorithms table, the first colpo whose draw wins on a played wheel. CercaInsieme
 * searches that table among the first 100 algorithms: it looks for the first combination of one to
 * four that wins every case, and otherwise for the best combination of five. CalcolaCopertura runs
 * both steps and turns the chosen set into one row per case, a per-algorithm summary and a total
 * line. A stop from the progress callback leaves the result empty and marked as interrupted.
 */
#include "core/builder/results/Copertura.h"

#include <algorithm>
#include <bit>

#include "core/base/Formato.h"
#include "core/builder/engines/Corsie.h"
#include "core/builder/Valutazione.h"

namespace Costruttore {

namespace {

// Only algorithms 0..99 take part in CercaInsieme; CalcolaCopertura still reads every algorithm
// when it fills the rows.
constexpr int MassimoCandidati = 100;

// The numbers 1..90 as a 128-bit mask.
struct Maschera {
    // Bit n of a holds number n for 1..63, and bit 0 stays clear. Field b holds 64..90 at bit
    // n-64, so 90 sits at bit 26 of b.
    std::uint64_t a = 0, b = 0;
    void Metti(int n)
    {
        if (n < 1 || n > 90) return;   // an empty position or a refused forecast matches nothing
        if (n < 64) a |= std::uint64_t{1} << n;
        else b |= std::uint64_t{1} << (n - 64);
    }
    // A number appearing twice in a wheel is still one bit, so repeated numbers need the position
    // count used in CalcolaVincite.
    int Comuni(const Maschera& o) const { return std::popcount(a & o.a) + std::popcount(b & o.b); }
};

// The forecast of an algorithm on the spia draw r.
std::vector<std::int16_t> PrevisioneCaso(const DatiCopertura& d, const AlgoritmoCopertura& alg, std::int32_t r,
                                     std::vector<std::string>& messaggi)
{
    // Each distinct non-empty message is collected once, in first-seen order, across every case
    // and algorithm that share the list.
    auto annota = [&](const std::string& m) {
        if (!m.empty() && std::find(messaggi.begin(), messaggi.end(), m) == messaggi.end()) messaggi.push_back(m);
    };
    std::int32_t e = r;
    switch (d.Tipo) {
    case TipoCopertura::Ambata: {
        const auto v = CalcolaAmbata(alg.Codice, e, *d.Estrazioni);
        annota(v.Messaggio);
        // An ambata forecast has one number, an ambo two, and codici and terzine three each.
        return {v.Numero};
    }
    case TipoCopertura::Ambo: {
        const auto p = PrevisioneAmbi(alg.Codice, e, *d.Estrazioni);
        for (const auto& m : p.Messaggi) annota(m);
        return {p.Numeri[0], p.Numeri[1]};
    }
    case TipoCopertura::Codici: {
        const auto p = PrevisioneCodici(alg.Codice, e, *d.Archivio, *d.Terzine);
        for (const auto& m : p.Messaggi) annota(m);
        return {p.Numeri[0], p.Numeri[1], p.Numeri[2]};
    }
    case TipoCopertura::Terzine: {
        const auto p = PrevisioneTerzine(alg.Codice, e, *d.Archivio);
        for (const auto& m : p.Messaggi) annota(m);
        return {p.Numeri[0], p.Numeri[1], p.Numeri[2]};
    }
    }
    // An unlisted kind gives an empty forecast, whose mask matches nothing.
    return {};
}

// Whether the forecast wins on one wheel with `comuni` of its numbers drawn there.
bool Vince(const DatiCopertura& d, int comuni)
{
    // An ambata wins with any match, and an ambo needs exactly its two numbers. Codici and terzine
    // need at least d.Vincita of their three: with Vincita 2, a forecast sharing 2 or 3 numbers
    // wins.
    switch (d.Tipo) {
    case TipoCopertura::Ambata: return comuni >= 1;
    case TipoCopertura::Ambo: return comuni == 2;
    case TipoCopertura::Codici:
    case TipoCopertura::Terzine: return comuni >= d.Vincita;
    }
    return false;
}

std::string Numero2(int n) { return Formato::Chiocciole(std::to_string(n), 2); }

std::string TestoPrevisione(const std::vector<std::int16_t>& numeri)
{
    std::string s;
    for (std::size_t i = 0; i < numeri.size(); ++i) s += (i ? "-" : "") + Numero2(numeri[i]);
    return s;
}

std::string Quota(std::int32_t conta, std::int32_t n)
{
    // The product is taken in 64 bits before dividing, so conta*100 cannot overflow. For example,
    // conta 3 of n 8 gives 37.5, and an n of 0 gives 0.
    const double x = n > 0 ? static_cast<double>(static_cast<std::int64_t>(conta) * 100) / n : 0.0;
    return Formato::Chiocciole(Formato::Decimale(x, 1, 1), 5);
}

// The won cases of one algorithm as a bitset over the cases.
using Bitset = std::vector<std::uint64_t>;

STELLVORO_POPCNT
int Conta(const std::uint64_t* b, std::size_t parole)
{
    int n = 0;
    for (std::size_t x = 0; x < parole; ++x) n += std::popcount(b[x]);
    return n;
}

int Conta(const Bitset& b) { return Conta(b.data(), b.size()); }

// The cases of v that p does not cover yet.
STELLVORO_POPCNT
int Guadagno(const std::uint64_t* v, const std::uint64_t* p, std::size_t parole)
{
    int g = 0;
    // Counts the bits set in v and clear in p: v=1101 and p=0101 give 1, the one case the
    // algorithm would add.
    for (std::size_t x = 0; x < parole; ++x) g += std::popcount(v[x] & ~p[x]);
    return g;
}

} // namespace

TabellaVincite CalcolaVincite(const DatiCopertura& d)
{
    TabellaVincite t;
    t.Casi = static_cast<std::int32_t>(d.Casi.size());
    t.Algoritmi = static_cast<std::int32_t>(d.Algoritmi.size());
    // The entry for case i and algorithm j is i*Algoritmi+j. A value of 0 means no win within
    // d.Colpi draws; otherwise it is the 1-based colpo of the first win. Previsioni keeps the
    // forecast at the same index.
    t.Colpo.assign(static_cast<std::size_t>(t.Casi) * static_cast<std::size_t>(t.Algoritmi), 0);
    t.Previsioni.resize(t.Colpo.size());

    // Per draw and play wheel, its numbers as a mask (and whether a damaged wheel repeats one:
    // then its positions are counted one by one, as a repeated number counts twice).
    struct Ruota {
        Maschera m;
        bool ripetuti = false;
    };
    std::vector<int> ruote;
    // RuoteGioco is read from index 1 to 11. The order of ruote is also the order of each window
    // entry, which the repeated-wheel count relies on.
    for (int w = 1; w <= 11; ++w)
        if (d.RuoteGioco[static_cast<std::size_t>(w)]) ruote.push_back(w);
    auto leggi = [&](std::int32_t record, int w) {
        Ruota r;
        // Each record row holds five numbers per wheel, with wheel w starting at offset (w-1)*5.
        const std::uint8_t* n = d.Estrazioni->Riga(record) + (w - 1) * 5;
        for (int p = 0; p < 5; ++p) {
            Maschera uno;
            uno.Metti(n[p]);
            // A number already in the mask marks the wheel as repeating: 7,7,30,41,88 sets
            // ripetuti.
            if (r.m.Comuni(uno)) r.ripetuti = true;
            r.m.Metti(n[p]);
        }
        return r;
    };

    for (std::int32_t i = 0; i < t.Casi; ++i) {
        const std::int32_t r = d.Casi[static_cast<std::size_t>(i)].Record;
        // The colpi window of this case, read once for every algorithm.
        std::vector<std::vector<Ruota>> finestra;
        for (int c = 1; c <= d.Colpi; ++c) {
            const std::int64_t e = std::int64_t{r} + c;
            std::vector<Ruota> f;
            // A colpo past FinePeriodo gets an empty entry, so it can never win.
            if (e <= d.FinePeriodo)
                for (int w : ruote) f.push_back(leggi(static_cast<std::int32_t>(e), w));
            finestra.push_back(std::move(f));
        }
        for (std::int32_t j = 0; j < t.Algoritmi; ++j) {
            const std::size_t k = static_cast<std::size_t>(i) * static_cast<std::size_t>(t.Algoritmi) + static_cast<std::size_t>(j);
            auto numeri = PrevisioneCaso(d, d.Algoritmi[static_cast<std::size_t>(j)], r, t.Messaggi);
            Maschera m;
            for (auto n : numeri) m.Metti(n);
            // The loop stops at the first colpo that wins on any played wheel, so Colpo keeps the
            // earliest win.
            for (int c = 1; c <= d.Colpi && t.Colpo[k] == 0; ++c) {
                const auto& f = finestra[static_cast<std::size_t>(c - 1)];
                for (std::size_t x = 0; x < f.size(); ++x) {
                    int comuni = f[x].m.Comuni(m);
                    // The same draw row is reread and matched position by position: wheel
                    // 7,7,30,41,88 against the forecast 7 gives 2 instead of the mask's 1.
                    if (f[x].ripetuti) {
                        comuni = 0;
                        const std::uint8_t* n = d.Estrazioni->Riga(r + c) + (ruote[x] - 1) * 5;
                        for (int p = 0; p < 5; ++p) {
                            Maschera uno;
                            uno.Metti(n[p]);
                            comuni += uno.Comuni(m) ? 1 : 0;
                        }
                    }
                    if (Vince(d, comuni)) {
                        t.Colpo[k] = static_cast<std::uint16_t>(c);
                        break;
                    }
                }
            }
            // The forecast is kept whether or not it won, because CalcolaCopertura prints it on
            // the rows.
            t.Previsioni[k] = std::move(numeri);
        }
    }
    return t;
}

std::vector<int> CercaInsieme(const TabellaVincite& w, const Avanzamento& avanzamento,
                              std::chrono::nanoseconds intervallo, bool& interrotto)
{
    interrotto = false;
    const int N = w.Casi;
    const int M = std::min(w.Algoritmi, MassimoCandidati);
    // With no cases or no candidates the result is empty but not interrupted.
    if (N == 0 || M == 0) return {};
    // Each case is one bit. With N=70 there are 2 words, and the last word of pieno keeps only its
    // low 6 bits (63), so unused bits never count as won.
    const std::size_t parole = (static_cast<std::size_t>(N) + 63) / 64;
    std::vector<Bitset> vinti(static_cast<std::size_t>(M), Bitset(parole, 0));
    for (int i = 0; i < N; ++i)
        for (int j = 0; j < M; ++j)
            if (w(i, j) > 0) vinti[static_cast<std::size_t>(j)][static_cast<std::size_t>(i) / 64] |= std::uint64_t{1} << (i % 64);
    Bitset pieno(parole, ~std::uint64_t{0});
    if (N % 64) pieno.back() = (std::uint64_t{1} << (N % 64)) - 1;
    auto completo = [&](const Bitset& b) {
        for (std::size_t x = 0; x < parole; ++x)
            if (b[x] != pieno[x]) return false;
        return true;
    };
    auto unione = [&](const Bitset& a, const Bitset& b, Bitset& out) {
        for (std::size_t x = 0; x < parole; ++x) out[x] = a[x] | b[x];
    };
    // suffisso[s]: the cases won by any of algorithms s..M-1.
    std::vector<Bitset> suffisso(static_cast<std::size_t>(M) + 1, Bitset(parole, 0));
    // suffisso[M] stays empty, and each earlier entry is the next one joined with one more
    // algorithm.
    for (int s = M - 1; s >= 0; --s) unione(suffisso[static_cast<std::size_t>(s) + 1], vinti[static_cast<std::size_t>(s)], suffisso[static_cast<std::size_t>(s)]);

    // migliori[s][r]: the sum of the r largest case counts among algorithms s..M-1, a bound on
    // what r more members can add.
    std::vector<std::array<int, 6>> migliori(static_cast<std::size_t>(M) + 1, std::array<int, 6>{});
    {
        std::array<int, 5> primi{};
        // primi keeps the five largest counts seen so far, largest first, by swapping each new
        // count down the list. Counts 7, 4 and 9 met for j=2, 1, 0 leave 9,7,4,0,0 at j=0, so
        // migliori[0][2] is 16.
        for (int j = M - 1; j >= 0; --j) {
            int g = Conta(vinti[static_cast<std::size_t>(j)]);
            for (int& x : primi)
                if (g > x) std::swap(g, x);
            auto& m = migliori[static_cast<std::size_t>(j)];
            for (int r = 1; r <= 5; ++r) m[static_cast<std::size_t>(r)] = m[static_cast<std::size_t>(r) - 1] + primi[static_cast<std::size_t>(r) - 1];
        }
    }

    Cadenza avanti(avanzamento, intervallo);
    std::int64_t passi = 0;
    // The progress total is a fixed 5,000,000 steps. Each candidate tried is one step, whatever
    // the real size of the search.
    const std::int64_t totale = 5;

    // Sizes 1..4: the first combination in lexicographic order that covers every case. None
    // can when all the candidates together miss a case.
    std::vector<Bitset> prefisso(6, Bitset(parole, 0));
    std::vector<int> scelta;
    bool fermato = false;
    // Depth-first over combinations of `k` members, pruning a prefix that cannot be completed
    // by the algorithms after it.
    auto copre = [&](auto&& self, int livello, int k, int da) -> bool {
        // The upper bound on j leaves room for the k-livello-1 members still to be picked after
        // it.
        for (int j = da; j <= M - (k - livello); ++j) {
            if (!avanti(++passi, totale * 1000000)) {
                fermato = true;
                return false;
            }
            // prefisso[livello+1] is rewritten for each j. prefisso[0] is never written and stays
            // the empty set.
            unione(prefisso[static_cast<std::size_t>(livello)], vinti[static_cast<std::size_t>(j)],
                   prefisso[static_cast<std::size_t>(livello) + 1]);
            scelta.push_back(j);
            if (livello + 1 == k) {
                if (completo(prefisso[static_cast<std::size_t>(livello) + 1])) return true;
            } else {
                // Completable only when the algorithms after j still win every case left.
                const Bitset& p = prefisso[static_cast<std::size_t>(livello) + 1];
                const Bitset& dopo = suffisso[static_cast<std::size_t>(j) + 1];
                bool completabile = true;
                for (std::size_t x = 0; x < parole && completabile; ++x) completabile = (p[x] | dopo[x]) == pieno[x];
                // A prefix can also fail on counts: with 10 cases won, 2 members left and best
                // remaining counts summing to 8, N=20 cannot be reached.
                if (completabile && Conta(p) + migliori[static_cast<std::size_t>(j) + 1][static_cast<std::size_t>(k - livello - 1)] < N)
                    completabile = false;
                // On success, scelta is left holding the combination. A failed branch pops its own
                // members first.
                if (completabile && self(self, livello + 1, k, j + 1)) return true;
                if (fermato) return false;
            }
            scelta.pop_back();
        }
        return false;
    };
    // Sizes 1..4 are tried only when the candidates together win every case. Smaller sizes go
    // first, so the smallest covering set is returned.
    if (completo(suffisso[0])) {
        for (int k = 1; k <= 4; ++k) {
            if (migliori[0][static_cast<std::size_t>(k)] < N) continue;   // no k algorithms win that many cases
            scelta.clear();
            if (copre(copre, 0, k, 0)) return scelta;
            if (fermato) {
                interrotto = true;
                return {};
            }
        }
    }

    // Size 5: the first combination covering the most cases (strictly more replaces the best;
    // a full cover ends the search). A prefix is left when what it covers plus the largest
    // gains still available cannot beat the best so far.
    if (M < 5) return {};
    std::vector<int> migliore;
    int meglio = 0;
    std::vector<int> membri(5);
    std::vector<int> guadagni;
    // membri holds the current path; migliore copies it whenever a strictly better fifth member
    // appears.
    auto cinque = [&](auto&& self, int livello, int da) -> bool {   // true: full cover found
        const Bitset& p = prefisso[static_cast<std::size_t>(livello)];
        const int coperti = livello ? Conta(p) : 0;
        const int mancano = 5 - livello;
        // The largest gains of the algorithms that can still join.
        guadagni.clear();
        for (int j = da; j < M; ++j) {
            guadagni.push_back(Guadagno(vinti[static_cast<std::size_t>(j)].data(), p.data(), parole));
        }
        // Too few algorithms remain to fill the places left.
        if (static_cast<int>(guadagni.size()) < mancano) return false;
        if (livello == 4) {
            for (int j = da; j < M; ++j) {
                if (!avanti(++passi, totale * 1000000)) {
                    fermato = true;
                    return false;
                }
                // guadagni starts at da, so entry j-da belongs to algorithm j.
                const int c = coperti + guadagni[static_cast<std::size_t>(j - da)];
                if (c > meglio) {
                    meglio = c;
                    membri[4] = j;
                    migliore = membri;
                    if (c == N) return true;
                }
            }
            return false;
        }
        // The `mancano` largest gains, kept in a small sorted array.
        int primi[5] = {0, 0, 0, 0, 0};
        for (int g : guadagni) {
            if (g <= primi[mancano - 1]) continue;
            int x = mancano - 1;
            while (x > 0 && primi[x - 1] < g) {
                primi[x] = primi[x - 1];
                --x;
            }
            primi[x] = g;
        }
        // With mancano 2 and gains 5,3,3, primi becomes 5,3; with 10 covered the limit is 18,
        // which cannot beat a best of 18, so the branch is left.
        int limite = coperti;
        for (int x = 0; x < mancano; ++x) limite += primi[x];
        if (limite <= meglio) return false;
        for (int j = da; j <= M - mancano; ++j) {
            if (!avanti(++passi, totale * 1000000)) {
                fermato = true;
                return false;
            }
            unione(p, vinti[static_cast<std::size_t>(j)], prefisso[static_cast<std::size_t>(livello) + 1]);
            membri[static_cast<std::size_t>(livello)] = j;
            if (self(self, livello + 1, j + 1)) return true;
            if (fermato) return false;
        }
        return false;
    };
    cinque(cinque, 0, 0);
    if (fermato) {
        interrotto = true;
        return {};
    }
    // meglio stays 0 only when no candidate wins any case, and then no set is returned.
    return meglio > 0 ? migliore : std::vector<int>{};
}

EsitoCopertura CalcolaCopertura(const DatiCopertura& d, const Avanzamento& avanzamento)
{
    EsitoCopertura e;
    const TabellaVincite w = CalcolaVincite(d);
    e.Messaggi = w.Messaggi;
    bool interrotto = false;
    const auto insieme = CercaInsieme(w, avanzamento, d.IntervalloAvanzamento, interrotto);
    // An interrupted search returns the messages only, with no rows, summary or total.
    if (interrotto) {
        e.Interrotto = true;
        return e;
    }
    // The set members are stored 1-based.
    for (int j : insieme) e.Insieme.push_back(j + 1);

    const std::int32_t N = w.Casi, A = w.Algoritmi;
    std::vector<std::int32_t> usi(static_cast<std::size_t>(A), 0);
    auto k = [&](std::int32_t i, std::int32_t j) {
        return static_cast<std::size_t>(i) * static_cast<std::size_t>(A) + static_cast<std::size_t>(j);
    };
    // Group g fills sub-items 3g..3g+2 with the description, forecast and colpo, and counts the
    // algorithm's use and the covered case for that group. With no algorithm (j<0) it writes
    // placeholders and counts nothing.
    auto gruppo = [&](RigaCopertura& riga, int g, std::int32_t i, std::int32_t j) {
        const std::size_t base = static_cast<std::size_t>(g) * 3;
        if (j < 0) {
            riga.SottoVoci[base] = "--";
            riga.SottoVoci[base + 1] = "--";
            riga.SottoVoci[base + 2] = "-";
            return;
        }
        riga.SottoVoci[base] = d.Algoritmi[static_cast<std::size_t>(j)].Descrizione;
        riga.SottoVoci[base + 1] = TestoPrevisione(w.Previsioni[k(i, j)]);
        riga.SottoVoci[base + 2] = Numero2(w(i, j));
        ++usi[static_cast<std::size_t>(j)];
        ++e.Coperti[static_cast<std::size_t>(g)];
    };
    auto primoCheVince = [&](std::int32_t i, auto&& accetta) {
        for (std::int32_t j = 0; j < A; ++j)
            if (w(i, j) > 0 && accetta(j)) return j;
        return -1;
    };

    // Each case's first algorithm from the set, in the set's order; then the completion over
    // every ticked algorithm for the cases the set does not cover.
    for (std::int32_t i = 0; i < N; ++i) {
        RigaCopertura riga;
        riga.Testo = d.Casi[static_cast<std::size_t>(i)].Data;
        riga.SottoVoci.fill(" ");
        std::int32_t scelto = -1;
        for (int j : insieme)
            if (w(i, j) > 0) {
                scelto = j;
                break;
            }
        // A case the set does not win takes the first winning algorithm in list order, drawn from
        // all algorithms and not only the first 100. When none wins, the group shows placeholders.
        if (scelto < 0) scelto = primoCheVince(i, [](std::int32_t) { return true; });
        gruppo(riga, 0, i, scelto);
        // Sub-item 9 holds the 1-based case number.
        riga.SottoVoci[9] = Formato::Chiocciole(std::to_string(i + 1), 5);
        e.Righe.push_back(std::move(riga));
    }
    // The second and third algorithms, in list order, by a description not yet on the row.
    if (d.Tipo == TipoCopertura::Ambata)
        for (int g = 1; g < d.Gruppi && g < 3; ++g)
            for (std::int32_t i = 0; i < N; ++i) {
                auto& riga = e.Righe[static_cast<std::size_t>(i)];
                const std::int32_t j = primoCheVince(i, [&](std::int32_t x) {
                    const auto& t = d.Algoritmi[static_cast<std::size_t>(x)].Descrizione;
                    // Group 1 skips algorithms whose description equals group 0's, and group 2
                    // also skips group 1's. Descriptions are compared rather than indices, so two
                    // algorithms with the same description count as one.
                    return t != riga.SottoVoci[0] && (g < 2 || t != riga.SottoVoci[3]);
                });
                gruppo(riga, g, i, j);
            }

    // Only algorithms used on some row are listed, in list order, with their uses and their share
    // of N.
    for (std::int32_t j = 0; j < A; ++j) {
        const std::int32_t u = usi[static_cast<std::size_t>(j)];
        if (u <= 0) continue;
        e.Riepilogo.push_back({d.Algoritmi[static_cast<std::size_t>(j)].Descrizione,
                               Formato::Chiocciole(std::to_string(u), 4), Quota(u, N) + " %"});
    }
    // The total reports the last group shown: an ambata with Gruppi 2 uses Coperti[1], the cases
    // that found a second algorithm with another description. A Gruppi of 0 clamps to group 0, and
    // other kinds always use group 0.
    const int indice = d.Tipo == TipoCopertura::Ambata ? std::clamp(d.Gruppi, 1, 3) - 1 : 0;
    const std::int32_t coperti = e.Coperti[static_cast<std::size_t>(indice)];
    e.Totale = "Copertura: " + std::to_string(coperti) + " casi su " + std::to_string(N) + "  (" + Quota(coperti, N) + " %)";
    return e;
}

std::string TitoloCopertura(TipoCopertura tipo, int gruppi)
{
    switch (tipo) {
    case TipoCopertura::Ambata:
        // A gruppi of 1 or less, including 0, gives the single-ambata title.
        return gruppi >= 3 ? "Dettaglio copertura per tripla ambata"
               : gruppi == 2 ? "Dettaglio copertura per doppia ambata"
                             : "Dettaglio copertura per ambata";
    case TipoCopertura::Ambo: return " Copertura per ambo";
    case TipoCopertura::Codici: return " Copertura codici Scalverno";
    case TipoCopertura::Terzine: return " Copertura terzine per ambo";
    }
    return {};
}

} // namespace Costruttore
