// The verification of one found algorithm over the whole shipped archive: every case of
// the spia, its forecast and its window of 9 colpi on the ten regional wheels, with the
// rows of the forecast list (full verification) and without them (counting mode).
#include <benchmark/benchmark.h>

#include "StatoVerifica.h"

namespace {

void VerificaAmbo(benchmark::State& state)
{
    static StatoVerifica s;
    const std::int32_t limite = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        auto e = Costruttore::Verifica(Costruttore::Verificatore::Ambo, s.dati, s.opzioni,
                                       {"101+05202-10_23111113", "Algoritmo", 23, 0, limite, 9});
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(VerificaAmbo)->Arg(0)->Arg(9)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
