#include "core/builder/engines/Ambate.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <type_traits>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "core/builder/engines/Corsie.h"

namespace Costruttore {

namespace {

using namespace CandidatiAmbata;

// a[k] += b[k] for a block of B counters: the subset sums of the shared ambata search.
template <int B, class T>
STELLVORO_CICLO
void SommaBlocco(T* __restrict a, const T* __restrict b)
{
    for (int k = 0; k < B; ++k) a[k] = static_cast<T>(a[k] + b[k]);
}

// P[k] = pieno[k] - fuori[k] for a block.
template <int B, class T>
STELLVORO_CICLO
void DifferenzaBlocco(std::int32_t* __restrict P, const T* __restrict pieno, const T* __restrict fuori)
{
    for (int k = 0; k < B; ++k) P[k] = static_cast<std::int32_t>(pieno[k]) - static_cast<std::int32_t>(fuori[k]);
}

// P[k] = the occurrences o whose number of candidate k came out on a wheel of `maschera`
// (su[o * B + k]: those wheels), for a block.
template <int B>
STELLVORO_CICLO
void ContaSuRuote(std::int32_t* __restrict P, const std::vector<std::uint16_t>& su, std::size_t occorrenze,
                  std::uint16_t maschera)
{
    for (int k = 0; k < B; ++k) P[k] = 0;
    for (std::size_t o = 0; o < occorrenze; ++o) {
        const std::uint16_t* s = &su[o * B];
        for (int k = 0; k < B; ++k) P[k] += (s[k] & maschera) != 0;
    }
}

// Q[k] += q[k * passo] for the first n counters of a block.
template <int B>
STELLVORO_CICLO
void SommaQuantita(std::int32_t* __restrict Q, const std::int32_t* __restrict q, int n, int passo)
{
    for (int k = 0; k < n; ++k) Q[k] += q[static_cast<std::size_t>(k) * static_cast<std::size_t>(passo)];
}

// What one spia value gathers during the scan.
struct StatoValore {
    std::int32_t occorrenze = 0;
    std::int32_t piuVecchia = 0;   // the oldest occurrence: its numbers decide what is listed
    int posizioneSpia = 0;         // as the number test left it at that occurrence
};

// The spia values da..a found in a draw on the search wheels (five numbers per wheel) go to
// `trovati` (value index from da, wheel, spia position), by value, each value once: `preso`
// marks the values taken in this draw, and a value that reached the sortite requested is
// left out. `unica`: the run has one spia value, taken on the first search wheel where the
// number test finds it.
void TrovaNellEstrazione(const ParametriRicerca& p, const std::uint8_t* riga, int da, int a, bool unica,
                         const std::vector<StatoValore>& stati, std::vector<std::uint8_t>& preso,
                         std::vector<std::array<int, 3>>& trovati)
{
    trovati.clear();
    auto trova = [&](int valore, int w, int pos) {
        if (valore < da || valore > a) return;
        const auto vi = static_cast<std::size_t>(valore - da);
        if (preso[vi]) return;
        if (p.PerSortite && stati[vi].occorrenze >= p.Sortite) return;
        preso[vi] = 1;
        trovati.push_back({static_cast<int>(vi), w, pos});
    };
    for (int w = 1; w <= 11; ++w) {
        if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
        const std::uint8_t* n = riga + (w - 1) * 5;
        if (unica) {
            int pos = 0;
            if (SpiaSullaRuota(p, n, p.SpiaDa, pos)) {
                trova(p.SpiaDa, w, pos);
                break;
            }
        } else if (p.TipoSpia == TipoSpia::Numero) {
            for (int i = 1; i <= 5; ++i)
                if (p.PosizioniScelte[static_cast<std::size_t>(i)]) trova(n[i - 1], w, i);
        } else {
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 5; ++j)
                    trova(p.TipoSpia == TipoSpia::Somma ? SommaFuori90(n[i], n[j]) : DifferenzaFuori90(n[i], n[j]), w, 0);
        }
    }
    std::sort(trovati.begin(), trovati.end());   // rows of one draw by spia value
}

// The spia values of a run found draw by draw on the search wheels, newest draw first, and
// what each value gathered: the scan the ambata searches share, whatever their play wheels.
class OccorrenzeSpia {
public:
    OccorrenzeSpia(const ParametriRicerca& p, int valori)
        : p_(p), valori_(valori), stati_(static_cast<std::size_t>(valori)), preso_(static_cast<std::size_t>(valori))
    {
    }

    // The values found in a draw (five numbers per wheel); false when none. Trovati(): value
    // index, wheel, spia position, by value.
    bool Trova(const std::uint8_t* riga)
    {
        TrovaNellEstrazione(p_, riga, p_.SpiaDa, p_.SpiaA, valori_ == 1, stati_, preso_, trovati_);
        return !trovati_.empty();
    }
    const std::vector<std::array<int, 3>>& Trovati() const { return trovati_; }

    // Counts the values found in record d as occurrences.
    void Registra(std::int32_t d)
    {
        for (const auto& f : trovati_) {
            auto& s = stati_[static_cast<std::size_t>(f[0])];
            preso_[static_cast<std::size_t>(f[0])] = 0;
            ++s.occorrenze;
            s.piuVecchia = d;
            if (f[2] > 0) s.posizioneSpia = f[2];
            if (p_.PerSortite && s.occorrenze == p_.Sortite) ++esauriti_;
        }
    }

    // Every value reached the sortite requested: the scan is over.
    bool Esauriti() const { return p_.PerSortite && esauriti_ == valori_; }
    const StatoValore& Stato(int vi) const { return stati_[static_cast<std::size_t>(vi)]; }

private:
    const ParametriRicerca& p_;
    int valori_;
    std::vector<StatoValore> stati_;
    std::vector<std::uint8_t> preso_;
    std::vector<std::array<int, 3>> trovati_;
    int esauriti_ = 0;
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
    const bool numero = p.TipoSpia == TipoSpia::Numero;
    if (numero)
        for (std::size_t i = 0; i < 5; ++i) parti.Maschera[i] = p.Maschera.size() > i && p.Maschera[i] == '1';
    v.Codice = ScriviCodice(numero ? FormaCodice::AmbataNumero : FormaCodice::AmbataSomma, parti);
    return v;
}

// Key of a candidate in the listing: presenze, quantità, then the earlier in listing order first.
inline std::uint64_t Chiave(int k, std::int32_t P, std::int32_t Q)
{
    return (static_cast<std::uint64_t>(P) << 45) | (static_cast<std::uint64_t>(Q) << 14) |
           static_cast<std::uint64_t>(16383 - Tab().rango[static_cast<std::size_t>(k)]);
}

// The candidates a value's listing considers, from the numbers of its oldest occurrence b
// (what a candidate needs drawn there), in the order the listing reads them.
template <class F>
void Ammessi(const ParametriRicerca& p, const std::uint8_t* b, F&& f)
{
    const Tabelle& t = Tab();
    if (p.SoloPosizionale) {
        for (int i = 0; i < 55; ++i) f(i * Blocco);
        return;
    }
    for (int i = 0; i < 55; ++i)
        if (b[i] > 0)
            for (int k = 0; k < Blocco; ++k) f(i * Blocco + k);
    for (int q = 0; q < CoppieAmbate; ++q) {
        const auto& cp = t.coppie[static_cast<std::size_t>(q)];
        if (b[cp[0]] == 0 || (q < t.coppieDiverse && b[cp[1]] == 0)) continue;
        for (int op = 0; op < 3; ++op) f(CandidatiSingoli + q * 3 + op);
    }
}

// The keys a listing ranks: the best 60.
constexpr std::size_t Primi = 60;

// The items of one spia value from its best keys, best first (at most Primi).
std::vector<RisultatoAlgoritmo> VociDalleChiavi(const ContestoRicerca& c, const StatoValore& s, int valore,
                                                const std::vector<std::uint64_t>& chiavi)
{
    const ParametriRicerca& p = *c.Parametri;
    const Tabelle& t = Tab();
    const std::size_t primi = chiavi.size();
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
        v.Presenze = static_cast<std::int32_t>(chiavi[n] >> 45);
        v.Quantita = static_cast<std::int64_t>((chiavi[n] >> 14) & ((std::uint64_t{1} << 31) - 1));
        voci.push_back(VoceRisultato(v, s.occorrenze, valore, p.SoloIndiceMensile));
    }
    return voci;
}

// The items one spia value adds to the result list: its candidates ranked by presenze
// and quantità (ties in listing order), the best 30 and the ties of the 15th, or with
// every value in turn the ties of the best, at most 60.
std::vector<RisultatoAlgoritmo> Elenca(const ContestoRicerca& c, const StatoValore& s, int valore,
                                       const std::int32_t* P, const std::int32_t* Q)
{
    std::vector<std::uint64_t> chiavi;
    chiavi.reserve(CandidatiAmbate);
    Ammessi(*c.Parametri, c.Estrazioni->Riga(s.piuVecchia), [&](int k) {
        if (Q[k] > 0) chiavi.push_back(Chiave(k, P[k], Q[k]));
    });
    const std::size_t primi = std::min<std::size_t>(Primi, chiavi.size());
    std::partial_sort(chiavi.begin(), chiavi.begin() + static_cast<std::ptrdiff_t>(primi), chiavi.end(),
                      std::greater<>());
    chiavi.resize(primi);
    return VociDalleChiavi(c, s, valore, chiavi);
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
        TrovaNellEstrazione(p, c.Estrazioni->Riga(d), g.da, g.a, !molti, stati, presoNellaEstrazione, trovati);
        if (trovati.empty()) continue;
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

namespace {

// The work areas of CercaAmbatePerRuoteGioco.
struct Spazio {
    std::vector<std::uint16_t> suRuote, H16, suOccorrenze;
    std::vector<std::uint32_t> H32;
    std::vector<std::int32_t> volte, perRuota;
    std::vector<std::uint8_t> ammesso;
};

} // namespace

std::vector<std::vector<RisultatoAlgoritmo>> CercaAmbatePerRuoteGioco(const ContestoRicerca& c,
                                                                   const std::vector<std::array<bool, 12>>& giochi,
                                                                   const Avanzamento& continua)
{
    const ParametriRicerca& p = *c.Parametri;
    std::vector<std::vector<RisultatoAlgoritmo>> liste;
    const int valori = std::max(0, p.SpiaA - p.SpiaDa + 1);
    Cadenza avanti(continua, c.IntervalloAvanzamento);

    // The spia occurrences, found once for every set of play wheels.
    OccorrenzeSpia spie(p, valori);
    std::vector<std::int32_t> estrazioni;                                          // newest first
    std::vector<std::vector<std::int32_t>> delValore(static_cast<std::size_t>(valori));   // indexes into estrazioni
    const std::int64_t totale = static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo + 1;
    for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
        if (!avanti(p.FinePeriodo - d, totale)) return liste;
        if (!EstrazioneDaEsaminare(c, d)) continue;
        if (spie.Esauriti()) break;
        if (!spie.Trova(c.Estrazioni->Riga(d))) continue;
        for (const auto& f : spie.Trovati())
            delValore[static_cast<std::size_t>(f[0])].push_back(static_cast<std::int32_t>(estrazioni.size()));
        estrazioni.push_back(d);
        spie.Registra(d);
    }

    // The play wheels of every set, as bits 0..G-1, and each set as a mask of them.
    std::vector<int> ruote;
    for (int w = 1; w <= 11; ++w)
        for (const auto& g : giochi)
            if (g[static_cast<std::size_t>(w)]) {
                ruote.push_back(w);
                break;
            }
    const int G = static_cast<int>(ruote.size());
    const std::uint32_t tutte = (1u << G) - 1;
    std::vector<std::uint32_t> maschere;
    for (const auto& g : giochi) {
        std::uint32_t m = 0;
        for (int b = 0; b < G; ++b)
            if (g[static_cast<std::size_t>(ruote[static_cast<std::size_t>(b)])]) m |= 1u << b;
        maschere.push_back(m);
    }

    // The window of each occurrence, wheel by wheel: on which play wheels each number came
    // out within the colpi (at the validity positions, as Punteggio reads them) and how often.
    std::vector<int> posizioni;
    for (int i = 1; i <= 5; ++i)
        if (p.PosizioniValidita[static_cast<std::size_t>(i)]) posizioni.push_back(i);
    const std::size_t perFinestra = 91 * static_cast<std::size_t>(G);
    // The work areas stay with the thread from one call to the next: a run of many calls on
    // several threads would otherwise spend its time mapping fresh pages.
    static thread_local Spazio spazio;
    auto& suRuote = spazio.suRuote;
    auto& volte = spazio.volte;
    suRuote.assign(estrazioni.size() * 91, 0);
    volte.assign(estrazioni.size() * perFinestra, 0);
    for (std::size_t e = 0; e < estrazioni.size(); ++e) {
        if (!avanti(0, 0)) return liste;
        const std::int32_t d = estrazioni[e];
        const std::int32_t fine = std::min<std::int64_t>(p.FinePeriodo, static_cast<std::int64_t>(d) + p.Colpi);
        std::uint16_t* m = &suRuote[e * 91];
        std::int32_t* v = &volte[e * perFinestra];
        for (std::int32_t r = d + 1; r <= fine; ++r) {
            const std::uint8_t* riga = c.Estrazioni->Riga(r);
            for (int b = 0; b < G; ++b)
                for (int pos : posizioni) {
                    const int n = riga[(ruote[static_cast<std::size_t>(b)] - 1) * 5 + pos - 1];
                    if (n == 0) break;
                    m[n] = static_cast<std::uint16_t>(m[n] | (1u << b));
                    ++v[static_cast<std::size_t>(n) * static_cast<std::size_t>(G) + static_cast<std::size_t>(b)];
                }
        }
    }

    // Per value and block of candidates: H[m] counts the occurrences whose number came out on
    // exactly the wheels m; summed over the subsets of each mask, the occurrences of a set M
    // where it came out are H[all] - H[all minus M]. The quantità add up wheel by wheel.
    constexpr int B = 128;
    const std::size_t insiemi = std::size_t{1} << G;
    // A value occurs at most once in a draw: short counters hold any period but the longest.
    auto& H16 = spazio.H16;
    auto& H32 = spazio.H32;
    auto& suOccorrenze = spazio.suOccorrenze;   // the wheels of each occurrence's number, in a block
    auto& perRuota = spazio.perRuota;
    auto& ammesso = spazio.ammesso;
    perRuota.resize(static_cast<std::size_t>(G) * CandidatiAmbate);
    ammesso.resize(CandidatiAmbate);
    // The best keys of each set, as a heap with the least on top, block after block.
    std::vector<std::vector<std::uint64_t>> migliori(giochi.size());
    std::vector<std::vector<RisultatoAlgoritmo>> voci(giochi.size());
    for (int vi = 0; vi < valori; ++vi) {
        const auto& occorrenze = delValore[static_cast<std::size_t>(vi)];
        if (occorrenze.empty()) continue;
        std::fill(perRuota.begin(), perRuota.end(), 0);
        std::fill(ammesso.begin(), ammesso.end(), std::uint8_t{0});
        Ammessi(p, c.Estrazioni->Riga(spie.Stato(vi).piuVecchia), [&](int k) { ammesso[static_cast<std::size_t>(k)] = 1; });
        for (auto& m : migliori) m.clear();
        // With few occurrences each set counts them directly, rather than through the subset
        // sums of every mask.
        const bool diretta = occorrenze.size() * giochi.size() < static_cast<std::size_t>(G) * insiemi / 2;
        const bool corti = occorrenze.size() <= 0xFFFF;
        suOccorrenze.resize(diretta ? occorrenze.size() * B : 0);
        if (!diretta && corti) H16.resize(insiemi * B);
        if (!diretta && !corti) H32.resize(insiemi * B);
        // Candidates k0..k1-1 of value vi into P and perRuota.
        auto blocco = [&](auto* H, int k0, int k1) {
            using T = std::remove_pointer_t<decltype(H)>;
            if (diretta) std::fill(suOccorrenze.begin(), suOccorrenze.end(), std::uint16_t{0});
            else std::fill(H, H + insiemi * B, T{0});
            std::uint8_t numeri[B];
            for (std::size_t o = 0; o < occorrenze.size(); ++o) {
                const std::int32_t e = occorrenze[o];
                NumeriCandidati(c.Estrazioni->Riga(estrazioni[static_cast<std::size_t>(e)]), k0, k1, p.SoloPosizionale,
                                numeri);
                const std::uint16_t* m = &suRuote[static_cast<std::size_t>(e) * 91];
                const std::int32_t* v = &volte[static_cast<std::size_t>(e) * perFinestra];
                // Without a branch per candidate: the empty set (H[0]) cancels out of every
                // difference, and a wheel where the number did not come out adds 0.
                for (int k = k0; k < k1; ++k) {
                    const auto n = static_cast<std::size_t>(numeri[k - k0]);
                    const std::uint32_t su = m[n];
                    if (diretta)
                        suOccorrenze[o * B + static_cast<std::size_t>(k - k0)] = static_cast<std::uint16_t>(su);
                    else
                        ++H[su * B + static_cast<std::uint32_t>(k - k0)];
                    std::int32_t* q = &perRuota[static_cast<std::size_t>(k) * static_cast<std::size_t>(G)];
                    const std::int32_t* vn = &v[n * static_cast<std::size_t>(G)];
                    for (int w = 0; w < G; ++w) q[w] += vn[w];
                }
            }
            if (!diretta)
                for (int b = 0; b < G; ++b)
                    for (std::size_t S = 0; S < insiemi; ++S)
                        if (S & (std::size_t{1} << b)) SommaBlocco<B>(&H[S * B], &H[(S ^ (std::size_t{1} << b)) * B]);
            // Each set's presenze and quantità of the block, and its best keys so far.
            std::int32_t Pb[B], Qb[B];
            for (std::size_t j = 0; j < giochi.size(); ++j) {
                if (diretta)
                    ContaSuRuote<B>(Pb, suOccorrenze, occorrenze.size(), static_cast<std::uint16_t>(maschere[j]));
                else
                    DifferenzaBlocco<B>(Pb, &H[tutte * B], &H[(tutte ^ maschere[j]) * B]);
                std::fill(Qb, Qb + B, 0);
                for (std::uint32_t x = maschere[j]; x != 0; x &= x - 1)
                    SommaQuantita<B>(Qb, &perRuota[static_cast<std::size_t>(k0) * static_cast<std::size_t>(G) + __builtin_ctz(x)],
                                     k1 - k0, G);
                auto& m = migliori[j];
                // Below the least of a full heap a key cannot enter: its presenze and quantità
                // alone tell (the listing place only breaks ties).
                std::uint64_t soglia = m.size() < Primi ? 0 : m.front() >> 14;
                for (int k = k0; k < k1; ++k) {
                    const int i = k - k0;
                    if (Qb[i] <= 0 || !ammesso[static_cast<std::size_t>(k)]) continue;
                    if (((static_cast<std::uint64_t>(Pb[i]) << 31) | static_cast<std::uint64_t>(Qb[i])) < soglia) continue;
                    const std::uint64_t chiave = Chiave(k, Pb[i], Qb[i]);
                    if (m.size() < Primi) {
                        m.push_back(chiave);
                        std::push_heap(m.begin(), m.end(), std::greater<>());
                    } else if (chiave > m.front()) {
                        std::pop_heap(m.begin(), m.end(), std::greater<>());
                        m.back() = chiave;
                        std::push_heap(m.begin(), m.end(), std::greater<>());
                    }
                    if (m.size() == Primi) soglia = m.front() >> 14;
                }
            }
        };
        for (int k0 = 0; k0 < CandidatiAmbate; k0 += B) {
            if (!avanti(0, 0)) return liste;
            const int k1 = std::min(CandidatiAmbate, k0 + B);
            if (corti) blocco(H16.data(), k0, k1);
            else blocco(H32.data(), k0, k1);
        }
        for (std::size_t j = 0; j < giochi.size(); ++j) {
            if (!avanti(0, 0)) return liste;
            auto& m = migliori[j];
            std::sort(m.begin(), m.end(), std::greater<>());
            for (auto& x : VociDalleChiavi(c, spie.Stato(vi), p.SpiaDa + vi, m)) voci[j].push_back(std::move(x));
        }
    }
    liste.resize(giochi.size());
    for (std::size_t j = 0; j < giochi.size(); ++j) {
        InserisciRisultati(liste[j], std::move(voci[j]));
    }
    return liste;
}

} // namespace Costruttore
