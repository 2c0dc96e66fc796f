#pragma once
// One search measured beside its literal reference on the shipped archive: the options as
// validation left them, the period's draws, the monthly indexes; the engine and the
// reference run as riferimenti/MisuraConfronto.h says (a cold run of the engine, then runs
// of the reference and warm runs of the engine), and the first difference in the occurrence
// rows, the result items, the parked items or the labels fails the benchmark. Counters
// beside those of MisuraConfronto.h: "sortite" (occurrence rows) and "risultati".
// Register the benchmark with ->Apply(Riferimento::UnaMisura).
#include <benchmark/benchmark.h>

#include <functional>
#include <string>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "riferimenti/Confronto.h"
#include "riferimenti/MisuraConfronto.h"

namespace Riferimento {

using MotoreBench = std::function<Costruttore::RisultatoRicerca(const Costruttore::ContestoRicerca&)>;

// The measure on a context ready to run; riferimento empty: the engine alone.
inline void MisuraSulContesto(benchmark::State& state, const Costruttore::ContestoRicerca& c, const MotoreBench& motore,
                              const MotoreBench& riferimento)
{
    using Costruttore::RisultatoRicerca;
    auto nostro = [&] { return motore(c); };
    const auto r = riferimento
                       ? MisuraConfronto(state, nostro, [&] { return riferimento(c); },
                                         [](const RisultatoRicerca& a, const RisultatoRicerca& b) { return Differenza(a, b); })
                       : MisuraDaSolo(state, nostro);
    if (!r) return;
    state.counters["sortite"] = static_cast<double>(r->Uscite.size());
    state.counters["risultati"] = static_cast<double>(r->Risultati.size());
}

// riferimento empty: the engine alone.
inline void MisuraConRiferimento(benchmark::State& state, const Costruttore::EsitoValidazione& esito,
                                 const MotoreBench& motore, const MotoreBench& riferimento)
{
    using namespace Costruttore;
    if (!esito.Valida) {
        Fallisci(state, "opzioni rifiutate: " + esito.Rifiuto.Messaggio);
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
