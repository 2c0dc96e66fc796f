#pragma once
// The loading of a period's draws written the plain way, as the yardstick of
// Costruttore::CaricaEstrazioni: three arrays re-created for records 0..N, the numbers
// as 16-bit values by position 0..5, wheel 0..11 and record (position outermost), and
// for each record of the period the restriction test on the record's date text and
// weekday digit.
#include <cstdint>
#include <string>
#include <vector>

#include "core/app/modSettaggiRestrizioni.h"
#include "core/archive/Archivi.h"

namespace Riferimento {

struct EstrazioniLetterali {
    std::int32_t N = 0;
    std::vector<std::int16_t> NumeriEstratti;   // (posizione * 12 + ruota) * (N + 1) + record
    std::vector<bool> EstrazioneValida;
    std::vector<std::int16_t> IndiceAnno;

    std::int16_t Numero(int posizione, int ruota, std::int32_t record) const
    {
        return NumeriEstratti[(static_cast<std::size_t>(posizione) * 12 + static_cast<std::size_t>(ruota)) *
                                  static_cast<std::size_t>(N + 1) +
                              static_cast<std::size_t>(record)];
    }
};

inline void CaricaEstrazioni(const Archivi::ArchivioLotto& archivio, std::int32_t Inizio, std::int32_t Fine,
                             EstrazioniLetterali& e)
{
    e.N = archivio.Numero();
    const auto righe = static_cast<std::size_t>(e.N) + 1;
    e.NumeriEstratti.assign(6 * 12 * righe, 0);
    e.EstrazioneValida.assign(righe, false);
    e.IndiceAnno.assign(righe, 0);

    const bool restrizioni = modSettaggi::RestrizioneGiorno != "N" || modSettaggi::RestrizioneMese != "N" ||
                             modSettaggi::RestrizionePeriodo != "N";
    for (std::int32_t r = Inizio; r <= Fine; ++r) {
        const Archivi::RecordEstrazione rec = archivio.Leggi(r);
        const auto k = static_cast<std::size_t>(r);
        e.EstrazioneValida[k] = restrizioni ? modSettaggi::RispettaRestrizioni(std::string(rec.Data.data(), 8),
                                                                               std::string(1, rec.GiornoSettimana))
                                            : true;
        e.IndiceAnno[k] = rec.NumeroAnno;
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                e.NumeriEstratti[(static_cast<std::size_t>(p) * 12 + static_cast<std::size_t>(w)) * righe + k] =
                    static_cast<std::int16_t>(rec.Numero(w, p));
    }
}

} // namespace Riferimento
