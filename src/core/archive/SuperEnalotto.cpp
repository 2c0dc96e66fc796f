#include "core/archive/SuperEnalotto.h"

#include <algorithm>

#include "core/archive/Archivi.h"

namespace SuperEnalotto {

std::int32_t NumeroEstrazioni() { return Archivi::ArchivioSuper().Numero(); }

int LeggiEstrazione(std::int32_t n)
{
    NumeriEstratti.fill(0);
    const auto& a = Archivi::ArchivioSuper();
    if (n < 1 || n > a.Numero()) {
        // Nothing to read: an incomplete draw, not a fault of the caller's loop.
        Record = {};
        NumeroConcorso.clear();
        DataConcorso.clear();
        return 0;
    }
    Record = a.Leggi(n);
    NumeroConcorso = std::to_string(Record.NumeroAnno);
    DataConcorso = Record.DataTesto();
    for (int i = 1; i <= 6; ++i) {
        NumeriEstratti[i] = Record.Numeri[i - 1];
        if (NumeriEstratti[i] == 0) return 0;
    }
    NumeriEstratti[7] = Record.Jolly;
    NumeriEstratti[8] = Record.Superstar;
    const bool jolly = Record.Jolly > 0, superstar = Record.Superstar > 0;
    if (jolly && superstar) return 4;
    if (superstar) return 3;
    if (jolly) return 2;
    return 1;
}

} // namespace SuperEnalotto
