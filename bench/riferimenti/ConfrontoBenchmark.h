#pragma once
// A search of the builder on the shipped archive timed beside its plain reference in the
// same run: "rapporto" is the plain time over ours, "riferimento_s" the plain time of one
// run. Any difference in the occurrence rows, the result items (texts and codes, in order)
// or the two labels stops the benchmark with an error. For the benchmark programs only.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/Confronto.h"

namespace Riferimento {

// cartella: a name for the program folder; dati: the folder of the shipped Archivi/.
template <class Letterale, class Motore>
void Confronta(benchmark::State& state, const std::string& cartella, const std::filesystem::path& dati,
               const Costruttore::OpzioniCostruttore& o, bool conPosizioniValidita, Letterale letterale, Motore motore)
{
    using namespace Costruttore;
    const CartellaTemporanea programma(cartella, dati);
    if (!programma.Errore().empty()) {
        state.SkipWithError(programma.Errore().c_str());
        return;
    }
    const auto esito = ValidaRicerca(o, conPosizioniValidita);
    if (!esito.Valida) {
        state.SkipWithError(("opzioni rifiutate: " + esito.Rifiuto.Messaggio).c_str());
        return;
    }
    const auto& archivio = Archivi::ArchivioEstrazioni();
    const auto caricate = CaricaEstrazioni(archivio, esito.Parametri.InizioPeriodo, esito.Parametri.FinePeriodo);
    const auto indici = CalcolaIndiceMese(archivio, "NNYNYNY");
    ContestoRicerca c;
    c.Parametri = &esito.Parametri;
    c.Estrazioni = &caricate;
    c.Indici = &indici;

    using Orologio = std::chrono::steady_clock;
    double riferimento = 0, nostro = 0;
    std::size_t sortite = 0, risultati = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        const auto rif = letterale(c);
        const auto t1 = Orologio::now();
        const auto r = motore(c, Avanzamento{});
        const auto t2 = Orologio::now();
        if (const auto d = Differenza(r, rif); !d.empty()) {
            state.SkipWithError(("risultato diverso dal riferimento, " + d).c_str());
            return;
        }
        sortite = r.Uscite.size();
        risultati = r.Risultati.size();
        riferimento += std::chrono::duration<double>(t1 - t0).count();
        nostro += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (nostro > 0) state.counters["rapporto"] = riferimento / nostro;
    state.counters["riferimento_s"] = riferimento / static_cast<double>(state.iterations());
    state.counters["sortite"] = static_cast<double>(sortite);
    state.counters["risultati"] = static_cast<double>(risultati);
}

} // namespace Riferimento
