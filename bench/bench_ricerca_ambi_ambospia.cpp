// The Ambi search with an ambo spia on the shipped archive, beside the plain way of
// computing it (riferimenti/) in the same run: "rapporto" is the plain time over ours.
// Any difference in the occurrence rows, the result items (texts and codes, in order),
// the parked items or the labels stops the benchmark with an error.
//   W2:  every ambo in turn, all positions, the ten regional wheels searched and played,
//        23/08/2016 - 21/08/2026, 9 colpi, every monthly index (171,100 occurrences).
//   W2B: the same on Bari alone, searched and played, 2025 (the quick case of the tests).
//   The engine alone on the whole archive, all eleven wheels (filter it in).
#include <benchmark/benchmark.h>

#include "core/builder/engines/RicercaAmbiAmboSpia.h"
#include "riferimenti/AmbiAmboSpiaLetterale.h"
#include "riferimenti/CartellaBench.h"
#include "riferimenti/MisuraBench.h"

namespace {

using namespace Costruttore;

OpzioniCostruttore TuttiGliAmbi(const char* dal, const char* al)
{
    OpzioniCostruttore o;
    o.TipoSpia = TipoSpia::Ambo;
    o.TipoRicerca = TipoRicerca::Ambi;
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
        Riferimento::Fallisci(state, cartella.Errore());
        return;
    }
    Riferimento::MisuraConRiferimento(
        state, ValidaRicercaAmboSpia(o), [](const ContestoRicerca& c) { return CercaAlgoritmiAmbiAmboSpia(c, {}); },
        conRiferimento ? Riferimento::MotoreBench(Riferimento::CercaAmbiAmboSpiaLetterale) : Riferimento::MotoreBench());
}

void AmbiAmboSpiaW2(benchmark::State& state)
{
    auto o = TuttiGliAmbi("23/08/2016", "21/08/2026");
    o.RuoteRicerca[0] = o.RuoteGioco[0] = true;
    Esegui(state, o, true);
}
BENCHMARK(AmbiAmboSpiaW2)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void AmbiAmboSpiaBari2025(benchmark::State& state)
{
    auto o = TuttiGliAmbi("01/01/2025", "31/12/2025");
    o.RuoteRicerca[1] = o.RuoteGioco[1] = true;
    Esegui(state, o, true);
}
BENCHMARK(AmbiAmboSpiaBari2025)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void ArchivioInteroAmbiAmboSpia(benchmark::State& state)
{
    auto o = TuttiGliAmbi("07/01/1871", "21/08/2026");
    o.RuoteRicerca[0] = o.RuoteRicerca[11] = o.RuoteGioco[0] = true;
    Esegui(state, o, false);
}
BENCHMARK(ArchivioInteroAmbiAmboSpia)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
