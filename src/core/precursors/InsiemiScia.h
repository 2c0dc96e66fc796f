#pragma once
// Sets of records as bitsets over the range of an EstrazioniScia table, and the
// operations every precursor trail is made of:
//   - O(x), the occurrence set of a number (optionally only at chosen positions of the
//     draw), of a pair, of "at least k of these numbers": the valid records that hold it;
//   - W(x), the first-sighting window set of a number: the records whose previous P
//     records hold it, that is O(x) shifted by 1..P and OR-ed. A window is cut at the
//     table's first record, and a record without numbers still takes its place in it;
//   - the per-sighting count: sum over d = 1..P of |T ∩ O(x) shifted by d|, for the
//     precursors counted at every sighting rather than once per occurrence;
//   - |T ∩ W(x)| for x = 1..90.
// With T = N(t), the occurrences of t in the period, |N(t)| is the target's presences,
// |N(t) ∩ W(p)| the occurrences of t that p preceded, and |N(a) ∩ N(b) ∩ W(p)| the same
// for the pair a, b: the counting tables of the trail, one popcount per word.
#include <array>
#include <cstdint>
#include <vector>

#include "core/precursors/EstrazioniScia.h"

namespace Precursori {

// A set of records primo .. primo + 64·words - 1.
class InsiemeRecord {
public:
    InsiemeRecord() = default;
    InsiemeRecord(std::int32_t primo, std::int32_t ultimo);

    std::int32_t Primo() const { return primo_; }
    void Metti(std::int32_t r);
    bool Contiene(std::int32_t r) const;
    std::int32_t Conta() const;
    bool Vuoto() const;
    // Keeps only the records da..a.
    InsiemeRecord Tagliato(std::int32_t da, std::int32_t a) const;
    // Record r moves to r + d (d >= 0); what passes the end is lost.
    InsiemeRecord Spostato(int d) const;
    InsiemeRecord& operator&=(const InsiemeRecord& o);
    InsiemeRecord& operator|=(const InsiemeRecord& o);
    friend InsiemeRecord operator&(InsiemeRecord a, const InsiemeRecord& b) { return a &= b; }
    friend InsiemeRecord operator|(InsiemeRecord a, const InsiemeRecord& b) { return a |= b; }
    bool operator==(const InsiemeRecord& o) const = default;

    // The records in ascending order.
    std::vector<std::int32_t> Records() const;

    const std::vector<std::uint64_t>& Parole() const { return parole_; }

private:
    std::int32_t primo_ = 1;
    std::vector<std::uint64_t> parole_;
};

// |a ∩ b| and |a ∩ b ∩ c| of sets over the same range.
std::int32_t ContaIntersezione(const InsiemeRecord& a, const InsiemeRecord& b);
std::int32_t ContaIntersezione(const InsiemeRecord& a, const InsiemeRecord& b, const InsiemeRecord& c);

class InsiemiScia {
public:
    explicit InsiemiScia(const EstrazioniScia& estrazioni);

    const EstrazioniScia& Estrazioni() const { return e_; }
    InsiemeRecord Vuoto() const { return InsiemeRecord(e_.Primo(), e_.Ultimo()); }
    // The records Primo() .. Ultimo() of the table that lie in da..a.
    InsiemeRecord Intervallo(std::int32_t da, std::int32_t a) const;

    // O(n): the valid records holding n.
    const InsiemeRecord& Occorrenze(int n) const { return occorrenze_[static_cast<std::size_t>(n)]; }
    // O(n) at the chosen positions only: bit p - 1 of `posizioni` chooses position p.
    InsiemeRecord Occorrenze(int n, std::uint32_t posizioni) const;
    // The valid records holding both a and b.
    InsiemeRecord OccorrenzeAmbo(int a, int b) const { return Occorrenze(a) & Occorrenze(b); }
    // The valid records holding at least k of the numbers.
    InsiemeRecord AlmenoK(const std::vector<int>& numeri, int k) const;

    // W(n) for a backward window of P records.
    InsiemeRecord FinestraAvvistamento(int n, int P) const { return Finestra(Occorrenze(n), P); }
    // The records whose previous P records hold a record of `occorrenze`.
    static InsiemeRecord Finestra(const InsiemeRecord& occorrenze, int P);
    // Sum over d = 1..P of |T ∩ occorrenze shifted by d|.
    static std::int32_t ConteggioPerAvvistamento(const InsiemeRecord& T, const InsiemeRecord& occorrenze, int P);
    // |T ∩ W(x)| for x = 1..90 (element 0 unused).
    static std::array<std::int32_t, 91> Conteggi(const InsiemeRecord& T, const std::array<InsiemeRecord, 91>& W);

private:
    const EstrazioniScia& e_;
    std::array<InsiemeRecord, 91> occorrenze_;
};

} // namespace Precursori
