#pragma once
// A search engine beside its plain reference (riferimenti/) on the shipped archive, in the
// same run: "rapporto" is the reference's time over the engine's. Any difference in the
// occurrence rows, the result items (texts and codes, in order) or the two labels stops
// the benchmark with an error.
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "CartellaTemporanea.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/Confronto.h"

// valida(): the options validated (an EsitoValidazione); motore(contesto, avanzamento) and
// riferimento(contesto) give a RisultatoRicerca.
template <class Valida, class Motore, class Riferimento>
void ConfrontaConRiferimento(benchmark::State& state, const std::string& nome, Valida valida, Motore motore,
                             Riferimento riferimento)
{
    using namespace Costruttore;
    const CartellaTemporanea cartella(nome);
    if (!cartella.Errore().empty()) {
        state.SkipWithError(cartella.Errore().c_str());
        return;
    }
    const EsitoValidazione esito = valida();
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
    double tempoRiferimento = 0, nostro = 0;
    std::size_t sortite = 0, risultati = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        const RisultatoRicerca rif = riferimento(c);
        const auto t1 = Orologio::now();
        const RisultatoRicerca r = motore(c, {});
        const auto t2 = Orologio::now();
        if (const auto d = ::Riferimento::Differenza(r, rif); !d.empty()) {
            state.SkipWithError(("risultato diverso dal riferimento, " + d).c_str());
            return;
        }
        sortite = r.Uscite.size();
        risultati = r.Risultati.size();
        tempoRiferimento += std::chrono::duration<double>(t1 - t0).count();
        nostro += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (nostro > 0) state.counters["rapporto"] = tempoRiferimento / nostro;
    state.counters["sortite"] = static_cast<double>(sortite);
    state.counters["risultati"] = static_cast<double>(risultati);
}
