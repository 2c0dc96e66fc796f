#pragma once
// What the engine tests of the builder share: a search run as the window runs it
// (validated options, the period's draws, the monthly indexes) and the options of the
// fixtures of random draws.
#include <gtest/gtest.h>

#include <functional>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/engines/Motore.h"

namespace Prova {

class RicercaCostruttore {
public:
    using Motore = Costruttore::RisultatoRicerca (*)(const Costruttore::ContestoRicerca&, const Avanzamento&);
    RicercaCostruttore() = default;
    // conPosizioniValidita: the ambata searches also validate the validity positions.
    RicercaCostruttore(Motore motore, bool conPosizioniValidita)
        : motore_(motore), conPosizioniValidita_(conPosizioniValidita)
    {
    }

    Costruttore::RisultatoRicerca Esegui(const Costruttore::OpzioniCostruttore& o, const Avanzamento& avanzamento = {})
    {
        Prepara(o, conPosizioniValidita_);
        return motore_(contesto, avanzamento);
    }

    // Validates the options and loads the period of the open archive into the context.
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

    Costruttore::EsitoValidazione esito;
    Costruttore::EstrazioniCaricate caricate;
    Costruttore::IndiciMensili indici;
    Costruttore::ContestoRicerca contesto;

private:
    Motore motore_ = nullptr;
    bool conPosizioniValidita_ = false;
};

// For the fixtures of random draws from 01/01/2025: number 7, 4 colpi, 01/01/2025 -
// 21/08/2025, 3 sortite when by sortite, every monthly index; the wheels are the test's.
inline Costruttore::OpzioniCostruttore OpzioniCasuali()
{
    Costruttore::OpzioniCostruttore o;
    o.Numero = "7";
    o.Colpi = "4";
    o.Dal = "01/01/2025";
    o.Al = "21/08/2025";
    o.Sortite = "3";
    o.IndiceMensileScelto = 22;
    return o;
}

// A variant of a search's options, for tables of cases.
struct CasoOpzioni {
    const char* nome;
    std::function<void(Costruttore::OpzioniCostruttore&)> cambia;
};

} // namespace Prova
