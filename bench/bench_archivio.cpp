// The floor every search stands on: loading the real archive and one pass over every
// number of every draw.
#include <benchmark/benchmark.h>

#include <array>
#include <filesystem>

#include "core/archive/Archivi.h"

namespace {

const std::filesystem::path Cartella = std::filesystem::path(STELLVORO_DATI) / "Archivi";

void CaricaArchivio(benchmark::State& state)
{
    Archivi::ArchivioLotto a;
    for (auto _ : state) {
        a.ApriEstrazioni(Cartella / Archivi::FileEstrazioni);
        a.ApriAnni(Cartella / Archivi::FileAnni);
        benchmark::DoNotOptimize(a.Numero());
    }
    state.SetItemsProcessed(state.iterations() * a.Numero());
}
BENCHMARK(CaricaArchivio)->Unit(benchmark::kMillisecond);

// Last-seen table over the 55 numbers of every draw: the delay of each number on each wheel.
void ScansioneCompleta(benchmark::State& state)
{
    Archivi::ArchivioLotto a;
    a.ApriEstrazioni(Cartella / Archivi::FileEstrazioni);
    const auto& records = a.Records();
    for (auto _ : state) {
        std::array<std::array<std::int32_t, 91>, 12> ultima{};
        std::int32_t n = 0;
        for (const auto& r : records) {
            ++n;
            for (std::size_t ruota = 0; ruota < 11; ++ruota)
                for (std::size_t p = 0; p < 5; ++p) ultima[ruota + 1][r.Ruote[ruota * 5 + p]] = n;
        }
        benchmark::DoNotOptimize(ultima);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(records.size()) * 55);
}
BENCHMARK(ScansioneCompleta)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
