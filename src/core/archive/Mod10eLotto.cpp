#include "core/archive/Mod10eLotto.h"

#include "core/archive/Archivi.h"

namespace Mod10eLotto {

int Deriva(const Archivi::RecordEstrazione& r, std::array<std::int32_t, 20>& numeri)
{
    std::array<bool, 91> segnati{};
    int quanti = 0;
    auto segna = [&](int n) {
        if (!segnati[static_cast<std::size_t>(n)]) {
            segnati[static_cast<std::size_t>(n)] = true;
            ++quanti;
        }
    };
    for (int ruota = 1; ruota <= 10; ++ruota)
        for (int p = 1; p <= 2; ++p) {
            const int n = r.Numero(ruota, p);
            if (n < 1 || n > 90) return -1;
            segna(n);
        }
    for (int k = 1;; ++k) {
        if (k > 30) return -1;
        if (quanti >= 20) {
            int i = 0;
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

int CalcolaEstrazione(std::int32_t n)
{
    const auto& a = Archivi::ArchivioEstrazioni();
    if (n < 1) return 0;
    if (n > a.Numero()) return -1;
    std::array<std::int32_t, 20> numeri{};
    const int esito = Deriva(a.Leggi(n), numeri);
    if (esito >= 0)
        for (int i = 0; i < 20; ++i) NumeriEstratti[static_cast<std::size_t>(i + 1)] = numeri[static_cast<std::size_t>(i)];
    return esito;
}

} // namespace Mod10eLotto
