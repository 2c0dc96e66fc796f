/*
 * Counts, wheel by wheel over Inizio..Fine, the delays of single numbers, the frequency and delays
 * of the sums of delays of each drawn ambo or terzina, and every combination's frequency, delay
 * and longest delay, after a warm-up. Esegui fills flat vectors addressed through WN, WXY and
 * WXYZ. ElencoLetterale turns the sum tables into text rows under a FiltroSomme.
 * DifferenzeStatistica compares the counts, field by field, with a mAmboEnucleato result and
 * store, plus the two listings, and returns a text naming the first difference or an empty string.
 */
#include "riferimenti/AmboEnucleatoLetterale.h"

#include <algorithm>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"

namespace Riferimento {

namespace {

// The ten ambi and the ten terzine of draw positions 1..5.
constexpr int C2[10][2] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
constexpr int C3[10][3] = {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5},
                           {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5}};

// The wheel varies fastest. For example, WXY(3, 5, 7) = 3 + 12 * (5 + 91 * 7) = 7707, and WN(w, S)
// stays below 12 * (M + 1).
std::size_t WN(int w, int n) { return static_cast<std::size_t>(w + 12 * n); }
std::size_t WXY(int w, int x, int y) { return static_cast<std::size_t>(w + 12 * (x + 91 * y)); }
std::size_t WXYZ(int w, int x, int y, int z) { return static_cast<std::size_t>(w + 12 * (x + 91 * (y + 91 * z))); }

// A combination holding a 0 or a number twice counts for nothing.
bool Valida(std::initializer_list<int> n)
{
    for (int a : n)
        if (a < 1 || a > 90) return false;
    // A number repeated in the combination ends up adjacent after the sort.
    std::vector<int> v(n);
    std::sort(v.begin(), v.end());
    return std::adjacent_find(v.begin(), v.end()) == v.end();
}

// Scans entries 1..90 of AmbiMatematici for the exact order x, y.
bool InTabella(int x, int y)
{
    for (int k = 1; k <= 90; ++k)
        if (mAmboEnucleato::AmbiMatematici()[static_cast<std::size_t>(k)].x == x &&
            mAmboEnucleato::AmbiMatematici()[static_cast<std::size_t>(k)].y == y)
            return true;
    return false;
}

StatisticaLetterale Esegui(const Archivi::ArchivioLotto& a, const mAmboEnucleato::ParametriStatistica& p, bool terzine)
{
    StatisticaLetterale s;
    s.Terzine = terzine;
    // 350 and 150 apply to ambi, 450 and 300 to terzine.
    s.MassimaSomma = terzine ? 450 : 350;
    const int riscaldamento = terzine ? 300 : 150;
    const int M = s.MassimaSomma;
    s.FrequenzaSomma.assign(static_cast<std::size_t>(12 * (M + 1)), 0);
    s.RitardoSomma = s.FrequenzaSomma;
    s.RitardoMassimoSomma = s.FrequenzaSomma;
    s.DataRitardoMassimo.assign(static_cast<std::size_t>(12 * (M + 1)), {});
    s.RitardiNumeri.assign(12 * 91, 0);
    // Terzine need 12 * 91^3 = 9,042,852 entries per vector, ambi 99,372.
    const std::size_t dimensione = terzine ? std::size_t(12) * 91 * 91 * 91 : std::size_t(12) * 91 * 91;
    s.Frequenze.assign(dimensione, 0);
    s.Ritardi.assign(dimensione, 0);
    s.RitardiMassimi.assign(dimensione, 0);

    // Step 2: the wheels.
    for (int w = 1; w <= 11; ++w) s.Ruote[static_cast<std::size_t>(w)] = p.Ruote[static_cast<std::size_t>(w)];

    for (int w = 1; w <= 11; ++w) {
        if (!s.Ruote[static_cast<std::size_t>(w)]) continue;
        const std::int32_t prima = p.PrimaEstrazione[static_cast<std::size_t>(w)];
        int contatore = 0;
        // Every number's delay grows by 1, then the five drawn numbers go back to 0, skipping any
        // out of 1..90.
        auto avanzaNumeri = [&](const std::array<int, 6>& n) {
            for (int x = 1; x <= 90; ++x) ++s.RitardiNumeri[WN(w, x)];
            for (int k = 1; k <= 5; ++k)
                if (n[static_cast<std::size_t>(k)] >= 1 && n[static_cast<std::size_t>(k)] <= 90) s.RitardiNumeri[WN(w, n[static_cast<std::size_t>(k)])] = 0;
        };
        auto leggi = [&](std::int32_t r) {
            std::array<int, 6> n{};
            for (int k = 1; k <= 5; ++k) n[static_cast<std::size_t>(k)] = a.Leggi(r).Numero(w, k);
            return n;
        };
        // Priming.
        if (p.Inizio > prima + riscaldamento) {
            for (std::int32_t r = p.Inizio - riscaldamento; r <= p.Inizio - 1; ++r) {
                const auto n = leggi(r);
                if (n[1] != 0) avanzaNumeri(n);
            }
            contatore = riscaldamento;
        }
        for (std::int32_t r = p.Inizio; r <= p.Fine; ++r) {
            // Records up to the wheel's PrimaEstrazione, or with a first number of 0, are neither
            // counted nor allowed to change any delay.
            if (!(r > prima) || a.Leggi(r).Numero(w, 1) == 0) continue;
            ++s.EstrazioniAnalizzate[static_cast<std::size_t>(w)];
            auto n = leggi(r);
            // Without sorting, ambi keep draw order, which is why both WXY(x, y) and WXY(y, x) are
            // updated.
            if (terzine || p.SoloAmbiMatematici) std::sort(n.begin() + 1, n.end());
            // This copy of the numbers is used after the branch to zero the drawn combinations'
            // delays.
            const std::array<int, 6> prima_ = n;
            if (contatore < riscaldamento) {
                ++contatore;
                avanzaNumeri(n);
                for (int c = 0; c < 10; ++c) {
                    if (terzine) {
                        const int x = n[static_cast<std::size_t>(C3[c][0])], y = n[static_cast<std::size_t>(C3[c][1])], z = n[static_cast<std::size_t>(C3[c][2])];
                        if (!Valida({x, y, z})) continue;
                        auto i = WXYZ(w, x, y, z);
                        // The longest delay is raised to the current delay before the reset
                        // further down brings the current delay to 0.
                        if (s.RitardiMassimi[i] < s.Ritardi[i]) s.RitardiMassimi[i] = s.Ritardi[i];
                        ++s.Frequenze[i];
                    } else {
                        const int x = n[static_cast<std::size_t>(C2[c][0])], y = n[static_cast<std::size_t>(C2[c][1])];
                        if (!Valida({x, y})) continue;
                        for (auto i : {WXY(w, x, y), WXY(w, y, x)}) {
                            if (s.RitardiMassimi[i] < s.Ritardi[i]) s.RitardiMassimi[i] = s.Ritardi[i];
                            ++s.Frequenze[i];
                        }
                    }
                }
            } else {
                std::vector<int> uscite;
                for (int c = 0; c < 10; ++c) {
                    // S sums the numbers' current delays, read before avanzaNumeri runs. For
                    // example, delays 12 and 30 give sum 42.
                    int S = 0;
                    std::vector<std::size_t> voci;
                    if (terzine) {
                        const int x = n[static_cast<std::size_t>(C3[c][0])], y = n[static_cast<std::size_t>(C3[c][1])], z = n[static_cast<std::size_t>(C3[c][2])];
                        if (!Valida({x, y, z})) continue;
                        S = s.RitardiNumeri[WN(w, y)] + s.RitardiNumeri[WN(w, z)] + s.RitardiNumeri[WN(w, x)];
                        voci = {WXYZ(w, x, y, z)};
                    } else {
                        const int x = n[static_cast<std::size_t>(C2[c][0])], y = n[static_cast<std::size_t>(C2[c][1])];
                        if (!Valida({x, y})) continue;
                        // A pair absent from AmbiMatematici is dropped entirely, including its own
                        // frequency.
                        if (p.SoloAmbiMatematici && !InTabella(x, y)) continue;
                        S = s.RitardiNumeri[WN(w, y)] + s.RitardiNumeri[WN(w, x)];
                        voci = {WXY(w, x, y), WXY(w, y, x)};
                    }
                    // Sums above M are not tallied, but the combination's frequency still counts.
                    if (S <= M) {
                        const auto ws = WN(w, S);
                        ++s.FrequenzaSomma[ws];
                        if (s.FrequenzaSomma[ws] > s.FrequenzaMassima[static_cast<std::size_t>(w)])
                            s.FrequenzaMassima[static_cast<std::size_t>(w)] = s.FrequenzaSomma[ws];
                        // The test runs before RitardoSomma is reset, so it records the delay that
                        // ends here. The <= means a tie moves the date to this draw.
                        if (s.RitardoMassimoSomma[ws] <= s.RitardoSomma[ws]) {
                            s.RitardoMassimoSomma[ws] = s.RitardoSomma[ws];
                            s.DataRitardoMassimo[ws] = Lotto::DataEstrazione(r, Lotto::ArchivioAmboEnucleato);
                        }
                        uscite.push_back(S);
                    }
                    for (auto i : voci) {
                        if (s.RitardiMassimi[i] < s.Ritardi[i]) s.RitardiMassimi[i] = s.Ritardi[i];
                        ++s.Frequenze[i];
                    }
                }
                // Every sum's delay grows by 1, then the sums that came out go back to 0. A sum
                // hit twice in one draw is reset once.
                for (int S = 0; S <= M; ++S) ++s.RitardoSomma[WN(w, S)];
                for (int S : uscite) s.RitardoSomma[WN(w, S)] = 0;
                avanzaNumeri(n);
            }
            // The combinations' delays: every one +1, the ten drawn 0.
            if (terzine) {
                // Terzine are stored only as x < y < z, matching the sorted draw.
                for (int x = 1; x <= 88; ++x)
                    for (int y = x + 1; y <= 89; ++y)
                        for (int z = y + 1; z <= 90; ++z) ++s.Ritardi[WXYZ(w, x, y, z)];
                for (int c = 0; c < 10; ++c) {
                    const int x = prima_[static_cast<std::size_t>(C3[c][0])], y = prima_[static_cast<std::size_t>(C3[c][1])], z = prima_[static_cast<std::size_t>(C3[c][2])];
                    if (Valida({x, y, z})) s.Ritardi[WXYZ(w, x, y, z)] = 0;
                }
            } else {
                // Ambi delays grow in both orders, as their frequencies do.
                for (int x = 1; x <= 90; ++x)
                    for (int y = 1; y <= 90; ++y)
                        if (x != y) ++s.Ritardi[WXY(w, x, y)];
                for (int c = 0; c < 10; ++c) {
                    const int x = prima_[static_cast<std::size_t>(C2[c][0])], y = prima_[static_cast<std::size_t>(C2[c][1])];
                    if (!Valida({x, y})) continue;
                    s.Ritardi[WXY(w, x, y)] = 0;
                    s.Ritardi[WXY(w, y, x)] = 0;
                }
            }
        }
    }
    return s;
}

std::string At(long n, int larghezza) { return Formato::Chiocciole(std::to_string(n), larghezza); }

} // namespace

StatisticaLetterale StatisticaAmbiLetterale(const Archivi::ArchivioLotto& a, const mAmboEnucleato::ParametriStatistica& p)
{
    return Esegui(a, p, false);
}

StatisticaLetterale StatisticaTerzineLetterale(const Archivi::ArchivioLotto& a, const mAmboEnucleato::ParametriStatistica& p)
{
    return Esegui(a, p, true);
}

std::vector<std::vector<std::string>> ElencoLetterale(const StatisticaLetterale& s, const mAmboEnucleato::FiltroSomme& f,
                                                      bool soloAmbiMatematici)
{
    std::vector<std::vector<std::string>> righe;
    // Count columns are 6 wide for terzine and 5 for ambi.
    const int l = s.Terzine ? 6 : 5;
    long progressivo = 0;
    for (int w = 1; w <= 11; ++w) {
        if (!s.Ruote[static_cast<std::size_t>(w)]) continue;
        auto riga = [&](int S) {
            const auto ws = WN(w, S);
            const std::int32_t freq = s.FrequenzaSomma[ws];
            std::string massimo = At(s.RitardoMassimoSomma[ws], l);
            if (!s.DataRitardoMassimo[ws].empty()) massimo += "   il " + s.DataRitardoMassimo[ws];
            std::string media = " ";
            // The mean is analysed draws / frequency, left blank when the frequency is 0 or for
            // ambi with soloAmbiMatematici.
            if (!(freq < 1 || (!s.Terzine && soloAmbiMatematici)))
                media = Formato::Chiocciole(Formato::Decimale(double(s.EstrazioniAnalizzate[static_cast<std::size_t>(w)]) / freq, 1, 1), l);
            // progressivo keeps counting across wheels.
            righe.push_back({Lotto::NomiRuote[static_cast<std::size_t>(w)], At(S, 4), At(freq, l), At(s.RitardoSomma[ws], l), massimo,
                             media, Formato::Zeri(++progressivo, 6), Formato::Zeri(w, 2)});
        };
        // In presence mode, every sum with frequency at least N is listed in increasing order of
        // sum.
        if (f.Presenze) {
            for (int S = 0; S <= s.MassimaSomma; ++S)
                if (s.FrequenzaSomma[WN(w, S)] >= f.N) riga(S);
        } else {
            int elencate = 0;
            // Frequencies are walked down from the wheel's maximum, and every sum at a level is
            // listed before the K test. With K = 15, 14 already listed and 3 sums at the next
            // level, 17 rows result.
            for (std::int32_t fr = s.FrequenzaMassima[static_cast<std::size_t>(w)]; fr >= 1; --fr) {
                for (int S = 0; S <= s.MassimaSomma; ++S)
                    if (s.FrequenzaSomma[WN(w, S)] == fr) {
                        riga(S);
                        ++elencate;
                    }
                if (elencate >= f.K) break;
            }
        }
    }
    return righe;
}

std::string DifferenzeStatistica(const StatisticaLetterale& s, const mAmboEnucleato::RisultatoStatistica& r,
                                 const mAmboEnucleato::Statistiche& store, bool soloAmbiMatematici)
{
    using namespace mAmboEnucleato;
    // Expected values come from the plain statistics, found values from the result and store.
    auto diverso = [](const std::string& cosa, long atteso, long trovato) {
        return cosa + ": atteso " + std::to_string(atteso) + ", trovato " + std::to_string(trovato);
    };
    if (r.MassimaSomma != s.MassimaSomma || r.Terzine != s.Terzine) return "tipo di statistica";
    for (int w = 1; w <= 11; ++w) {
        const std::string ruota = "ruota " + std::to_string(w);
        if (r.Ruote[static_cast<std::size_t>(w)] != s.Ruote[static_cast<std::size_t>(w)]) return ruota + " scelta";
        // Analysed draws and number delays are compared even for wheels that were not chosen; only
        // the checks after this are limited to chosen wheels.
        if (EstrazioniAnalizzate(store, w) != s.EstrazioniAnalizzate[static_cast<std::size_t>(w)])
            return diverso(ruota + " EstrazioniAnalizzate", s.EstrazioniAnalizzate[static_cast<std::size_t>(w)], EstrazioniAnalizzate(store, w));
        for (int n = 1; n <= 90; ++n)
            if (RitardiNumeri(store, w, n) != s.RitardiNumeri[WN(w, n)])
                return diverso(ruota + " ritardo del " + std::to_string(n), s.RitardiNumeri[WN(w, n)], RitardiNumeri(store, w, n));
        if (!s.Ruote[static_cast<std::size_t>(w)]) continue;
        const auto& somme = r.Somme[static_cast<std::size_t>(w)];
        if (somme.FrequenzaMassima != s.FrequenzaMassima[static_cast<std::size_t>(w)])
            return diverso(ruota + " FrequenzaMassima", s.FrequenzaMassima[static_cast<std::size_t>(w)], somme.FrequenzaMassima);
        for (int S = 0; S <= s.MassimaSomma; ++S) {
            const auto ws = WN(w, S);
            const auto i = static_cast<std::size_t>(S);
            const std::string somma = ruota + " somma " + std::to_string(S);
            if (somme.Frequenza[i] != s.FrequenzaSomma[ws]) return diverso(somma + " frequenza", s.FrequenzaSomma[ws], somme.Frequenza[i]);
            if (somme.Ritardo[i] != s.RitardoSomma[ws]) return diverso(somma + " ritardo", s.RitardoSomma[ws], somme.Ritardo[i]);
            if (somme.RitardoMassimo[i] != s.RitardoMassimoSomma[ws])
                return diverso(somma + " ritardo massimo", s.RitardoMassimoSomma[ws], somme.RitardoMassimo[i]);
            if (somme.DataRitardoMassimo[i] != s.DataRitardoMassimo[ws])
                return somma + " data: attesa \"" + s.DataRitardoMassimo[ws] + "\", trovata \"" + somme.DataRitardoMassimo[i] + "\"";
        }
        if (s.Terzine) {
            for (int x = 1; x <= 88; ++x)
                for (int y = x + 1; y <= 89; ++y)
                    for (int z = y + 1; z <= 90; ++z) {
                        const auto i = WXYZ(w, x, y, z);
                        const std::string t = ruota + " terzina " + std::to_string(x) + "-" + std::to_string(y) + "-" + std::to_string(z);
                        if (FrequenzaTerzina(store, w, x, y, z) != s.Frequenze[i]) return diverso(t + " frequenza", s.Frequenze[i], FrequenzaTerzina(store, w, x, y, z));
                        if (RitardoTerzina(store, w, x, y, z) != s.Ritardi[i]) return diverso(t + " ritardo", s.Ritardi[i], RitardoTerzina(store, w, x, y, z));
                        if (RitardoMassimoTerzina(store, w, x, y, z) != s.RitardiMassimi[i])
                            return diverso(t + " ritardo massimo", s.RitardiMassimi[i], RitardoMassimoTerzina(store, w, x, y, z));
                    }
        } else {
            for (int x = 1; x <= 90; ++x)
                for (int y = 1; y <= 90; ++y) {
                    if (x == y) continue;
                    const auto i = WXY(w, x, y);
                    const std::string c = ruota + " ambo " + std::to_string(x) + "-" + std::to_string(y);
                    if (FrequenzaAmbo(store, w, x, y) != s.Frequenze[i]) return diverso(c + " frequenza", s.Frequenze[i], FrequenzaAmbo(store, w, x, y));
                    if (RitardoAmbo(store, w, x, y) != s.Ritardi[i]) return diverso(c + " ritardo", s.Ritardi[i], RitardoAmbo(store, w, x, y));
                    if (RitardoMassimoAmbo(store, w, x, y) != s.RitardiMassimi[i])
                        return diverso(c + " ritardo massimo", s.RitardiMassimi[i], RitardoMassimoAmbo(store, w, x, y));
                }
        }
    }
    // The listings are compared under K = 15, and under presence mode with N = 0, which lists
    // every sum.
    for (const FiltroSomme& f : {FiltroSomme{false, 1, 15}, FiltroSomme{true, 0, 15}}) {
        const auto atteso = ElencoLetterale(s, f, soloAmbiMatematici);
        const auto trovato = ElencoSomme(r, f);
        if (atteso.size() != trovato.size())
            return diverso(std::string("righe dell'elenco ") + (f.Presenze ? "N = 0" : "K = 15"), long(atteso.size()), long(trovato.size()));
        for (std::size_t k = 0; k < atteso.size(); ++k) {
            const auto& g = trovato[k];
            const std::vector<std::string> testi{g.Ruota, g.Somma, g.Frequenza, g.Ritardo, g.RitardoMassimo, g.FrequenzaMedia, g.P, g.R};
            // A mismatched row is reported through its fifth column, the longest delay with its
            // date, as expected and as found.
            if (testi != atteso[k]) return "riga " + std::to_string(k + 1) + " dell'elenco: \"" + atteso[k][4] + "\" / \"" + g.RitardoMassimo + "\"";
        }
    }
    // An empty string means every check agreed.
    return "";
}

} // namespace Riferimento
