/*
 * Counts how often each number, sorted ambo and sorted terno appears across the forecasts, then
 * builds the convergence message from the highest counts. Each forecast is parsed, sorted so that
 * equal sets share one key, and added to a Tabella that tracks its own maximum. Frase then names
 * every key at that maximum, and Volte appends the count.
 */
#include "core/builder/Convergenze.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "core/base/Formato.h"
#include "core/builder/Previsioni.h"

namespace Costruttore {

namespace {

std::string F(int n) { return Formato::Chiocciole(std::to_string(n), 2); }

// Counts keyed by the sorted numbers; the largest count of each table.
template <class Chiave>
struct Tabella {
    std::map<Chiave, int> conta;
    int massimo = 0;
    // The maximum is raised on every insert, so it always equals the largest count in conta
    // without a later scan.
    void Aggiungi(const Chiave& k) { massimo = std::max(massimo, ++conta[k]); }
};

bool Valido(int n) { return n >= 1 && n <= 90; }

// The sentence of the most forecast keys: "<primo>k1 e k2 previst[oi] N volte" after what t holds.
template <class Chiave, class Scrivi>
void Frase(std::string& t, const Tabella<Chiave>& tab, const std::string& primo, Scrivi scrivi)
{
    bool primoScritto = false;
    for (const auto& [k, n] : tab.conta) {
        if (n != tab.massimo) continue;
        // Keys come out in map order, ascending, so tied keys are listed smallest first.
        t += primoScritto ? " e " + scrivi(k) : primo + scrivi(k);
        primoScritto = true;
    }
}

void Volte(std::string& t, bool uno, int massimo)
{
    t += uno ? " previsto " : " previsti ";
    t += std::to_string(massimo) + " volte";
}

} // namespace

std::string MessaggioConvergenze(const std::vector<std::string>& previsioni, TipoRicerca tipoRicerca)
{
    Tabella<int> numeri;
    Tabella<std::pair<int, int>> ambi;
    Tabella<std::tuple<int, int, int>> terni;
    for (const std::string& p : previsioni) {
        std::vector<int> v = NumeriPrevisione(p);
        // Sorting makes 60-21 and 21-60 the same key.
        std::sort(v.begin(), v.end());
        switch (v.size()) {
        case 1:
            if (Valido(v[0])) numeri.Aggiungi(v[0]);
            break;
        case 2:
            if (Valido(v[0]) && Valido(v[1])) ambi.Aggiungi({v[0], v[1]});
            break;
        case 3:
            if (Valido(v[0]) && Valido(v[1]) && Valido(v[2])) terni.Aggiungi({v[0], v[1], v[2]});
            // A terno also feeds its three ambi: 5-12-40 counts 5-12, 5-40 and 12-40. A pair is
            // still counted when the third number is out of range and the terno itself is not.
            for (auto [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}})
                if (Valido(v[i]) && Valido(v[j])) ambi.Aggiungi({v[i], v[j]});
            break;
        default:
            break;
        }
    }
    // A count of 2 is the least that makes a convergence; with none anywhere, the fixed message is
    // returned whatever the search kind.
    if (numeri.massimo < 2 && ambi.massimo < 2 && terni.massimo < 2) return MsgNessunaConvergenza;

    std::string t;
    const auto ambo = [](const std::pair<int, int>& k) { return F(k.first) + "-" + F(k.second); };
    const auto fraseAmbi = [&] {
        Frase(t, ambi, "Ambo/i ", ambo);
        // The singular is chosen by the length of the text written so far, not by how many keys
        // are named.
        Volte(t, Formato::Caratteri(t) <= 12, ambi.massimo);
    };
    if (tipoRicerca == TipoRicerca::Ambate) {
        // For Ambate only single numbers matter, so ambi or terni converging alone give an empty
        // text.
        if (numeri.massimo < 2) return t;
        Frase(t, numeri, "N. ", [](int n) { return F(n); });
        const auto nominati = std::count_if(numeri.conta.begin(), numeri.conta.end(),
                                            [&](const auto& e) { return e.second == numeri.massimo; });
        // Here the singular follows the count of numbers at the maximum instead of the text
        // length.
        Volte(t, nominati == 1, numeri.massimo);
    } else if (tipoRicerca == TipoRicerca::Ambi) {
        if (ambi.massimo >= 2) fraseAmbi();
    } else {
        if (ambi.massimo > 1) {
            fraseAmbi();
            // After an ambi line the terni sentence starts with " e ". Its length test sees the
            // whole text, so the terni are then always "previsti".
            t += "\r\n";
        }
        if (terni.massimo > 1) {
            Frase(t, terni, t.empty() ? "" : " e ", [](const std::tuple<int, int, int>& k) {
                return F(std::get<0>(k)) + "-" + F(std::get<1>(k)) + "-" + F(std::get<2>(k));
            });
            Volte(t, Formato::Caratteri(t) <= 12, terni.massimo);
        }
    }
    return t;
}

} // namespace Costruttore
