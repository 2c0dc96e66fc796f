#include "core/app/modSettaggi.h"

#include "core/archive/Archivi.h"

namespace modSettaggi {

void CaricaPrimeEstrazioniRuote()
{
    const auto& a = Archivi::ArchivioEstrazioni();
    const std::int32_t n = a.Numero();
    for (int ruota = 1; ruota <= 11; ++ruota) {
        std::int32_t primo = n + 1;
        for (std::int32_t r = 1; r <= n; ++r)
            if (a.Leggi(r).RuotaPresente(ruota)) {
                primo = r;
                break;
            }
        PrimaEstrazioneRuota[static_cast<std::size_t>(ruota)] = primo;
    }
}

int FilterDigits(int KeyAscii)
{
    if (KeyAscii < 32 || (KeyAscii >= '0' && KeyAscii <= '9')) return KeyAscii;
    return 0;
}

} // namespace modSettaggi
