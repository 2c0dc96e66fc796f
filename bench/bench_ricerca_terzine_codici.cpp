// The Terzine search of the builder on the shipped archive, beside the plain way of
// computing it (riferimenti/) in the same run: "rapporto" is the plain time over ours
// (riferimenti/ConfrontoBenchmark.h).
//   W1-T: number 49 on the ten regional wheels, played on the ten regional wheels, every
//         monthly index, 9 colpi, the builder's period at opening (23/08/2016 - 21/08/2026),
//         "Terzine x ambo" and "Terzine x terno".
//   The same with every number in turn (not run by the tests: filter it in).
#include <benchmark/benchmark.h>

#include "core/builder/engines/Motore.h"
#include "riferimenti/ConfrontoBenchmark.h"
#include "riferimenti/TerzineLetterale.h"

namespace {

using namespace Costruttore;

OpzioniCostruttore OpzioniW1(TipoRicerca tipoRicerca, int tipo)
{
    OpzioniCostruttore o;
    o.TipoRicerca = tipoRicerca;
    o.Tipo = tipo;
    o.Numero = "49";
    o.IndiceMensileScelto = 22;
    o.Colpi = "9";
    o.Dal = "23/08/2016";
    o.Al = "21/08/2026";
    o.ControllaUltime = true;
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[0] = true;
    return o;
}

void Esegui(benchmark::State& state, const OpzioniCostruttore& o)
{
    Riferimento::Confronta(state, "terzine", STELLVORO_DATI, o, false, &Riferimento::CercaTerzineLetterale,
                           &CercaAlgoritmiTerzine);
}

void TerzinePerAmbo(benchmark::State& state) { Esegui(state, OpzioniW1(TipoRicerca::TerzineAmbo, 0)); }
BENCHMARK(TerzinePerAmbo)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void TerzinePerTerno(benchmark::State& state) { Esegui(state, OpzioniW1(TipoRicerca::TerzineTerno, 0)); }
BENCHMARK(TerzinePerTerno)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

// Every number in turn: about 67,000 occurrences (the plain way takes about a minute).
void TuttiINumeriTerzinePerAmbo(benchmark::State& state) { Esegui(state, OpzioniW1(TipoRicerca::TerzineAmbo, 1)); }
BENCHMARK(TuttiINumeriTerzinePerAmbo)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kSecond);

void TuttiINumeriTerzinePerTerno(benchmark::State& state) { Esegui(state, OpzioniW1(TipoRicerca::TerzineTerno, 1)); }
BENCHMARK(TuttiINumeriTerzinePerTerno)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kSecond);

} // namespace
