#pragma once
// The draws of a search period as the searches read them: the 55 numbers of each
// record in the archive's own layout (index (ruota - 1) * 5 + posizione - 1), whether
// the record passes the user's search restrictions, and its number within the year.
// Built in one pass over the archive in memory; every search and verification reads
// draws only through it.
#include <cstdint>
#include <vector>

#include "core/archive/Archivi.h"

namespace Costruttore {

class EstrazioniCaricate {
public:
    static constexpr int NumeriPerRecord = Archivi::NumeriPerEstrazione;   // 55

    // First and last record loaded (Inizio() > Fine() when nothing was loaded).
    std::int32_t Inizio() const { return inizio_; }
    std::int32_t Fine() const { return fine_; }
    // Draw count of the archive when they were loaded.
    std::int32_t NumeroArchivio() const { return numeroArchivio_; }
    bool Caricata(std::int32_t record) const { return record >= inizio_ && record <= fine_; }

    // Number at posizione 1..5 of ruota 1..11 in the record; 0 for an empty position and
    // for any record outside the loaded ones.
    int Numero(int posizione, int ruota, std::int32_t record) const
    {
        return Riga(record)[(ruota - 1) * 5 + (posizione - 1)];
    }
    // The 55 numbers of a record; a row of zeros outside the loaded records.
    const std::uint8_t* Riga(std::int32_t record) const
    {
        return Caricata(record) ? &numeri_[static_cast<std::size_t>(record - inizio_) * NumeriPerRecord] : Zeri;
    }
    // The record passes the search restrictions; false outside the loaded records.
    bool Valida(std::int32_t record) const { return Caricata(record) && valida_[Pos(record)] != 0; }
    // The record's number within its year; 0 outside the loaded records.
    int IndiceAnno(std::int32_t record) const { return Caricata(record) ? indiceAnno_[Pos(record)] : 0; }

private:
    friend EstrazioniCaricate CaricaEstrazioni(const Archivi::ArchivioLotto&, std::int32_t, std::int32_t);
    std::size_t Pos(std::int32_t record) const { return static_cast<std::size_t>(record - inizio_); }

    static constexpr std::uint8_t Zeri[NumeriPerRecord] = {};
    std::int32_t inizio_ = 1, fine_ = 0, numeroArchivio_ = 0;
    std::vector<std::uint8_t> numeri_;      // record-major, 55 a record, from Inizio()
    std::vector<std::uint8_t> valida_;
    std::vector<std::uint8_t> indiceAnno_;
};

// Loads records inizio..fine (kept within 1..archive count). Restrictions apply when a
// day, month or period restriction is on (modSettaggi::RestrizioneGiorno/Mese/Periodo
// not "N"), with the test of modSettaggi::RispettaRestrizioni; otherwise every loaded
// record is valid. inizio > fine loads nothing.
EstrazioniCaricate CaricaEstrazioni(const Archivi::ArchivioLotto& archivio, std::int32_t inizio, std::int32_t fine);

} // namespace Costruttore
