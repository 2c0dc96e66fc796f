// The Terzine search: for every occurrence of the spia, each triple of position indexes
// a < b < c of the occurrence draw gives three numbers, played for an ambo ("Terzine x
// ambo") or for a terno ("Terzine x terno") on the play wheels in the following colpi.
//
// Per ambo, a triple's hits are the sum of the hits of its three position pairs, so the
// hits are kept per pair (1,485 per occurrence) and added up at the listing; whether a
// triple won needs the union of its pairs, found from a 55-bit mask per position of the
// pairs that came out. Per terno, only the terni drawn in the window are looked at,
// through the positions of the occurrence draw that hold each of their numbers.
#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <vector>

#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/base/Classifica.h"
#include "core/builder/engines/Corsie.h"
#include "core/builder/engines/Motore.h"

namespace Costruttore {

namespace {

constexpr int Posizioni = 55;
constexpr int Terne = 26235;   // a < b < c among 55 position indexes
constexpr std::size_t MassimoTrasferiti = 15;

// The listing order of the triples: item t is (a, b, c), positions from 0; the triples
// (a, b, ·) start at Base[a][b] and run over c = b + 1 .. 54.
struct OrdineTerne {
    std::array<std::array<std::uint8_t, 3>, Terne> terna{};
    std::array<std::array<std::int32_t, Posizioni>, Posizioni> base{};

    OrdineTerne()
    {
        int t = 0;
        for (int a = 0; a < Posizioni; ++a)
            for (int b = a + 1; b < Posizioni; ++b) {
                base[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = t;
                for (int c = b + 1; c < Posizioni; ++c)
                    terna[static_cast<std::size_t>(t++)] = {static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b),
                                                             static_cast<std::uint8_t>(c)};
            }
    }
    std::int32_t Indice(int a, int b, int c) const
    {
        return base[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] + (c - b - 1);
    }
};

const OrdineTerne& Ordine()
{
    static const OrdineTerne o;
    return o;
}

// The position pairs a < b in order, 1,485 of them: pair (a, b) is Prima[a] + b - a - 1.
struct OrdineCoppie {
    static constexpr int Coppie = Posizioni * (Posizioni - 1) / 2;
    std::array<std::int32_t, Posizioni> prima{};
    OrdineCoppie()
    {
        int q = 0;
        for (int a = 0; a < Posizioni; ++a) {
            prima[static_cast<std::size_t>(a)] = q;
            q += Posizioni - a - 1;
        }
    }
    std::int32_t Indice(int a, int b) const { return prima[static_cast<std::size_t>(a)] + b - a - 1; }
};

const OrdineCoppie& Coppie()
{
    static const OrdineCoppie o;
    return o;
}

// One word of 64 occurrences: adds to vinte[t] the occurrences in which triple t won per
// ambo, those where any of its three pairs came out (riga: the word of each pair).
STELLVORO_POPCNT
void ContaUnioni(const std::uint64_t* riga, std::int32_t* vinte)
{
    const OrdineCoppie& q = Coppie();
    std::int32_t* v = vinte;
    for (int a = 0; a < Posizioni; ++a) {
        const std::uint64_t* ra = riga + q.Indice(a, a + 1);   // [c - a - 1]: the pair (a, c)
        for (int b = a + 1; b < Posizioni - 1; ++b) {
            const std::uint64_t ab = ra[b - a - 1];
            const std::uint64_t* ac = ra + (b - a);                // c = b + 1 ..
            const std::uint64_t* bc = riga + q.Indice(b, b + 1);
            for (int i = 0; i < Posizioni - b - 1; ++i) *v++ += std::popcount(ab | ac[i] | bc[i]);
        }
    }
}

// The score of one spia value: won cases per triple, hits per position pair ("per ambo")
// or per triple ("per terno").
class Punteggi {
public:
    Punteggi(const ContestoRicerca& c, bool perTerno) : c_(c), p_(*c.Parametri), perTerno_(perTerno)
    {
        vinte_.assign(Terne, 0);
        if (perTerno_) {
            colpiTerna_.assign(Terne, 0);
            ultima_.assign(Terne, 0);
        }
        else colpiCoppia_.assign(Posizioni * Posizioni, 0);
        // The play wheels of every draw of the period, each sorted once: a draw follows
        // many occurrences. A wheel with an empty number sorts its 0 first.
        for (int w = 1; w <= 11; ++w)
            if (p_.RuoteGioco[static_cast<std::size_t>(w)]) ++ruote_;
        if (ruote_ == 0 || p_.FinePeriodo < p_.InizioPeriodo) return;
        giocate_.resize(static_cast<std::size_t>(p_.FinePeriodo - p_.InizioPeriodo + 1) * static_cast<std::size_t>(ruote_));
        std::size_t k = 0;
        for (std::int32_t e = p_.InizioPeriodo; e <= p_.FinePeriodo; ++e) {
            const std::uint8_t* riga = c_.Estrazioni->Riga(e);
            for (int w = 1; w <= 11; ++w) {
                if (!p_.RuoteGioco[static_cast<std::size_t>(w)]) continue;
                auto& x = giocate_[k++];
                std::copy_n(riga + (w - 1) * 5, 5, x.begin());
                std::sort(x.begin(), x.end());
            }
        }
    }

    void Azzera()
    {
        std::fill(vinte_.begin(), vinte_.end(), 0);
        uscite_.clear();
        std::fill(ultima_.begin(), ultima_.end(), 0);
        occorrenze_ = 0;
        std::fill(colpiTerna_.begin(), colpiTerna_.end(), 0);
        std::fill(colpiCoppia_.begin(), colpiCoppia_.end(), 0);
    }

    // The occurrence on record d.
    void Aggiungi(std::int32_t d)
    {
        if (perTerno_) AggiungiTerno(d);
        else AggiungiAmbo(d);
    }

    // The scan of the value is over: its counts can be read. Per ambo a triple (a, b, c)
    // won in the occurrences where (a, b), (a, c) or (b, c) came out: the union of the
    // three pairs' sets of occurrences, counted a word of 64 occurrences at a time.
    void Completa()
    {
        if (perTerno_) return;
        // Words exist up to the last occurrence that had a window.
        const std::size_t parole = uscite_.size() / OrdineCoppie::Coppie;
        for (std::size_t w = 0; w < parole; ++w) ContaUnioni(&uscite_[w * OrdineCoppie::Coppie], vinte_.data());
    }
    std::int32_t Presenze(std::int32_t t) const { return vinte_[static_cast<std::size_t>(t)]; }
    std::int64_t Quantita(std::int32_t t) const
    {
        if (perTerno_) return colpiTerna_[static_cast<std::size_t>(t)];
        const auto& x = Ordine().terna[static_cast<std::size_t>(t)];
        return Coppia(x[0], x[1]) + Coppia(x[0], x[2]) + Coppia(x[1], x[2]);
    }

private:
    using Cinque = std::array<std::uint8_t, 5>;

    std::int64_t Coppia(int i, int j) const { return colpiCoppia_[static_cast<std::size_t>(i * Posizioni + j)]; }

    // The numbers of a play wheel that are in the occurrence draw, ascending; k of them.
    // Only those can make an ambo or a terno of a triple.
    static int Presenti(const Cinque& x, const std::array<std::uint64_t, 2>& presenti, std::array<int, 5>& n)
    {
        int k = 0;
        for (const std::uint8_t v : x) {
            n[static_cast<std::size_t>(k)] = v;
            k += static_cast<int>((presenti[v >> 6] >> (v & 63)) & 1);
        }
        return k;
    }

    // The play wheels of the colpi draws after d inside the period, five numbers each,
    // sorted; a wheel with an empty number adds nothing (the draw still counts as a colpo).
    // Calls ruota with the numbers of the wheel that are in the occurrence draw.
    template <class F>
    void Finestra(std::int32_t d, const std::array<std::uint64_t, 2>& presenti, F&& ruota) const
    {
        const std::int64_t fine = std::min<std::int64_t>(p_.FinePeriodo, static_cast<std::int64_t>(d) + p_.Colpi);
        if (fine <= d) return;
        const std::size_t da = static_cast<std::size_t>(d + 1 - p_.InizioPeriodo) * static_cast<std::size_t>(ruote_);
        const std::size_t a = static_cast<std::size_t>(fine - p_.InizioPeriodo + 1) * static_cast<std::size_t>(ruote_);
        std::array<int, 5> n;
        for (std::size_t i = da; i < a; ++i) {
            const Cinque& x = giocate_[i];
            if (x[0] == 0) continue;
            const int k = Presenti(x, presenti, n);
            if (k >= 2) ruota(n, k);
        }
    }

    // The numbers of the occurrence draw, as a set.
    static std::array<std::uint64_t, 2> Insieme(const std::uint8_t* s)
    {
        std::array<std::uint64_t, 2> m{};
        for (int i = 0; i < Posizioni; ++i) m[s[i] >> 6] |= std::uint64_t{1} << (s[i] & 63);
        m[0] &= ~std::uint64_t{1};   // 0 is no number
        return m;
    }

    void AggiungiAmbo(std::int32_t d)
    {
        const std::uint8_t* s = c_.Estrazioni->Riga(d);
        const auto presenti = Insieme(s);
        ++occorrenze_;   // from here on the occurrence is number occorrenze_ - 1
        // ambi_ is symmetric: (x, y) and (y, x) both count the ambo; no ambo holds 0. Only
        // ambi of two numbers of the occurrence draw are kept.
        bool uscito = false;
        auto conta = [this, &uscito](const std::array<int, 5>& n, int k, int passo) {
            for (int i = 0; i < k - 1; ++i)
                for (int j = i + 1; j < k; ++j) {
                    const int x = n[static_cast<std::size_t>(i)], y = n[static_cast<std::size_t>(j)];
                    ambi_[static_cast<std::size_t>(x * 91 + y)] += passo;
                    if (x != y) ambi_[static_cast<std::size_t>(y * 91 + x)] += passo;
                }
            uscito = true;
        };
        Finestra(d, presenti, [&conta](const std::array<int, 5>& n, int k) { conta(n, k, 1); });
        if (!uscito) return;
        // The occurrence joins the set of every pair that came out, and its ambi's counts.
        const OrdineCoppie& q = Coppie();
        const std::size_t parola = static_cast<std::size_t>((occorrenze_ - 1) / 64);
        if (uscite_.size() < (parola + 1) * OrdineCoppie::Coppie) uscite_.resize((parola + 1) * OrdineCoppie::Coppie, 0);
        std::uint64_t* riga = &uscite_[parola * OrdineCoppie::Coppie];
        const int bit = (occorrenze_ - 1) % 64;
        for (int a = 0; a < Posizioni; ++a) {
            const std::int32_t* ambi = &ambi_[static_cast<std::size_t>(s[a]) * 91];
            std::int64_t* colpi = &colpiCoppia_[static_cast<std::size_t>(a * Posizioni)];
            std::uint64_t* ra = riga + q.Indice(a, a + 1);   // [b - a - 1]: the pair (a, b)
            for (int b = a + 1; b < Posizioni; ++b) {
                const std::int32_t n = ambi[s[b]];
                colpi[b] += n;
                ra[b - a - 1] |= static_cast<std::uint64_t>(n != 0) << bit;
            }
        }
        // The window again, taking back what it added.
        Finestra(d, presenti, [&conta](const std::array<int, 5>& n, int k) { conta(n, k, -1); });
    }

    void AggiungiTerno(std::int32_t d)
    {
        // The positions of the occurrence draw that hold each number, ascending.
        const std::uint8_t* s = c_.Estrazioni->Riga(d);
        std::array<std::uint8_t, 92> inizio{};
        for (int i = 0; i < Posizioni; ++i) ++inizio[static_cast<std::size_t>(s[i]) + 1];
        for (std::size_t n = 1; n < inizio.size(); ++n) inizio[n] = static_cast<std::uint8_t>(inizio[n] + inizio[n - 1]);
        std::array<std::uint8_t, Posizioni> posti{};
        {
            auto prossimo = inizio;
            for (int i = 0; i < Posizioni; ++i) posti[prossimo[s[i]]++] = static_cast<std::uint8_t>(i);
        }
        // Only the terni whose three numbers are in the occurrence draw can win. A triple
        // wins once per occurrence and counts every time its terno came out.
        ++occorrenze_;
        const OrdineTerne& o = Ordine();
        Finestra(d, Insieme(s), [&](const std::array<int, 5>& n, int k) {
            for (int i1 = 0; i1 < k - 2; ++i1)
                for (int i2 = i1 + 1; i2 < k - 1; ++i2)
                    for (int i3 = i2 + 1; i3 < k; ++i3) {
                        const int x = n[static_cast<std::size_t>(i1)], y = n[static_cast<std::size_t>(i2)],
                                  z = n[static_cast<std::size_t>(i3)];
                        // Each triple of positions holding x, y and z, once (positions of a
                        // repeated number in ascending order).
                        for (int i = inizio[static_cast<std::size_t>(x)]; i < inizio[static_cast<std::size_t>(x) + 1]; ++i)
                            for (int j = y == x ? i + 1 : inizio[static_cast<std::size_t>(y)];
                                 j < inizio[static_cast<std::size_t>(y) + 1]; ++j)
                                for (int l = z == y ? j + 1 : inizio[static_cast<std::size_t>(z)];
                                     l < inizio[static_cast<std::size_t>(z) + 1]; ++l) {
                                    std::array<int, 3> t = {posti[static_cast<std::size_t>(i)], posti[static_cast<std::size_t>(j)],
                                                            posti[static_cast<std::size_t>(l)]};
                                    std::sort(t.begin(), t.end());
                                    const auto m = static_cast<std::size_t>(o.Indice(t[0], t[1], t[2]));
                                    if (ultima_[m] != occorrenze_) {
                                        ultima_[m] = occorrenze_;
                                        ++vinte_[m];
                                    }
                                    ++colpiTerna_[m];
                                }
                    }
        });
    }

    const ContestoRicerca& c_;
    const ParametriRicerca& p_;
    bool perTerno_;
    int ruote_ = 0;
    std::vector<Cinque> giocate_;   // record-major from InizioPeriodo, the play wheels in order
    std::vector<std::int32_t> vinte_;
    // Per ambo: bit n of word n / 64 of pair (a, b) is set when (a, b) came out in the
    // value's occurrence n; a word per pair for each 64 occurrences.
    std::vector<std::uint64_t> uscite_;
    int occorrenze_ = 0;
    std::vector<std::int64_t> colpiTerna_, colpiCoppia_;
    std::array<std::int32_t, 91 * 91> ambi_{};   // ambi of the window, taken back after each occurrence
    std::vector<int> ultima_;   // per terno: the last occurrence in which each triple won
};

// The cut-off on the won cases of a value with n occurrences.
int Taglio(const ParametriRicerca& p, bool perTerno, std::int32_t n, int precedente)
{
    if (perTerno) return p.IndiceMensileScelto == 22 ? 1 : 0;
    return p.IndiceMensileScelto == 22 ? TaglioPerFasce(n, precedente) : 2;
}

// One occurrence row: draw, wheel, spia value, spia position.
struct Trovata {
    std::int32_t record;
    int ruota, valore, posizione;
};

// What the scan and the scoring of one spia value give.
struct EsitoValore {
    bool Completo = false;
    std::vector<Trovata> Trovate;            // its occurrences, newest first
    int PosizioneSpia = 0;                   // the last spia position its scan recorded, 0 none
    std::int32_t Occorrenze = 0;
    std::vector<Classifica::Voce> Migliori;  // the best triples with a won case, best first
};

// Scans the period for the spia value v and scores the triples; scansione(fatto, totale) is
// polled at every draw (false: stop, e stays incomplete), contate(n) told of n more draws
// passed. The value's cut-off, set when it is listed, keeps a prefix of its best.
template <class Scansione, class Contate>
void ValutaValore(const ContestoRicerca& c, Punteggi& punti, int v, EsitoValore& e, Scansione&& scansione,
                  Contate&& contate)
{
    const ParametriRicerca& p = *c.Parametri;
    const std::int64_t totale = p.PerSortite ? p.Sortite : static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo;
    punti.Azzera();
    std::int64_t passate = 0;
    for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d, ++passate) {
        if (!scansione(p.PerSortite ? e.Occorrenze : p.FinePeriodo - d, totale)) return;
        if (!EstrazioneDaEsaminare(c, d)) continue;
        if (p.PerSortite && e.Occorrenze >= p.Sortite) break;
        const std::uint8_t* riga = c.Estrazioni->Riga(d);
        for (int w = 1; w <= 11; ++w) {
            if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
            int posizione = 0;
            if (!SpiaSullaRuota(p, riga + (w - 1) * 5, v, posizione)) continue;
            if (posizione > 0) e.PosizioneSpia = posizione;
            e.Trovate.push_back({d, w, v, posizione});
            ++e.Occorrenze;
            punti.Aggiungi(d);
            contate(passate);
            passate = 0;
            break;
        }
    }
    contate(passate);
    punti.Completa();
    Classifica::Selezione migliori(MassimoTrasferiti);
    for (std::int32_t t = 0; t < Terne; ++t) {
        const std::int32_t presenze = punti.Presenze(t);
        if (presenze <= 0) continue;
        migliori.Aggiungi({presenze, punti.Quantita(t), t});
    }
    e.Migliori = migliori.Ordinate();
    e.Completo = true;
}

// The merge of the values in order: the cut-off (it may carry over from the value before),
// the listing and transfer, the spia position of the codes running on through the values.
class Elenco {
public:
    explicit Elenco(const ParametriRicerca& p) : p_(p), perTerno_(p.TipoRicerca == TipoRicerca::TerzineTerno), forma_(FormaPer(p.TipoRicerca, p.TipoSpia))
    {
        PreparaDescrizioniPosizioni(descrizioni_);
        for (std::size_t i = 0; i < 5; ++i) parti_.Maschera[i] = p.Maschera.size() > i && p.Maschera[i] == '1';
    }

    void Aggiungi(int v, EsitoValore& e)
    {
        trovate_.insert(trovate_.end(), e.Trovate.begin(), e.Trovate.end());
        if (e.PosizioneSpia > 0) posizioneSpia_ = e.PosizioneSpia;
        occorrenze_ = e.Occorrenze;
        // Listing: every triple above the cut-off, ranked by won cases and hits, ties in
        // listing order; only the items transferred are written out.
        taglio_ = Taglio(p_, perTerno_, occorrenze_, taglio_);
        std::vector<Classifica::Voce> ordinate;
        for (const auto& m : e.Migliori)
            if (m.Presenze > taglio_) ordinate.push_back(m);
        const std::size_t m = p_.TuttiINumeri ? Classifica::PariAlPrimo(ordinate, MassimoTrasferiti)
                                              : Classifica::Primi(ordinate, MassimoTrasferiti);
        parti_.Spia = v;
        parti_.Coda = posizioneSpia_;
        for (std::size_t i = 0; i < m; ++i) {
            const auto& x = Ordine().terna[static_cast<std::size_t>(ordinate[i].Indice)];
            const int a = x[0] + 1, b = x[1] + 1, cc = x[2] + 1;
            VoceLavoro voce;
            voce.Presenze = ordinate[i].Presenze;
            voce.Quantita = ordinate[i].Quantita;
            voce.Descrizione = descrizioni_[static_cast<std::size_t>(a)] + " e " + descrizioni_[static_cast<std::size_t>(b)] +
                               " e " + descrizioni_[static_cast<std::size_t>(cc)];
            parti_.Core = ScriviCoreTerzine({a, b, cc});
            voce.Codice = ScriviCodice(forma_, parti_);
            voci_.push_back(VoceRisultato(voce, occorrenze_, v, p_.SoloIndiceMensile));
        }
    }

    // The end of the run; interrotto: a stop came inside a value, which added nothing.
    RisultatoRicerca Fine(const ContestoRicerca& c, bool interrotto)
    {
        RisultatoRicerca r;
        r.Interrotto = r.Parziale = interrotto;
        // The result list keeps its items ordered by "Pres./Quantità", ties in the order listed.
        InserisciRisultati(r.Risultati, std::move(voci_));
        // Rows in record order; rows of one draw by spia value.
        std::stable_sort(trovate_.begin(), trovate_.end(),
                         [](const Trovata& x, const Trovata& y) { return x.record < y.record; });
        r.Uscite.reserve(trovate_.size());
        for (const Trovata& t : trovate_) r.Uscite.push_back(RigaOccorrenza(c, t.record, t.ruota, t.valore, t.posizione));
        if (r.Interrotto) return r;
        if (!p_.TuttiINumeri) r.Sortite = p_.TestoSortite + Formato::ConSegno(occorrenze_);
        Previsione(r, c.Estrazioni->NumeroArchivio(), p_.Colpi);
        return r;
    }

private:
    const ParametriRicerca& p_;
    bool perTerno_;
    FormaCodice forma_;
    std::array<std::string, 56> descrizioni_;
    PartiCodice parti_;
    std::vector<Trovata> trovate_;            // the occurrences, newest first within a value
    std::vector<RisultatoAlgoritmo> voci_;    // every value's items, in the order listed
    int posizioneSpia_ = 0, taglio_ = 0;
    std::int32_t occorrenze_ = 0;
};

} // namespace

RisultatoRicerca CercaAlgoritmiTerzine(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    const bool perTerno = p.TipoRicerca == TipoRicerca::TerzineTerno;
    Elenco elenco(p);
    if (p.TuttiINumeri) {
        // Every value in turn: the values scanned and scored on the run's threads, merged in
        // value order; a stop keeps the values finished before the one in hand.
        std::vector<EsitoValore> esiti(static_cast<std::size_t>(std::max(0, p.SpiaA - p.SpiaDa + 1)));
        const std::int64_t periodo = std::max<std::int64_t>(0, static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo + 1);
        const std::size_t tenuti = ValoriInParallelo(c, avanzamento, periodo, [&](int v, Parallelo::Segnale& s) {
            EsitoValore& e = esiti[static_cast<std::size_t>(v - p.SpiaDa)];
            Punteggi punti(c, perTerno);
            ValutaValore(
                c, punti, v, e, [&s](std::int64_t, std::int64_t) { return s.Continua(); },
                [&s](std::int64_t n) { s.Fatti(n); });
            return e.Completo;
        });
        for (std::size_t i = 0; i < tenuti; ++i) {
            elenco.Aggiungi(p.SpiaDa + static_cast<int>(i), esiti[i]);
            esiti[i] = {};
        }
        return elenco.Fine(c, tenuti < esiti.size());
    }

    // One value: a stop anywhere in it counts as the stop check at its start, the value adds nothing.
    Punteggi punti(c, perTerno);
    Cadenza avanti(avanzamento, c.IntervalloAvanzamento);
    const std::int64_t totale = p.PerSortite ? p.Sortite : static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo;
    for (int v = p.SpiaDa; v <= p.SpiaA; ++v) {
        if (!avanti(0, totale)) return elenco.Fine(c, true);
        AnnunciaFase(c, FaseAnalisi(v));
        EsitoValore e;
        ValutaValore(
            c, punti, v, e, [&](std::int64_t fatto, std::int64_t t) { return avanti(fatto, t); }, [](std::int64_t) {});
        if (!e.Completo) return elenco.Fine(c, true);
        AnnunciaFase(c, FaseOrdinamento(v));
        elenco.Aggiungi(v, e);
    }
    return elenco.Fine(c, false);
}

} // namespace Costruttore
