#pragma once
// The options of the benchmarks' automatic multi-wheel series, validated: number 23, the
// monthly index given, 9 colpi, 23/08/2016 - 21/08/2026. Each combination sets its own
// wheels. nullopt (the benchmark skipped with the reason) when they are refused.
#include <benchmark/benchmark.h>

#include <optional>

#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/engines/Motore.h"

inline std::optional<Costruttore::ParametriRicerca> ParametriSerieAutomatica(benchmark::State& state, int indice)
{
    Costruttore::OpzioniCostruttore o;
    o.Numero = "23";
    o.IndiceMensileScelto = static_cast<std::int16_t>(indice);
    o.Colpi = "9";
    o.Dal = "23/08/2016";
    o.Al = "21/08/2026";
    o.RuoteRicerca[11] = o.RuoteGioco[1] = true;
    const auto esito = Costruttore::ValidaRicerca(o, true);
    if (!esito.Valida) {
        state.SkipWithError(("opzioni rifiutate: " + esito.Rifiuto.Messaggio).c_str());
        return std::nullopt;
    }
    return esito.Parametri;
}
