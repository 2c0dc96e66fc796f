// The searches whose units are spread over the cores, on the shipped archive: each
// iteration runs the engine on one thread, then on every core, and compares the two
// outputs (occurrence rows, result items in order with texts and codes, parked items,
// labels); a difference stops the benchmark with an error and the program exits non-zero.
// Each case runs the engine and the validation that the builder's table of searches gives
// for its search and spia, as the window does. Counters: "sortite" and "risultati", the
// occurrence rows and result items found; "rapporto", the one-thread time over the
// every-core time; "tempo_1_s", the one-thread time; "thread", the cores used; "pausa_ms",
// the longest stretch without a progress call in the every-core run.
//   Parallelo*: the quick cases the tests run. Ambi "Tutti i numeri", every position,
//     searched and played on the ten regional wheels, 9 colpi, every monthly index,
//     01/06/2026 - 21/08/2026; Codici "Tutti i numeri" for ambi, the same wheels and colpi,
//     the three operations, the shipped terzine table, 21/08/2025 - 21/08/2026.
//   Intero*: the builder's period at opening, 23/08/2016 - 21/08/2026, the same options
//     (Ambi, Codici ambi and terni, the ambata every spia value), and "Tutti gli ambi" of
//     the Ambata and Ambi searches with an ambo spia over the whole archive, all eleven
//     wheels (filter them in: minutes on one thread).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <functional>
#include <string>

#include "core/archive/Archivi.h"
#include "core/base/Parallelo.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/Terzine.h"
#include "core/builder/engines/Motore.h"
#include "core/builder/engines/TipiDiRicerca.h"
#include "riferimenti/CartellaBench.h"
#include "riferimenti/Confronto.h"
#include "riferimenti/MisuraConfronto.h"

namespace {

using namespace Costruttore;
using Orologio = std::chrono::steady_clock;
using Motore = RisultatoRicerca (*)(const ContestoRicerca&, const Avanzamento&);

bool diverso = false;   // some output differed: the program fails

// Runs the search on one thread and on every core, timing both and comparing the outputs.
// valida: the options validated once the shipped archive is open.
void Confronta(benchmark::State& state, const std::function<EsitoValidazione()>& valida, Motore motore)
{
    const Riferimento::CartellaBench cartella("stellvoro-bench-parallelo");
    if (!cartella.Errore().empty()) {
        state.SkipWithError(cartella.Errore().c_str());
        return;
    }
    Riferimento::RicercaPronta ricerca;
    if (const auto errore = ricerca.Carica(valida()); !errore.empty()) {
        state.SkipWithError(errore.c_str());
        return;
    }
    const auto terzine = LeggiFileTerzine(std::filesystem::path(STELLVORO_DATI) / FileTerzinePredefinito);
    ContestoRicerca& c = ricerca.contesto;
    c.Terzine = &terzine.Tabella;

    double uno = 0, tutti = 0, pausa = 0;
    for (auto _ : state) {
        c.Thread = 1;
        const auto t0 = Orologio::now();
        const auto r1 = motore(c, {});
        const auto t1 = Orologio::now();
        c.Thread = 0;
        auto ultima = Orologio::now();
        const auto rk = motore(c, [&](std::int64_t, std::int64_t) {
            const auto ora = Orologio::now();
            pausa = std::max(pausa, std::chrono::duration<double, std::milli>(ora - ultima).count());
            ultima = ora;
            return true;
        });
        const auto t2 = Orologio::now();
        pausa = std::max(pausa, std::chrono::duration<double, std::milli>(t2 - ultima).count());
        // What the case found, shown also when the two runs differ: a case wired to another
        // search than the one named shows in these counts.
        state.counters["sortite"] = static_cast<double>(r1.Uscite.size());
        state.counters["risultati"] = static_cast<double>(r1.Risultati.size());
        auto d = Riferimento::Differenza(rk, r1);
        if (d.empty() && rk.Parcheggiati.size() != r1.Parcheggiati.size()) d = "ListViewOrdin3";
        for (std::size_t i = 0; d.empty() && i < rk.Parcheggiati.size(); ++i)
            if (rk.Parcheggiati[i].Codice != r1.Parcheggiati[i].Codice) d = "ListViewOrdin3";
        if (!d.empty()) {
            diverso = true;
            state.SkipWithError(("un thread e tutti danno risultati diversi, " + d).c_str());
            return;
        }
        uno += std::chrono::duration<double>(t1 - t0).count();
        tutti += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (tutti > 0) state.counters["rapporto"] = uno / tutti;
    state.counters["tempo_1_s"] = uno / static_cast<double>(state.iterations());
    state.counters["thread"] = Parallelo::Thread(0);
    state.counters["pausa_ms"] = pausa;
}

// Searched and played on the ten regional wheels, every monthly index, 9 colpi.
OpzioniCostruttore Opzioni(int tipoRicerca, const char* dal, const char* al)
{
    OpzioniCostruttore o;
    o.TipoRicerca = static_cast<TipoRicerca>(tipoRicerca);   // 0 Ambate .. 4 Codici
    o.Tipo = 1;
    o.IndiceMensileScelto = 22;
    o.Colpi = "9";
    o.Dal = dal;
    o.Al = al;
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[0] = true;
    o.Operazioni = {true, true, true};
    return o;
}

OpzioniCostruttore Codici(int sorte, const char* dal)
{
    auto o = Opzioni(4, dal, "21/08/2026");
    o.Sorte = static_cast<std::int16_t>(sorte);
    return o;
}

// "Tutti gli ambi" over the whole archive, all eleven wheels.
OpzioniCostruttore TuttiGliAmbi(int tipoRicerca)
{
    auto o = Opzioni(tipoRicerca, "07/01/1871", "21/08/2026");
    o.TipoSpia = TipoSpia::Ambo;
    o.TipoAmbi = 1;
    o.RuoteRicerca[11] = true;
    o.RuoteGioco[11] = true;
    return o;
}

// A case runs the engine the builder's table gives for its search and spia, after that
// search's own validation, as the window does.
struct Caso {
    const char* nome;
    OpzioniCostruttore (*opzioni)();
    benchmark::TimeUnit unita;
};

const Caso Casi[] = {
    {"ParalleloAmbi", [] { return Opzioni(1, "01/06/2026", "21/08/2026"); }, benchmark::kMillisecond},
    {"ParalleloCodici", [] { return Codici(2, "21/08/2025"); }, benchmark::kMillisecond},
    {"InteroAmbi", [] { return Opzioni(1, "23/08/2016", "21/08/2026"); }, benchmark::kSecond},
    {"InteroCodiciAmbi", [] { return Codici(2, "23/08/2016"); }, benchmark::kSecond},
    {"InteroCodiciTerni", [] { return Codici(3, "23/08/2016"); }, benchmark::kSecond},
    {"InteroAmbate", [] { return Opzioni(0, "23/08/2016", "21/08/2026"); }, benchmark::kSecond},
    {"InteroAmbateAmboSpia", [] { return TuttiGliAmbi(0); }, benchmark::kSecond},
    {"InteroAmbiAmboSpia", [] { return TuttiGliAmbi(1); }, benchmark::kSecond},
};

} // namespace

int main(int argc, char** argv)
{
    for (const auto& caso : Casi) {
        const OpzioniCostruttore o = caso.opzioni();
        const RicercaOfferta* ricerca = RicercaPer(o.TipoRicerca, o.TipoSpia);
        if (!ricerca) return 1;
        benchmark::RegisterBenchmark(caso.nome, [&caso, ricerca](benchmark::State& state) {
            Confronta(state, [&] { return ricerca->Valida(caso.opzioni()); }, ricerca->Motore);
        })
            ->UseManualTime()
            ->Unit(caso.unita)
            ->Iterations(1);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    // The automatic search's cases (bench_parallelo_automatica.cpp) count their differences there.
    return diverso || Riferimento::Fallimenti() > 0 ? 1 : 0;
}
