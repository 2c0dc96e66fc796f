/*
 * Runs the Ambi search by brute force for each spia value from SpiaDa to SpiaA. For each value it
 * walks the period backwards. At every draw where SpiaTrovata reports the spia, it rebuilds 91 x
 * 91 tables of the ambi that came out in the following Colpi draws on the playing wheels, then
 * scores every pair of positions with every constant and operation into per-combination presence
 * and quantity tables. After the scan, each lower position's candidates above a cut-off become
 * hidden text entries, which are sorted by text, trimmed to 15 (or 1) and inserted into the result
 * list. With TuttiINumeri only the best item of each spia value survives, kept in lista3.
 */
#include "riferimenti/AmbiLetterale.h"
#include "riferimenti/ListeLetterali.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"

namespace Riferimento {

using namespace Costruttore;

namespace {


// The nine combinations of the two operations, in scoring order.
const char Prima[9] = {'+', '+', '+', '-', '-', 'x', 'x', '-', 'x'};
// Index k of Prima and Seconda together gives combination k. For example, k = 7 applies '-' to the
// upper position q and '+' to the lower position pp.
const char Seconda[9] = {'+', '-', 'x', '-', 'x', 'x', '-', '+', '+'};

// A '+' constant runs from 0 to 44 and any other from 1 to 45, so every operation has exactly 45
// constants, matching the two 45-wide dimensions of Cella.
bool NelCampo(char op, int k) { return op == '+' ? k <= 44 : k >= 1; }

// Any character other than '+' and '-' selects the fuori-90 product.
std::int16_t Applica(char op, int n, int k)
{
    const auto a = static_cast<std::int16_t>(n), b = static_cast<std::int16_t>(k);
    return op == '+' ? SommaFuori90(a, b) : op == '-' ? DifferenzaFuori90(a, b) : ProdottoFuori90(a, b);
}

// The cell of (q, first constant, p, second constant) in a table of 55 x 45 x 55 x 45.
std::size_t Cella(int q, int k1, int p, int k2, char op1, char op2)
{
    // The shift maps both constant ranges onto 0..44. Example: q = 2, k1 = 0 with '+', p = 1, k2 =
    // 1 with '-' gives i1 = 0, i2 = 0 and cell ((1*45+0)*55+0)*45+0 = 111375.
    const int i1 = op1 == '+' ? k1 : k1 - 1, i2 = op2 == '+' ? k2 : k2 - 1;
    return ((static_cast<std::size_t>(q - 1) * 45 + static_cast<std::size_t>(i1)) * 55 + static_cast<std::size_t>(p - 1)) *
               45 +
           static_cast<std::size_t>(i2);
}

// 6,125,625 cells for each of the nine combinations, held once in Pres and once in Quant.
constexpr std::size_t Tabella = 55u * 45u * 55u * 45u;

// Positions 1..55 are numbered five per wheel, so i = 13 is wheel 3, position 3.
int Ruota(int i) { return (i - 1) / 5 + 1; }
int Posizione(int i) { return (i - 1) % 5 + 1; }
std::string Posto(int i)
{
    return Formato::ConSegno(Posizione(i)) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(Ruota(i))];
}
std::string Operazione(char op) { return std::string(" ") + op + " "; }

// Inserts an item after those whose column text is not below its own (the list sorts on
// that text, descending).
void InserisciOrdinato(std::vector<RisultatoAlgoritmo>& lista, RisultatoAlgoritmo r)
{
    // The search stops at the first item whose text is strictly lower, so an item equal to earlier
    // ones goes after them and ties keep their arrival order.
    auto dove = std::find_if(lista.begin(), lista.end(),
                             [&](const RisultatoAlgoritmo& x) { return x.SottoVoci[1] < r.SottoVoci[1]; });
    lista.insert(dove, std::move(r));
}

} // namespace

RisultatoRicerca CercaAmbiLetterale(const ContestoRicerca& c)
{
    const ParametriRicerca& p = *c.Parametri;
    const EstrazioniCaricate& E = *c.Estrazioni;
    RisultatoRicerca r;
    // An ambo spia gives an empty result here.
    if (p.TipoSpia == TipoSpia::Ambo) return r;
    // PosizioneSpia is handed to SpiaTrovata at each draw and later written as the tail of every
    // code. Taglio is set per spia value at the cut-off step.
    int PosizioneSpia = 0;
    int Taglio = 0;

    // Presenze and quantità of the nine combinations.
    std::vector<std::vector<std::int32_t>> Pres(9), Quant(9);
    // lista2 gathers the results of the current spia value. With TuttiINumeri, lista3 keeps the
    // front of lista2 for each value.
    std::vector<RisultatoAlgoritmo> lista2, lista3;

    for (int v = p.SpiaDa; v <= p.SpiaA; ++v) {
        // Only combination 0 with both constants 0 is ever scored or listed in this mode, so only
        // those cells are zeroed. The resize allocates on first use and leaves every other cell
        // untouched.
        if (p.SoloPosizionale) {
            // Only the cells of the first combination with both constants 0 are used then.
            Pres[0].resize(Tabella);
            Quant[0].resize(Tabella);
            for (int q = 1; q <= 55; ++q)
                for (int pp = 1; pp <= 55; ++pp) Pres[0][Cella(q, 0, pp, 0, '+', '+')] = Quant[0][Cella(q, 0, pp, 0, '+', '+')] = 0;
        } else {
            // In the full mode all eighteen tables are cleared again for each spia value.
            for (int k = 0; k < 9; ++k) {
                Pres[static_cast<std::size_t>(k)].assign(Tabella, 0);
                Quant[static_cast<std::size_t>(k)].assign(Tabella, 0);
            }
        }
        // contatore counts the spia occurrences. ValoriBase[1..55] holds the numbers of the
        // current occurrence draw, and the listing after the scan filters with the values of the
        // last occurrence processed.
        std::int32_t contatore = 0;
        int ValoriBase[56] = {};

        // The walk runs backwards from FinePeriodo, so with PerSortite the Sortite occurrences
        // kept are the most recent ones.
        for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
            if (!Esaminata(c, d)) continue;
            if (p.PerSortite && contatore >= p.Sortite) break;
            if (!SpiaTrovata(c, d, v, PosizioneSpia, r.Uscite)) continue;

            // The occurrence step.
            ++contatore;
            for (int i = 1; i <= 55; ++i) ValoriBase[i] = E.Numero(Posizione(i), Ruota(i), d);
            // Vinto marks the ambi out at least once in the window and Colpi counts their outings.
            // Both are indexed [smaller][larger] and are cleared at every occurrence.
            static bool Vinto[91][91];
            static std::int32_t Colpi[91][91];
            for (int a = 0; a <= 90; ++a)
                for (int b = 0; b <= 90; ++b) {
                    Vinto[a][b] = false;
                    Colpi[a][b] = 0;
                }
            int colpo = 0;
            // The window covers the draws after d. With Colpi = 3 and d = 100 it covers 101, 102
            // and 103, or fewer if FinePeriodo comes first.
            for (std::int32_t e = d + 1; e <= p.FinePeriodo; ++e) {
                ++colpo;
                for (int w = 1; w <= 11; ++w) {
                    if (!p.RuoteGioco[static_cast<std::size_t>(w)]) continue;
                    int n[5];
                    bool completa = true;
                    for (int i = 1; i <= 5; ++i) {
                        n[i - 1] = E.Numero(i, w, e);
                        if (n[i - 1] == 0) completa = false;
                    }
                    // A wheel with any 0 is skipped. Sorting puts each of the ten ambi in the
                    // upper triangle, matching the min/max lookup in segna.
                    if (!completa) continue;
                    std::sort(n, n + 5);
                    for (int i = 0; i < 4; ++i)
                        for (int j = i + 1; j < 5; ++j) {
                            Vinto[n[i]][n[j]] = true;
                            ++Colpi[n[i]][n[j]];
                        }
                }
                if (colpo == p.Colpi) break;
            }

            // Scoring every candidate of every position pair.
            for (int pp = 1; pp <= 55; ++pp)
                for (int q = pp + 1; q <= 55; ++q) {
                    // Pairs on the same wheel are skipped, and so is a pair whose upper position
                    // was empty in the occurrence.
                    if (Ruota(q) == Ruota(pp)) continue;
                    if (ValoriBase[q] == 0) continue;
                    auto segna = [&](int k, int k1, int k2) {
                        const char op1 = Prima[k], op2 = Seconda[k];
                        const int primo = Applica(op1, ValoriBase[q], k1);
                        int secondo = Applica(op2, ValoriBase[pp], k2);
                        // An equal pair is looked up as the number with its Vertibile, after the
                        // same min/max ordering used by the tables.
                        if (secondo == primo) secondo = Vertibile(primo);
                        const int a = std::min(primo, secondo), b = std::max(primo, secondo);
                        const std::size_t cella = Cella(q, k1, pp, k2, op1, op2);
                        // Quant adds every outing of the ambo in the window, while Pres adds at
                        // most one per occurrence, so Pres counts the occurrences that hit.
                        Quant[static_cast<std::size_t>(k)][cella] += Colpi[a][b];
                        if (Vinto[a][b]) ++Pres[static_cast<std::size_t>(k)][cella];
                    };
                    if (p.SoloPosizionale) {
                        segna(0, 0, 0);
                        continue;
                    }
                    // NelCampo keeps, for example, k1 = 45 only for combinations whose first
                    // operation is not '+'.
                    for (int k1 = 0; k1 <= 45; ++k1)
                        for (int k2 = 0; k2 <= 45; ++k2)
                            for (int k = 0; k < 9; ++k)
                                if (NelCampo(Prima[k], k1) && NelCampo(Seconda[k], k2)) segna(k, k1, k2);
                }
        }

        // The cut-off: the bands with every monthly index, 9 above the last band.
        Taglio = p.IndiceMensileScelto == 22 ? TaglioPerFasce(contatore, 9) : 2;

        // Listing, one lower position at a time.
        const std::string sortite = Formato::Chiocciole(std::to_string(contatore), 4);
        std::vector<VoceNascosta> nascosta;
        for (int pp = 1; pp <= 55; ++pp) {
            // The hidden list is rebuilt for each lower position pp, and holds the candidates of
            // every upper q.
            nascosta.clear();
            for (int q = pp + 1; q <= 55; ++q) {
                if (Ruota(q) == Ruota(pp) || ValoriBase[q] == 0) continue;
                auto elenca = [&](int k, int k1, int k2) {
                    const char op1 = Prima[k], op2 = Seconda[k];
                    const std::size_t cella = Cella(q, k1, pp, k2, op1, op2);
                    const std::int32_t quant = Quant[static_cast<std::size_t>(k)][cella];
                    // Only candidates with quant strictly above the cut-off enter, so with Taglio
                    // = 2 a candidate needs at least 3 outings.
                    if (quant <= Taglio) return;
                    const std::int32_t pres = Pres[static_cast<std::size_t>(k)][cella];
                    std::string descrizione;
                    CoreAmbi core{MetaAmbo{Posizione(q), Ruota(q), op1, k1}, MetaAmbo{Posizione(pp), Ruota(pp), op2, k2}};
                    if (p.SoloPosizionale) {
                        descrizione = Posto(q) + " e " + Posto(pp);
                    } else {
                        descrizione = Posto(q) + Operazione(op1) + Formato::Chiocciole(std::to_string(k1), 2) + " e " +
                                      Posto(pp) + Operazione(op2) + Formato::Chiocciole(std::to_string(k2), 2);
                    }
                    PartiCodice parti;
                    parti.Core = ScriviCoreAmbi(core);
                    parti.Spia = v;
                    parti.Coda = PosizioneSpia;
                    // Bit i of the mask is set only where p.Maschera has '1' at i, so a shorter
                    // string leaves the remaining bits false.
                    for (std::size_t i = 0; i < 5; ++i) parti.Maschera[i] = p.Maschera.size() > i && p.Maschera[i] == '1';
                    nascosta.push_back({ChiaveOrdinamento(pres, quant), descrizione, sortite,
                                        ScriviCodice(FormaPer(TipoRicerca::Ambi, p.TipoSpia), parti)});
                };
                if (p.SoloPosizionale) {
                    elenca(0, 0, 0);
                    continue;
                }
                for (int k1 = 0; k1 <= 45; ++k1)
                    for (int k2 = 0; k2 <= 45; ++k2)
                        for (int k = 0; k < 9; ++k)
                            if (NelCampo(Prima[k], k1) && NelCampo(Seconda[k], k2)) elenca(k, k1, k2);
            }
            // Equal texts keep their generation order of q, k1, k2 and k.
            std::stable_sort(nascosta.begin(), nascosta.end(),
                             [](const VoceNascosta& a, const VoceNascosta& b) { return a.testo > b.testo; });
            const auto n = nascosta.size();
            // The cut-off grows with the size of each position's list and applies to the positions
            // after it until the next spia value. With index 22, 1001..10000 entries add 1 and
            // 10001..10000000 add 2. Otherwise 1001..10000000 add 1.
            if (p.IndiceMensileScelto == 22) {
                if (n >= 1001 && n <= 10000) Taglio += 1;
                else if (n >= 10001 && n <= 10000000) Taglio += 2;
            } else if (n >= 1001 && n <= 10000000) {
                Taglio += 1;
            }
            // One entry per position with TuttiINumeri or SoloIndiceMensile, else up to 15.
            const std::size_t m = std::min<std::size_t>(p.TuttiINumeri || p.SoloIndiceMensile ? 1 : 15, n);
            for (std::size_t i = 0; i < m; ++i) {
                const auto& x = nascosta[i];
                RisultatoAlgoritmo ri;
                ri.Testo = x.descrizione;
                ri.SottoVoci[0] = x.sortite;
                ri.SottoVoci[1] = x.testo;
                const int presenze = std::stoi(x.testo.substr(0, 5));
                // Hit rate over the occurrences. For example, 7 presences out of 20 occurrences
                // gives 35.
                ri.SottoVoci[2] = Formato::Chiocciole(Formato::Decimale(presenze * 100.0 / contatore, 2, 1), 5) + " %";
                ri.SottoVoci[3] = p.SoloIndiceMensile ? "--" : Formato::Chiocciole(std::to_string(v), 2);
                ri.Codice = x.tag;
                InserisciOrdinato(lista2, std::move(ri));
            }
        }
        // With TuttiINumeri, the top item of this value is kept and lista2 restarts. Otherwise
        // r.Sortite is rewritten for each value, so the last value's count is what remains.
        if (p.TuttiINumeri) {
            if (!lista2.empty()) lista3.push_back(lista2.front());
            lista2.clear();
        } else {
            r.Sortite = p.TestoSortite + Formato::ConSegno(contatore);
        }
    }
    // The kept items become the results, ordered by their spia-value column text, and are also
    // returned as parked items.
    if (p.TuttiINumeri) {
        lista2 = lista3;
        std::stable_sort(lista2.begin(), lista2.end(), [](const RisultatoAlgoritmo& a, const RisultatoAlgoritmo& b) {
            return a.SottoVoci[3] < b.SottoVoci[3];
        });
    }
    // The occurrence list shows its rows by record number.
    std::stable_sort(r.Uscite.begin(), r.Uscite.end(),
                     [](const RigaUscita& a, const RigaUscita& b) { return a.Testo(6) < b.Testo(6); });
    r.Risultati = std::move(lista2);
    r.Parcheggiati = std::move(lista3);
    // The forecast is computed once both lists are in place, from the archive number and Colpi.
    Previsione(r, E.NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Riferimento
