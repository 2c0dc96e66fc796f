#include "core/archive/SuperEnalotto.h"

#include <algorithm>

#include "core/archive/Archivi.h"

namespace SuperEnalotto {

std::int32_t NumeroEstrazioni() { return Archivi::ArchivioSuper().Numero(); }

EstrazioneSuper LeggiEstrazione(std::int32_t n)
{
    EstrazioneSuper e;
    const auto& a = Archivi::ArchivioSuper();
    // Nothing to read outside the archive: an incomplete draw, not a fault of the caller's loop.
    if (n < 1 || n > a.Numero()) return e;
    e.Record = a.Leggi(n);
    e.NumeroConcorso = std::to_string(e.Record.NumeroAnno);
    e.DataConcorso = e.Record.DataTesto();
    for (int i = 1; i <= 6; ++i) {
        e.NumeriEstratti[i] = e.Record.Numeri[i - 1];
        if (e.NumeriEstratti[i] == 0) return e;
    }
    e.NumeriEstratti[7] = e.Record.Jolly;
    e.NumeriEstratti[8] = e.Record.Superstar;
    const bool jolly = e.Record.Jolly > 0, superstar = e.Record.Superstar > 0;
    e.Esito = jolly && superstar ? 4 : superstar ? 3 : jolly ? 2 : 1;
    return e;
}

} // namespace SuperEnalotto
