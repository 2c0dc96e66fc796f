#pragma once
// The ranking of a search's work list, kept as numbers. A candidate is better than
// another when it won in more cases (presenze), then when it came out more times
// (quantità), then when it comes earlier in the listing order: the order the result
// list shows. Only the items that go on to the result list are ever written as text,
// so a work list of millions of candidates costs a pass and a small heap.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

namespace Classifica {

// One candidate of the work list: its two counts and its place in the listing order.
struct Voce {
    std::int32_t Presenze = 0;
    std::int64_t Quantita = 0;
    std::int64_t Indice = 0;   // listing order: lower comes first among equal counts

    bool PariA(const Voce& o) const { return Presenze == o.Presenze && Quantita == o.Quantita; }
};

// a goes before b in the ranked list.
inline bool Prima(const Voce& a, const Voce& b)
{
    if (a.Presenze != b.Presenze) return a.Presenze > b.Presenze;
    if (a.Quantita != b.Quantita) return a.Quantita > b.Quantita;
    return a.Indice < b.Indice;
}

// Keeps the best `quante` candidates of a stream, and counts every candidate offered.
// Offer candidates in any order: the ranking breaks ties by Indice, so the result equals
// a stable sort of the whole list cut to its first `quante` items.
class Selezione {
public:
    explicit Selezione(std::size_t quante) : quante_(quante) { heap_.reserve(quante + 1); }

    void Aggiungi(const Voce& v)
    {
        ++offerte_;
        if (quante_ == 0) return;
        if (heap_.size() < quante_) {
            heap_.push_back(v);
            std::push_heap(heap_.begin(), heap_.end(), Prima);   // the worst kept on top
        } else if (Prima(v, heap_.front())) {
            std::pop_heap(heap_.begin(), heap_.end(), Prima);
            heap_.back() = v;
            std::push_heap(heap_.begin(), heap_.end(), Prima);
        }
    }
    // Whether a candidate with these counts could still enter the selection (for
    // engines that skip the work on candidates that cannot).
    bool Entrerebbe(std::int32_t presenze, std::int64_t quantita) const
    {
        if (heap_.size() < quante_) return true;
        const Voce& peggiore = heap_.front();
        return presenze > peggiore.Presenze || (presenze == peggiore.Presenze && quantita >= peggiore.Quantita);
    }

    // Every candidate offered, kept or not (the size of the Part's work list).
    std::size_t Offerte() const { return offerte_; }
    void ContaOfferte(std::size_t n) { offerte_ += n; }

    // The kept candidates, best first.
    std::vector<Voce> Ordinate() const
    {
        std::vector<Voce> v = heap_;
        std::sort(v.begin(), v.end(), Prima);
        return v;
    }
    void Svuota()
    {
        heap_.clear();
        offerte_ = 0;
    }

private:
    std::size_t quante_;
    std::size_t offerte_ = 0;
    std::vector<Voce> heap_;
};

// The best `quante` of a whole list, best first (a stable sort cut short).
inline std::vector<Voce> Migliori(const std::vector<Voce>& voci, std::size_t quante)
{
    Selezione s(quante);
    for (const auto& v : voci) s.Aggiungi(v);
    return s.Ordinate();
}

// The transfer rules of the searches, on a ranked list (best first):
// the first `massimo` items;
inline std::size_t Primi(const std::vector<Voce>& ordinate, std::size_t massimo)
{
    return std::min(massimo, ordinate.size());
}
// the first items tied with the first one, at most `massimo`;
inline std::size_t PariAlPrimo(const std::vector<Voce>& ordinate, std::size_t massimo)
{
    std::size_t n = 0;
    while (n < ordinate.size() && n < massimo && ordinate[n].PariA(ordinate[0])) ++n;
    return n;
}
// the first `primi` items, then those that follow while tied with item number `perno`
// (1-based), at most `massimo` in all; with fewer than `perno` items, the first `primi`.
inline std::size_t PrimiEPariA(const std::vector<Voce>& ordinate, std::size_t primi, std::size_t perno,
                               std::size_t massimo)
{
    std::size_t n = std::min(primi, ordinate.size());
    if (perno == 0 || ordinate.size() < perno) return n;
    while (n < ordinate.size() && n < massimo && ordinate[n].PariA(ordinate[perno - 1])) ++n;
    return n;
}

} // namespace Classifica
