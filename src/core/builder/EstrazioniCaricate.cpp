/*
 * Copies a range of archive records into the flat tables of EstrazioniCaricate. The range is
 * clamped to the archive. Each record's 55 numbers are copied in one block and its year index is
 * stored. Its restriction result is stored only when some restriction is on.
 */
#include "core/builder/EstrazioniCaricate.h"

#include <algorithm>
#include <cstring>

#include "core/app/modSettaggiRestrizioni.h"

namespace Costruttore {

EstrazioniCaricate CaricaEstrazioni(const Archivi::ArchivioLotto& archivio, std::int32_t inizio, std::int32_t fine)
{
    EstrazioniCaricate e;
    // Set even when nothing loads, so the archive's count at loading is always recorded.
    e.numeroArchivio_ = archivio.Numero();
    inizio = std::max<std::int32_t>(inizio, 1);
    fine = std::min(fine, archivio.Numero());
    // An empty range leaves inizio_ 1 and fine_ 0, so Caricata is false for every record.
    if (inizio > fine) return e;
    e.inizio_ = inizio;
    e.fine_ = fine;

    const auto quanti = static_cast<std::size_t>(fine - inizio + 1);
    e.numeri_.resize(quanti * EstrazioniCaricate::NumeriPerRecord);
    // Every record starts valid; the filter overwrites this only when restrictions are on.
    e.valida_.assign(quanti, 1);
    e.indiceAnno_.resize(quanti);

    // Restrictions are in force when any of the three switches is not "N".
    const bool restrizioni = modSettaggi::RestrizioneGiorno != "N" || modSettaggi::RestrizioneMese != "N" ||
                             modSettaggi::RestrizionePeriodo != "N";
    const modSettaggi::FiltroRestrizioni filtro;

    // The loop walks the records by advancing this pointer, so records inizio..fine must lie one
    // after another in memory.
    const Archivi::RecordEstrazione* r = &archivio.Leggi(inizio);
    std::uint8_t* numeri = e.numeri_.data();
    for (std::size_t i = 0; i < quanti; ++i, ++r, numeri += EstrazioniCaricate::NumeriPerRecord) {
        std::memcpy(numeri, r->Ruote.data(), EstrazioniCaricate::NumeriPerRecord);
        e.indiceAnno_[i] = r->NumeroAnno;
        if (restrizioni) e.valida_[i] = filtro.Passa(r->Data.data(), r->GiornoSettimana);
    }
    return e;
}

} // namespace Costruttore
