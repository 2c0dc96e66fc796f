// The ambata search with an ambo spia on the shipped archive, beside the plain way of
// computing it (riferimenti/) in the same run: "rapporto" is the plain time over ours. Any
// difference in the occurrence rows, the result items (texts and codes, in order) or the
// two labels stops the benchmark with an error.
//   Bari: every ambo on Bari, played on Bari, validity position 1 only, all spia positions,
//         01/01/2025 - 31/12/2025, 9 colpi, every monthly index (run by the tests).
//   DieciAnni: every ambo on the ten regional wheels, played on them, every validity
//         position, 23/08/2016 - 21/08/2026, 9 colpi (not run by the tests: filter it in;
//         the plain search takes about a minute).
#include <benchmark/benchmark.h>

#include <chrono>

#include "CartellaTemporanea.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "riferimenti/AmbateAmboSpiaLetterale.h"
#include "riferimenti/Confronto.h"

namespace {

using namespace Costruttore;

void Esegui(benchmark::State& state, const OpzioniCostruttore& o)
{
    const CartellaTemporanea cartella("ambate-ambospia");
    if (!cartella.Errore().empty()) {
        state.SkipWithError(cartella.Errore().c_str());
        return;
    }
    const auto esito = ValidaRicercaAmbateAmboSpia(o);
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
        const auto rif = Riferimento::CercaAmbateAmboSpiaLetterale(c);
        const auto t1 = Orologio::now();
        const auto r = CercaAlgoritmiAmbateAmboSpia(c, {});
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
    state.counters["sortite"] = static_cast<double>(sortite);
    state.counters["risultati"] = static_cast<double>(risultati);
}

OpzioniCostruttore TuttiGliAmbi(const char* dal, const char* al)
{
    OpzioniCostruttore o;
    o.TipoSpia = 3;
    o.TipoAmbi = 1;
    o.Colpi = "9";
    o.Dal = dal;
    o.Al = al;
    o.IndiceMensileScelto = 22;
    return o;
}

void AmbateAmboSpiaBari(benchmark::State& state)
{
    auto o = TuttiGliAmbi("01/01/2025", "31/12/2025");
    o.RuoteRicerca[1] = true;
    o.RuoteGioco[1] = true;
    o.PosizioniValidita = {true, true, false, false, false, false};
    Esegui(state, o);
}
BENCHMARK(AmbateAmboSpiaBari)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void AmbateAmboSpiaDieciAnni(benchmark::State& state)
{
    auto o = TuttiGliAmbi("23/08/2016", "21/08/2026");
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[0] = true;
    Esegui(state, o);
}
BENCHMARK(AmbateAmboSpiaDieciAnni)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
