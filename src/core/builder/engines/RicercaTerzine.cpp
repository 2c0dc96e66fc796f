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
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/engines/Classifica.h"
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

// Counters of the triples (a, b, ·) kept as bit planes per position pair: adding the set
// of the triples won in an occurrence (a 55-bit mask of c) costs a few word operations,
// however many of them won. Moved into plain counters before a plane could overflow.
class ContatoriABit {
public:
    static constexpr int Piani = 16;
    static constexpr int Coppie = Posizioni * Posizioni;

    ContatoriABit() : piani_(static_cast<std::size_t>(Coppie * Piani), 0) {}

    // One occurrence more may follow (counts up to 2^Piani - 1 fit).
    void NuovaOccorrenza(std::vector<std::int32_t>& vinte)
    {
        if (++aggiunte_ == (1 << Piani) - 1) Scarica(vinte);
    }
    void Aggiungi(int a, int b, std::uint64_t c)
    {
        // Plane k of every pair lies together: the low planes, which take most of the
        // additions, stay in the nearest cache.
        std::uint64_t* piano = &piani_[static_cast<std::size_t>(a * Posizioni + b)];
        for (; c != 0; piano += Coppie) {
            const std::uint64_t riporto = *piano & c;
            *piano ^= c;
            c = riporto;
        }
    }
    // Adds the counts to vinte (listing order) and clears the planes.
    void Scarica(std::vector<std::int32_t>& vinte)
    {
        const OrdineTerne& o = Ordine();
        for (int a = 0; a < Posizioni; ++a)
            for (int b = a + 1; b < Posizioni - 1; ++b) {
                std::uint64_t* piano = &piani_[static_cast<std::size_t>(a * Posizioni + b)];
                const std::int32_t base = o.Indice(a, b, b + 1) - (b + 1);   // + c: the triple (a, b, c)
                for (int k = 0; k < Piani; ++k, piano += Coppie) {
                    for (std::uint64_t m = *piano; m; m &= m - 1)
                        vinte[static_cast<std::size_t>(base + std::countr_zero(m))] += std::int32_t{1} << k;
                    *piano = 0;
                }
            }
        aggiunte_ = 0;
    }

private:
    std::vector<std::uint64_t> piani_;
    int aggiunte_ = 0;
};

// The score of one spia value: won cases per triple, hits per position pair ("per ambo")
// or per triple ("per terno").
class Punteggi {
public:
    Punteggi(const ContestoRicerca& c, bool perTerno) : c_(c), p_(*c.Parametri), perTerno_(perTerno)
    {
        for (int w = 1; w <= 11; ++w)
            if (p_.RuoteGioco[static_cast<std::size_t>(w)]) ruote_.push_back(w);
        vinte_.assign(Terne, 0);
        if (perTerno_) colpiTerna_.assign(Terne, 0);
        else colpiCoppia_.assign(Posizioni * Posizioni, 0);
    }

    void Azzera()
    {
        if (!perTerno_) bit_.Scarica(vinte_);
        std::fill(vinte_.begin(), vinte_.end(), 0);
        std::fill(colpiTerna_.begin(), colpiTerna_.end(), 0);
        std::fill(colpiCoppia_.begin(), colpiCoppia_.end(), 0);
    }

    // The occurrence on record d.
    void Aggiungi(std::int32_t d)
    {
        if (perTerno_) AggiungiTerno(d);
        else AggiungiAmbo(d);
    }

    // The scan of the value is over: its counts can be read.
    void Completa()
    {
        if (!perTerno_) bit_.Scarica(vinte_);
    }
    std::int32_t Presenze(std::int32_t t) const { return vinte_[static_cast<std::size_t>(t)]; }
    std::int64_t Quantita(std::int32_t t) const
    {
        if (perTerno_) return colpiTerna_[static_cast<std::size_t>(t)];
        const auto& x = Ordine().terna[static_cast<std::size_t>(t)];
        return Coppia(x[0], x[1]) + Coppia(x[0], x[2]) + Coppia(x[1], x[2]);
    }

private:
    std::int64_t Coppia(int i, int j) const { return colpiCoppia_[static_cast<std::size_t>(i * Posizioni + j)]; }

    // The play wheels of the colpi draws after d inside the period, five numbers each,
    // sorted; a wheel with an empty number adds nothing (the draw still counts as a colpo).
    template <class F>
    void Finestra(std::int32_t d, F&& ruota) const
    {
        const std::int64_t fine = std::min<std::int64_t>(p_.FinePeriodo, static_cast<std::int64_t>(d) + p_.Colpi);
        for (std::int64_t e = static_cast<std::int64_t>(d) + 1; e <= fine; ++e) {
            const std::uint8_t* riga = c_.Estrazioni->Riga(static_cast<std::int32_t>(e));
            for (int w : ruote_) {
                std::array<std::uint8_t, 5> x;
                std::copy_n(riga + (w - 1) * 5, 5, x.begin());
                if (std::find(x.begin(), x.end(), 0) != x.end()) continue;
                std::sort(x.begin(), x.end());
                ruota(x);
            }
        }
    }

    void AggiungiAmbo(std::int32_t d)
    {
        toccati_.clear();
        Finestra(d, [this](const std::array<std::uint8_t, 5>& x) {
            for (int i = 0; i < 4; ++i)
                for (int j = i + 1; j < 5; ++j) {
                    const int k = x[static_cast<std::size_t>(i)] * 91 + x[static_cast<std::size_t>(j)];
                    if (ambi_[static_cast<std::size_t>(k)]++ == 0) toccati_.push_back(k);
                }
        });
        if (toccati_.empty()) return;
        const std::uint8_t* s = c_.Estrazioni->Riga(d);
        // uscite[a]: the positions b > a whose pair with a came out.
        std::array<std::uint64_t, Posizioni> uscite{};
        for (int a = 0; a < Posizioni; ++a) {
            if (s[a] == 0) continue;   // no ambo holds an empty number
            for (int b = a + 1; b < Posizioni; ++b) {
                if (s[b] == 0) continue;
                const int x = std::min(s[a], s[b]), y = std::max(s[a], s[b]);
                const std::int32_t n = ambi_[static_cast<std::size_t>(x * 91 + y)];
                if (n == 0) continue;
                colpiCoppia_[static_cast<std::size_t>(a * Posizioni + b)] += n;
                uscite[static_cast<std::size_t>(a)] |= std::uint64_t{1} << b;
            }
        }
        // Triple (a, b, c) wins when (a, b), (a, c) or (b, c) came out.
        bit_.NuovaOccorrenza(vinte_);
        constexpr std::uint64_t tutte = (std::uint64_t{1} << Posizioni) - 1;
        for (int a = 0; a < Posizioni; ++a) {
            const std::uint64_t ua = uscite[static_cast<std::size_t>(a)];
            for (int b = a + 1; b < Posizioni - 1; ++b) {
                const std::uint64_t dopo = tutte & ~((std::uint64_t{2} << b) - 1);   // c > b
                const std::uint64_t vinte = (ua >> b) & 1 ? dopo : (ua | uscite[static_cast<std::size_t>(b)]) & dopo;
                if (vinte) bit_.Aggiungi(a, b, vinte);
            }
        }
        for (int k : toccati_) ambi_[static_cast<std::size_t>(k)] = 0;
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
        // Only the terni whose three numbers are in the occurrence draw can win.
        terni_.clear();
        Finestra(d, [this, &inizio](const std::array<std::uint8_t, 5>& x) {
            std::array<int, 5> n;
            int k = 0;
            for (std::uint8_t v : x)
                if (inizio[v + 1u] != inizio[v]) n[static_cast<std::size_t>(k++)] = v;
            for (int i = 0; i < k - 2; ++i)
                for (int j = i + 1; j < k - 1; ++j)
                    for (int l = j + 1; l < k; ++l)
                        terni_.push_back((n[static_cast<std::size_t>(i)] * 91 + n[static_cast<std::size_t>(j)]) * 91 +
                                         n[static_cast<std::size_t>(l)]);
        });
        if (terni_.empty()) return;
        std::sort(terni_.begin(), terni_.end());
        const OrdineTerne& o = Ordine();
        for (std::size_t g = 0; g < terni_.size();) {
            std::size_t h = g;
            while (h < terni_.size() && terni_[h] == terni_[g]) ++h;
            const std::int32_t volte = static_cast<std::int32_t>(h - g);
            const int x = terni_[g] / 8281, y = terni_[g] / 91 % 91, z = terni_[g] % 91;
            g = h;
            // Each triple of positions holding x, y and z, once (positions of a repeated
            // number in ascending order).
            for (int i = inizio[static_cast<std::size_t>(x)]; i < inizio[static_cast<std::size_t>(x) + 1]; ++i)
                for (int j = y == x ? i + 1 : inizio[static_cast<std::size_t>(y)]; j < inizio[static_cast<std::size_t>(y) + 1]; ++j)
                    for (int k = z == y ? j + 1 : inizio[static_cast<std::size_t>(z)]; k < inizio[static_cast<std::size_t>(z) + 1]; ++k) {
                        std::array<int, 3> t = {posti[static_cast<std::size_t>(i)], posti[static_cast<std::size_t>(j)],
                                                posti[static_cast<std::size_t>(k)]};
                        std::sort(t.begin(), t.end());
                        const auto n = static_cast<std::size_t>(o.Indice(t[0], t[1], t[2]));
                        ++vinte_[n];
                        colpiTerna_[n] += volte;
                    }
        }
    }

    const ContestoRicerca& c_;
    const ParametriRicerca& p_;
    bool perTerno_;
    std::vector<int> ruote_;
    std::vector<std::int32_t> vinte_;
    ContatoriABit bit_;
    std::vector<std::int64_t> colpiTerna_, colpiCoppia_;
    std::array<std::int32_t, 91 * 91> ambi_{};   // ambi of the window, cleared through toccati_
    std::vector<int> toccati_;
    std::vector<int> terni_;
};

// The cut-off on the won cases of a value with n occurrences.
int Taglio(const ParametriRicerca& p, bool perTerno, std::int32_t n, int precedente)
{
    if (perTerno) return p.IndiceMensileScelto == 22 ? 1 : 0;
    return p.IndiceMensileScelto == 22 ? TaglioPerFasce(n, precedente) : 2;
}

} // namespace

RisultatoRicerca CercaAlgoritmiTerzine(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    const bool perTerno = p.TipoRicerca == 3;
    RisultatoRicerca r;
    std::array<std::string, 56> descrizioni;
    PreparaDescrizioniPosizioni(descrizioni);
    const FormaCodice forma = FormaPer(p.TipoRicerca, p.TipoSpia);
    PartiCodice parti;
    for (std::size_t i = 0; i < 5; ++i) parti.Maschera[i] = p.Maschera.size() > i && p.Maschera[i] == '1';

    Punteggi punti(c, perTerno);
    Classifica::Selezione migliori(MassimoTrasferiti);
    Cadenza avanti(avanzamento, c.IntervalloAvanzamento);
    std::vector<RigaUscita> righe;
    int posizioneSpia = 0, taglio = 0;
    std::int32_t occorrenze = 0;
    const std::int64_t totale =
        p.PerSortite ? p.Sortite : static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo;

    for (int v = p.SpiaDa; v <= p.SpiaA; ++v) {
        // A stop anywhere in a value counts as the stop check at its start: the value adds
        // nothing, the earlier values stay.
        const std::size_t righePrima = righe.size();
        const int posizionePrima = posizioneSpia;
        auto fermata = [&] {
            righe.resize(righePrima);
            posizioneSpia = posizionePrima;
            r.Interrotto = r.Parziale = true;
        };
        if (!avanti(0, totale)) {
            fermata();
            break;
        }
        AnnunciaFase(c, FaseAnalisi(v));
        punti.Azzera();
        occorrenze = 0;
        bool interrotta = false;
        for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
            if (!avanti(p.PerSortite ? occorrenze : p.FinePeriodo - d, totale)) {
                interrotta = true;
                break;
            }
            if (!c.Estrazioni->Valida(d)) continue;
            if (p.SoloUltimaDelMese()) {
                if (!c.Indici->Ultima(d)) continue;
            } else if (p.IndiceMensileScelto < 22 && c.Indici->Indice(d) != p.IndiceMensileScelto) {
                continue;
            }
            if (p.PerSortite && occorrenze >= p.Sortite) break;
            const std::uint8_t* riga = c.Estrazioni->Riga(d);
            for (int w = 1; w <= 11; ++w) {
                if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
                int posizione = 0;
                if (!SpiaSullaRuota(p, riga + (w - 1) * 5, v, posizione)) continue;
                if (posizione > 0) posizioneSpia = posizione;
                righe.push_back(RigaOccorrenza(c, d, w, v, posizione));
                ++occorrenze;
                punti.Aggiungi(d);
                break;
            }
        }
        if (interrotta) {
            fermata();
            break;
        }
        punti.Completa();

        // Listing: every triple above the cut-off, ranked by won cases and hits, ties in
        // listing order; only the items transferred are written out.
        taglio = Taglio(p, perTerno, occorrenze, taglio);
        AnnunciaFase(c, FaseOrdinamento(v));
        migliori.Svuota();
        for (std::int32_t t = 0; t < Terne; ++t) {
            const std::int32_t presenze = punti.Presenze(t);
            if (presenze <= taglio) continue;
            migliori.Aggiungi({presenze, punti.Quantita(t), t});
        }
        const auto ordinate = migliori.Ordinate();
        const std::size_t m = p.TuttiINumeri ? Classifica::PariAlPrimo(ordinate, MassimoTrasferiti)
                                             : Classifica::Primi(ordinate, MassimoTrasferiti);
        std::vector<RisultatoAlgoritmo> voci;
        parti.Spia = v;
        parti.Coda = posizioneSpia;
        for (std::size_t i = 0; i < m; ++i) {
            const auto& x = Ordine().terna[static_cast<std::size_t>(ordinate[i].Indice)];
            const int a = x[0] + 1, b = x[1] + 1, cc = x[2] + 1;
            VoceLavoro voce;
            voce.Presenze = ordinate[i].Presenze;
            voce.Quantita = ordinate[i].Quantita;
            voce.Descrizione = descrizioni[static_cast<std::size_t>(a)] + " e " + descrizioni[static_cast<std::size_t>(b)] +
                               " e " + descrizioni[static_cast<std::size_t>(cc)];
            parti.Core = ScriviCoreTerzine({a, b, cc});
            voce.Codice = ScriviCodice(forma, parti);
            voci.push_back(VoceRisultato(voce, occorrenze, v, p.SoloIndiceMensile));
        }
        InserisciRisultati(r.Risultati, std::move(voci));
    }

    // Rows in record order; rows of one draw by spia value.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaUscita& x, const RigaUscita& y) { return x.Record < y.Record; });
    r.Uscite = std::move(righe);
    if (r.Interrotto) return r;
    if (!p.TuttiINumeri) r.Sortite = p.TestoSortite + Formato::ConSegno(occorrenze);
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Costruttore
