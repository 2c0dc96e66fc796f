#pragma once
// A builder search as the window runs it, for the engine tests: the options validated,
// the period's draws loaded, the monthly indexes, the context an engine reads.
#include <gtest/gtest.h>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Motore.h"

namespace Prova {

struct RicercaCostruttore {
    Costruttore::EsitoValidazione esito;
    Costruttore::EstrazioniCaricate caricate;
    Costruttore::IndiciMensili indici;
    Costruttore::ContestoRicerca contesto;

    // Validates the options (with the validity positions of the ambata searches when asked)
    // and loads the period of the open archive into the context.
    void Prepara(const Costruttore::OpzioniCostruttore& o, bool conPosizioniValidita)
    {
        esito = Costruttore::ValidaRicerca(o, conPosizioniValidita);
        EXPECT_TRUE(esito.Valida) << esito.Rifiuto.Messaggio;
        const auto& archivio = Archivi::ArchivioEstrazioni();
        caricate = Costruttore::CaricaEstrazioni(archivio, esito.Parametri.InizioPeriodo, esito.Parametri.FinePeriodo);
        indici = Costruttore::CalcolaIndiceMese(archivio);
        contesto.Parametri = &esito.Parametri;
        contesto.Estrazioni = &caricate;
        contesto.Indici = &indici;
    }
};

} // namespace Prova
