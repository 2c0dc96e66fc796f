#pragma once
// A builder search on the shipped archive, for the benchmarks: a program folder of its own,
// the options validated, the period's draws loaded, the monthly indexes, the context an
// engine reads. Errore() says why it cannot run ("" when it can).
#include <string>

#include "riferimenti/CartellaTemporanea.h"

class RicercaSpedita {
public:
    RicercaSpedita(const std::string& nome, const Costruttore::OpzioniCostruttore& o, bool conPosizioniValidita)
        : cartella_(STELLVORO_DATI, nome)
    {
        errore_ = cartella_.Errore();
        if (errore_.empty()) errore_ = ricerca_.Prepara(o, conPosizioniValidita);
    }
    RicercaSpedita(const RicercaSpedita&) = delete;
    RicercaSpedita& operator=(const RicercaSpedita&) = delete;

    const std::string& Errore() const { return errore_; }
    Costruttore::ContestoRicerca& Contesto() { return ricerca_.contesto; }

private:
    Riferimento::CartellaTemporanea cartella_;
    Riferimento::RicercaPronta ricerca_;
    std::string errore_;
};
