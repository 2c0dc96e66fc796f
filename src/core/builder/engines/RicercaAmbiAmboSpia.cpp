#include "core/builder/engines/RicercaAmbiAmboSpia.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>
#include <span>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "core/base/Classifica.h"
#include "core/builder/engines/Corsie.h"
#include "core/builder/engines/OccorrenzeAmbi.h"

namespace Costruttore {

namespace {

// The candidates: a lower position index p (0..54) and a higher one q on another wheel,
// in the listing order (p by wheel and position, then q likewise); 1375 of them.
constexpr int Candidati = 1375;

struct Coppie {
    std::array<std::uint8_t, Candidati> p{}, q{};
    std::array<int, 56> inizio{};   // the candidates of lower position p are inizio[p] .. inizio[p + 1] - 1

    Coppie()
    {
        int l = 0;
        for (int i = 0; i < 55; ++i) {
            inizio[static_cast<std::size_t>(i)] = l;
            for (int j = i + 1; j < 55; ++j)
                if (j / 5 != i / 5) {
                    p[static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(i);
                    q[static_cast<std::size_t>(l)] = static_cast<std::uint8_t>(j);
                    ++l;
                }
        }
        inizio[55] = l;
    }
};

const Coppie& Tab()
{
    static const Coppie t;
    return t;
}

// What the play window after one draw gives every candidate, in one lane each: the won
// flag in the top bit, the hits below it. T is 16 bits unless a window can give a
// candidate more hits than 15 bits hold.
template <class T>
class Incrementi {
public:

    // Computes the lanes of record d into out (Candidati lanes).
    static void Calcola(const ContestoRicerca& c, std::int32_t d, T* out)
    {
        const ParametriRicerca& p = *c.Parametri;
        // The ambi drawn in the window: won flag and hits, x <= y (a damaged wheel may repeat a number).
        static thread_local std::array<std::array<std::uint32_t, 91>, 91> uscite;
        static thread_local std::vector<std::uint16_t> toccate;
        for (std::uint16_t k : toccate) uscite[k / 91][k % 91] = 0;
        toccate.clear();
        const std::int32_t fine = static_cast<std::int32_t>(
            std::min<std::int64_t>(p.FinePeriodo, static_cast<std::int64_t>(d) + p.Colpi));
        for (std::int32_t e = d + 1; e <= fine; ++e) {
            const std::uint8_t* riga = c.Estrazioni->Riga(e);
            for (int g = 1; g <= 11; ++g) {
                if (!p.RuoteGioco[static_cast<std::size_t>(g)]) continue;
                std::array<std::uint8_t, 5> n;
                std::memcpy(n.data(), riga + (g - 1) * 5, 5);
                if (std::find(n.begin(), n.end(), 0) != n.end()) continue;
                std::sort(n.begin(), n.end());
                for (int i = 0; i < 4; ++i)
                    for (int j = i + 1; j < 5; ++j) {
                        auto& u = uscite[n[static_cast<std::size_t>(i)]][n[static_cast<std::size_t>(j)]];
                        if (u == 0) toccate.push_back(static_cast<std::uint16_t>(n[static_cast<std::size_t>(i)] * 91 +
                                                                                 n[static_cast<std::size_t>(j)]));
                        ++u;
                    }
            }
        }
        const std::uint8_t* s = c.Estrazioni->Riga(d);
        const Coppie& t = Tab();
        for (int l = 0; l < Candidati; ++l) {
            const int nq = s[t.q[static_cast<std::size_t>(l)]];
            int np = s[t.p[static_cast<std::size_t>(l)]];
            if (nq == 0 || np == 0) {
                out[l] = 0;
                continue;
            }
            if (np == nq) np = Vertibile(np);
            const std::uint32_t u = uscite[static_cast<std::size_t>(std::min(np, nq))][static_cast<std::size_t>(std::max(np, nq))];
            out[l] = CorsiaVinto<T>::Di(u);
        }
    }
};

// P += won flags, Q += hits, lane by lane: the innermost loop of the search, widened
// and vectorised (with AVX2 where the processor has it).
template <class T, class Q>
inline void AggiungiCorsie(const T* __restrict v, std::uint32_t* __restrict P, Q* __restrict H)
{
    constexpr int bit = static_cast<int>(sizeof(T) * 8 - 1);
    constexpr T colpi = CorsiaVinto<T>::Colpi;
    for (int l = 0; l < Candidati; ++l) {
        P[l] += static_cast<std::uint32_t>(v[l] >> bit);
        H[l] += static_cast<Q>(v[l] & colpi);
    }
}
STELLVORO_KERNEL void Aggiungi(const std::uint16_t* __restrict v, std::uint32_t* __restrict P,
                               std::uint32_t* __restrict H)
{
    AggiungiCorsie(v, P, H);
}
STELLVORO_KERNEL void Aggiungi(const std::uint32_t* __restrict v, std::uint32_t* __restrict P,
                               std::uint64_t* __restrict H)
{
    AggiungiCorsie(v, P, H);
}

std::string Posto(int i)
{
    return Formato::ConSegno(i % 5 + 1) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(i / 5 + 1)];
}

std::string TestoAmbo(int a, int b)
{
    return Formato::Chiocciole(std::to_string(a), 2) + "-" + Formato::Chiocciole(std::to_string(b), 2);
}

// The result item of candidate l of ambo a-b.
RisultatoAlgoritmo Voce(const ParametriRicerca& p, int l, int a, int b, const Classifica::Voce& v,
                        std::int32_t occorrenze)
{
    const Coppie& t = Tab();
    const int i = t.p[static_cast<std::size_t>(l)], j = t.q[static_cast<std::size_t>(l)];
    PartiCodice parti;
    parti.Core = ScriviCoreAmbi({MetaAmbo{j % 5 + 1, j / 5 + 1, '+', 0}, MetaAmbo{i % 5 + 1, i / 5 + 1, '+', 0}});
    parti.Spia = a;
    parti.Spia2 = b;
    for (std::size_t k = 0; k < 5; ++k) parti.Maschera[k] = p.Maschera.size() > k && p.Maschera[k] == '1';
    VoceLavoro w;
    w.Presenze = v.Presenze;
    w.Quantita = v.Quantita;
    w.Descrizione = Posto(j) + " e " + Posto(i);
    w.Codice = ScriviCodice(FormaCodice::AmbiAmbo, parti);
    RisultatoAlgoritmo r = VoceRisultato(w, occorrenze, 0, false);
    r.SottoVoci[3] = TestoAmbo(a, b);
    return r;
}

// The cut-off of an ambo's occurrence count: the bands with every monthly index (the last
// band also above 10,000 occurrences), 2 with one index.
int Taglio(const ParametriRicerca& p, std::int32_t occorrenze)
{
    return p.IndiceMensileScelto >= 22 ? TaglioPerFasce(occorrenze, 9) : 2;
}

// The result items of one ambo from its summed lanes: the candidates above the cut-off,
// lower position by lower position, the cut-off raised on the size the work list has
// reached; only the best are kept.
template <class Q>
std::vector<RisultatoAlgoritmo> Trasferiti(const ContestoRicerca& c, int k, std::span<const OccorrenzaAmbo> lista,
                                           const std::uint32_t* P, const Q* H)
{
    const ParametriRicerca& p = *c.Parametri;
    const Coppie& t = Tab();
    const auto [a, b] = AmboDiIndice(k);
    const auto conta = static_cast<std::int32_t>(lista.size());
    Classifica::Selezione scelta(p.TuttiINumeri ? 1 : 15);
    if (conta > 0) {
        const std::uint8_t* s = c.Estrazioni->Riga(lista.back().Record);   // the earliest occurrence
        std::int64_t taglio = Taglio(p, conta);
        for (int i = 0; i < 55; ++i) {
            for (int l = t.inizio[static_cast<std::size_t>(i)]; l < t.inizio[static_cast<std::size_t>(i) + 1]; ++l) {
                if (s[t.q[static_cast<std::size_t>(l)]] == 0) continue;
                const auto h = static_cast<std::int64_t>(H[l]);
                if (h <= taglio) continue;
                scelta.Aggiungi({static_cast<std::int32_t>(P[l]), h, l});
            }
            const std::size_t lavoro = scelta.Offerte();
            if (p.IndiceMensileScelto >= 22) {
                if (lavoro >= 1001 && lavoro <= 10000) taglio += 1;
                else if (lavoro >= 10001 && lavoro <= 10000000) taglio += 2;
            } else if (lavoro >= 1001 && lavoro <= 10000000) {
                taglio += 1;
            }
        }
    }
    const auto migliori = scelta.Ordinate();
    // With every ambo in turn the best one is parked; its ties would follow it, and go.
    const std::size_t n = p.TuttiINumeri ? std::min<std::size_t>(1, migliori.size()) : Classifica::Primi(migliori, 15);
    std::vector<RisultatoAlgoritmo> voci;
    for (std::size_t i = 0; i < n; ++i) voci.push_back(Voce(p, static_cast<int>(migliori[i].Indice), a, b, migliori[i], conta));
    return voci;
}

std::string FaseAmbo(const char* fase, int k)
{
    const auto [a, b] = AmboDiIndice(k);
    return std::string(fase) + Formato::ConSegno(a) + "-" + Formato::ConSegno(b) + "...";
}

// The lanes of the draws holding an occurrence are worked out first, then the ambi are
// scored: both on the run's threads. A stop keeps the ambi finished before the one in hand,
// parked, and the rows of the ambi up to that one.
template <class T, class Q>
RisultatoRicerca Cerca(const ContestoRicerca& c, const OccorrenzeAmbi& occ, const std::vector<int>& ambi,
                       const Avanzamento& avanzamento, bool fermato)
{
    const ParametriRicerca& p = *c.Parametri;
    RisultatoRicerca r;
    const auto n = static_cast<std::int64_t>(ambi.size());
    auto prosegui = [&](std::int64_t fatto) {
        fermato = fermato || (avanzamento && !avanzamento(fatto, n));
        return !fermato;
    };

    // The lanes of every draw that holds an occurrence, computed once.
    const std::int64_t estrazioni = std::max<std::int64_t>(0, static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo + 1);
    std::vector<std::int32_t> posto(static_cast<std::size_t>(estrazioni), -1);
    for (int k : ambi)
        for (const auto& o : occ.DiIndice(k)) posto[static_cast<std::size_t>(o.Record - p.InizioPeriodo)] = 0;
    std::vector<std::int32_t> conCorsie;   // the draws with lanes, in record order
    for (std::int32_t d = p.InizioPeriodo; d <= p.FinePeriodo; ++d)
        if (auto& s = posto[static_cast<std::size_t>(d - p.InizioPeriodo)]; s == 0) {
            s = static_cast<std::int32_t>(conCorsie.size());
            conCorsie.push_back(d);
        }
    std::vector<T> corsie(fermato ? 0 : conCorsie.size() * Candidati);
    constexpr std::size_t PerBlocco = 64;
    if (!fermato) Parallelo::PerOgni(
        (conCorsie.size() + PerBlocco - 1) / PerBlocco, c.Thread,
        [&](std::size_t blocco, Parallelo::Segnale& s) {
            for (std::size_t i = blocco * PerBlocco; i < std::min(conCorsie.size(), (blocco + 1) * PerBlocco); ++i) {
                if (!s.Continua()) return;
                Incrementi<T>::Calcola(c, conCorsie[i], &corsie[i * Candidati]);
            }
        },
        [&](std::int64_t) { return prosegui(0); }, c.IntervalloAvanzamento);

    // The ambi, each summing the lanes of its occurrences.
    std::vector<std::vector<RisultatoAlgoritmo>> voci(ambi.size());
    const std::size_t finiti = fermato ? 0 : Parallelo::PerOgniInOrdine(
        ambi.size(), c.Thread,
        [&](std::size_t i, Parallelo::Segnale& s) {
            const auto lista = occ.DiIndice(ambi[i]);
            std::vector<std::uint32_t> P(Candidati);
            std::vector<Q> H(Candidati);
            for (const auto& o : lista) {
                if (!s.Continua()) return false;
                Aggiungi(&corsie[static_cast<std::size_t>(posto[static_cast<std::size_t>(o.Record - p.InizioPeriodo)]) * Candidati],
                         P.data(), H.data());
            }
            if (!s.Continua()) return false;
            if (ambi.size() == 1) AnnunciaFase(c, FaseAmbo("Ordinamento risultati ", ambi[i]));   // on the calling thread
            voci[i] = Trasferiti(c, ambi[i], lista, P.data(), H.data());
            s.Fatti(1);
            return true;
        },
        [&](std::size_t k) {
            if (c.Fase) AnnunciaFase(c, FaseAmbo("Analisi algoritmi ", ambi[k]));
        },
        prosegui, c.IntervalloAvanzamento);
    // Every ambo scored: the stage no longer names one in hand.
    if (finiti == ambi.size() && ambi.size() > 1) AnnunciaFase(c, FaseAmbo("Ordinamento risultati ", ambi.back()));
    for (std::size_t i = 0; i < finiti; ++i)
        for (auto& v : voci[i]) (p.TuttiINumeri ? r.Parcheggiati : r.Risultati).push_back(std::move(v));
    fermato = fermato || finiti < ambi.size();

    // The rows of the ambi reached. The window keeps answering meanwhile; every ambo is
    // finished by then, so a stop pressed now changes nothing.
    const int raggiunti = ambi.size() == 1 ? NumeroAmbi : (finiti < ambi.size() ? ambi[finiti] + 1 : NumeroAmbi);
    bool chiuso = fermato;
    r.Uscite = occ.Righe(c, raggiunti, [&] { chiuso = chiuso || (avanzamento && !avanzamento(n, n)); });
    if (fermato) {
        r.Interrotto = true;
        r.Parziale = true;
        r.Risultati.clear();
        return r;
    }
    if (p.TuttiINumeri) r.Risultati = r.Parcheggiati;
    else r.Sortite = p.TestoSortite + Formato::ConSegno(static_cast<long>(occ.Di(p.AmboA, p.AmboB).size()));
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace

RisultatoRicerca CercaAlgoritmiAmbiAmboSpia(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    const bool fisso = !p.TuttiINumeri;
    if (fisso && (p.AmboA < 1 || p.AmboA >= p.AmboB || p.AmboB > 90)) return {};
    // The window keeps answering while the occurrences are listed; a stop then scores no ambo.
    bool fermato = false;
    const auto prima = [&] { fermato = fermato || (avanzamento && !avanzamento(0, fisso ? 1 : NumeroAmbi)); };
    const auto occ = fisso ? ElencaOccorrenzeAmbi(c, PerRuota::Si, p.AmboA, p.AmboB, prima)
                           : ElencaOccorrenzeAmbi(c, PerRuota::Si, 0, 0, prima);
    std::vector<int> ambi;
    if (fisso) ambi.push_back(IndiceAmbo(p.AmboA, p.AmboB));
    else
        for (int k = 0; k < NumeroAmbi; ++k) ambi.push_back(k);
    // A window of more colpi x play wheels than 15 bits hold (a pair of a damaged wheel
    // counts up to ten times) goes in 32-bit lanes.
    int ruoteGioco = 0;
    for (std::size_t w = 1; w <= 11; ++w) ruoteGioco += p.RuoteGioco[w] ? 1 : 0;
    const std::int64_t massimo = static_cast<std::int64_t>(p.Colpi) * ruoteGioco * 10;
    if (massimo <= CorsiaVinto<std::uint16_t>::Colpi) return Cerca<std::uint16_t, std::uint32_t>(c, occ, ambi, avanzamento, fermato);
    return Cerca<std::uint32_t, std::uint64_t>(c, occ, ambi, avanzamento, fermato);
}

} // namespace Costruttore
