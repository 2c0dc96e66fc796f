/*
 * Computes, for every archive record, its ordinal within its month and whether it closes that
 * month, and tests records against the chosen monthly index. One forward pass compares each
 * record's month with the running one. A change of month marks the previous record as last. The
 * newest record is settled by asking for the next proposed draw date.
 */
#include "core/builder/IndiciMensili.h"

#include "core/archive/InserimentoEstrazioni.h"
#include "core/builder/EstrazioniCaricate.h"

namespace Costruttore {

int IndiciMensili::Indice(std::int32_t record) const
{
    // The tables have N+1 entries, so record numbers index them directly.
    return record >= 1 && record <= Numero() ? IndiceMese[static_cast<std::size_t>(record)] : 0;
}

bool IndiciMensili::Ultima(std::int32_t record) const
{
    return record >= 1 && record <= Numero() && UltimaDelMese[static_cast<std::size_t>(record)];
}

std::string IndiciMensili::Etichetta(std::int32_t record) const
{
    return Ultima(record) ? "U" : std::to_string(Indice(record));
}

IndiciMensili CalcolaIndiceMese(const Archivi::ArchivioLotto& archivio, const std::string& giorniEstrazione)
{
    const std::int32_t n = archivio.Numero();
    IndiciMensili i;
    // Sized N+1 even for an empty archive, so Numero() gives 0 and every reader returns 0 or
    // false.
    i.IndiceMese.assign(static_cast<std::size_t>(n) + 1, 0);
    i.UltimaDelMese.assign(static_cast<std::size_t>(n) + 1, false);
    if (n < 1) return i;

    // The month number of a record, from its stored date (DDMMYYYY); the year plays no part.
    const auto mese = [&](std::int32_t r) {
        const auto& d = archivio.Leggi(r).Data;
        // Characters 2 and 3, counting from 0, are the month digits of DDMMYYYY.
        return (d[2] - '0') * 10 + (d[3] - '0');
    };
    // Seeding m with record 1's month gives record 1 index 1 without a special case.
    int m = mese(1), c = 0;
    for (std::int32_t r = 1; r <= n; ++r) {
        const int mr = mese(r);
        const auto k = static_cast<std::size_t>(r);
        if (mr == m) {
            i.IndiceMese[k] = static_cast<std::int16_t>(++c);
        } else {
            m = mr;
            c = 1;
            // k - 1 is at least 1 here, because record 1 always matches m.
            i.UltimaDelMese[k - 1] = true;
            i.IndiceMese[k] = 1;
        }
    }

    // The newest draw closes its month when the next draw day falls in another month.
    const auto& ultima = archivio.Leggi(n);
    // A newest record without a calendar date is left not-last.
    if (const auto d = ultima.DataCalendario()) {
        const auto prossima = InserimentoEstrazioni::ProponiEstrazione(*d, ultima.NumeroAnno, giorniEstrazione);
        if (prossima.data.mese != d->mese) i.UltimaDelMese[static_cast<std::size_t>(n)] = true;
    }
    return i;
}

IndiciMensili CalcolaIndiceMese(const Archivi::ArchivioLotto& archivio)
{
    return CalcolaIndiceMese(archivio, InserimentoEstrazioni::LeggiGiorniEstrazione());
}

bool EstrazioneDaEsaminare(const EstrazioniCaricate& estrazioni, const IndiciMensili& indici, int indiceMensileScelto,
                           std::int32_t d)
{
    if (!estrazioni.Valida(d)) return false;
    // Choice 0 means the last draw of the month, so the test is Ultima rather than an index of 0.
    if (indiceMensileScelto == 0) return indici.Ultima(d);
    // 22 or more accepts any valid record; a choice of 3 takes only the third draw of each month.
    return indiceMensileScelto >= 22 || indici.Indice(d) == indiceMensileScelto;
}

} // namespace Costruttore
