/*
 * Numbers each draw within its run of draws sharing a month and flags the last draw of each run.
 * The month comes from the two stored date digits only.
 */
#include "core/consult/IndiceMese.h"

#include "core/archive/Archivi.h"

namespace Consulta {

namespace {
// The month as the two stored digits give it (0 for a damaged date).
int Mese(const Archivi::RecordEstrazione& r)
{
    const char a = r.Data[2], b = r.Data[3];
    if (a < '0' || a > '9' || b < '0' || b > '9') return 0;
    return (a - '0') * 10 + (b - '0');
}
} // namespace

std::string IndiciMese::Etichetta(std::int32_t estrazione) const
{
    if (estrazione < 1 || estrazione > Numero()) return {};
    // The flag wins over the ordinal, so a month's closing draw shows "U", never its count.
    if (Ultima[static_cast<std::size_t>(estrazione)]) return "U";
    return std::to_string(Indice[static_cast<std::size_t>(estrazione)]);
}

IndiciMese CalcolaIndiceMese(const Archivi::ArchivioLotto& archivio)
{
    const std::int32_t n = archivio.Numero();
    IndiciMese t;
    t.Indice.assign(static_cast<std::size_t>(n) + 1, 0);
    t.Ultima.assign(static_cast<std::size_t>(n) + 1, 0);
    // An empty archive still gets one-entry tables, so Numero() answers 0.
    if (n < 1) return t;
    // Starting from draw 1's own month keeps draw 1 from closing a month; entry 0 is never set.
    int corrente = Mese(archivio.Leggi(1));
    int conta = 0;
    for (std::int32_t i = 1; i <= n; ++i) {
        const int mese = Mese(archivio.Leggi(i));
        if (mese != corrente) {
            corrente = mese;
            conta = 1;
            // A change at draw i closes the month at i - 1: months 3, 3, 4 give ordinals 1, 2, 1
            // and flag draw 2.
            t.Ultima[static_cast<std::size_t>(i - 1)] = 1;
        } else {
            ++conta;
        }
        t.Indice[static_cast<std::size_t>(i)] = conta;
    }
    return t;
}

} // namespace Consulta
