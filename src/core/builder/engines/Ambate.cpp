#include "core/builder/engines/Ambate.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "core/builder/engines/Corsie.h"

namespace Costruttore {

namespace {

using namespace CandidatiAmbata;

// What one spia value gathers during the scan.
struct StatoValore {
    std::int32_t occorrenze = 0;
    std::int32_t piuVecchia = 0;   // the oldest occurrence: its numbers decide what is listed
    int posizioneSpia = 0;         // as the number test left it at that occurrence
};

// The description and code of candidate c.
VoceLavoro Candidato(const ParametriRicerca& p, int c, int valore, int posizioneSpia)
{
    VoceLavoro v;
    CoreAmbata core;
    DescriviCandidato(c, p.SoloPosizionale, core, v.Descrizione);
    PartiCodice parti;
    parti.Core = ScriviCoreAmbata(core);
    parti.Spia = valore;
    parti.Coda = posizioneSpia;
    const bool numero = p.TipoSpia == 0;
    if (numero)
        for (std::size_t i = 0; i < 5; ++i) parti.Maschera[i] = p.Maschera.size() > i && p.Maschera[i] == '1';
    v.Codice = ScriviCodice(numero ? FormaCodice::AmbataNumero : FormaCodice::AmbataSomma, parti);
    return v;
}

// The items one spia value adds to the result list: its candidates ranked by presenze
// and quantità (ties in listing order), the best 30 and the ties of the 15th, or with
// every value in turn the ties of the best, at most 60.
std::vector<RisultatoAlgoritmo> Elenca(const ContestoRicerca& c, const StatoValore& s, int valore,
                                       const std::int32_t* P, const std::int32_t* Q)
{
    const ParametriRicerca& p = *c.Parametri;
    const Tabelle& t = Tab();
    const std::uint8_t* b = c.Estrazioni->Riga(s.piuVecchia);
    // Key: presenze, quantità, then the earlier in listing order first.
    std::vector<std::uint64_t> chiavi;
    auto aggiungi = [&](int k) {
        if (Q[k] <= 0) return;
        chiavi.push_back((static_cast<std::uint64_t>(P[k]) << 45) | (static_cast<std::uint64_t>(Q[k]) << 14) |
                         static_cast<std::uint64_t>(16383 - t.rango[static_cast<std::size_t>(k)]));
    };
    if (p.SoloPosizionale) {
        for (int i = 0; i < 55; ++i) aggiungi(i * Blocco);
    } else {
        for (int i = 0; i < 55; ++i)
            if (b[i] > 0)
                for (int k = 0; k < Blocco; ++k) aggiungi(i * Blocco + k);
        for (int q = 0; q < CoppieAmbate; ++q) {
            const auto& cp = t.coppie[static_cast<std::size_t>(q)];
            if (b[cp[0]] == 0 || (q < t.coppieDiverse && b[cp[1]] == 0)) continue;
            for (int op = 0; op < 3; ++op) aggiungi(CandidatiSingoli + q * 3 + op);
        }
    }
    const std::size_t primi = std::min<std::size_t>(60, chiavi.size());
    std::partial_sort(chiavi.begin(), chiavi.begin() + static_cast<std::ptrdiff_t>(primi), chiavi.end(),
                      std::greater<>());
    auto punti = [&](std::size_t n) { return chiavi[n] >> 14; };
    std::size_t copiati = 0;
    if (!p.TuttiINumeri) {
        copiati = std::min<std::size_t>(30, primi);
        if (primi >= 15)
            while (copiati < primi && punti(copiati) == punti(14)) ++copiati;
    } else {
        while (copiati < primi && punti(copiati) == punti(0)) ++copiati;
    }
    std::vector<RisultatoAlgoritmo> voci;
    for (std::size_t n = 0; n < copiati; ++n) {
        const int rango = 16383 - static_cast<int>(chiavi[n] & 16383);
        int cand = rango;
        if (rango < CandidatiSingoli) {
            // Back from the listing place to the tally layout of a drawn number's block.
            const int i = rango / Blocco;
            for (int k = 0; k < Blocco; ++k)
                if (t.rango[static_cast<std::size_t>(i * Blocco + k)] == rango) cand = i * Blocco + k;
        }
        VoceLavoro v = Candidato(p, cand, valore, s.posizioneSpia);
        v.Presenze = P[cand];
        v.Quantita = Q[cand];
        voci.push_back(VoceRisultato(v, s.occorrenze, valore, p.SoloIndiceMensile));
    }
    return voci;
}

} // namespace

namespace {

// The spia values da..a scanned together over the period: what one thread gathers.
struct Gruppo {
    int da = 0, a = -1;
    std::vector<StatoValore> stati;
    std::vector<std::int32_t> P, Q;                     // the tallies, value by value
    std::vector<std::array<std::int32_t, 4>> trovate;   // every occurrence: record, wheel, value, position
    bool fermato = false;
    std::int32_t fermataA = 0;                          // the draw the stop came before
};

// The scan of a group's values, newest draw first; s is polled before each draw.
void Scansione(const ContestoRicerca& c, Gruppo& g, Parallelo::Segnale& s)
{
    const ParametriRicerca& p = *c.Parametri;
    const int valori = std::max(0, g.a - g.da + 1);
    g.stati.assign(static_cast<std::size_t>(valori), {});
    std::vector<StatoValore>& stati = g.stati;
    std::vector<std::int32_t>& P = g.P;
    std::vector<std::int32_t>& Q = g.Q;
    P.assign(static_cast<std::size_t>(valori) * CandidatiAmbate, 0);
    Q.assign(P.size(), 0);
    std::vector<std::int32_t> sP(CandidatiAmbate), sQ(CandidatiAmbate);
    Punteggio punteggio(c);

    // With several values in a draw, each value's counts gather first in one short word
    // per candidate (presenze high, quantità low), moved into the tallies before either
    // half could overflow: a number comes out at most once per wheel and colpo.
    int ruoteGioco = 0;
    for (std::size_t w = 1; w <= 11; ++w) ruoteGioco += p.RuoteGioco[w] ? 1 : 0;
    const std::int64_t massimo = std::max<std::int64_t>(1, static_cast<std::int64_t>(p.Colpi) * ruoteGioco);
    const bool molti = p.SpiaA > p.SpiaDa;
    Accumulo<std::uint16_t, CandidatiAmbate> corto(molti ? valori : 0, massimo);
    Accumulo<std::uint32_t, CandidatiAmbate> lungo(molti && !corto.Attivo() ? valori : 0, massimo);

    // Values found in one draw: their wheel and spia position.
    std::vector<std::array<int, 3>> trovati;   // value index, wheel, position
    std::vector<std::uint8_t> presoNellaEstrazione(static_cast<std::size_t>(valori));
    int esauriti = 0;   // values that reached the sortite requested

    for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
        if (!s.Continua()) {
            g.fermato = true;
            g.fermataA = d;
            return;
        }
        s.Fatti(1);
        if (!EstrazioneDaEsaminare(c, d)) continue;
        if (p.PerSortite && esauriti == valori) break;
        const std::uint8_t* riga = c.Estrazioni->Riga(d);
        trovati.clear();
        auto trova = [&](int valore, int w, int pos) {
            if (valore < g.da || valore > g.a) return;
            const auto vi = static_cast<std::size_t>(valore - g.da);
            if (presoNellaEstrazione[vi]) return;
            if (p.PerSortite && stati[vi].occorrenze >= p.Sortite) return;
            presoNellaEstrazione[vi] = 1;
            trovati.push_back({static_cast<int>(vi), w, pos});
        };
        for (int w = 1; w <= 11; ++w) {
            if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* n = riga + (w - 1) * 5;
            if (!molti) {
                int pos = 0;
                if (SpiaSullaRuota(p, n, p.SpiaDa, pos)) {
                    trova(p.SpiaDa, w, pos);
                    break;
                }
            } else if (p.TipoSpia == 0) {
                for (int i = 1; i <= 5; ++i)
                    if (p.PosizioniScelte[static_cast<std::size_t>(i)]) trova(n[i - 1], w, i);
            } else {
                for (int i = 0; i < 4; ++i)
                    for (int j = i + 1; j < 5; ++j)
                        trova(p.TipoSpia == 1 ? SommaFuori90(n[i], n[j]) : DifferenzaFuori90(n[i], n[j]), w, 0);
            }
        }
        if (trovati.empty()) continue;
        std::sort(trovati.begin(), trovati.end());   // rows of one draw by spia value
        // The play window of a draw is the same for every value found in it.
        if (trovati.size() == 1) {
            const auto vi = static_cast<std::size_t>(trovati[0][0]);
            punteggio.Aggiungi(d, &P[vi * CandidatiAmbate], &Q[vi * CandidatiAmbate]);
        } else {
            std::fill(sP.begin(), sP.end(), 0);
            std::fill(sQ.begin(), sQ.end(), 0);
            punteggio.Aggiungi(d, sP.data(), sQ.data());
            // A damaged archive may repeat a number on a wheel: such a draw goes straight
            // to the tallies, so that no short word overflows.
            if ((corto.Attivo() || lungo.Attivo()) && punteggio.Massimo() <= massimo) {
                // One addition per value found.
                if (corto.Attivo()) corto.Prepara(sP.data(), sQ.data());
                else lungo.Prepara(sP.data(), sQ.data());
                for (const auto& f : trovati) {
                    const auto vi = static_cast<std::size_t>(f[0]);
                    if (corto.Attivo()) corto.Aggiungi(vi, P.data(), Q.data());
                    else lungo.Aggiungi(vi, P.data(), Q.data());
                }
            } else {
                for (const auto& f : trovati) {
                    Somma<CandidatiAmbate>(&P[static_cast<std::size_t>(f[0]) * CandidatiAmbate], sP.data());
                    Somma<CandidatiAmbate>(&Q[static_cast<std::size_t>(f[0]) * CandidatiAmbate], sQ.data());
                }
            }
        }
        for (const auto& f : trovati) {
            auto& st = stati[static_cast<std::size_t>(f[0])];
            presoNellaEstrazione[static_cast<std::size_t>(f[0])] = 0;
            ++st.occorrenze;
            st.piuVecchia = d;
            if (f[2] > 0) st.posizioneSpia = f[2];
            if (p.PerSortite && st.occorrenze == p.Sortite) ++esauriti;
            g.trovate.push_back({d, f[1], g.da + f[0], f[2]});
        }
    }
    corto.ScaricaTutti(P.data(), Q.data());
    lungo.ScaricaTutti(P.data(), Q.data());
}

} // namespace

RisultatoRicerca CercaAmbate(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    RisultatoRicerca r;
    const int valori = std::max(0, p.SpiaA - p.SpiaDa + 1);
    // The values in as many contiguous groups as threads, each scanning the period for its
    // own: the play window of a draw is worked out once per group.
    const int gruppi = std::max(1, std::min(valori, static_cast<int>(Parallelo::Thread(c.Thread))));
    std::vector<Gruppo> g(static_cast<std::size_t>(gruppi));
    for (int k = 0; k < gruppi; ++k) {
        g[static_cast<std::size_t>(k)].da = p.SpiaDa + valori * k / gruppi;
        g[static_cast<std::size_t>(k)].a = p.SpiaDa + valori * (k + 1) / gruppi - 1;
    }
    const std::int64_t totale = (static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo + 1) * gruppi;
    Parallelo::PerOgni(
        g.size(), c.Thread, [&](std::size_t k, Parallelo::Segnale& s) { Scansione(c, g[k], s); },
        [&](std::int64_t fatto) { return !avanzamento || avanzamento(fatto / gruppi, totale / gruppi); },
        c.IntervalloAvanzamento);

    // A stop keeps the rows of the draws every group had looked at.
    std::int32_t dopo = 0;   // rows of the draws after it
    for (const auto& x : g)
        if (x.fermato) {
            r.Interrotto = true;
            dopo = std::max(dopo, x.fermataA);
        }
    std::vector<std::array<std::int32_t, 4>> trovate;
    for (const auto& x : g)
        for (const auto& t : x.trovate)
            if (t[0] > dopo) trovate.push_back(t);
    // The scan's order: newest draw first, rows of one draw by spia value.
    std::sort(trovate.begin(), trovate.end(), [](const auto& x, const auto& y) {
        return x[0] != y[0] ? x[0] > y[0] : x[2] < y[2];
    });
    // Rows in record order (the scan found them newest first), rows of one draw by spia value.
    r.Uscite.reserve(trovate.size());
    for (std::size_t fine = trovate.size(); fine > 0;) {
        std::size_t inizio = fine;
        while (inizio > 0 && trovate[inizio - 1][0] == trovate[fine - 1][0]) --inizio;
        for (std::size_t i = inizio; i < fine; ++i)
            r.Uscite.push_back(RigaOccorrenza(c, trovate[i][0], trovate[i][1], trovate[i][2], trovate[i][3]));
        fine = inizio;
    }
    if (r.Interrotto) return r;

    std::vector<RisultatoAlgoritmo> voci;
    for (const auto& x : g)
        for (int vi = 0; vi < x.a - x.da + 1; ++vi) {
            const auto& st = x.stati[static_cast<std::size_t>(vi)];
            if (st.occorrenze == 0) continue;
            auto v = Elenca(c, st, x.da + vi, &x.P[static_cast<std::size_t>(vi) * CandidatiAmbate],
                            &x.Q[static_cast<std::size_t>(vi) * CandidatiAmbate]);
            for (auto& y : v) voci.push_back(std::move(y));
        }
    InserisciRisultati(r.Risultati, std::move(voci));
    if (!p.TuttiINumeri) r.Sortite = p.TestoSortite + Formato::ConSegno(valori == 1 ? g[0].stati[0].occorrenze : 0);
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Costruttore
