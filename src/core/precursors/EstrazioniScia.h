#pragma once
// The draws of one precursor run as a flat table, built once from the archives in
// memory for a range of records: per record its numbers in draw order (five of one
// Lotto wheel, the twenty of the 10eLotto draw, the six main SuperEnalotto numbers),
// whether the draw is valid, and its numbers as a 90-bit mask. The trails read draws
// here only: nothing re-reads a record or re-derives a 10eLotto draw per occurrence.
// A record outside the table reads as a draw without numbers.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Archivi {
class ArchivioLotto;
class ArchivioSuperEnalotto;
} // namespace Archivi

namespace Precursori {

// Where the numbers of a draw come from.
enum class FonteScia { Lotto, DieciELotto, SuperEnalotto };

// The numbers 1..90 as bits (bit n - 1 of the two words).
struct Maschera90 {
    std::uint64_t parte[2]{};

    void Metti(int n)
    {
        const int i = n - 1;
        parte[i >> 6] |= std::uint64_t{1} << (i & 63);
    }
    bool Contiene(int n) const
    {
        if (n < 1 || n > 90) return false;
        const int i = n - 1;
        return (parte[i >> 6] >> (i & 63)) & 1U;
    }
    bool Vuota() const { return (parte[0] | parte[1]) == 0; }
    Maschera90& operator|=(const Maschera90& o)
    {
        parte[0] |= o.parte[0];
        parte[1] |= o.parte[1];
        return *this;
    }
};

class EstrazioniScia {
public:
    // The draws of records da..a (bounded to the archive) of the chosen source; ruota
    // (1..11) is read for the Lotto source only.
    static EstrazioniScia Crea(FonteScia fonte, const Archivi::ArchivioLotto& lotto,
                               const Archivi::ArchivioSuperEnalotto& super, int ruota, std::int32_t da,
                               std::int32_t a);
    static EstrazioniScia DaLotto(const Archivi::ArchivioLotto& lotto, int ruota, std::int32_t da, std::int32_t a);
    static EstrazioniScia Da10eLotto(const Archivi::ArchivioLotto& lotto, std::int32_t da, std::int32_t a);
    static EstrazioniScia DaSuperEnalotto(const Archivi::ArchivioSuperEnalotto& super, std::int32_t da,
                                          std::int32_t a);

    FonteScia Fonte() const { return fonte_; }
    // The table's records: Primo() .. Ultimo(); empty when Ultimo() < Primo().
    std::int32_t Primo() const { return primo_; }
    std::int32_t Ultimo() const { return primo_ + static_cast<std::int32_t>(valida_.size()) - 1; }
    // Numbers per record in this source (5, 20 or 6).
    int Larghezza() const { return larghezza_; }

    bool Dentro(std::int32_t r) const { return r >= primo_ && r <= Ultimo(); }
    // A valid draw: it is an occurrence and gives precursors (the Lotto wheel's first
    // number is not 0, the 10eLotto draw can be derived, all six SuperEnalotto numbers).
    bool Valida(std::int32_t r) const { return Dentro(r) && valida_[Indice(r)] != 0; }
    // The numbers of record r in draw order, Larghezza() of them (0 = no number there).
    const std::uint8_t* Numeri(std::int32_t r) const;
    // The numbers the record shows, valid or not: the delays count them.
    const Maschera90& Maschera(std::int32_t r) const;
    // The numbers the verification window and the pair delays read: the SuperEnalotto
    // reads valid draws only, the other sources every number shown.
    const Maschera90& MascheraVerifica(std::int32_t r) const;

private:
    std::size_t Indice(std::int32_t r) const { return static_cast<std::size_t>(r - primo_); }
    // A table of records max(1, da) .. a without numbers.
    static EstrazioniScia Vuota(FonteScia fonte, int larghezza, std::int32_t da, std::int32_t a);
    void Riserva(std::int32_t da, std::int32_t a);

    FonteScia fonte_ = FonteScia::Lotto;
    std::int32_t primo_ = 1;
    int larghezza_ = 5;
    std::vector<std::uint8_t> numeri_;
    std::vector<std::uint8_t> valida_;
    std::vector<Maschera90> maschere_;
    static const Maschera90 vuota_;
    static const std::array<std::uint8_t, 20> zeri_;
};

// The date of record r of the source's archive ("dd/MM/yyyy"), the number bounded to
// the archive as the program's date service does.
std::string DataRecord(FonteScia fonte, const Archivi::ArchivioLotto& lotto, const Archivi::ArchivioSuperEnalotto& super,
                       std::int32_t r);
// The last record of the source's archive.
std::int32_t UltimoRecord(FonteScia fonte, const Archivi::ArchivioLotto& lotto,
                          const Archivi::ArchivioSuperEnalotto& super);

} // namespace Precursori
