#pragma once
// A search of the builder on the shipped archive timed beside its plain reference in the
// same run, in a program folder of its own (see MisuraBench.h for the counters). Any
// difference in the occurrence rows, the result items or the labels stops the benchmark
// with an error. For the benchmark programs only.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/builder/engines/Motore.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/MisuraBench.h"

namespace Riferimento {

// cartella: a name for the program folder; dati: the folder of the shipped Archivi/.
template <class Letterale, class Motore>
void Confronta(benchmark::State& state, const std::string& cartella, const std::filesystem::path& dati,
               const Costruttore::OpzioniCostruttore& o, bool conPosizioniValidita, Letterale letterale, Motore motore)
{
    const CartellaTemporanea programma(dati, cartella);
    if (!programma.Errore().empty()) {
        Fallisci(state, programma.Errore());
        return;
    }
    MisuraConRiferimento(
        state, Costruttore::ValidaRicerca(o, conPosizioniValidita),
        [&](const Costruttore::ContestoRicerca& c) { return motore(c, Avanzamento{}); },
        [&](const Costruttore::ContestoRicerca& c) { return letterale(c); });
}

} // namespace Riferimento
