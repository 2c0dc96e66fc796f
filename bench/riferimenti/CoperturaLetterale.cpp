/*
 * Builds the ambata coverage in plain nested loops, to serve as a benchmark reference. The win
 * table gives, for each case and algorithm, the first winning colpo. The set search picks the
 * smallest group of algorithms that wins every case, or the best five. The rows then name up to
 * three winning algorithms per case, filled first from that set and then from the whole list. The
 * summary and total are built from the per-algorithm usage counts gathered while the rows are
 * written.
 */
#include "riferimenti/CoperturaLetterale.h"

#include <algorithm>
#include <string>

#include "core/base/Formato.h"
#include "core/builder/Valutazione.h"

namespace Riferimento {

// Rows are cases and columns are algorithms, both in input order; a Colpo of 0 means no win within
// d.Colpi draws or before d.FinePeriodo.
Costruttore::TabellaVincite CalcolaVinciteAmbataLetterale(const Costruttore::DatiCopertura& d)
{
    Costruttore::TabellaVincite t;
    t.Casi = static_cast<std::int32_t>(d.Casi.size());
    t.Algoritmi = static_cast<std::int32_t>(d.Algoritmi.size());
    // Cells are laid out row by row at i * Algoritmi + j. For example, with 3 algorithms, case 2
    // and algorithm 1 land at index 7.
    t.Colpo.assign(static_cast<std::size_t>(t.Casi) * static_cast<std::size_t>(t.Algoritmi), 0);
    t.Previsioni.resize(t.Colpo.size());
    for (std::int32_t i = 0; i < t.Casi; ++i) {
        const std::int32_t r = d.Casi[static_cast<std::size_t>(i)].Record;
        for (std::int32_t j = 0; j < t.Algoritmi; ++j) {
            // The forecast is computed from a copy of the spia record, so the colpo loop below
            // still counts from the case's own record r.
            std::int32_t e = r;
            const auto f = Costruttore::CalcolaAmbata(d.Algoritmi[static_cast<std::size_t>(j)].Codice, e, *d.Estrazioni).Numero;
            const std::size_t k = static_cast<std::size_t>(i) * static_cast<std::size_t>(t.Algoritmi) + static_cast<std::size_t>(j);
            t.Previsioni[k] = {f};
            // Colpo c checks the draw c records after the spia. Once r + c passes FinePeriodo
            // every later colpo does too, so those colpi are skipped.
            for (int c = 1; c <= d.Colpi; ++c) {
                const std::int32_t x = r + c;
                if (x > d.FinePeriodo) continue;
                bool vinto = false;
                for (int w = 1; w <= 11; ++w) {
                    if (!d.RuoteGioco[static_cast<std::size_t>(w)]) continue;
                    // A forecast of 0 never wins, even against an empty position on a played
                    // wheel.
                    for (int p = 1; p <= 5; ++p)
                        if (f != 0 && d.Estrazioni->Numero(p, w, x) == f) vinto = true;
                }
                // Only the first winning colpo is kept. For example, if the ambata comes out at
                // colpi 2 and 4, the cell holds 2.
                if (vinto) {
                    t.Colpo[k] = static_cast<std::uint16_t>(c);
                    break;
                }
            }
        }
    }
    return t;
}

// Only the first min(Algoritmi, 100) algorithms are searched. Sizes one to four return the first
// lexicographic combination that wins every case, so a smaller set always beats a larger one.
std::vector<int> CercaInsiemeLetterale(const Costruttore::TabellaVincite& w)
{
    const int N = w.Casi;
    const int M = std::min(w.Algoritmi, 100);
    auto copre = [&](const std::vector<int>& s) {
        for (int i = 0; i < N; ++i) {
            bool vinto = false;
            for (int j : s)
                if (w(i, j) > 0) vinto = true;
            if (!vinto) return false;
        }
        return true;
    };
    auto conta = [&](const std::vector<int>& s) {
        int n = 0;
        for (int i = 0; i < N; ++i) {
            bool vinto = false;
            for (int j : s)
                if (w(i, j) > 0) vinto = true;
            if (vinto) ++n;
        }
        return n;
    };
    // With zero cases, copre holds for any set, so the first algorithm is returned alone.
    for (int j1 = 0; j1 < M; ++j1)
        if (copre({j1})) return {j1};
    for (int j1 = 0; j1 < M - 1; ++j1)
        for (int j2 = j1 + 1; j2 < M; ++j2)
            if (copre({j1, j2})) return {j1, j2};
    for (int j1 = 0; j1 < M; ++j1)
        for (int j2 = j1 + 1; j2 < M; ++j2)
            for (int j3 = j2 + 1; j3 < M; ++j3)
                if (copre({j1, j2, j3})) return {j1, j2, j3};
    for (int j1 = 0; j1 < M; ++j1)
        for (int j2 = j1 + 1; j2 < M; ++j2)
            for (int j3 = j2 + 1; j3 < M; ++j3)
                for (int j4 = j3 + 1; j4 < M; ++j4)
                    if (copre({j1, j2, j3, j4})) return {j1, j2, j3, j4};
    // When no set of up to four covers everything, every five-algorithm combination is ranked by
    // how many cases it wins. The result is empty if there are fewer than five algorithms or no
    // combination wins a case.
    std::vector<int> s;
    int meglio = 0;
    for (int j1 = 0; j1 < M; ++j1)
        for (int j2 = j1 + 1; j2 < M; ++j2)
            for (int j3 = j2 + 1; j3 < M; ++j3)
                for (int j4 = j3 + 1; j4 < M; ++j4)
                    for (int j5 = j4 + 1; j5 < M; ++j5) {
                        const int c = conta({j1, j2, j3, j4, j5});
                        // The strict comparison keeps the earliest combination among those that
                        // tie on the count.
                        if (c > meglio) {
                            meglio = c;
                            s = {j1, j2, j3, j4, j5};
                            if (c == N) return s;
                        }
                    }
    return s;
}

CoperturaAmbataLetterale CalcolaCoperturaAmbataLetterale(const Costruttore::DatiCopertura& d)
{
    using Costruttore::RigaCopertura;
    CoperturaAmbataLetterale c;
    // W is an alias of the stored table, so the rows and the returned Vincite read the same data.
    const Costruttore::TabellaVincite& W = c.Vincite = CalcolaVinciteAmbataLetterale(d);
    const std::vector<int> S = CercaInsiemeLetterale(W);
    Costruttore::EsitoCopertura& e = c.Esito;
    // Esito.Insieme numbers algorithms from 1, while S and every W column stay 0-based.
    for (int j : S) e.Insieme.push_back(j + 1);
    const std::int32_t N = W.Casi, A = W.Algoritmi;
    // indice selects how many extra algorithms each row gets and which Coperti entry feeds the
    // total. For example, Gruppi 5 clamps to 3, giving indice 2.
    const int indice = std::clamp(d.Gruppi, 1, 3) - 1;
    // U[j] counts the rows where scrivi wrote algorithm j, in any of the three slots.
    std::vector<std::int32_t> U(static_cast<std::size_t>(A), 0);

    // Sub-items base+1..base+3 of a row: algorithm j with its forecast computed again on the
    // spia draw and its colpo, or "--", "--", "-".
    auto scrivi = [&](RigaCopertura& riga, std::size_t base, std::int32_t i, std::int32_t j) {
        if (j < 0) {
            riga.SottoVoci[base] = "--";
            riga.SottoVoci[base + 1] = "--";
            riga.SottoVoci[base + 2] = "-";
            return;
        }
        // The forecast is computed again from a fresh copy of the case record, because W keeps
        // only the colpo.
        std::int32_t r = d.Casi[static_cast<std::size_t>(i)].Record;
        const int f = Costruttore::CalcolaAmbata(d.Algoritmi[static_cast<std::size_t>(j)].Codice, r, *d.Estrazioni).Numero;
        riga.SottoVoci[base] = d.Algoritmi[static_cast<std::size_t>(j)].Descrizione;
        riga.SottoVoci[base + 1] = Formato::Chiocciole(std::to_string(f), 2);
        riga.SottoVoci[base + 2] = Formato::Chiocciole(std::to_string(W(i, j)), 2);
        U[static_cast<std::size_t>(j)] = U[static_cast<std::size_t>(j)] + 1;
    };

    // The first algorithm of each case, from the set in its order.
    std::int32_t coperti = 0;
    for (std::int32_t i = 0; i < N; ++i) {
        RigaCopertura riga;
        riga.Testo = d.Casi[static_cast<std::size_t>(i)].Data;
        for (auto& t : riga.SottoVoci) t = " ";
        std::int32_t j = -1;
        // The first algorithm is taken in the order of S, not in list order.
        for (int k : S)
            if (W(i, k) > 0) {
                j = k;
                break;
            }
        scrivi(riga, 0, i, j);
        if (j >= 0) coperti = coperti + 1;
        // Sub-item 9 holds the case number, counted from 1 and padded to width 5.
        riga.SottoVoci[9] = Formato::Chiocciole(std::to_string(i + 1), 5);
        e.Righe.push_back(riga);
    }
    // Completion over every ticked algorithm.
    if (coperti < N)
        for (std::int32_t i = 0; i < N; ++i) {
            RigaCopertura& riga = e.Righe[static_cast<std::size_t>(i)];
            // A "--" in slot 0 marks a case that no algorithm of S wins. These rows take the first
            // winning algorithm from the full list.
            if (riga.SottoVoci[0] != "--") continue;
            for (std::int32_t j = 0; j < A; ++j)
                if (W(i, j) > 0) {
                    scrivi(riga, 0, i, j);
                    coperti = coperti + 1;
                    break;
                }
        }
    e.Coperti[0] = coperti;
    // The second and third algorithms, in list order, by a description not yet on the row.
    for (int g = 1; g <= indice; ++g)
        for (std::int32_t i = 0; i < N; ++i) {
            RigaCopertura& riga = e.Righe[static_cast<std::size_t>(i)];
            std::int32_t scelto = -1;
            // A second or third algorithm must win the case and carry a description different from
            // the earlier slots. If the case had no first algorithm, nothing wins it and the slot
            // gets "--".
            for (std::int32_t j = 0; j < A && scelto < 0; ++j) {
                const std::string& t = d.Algoritmi[static_cast<std::size_t>(j)].Descrizione;
                if (W(i, j) > 0 && t != riga.SottoVoci[0] && (g == 1 || t != riga.SottoVoci[3])) scelto = j;
            }
            scrivi(riga, static_cast<std::size_t>(g) * 3, i, scelto);
            if (scelto >= 0) e.Coperti[static_cast<std::size_t>(g)] = e.Coperti[static_cast<std::size_t>(g)] + 1;
        }

    // Gives the percentage of all cases with one decimal, padded to width 5. For example, 7 of 20
    // gives 35.0, and zero cases give 0.0.
    auto quota = [&](std::int32_t conta) {
        const double x = N > 0 ? static_cast<double>(conta * 100) / static_cast<double>(N) : 0.0;
        return Formato::Chiocciole(Formato::Decimale(x, 1, 1), 5);
    };
    for (std::int32_t j = 0; j < A; ++j)
        if (U[static_cast<std::size_t>(j)] > 0)
            e.Riepilogo.push_back({d.Algoritmi[static_cast<std::size_t>(j)].Descrizione,
                                   Formato::Chiocciole(std::to_string(U[static_cast<std::size_t>(j)]), 4),
                                   quota(U[static_cast<std::size_t>(j)]) + " %"});
    // The total counts the cases that reached the last requested slot. With Gruppi 2, for example,
    // that is the rows that found a second algorithm.
    const std::int32_t K = e.Coperti[static_cast<std::size_t>(indice)];
    e.Totale = "Copertura: " + std::to_string(K) + " casi su " + std::to_string(N) + "  (" + quota(K) + " %)";
    return c;
}

} // namespace Riferimento
