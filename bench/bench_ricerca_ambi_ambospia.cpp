// The Ambi search with an ambo spia on the shipped archive, beside the plain way of
// computing it (riferimenti/) in the same run: "rapporto" is the plain time over ours.
// Any difference in the occurrence rows, the result items (texts and codes, in order),
// the parked items or the labels stops the benchmark with an error.
//   W2:  every ambo in turn, all positions, the ten regional wheels searched and played,
//        23/08/2016 - 21/08/2026, 9 colpi, every monthly index (171,100 occurrences).
//   W2B: the same on Bari alone, searched and played, 2025 (the quick case of the tests).
//   The engine alone on the whole archive, all eleven wheels (filter it in).
#include <benchmark/benchmark.h>

#include <chrono>
#include <string>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/RicercaAmbiAmboSpia.h"
#include "riferimenti/AmbiAmboSpiaLetterale.h"
#include "riferimenti/CartellaBench.h"
#include "riferimenti/Confronto.h"

namespace {

using namespace Costruttore;

OpzioniCostruttore TuttiGliAmbi(const char* dal, const char* al)
{
    OpzioniCostruttore o;
    o.TipoSpia = 3;
    o.TipoRicerca = 1;
    o.TipoAmbi = 1;
    o.IndiceMensileScelto = 22;
    o.Colpi = "9";
    o.Dal = dal;
    o.Al = al;
    return o;
}

void Esegui(benchmark::State& state, const OpzioniCostruttore& o, bool conRiferimento)
{
    const Riferimento::CartellaBench cartella("stellvoro-bench-ambi-ambospia");
    if (!cartella.Errore().empty()) {
        state.SkipWithError(cartella.Errore().c_str());
        return;
    }
    const auto esito = ValidaRicercaAmboSpia(o);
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
    std::size_t sortite = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        RisultatoRicerca rif;
        if (conRiferimento) rif = Riferimento::CercaAmbiAmboSpiaLetterale(c);
        const auto t1 = Orologio::now();
        const auto r = CercaAlgoritmiAmbiAmboSpia(c, {});
        const auto t2 = Orologio::now();
        if (conRiferimento) {
            auto d = Riferimento::Differenza(r, rif);
            if (d.empty() && r.Parcheggiati.size() != rif.Parcheggiati.size()) d = "ListViewOrdin3";
            if (!d.empty()) {
                state.SkipWithError(("risultato diverso dal riferimento, " + d).c_str());
                return;
            }
        }
        sortite = r.Uscite.size();
        riferimento += std::chrono::duration<double>(t1 - t0).count();
        nostro += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (conRiferimento && nostro > 0) state.counters["rapporto"] = riferimento / nostro;
    state.counters["sortite"] = static_cast<double>(sortite);
}

void AmbiAmboSpiaW2(benchmark::State& state)
{
    auto o = TuttiGliAmbi("23/08/2016", "21/08/2026");
    o.RuoteRicerca[0] = o.RuoteGioco[0] = true;
    Esegui(state, o, true);
}
BENCHMARK(AmbiAmboSpiaW2)->UseManualTime()->Unit(benchmark::kMillisecond);

void AmbiAmboSpiaBari2025(benchmark::State& state)
{
    auto o = TuttiGliAmbi("01/01/2025", "31/12/2025");
    o.RuoteRicerca[1] = o.RuoteGioco[1] = true;
    Esegui(state, o, true);
}
BENCHMARK(AmbiAmboSpiaBari2025)->UseManualTime()->Unit(benchmark::kMillisecond);

void ArchivioInteroAmbiAmboSpia(benchmark::State& state)
{
    auto o = TuttiGliAmbi("07/01/1871", "21/08/2026");
    o.RuoteRicerca[0] = o.RuoteRicerca[11] = o.RuoteGioco[0] = true;
    Esegui(state, o, false);
}
BENCHMARK(ArchivioInteroAmbiAmboSpia)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
