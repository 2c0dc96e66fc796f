// The load of the formations window: the built-in formations and the formations file, at
// every opening of the window and at every menu command. It is linear in the file and the
// built-ins; there is no literal reference to stand beside it (the load as first designed
// rebuilt two counter tables per formation at every element, a quadratic cost).
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/base/Ansi.h"
#include "core/precursors/variants/formations/FormazioniNumeriche.h"

namespace {

std::string FileSpedito()
{
    std::string byte;
    Ansi::LeggiFile(std::filesystem::path(STELLVORO_DATI) / "Formazioni.txt", byte);
    return byte;
}

// The built-ins made anew, as at the first opening in a run of the program.
void FormazioniPredefinite(benchmark::State& state)
{
    for (auto _ : state) benchmark::DoNotOptimize(Precursori::CreaFormazioniPredefinite());
}
BENCHMARK(FormazioniPredefinite)->Unit(benchmark::kMillisecond);

// An opening of the window: the shipped file read beside the built-ins.
void CaricaFileSpedito(benchmark::State& state)
{
    const std::string byte = FileSpedito();
    for (auto _ : state) {
        auto l = Precursori::LeggiFileFormazioni(byte);
        if (!l.Riuscita()) state.SkipWithError("file spedito non valido");
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(CaricaFileSpedito)->Unit(benchmark::kMillisecond);

// One formation of 200,000 one-number elements.
void CaricaFileLungo(benchmark::State& state)
{
    std::string byte = "[Lunga]\r\n";
    for (int i = 0; i < 200000; ++i) byte += std::to_string(i % 90 + 1) + "\r\n";
    for (auto _ : state) {
        auto l = Precursori::LeggiFileFormazioni(byte);
        if (!l.Riuscita()) state.SkipWithError("file lungo non valido");
        benchmark::DoNotOptimize(l);
    }
}
BENCHMARK(CaricaFileLungo)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
