#include "riferimenti/CoperturaLetterale.h"

#include <algorithm>

#include "core/builder/Valutazione.h"

namespace Riferimento {

Costruttore::TabellaVincite CalcolaVinciteAmbataLetterale(const Costruttore::DatiCopertura& d)
{
    Costruttore::TabellaVincite t;
    t.Casi = static_cast<std::int32_t>(d.Casi.size());
    t.Algoritmi = static_cast<std::int32_t>(d.Algoritmi.size());
    t.Colpo.assign(static_cast<std::size_t>(t.Casi) * static_cast<std::size_t>(t.Algoritmi), 0);
    t.Previsioni.resize(t.Colpo.size());
    for (std::int32_t i = 0; i < t.Casi; ++i) {
        const std::int32_t r = d.Casi[static_cast<std::size_t>(i)].Record;
        for (std::int32_t j = 0; j < t.Algoritmi; ++j) {
            std::int32_t e = r;
            const auto f = Costruttore::CalcolaAmbata(d.Algoritmi[static_cast<std::size_t>(j)].Codice, e, *d.Estrazioni).Numero;
            const std::size_t k = static_cast<std::size_t>(i) * static_cast<std::size_t>(t.Algoritmi) + static_cast<std::size_t>(j);
            t.Previsioni[k] = {f};
            for (int c = 1; c <= d.Colpi; ++c) {
                const std::int32_t x = r + c;
                if (x > d.FinePeriodo) continue;
                bool vinto = false;
                for (int w = 1; w <= 11; ++w) {
                    if (!d.RuoteGioco[static_cast<std::size_t>(w)]) continue;
                    for (int p = 1; p <= 5; ++p)
                        if (f != 0 && d.Estrazioni->Numero(p, w, x) == f) vinto = true;
                }
                if (vinto) {
                    t.Colpo[k] = static_cast<std::uint16_t>(c);
                    break;
                }
            }
        }
    }
    return t;
}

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
    std::vector<int> s;
    int meglio = 0;
    for (int j1 = 0; j1 < M; ++j1)
        for (int j2 = j1 + 1; j2 < M; ++j2)
            for (int j3 = j2 + 1; j3 < M; ++j3)
                for (int j4 = j3 + 1; j4 < M; ++j4)
                    for (int j5 = j4 + 1; j5 < M; ++j5) {
                        const int c = conta({j1, j2, j3, j4, j5});
                        if (c > meglio) {
                            meglio = c;
                            s = {j1, j2, j3, j4, j5};
                            if (c == N) return s;
                        }
                    }
    return s;
}

} // namespace Riferimento
