/*
 * Rebuilds the positional precursor search on one wheel and its verification, filling a
 * Precursori::RisultatoScia. A counting pass walks the period's draws and tallies each target
 * number and pair. For each target it also tallies the numbers, or pairs, found at the admitted
 * positions of the preceding draws. Each target then gets a ranking of its most frequent
 * precursors, built from zero-padded text keys sorted as text. The first twenty ranking rows,
 * taken in the list's column order, become the verification targets, ranked by how many of their
 * kept precursors appear in the last draws up to the verification draw.
 */
#include "riferimenti/PosizionaleLetterale.h"

#include <algorithm>
#include <cstdio>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "riferimenti/CelleLetterali.h"

namespace Riferimento {

namespace {

using Precursori::CellaScia;
using Precursori::RigaScia;

// The numeric value of a cell that is only text; the C calls below pass it wherever no number
// stands behind the shown text.
constexpr double Testo = std::numeric_limits<double>::quiet_NaN();

using Celle::C;
using Celle::Dx;

// Two digits with a leading zero, so 7 gives "07"; used to build pair names such as "07-45".
std::string Due(int n)
{
    char t[8];
    std::snprintf(t, sizeof t, "%02d", n);
    return t;
}

} // namespace

Precursori::RisultatoScia PosizionaleLetterale(const Archivi::ArchivioLotto& lotto, const Precursori::OpzioniScia& o)
{
    Precursori::RisultatoScia ris;
    const int Ruota = o.Ruota;
    const std::int32_t N = lotto.Numero();
    const std::int32_t EstrazioneInizio = o.Inizio, EstrazioneFine = o.Fine, EstrazioneVerifica = o.Verifica;
    const int EstrazioniPrecedenti = o.Precedenti, NumeroPrecursori = o.Precursori, ColpiSuccessivi = o.Successivi;
    const bool ambo = o.Ambo, precursoriAmbi = o.PrecursoriAmbi, AmbiUniti = o.AmbiUniti;
    bool PosizioniAmmesse[6] = {false};
    // Bit p-1 of o.Posizioni admits position p; index 0 stays unused so positions read 1 to 5
    // directly.
    for (int p = 1; p <= 5; ++p) PosizioniAmmesse[p] = (o.Posizioni >> (p - 1)) & 1U;
    ris.EstrazioneInizio = EstrazioneInizio;
    ris.EstrazioneFine = EstrazioneFine;
    ris.EstrazioneVerifica = EstrazioneVerifica;
    ris.NumeroPrecedenti = EstrazioniPrecedenti;
    ris.IntestazioneRilevazione = ambo ? "  Ambo" : "Ambata";
    ris.IntestazioneVerifica = ambo ? "Ambo" : "Ambata";
    // The detection list sorts on column 3 (the percentage) or column 1 (the presences); step 6
    // below reads this same column.
    ris.ColonnaOrdineRilevazione = o.OrdinePercentuale ? 3 : 1;

    // The pair index.
    std::vector<int> IndiceAmbi(91 * 91, 0);
    // Pair index: each a<b gets k from 1 to 4005 in order, so (1,2)→1, (1,90)→89, (2,3)→90 and
    // (89,90)→4005; slot 0 means "no pair".
    std::vector<std::string> NomiAmbi(4006);
    {
        int k = 0;
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                ++k;
                IndiceAmbi[static_cast<std::size_t>(a * 91 + b)] = k;
                NomiAmbi[static_cast<std::size_t>(k)] = Due(a) + "-" + Due(b);
            }
    }
    auto IA = [&](int a, int b) { return IndiceAmbi[static_cast<std::size_t>(a * 91 + b)]; };

    // Tables of the search.
    std::vector<std::int32_t> PresenzeNumero(91, 0), PresenzeAmbo(91 * 91, 0), ConteggiPrecursore(91 * 4006, 0),
        ConteggiPrecursoreAmbo(static_cast<std::size_t>(91) * 91 * 4006, 0);
    // Pair presences are stored under both orders (a,b) and (b,a). The lookups PA(a,b) and
    // CPA(a,b,p) with a<b therefore need no reordering.
    auto PA = [&](int a, int b) -> std::int32_t& { return PresenzeAmbo[static_cast<std::size_t>(a * 91 + b)]; };
    auto CP = [&](int t, int p) -> std::int32_t& { return ConteggiPrecursore[static_cast<std::size_t>(t * 4006 + p)]; };
    auto CPA = [&](int a, int b, int p) -> std::int32_t& {
        return ConteggiPrecursoreAmbo[(static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b)) * 4006 +
                                      static_cast<std::size_t>(p)];
    };
    // Each target owns a block of ten slots at target*10; Classifica writes its kept precursors
    // into slots 1 to n, and slot 0 is left unused.
    std::vector<int> Precursori(91 * 10, 0), PrecursoriAmbo(91 * 91 * 10, 0);
    // Marks the number or pair targets among the first twenty detection rows; the verification
    // only ranks targets marked here.
    std::vector<char> PrimiVentiNumeri(91, 0), PrimiVentiAmbi(91 * 91, 0);
    // Marks per precursor, sized to cover both the 90 numbers and the 4005 pair indexes. The
    // counting pass uses them to count a number once per target draw, and the verification uses
    // them as "present in the window".
    std::vector<char> PrecursoreVisto(4006, 0);
    int Estratti[6] = {0}, NumeriPosizione[6] = {0};
    auto Leggi = [&](std::int32_t r, int* numeri) {
        const auto& rec = lotto.Leggi(r);
        for (int p = 1; p <= 5; ++p) numeri[p] = rec.Numero(Ruota, p);
    };

    // 1. Counting pass.
    for (std::int32_t d = EstrazioneInizio; d <= EstrazioneFine; ++d) {
        Leggi(d, Estratti);
        // A draw whose first number is 0 holds no numbers on this wheel and is skipped as a
        // target.
        if (Estratti[1] == 0) continue;
        for (int i = 1; i <= 5; ++i) {
            PresenzeNumero[static_cast<std::size_t>(Estratti[i])] += 1;
            for (int j = i + 1; j <= 5; ++j) {
                PA(Estratti[i], Estratti[j]) += 1;
                PA(Estratti[j], Estratti[i]) += 1;
            }
        }
        // Credits precursor p once to each of the draw's five numbers and to each of its ten
        // pairs, the pairs in both orders.
        auto Conta = [&](int p) {
            for (int i = 1; i <= 5; ++i) CP(Estratti[i], p) += 1;
            for (int i = 1; i <= 5; ++i)
                for (int j = i + 1; j <= 5; ++j) {
                    CPA(Estratti[i], Estratti[j], p) += 1;
                    CPA(Estratti[j], Estratti[i], p) += 1;
                }
        };
        // The seen-marks start afresh for each target draw, so a number repeated in several
        // look-back draws counts once for that draw.
        std::fill(PrecursoreVisto.begin(), PrecursoreVisto.end(), 0);
        int esaminate = 0;
        // The look-back stops at record 1. Empty draws still use up one of the
        // EstrazioniPrecedenti steps, because the continue below still runs the ++esaminate of the
        // loop.
        for (std::int32_t q = d - 1; q >= 1 && esaminate < EstrazioniPrecedenti; --q, ++esaminate) {
            int numeri[6];
            Leggi(q, numeri);
            if (numeri[1] == 0) continue;
            if (!precursoriAmbi) {
                for (int pos = 1; pos <= 5; ++pos) {
                    if (!PosizioniAmmesse[pos]) continue;
                    const int p = numeri[pos];
                    if (PrecursoreVisto[static_cast<std::size_t>(p)]) continue;
                    Conta(p);
                    PrecursoreVisto[static_cast<std::size_t>(p)] = 1;
                }
            } else {
                for (int pos = 1; pos <= 5; ++pos) NumeriPosizione[pos] = PosizioniAmmesse[pos] ? numeri[pos] : 0;
                for (int i = 1; i <= 4; ++i)
                    for (int j = i + 1; j <= 5; ++j) {
                        const int x = NumeriPosizione[i], y = NumeriPosizione[j];
                        if (x == 0 || y == 0) continue;
                        // With AmbiUniti only pairs on neighbouring positions count, such as (1,2)
                        // or (2,3). Here a pair is credited at every look-back draw that holds it,
                        // with no seen-mark.
                        if (AmbiUniti && j != i + 1) continue;
                        // The index needs the smaller number first; k is 0 only for a pair of
                        // equal numbers, and that pair is not credited.
                        const int k = x < y ? IA(x, y) : IA(y, x);
                        if (k) Conta(k);
                    }
            }
        }
    }

    // 2. Description.
    ris.DescrizioneStatistica = "Rilevazione precursori dal " + lotto.Leggi(EstrazioneInizio).DataTesto() + " al " +
                                lotto.Leggi(EstrazioneFine).DataTesto() + " nei " + o.TestoPrecedenti + " colpi precedenti";

    // 3.-5. Targets and their rankings.
    auto Classifica = [&](const std::function<std::int32_t(int)>& conteggio, std::int32_t presenze, int* scelti,
                          const std::string& testo, bool numerico, double valore, const std::string& etichetta) {
        std::vector<std::string> lstOrdin;
        char voce[32];
        if (!precursoriAmbi) {
            for (int p = 1; p <= 90; ++p) {
                // Count padded to five digits then precursor to two, so sorting the texts sorts by
                // count and, on equal counts, by precursor; the last keys are the best.
                std::snprintf(voce, sizeof voce, "%05d %02d", conteggio(p), p);
                lstOrdin.push_back(voce);
            }
        } else {
            // Precursor pairs with no count are left out. So fewer than NumeroPrecursori keys,
            // even none, can remain.
            for (int k = 1; k <= 4005; ++k)
                if (conteggio(k) >= 1) {
                    std::snprintf(voce, sizeof voce, "%05d %04d", conteggio(k), k);
                    lstOrdin.push_back(voce);
                }
        }
        std::sort(lstOrdin.begin(), lstOrdin.end());
        const int n = std::min<int>(NumeroPrecursori, static_cast<int>(lstOrdin.size()));
        std::int64_t somma = 0;
        std::string elenco;
        std::vector<Precursori::PrecursoreScia> tenuti;
        for (int r = 1; r <= n; ++r) {
            // Ranks from the end of the sorted keys: among equal counts the higher precursor
            // number comes first. The precursor starts at offset 6, after five digits and a space.
            const std::string& v = lstOrdin[lstOrdin.size() - static_cast<std::size_t>(r)];
            const int p = std::stoi(v.substr(6));
            const int c = std::stoi(v.substr(0, 5));
            scelti[r] = p;
            somma += c;
            elenco += precursoriAmbi ? NomiAmbi[static_cast<std::size_t>(p)] + ", " : Dx(p, 3) + " -";
            tenuti.push_back({p, c});
        }
        // Drops the trailing separator: the last "-" of a number list, or ", " of a pair list.
        if (!elenco.empty()) elenco = elenco.substr(0, elenco.size() - (precursoriAmbi ? 2 : 1));
        // Mean share of the target's presences met by each kept precursor: presences 20, counts
        // 10, 8 and 6 give 24/20/3 = 0.4. When somma is 0 the guard also covers n = 0.
        const double perc = somma == 0 ? 0.0 : static_cast<double>(somma) / presenze / n;
        const std::string testoPerc = Dx(Formato::Decimale(perc * 100, 1, 2) + "%", 7);
        RigaScia riga;
        riga.Celle = {C(testo, numerico ? valore : Testo, true, Precursori::ColoreBlu),
                      C(Dx(" " + std::to_string(presenze), 4), presenze, true, Precursori::ColoreVerde),
                      C(elenco, Testo, false, -1),
                      C(testoPerc, Formato::NumeroDelTesto(testoPerc), true, Precursori::ColoreRosso)};
        riga.Etichetta = etichetta;
        ris.Rilevazione.push_back(std::move(riga));
        ris.Classifiche.push_back(std::move(tenuti));
    };
    auto sel = [&](int n) { return o.Selezionati[static_cast<std::size_t>(n)]; };
    if (!ambo) {
        // A number target needs at least two presences in the period and must be selected.
        for (int t = 1; t <= 90; ++t)
            if (sel(t) && PresenzeNumero[static_cast<std::size_t>(t)] > 1)
                Classifica([&](int p) { return CP(t, p); }, PresenzeNumero[static_cast<std::size_t>(t)],
                           &Precursori[static_cast<std::size_t>(t * 10)], Dx(t, 5), true, t, std::to_string(t));
    } else {
        // A pair target needs more than five presences, and both of its numbers must be selected.
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                if (sel(a) && sel(b) && PA(a, b) > 5)
                    Classifica([&](int p) { return CPA(a, b, p); }, PA(a, b),
                               &PrecursoriAmbo[static_cast<std::size_t>((a * 91 + b) * 10)], Dx(a, 4) + " - " + Dx(b, 2),
                               false, 0, std::to_string(a) + "-" + std::to_string(b));
    }

    // 6. First 20 rows as the list shows them: sorted on its column, equal figures in the order added.
    const int colonna = ris.ColonnaOrdineRilevazione;
    std::vector<int> ordine(ris.Rilevazione.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = static_cast<int>(i);
    // Orders the rows by the number read from the sort column, descending; stable_sort keeps equal
    // figures in the order Classifica added them.
    std::stable_sort(ordine.begin(), ordine.end(), [&](int x, int y) {
        return Formato::NumeroDelTesto(ris.Rilevazione[static_cast<std::size_t>(x)].Celle[static_cast<std::size_t>(colonna)].Testo) >
               Formato::NumeroDelTesto(ris.Rilevazione[static_cast<std::size_t>(y)].Celle[static_cast<std::size_t>(colonna)].Testo);
    });
    for (std::size_t i = 0; i < std::min<std::size_t>(20, ordine.size()); ++i) {
        const std::string& t = ris.Rilevazione[static_cast<std::size_t>(ordine[i])].Celle[0].Testo;
        ris.Bersagli.push_back(ordine[i]);
        // Reads the target back from the cell text. Dx(t,5) puts the number in characters 3-4. For
        // a pair, Dx(a,4) + " - " + Dx(b,2) puts a in characters 2-3 and b in 7-8.
        if (!ambo)
            PrimiVentiNumeri[static_cast<std::size_t>(std::stoi(t.substr(3, 2)))] = 1;
        else
            PrimiVentiAmbi[static_cast<std::size_t>(std::stoi(t.substr(2, 2)) * 91 + std::stoi(t.substr(7, 2)))] = 1;
    }

    // Verification. 1. Label, the window from record 1 at the earliest.
    const std::int32_t V = EstrazioneVerifica, S = ColpiSuccessivi;
    // The window covers the S draws ending at V, for example V = 500 and S = 10 give 491 to 500,
    // clipped to record 1.
    const std::int32_t primo = std::max<std::int32_t>(1, V - S + 1);
    ris.DescrizioneVerifica = "Verifica presenze precursori dal " + lotto.Leggi(primo).DataTesto() + " al " +
                              lotto.Leggi(V).DataTesto();
    // 2. Presence marks.
    std::fill(PrecursoreVisto.begin(), PrecursoreVisto.end(), 0);
    // Empty draws are not skipped here; in the number branch their zeros mark slot 0, which is
    // cleared just after the loop.
    for (std::int32_t d = V; d >= primo; --d) {
        int numeri[6];
        Leggi(d, numeri);
        if (!precursoriAmbi) {
            for (int i = 1; i <= 5; ++i) PrecursoreVisto[static_cast<std::size_t>(numeri[i])] = 1;
        } else {
            for (int i = 1; i <= 4; ++i)
                for (int j = i + 1; j <= 5; ++j) {
                    const int x = numeri[i], y = numeri[j];
                    if (x == 0 || y == 0) continue;
                    PrecursoreVisto[static_cast<std::size_t>(x < y ? IA(x, y) : IA(y, x))] = 1;
                }
        }
    }
    PrecursoreVisto[0] = 0;
    // Precursor text in the verification lists: a pair index as four zero-padded digits, a number
    // right-aligned in two places; Riga parses both back with stoi.
    auto Testo1 = [&](int p) { return precursoriAmbi ? Formato::Zeri(p, 4) : Dx(p, 2); };

    // Builds one verification row from E, the list of present precursors, each followed by sep.
    // The share is recomputed from the period counts of only those precursors.
    auto Riga = [&](const std::string& testo, bool numerico, double valore, const std::string& E, const std::string& sep,
                    std::int32_t presenze, const std::function<std::int32_t(int)>& conteggio, std::int32_t ultima,
                    std::int32_t storico, const std::string& etichetta) {
        std::vector<std::string> parti;
        // Strips the trailing separator before splitting. " 5 - 12 - " with " - " gives the parts
        // " 5" and "12", which stoi reads past the leading space.
        const std::string e = E.substr(0, E.size() - sep.size());
        for (std::size_t da = 0;;) {
            const std::size_t fine = e.find(sep, da);
            parti.push_back(e.substr(da, fine == std::string::npos ? std::string::npos : fine - da));
            if (fine == std::string::npos) break;
            da = fine + sep.size();
        }
        std::string elenco;
        std::int64_t somma = 0;
        for (std::size_t i = 0; i < parti.size(); ++i) {
            const int p = std::stoi(parti[i]);
            somma += conteggio(p);
            if (precursoriAmbi) elenco += (i ? ", " : "") + NomiAmbi[static_cast<std::size_t>(p)];
        }
        if (!precursoriAmbi) elenco = e;
        const double perc = static_cast<double>(somma) / presenze / static_cast<double>(parti.size());
        const std::string testoPerc = Dx(Formato::Decimale(perc * 100, 1, 1) + "%", 6);
        // The current delay is counted from the archive's last record N: N = 1000 and a last hit
        // at 995 give 5. It shows green once it exceeds the window size S.
        const std::int32_t attuale = N - ultima;
        RigaScia riga;
        riga.Celle = {C(testo, numerico ? valore : Testo, true, Precursori::ColoreBlu),
                      C(Dx(static_cast<long>(parti.size()), 3) + " (" + elenco + ")", Testo, false, -1),
                      C(Dx(storico, 5), storico, true, -1),
                      C(Dx(attuale, 5), attuale, true, attuale > S ? Precursori::ColoreVerde : Precursori::ColoreRosso),
                      C(Dx(" " + std::to_string(presenze), 4), presenze, true, -1),
                      C(testoPerc, Formato::NumeroDelTesto(testoPerc), true, Precursori::ColoreRosso)};
        riga.Etichetta = etichetta;
        ris.Verifica.push_back(std::move(riga));
    };

    const std::int32_t P = EstrazioneInizio;
    if (!ambo) {
        // Last hits start at P-1, so a number first drawn at P gets gap 0. The historic delay is
        // the longest gap between hits from P to N; the stretch after the last hit is not
        // included.
        std::vector<std::int32_t> UltimaUscita(91, P - 1), RitardoStorico(91, 0), PresentiAmbata(91, 0);
        std::vector<std::string> ElencoAmbata(91);
        for (std::int32_t d = P; d <= N; ++d) {
            int numeri[6];
            Leggi(d, numeri);
            for (int i = 1; i <= 5; ++i) {
                const int n = numeri[i];
                const std::int32_t gap = d - UltimaUscita[static_cast<std::size_t>(n)] - 1;
                if (gap > RitardoStorico[static_cast<std::size_t>(n)]) RitardoStorico[static_cast<std::size_t>(n)] = gap;
                UltimaUscita[static_cast<std::size_t>(n)] = d;
            }
        }
        // Counts, per target, how many of its ranked precursors were seen in the window, and lists
        // them in ranking order.
        for (int t = 1; t <= 90; ++t)
            for (int k = 1; k <= NumeroPrecursori; ++k) {
                const int p = Precursori[static_cast<std::size_t>(t * 10 + k)];
                if (p != 0 && PrecursoreVisto[static_cast<std::size_t>(p)]) {
                    PresentiAmbata[static_cast<std::size_t>(t)] += 1;
                    ElencoAmbata[static_cast<std::size_t>(t)] += Testo1(p) + " - ";
                }
            }
        std::vector<std::string> lstOrdin;
        for (int t = 1; t <= 90; ++t)
            if (PresentiAmbata[static_cast<std::size_t>(t)] > 0 && PrimiVentiNumeri[static_cast<std::size_t>(t)]) {
                char voce[16];
                // Three-digit present count, then the target right-aligned in two places. Sorted
                // as text, the last keys have the most present precursors, and equal counts put
                // the higher target first.
                std::snprintf(voce, sizeof voce, "%03d %2d", PresentiAmbata[static_cast<std::size_t>(t)], t);
                lstOrdin.push_back(voce);
            }
        std::sort(lstOrdin.begin(), lstOrdin.end());
        for (std::size_t i = 0; i < std::min<std::size_t>(20, lstOrdin.size()); ++i) {
            const std::string& voce = lstOrdin[lstOrdin.size() - 1 - i];
            // The last two characters hold the target; a single digit keeps its leading space,
            // which stoi skips.
            const int t = std::stoi(voce.substr(voce.size() - 2));
            Riga(Dx(t, 5), true, t, ElencoAmbata[static_cast<std::size_t>(t)], " - ", PresenzeNumero[static_cast<std::size_t>(t)],
                 [&](int p) { return CP(t, p); }, UltimaUscita[static_cast<std::size_t>(t)],
                 RitardoStorico[static_cast<std::size_t>(t)], std::to_string(t));
        }
    } else {
        std::vector<std::int32_t> PresentiAmbo(91 * 91, 0);
        std::vector<std::string> ElencoAmbo(91 * 91);
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                for (int k = 1; k <= NumeroPrecursori; ++k) {
                    const int p = PrecursoriAmbo[static_cast<std::size_t>((a * 91 + b) * 10 + k)];
                    if (p != 0 && PrecursoreVisto[static_cast<std::size_t>(p)]) {
                        PresentiAmbo[static_cast<std::size_t>(a * 91 + b)] += 1;
                        ElencoAmbo[static_cast<std::size_t>(a * 91 + b)] += Testo1(p) + "-";
                    }
                }
        std::vector<std::string> lstOrdin;
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                if (PrimiVentiAmbi[static_cast<std::size_t>(a * 91 + b)] && PresentiAmbo[static_cast<std::size_t>(a * 91 + b)] > 0) {
                    char voce[24];
                    // Key layout: characters 0-2 are the count, 4-5 hold a, 6-8 hold " - ", and
                    // 9-10 hold b. Both 898 and the substr(size-7) text at 913 read it this way.
                    std::snprintf(voce, sizeof voce, "%03d %2d - %2d", PresentiAmbo[static_cast<std::size_t>(a * 91 + b)], a, b);
                    lstOrdin.push_back(voce);
                }
        std::sort(lstOrdin.begin(), lstOrdin.end());
        for (std::size_t i = 0; i < std::min<std::size_t>(20, lstOrdin.size()); ++i) {
            const std::string& voce = lstOrdin[lstOrdin.size() - 1 - i];
            const int a = std::stoi(voce.substr(4, 2)), b = std::stoi(voce.substr(voce.size() - 2));
            // A pair's hits are the draws holding both numbers on the wheel. The delays are found
            // by a fresh scan from P to N for each listed pair, measured the same way as for
            // numbers.
            std::int32_t ultima = P - 1, storico = 0;
            for (std::int32_t d = P; d <= N; ++d) {
                int numeri[6];
                Leggi(d, numeri);
                bool ca = false, cb = false;
                for (int j = 1; j <= 5; ++j) {
                    ca = ca || numeri[j] == a;
                    cb = cb || numeri[j] == b;
                }
                if (ca && cb) {
                    storico = std::max(storico, d - ultima - 1);
                    ultima = d;
                }
            }
            // Pair precursors were listed with "-" after each four-digit index, so "-" is passed
            // as the separator to split them back.
            Riga(voce.substr(voce.size() - 7), false, 0, ElencoAmbo[static_cast<std::size_t>(a * 91 + b)], "-", PA(a, b),
                 [&](int p) { return CPA(a, b, p); }, ultima, storico, std::to_string(a) + "-" + std::to_string(b));
        }
    }
    return ris;
}

} // namespace Riferimento
