// The main of the benchmarks that compare: Google Benchmark's, with two additions. The
// minimum time of the warm runs (riferimenti/MisuraConfronto.h) is --benchmark_min_time,
// in seconds; and a failed comparison makes the program exit with status 1 by itself.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <string_view>

#include "riferimenti/MisuraConfronto.h"

namespace {

// --benchmark_min_time=X or Xs, X in seconds; other forms leave the default.
void LeggiTempoMinimo(int argc, char** argv)
{
    constexpr std::string_view opzione = "--benchmark_min_time=";
    for (int i = 1; i < argc; ++i) {
        const std::string_view a = argv[i];
        if (a.substr(0, opzione.size()) != opzione) continue;
        const char* inizio = argv[i] + opzione.size();
        char* fine = nullptr;
        const double t = std::strtod(inizio, &fine);
        if (fine != inizio && t >= 0 && (*fine == '\0' || std::string_view(fine) == "s")) Riferimento::TempoMinimo() = t;
    }
}

} // namespace

int main(int argc, char** argv)
{
    LeggiTempoMinimo(argc, argv);
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    if (const int n = Riferimento::Fallimenti().load(); n > 0) {
        std::fprintf(stderr, "Confronti non riusciti: %d\n", n);
        return 1;
    }
    return 0;
}
