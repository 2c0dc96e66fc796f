// The Terzine search of the builder on the shipped archive, beside the plain way of
// computing it (riferimenti/) in the same run: "rapporto" is the plain time over ours.
// Any difference in the occurrence rows, the result items (texts and codes, in order)
// or the two labels stops the benchmark with an error.
//   W1-T: number 49 on the ten regional wheels, played on the ten regional wheels, every
//         monthly index, 9 colpi, the builder's period at opening (23/08/2016 - 21/08/2026),
//         "Terzine x ambo" and "Terzine x terno".
//   The same with every number in turn (not run by the tests: filter it in).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/Confronto.h"
#include "riferimenti/TerzineLetterale.h"

namespace {

using namespace Costruttore;

OpzioniCostruttore OpzioniW1(int tipoRicerca, int tipo)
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
    const Riferimento::CartellaTemporanea cartella("terzine", STELLVORO_DATI);
    if (!cartella.Errore().empty()) {
        state.SkipWithError(cartella.Errore().c_str());
        return;
    }
    const auto esito = ValidaRicerca(o, false);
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

    using Orologio = std::chrono::steady_clock;
    double riferimento = 0, nostro = 0;
    std::size_t sortite = 0, risultati = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        const auto rif = Riferimento::CercaTerzineLetterale(c);
        const auto t1 = Orologio::now();
        const auto r = CercaAlgoritmiTerzine(c, {});
        const auto t2 = Orologio::now();
        if (const auto d = Riferimento::Differenza(r, rif); !d.empty()) {
            state.SkipWithError(("risultato diverso dal riferimento, " + d).c_str());
            return;
        }
        sortite = r.Uscite.size();
        risultati = r.Risultati.size();
        riferimento += std::chrono::duration<double>(t1 - t0).count();
        nostro += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (nostro > 0) state.counters["rapporto"] = riferimento / nostro;
    state.counters["riferimento_s"] = riferimento / static_cast<double>(state.iterations());
    state.counters["sortite"] = static_cast<double>(sortite);
    state.counters["risultati"] = static_cast<double>(risultati);
}

void TerzinePerAmbo(benchmark::State& state) { Esegui(state, OpzioniW1(2, 0)); }
BENCHMARK(TerzinePerAmbo)->UseManualTime()->Unit(benchmark::kMillisecond);

void TerzinePerTerno(benchmark::State& state) { Esegui(state, OpzioniW1(3, 0)); }
BENCHMARK(TerzinePerTerno)->UseManualTime()->Unit(benchmark::kMillisecond);

// Every number in turn: about 67,000 occurrences (the plain way takes about a minute).
void TuttiINumeriTerzinePerAmbo(benchmark::State& state) { Esegui(state, OpzioniW1(2, 1)); }
BENCHMARK(TuttiINumeriTerzinePerAmbo)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

void TuttiINumeriTerzinePerTerno(benchmark::State& state) { Esegui(state, OpzioniW1(3, 1)); }
BENCHMARK(TuttiINumeriTerzinePerTerno)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
