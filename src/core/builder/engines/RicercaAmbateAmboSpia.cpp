#include "core/builder/engines/RicercaAmbateAmboSpia.h"

#include <algorithm>
#include <array>
#include <limits>
#include <memory>
#include <optional>
#include <span>
#include <type_traits>
#include <vector>

#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/engines/CandidatiAmbate.h"
#include "core/base/Classifica.h"
#include "core/builder/engines/Corsie.h"
#include "core/builder/engines/OccorrenzeAmbi.h"

namespace Costruttore {

// ------------------------------------------------------------------ validation

AmboSpia AmboDellaRicerca(const ParametriRicerca& p) { return {p.TuttiINumeri, p.AmboA, p.AmboB}; }

EsitoValidazione ValidaRicercaAmbateAmboSpia(const OpzioniCostruttore& opzioni)
{
    RegoleAmboSpia r;
    r.PosizioniValidita = true;
    r.AmboPrimaDiAzzerare = true;
    r.FuocoSulSecondo = true;
    r.SortiteConSegno = true;
    r.MsgAmbo = MsgAmboSpia;
    return ValidaRicercaAmboSpia(opzioni, r);
}

// ------------------------------------------------------------------ the search

namespace {

using namespace CandidatiAmbata;

// The increments of every candidate after each occurrence draw: one vector of came-out counts
// a draw (a candidate won when its count is above 0), in lanes of type T. Draws after which
// nothing came out have no vector.
template <class T>
class Incrementi {
public:
    // Worked out on the run's threads; the window keeps answering meanwhile (a stop leaves
    // the vectors unfinished: no ambo is scored after it).
    Incrementi(const ContestoRicerca& c, const OccorrenzeAmbi& occ, int primo, int ultimo,
               const Parallelo::Sorveglianza& sorveglia)
    {
        const ParametriRicerca& p = *c.Parametri;
        inizio_ = p.InizioPeriodo;
        posto_.assign(static_cast<std::size_t>(std::max(0, p.FinePeriodo - p.InizioPeriodo + 1)), -1);
        for (int k = primo; k <= ultimo; ++k)
            for (const auto& o : occ.DiIndice(k)) posto_[static_cast<std::size_t>(o.Record - inizio_)] = 0;
        std::vector<std::int32_t> estrazioni;   // the draws with a vector, in record order
        for (std::size_t k = 0; k < posto_.size(); ++k)
            if (posto_[k] == 0) {
                posto_[k] = static_cast<std::int32_t>(estrazioni.size());
                estrazioni.push_back(inizio_ + static_cast<std::int32_t>(k));
            }
        // Left unset: each vector is written by its thread, and one left unwritten is never read.
        vettori_.reset(new T[estrazioni.size() * CandidatiAmbate]);
        constexpr std::size_t PerBlocco = 16;
        std::vector<std::uint8_t> fatte(estrazioni.size());
        Parallelo::PerOgni(
            (estrazioni.size() + PerBlocco - 1) / PerBlocco, c.Thread,
            [&](std::size_t b, Parallelo::Segnale& s) {
                Punteggio punteggio(c);
                std::vector<std::int32_t> P(CandidatiAmbate), Q(CandidatiAmbate);
                for (std::size_t n = b * PerBlocco; n < std::min(estrazioni.size(), (b + 1) * PerBlocco); ++n) {
                    if (!s.Continua()) return;
                    std::fill(Q.begin(), Q.end(), 0);
                    punteggio.Aggiungi(estrazioni[n], P.data(), Q.data());
                    if (punteggio.Massimo() == 0) continue;   // nothing came out: no vector
                    std::copy(Q.begin(), Q.end(), &vettori_[n * CandidatiAmbate]);
                    fatte[n] = 1;
                }
            },
            sorveglia, c.IntervalloAvanzamento);
        for (std::size_t n = 0; n < estrazioni.size(); ++n)
            if (!fatte[n]) posto_[static_cast<std::size_t>(estrazioni[n] - inizio_)] = -1;
    }
    // The vector of record d, nullptr when nothing came out after it.
    const T* Vettore(std::int32_t d) const
    {
        const auto k = posto_[static_cast<std::size_t>(d - inizio_)];
        return k < 0 ? nullptr : &vettori_[static_cast<std::size_t>(k) * CandidatiAmbate];
    }

private:
    std::int32_t inizio_ = 0;
    std::vector<std::int32_t> posto_;
    std::unique_ptr<T[]> vettori_;
};

// P[k] += 1 when the draw's count is above 0, Q[k] += the count: the innermost loop.
template <class T, class A>
STELLVORO_CICLO void Accumula(A* __restrict P, A* __restrict Q, const T* __restrict v)
{
    for (int k = 0; k < CandidatiAmbate; ++k) {
        const A x = v[k];
        Q[k] = static_cast<A>(Q[k] + x);
        P[k] = static_cast<A>(P[k] + (x != 0 ? 1 : 0));
    }
}

// The place of candidate k in the ranking: its listing order, then k itself.
std::int64_t Ordine(int k)
{
    return static_cast<std::int64_t>(Tab().rango[static_cast<std::size_t>(k)]) * 16384 + k;
}

// The best counts of a work list in one branch-free pass, P and Q side by side in one key.
template <class A>
STELLVORO_CICLO auto Migliore(const A* __restrict P, const A* __restrict Q)
{
    using Chiave = std::conditional_t<sizeof(A) <= 2, std::uint32_t, std::uint64_t>;
    constexpr int bit = sizeof(A) * 8;
    Chiave m = 0;
    for (int k = 0; k < CandidatiAmbate; ++k)
        m = std::max(m, static_cast<Chiave>((static_cast<Chiave>(P[k]) << bit) |
                                            static_cast<Chiave>(static_cast<std::make_unsigned_t<A>>(Q[k]))));
    return m;
}

// The ranked work list of one ambo, as far as the transfer reads it: "Tutti gli ambi" the
// ties of the best (at most 3), a fixed ambo the best 60.
template <class A>
std::vector<Classifica::Voce> Ordina(const A* P, const A* Q, bool tutti)
{
    if (!tutti) {
        Classifica::Selezione s(60);
        for (int k = 0; k < CandidatiAmbate; ++k)
            if (P[k] > 0) s.Aggiungi({static_cast<std::int32_t>(P[k]), static_cast<std::int64_t>(Q[k]), Ordine(k)});
        return s.Ordinate();
    }
    std::int32_t bestP = 0;
    std::int64_t bestQ = 0;
    if constexpr (sizeof(A) <= 4) {
        const auto m = Migliore(P, Q);
        bestP = static_cast<std::int32_t>(m >> (sizeof(A) * 8));
        bestQ = static_cast<std::int64_t>(m & ((decltype(m){1} << (sizeof(A) * 8)) - 1));
    } else {
        for (int k = 0; k < CandidatiAmbate; ++k)
            if (P[k] > bestP || (P[k] == bestP && Q[k] > bestQ)) {
                bestP = static_cast<std::int32_t>(P[k]);
                bestQ = Q[k];
            }
    }
    if (bestP == 0) return {};
    Classifica::Selezione s(3);
    for (int k = 0; k < CandidatiAmbate; ++k)
        if (static_cast<std::int32_t>(P[k]) == bestP && static_cast<std::int64_t>(Q[k]) == bestQ)
            s.Aggiungi({bestP, bestQ, Ordine(k)});
    return s.Ordinate();
}

// The ranking of a single draw's vector (an ambo with one occurrence): the ties of its best.
template <class T>
std::vector<Classifica::Voce> OrdinaUna(const T* v)
{
    T best = 0;
    for (int k = 0; k < CandidatiAmbate; ++k) best = std::max(best, v[k]);
    Classifica::Selezione s(3);
    if (best > 0)
        for (int k = 0; k < CandidatiAmbate; ++k)
            if (v[k] == best) s.Aggiungi({1, static_cast<std::int64_t>(best), Ordine(k)});
    return s.Ordinate();
}

// An item of the result list with the counts it is ranked by.
struct Voce {
    std::int32_t Presenze = 0;
    std::int64_t Quantita = 0;
    RisultatoAlgoritmo Risultato;
};

// Adds the result items of one ambo, from its ranked work list.
void Trasferisci(const ParametriRicerca& p, const std::vector<Classifica::Voce>& ordinate, std::int32_t occorrenze,
                 int i, int j, std::pair<int, int> coda, std::vector<Voce>& voci)
{
    const std::size_t n = p.TuttiINumeri ? Classifica::PariAlPrimo(ordinate, 3) : Classifica::PrimiEPariA(ordinate, 30, 15, 60);
    PartiCodice parti;
    parti.Spia = i;
    parti.Spia2 = j;
    parti.Coda = coda.first;
    parti.Coda2 = coda.second;
    for (std::size_t m = 0; m < 5; ++m) parti.Maschera[m] = p.Maschera.size() > m && p.Maschera[m] == '1';
    const std::string numero = Formato::Chiocciole(std::to_string(i), 2) + "-" + Formato::Chiocciole(std::to_string(j), 2);
    for (std::size_t m = 0; m < n; ++m) {
        VoceLavoro v;
        CoreAmbata core;
        DescriviCandidato(static_cast<int>(ordinate[m].Indice % 16384), p.SoloPosizionale, core, v.Descrizione);
        parti.Core = ScriviCoreAmbata(core, true);
        v.Codice = ScriviCodice(FormaCodice::AmbataAmbo, parti);
        v.Presenze = ordinate[m].Presenze;
        v.Quantita = ordinate[m].Quantita;
        if (m > 0 && ordinate[m].PariA(ordinate[m - 1])) {
            // A tie shows the same counts as the item before it.
            Voce x = voci.back();
            x.Risultato.Testo = std::move(v.Descrizione);
            x.Risultato.Codice = std::move(v.Codice);
            voci.push_back(std::move(x));
            continue;
        }
        voci.push_back({v.Presenze, v.Quantita, VoceRisultato(v, occorrenze, i, false)});
        voci.back().Risultato.SottoVoci[3] = numero;
    }
}

// The ranked work list of an ambo seen in several draws: the sums of their vectors.
template <class T, class A>
std::vector<Classifica::Voce> Somme(std::vector<A>& P, std::vector<A>& Q, std::span<const OccorrenzaAmbo> o,
                                    const Incrementi<T>& incrementi, bool tutti)
{
    bool vinto = false;
    for (const auto& x : o)
        if (const T* v = incrementi.Vettore(x.Record)) {
            if (!vinto) {
                std::fill(P.begin(), P.end(), A{0});
                std::fill(Q.begin(), Q.end(), A{0});
            }
            Accumula(P.data(), Q.data(), v);
            vinto = true;
        }
    return vinto ? Ordina(P.data(), Q.data(), tutti) : std::vector<Classifica::Voce>{};
}

// Scores the ambi on the run's threads, merged in the order of the ambi; `fatti` tells how
// many ambi were finished (those before the one in hand at a stop), `fermato` whether the
// run was stopped (already set when the stop came while the occurrences were listed).
// `massimo`: the most times one number came out in the window of an
// occurrence draw.
template <class T, class A>
std::vector<Voce> Elenca(const ContestoRicerca& c, const AmboSpia& ambo, const OccorrenzeAmbi& occ,
                         std::int64_t massimo, const Avanzamento& avanzamento, int& fatti, bool& fermato)
{
    const ParametriRicerca& p = *c.Parametri;
    const int primo = ambo.Tutti ? 0 : IndiceAmbo(ambo.Primo, ambo.Secondo);
    const int ultimo = ambo.Tutti ? NumeroAmbi - 1 : primo;
    const auto estrazioni = static_cast<std::size_t>(std::max(0, p.FinePeriodo - p.InizioPeriodo + 1));
    auto posto = [&p](std::int32_t d) { return static_cast<std::size_t>(d - p.InizioPeriodo); };
    fatti = 0;
    if (fermato) return {};
    auto prosegui = [&](std::int64_t fatto) {
        fermato = fermato || (avanzamento && !avanzamento(fatto, NumeroAmbi));
        return !fermato;
    };
    // The progress before the ambi are scored: none finished.
    auto prima = [&](std::int64_t) { return prosegui(0); };

    // The vectors of the draws are kept when the ambi seen several times read each of them
    // many times over (laying them out costs the memory); otherwise each draw's counts are
    // worked out when an ambo needs them, in 32 bits.
    std::size_t ripetute = 0, distinte = 0;
    std::vector<std::uint8_t> vista(estrazioni);
    for (int k = primo; k <= ultimo; ++k) {
        const auto o = occ.DiIndice(k);
        if (o.size() >= 2) ripetute += o.size();
        for (const auto& x : o)
            if (!vista[posto(x.Record)]) {
                vista[posto(x.Record)] = 1;
                ++distinte;
            }
    }
    const bool memorizza = !std::is_same_v<A, std::int32_t> || ripetute > 8 * distinte;
    std::optional<Incrementi<T>> incrementi;
    if (memorizza) incrementi.emplace(c, occ, primo, ultimo, prima);
    if (fermato) return {};

    // An ambo seen once takes the ranking of its draw, worked out once for every such ambo.
    std::vector<std::vector<Classifica::Voce>> perEstrazione(ambo.Tutti ? estrazioni : 0);
    if (ambo.Tutti) {
        std::vector<std::int32_t> une;   // the draws of the ambi seen once
        std::vector<std::uint8_t> presa(estrazioni);
        for (int k = primo; k <= ultimo; ++k)
            if (const auto o = occ.DiIndice(k); o.size() == 1 && !presa[posto(o[0].Record)]) {
                presa[posto(o[0].Record)] = 1;
                une.push_back(o[0].Record);
            }
        Parallelo::PerOgni(
            une.size(), c.Thread,
            [&](std::size_t i, Parallelo::Segnale& s) {
                if (!s.Continua()) return;
                const std::int32_t d = une[i];
                auto& x = perEstrazione[posto(d)];
                if (memorizza) {
                    if (const T* v = incrementi->Vettore(d)) x = OrdinaUna(v);
                    return;
                }
                Punteggio punteggio(c);
                std::vector<std::int32_t> Pd(CandidatiAmbate), Qd(CandidatiAmbate);
                punteggio.Aggiungi(d, Pd.data(), Qd.data());
                if (punteggio.Massimo() > 0) x = OrdinaUna(Qd.data());
            },
            prima, c.IntervalloAvanzamento);
        if (fermato) return {};
    }

    // The ambi in order (by first number, so that the vectors of the draws holding it are
    // read again while still in cache).
    std::vector<std::vector<Voce>> perAmbo(static_cast<std::size_t>(ultimo - primo + 1));
    const std::size_t finiti = Parallelo::PerOgniInOrdine(
        perAmbo.size(), c.Thread,
        [&](std::size_t n, Parallelo::Segnale& s) {
            if (ambo.Tutti && !s.Continua()) return false;
            const int k = primo + static_cast<int>(n);
            const auto o = occ.DiIndice(k);
            if (!o.empty()) {
                const auto [i, j] = ambo.Tutti ? AmboDiIndice(k) : std::make_pair(ambo.Primo, ambo.Secondo);
                const std::vector<Classifica::Voce>* ordinate = nullptr;
                std::vector<Classifica::Voce> proprie;
                if (ambo.Tutti && o.size() == 1) {
                    ordinate = &perEstrazione[posto(o[0].Record)];
                } else {
                    thread_local std::vector<A> P, Q;
                    thread_local std::vector<std::uint16_t> P16, Q16;
                    if (memorizza && static_cast<std::int64_t>(o.size()) * massimo <= std::numeric_limits<std::uint16_t>::max()) {
                        P16.resize(CandidatiAmbate);
                        Q16.resize(CandidatiAmbate);
                        proprie = Somme(P16, Q16, o, *incrementi, ambo.Tutti);   // the sums fit 16 bits
                    } else if (memorizza) {
                        P.resize(CandidatiAmbate);
                        Q.resize(CandidatiAmbate);
                        proprie = Somme(P, Q, o, *incrementi, ambo.Tutti);
                    } else {
                        Punteggio punteggio(c);
                        std::vector<std::int32_t> Pd(CandidatiAmbate), Qd(CandidatiAmbate);
                        bool vinto = false;
                        for (const auto& x : o) {
                            punteggio.Aggiungi(x.Record, Pd.data(), Qd.data());
                            vinto = vinto || punteggio.Massimo() > 0;
                        }
                        if (vinto) proprie = Ordina(Pd.data(), Qd.data(), ambo.Tutti);
                    }
                    ordinate = &proprie;
                }
                Trasferisci(p, *ordinate, static_cast<std::int32_t>(o.size()), i, j, occ.UltimoTest(i, j), perAmbo[n]);
            }
            s.Fatti(1);
            return true;
        },
        {}, [&](std::int64_t fatto) { return !ambo.Tutti || prosegui(fatto); }, c.IntervalloAvanzamento);
    fatti = static_cast<int>(finiti);
    fermato = fermato || finiti < perAmbo.size();
    std::vector<Voce> voci;
    for (std::size_t n = 0; n < finiti; ++n)
        for (auto& v : perAmbo[n]) voci.push_back(std::move(v));
    return voci;
}

} // namespace

RisultatoRicerca CercaAlgoritmiAmbateAmboSpia(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    const AmboSpia ambo = AmboDellaRicerca(p);
    RisultatoRicerca r;
    // The window keeps answering while the occurrences are listed; a stop then scores no ambo.
    bool fermato = false;
    const auto prima = [&] { fermato = fermato || (avanzamento && !avanzamento(0, NumeroAmbi)); };
    const OccorrenzeAmbi occ = ambo.Tutti ? ElencaOccorrenzeAmbi(c, PerRuota::No, 0, 0, prima)
                                          : ElencaOccorrenzeAmbi(c, PerRuota::No, ambo.Primo, ambo.Secondo, prima);

    // The most times one number came out in the window of an occurrence draw sets the width
    // of each draw's counts (a damaged archive may repeat a number on a wheel).
    std::int64_t massimo = 0;
    {
        Punteggio punteggio(c);
        std::vector<std::uint8_t> vista(static_cast<std::size_t>(std::max(0, p.FinePeriodo - p.InizioPeriodo + 1)));
        const int primo = ambo.Tutti ? 0 : IndiceAmbo(ambo.Primo, ambo.Secondo);
        Cadenza avanti(
            [&](std::int64_t, std::int64_t) {
                prima();
                return !fermato;
            },
            c.IntervalloAvanzamento);
        for (int k = primo; k <= (ambo.Tutti ? NumeroAmbi - 1 : primo) && avanti(0, 0); ++k)
            for (const auto& o : occ.DiIndice(k))
                if (auto& v = vista[static_cast<std::size_t>(o.Record - p.InizioPeriodo)]; !v) {
                    v = 1;
                    punteggio.Finestra(o.Record);
                    massimo = std::max<std::int64_t>(massimo, punteggio.Massimo());
                }
    }

    int fatti = 0;
    auto voci = massimo <= std::numeric_limits<std::uint8_t>::max()
                    ? Elenca<std::uint8_t, std::int32_t>(c, ambo, occ, massimo, avanzamento, fatti, fermato)
                : massimo <= std::numeric_limits<std::uint16_t>::max()
                    ? Elenca<std::uint16_t, std::int32_t>(c, ambo, occ, massimo, avanzamento, fatti, fermato)
                    : Elenca<std::uint32_t, std::int64_t>(c, ambo, occ, massimo, avanzamento, fatti, fermato);
    r.Interrotto = fermato;
    // The rows of the ambi reached, in record order, those of one draw in the order of the ambi.
    // The window keeps answering meanwhile; the ambi are scored by then, a stop changes nothing.
    bool chiuso = fermato;
    r.Uscite = occ.Righe(c, ambo.Tutti ? fatti : NumeroAmbi, [&] {
        chiuso = chiuso || (avanzamento && !avanzamento(ambo.Tutti ? NumeroAmbi : 0, NumeroAmbi));
    });
    // The result list ranked by "Pres./Quantità", best first, ties in the order of the ambi.
    std::stable_sort(voci.begin(), voci.end(), [](const Voce& a, const Voce& b) {
        return a.Presenze != b.Presenze ? a.Presenze > b.Presenze : a.Quantita > b.Quantita;
    });
    r.Risultati.reserve(voci.size());
    for (auto& v : voci) r.Risultati.push_back(std::move(v.Risultato));
    if (r.Interrotto) return r;
    if (!ambo.Tutti) r.Sortite = p.TestoSortite + Formato::ConSegno(static_cast<long>(occ.Totale()));
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Costruttore
