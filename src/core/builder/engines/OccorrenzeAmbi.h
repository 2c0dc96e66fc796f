#pragma once
// The occurrences of every spia ambo of a run, listed in one pass over the period.
// An ambo a-b (a < b) occurs on a search wheel of a draw when both numbers stand there
// at chosen positions. The pass goes from the period's last draw back to its first,
// skips the draws that fail the restrictions or the monthly index, and, by sortite,
// stops listing an ambo at the first passing draw at which it already has N occurrences
// (one draw may add several, so an ambo may end above N). Without sortite the draws are
// independent: runs of them are listed on the context's threads and joined newest first.
//
// Two ways of counting:
// - per search wheel (the Ambi search): one occurrence for each search wheel that holds
//   the ambo, so a draw may give several;
// - per draw (the Ambata search): at most one per draw, on the first search wheel in
//   the order Bari .. Nazionale that holds it.
//
// Usage:
//     const auto occ = ElencaOccorrenzeAmbi(contesto, PerRuota::No);   // every ambo, per draw
//     for (int a = 1; a < 90; ++a)
//         for (int b = a + 1; b <= 90; ++b)
//             for (const OccorrenzaAmbo& o : occ.Di(a, b)) { ... }     // newest first
//     auto righe = occ.Righe(contesto, NumeroAmbi);                    // lstVListaUscite
//     auto [h1, h2] = occ.UltimoTest(a, b);                            // the code's hit positions
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <utility>
#include <vector>

#include "core/base/IndiceAmbi.h"
#include "core/builder/engines/Motore.h"

namespace Costruttore {

using Ambi::AmboDiIndice;
using Ambi::IndiceAmbo;
using Ambi::NumeroAmbi;

// Written whole where made (the tables of a run are laid out unset, then filled on the
// run's threads).
struct OccorrenzaAmbo {
    std::int32_t Record;
    std::uint8_t Ruota;                         // 1..11
    std::uint8_t Posizione1, Posizione2;        // where the two numbers stand, lower first
};

enum class PerRuota { No, Si };

class OccorrenzeAmbi {
public:
    // The occurrences of ambo k (or a-b), newest first.
    std::span<const OccorrenzaAmbo> DiIndice(int k) const
    {
        return {occorrenze_.get() + inizio_[static_cast<std::size_t>(k)],
                occorrenze_.get() + inizio_[static_cast<std::size_t>(k) + 1]};
    }
    std::span<const OccorrenzaAmbo> Di(int a, int b) const { return DiIndice(IndiceAmbo(a, b)); }
    std::size_t Totale() const { return totale_; }

    // The hit positions that the last occurrence test of ambo a-b left, in a scan that tests
    // the search wheels of each draw in order and stops at a draw's first occurrence (the
    // per-draw way): by sortite, once the ambo has its N occurrences, those of the N-th;
    // otherwise the test of the last wheel examined in the oldest draw that passed the
    // filters: the wheel of its occurrence, or the last search wheel, where the chosen
    // positions holding a or b are written in order (one, or none: 0).
    std::pair<int, int> UltimoTest(int a, int b) const;

    // The occurrence rows of the ambi 0..quanti - 1 in record order; rows of one draw by
    // ambo, then by wheel (the order in which an ambo-by-ambo scan adds them), kept as
    // numbers (RigheCostruttore.h: their texts are made when shown). Written on
    // the context's threads; avanti, when given, is called at the context's cadence
    // meanwhile (the rows are written whatever it answers).
    std::vector<RigaUscita> Righe(const ContestoRicerca& c, int quanti, const std::function<void()>& avanti = {}) const;

private:
    friend OccorrenzeAmbi ElencaOccorrenzeAmbi(const ContestoRicerca&, PerRuota, int, int, const std::function<void()>&);
    std::unique_ptr<OccorrenzaAmbo[]> occorrenze_;  // ambo by ambo
    std::size_t totale_ = 0;
    std::vector<std::uint32_t> inizio_;             // NumeroAmbi + 1 offsets into occorrenze_
    std::unique_ptr<std::uint16_t[]> ambo_;         // ambo of each occurrence in pass order
    std::unique_ptr<OccorrenzaAmbo[]> passata_;     // the occurrences again, in pass order
    std::vector<std::uint32_t> estrazioni_;         // the first entry of each draw in the pass, then the end
    bool perRuota_ = true, perSortite_ = false;
    std::int32_t sortite_ = 0;
    std::int32_t piuVecchia_ = 0;                   // oldest passing draw, 0 when none
    std::uint8_t ultimaRuota_ = 0;                  // last search wheel
    std::array<std::uint8_t, 5> numeriUltima_{};    // its chosen numbers in the oldest passing draw (0 = not chosen)
};

// Lists the occurrences over the run's period with its search wheels, chosen positions,
// monthly index and sortite. With a and b (a < b) only that ambo is listed. avanti, when
// given, is called at the context's cadence meanwhile.
OccorrenzeAmbi ElencaOccorrenzeAmbi(const ContestoRicerca& c, PerRuota modo, int a = 0, int b = 0,
                                    const std::function<void()>& avanti = {});

// The occurrence row of an ambo: "Numero" " 5-12", "Pos." "1-2".
RigaUscita RigaOccorrenzaAmbo(const ContestoRicerca& c, const OccorrenzaAmbo& o, int a, int b);

} // namespace Costruttore
