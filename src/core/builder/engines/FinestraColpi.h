#pragma once
// What came out on the play wheels in the colpi draws that follow one draw: the window of
// an occurrence. It depends on the draw alone, not on the spia that occurred there, so a
// search computes it once per draw and shares it among every spia value or ambo found in
// that draw.
//
//     FinestraColpi f(estrazioni, p.RuoteGioco, p.Colpi, p.FinePeriodo);
//     f.Calcola(d);                                    // the draws d + 1 .. d + colpi, within the period
//     for (const auto& a : f.Ambi()) use(a.A, a.B, a.Volte);   // each ambo a < b drawn, and how often
//     f.Volte(a, b);                                   // the same, looked up (0 when not drawn)
//     f.Numeri()[n];                                   // how often n came out (see PosizioniLette)
//
// Ambi: a play wheel gives its ten ambi in a colpo only when all five of its numbers are
// there. The same ambo on two wheels, or in two colpi, counts twice.
// Numbers: read at the chosen positions only (all five unless told), position 1 first;
// an empty position ends that wheel's reading for the colpo (what the ambata searches do).
#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "core/builder/EstrazioniCaricate.h"

namespace Costruttore {

class FinestraColpi {
public:
    // One ambo drawn in the window: a < b, Volte >= 1.
    struct Ambo {
        std::uint8_t A = 0, B = 0;
        std::int32_t Volte = 0;
    };

    // ruoteGioco[1..11]: the play wheels. fine: the last draw a window may reach.
    FinestraColpi(const EstrazioniCaricate& estrazioni, const std::array<bool, 12>& ruoteGioco, int colpi,
                  std::int32_t fine)
        : estrazioni_(estrazioni), colpi_(colpi), fine_(fine)
    {
        for (int w = 1; w <= 11; ++w)
            if (ruoteGioco[static_cast<std::size_t>(w)]) ruote_.push_back(w);
        posizioni_ = {1, 2, 3, 4, 5};
        volte_.assign(91 * 91, 0);
    }

    // The positions (1..5) at which Numeri() reads a wheel, in this order.
    void PosizioniLette(const std::array<bool, 6>& posizioni)
    {
        posizioni_.clear();
        for (int i = 1; i <= 5; ++i)
            if (posizioni[static_cast<std::size_t>(i)]) posizioni_.push_back(i);
    }

    // The window after draw d: the draws d + 1 .. min(d + colpi, fine).
    void Calcola(std::int32_t d)
    {
        for (const Ambo& a : ambi_) volte_[Cella(a.A, a.B)] = 0;
        ambi_.clear();
        numeri_.fill(0);
        massimoAmbo_ = massimoNumero_ = 0;
        draw_ = d;
        const std::int64_t ultima = std::min<std::int64_t>(fine_, static_cast<std::int64_t>(d) + colpi_);
        estrazioniLette_ = static_cast<int>(std::max<std::int64_t>(0, ultima - d));
        for (std::int64_t e = static_cast<std::int64_t>(d) + 1; e <= ultima; ++e) {
            const std::uint8_t* riga = estrazioni_.Riga(static_cast<std::int32_t>(e));
            for (int w : ruote_) {
                const std::uint8_t* n = riga + (w - 1) * 5;
                for (int pos : posizioni_) {
                    const int x = n[pos - 1];
                    if (x == 0) break;
                    massimoNumero_ = std::max(massimoNumero_, ++numeri_[static_cast<std::size_t>(x)]);
                }
                if (!n[0] || !n[1] || !n[2] || !n[3] || !n[4]) continue;
                std::array<std::uint8_t, 5> s{n[0], n[1], n[2], n[3], n[4]};
                std::sort(s.begin(), s.end());
                for (int i = 0; i < 4; ++i)
                    for (int j = i + 1; j < 5; ++j) {
                        // A damaged draw may repeat a number: that is no ambo.
                        if (s[static_cast<std::size_t>(i)] == s[static_cast<std::size_t>(j)]) continue;
                        std::int32_t& v = volte_[Cella(s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(j)])];
                        if (v++ == 0) ambi_.push_back({s[static_cast<std::size_t>(i)], s[static_cast<std::size_t>(j)], 0});
                        massimoAmbo_ = std::max(massimoAmbo_, v);
                    }
            }
        }
        for (Ambo& a : ambi_) a.Volte = volte_[Cella(a.A, a.B)];
    }

    // The draw whose window this is.
    std::int32_t Estrazione() const { return draw_; }
    // Draws in the window (0 for an occurrence on the period's last draw).
    int EstrazioniLette() const { return estrazioniLette_; }

    // Every ambo drawn, in the order first met (colpo, wheel, then a < b ascending).
    const std::vector<Ambo>& Ambi() const { return ambi_; }
    // How often the ambo of a and b (in either order, 0..90) was drawn; 0 for a == b.
    std::int32_t Volte(int a, int b) const
    {
        if (a > b) std::swap(a, b);
        return volte_[Cella(a, b)];
    }
    // The largest Volte of the window (0 when no ambo came out).
    std::int32_t MassimoAmbo() const { return massimoAmbo_; }

    // How often each number 1..90 came out at the positions read (index 0 stays 0).
    const std::array<std::int32_t, 91>& Numeri() const { return numeri_; }
    std::int32_t MassimoNumero() const { return massimoNumero_; }

private:
    static std::size_t Cella(int a, int b) { return static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b); }

    const EstrazioniCaricate& estrazioni_;
    int colpi_;
    std::int32_t fine_;
    std::vector<int> ruote_, posizioni_;
    std::vector<std::int32_t> volte_;   // 91 x 91, only cells a < b used
    std::vector<Ambo> ambi_;
    std::array<std::int32_t, 91> numeri_{};
    std::int32_t massimoAmbo_ = 0, massimoNumero_ = 0;
    std::int32_t draw_ = 0;
    int estrazioniLette_ = 0;
};

} // namespace Costruttore
