#include "core/builder/engines/Ambate.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"

namespace Costruttore {

namespace {

// Tallies of one spia value are laid out per candidate: for the drawn number i (0..54)
// the block i * 134 holds the sums k = 0..45, then the differences k = 1..44, then the
// products k = 2..45; the pairs follow, three operations each, in listing order.
constexpr int Blocco = 134;
constexpr int InizioDifferenze = 46, InizioProdotti = 90;

struct Tabelle {
    std::array<std::array<std::uint8_t, 2>, CoppieAmbate> coppie{};   // two drawn-number indexes
    std::array<std::int32_t, CandidatiAmbate> rango{};                 // place in the listing order
    std::array<std::array<std::uint8_t, 91>, 91> somma{}, differenza{}, prodotto{};
    int coppieDiverse = 0;                                             // pairs on two wheels come first

    Tabelle()
    {
        int q = 0;
        for (int w1 = 1; w1 <= 10; ++w1)
            for (int p1 = 1; p1 <= 5; ++p1)
                for (int w2 = w1 + 1; w2 <= 11; ++w2)
                    for (int p2 = 1; p2 <= 5; ++p2)
                        coppie[static_cast<std::size_t>(q++)] = {static_cast<std::uint8_t>((w1 - 1) * 5 + p1 - 1),
                                                                 static_cast<std::uint8_t>((w2 - 1) * 5 + p2 - 1)};
        coppieDiverse = q;
        for (int w = 1; w <= 11; ++w)
            for (int p1 = 1; p1 <= 4; ++p1)
                for (int p2 = p1 + 1; p2 <= 5; ++p2)
                    coppie[static_cast<std::size_t>(q++)] = {static_cast<std::uint8_t>((w - 1) * 5 + p1 - 1),
                                                             static_cast<std::uint8_t>((w - 1) * 5 + p2 - 1)};
        for (int i = 0; i < 55; ++i) {
            int r = i * Blocco;
            for (int k = 0; k <= 45; ++k) {
                rango[static_cast<std::size_t>(i * Blocco + k)] = r++;
                if (k >= 1 && k <= 44) rango[static_cast<std::size_t>(i * Blocco + InizioDifferenze + k - 1)] = r++;
                if (k >= 2) rango[static_cast<std::size_t>(i * Blocco + InizioProdotti + k - 2)] = r++;
            }
        }
        for (int c = CandidatiSingoli; c < CandidatiAmbate; ++c) rango[static_cast<std::size_t>(c)] = c;
        for (int a = 0; a <= 90; ++a)
            for (int b = 0; b <= 90; ++b) {
                const auto x = static_cast<std::int16_t>(a), y = static_cast<std::int16_t>(b);
                somma[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = static_cast<std::uint8_t>(SommaFuori90(x, y));
                differenza[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                    static_cast<std::uint8_t>(DifferenzaFuori90(x, y));
                prodotto[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] =
                    static_cast<std::uint8_t>(ProdottoFuori90(x, y));
            }
    }
};

const Tabelle& Tab()
{
    static const Tabelle t;
    return t;
}

// What the play window of one occurrence draw gives every candidate.
class Punteggio {
public:
    explicit Punteggio(const ContestoRicerca& c) : c_(c), p_(*c.Parametri)
    {
        for (int w = 1; w <= 11; ++w)
            if (p_.RuoteGioco[static_cast<std::size_t>(w)]) ruote_.push_back(w);
        for (int i = 1; i <= 5; ++i)
            if (p_.PosizioniValidita[static_cast<std::size_t>(i)]) posizioni_.push_back(i);
    }

    // Adds the candidates' presenze and quantità after the occurrence in record d.
    void Aggiungi(std::int32_t d, std::int32_t* P, std::int32_t* Q)
    {
        if (!Finestra(d)) return;   // nothing came out: nothing to add
        const std::uint8_t* b = c_.Estrazioni->Riga(d);
        const Tabelle& t = Tab();
        if (p_.SoloPosizionale) {
            for (int i = 0; i < 55; ++i)
                if (const int v = b[i]; v > 0) {
                    P[i * Blocco] += u_[static_cast<std::size_t>(v)];
                    Q[i * Blocco] += q_[static_cast<std::size_t>(v)];
                }
            return;
        }
        for (int i = 0; i < 55; ++i) {
            const int v = b[i];
            if (v == 0) continue;
            std::int32_t* Pi = P + i * Blocco;
            std::int32_t* Qi = Q + i * Blocco;
            // The sums and differences of one number are consecutive numbers fuori 90.
            const std::uint8_t* us = &u_[static_cast<std::size_t>(v)];
            const std::int32_t* qs = &q_[static_cast<std::size_t>(v)];
            for (int k = 0; k <= 45; ++k) {
                Pi[k] += us[k];
                Qi[k] += qs[k];
            }
            const std::uint8_t* ud = &u_[static_cast<std::size_t>(v + 90)];
            const std::int32_t* qd = &q_[static_cast<std::size_t>(v + 90)];
            for (int k = 1; k <= 44; ++k) {
                Pi[InizioDifferenze + k - 1] += ud[-k];
                Qi[InizioDifferenze + k - 1] += qd[-k];
            }
            const auto& pr = t.prodotto[static_cast<std::size_t>(v)];
            for (int k = 2; k <= 45; ++k) {
                const auto n = pr[static_cast<std::size_t>(k)];
                Pi[InizioProdotti + k - 2] += u_[n];
                Qi[InizioProdotti + k - 2] += q_[n];
            }
        }
        std::int32_t* Pc = P + CandidatiSingoli;
        std::int32_t* Qc = Q + CandidatiSingoli;
        for (int q = 0; q < CoppieAmbate; ++q) {
            const auto& cp = t.coppie[static_cast<std::size_t>(q)];
            const int b1 = b[cp[0]], b2 = b[cp[1]];
            // Two wheels need both numbers; one wheel only the first.
            if (b1 == 0 || (b2 == 0 && q < t.coppieDiverse)) continue;
            const auto s = t.somma[static_cast<std::size_t>(b1)][static_cast<std::size_t>(b2)];
            const auto df = t.differenza[static_cast<std::size_t>(b1)][static_cast<std::size_t>(b2)];
            const auto pr = t.prodotto[static_cast<std::size_t>(b1)][static_cast<std::size_t>(b2)];
            Pc[q * 3] += u_[s];
            Qc[q * 3] += q_[s];
            Pc[q * 3 + 1] += u_[df];
            Qc[q * 3 + 1] += q_[df];
            Pc[q * 3 + 2] += u_[pr];
            Qc[q * 3 + 2] += q_[pr];
        }
    }

private:
    // What came out in the colpi draws after d, on the play wheels at the validity
    // positions, doubled (index n and n + 90) so that a run of sums or differences reads
    // consecutive entries. False when nothing came out.
    bool Finestra(std::int32_t d)
    {
        std::array<std::uint8_t, 91> u{};
        std::array<std::int32_t, 91> q{};
        bool uscito = false;
        const std::int32_t fine = std::min<std::int64_t>(c_.Parametri->FinePeriodo, static_cast<std::int64_t>(d) + p_.Colpi);
        for (std::int32_t r = d + 1; r <= fine; ++r) {
            const std::uint8_t* riga = c_.Estrazioni->Riga(r);
            for (int w : ruote_)
                for (int pos : posizioni_) {
                    const int n = riga[(w - 1) * 5 + pos - 1];
                    if (n == 0) break;
                    u[static_cast<std::size_t>(n)] = 1;
                    ++q[static_cast<std::size_t>(n)];
                    uscito = true;
                }
        }
        massimo_ = 0;
        for (int n = 1; n <= 90; ++n) massimo_ = std::max(massimo_, q[static_cast<std::size_t>(n)]);
        if (!uscito) return false;
        u_[0] = 0;
        q_[0] = 0;
        for (int n = 1; n <= 90; ++n) {
            u_[static_cast<std::size_t>(n)] = u_[static_cast<std::size_t>(n + 90)] = u[static_cast<std::size_t>(n)];
            q_[static_cast<std::size_t>(n)] = q_[static_cast<std::size_t>(n + 90)] = q[static_cast<std::size_t>(n)];
        }
        return true;
    }

public:
    // The most hits of one number in the last window.
    std::int32_t Massimo() const { return massimo_; }

private:
    const ContestoRicerca& c_;
    const ParametriRicerca& p_;
    std::int32_t massimo_ = 0;
    std::vector<int> ruote_, posizioni_;
    std::array<std::uint8_t, 181> u_{};
    std::array<std::int32_t, 181> q_{};
};

// a[k] += b[k] for every candidate: the innermost loop of a search over every value.
template <class T>
#if defined(__GNUC__) && !defined(__clang__)
__attribute__((optimize("O3")))
#endif
void Somma(T* __restrict a, const T* __restrict b)
{
    for (int k = 0; k < CandidatiAmbate; ++k) a[k] += b[k];
}

// The counts of several spia values gathered in words of type T, presenze in the high
// bits and quantità in the low ones: one addition per candidate and value found in a
// draw, and half the memory of two counters or less. Every `passi` additions to a value
// its words are moved into its 32-bit tallies, before either half could overflow.
template <class T>
class Accumulo {
public:
    // valori 0, or no split of T that holds two occurrences: not used.
    Accumulo(int valori, std::int64_t massimo)
    {
        constexpr int bit = static_cast<int>(sizeof(T) * 8);
        for (int b = 1; b < bit; ++b) {
            const std::int64_t quante = std::min<std::int64_t>((std::int64_t{1} << (bit - b)) - 1,
                                                               ((std::int64_t{1} << b) - 1) / massimo);
            if (quante > passi_) {
                passi_ = static_cast<int>(quante);
                bitQuantita_ = b;
            }
        }
        if (valori == 0 || passi_ < 2) {
            passi_ = 0;
            return;
        }
        a_.assign(static_cast<std::size_t>(valori) * CandidatiAmbate, 0);
        c_.assign(CandidatiAmbate, 0);
        inSospeso_.assign(static_cast<std::size_t>(valori), 0);
    }
    bool Attivo() const { return passi_ > 0; }

    // The counts of one draw, packed once for every value found in it.
    void Prepara(const std::int32_t* P, const std::int32_t* Q)
    {
        for (int k = 0; k < CandidatiAmbate; ++k)
            c_[static_cast<std::size_t>(k)] = static_cast<T>((static_cast<std::uint32_t>(P[k]) << bitQuantita_) |
                                                             static_cast<std::uint32_t>(Q[k]));
    }
    void Aggiungi(std::size_t vi, std::int32_t* P, std::int32_t* Q)
    {
        Somma(&a_[vi * CandidatiAmbate], c_.data());
        if (++inSospeso_[vi] == passi_) Scarica(vi, P, Q);
    }
    void ScaricaTutti(std::int32_t* P, std::int32_t* Q)
    {
        for (std::size_t vi = 0; vi < inSospeso_.size(); ++vi)
            if (inSospeso_[vi] > 0) Scarica(vi, P, Q);
    }

private:
    void Scarica(std::size_t vi, std::int32_t* P, std::int32_t* Q)
    {
        T* a = &a_[vi * CandidatiAmbate];
        std::int32_t* pv = P + vi * CandidatiAmbate;
        std::int32_t* qv = Q + vi * CandidatiAmbate;
        const std::uint32_t maschera = (1u << bitQuantita_) - 1;
        for (int k = 0; k < CandidatiAmbate; ++k) {
            pv[k] += static_cast<std::int32_t>(static_cast<std::uint32_t>(a[k]) >> bitQuantita_);
            qv[k] += static_cast<std::int32_t>(a[k] & maschera);
            a[k] = 0;
        }
        inSospeso_[vi] = 0;
    }

    int passi_ = 0, bitQuantita_ = 0;
    std::vector<T> a_, c_;
    std::vector<int> inSospeso_;
};

// What one spia value gathers during the scan.
struct StatoValore {
    std::int32_t occorrenze = 0;
    std::int32_t piuVecchia = 0;   // the oldest occurrence: its numbers decide what is listed
    int posizioneSpia = 0;         // as the number test left it at that occurrence
};

std::string Sigla(int w) { return Lotto::SigleRuote[static_cast<std::size_t>(w)]; }
std::string Posto(int i) { return Formato::ConSegno(i % 5 + 1) + "' su " + Sigla(i / 5 + 1); }

// The description and code of candidate c.
VoceLavoro Candidato(const ParametriRicerca& p, int c, int valore, int posizioneSpia)
{
    static const char segni[3] = {'+', '-', 'x'};
    static const char* const testi[3] = {" + ", " - ", " x "};
    VoceLavoro v;
    CoreAmbata core;
    if (c < CandidatiSingoli) {
        const int i = c / Blocco, r = c % Blocco;
        const int op = r < InizioDifferenze ? 0 : r < InizioProdotti ? 1 : 2;
        const int k = op == 0 ? r : op == 1 ? r - InizioDifferenze + 1 : r - InizioProdotti + 2;
        core = {i % 5 + 1, i / 5 + 1, segni[op], 0, 0, k};
        v.Descrizione = Posto(i);
        if (!p.SoloPosizionale) v.Descrizione += testi[op] + Formato::Chiocciole(std::to_string(k), 2);
    } else {
        const int q = (c - CandidatiSingoli) / 3, op = (c - CandidatiSingoli) % 3;
        const auto& cp = Tab().coppie[static_cast<std::size_t>(q)];
        core = {cp[0] % 5 + 1, cp[0] / 5 + 1, segni[op], cp[1] % 5 + 1, cp[1] / 5 + 1, 0};
        v.Descrizione = Posto(cp[0]) + testi[op] + Posto(cp[1]);
    }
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

RisultatoRicerca CercaAmbate(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    RisultatoRicerca r;
    const int valori = std::max(0, p.SpiaA - p.SpiaDa + 1);
    std::vector<StatoValore> stati(static_cast<std::size_t>(valori));
    std::vector<std::int32_t> P(static_cast<std::size_t>(valori) * CandidatiAmbate);
    std::vector<std::int32_t> Q(P.size());
    std::vector<std::int32_t> sP(CandidatiAmbate), sQ(CandidatiAmbate);
    Punteggio punteggio(c);

    // With several values in a draw, each value's counts gather first in one short word
    // per candidate (presenze high, quantità low), moved into the tallies before either
    // half could overflow: a number comes out at most once per wheel and colpo.
    int ruoteGioco = 0;
    for (std::size_t w = 1; w <= 11; ++w) ruoteGioco += p.RuoteGioco[w] ? 1 : 0;
    const std::int64_t massimo = std::max<std::int64_t>(1, static_cast<std::int64_t>(p.Colpi) * ruoteGioco);
    const bool molti = valori > 1;
    Accumulo<std::uint16_t> corto(molti ? valori : 0, massimo);
    Accumulo<std::uint32_t> lungo(molti && !corto.Attivo() ? valori : 0, massimo);

    // Values found in one draw: their wheel and spia position.
    std::vector<std::array<int, 3>> trovati;   // value index, wheel, position
    std::vector<std::array<std::int32_t, 4>> trovate;   // every occurrence: record, wheel, value, position
    std::vector<std::uint8_t> presoNellaEstrazione(static_cast<std::size_t>(valori));
    int esauriti = 0;   // values that reached the sortite requested

    Cadenza avanti(avanzamento, c.IntervalloAvanzamento);
    const std::int64_t totale = static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo + 1;
    for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
        if (!avanti(p.FinePeriodo - d, totale)) {
            r.Interrotto = true;
            break;
        }
        if (!EstrazioneDaEsaminare(c, d)) continue;
        if (p.PerSortite && esauriti == valori) break;
        const std::uint8_t* riga = c.Estrazioni->Riga(d);
        trovati.clear();
        auto trova = [&](int valore, int w, int pos) {
            if (valore < p.SpiaDa || valore > p.SpiaA) return;
            const auto vi = static_cast<std::size_t>(valore - p.SpiaDa);
            if (presoNellaEstrazione[vi]) return;
            if (p.PerSortite && stati[vi].occorrenze >= p.Sortite) return;
            presoNellaEstrazione[vi] = 1;
            trovati.push_back({static_cast<int>(vi), w, pos});
        };
        for (int w = 1; w <= 11; ++w) {
            if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
            const std::uint8_t* n = riga + (w - 1) * 5;
            if (valori == 1) {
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
                    Somma(&P[static_cast<std::size_t>(f[0]) * CandidatiAmbate], sP.data());
                    Somma(&Q[static_cast<std::size_t>(f[0]) * CandidatiAmbate], sQ.data());
                }
            }
        }
        for (const auto& f : trovati) {
            auto& s = stati[static_cast<std::size_t>(f[0])];
            presoNellaEstrazione[static_cast<std::size_t>(f[0])] = 0;
            ++s.occorrenze;
            s.piuVecchia = d;
            if (f[2] > 0) s.posizioneSpia = f[2];
            if (p.PerSortite && s.occorrenze == p.Sortite) ++esauriti;
            trovate.push_back({d, f[1], p.SpiaDa + f[0], f[2]});
        }
    }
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
    corto.ScaricaTutti(P.data(), Q.data());
    lungo.ScaricaTutti(P.data(), Q.data());

    std::vector<RisultatoAlgoritmo> voci;
    for (int vi = 0; vi < valori; ++vi) {
        const auto& s = stati[static_cast<std::size_t>(vi)];
        if (s.occorrenze == 0) continue;
        auto v = Elenca(c, s, p.SpiaDa + vi, &P[static_cast<std::size_t>(vi) * CandidatiAmbate],
                        &Q[static_cast<std::size_t>(vi) * CandidatiAmbate]);
        for (auto& x : v) voci.push_back(std::move(x));
    }
    InserisciRisultati(r.Risultati, std::move(voci));
    if (!p.TuttiINumeri) r.Sortite = p.TestoSortite + Formato::ConSegno(valori == 1 ? stati[0].occorrenze : 0);
    Previsione(r, c.Estrazioni->NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Costruttore
