#pragma once
// One search measured beside its literal reference on the shipped archive: the options as
// validation left them, the period's draws, the monthly indexes; each iteration runs the
// reference, then the engine, and stops with an error at the first difference. Counters:
// "rapporto" (the reference's time over the engine's) and "sortite" (occurrence rows).
#include <benchmark/benchmark.h>

#include <chrono>
#include <functional>
#include <string>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "riferimenti/Confronto.h"

namespace Riferimento {

using MotoreBench = std::function<Costruttore::RisultatoRicerca(const Costruttore::ContestoRicerca&)>;

// The measuring loop on a context ready to run: each iteration runs the reference (when
// given), then the engine, and stops with an error at the first difference.
inline void MisuraSulContesto(benchmark::State& state, const Costruttore::ContestoRicerca& c, const MotoreBench& motore,
                              const MotoreBench& riferimento)
{
    using namespace Costruttore;
    using Orologio = std::chrono::steady_clock;
    double tempoRiferimento = 0, nostro = 0;
    std::size_t sortite = 0, risultati = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        RisultatoRicerca rif;
        if (riferimento) rif = riferimento(c);
        const auto t1 = Orologio::now();
        const auto r = motore(c);
        const auto t2 = Orologio::now();
        if (riferimento) {
            auto d = Differenza(r, rif);
            if (d.empty() && r.Parcheggiati.size() != rif.Parcheggiati.size()) d = "ListViewOrdin3";
            if (!d.empty()) {
                state.SkipWithError(("risultato diverso dal riferimento, " + d).c_str());
                return;
            }
        }
        sortite = r.Uscite.size();
        risultati = r.Risultati.size();
        tempoRiferimento += std::chrono::duration<double>(t1 - t0).count();
        nostro += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (riferimento && nostro > 0) state.counters["rapporto"] = tempoRiferimento / nostro;
    state.counters["sortite"] = static_cast<double>(sortite);
    state.counters["risultati"] = static_cast<double>(risultati);
}

// riferimento empty: the engine alone.
inline void MisuraConRiferimento(benchmark::State& state, const Costruttore::EsitoValidazione& esito,
                                 const MotoreBench& motore, const MotoreBench& riferimento)
{
    using namespace Costruttore;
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
    MisuraSulContesto(state, c, motore, riferimento);
}

} // namespace Riferimento
