#include "riferimenti/MultiruotaLetterale.h"

namespace Riferimento {

using namespace Multiruota;

std::vector<RigaNumeri> NonSfaldatiLetterale(const Archivio& archivio, const OpzioniNonSfaldati& o)
{
    std::vector<RigaNumeri> righe;
    const std::int32_t D = o.riferimento;
    std::int32_t inizio = D - o.estrazioni;
    if (inizio < 1) inizio = 1;
    const std::int32_t ultima = o.tipo == Tipo::Ambate ? D - 1 : D;
    for (std::int32_t r = inizio; r <= ultima; ++r) {
        const RecordEstrazione& rr = archivio[static_cast<std::size_t>(r - 1)];
        const Cinquina c = NumeriRuota(rr, o.ruota);
        if (c[0] < 1 || c[0] > 90) continue;
        for (const Formazione& f : Formazioni(c, o.tipo)) {
            bool sfaldata = false;
            for (std::int32_t s = r + 1; s <= D && !sfaldata; ++s)
                for (int w = 1; w <= 11 && !sfaldata; ++w)
                    sfaldata = Presente(f, o.tipo, archivio[static_cast<std::size_t>(s - 1)], w);
            if (!sfaldata) righe.push_back(RigaNonSfaldata(rr, r, o, f));
        }
    }
    return righe;
}

} // namespace Riferimento
