/*
 * Builds the twenty 10eLotto numbers of a draw from its stored Lotto record. Deriva does the work
 * on one record, and CalcolaEstrazione reads record n from the open Lotto archive and copies the
 * result into a 1-based array.
 */
#include "core/archive/Mod10eLotto.h"

#include "core/archive/Archivi.h"

namespace Mod10eLotto {

int Deriva(const Archivi::RecordEstrazione& r, std::array<std::int32_t, 20>& numeri)
{
    // Index 1..90 holds whether a number is already counted; quanti counts distinct numbers, so a
    // number seen twice counts once.
    std::array<bool, 91> segnati{};
    int quanti = 0;
    auto segna = [&](int n) {
        if (!segnati[static_cast<std::size_t>(n)]) {
            segnati[static_cast<std::size_t>(n)] = true;
            ++quanti;
        }
    };
    // Picks the first and second numbers of wheels 1..10 in turn; any value outside 1..90 refuses
    // the whole draw.
    for (int ruota = 1; ruota <= 10; ++ruota)
        for (int p = 1; p <= 2; ++p) {
            const int n = r.Numero(ruota, p);
            if (n < 1 || n > 90) return -1;
            segna(n);
        }
    // While fewer than 20 numbers are distinct, more are taken wheel by wheel from position 3,
    // then 4, then 5. For example, two repeats among the first twenty leave 18, so picks 1 and 2
    // (wheels 1 and 2, position 3) are tried and, if new, k reaches 3 and 2 is returned.
    for (int k = 1;; ++k) {
        if (k > 30) return -1;
        if (quanti >= 20) {
            int i = 0;
            // Scanning 1..90 gives the twenty in ascending order.
            for (int n = 1; n <= 90 && i < 20; ++n)
                if (segnati[static_cast<std::size_t>(n)]) numeri[static_cast<std::size_t>(i++)] = n;
            return k - 1;
        }
        const int ruota = (k - 1) % 10 + 1;
        const int posizione = 3 + (k - 1) / 10;
        const int n = r.Numero(ruota, posizione);
        if (n < 1 || n > 90) return -1;
        segna(n);
    }
}

Estrazione10eLotto CalcolaEstrazione(std::int32_t n)
{
    Estrazione10eLotto e;
    const auto& a = Archivi::ArchivioEstrazioni();
    // n below 1 gives Esito 0 with all numbers zero, the same Esito as a draw needing no extra
    // picks.
    if (n < 1) return e;
    if (n > a.Numero()) {
        e.Esito = -1;
        return e;
    }
    std::array<std::int32_t, 20> numeri{};
    e.Esito = Deriva(a.Leggi(n), numeri);
    if (e.Esito >= 0)
        for (int i = 0; i < 20; ++i) e.NumeriEstratti[static_cast<std::size_t>(i + 1)] = numeri[static_cast<std::size_t>(i)];
    return e;
}

} // namespace Mod10eLotto
