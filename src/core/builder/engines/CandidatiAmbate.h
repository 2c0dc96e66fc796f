#pragma once
// The 11,825 candidate ambate of one occurrence draw, shared by the ambata searches: their
// layout in the tallies, their place in the listing order, their descriptions and code
// cores, and the scoring of one occurrence (what the play window after a draw gives every
// candidate).
#include <algorithm>
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "core/builder/engines/Motore.h"

namespace Costruttore {

// Candidates of one occurrence: 55 drawn numbers with 46 sums, 44 differences and 44
// products each, and 1485 pairs of drawn numbers by three operations.
inline constexpr int CandidatiSingoli = 55 * 134;
inline constexpr int CoppieAmbate = 1485;
inline constexpr int CandidatiAmbate = CandidatiSingoli + CoppieAmbate * 3;   // 11825

namespace CandidatiAmbata {

// Tallies of one spia value are laid out per candidate: for the drawn number i (0..54)
// the block i * 134 holds the sums k = 0..45, then the differences k = 1..44, then the
// products k = 2..45; the pairs follow, three operations each, in listing order.
inline constexpr int Blocco = 134;
inline constexpr int InizioDifferenze = 46, InizioProdotti = 90;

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

inline const Tabelle& Tab()
{
    static const Tabelle t;
    return t;
}

// The numbers candidates k0..k1-1 give for the occurrence draw b (55 drawn places), as
// Punteggio scores them, into n[0..k1-k0): 0 for none (an empty place, a pair missing a
// number it needs).
inline void NumeriCandidati(const std::uint8_t* b, int k0, int k1, bool soloPosizionale, std::uint8_t* n)
{
    const Tabelle& t = Tab();
    int k = k0;
    // The drawn places: a run of sums, differences and products per place.
    for (int i = k / Blocco, r = k % Blocco; k < k1 && k < CandidatiSingoli; ++k, ++n) {
        const int v = b[i];
        int x = 0;
        if (v == 0 || (soloPosizionale && r != 0)) x = 0;
        else if (r < InizioDifferenze) x = v + r > 90 ? v + r - 90 : v + r;                       // + r
        else if (r < InizioProdotti) x = v + 90 - (r - InizioDifferenze + 1) > 90 ? v - (r - InizioDifferenze + 1)
                                                                                   : v + 90 - (r - InizioDifferenze + 1);
        else x = t.prodotto[static_cast<std::size_t>(v)][static_cast<std::size_t>(r - InizioProdotti + 2)];
        *n = static_cast<std::uint8_t>(x);
        if (++r == Blocco) {
            r = 0;
            ++i;
        }
    }
    // The pairs of drawn places, three operations each.
    if (k >= k1) return;
    for (int q = (k - CandidatiSingoli) / 3, op = (k - CandidatiSingoli) % 3; k < k1; ++k, ++n) {
        const auto& cp = t.coppie[static_cast<std::size_t>(q)];
        const int b1 = b[cp[0]], b2 = b[cp[1]];
        if (soloPosizionale || b1 == 0 || (b2 == 0 && q < t.coppieDiverse)) {
            *n = 0;
        } else {
            const auto& tab = op == 0 ? t.somma : op == 1 ? t.differenza : t.prodotto;
            *n = tab[static_cast<std::size_t>(b1)][static_cast<std::size_t>(b2)];
        }
        if (++op == 3) {
            op = 0;
            ++q;
        }
    }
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

    // Adds the candidates' presenze and quantità after the occurrence in record d (in
    // lanes as wide as the caller's counts need).
    template <class TP, class TQ>
    void Aggiungi(std::int32_t d, TP* P, TQ* Q)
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
            TP* Pi = P + i * Blocco;
            TQ* Qi = Q + i * Blocco;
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
        TP* Pc = P + CandidatiSingoli;
        TQ* Qc = Q + CandidatiSingoli;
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

inline std::string Sigla(int w) { return Lotto::SigleRuote[static_cast<std::size_t>(w)]; }
// A drawn place (0..54) as the descriptions write it: " 3' su NA".
inline std::string Posto(int i) { return Formato::ConSegno(i % 5 + 1) + "' su " + Sigla(i / 5 + 1); }

// The code core and the description of candidate c; with soloPosizionale the drawn number
// itself, without operation.
inline void DescriviCandidato(int c, bool soloPosizionale, CoreAmbata& core, std::string& descrizione)
{
    static const char segni[3] = {'+', '-', 'x'};
    static const char* const testi[3] = {" + ", " - ", " x "};
    if (c < CandidatiSingoli) {
        const int i = c / Blocco, r = c % Blocco;
        const int op = r < InizioDifferenze ? 0 : r < InizioProdotti ? 1 : 2;
        const int k = op == 0 ? r : op == 1 ? r - InizioDifferenze + 1 : r - InizioProdotti + 2;
        core = {i % 5 + 1, i / 5 + 1, segni[op], 0, 0, k};
        descrizione = Posto(i);
        if (!soloPosizionale) descrizione += testi[op] + Formato::Chiocciole(std::to_string(k), 2);
    } else {
        const int q = (c - CandidatiSingoli) / 3, op = (c - CandidatiSingoli) % 3;
        const auto& cp = Tab().coppie[static_cast<std::size_t>(q)];
        core = {cp[0] % 5 + 1, cp[0] / 5 + 1, segni[op], cp[1] % 5 + 1, cp[1] / 5 + 1, 0};
        descrizione = Posto(cp[0]) + testi[op] + Posto(cp[1]);
    }
}

} // namespace CandidatiAmbata

} // namespace Costruttore
