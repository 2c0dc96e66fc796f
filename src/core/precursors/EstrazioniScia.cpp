/*
 * Builds a flat table of records for one source. Vuota fixes the source and the width, and Riserva
 * sizes three parallel arrays for records max(da, 1)..a, all zero and invalid. DaLotto, Da10eLotto
 * and DaSuperEnalotto cut a to the archive and fill each record's row of numbers, its mask and its
 * validity. Record r is row r - primo_, and that row's numbers start at index row * larghezza_.
 * Reads outside the table return the shared static zeri_ or the empty mask, so callers need no
 * range check. Crea picks the builder by source.
 */
#include "core/precursors/EstrazioniScia.h"

#include <algorithm>

#include "core/archive/Archivi.h"
#include "core/archive/Mod10eLotto.h"

namespace Precursori {

const Maschera90 EstrazioniScia::vuota_{};
const std::array<std::uint8_t, 20> EstrazioniScia::zeri_{};

EstrazioniScia EstrazioniScia::Vuota(FonteScia fonte, int larghezza, std::int32_t da, std::int32_t a)
{
    EstrazioniScia e;
    e.fonte_ = fonte;
    e.larghezza_ = larghezza;
    // da -3 with a 5 gives records 1..5.
    e.Riserva(std::max(da, 1), a);
    return e;
}

void EstrazioniScia::Riserva(std::int32_t da, std::int32_t a)
{
    primo_ = da;
    // When a is below da there are no rows, and Ultimo() is then primo_ - 1.
    const std::size_t n = a >= da ? static_cast<std::size_t>(a - da + 1) : 0;
    numeri_.assign(n * static_cast<std::size_t>(larghezza_), 0);
    valida_.assign(n, 0);
    maschere_.assign(n, Maschera90{});
}

EstrazioniScia EstrazioniScia::DaLotto(const Archivi::ArchivioLotto& lotto, int ruota, std::int32_t da, std::int32_t a)
{
    EstrazioniScia e = Vuota(FonteScia::Lotto, 5, da, std::min(a, lotto.Numero()));
    // A wheel outside 1..11 keeps the whole range with no numbers, so every record is invalid.
    if (ruota < 1 || ruota > 11) return e;
    for (std::int32_t r = e.Primo(); r <= e.Ultimo(); ++r) {
        const auto& rec = lotto.Leggi(r);
        const std::size_t i = e.Indice(r);
        for (int p = 1; p <= 5; ++p) {
            const int n = rec.Numero(ruota, p);
            // Values outside 1..90 are stored as 0 and left out of the mask.
            const int v = n >= 1 && n <= 90 ? n : 0;
            e.numeri_[i * 5 + static_cast<std::size_t>(p - 1)] = static_cast<std::uint8_t>(v);
            if (v) e.maschere_[i].Metti(v);
        }
        // Validity rests on the first position only; a 0 in a later position is stored as a 0 in a
        // valid row.
        e.valida_[i] = e.numeri_[i * 5] != 0;
    }
    return e;
}

EstrazioniScia EstrazioniScia::Da10eLotto(const Archivi::ArchivioLotto& lotto, std::int32_t da, std::int32_t a)
{
    EstrazioniScia e = Vuota(FonteScia::DieciELotto, 20, da, std::min(a, lotto.Numero()));
    std::array<std::int32_t, 20> venti{};
    for (std::int32_t r = e.Primo(); r <= e.Ultimo(); ++r) {
        // A record whose 10eLotto draw cannot be derived keeps a row of zeros and stays invalid.
        if (Mod10eLotto::Deriva(lotto.Leggi(r), venti) < 0) continue;   // no 10eLotto draw: no numbers
        const std::size_t i = e.Indice(r);
        for (std::size_t k = 0; k < 20; ++k) {
            e.numeri_[i * 20 + k] = static_cast<std::uint8_t>(venti[k]);
            e.maschere_[i].Metti(venti[k]);
        }
        e.valida_[i] = 1;
    }
    return e;
}

EstrazioniScia EstrazioniScia::DaSuperEnalotto(const Archivi::ArchivioSuperEnalotto& super, std::int32_t da,
                                               std::int32_t a)
{
    EstrazioniScia e = Vuota(FonteScia::SuperEnalotto, 6, da, std::min(a, super.Numero()));
    for (std::int32_t r = e.Primo(); r <= e.Ultimo(); ++r) {
        const auto& rec = super.Leggi(r);
        const std::size_t i = e.Indice(r);
        // Read as the archive's reader reads a draw: the numbers up to the first missing one.
        bool completa = true;
        for (std::size_t p = 0; p < 6; ++p) {
            const int n = rec.Numeri[p];
            if (n < 1 || n > 90) {
                completa = false;
                break;
            }
            e.numeri_[i * 6 + p] = static_cast<std::uint8_t>(n);
            e.maschere_[i].Metti(n);
        }
        // An incomplete draw keeps the numbers before its first bad one in its row and mask, so
        // MascheraVerifica hides invalid SuperEnalotto rows.
        e.valida_[i] = completa;
    }
    return e;
}

EstrazioniScia EstrazioniScia::Crea(FonteScia fonte, const Archivi::ArchivioLotto& lotto,
                                    const Archivi::ArchivioSuperEnalotto& super, int ruota, std::int32_t da,
                                    std::int32_t a)
{
    switch (fonte) {
    case FonteScia::Lotto: return DaLotto(lotto, ruota, da, a);
    case FonteScia::DieciELotto: return Da10eLotto(lotto, da, a);
    // SuperEnalotto, and any value not listed, falls through to DaSuperEnalotto.
    case FonteScia::SuperEnalotto: break;
    }
    return DaSuperEnalotto(super, da, a);
}

const std::uint8_t* EstrazioniScia::Numeri(std::int32_t r) const
{
    // zeri_ holds 20 zeros, enough for the widest source.
    if (!Dentro(r)) return zeri_.data();
    return numeri_.data() + Indice(r) * static_cast<std::size_t>(larghezza_);
}

const Maschera90& EstrazioniScia::Maschera(std::int32_t r) const
{
    return Dentro(r) ? maschere_[Indice(r)] : vuota_;
}

const Maschera90& EstrazioniScia::MascheraVerifica(std::int32_t r) const
{
    // Only the SuperEnalotto source hides invalid rows; for Lotto and 10eLotto an invalid row's
    // numbers still count.
    if (fonte_ == FonteScia::SuperEnalotto && !Valida(r)) return vuota_;
    return Maschera(r);
}

std::string DataRecord(FonteScia fonte, const Archivi::ArchivioLotto& lotto, const Archivi::ArchivioSuperEnalotto& super,
                       std::int32_t r)
{
    if (fonte == FonteScia::SuperEnalotto) {
        if (super.Numero() < 1) return {};
        // Clamped so that r = 0 reads record 1 and an r past the end reads the last record; an
        // empty archive gives an empty string.
        return super.Leggi(std::clamp(r, 1, super.Numero())).DataTesto();
    }
    if (lotto.Numero() < 1) return {};
    return lotto.Leggi(std::clamp(r, 1, lotto.Numero())).DataTesto();
}

std::int32_t UltimoRecord(FonteScia fonte, const Archivi::ArchivioLotto& lotto,
                          const Archivi::ArchivioSuperEnalotto& super)
{
    return fonte == FonteScia::SuperEnalotto ? super.Numero() : lotto.Numero();
}

} // namespace Precursori
