// The commands on a long list of ticked algorithms, in the domain, on the shipped archive:
// the delay statistics of the ten regional wheels over ten years, and 825 full
// verifications of ambi algorithms over those ten years with their statistics columns
// and their convergence message.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "StatoVerifica.h"
#include "core/base/Formato.h"
#include "core/builder/Convergenze.h"
#include "core/builder/Previsioni.h"

namespace {

constexpr int Algoritmi = 825;

// Ten years: 1711 draws, searched as ambi.
StatoVerifica& S()
{
    static StatoVerifica s(1711);
    s.opzioni.TipoRicerca = Costruttore::TipoRicerca::Ambi;
    return s;
}

void Statistiche(benchmark::State& state)
{
    auto& s = S();
    for (auto _ : state) {
        auto t = Costruttore::CalcolaRitardiFrequenze(s.archivio, s.dati.RuoteGioco, s.inizio, s.fine);
        benchmark::DoNotOptimize(t);
    }
}
BENCHMARK(Statistiche)->Unit(benchmark::kMillisecond);

void PrevisioniEConvergenze(benchmark::State& state)
{
    auto& s = S();
    const auto statistiche = Costruttore::CalcolaRitardiFrequenze(s.archivio, s.dati.RuoteGioco, s.inizio, s.fine);
    for (auto _ : state) {
        std::vector<std::string> previsioni;
        for (int i = 0; i < Algoritmi; ++i) {
            const int spia = i % 90 + 1;
            const std::string codice = "101+05202-10_" + Formato::Zeri(spia, 2) + "111113";
            Costruttore::RichiestaVerifica q{codice, "Algoritmo", spia, 0, 0, 9};
            q.SenzaRighe = state.range(0) == 0;
            auto e = Costruttore::Verifica(Costruttore::Verificatore::Ambo, s.dati, s.opzioni, q);
            const std::string previsione = e.Chiusura.Capo ? e.Chiusura.TestoCapo : "";
            benchmark::DoNotOptimize(Costruttore::ColonneStatistiche(previsione, statistiche, 1, 2));
            if (e.InCorso > 0) previsioni.push_back(previsione);
        }
        benchmark::DoNotOptimize(Costruttore::MessaggioConvergenze(previsioni, Costruttore::TipoRicerca::Ambi));
    }
}
// Arg 0: without rows, as the window runs them; 1: every verification with its rows.
BENCHMARK(PrevisioniEConvergenze)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
