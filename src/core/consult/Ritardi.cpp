/*
 * Walks back from draw da, one draw per step. Each number's delay is the count of non-empty draws
 * read before it first appears.
 */
#include "core/consult/Ritardi.h"

#include <algorithm>

#include "core/archive/Archivi.h"

namespace Consulta {

RitardiRuota ScansioneRitardi(const Archivi::ArchivioLotto& archivio, int ruota, std::int32_t da)
{
    RitardiRuota r;
    if (da < 1 || da > archivio.Numero()) return r;
    std::array<bool, 91> visto{};
    int visti = 0;
    std::int64_t contati = 0;
    std::int32_t k = 0, base = 0;
    for (;;) {
        // The test runs only at k = 100, 110, 120 and so on, each time before the draw da - k is
        // read.
        if (k == base + 100) {
            if (visti == 90) break;
            base += 10;
        }
        const Archivi::RecordEstrazione& e = archivio.Leggi(da - k);
        bool vuota = false;
        for (int p = 1; p <= 5; ++p) {
            const int n = e.Numero(ruota, p);
            // A zero ends the draw's scan: numbers before it still count as seen, but the draw
            // adds nothing to contati.
            if (n == 0) {
                vuota = true;
                break;
            }
            if (!visto[static_cast<std::size_t>(n)]) {
                visto[static_cast<std::size_t>(n)] = true;
                ++visti;
                r.ritardo[static_cast<std::size_t>(n)] = contati;
            }
        }
        if (!vuota) ++contati;
        ++k;
        // With da = 5 the loop reads draws 5 to 1 and stops with k = 5.
        if (k >= da) break;
    }
    for (int n = 1; n <= 90; ++n)
        if (!visto[static_cast<std::size_t>(n)]) r.ritardo[static_cast<std::size_t>(n)] = contati;
    r.letti = k;
    return r;
}

} // namespace Consulta
