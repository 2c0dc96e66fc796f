#pragma once
// What a verification reads, on the shipped archive: the draws of a period loaded, the
// monthly indexes, the ten regional wheels for search and play, 9 colpi.
#include <filesystem>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/Verifica.h"

struct StatoVerifica {
    // The period: the last `estrazioni` draws of the archive (0: the whole archive).
    explicit StatoVerifica(std::int32_t estrazioni = 0)
    {
        const std::filesystem::path cartella = std::filesystem::path(STELLVORO_DATI) / "Archivi";
        Lotto::InizializzaRuote();
        archivio.ApriEstrazioni(cartella / Archivi::FileEstrazioni);
        archivio.ApriAnni(cartella / Archivi::FileAnni);
        fine = archivio.Numero();
        inizio = estrazioni > 0 ? fine - estrazioni + 1 : 1;
        caricate = Costruttore::CaricaEstrazioni(archivio, inizio, fine);
        indici = Costruttore::CalcolaIndiceMese(archivio, "NNYNYNY");
        for (int w = 1; w <= 10; ++w) dati.RuoteRicerca[w] = dati.RuoteGioco[w] = true;
        dati.Archivio = &archivio;
        dati.Caricate = &caricate;
        dati.Indici = &indici;
        dati.Terzine = &terzine;
        opzioni.Colpi = 9;
        opzioni.InizioPeriodo = inizio;
        opzioni.FinePeriodo = fine;
    }
    // The verification's inputs point into the object itself.
    StatoVerifica(const StatoVerifica&) = delete;
    StatoVerifica& operator=(const StatoVerifica&) = delete;

    Archivi::ArchivioLotto archivio;
    std::int32_t inizio = 1, fine = 0;
    Costruttore::EstrazioniCaricate caricate;
    Costruttore::IndiciMensili indici;
    Costruttore::TabellaTerzine terzine{};
    Costruttore::DatiVerifica dati;
    Costruttore::OpzioniVerifica opzioni;
};
