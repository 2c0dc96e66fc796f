/*
 * Replays one wheel's draws over a period to study a delay sum S: after a warm-up it finds, in
 * each counting draw, the pairs of drawn numbers whose current delays add to S. It fills two
 * tables: the values the sum's own delay reached between hits, and each split a + (S - a) with its
 * hits, delay, longest delay and shares. Number delays come from PreparaRitardi and AvanzaRitardi,
 * advanced after each draw is examined, so every draw is judged on the delays before it.
 */
#include "core/ambo/DettaglioSommaRitardi.h"

#include <algorithm>
#include <array>

#include "core/ambo/AmboEnucleato.h"
#include "core/ambo/RitardiNumeri.h"
#include "core/base/Formato.h"

namespace mAmboEnucleato {

namespace {

std::string At(long n, int larghezza) { return Formato::Chiocciole(std::to_string(n), larghezza); }
// A percentage, 0 when the whole is 0.
double Quota(std::int32_t parte, std::int32_t tutto) { return tutto > 0 ? parte * 100.0 / tutto : 0.0; }
std::string Decimo(double x) { return Formato::Chiocciole(Formato::Decimale(x, 1, 1), 5); }

// The ten pairs of positions among a draw's five numbers.
constexpr int Coppie[10][2] = {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}};
// Analysed draws that only warm the number delays; skipped when PreparaRitardi returns true.
constexpr int Riscaldamento = 150;

} // namespace

std::string RigaRitardoSomma::TestoRitardo() const { return At(Ritardo, 5); }
std::string RigaRitardoSomma::TestoPresenze() const { return At(Presenze, 4); }
std::string RigaRitardoSomma::TestoRitardoAttuale() const { return At(RitardoAttuale, 4); }
std::string RigaRitardoSomma::TestoRitardoMassimo() const { return At(RitardoMassimo, 4); }

std::string RigaSpezzatura::Coppia() const { return At(a, 3) + " +" + At(b, 3); }
std::string RigaSpezzatura::TestoPresenze() const { return At(Presenze, 4); }
std::string RigaSpezzatura::TestoRitardo() const { return At(Ritardo, 4); }
std::string RigaSpezzatura::TestoRitardoMassimo() const { return At(RitardoMassimo, 4); }
std::string RigaSpezzatura::TestoIC() const { return Decimo(IC); }
std::string RigaSpezzatura::TestoPercentuale() const { return Decimo(Percentuale); }

DettaglioSomma DettaglioSommaRitardi(const Archivi::ArchivioLotto& archivio, const ParametriDettaglio& p)
{
    DettaglioSomma d;
    const int w = p.Ruota;
    const std::int32_t S = p.Somma;
    // An invalid wheel or a negative sum gives an empty result.
    if (w < 1 || w > 11 || S < 0) return d;
    const std::int32_t ultimo = archivio.Numero();
    const std::int32_t P = p.PrimaEstrazione;
    // Counting starts at the later of the period start and P, and ends no later than the archive's
    // last draw.
    const std::int32_t primo = std::max(p.Inizio, P);
    const std::int32_t fine = std::min(p.Fine, ultimo);

    RitardiDellaRuota ritardi{};
    int riscaldate = PreparaRitardi(ritardi, archivio, w, p.Inizio, P, Riscaldamento) ? Riscaldamento : 0;

    // Splits (a, S - a), a = 0 .. S/2, by their last counting draw; the sum's delay values by
    // their last record. Counting draws are numbered from 1.
    const auto spezzature = static_cast<std::size_t>(S / 2 + 1);
    std::vector<std::int32_t> presenzeSp(spezzature, 0), ultimaSp(spezzature, 0), massimoSp(spezzature, 0);
    // One slot per possible value plus spare; grown below if a value goes beyond it.
    const auto valori = static_cast<std::size_t>(std::max<std::int32_t>(0, fine - primo) + 2);
    std::vector<std::int32_t> presenze(valori, 0), ultimaR(valori, 0), gapMassimo(valori, 0);
    std::int32_t c = 0, ritardoSomma = 0;

    for (std::int32_t r = std::max(primo, 1); r <= fine; ++r) {
        // Draws up to P and draws with no first number on this wheel are skipped and do not
        // advance the delays.
        if (r <= P || archivio.Leggi(r).Numero(w, 1) == 0) continue;
        ++d.Analizzate;
        auto n = NumeriRuota(archivio.Leggi(r), w);
        // Sorting puts the smaller number first in each position pair, as EMatematico needs.
        if (p.SoloAmbiMatematici) std::sort(n.begin(), n.end());
        // Warm-up draws count in Analizzate but are not counting draws.
        if (riscaldate < Riscaldamento) {
            ++riscaldate;
            AvanzaRitardi(ritardi, n);
            continue;
        }
        ++c;
        std::array<int, 10> colpite{};
        int quante = 0;
        for (const auto& q : Coppie) {
            const int x = n[static_cast<std::size_t>(q[0])], y = n[static_cast<std::size_t>(q[1])];
            // Empty positions and repeated numbers are skipped.
            if (x < 1 || y < 1 || x == y) continue;
            const std::int32_t d1 = ritardi[static_cast<std::size_t>(x)], d2 = ritardi[static_cast<std::size_t>(y)];
            if (d1 + d2 != S) continue;
            if (p.SoloAmbiMatematici && !EMatematico(x, y)) continue;
            // a is the smaller delay, at most S / 2, so it indexes the split tables.
            const int a = std::min(d1, d2);
            ++d.Colpi;
            ++presenzeSp[static_cast<std::size_t>(a)];
            colpite[static_cast<std::size_t>(quante++)] = a;
        }
        for (int k = 0; k < quante; ++k) {
            const auto a = static_cast<std::size_t>(colpite[static_cast<std::size_t>(k)]);
            if (ultimaSp[a] == c) continue;   // the same split twice in one draw restarts once
            // A split's gap is the counting draws between two hits; hits at draws 4 and 10 give 5,
            // and a first hit at draw 7 gives 6.
            massimoSp[a] = std::max(massimoSp[a], (c - 1) - ultimaSp[a]);
            ultimaSp[a] = c;
        }
        if (quante == 0) {
            // The sum's delay counts counting draws without any hit; a hit records the value
            // reached and restarts it at 0.
            ++ritardoSomma;
        } else {
            const auto v = static_cast<std::size_t>(ritardoSomma);
            if (v >= presenze.size()) {
                presenze.resize(v + 1, 0);
                ultimaR.resize(v + 1, 0);
                gapMassimo.resize(v + 1, 0);
            }
            // Measured in draw numbers from the previous draw with the same value, or for the
            // first one from primo + Riscaldamento.
            const std::int32_t gap = presenze[v] > 0 ? r - ultimaR[v] : r - (primo + Riscaldamento);
            ++presenze[v];
            gapMassimo[v] = std::max(gapMassimo[v], gap);
            ultimaR[v] = r;
            ritardoSomma = 0;
        }
        AvanzaRitardi(ritardi, n);
    }

    for (std::size_t v = 0; v < presenze.size(); ++v)
        if (presenze[v] > 0)
            d.Ritardi.push_back({static_cast<std::int32_t>(v), presenze[v], p.Fine - ultimaR[v], gapMassimo[v]});
    for (std::size_t a = 0; a < spezzature; ++a) {
        if (presenzeSp[a] == 0) continue;
        RigaSpezzatura g;
        g.a = static_cast<int>(a);
        g.b = S - g.a;
        g.Presenze = presenzeSp[a];
        // Measured in counting draws, unlike the value table's draw numbers.
        g.Ritardo = c - ultimaSp[a];
        g.RitardoMassimo = massimoSp[a];
        g.IC = Quota(g.Presenze, d.Analizzate);
        g.Percentuale = Quota(g.Presenze, d.Colpi);
        if (!p.Coppie.empty()) {
            // With a list of couples, a split without a matching label shows a blank.
            g.AmboDaGiocare = " ";
            const std::string coppia = g.Coppia();
            for (const auto& q : p.Coppie)
                if (q.Etichetta == coppia) {
                    g.AmboDaGiocare = q.Testo;
                    break;
                }
        }
        d.Spezzature.push_back(std::move(g));
    }
    return d;
}

} // namespace mAmboEnucleato
