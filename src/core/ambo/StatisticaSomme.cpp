/*
 * Computes, for one period and the chosen wheels, how the sums of number delays behave when a pair
 * or a terzina is drawn, then lists them. Esegui walks each chosen wheel's draws and splits each
 * draw into ten combinations with Combinazioni10. For each counted draw it adds up the number
 * delays held in store.RitardiNumeri before AvanzaRitardi advances them. It keeps each sum's
 * frequency, last counted draw and longest absence, and updates the store's pair or terzina
 * counters on the way. ElencoSomme reads only the returned RisultatoStatistica and turns it into
 * rows, filtered by presences or by the top frequency levels.
 */
#include "core/ambo/StatisticaSomme.h"

#include "core/ambo/RitardiNumeri.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"

namespace mAmboEnucleato {

namespace {

// All ten 2-subsets and 3-subsets of the five positions 0..4, in ascending order, so sorted draws
// yield ascending pairs and terzine.
constexpr int Coppie[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
constexpr int Triple[10][3] = {{0, 1, 2}, {0, 1, 3}, {0, 1, 4}, {0, 2, 3}, {0, 2, 4},
                               {0, 3, 4}, {1, 2, 3}, {1, 2, 4}, {1, 3, 4}, {2, 3, 4}};

// The valid range of a Lotto number, 1..90.
bool Numero(int n) { return n >= 1 && n <= 90; }

// The ten combinations of a draw: their index in the store (-1 for one holding a 0 or a
// repeated number, which counts for nothing) and their numbers.
template <bool Terzine>
struct Combinazione {
    int indice = -1;
    std::array<int, Terzine ? 3 : 2> numeri{};
};

template <bool Terzine>
std::array<Combinazione<Terzine>, 10> Combinazioni10(const std::array<int, 5>& n)
{
    std::array<Combinazione<Terzine>, 10> c{};
    for (int k = 0; k < 10; ++k) {
        auto& x = c[static_cast<std::size_t>(k)];
        if constexpr (Terzine) {
            x.numeri = {n[static_cast<std::size_t>(Triple[k][0])], n[static_cast<std::size_t>(Triple[k][1])],
                        n[static_cast<std::size_t>(Triple[k][2])]};
            // Terzine runs always sort the draw first (ordina), so the three numbers reach
            // IndiceTerzina in ascending order.
            x.indice = IndiceTerzina(x.numeri[0], x.numeri[1], x.numeri[2]);
        } else {
            x.numeri = {n[static_cast<std::size_t>(Coppie[k][0])], n[static_cast<std::size_t>(Coppie[k][1])]};
            // Pairs are put in order here, so an unsorted draw still maps each pair to one index.
            // A 0 (a < 1) or a repeated number (a == b) gives -1: for example, 0 and 7 or 5 and 5.
            const int a = std::min(x.numeri[0], x.numeri[1]), b = std::max(x.numeri[0], x.numeri[1]);
            x.indice = Numero(a) && a != b ? IndiceAmbo(a, b) : -1;
        }
    }
    return c;
}

template <bool Terzine>
RisultatoStatistica Esegui(const Archivi::ArchivioLotto& archivio, const ParametriStatistica& p, Statistiche& store)
{
    constexpr int massima = Terzine ? MassimaSommaTerzine : MassimaSommaAmbi;
    constexpr int riscaldamento = Terzine ? RiscaldamentoTerzine : RiscaldamentoAmbi;
    // Sorting is needed for terzine and for the ambi matematici test, which reads the pair's two
    // numbers in order. Otherwise the draw is left as read.
    const bool ordina = Terzine || p.SoloAmbiMatematici;
    const bool filtro = !Terzine && p.SoloAmbiMatematici;
    Combinazioni& tabella = Terzine ? store.Terzine : store.Ambi;

    RisultatoStatistica r;
    r.Terzine = Terzine;
    r.SoloAmbiMatematici = filtro;
    r.MassimaSomma = massima;
    // The number delays and draw counts of every wheel are zeroed, not only the chosen ones, so a
    // wheel that is not chosen reads 0 afterwards.
    for (auto& x : store.RitardiNumeri) x.fill(0);
    store.EstrazioniAnalizzate.fill(0);
    tabella.Azzera();

    const std::int32_t ultimo = archivio.Numero();
    for (int w = 1; w <= 11; ++w) {
        if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
        r.Ruote[static_cast<std::size_t>(w)] = true;
        tabella.PreparaRuota(w);
        auto& ritardi = store.RitardiNumeri[static_cast<std::size_t>(w)];
        auto& estrazioni = store.EstrazioniAnalizzate[static_cast<std::size_t>(w)];
        SommeRuota& somme = r.Somme[static_cast<std::size_t>(w)];
        // Each per-sum vector has massima + 1 slots, so any sum S in 0..massima indexes it
        // directly.
        somme.Frequenza.assign(massima + 1, 0);
        somme.Ritardo.assign(massima + 1, 0);
        somme.RitardoMassimo.assign(massima + 1, 0);
        somme.DataRitardoMassimo.assign(massima + 1, {});
        // ultimaSomma holds the counted-draw index c at which each sum last came out, with 0 for
        // never. recordMassimo holds the record whose draw set the longest absence, with 0 for
        // none.
        std::vector<std::int32_t> ultimaSomma(massima + 1, 0), recordMassimo(massima + 1, 0);
        const std::int32_t prima = p.PrimaEstrazione[static_cast<std::size_t>(w)];

        // When PreparaRitardi reports success, the warm-up is skipped by starting the counter at
        // its end. Otherwise the first `riscaldamento` draws of the period only warm up.
        int riscaldate = PreparaRitardi(ritardi, archivio, w, p.Inizio, prima, riscaldamento) ? riscaldamento : 0;

        std::int32_t i = 0;   // the wheel's draws in the period
        std::int32_t c = 0;   // of which counted in the sums
        // The period is clamped to records 1..ultimo, so a start of 0 or an end past the archive
        // is harmless.
        for (std::int32_t rec = std::max(p.Inizio, 1); rec <= std::min(p.Fine, ultimo); ++rec) {
            // Records up to the wheel's first record, and records where the wheel has no first
            // number, are not draws of this wheel.
            if (rec <= prima || archivio.Leggi(rec).Numero(w, 1) == 0) continue;
            ++estrazioni;
            ++i;
            auto n = NumeriRuota(archivio.Leggi(rec), w);
            if (ordina) std::sort(n.begin(), n.end());
            const auto comb = Combinazioni10<Terzine>(n);
            // Warm-up draws feed only the pair or terzina counters. They do not advance c, so they
            // take no part in the sums' frequencies and delays.
            if (riscaldate < riscaldamento) {
                ++riscaldate;
                for (const auto& x : comb) {
                    if (x.indice < 0) continue;
                    Contatori& v = tabella.Voce(w, x.indice);
                    // The absence just ended is the number of wheel draws strictly between the
                    // last appearance and this one. For example, if the last appearance was at i =
                    // 3 and this draw is i = 7, the absence is 3.
                    v.RitardoMassimo = std::max(v.RitardoMassimo, (i - 1) - v.UltimaUscita);
                    ++v.Frequenza;
                }
            } else {
                ++c;
                std::array<int, 10> uscite{};
                int quante = 0;
                for (const auto& x : comb) {
                    if (x.indice < 0) continue;
                    if (filtro && !EMatematico(x.numeri[0], x.numeri[1])) continue;
                    int S = 0;
                    for (int num : x.numeri) S += ritardi[static_cast<std::size_t>(num)];
                    // A sum beyond the table counts in no sum; the combination still counts.
                    if (S <= massima) {
                        const auto s = static_cast<std::size_t>(S);
                        somme.FrequenzaMassima = std::max(somme.FrequenzaMassima, ++somme.Frequenza[s]);
                        // Counted draws strictly between the previous appearance of this sum and
                        // this one. For example, if the sum last came out at c = 2 and now c = 6,
                        // the absence is 3. A sum never seen before gets c - 1.
                        const std::int32_t assenza = (c - 1) - ultimaSomma[s];
                        // Because the test is `<=`, a tie moves the record to the later draw, and
                        // so to the later date.
                        if (somme.RitardoMassimo[s] <= assenza) {
                            somme.RitardoMassimo[s] = assenza;
                            recordMassimo[s] = rec;
                        }
                        uscite[static_cast<std::size_t>(quante++)] = S;
                    }
                    Contatori& v = tabella.Voce(w, x.indice);
                    v.RitardoMassimo = std::max(v.RitardoMassimo, (i - 1) - v.UltimaUscita);
                    ++v.Frequenza;
                }
                // ultimaSomma is set only after the whole draw, so when two combinations of one
                // draw share a sum, both measure their absence from the previous appearance.
                for (int k = 0; k < quante; ++k) ultimaSomma[static_cast<std::size_t>(uscite[static_cast<std::size_t>(k)])] = c;
            }
            // The number delays move on only after every combination has used them, for the next
            // draw.
            AvanzaRitardi(ritardi, n);
            for (const auto& x : comb)
                if (x.indice >= 0) tabella.Voce(w, x.indice).UltimaUscita = i;
        }
        // The wheel's draw count, with warm-up draws included, is what the table's delays are
        // measured against.
        tabella.Estrazioni(w) = i;
        for (int s = 0; s <= massima; ++s) {
            // The current delay is counted draws since the last appearance, so a sum never drawn
            // gets the full c.
            somme.Ritardo[static_cast<std::size_t>(s)] = c - ultimaSomma[static_cast<std::size_t>(s)];
            // A date is read only when some absence set a record. Otherwise the cell stays empty.
            if (recordMassimo[static_cast<std::size_t>(s)] > 0)
                somme.DataRitardoMassimo[static_cast<std::size_t>(s)] = archivio.Leggi(recordMassimo[static_cast<std::size_t>(s)]).DataTesto();
        }
    }
    r.EstrazioniAnalizzate = store.EstrazioniAnalizzate;
    return r;
}

std::string Chiocciole(long n, int larghezza) { return Formato::Chiocciole(std::to_string(n), larghezza); }

} // namespace

RisultatoStatistica StatisticaSommeAmbi(const Archivi::ArchivioLotto& archivio, const ParametriStatistica& p,
                                        Statistiche& store)
{
    return Esegui<false>(archivio, p, store);
}

RisultatoStatistica StatisticaSommeTerzine(const Archivi::ArchivioLotto& archivio, const ParametriStatistica& p,
                                           Statistiche& store)
{
    return Esegui<true>(archivio, p, store);
}

std::vector<RigaStatistica> ElencoSomme(const RisultatoStatistica& r, const FiltroSomme& filtro)
{
    std::vector<RigaStatistica> righe;
    // Terzine runs can reach larger counts, so their number cells are one character wider.
    const int larghezza = r.Terzine ? 6 : 5;
    // The row number is shared by all the wheels, not restarted for each one.
    std::int32_t progressivo = 0;
    for (int w = 1; w <= 11; ++w) {
        if (!r.Ruote[static_cast<std::size_t>(w)]) continue;
        const SommeRuota& somme = r.Somme[static_cast<std::size_t>(w)];
        const std::int32_t analizzate = r.EstrazioniAnalizzate[static_cast<std::size_t>(w)];
        auto aggiungi = [&](int S) {
            const auto s = static_cast<std::size_t>(S);
            RigaStatistica g;
            g.NumeroRuota = w;
            g.ValoreSomma = S;
            g.ValoreFrequenza = somme.Frequenza[s];
            g.ValoreRitardo = somme.Ritardo[s];
            g.ValoreRitardoMassimo = somme.RitardoMassimo[s];
            g.Progressivo = ++progressivo;
            g.Ruota = Lotto::NomiRuote[static_cast<std::size_t>(w)];
            g.Somma = Chiocciole(S, 4);
            g.Frequenza = Chiocciole(g.ValoreFrequenza, larghezza);
            g.Ritardo = Chiocciole(g.ValoreRitardo, larghezza);
            g.RitardoMassimo = Chiocciole(g.ValoreRitardoMassimo, larghezza);
            if (!somme.DataRitardoMassimo[s].empty()) g.RitardoMassimo += "   il " + somme.DataRitardoMassimo[s];
            // The mean is left blank, with NaN as its value, for a sum never drawn and for any run
            // limited to ambi matematici.
            if (g.ValoreFrequenza < 1 || r.SoloAmbiMatematici) {
                g.FrequenzaMedia = " ";
                g.ValoreFrequenzaMedia = std::numeric_limits<double>::quiet_NaN();
            } else {
                // The mean is the analysed draws divided by the frequency. For example, 1200 draws
                // and 40 appearances give 30.
                const std::string media = Formato::Decimale(double(analizzate) / g.ValoreFrequenza, 1, 1);
                g.FrequenzaMedia = Formato::Chiocciole(media, larghezza);
                // The number is read back from the formatted text, so the value matches the
                // rounded cell.
                g.ValoreFrequenzaMedia = Formato::NumeroDelTesto(media);
            }
            g.P = Formato::Zeri(g.Progressivo, 6);
            g.R = Formato::Zeri(w, 2);
            righe.push_back(std::move(g));
        };
        // Presences mode lists every sum whose frequency is at least N, in order of sum. With N at
        // 0 or less, undrawn sums are listed as well.
        if (filtro.Presenze) {
            for (int S = 0; S <= r.MassimaSomma; ++S)
                if (somme.Frequenza[static_cast<std::size_t>(S)] >= filtro.N) aggiungi(S);
            continue;
        }
        int elencate = 0;
        // The frequency levels are walked from the highest down, and each level is added whole
        // before K is checked. For example, with K = 15, 14 rows so far and a next level of 3
        // sums, the list ends with 17 rows. Frequency 0 is never reached.
        for (std::int32_t f = somme.FrequenzaMassima; f >= 1; --f) {
            for (int S = 0; S <= r.MassimaSomma; ++S)
                if (somme.Frequenza[static_cast<std::size_t>(S)] == f) {
                    aggiungi(S);
                    ++elencate;
                }
            if (elencate >= filtro.K) break;
        }
    }
    return righe;
}

} // namespace mAmboEnucleato
