#pragma once
// A builder search on the shipped archive, for the benchmarks: a program folder of its own,
// the options validated, the period's draws loaded, the monthly indexes, the context an
// engine reads. Errore() says why it cannot run ("" when it can).
#include <string>

#include "CartellaTemporanea.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Motore.h"

class RicercaSpedita {
public:
    RicercaSpedita(const std::string& nome, const Costruttore::OpzioniCostruttore& o, bool conPosizioniValidita)
        : cartella_(nome)
    {
        if (!cartella_.Errore().empty()) {
            errore_ = cartella_.Errore();
            return;
        }
        esito_ = Costruttore::ValidaRicerca(o, conPosizioniValidita);
        if (!esito_.Valida) {
            errore_ = "opzioni rifiutate: " + esito_.Rifiuto.Messaggio;
            return;
        }
        const auto& archivio = Archivi::ArchivioEstrazioni();
        caricate_ = Costruttore::CaricaEstrazioni(archivio, esito_.Parametri.InizioPeriodo, esito_.Parametri.FinePeriodo);
        indici_ = Costruttore::CalcolaIndiceMese(archivio, "NNYNYNY");
        contesto_.Parametri = &esito_.Parametri;
        contesto_.Estrazioni = &caricate_;
        contesto_.Indici = &indici_;
    }
    RicercaSpedita(const RicercaSpedita&) = delete;
    RicercaSpedita& operator=(const RicercaSpedita&) = delete;

    const std::string& Errore() const { return errore_; }
    Costruttore::ContestoRicerca& Contesto() { return contesto_; }

private:
    CartellaTemporanea cartella_;
    std::string errore_;
    Costruttore::EsitoValidazione esito_;
    Costruttore::EstrazioniCaricate caricate_;
    Costruttore::IndiciMensili indici_;
    Costruttore::ContestoRicerca contesto_;
};
