#include "core/builder/engines/RicercaAmbateAmboSpia.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/base/Formato.h"
#include "core/base/Messaggi.h"
#include "core/builder/engines/CandidatiAmbate.h"
#include "core/builder/engines/Classifica.h"

namespace Costruttore {

// ------------------------------------------------------------------ validation

AmboSpia AmboDellaRicerca(const ParametriRicerca& p) { return {p.TuttiINumeri, p.SpiaDa, p.SpiaA}; }

EsitoAmbateAmboSpia ValidaRicercaAmbateAmboSpia(const OpzioniCostruttore& opzioni)
{
    EsitoAmbateAmboSpia ea;
    EsitoValidazione& e = ea.Esito;
    ParametriRicerca& p = e.Parametri;
    auto rifiuta = [&ea](const char* messaggio, const char* fuoco, bool azzerati = false) {
        ea.Esito.Rifiuto = {messaggio, Messaggi::vbExclamation, fuoco, azzerati};
        return ea;
    };
    // The frame's validation reads the spia positions from the number boxes and has no monthly-only
    // mode here: give it the ambo's positions and a plain spia, and check the sortite after the ambo.
    OpzioniCostruttore o = opzioni;
    o.TipoSpia = 0;
    o.Tipo = opzioni.TipoAmbi == 1 ? 1 : 0;
    o.Numero = "1";
    o.PosizioneDeterminata = opzioni.PosizioneDeterminataAmbi;
    o.Posizioni = opzioni.PosizioniAmbo;
    o.Sortite = "1";
    int scelte = 0;
    for (std::size_t i = 1; i <= 5; ++i) scelte += !o.PosizioneDeterminata || o.Posizioni[i] ? 1 : 0;
    if (scelte < 2) return rifiuta(MsgDuePosizioni, "");

    e = ValidaRicerca(o, true);
    p.TipoSpia = opzioni.TipoSpia;
    p.Sortite = 0;
    if (!e.Valida) return ea;
    e.Valida = false;

    // The typed ambo, put in ascending order.
    int primo = 0, secondo = 0;
    if (!p.TuttiINumeri) {
        const auto a = LeggiIntero(opzioni.Ambo[0], 99), b = LeggiIntero(opzioni.Ambo[1], 99);
        if (!a || *a < 1 || *a > 90) return rifiuta(MsgAmboSpia, "txtAmbo_1");
        if (!b || *b < 1 || *b > 90) return rifiuta(MsgAmboSpia, "txtAmbo_2");
        if (*a == *b) return rifiuta(MsgAmboSpia, "txtAmbo_1");
        primo = static_cast<int>(std::min(*a, *b));
        secondo = static_cast<int>(std::max(*a, *b));
        if (*a > *b) ea.AmboRiscritto = std::make_pair(primo, secondo);
    }
    p.SpiaDa = primo;
    p.SpiaA = secondo;
    p.TestoSortite = "Sortite dell'ambo " + Formato::ConSegno(primo) + "-" + Formato::ConSegno(secondo) +
                     " sulle ruote di ricerca nel periodo considerato: ";

    // From here on the previous results are gone.
    if (p.PerSortite) {
        const auto n = LeggiIntero(opzioni.Sortite, std::numeric_limits<std::int32_t>::max());
        if (!n || *n < 1) return rifiuta(MsgSortite, "cboSortite", true);
        p.Sortite = static_cast<std::int32_t>(*n);
    }
    p.CopertureAbilitate = !p.TuttiINumeri;
    e.Valida = true;
    return ea;
}

// ------------------------------------------------------------------ the search

namespace {

using namespace CandidatiAmbata;

constexpr int TuttiGliAmbi = 4005;

// Ambo i-j (1 <= i < j <= 90) as its place in the order 1-2, 1-3 .. 89-90.
int IndiceAmbo(int i, int j) { return (i - 1) * 90 - (i - 1) * i / 2 + (j - i - 1); }

struct Occorrenza {
    std::int32_t Record = 0;
    std::uint8_t Ruota = 0, Pos1 = 0, Pos2 = 0;
};

// The occurrence test of one wheel for the ambo i-j: the chosen positions holding i or j,
// in order, the first two kept. An occurrence needs exactly two, one for each number.
struct Colpite {
    int Conta = 0, Pos1 = 0, Pos2 = 0;
    bool Primo = false, Secondo = false;
    bool Occorrenza() const { return Conta == 2 && Primo && Secondo; }
};
Colpite TestaRuota(const ParametriRicerca& p, const std::uint8_t* cinque, int i, int j)
{
    Colpite c;
    for (int q = 1; q <= 5; ++q) {
        const int n = cinque[q - 1];
        if (!p.PosizioniScelte[static_cast<std::size_t>(q)] || (n != i && n != j)) continue;
        ++c.Conta;
        if (c.Conta == 1) c.Pos1 = q;
        else if (c.Conta == 2) c.Pos2 = q;
        (n == i ? c.Primo : c.Secondo) = true;
    }
    return c;
}

bool Passa(const ContestoRicerca& c, std::int32_t d)
{
    const ParametriRicerca& p = *c.Parametri;
    if (!c.Estrazioni->Valida(d)) return false;
    if (p.SoloUltimaDelMese()) return c.Indici->Ultima(d);
    return p.IndiceMensileScelto >= 22 || c.Indici->Indice(d) == p.IndiceMensileScelto;
}

// The occurrences of the run's ambi, each ambo's newest first (at most one a draw, on the
// first search wheel holding it), and what the tails of the codes need.
struct Scansione {
    std::vector<std::vector<Occorrenza>> Ambi;
    std::int32_t PiuVecchia = 0;   // the oldest draw of the period that passes the filters
    bool Interrotta = false;
};

Scansione Scandisci(const ContestoRicerca& c, const AmboSpia& ambo, Cadenza& avanti)
{
    const ParametriRicerca& p = *c.Parametri;
    Scansione s;
    s.Ambi.resize(ambo.Tutti ? TuttiGliAmbi : 1);
    std::vector<std::int32_t> visto(s.Ambi.size(), 0);
    const std::int64_t totale = p.FinePeriodo - p.InizioPeriodo;
    for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
        if (!ambo.Tutti) {
            const std::int64_t fatto = p.PerSortite ? static_cast<std::int64_t>(s.Ambi[0].size()) : p.FinePeriodo - d;
            if (!avanti(fatto, p.PerSortite ? p.Sortite : totale)) {
                s.Interrotta = true;
                return s;
            }
        }
        if (!Passa(c, d)) continue;
        if (!ambo.Tutti && p.PerSortite && static_cast<std::int64_t>(s.Ambi[0].size()) >= p.Sortite) break;
        s.PiuVecchia = d;
        const std::uint8_t* riga = c.Estrazioni->Riga(d);
        for (int w = 1; w <= 11; ++w) {
            if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* cinque = riga + (w - 1) * 5;
            if (!ambo.Tutti) {
                const Colpite t = TestaRuota(p, cinque, ambo.Primo, ambo.Secondo);
                if (t.Occorrenza()) {
                    s.Ambi[0].push_back({d, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(t.Pos1),
                                         static_cast<std::uint8_t>(t.Pos2)});
                    break;
                }
                continue;
            }
            // Every pair of chosen positions holding two numbers that stand once on the wheel.
            for (int a = 1; a <= 4; ++a) {
                const int x = cinque[a - 1];
                if (!p.PosizioniScelte[static_cast<std::size_t>(a)] || x == 0) continue;
                for (int b = a + 1; b <= 5; ++b) {
                    const int y = cinque[b - 1];
                    if (!p.PosizioniScelte[static_cast<std::size_t>(b)] || y == 0 || y == x) continue;
                    const int i = std::min(x, y), j = std::max(x, y);
                    if (!TestaRuota(p, cinque, i, j).Occorrenza()) continue;   // a number repeated on the wheel
                    const auto k = static_cast<std::size_t>(IndiceAmbo(i, j));
                    if (visto[k] == d) continue;
                    auto& o = s.Ambi[k];
                    if (p.PerSortite && static_cast<std::int64_t>(o.size()) >= p.Sortite) continue;
                    visto[k] = d;
                    o.push_back({d, static_cast<std::uint8_t>(w), static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
                }
            }
        }
    }
    return s;
}

// The hit positions the ambo's last occurrence test left: its N-th occurrence when the scan
// ended there, else the test of the oldest passing draw (its occurrence, or its last search wheel).
std::pair<int, int> Coda(const ContestoRicerca& c, const Scansione& s, const std::vector<Occorrenza>& o, int i, int j)
{
    const ParametriRicerca& p = *c.Parametri;
    if (!o.empty() && ((p.PerSortite && static_cast<std::int64_t>(o.size()) >= p.Sortite) || o.back().Record == s.PiuVecchia))
        return {o.back().Pos1, o.back().Pos2};
    if (s.PiuVecchia == 0) return {0, 0};
    int ultima = 0;
    for (int w = 1; w <= 11; ++w)
        if (p.RuoteRicerca[static_cast<std::size_t>(w)]) ultima = w;
    const Colpite t = TestaRuota(p, c.Estrazioni->Riga(s.PiuVecchia) + (ultima - 1) * 5, i, j);
    return {t.Pos1, t.Pos2};
}

// The increments of every candidate after each occurrence draw: one vector of came-out counts
// a draw (a candidate won when its count is above 0), in lanes of type T. Draws where nothing
// came out have no vector.
template <class T>
class Incrementi {
public:
    Incrementi(const ContestoRicerca& c, const Scansione& s)
    {
        const ParametriRicerca& p = *c.Parametri;
        inizio_ = p.InizioPeriodo;
        posto_.assign(static_cast<std::size_t>(std::max(0, p.FinePeriodo - p.InizioPeriodo + 1)), -1);
        for (const auto& o : s.Ambi)
            for (const auto& x : o) posto_[static_cast<std::size_t>(x.Record - inizio_)] = 0;
        std::size_t n = 0;
        for (auto& x : posto_)
            if (x == 0) x = static_cast<std::int32_t>(n++);
        Punteggio punteggio(c);
        std::vector<std::int32_t> P(CandidatiAmbate), Q(CandidatiAmbate);
        vettori_.reserve(n * CandidatiAmbate);
        for (std::size_t k = 0; k < posto_.size(); ++k) {
            if (posto_[k] < 0) continue;
            std::fill(Q.begin(), Q.end(), 0);
            punteggio.Aggiungi(inizio_ + static_cast<std::int32_t>(k), P.data(), Q.data());
            if (punteggio.Massimo() == 0) {
                posto_[k] = -1;
                continue;
            }
            posto_[k] = static_cast<std::int32_t>(vettori_.size() / CandidatiAmbate);
            for (int i = 0; i < CandidatiAmbate; ++i) vettori_.push_back(static_cast<T>(Q[static_cast<std::size_t>(i)]));
        }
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
    std::vector<T> vettori_;
};

// P[k] += 1 when the draw's count is above 0, Q[k] += the count: the innermost loop.
template <class T, class A>
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("O3")))
#endif
void Accumula(std::int32_t* __restrict P, A* __restrict Q, const T* __restrict v)
{
    for (int k = 0; k < CandidatiAmbate; ++k) {
        const A x = v[k];
        Q[k] += x;
        P[k] += x != 0 ? 1 : 0;
    }
}

// The ranked work list of one ambo, as far as the transfer reads it: "Tutti gli ambi" the ties
// of the best (at most 3), a fixed ambo the best 60.
template <class A>
std::vector<Classifica::Voce> Ordina(const std::int32_t* P, const A* Q, bool tutti)
{
    const Tabelle& t = Tab();
    auto voce = [&](int k) {
        return Classifica::Voce{P[k], static_cast<std::int64_t>(Q[k]),
                                static_cast<std::int64_t>(t.rango[static_cast<std::size_t>(k)]) * 16384 + k};
    };
    if (!tutti) {
        Classifica::Selezione s(60);
        for (int k = 0; k < CandidatiAmbate; ++k)
            if (P[k] > 0) s.Aggiungi(voce(k));
        return s.Ordinate();
    }
    std::int32_t bestP = 0;
    std::int64_t bestQ = 0;
    for (int k = 0; k < CandidatiAmbate; ++k)
        if (P[k] > bestP || (P[k] == bestP && static_cast<std::int64_t>(Q[k]) > bestQ)) {
            bestP = P[k];
            bestQ = static_cast<std::int64_t>(Q[k]);
        }
    if (bestP == 0) return {};
    Classifica::Selezione s(3);
    for (int k = 0; k < CandidatiAmbate; ++k)
        if (P[k] == bestP && static_cast<std::int64_t>(Q[k]) == bestQ) s.Aggiungi(voce(k));
    return s.Ordinate();
}

// The result items of one ambo from its ranked work list.
std::vector<RisultatoAlgoritmo> Trasferisci(const ParametriRicerca& p, const std::vector<Classifica::Voce>& ordinate,
                                            std::int32_t occorrenze, int i, int j, std::pair<int, int> coda)
{
    const std::size_t n = p.TuttiINumeri ? Classifica::PariAlPrimo(ordinate, 3) : Classifica::PrimiEPariA(ordinate, 30, 15, 60);
    std::vector<RisultatoAlgoritmo> voci;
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
        voci.push_back(VoceRisultato(v, occorrenze, i, false));
        voci.back().SottoVoci[3] = numero;
    }
    return voci;
}

RigaUscita Riga(const ContestoRicerca& c, const Occorrenza& o, int i, int j)
{
    RigaUscita r = RigaOccorrenza(c, o.Record, o.Ruota, i, 0);
    r.Testi[2] = Formato::Chiocciole(std::to_string(i), 2) + "-" + Formato::Chiocciole(std::to_string(j), 2);
    r.Testi[3] = std::to_string(o.Pos1) + "-" + std::to_string(o.Pos2);
    return r;
}

// Scores every ambo of the scan in order (by first number, so that the vectors of the draws
// holding it are read again while still in cache); `fatti` tells how many ambi were finished.
template <class T, class A>
std::vector<RisultatoAlgoritmo> Elenca(const ContestoRicerca& c, const AmboSpia& ambo, const Scansione& s,
                                       Cadenza& avanti, int& fatti)
{
    const ParametriRicerca& p = *c.Parametri;
    const Incrementi<T> incrementi(c, s);
    std::vector<std::int32_t> P(CandidatiAmbate);
    std::vector<A> Q(CandidatiAmbate);
    std::vector<RisultatoAlgoritmo> voci;
    fatti = 0;
    for (int i = ambo.Tutti ? 1 : ambo.Primo; i <= (ambo.Tutti ? 89 : ambo.Primo); ++i)
        for (int j = ambo.Tutti ? i + 1 : ambo.Secondo; j <= (ambo.Tutti ? 90 : ambo.Secondo); ++j) {
            if (ambo.Tutti && !avanti(fatti, TuttiGliAmbi)) return voci;
            const auto& o = s.Ambi[ambo.Tutti ? static_cast<std::size_t>(IndiceAmbo(i, j)) : 0];
            ++fatti;
            if (o.empty()) continue;
            std::fill(P.begin(), P.end(), 0);
            std::fill(Q.begin(), Q.end(), A{0});
            bool vinto = false;
            for (const auto& x : o)
                if (const T* v = incrementi.Vettore(x.Record)) {
                    Accumula(P.data(), Q.data(), v);
                    vinto = true;
                }
            if (!vinto) continue;
            const auto ordinate = Ordina(P.data(), Q.data(), ambo.Tutti);
            auto nuove = Trasferisci(p, ordinate, static_cast<std::int32_t>(o.size()), i, j, Coda(c, s, o, i, j));
            for (auto& v : nuove) voci.push_back(std::move(v));
        }
    return voci;
}

} // namespace

RisultatoRicerca CercaAlgoritmiAmbateAmboSpia(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    const AmboSpia ambo = AmboDellaRicerca(p);
    RisultatoRicerca r;
    Cadenza avanti(avanzamento, c.IntervalloAvanzamento);
    const Scansione s = Scandisci(c, ambo, avanti);

    // A count a draw fits 16-bit lanes when colpi x play wheels x positions does.
    int ruote = 0, posizioni = 0;
    for (std::size_t w = 1; w <= 11; ++w) ruote += p.RuoteGioco[w] ? 1 : 0;
    for (std::size_t q = 1; q <= 5; ++q) posizioni += p.PosizioniValidita[q] ? 1 : 0;
    const std::int64_t colpi = std::min<std::int64_t>(p.Colpi, std::max(0, p.FinePeriodo - p.InizioPeriodo));
    const bool corte = colpi * ruote * posizioni <= std::numeric_limits<std::uint16_t>::max();

    int fatti = 0;
    std::vector<RisultatoAlgoritmo> voci;
    if (!s.Interrotta) {
        voci = corte ? Elenca<std::uint16_t, std::int32_t>(c, ambo, s, avanti, fatti)
                     : Elenca<std::uint32_t, std::int64_t>(c, ambo, s, avanti, fatti);
        r.Interrotto = avanti.Fermata();
    } else {
        r.Interrotto = true;
        fatti = 1;   // the fixed ambo was reached: its rows found so far
    }

    // The rows of the ambi reached, in record order, those of one draw in the order of the ambi.
    struct Chiave {
        std::int32_t record;
        int ambo;
        const Occorrenza* o;
    };
    std::vector<Chiave> chiavi;
    for (int k = 0; k < fatti && k < static_cast<int>(s.Ambi.size()); ++k)
        for (const auto& o : s.Ambi[static_cast<std::size_t>(k)]) chiavi.push_back({o.Record, k, &o});
    std::sort(chiavi.begin(), chiavi.end(),
              [](const Chiave& a, const Chiave& b) { return a.record != b.record ? a.record < b.record : a.ambo < b.ambo; });
    r.Uscite.reserve(chiavi.size());
    std::vector<std::pair<int, int>> numeri;
    if (ambo.Tutti)
        for (int i = 1; i <= 89; ++i)
            for (int j = i + 1; j <= 90; ++j) numeri.emplace_back(i, j);
    else
        numeri.emplace_back(ambo.Primo, ambo.Secondo);
    for (const auto& k : chiavi)
        r.Uscite.push_back(Riga(c, *k.o, numeri[static_cast<std::size_t>(k.ambo)].first,
                                numeri[static_cast<std::size_t>(k.ambo)].second));
    if (r.Interrotto) {
        if (!ambo.Tutti) return r;   // a fixed ambo's items follow its scan
        InserisciRisultati(r.Risultati, std::move(voci));
        return r;
    }
    InserisciRisultati(r.Risultati, std::move(voci));
    if (!ambo.Tutti) r.Sortite = p.TestoSortite + Formato::ConSegno(static_cast<long>(s.Ambi[0].size()));
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Costruttore
