// The Ambi search of the builder on the shipped archive, beside the plain way of computing
// it (riferimenti/) in the same run: "rapporto" is the plain time over ours. Any difference
// in the occurrence rows, the result items (texts and codes, in order), the parked items
// or the labels stops the benchmark with an error.
//   W1:    number 49, "Numero fisso", every position, searched and played on the ten
//          regional wheels, 23/08/2016 - 21/08/2026, 9 colpi, every monthly index.
//   W1-32: W1 by sortite, the 32 newest occurrences (beside the reference).
//   W1 with the engine alone; W1 with every number, the engine alone (not run by the tests:
//   filter it in).
#include <benchmark/benchmark.h>

#include "RicercaSpedita.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/AmbiLetterale.h"
#include "riferimenti/MisuraBench.h"

namespace {

using namespace Costruttore;

OpzioniCostruttore W1()
{
    OpzioniCostruttore o;
    o.TipoRicerca = TipoRicerca::Ambi;
    o.Numero = "49";
    o.IndiceMensileScelto = 22;
    o.Colpi = "9";
    o.Dal = "23/08/2016";
    o.Al = "21/08/2026";
    o.Sortite = "32";
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[0] = true;
    return o;
}

// Runs the engine (and the reference when asked) on the options, timing ours.
void Esegui(benchmark::State& state, const OpzioniCostruttore& o, bool conRiferimento)
{
    RicercaSpedita ricerca("ambi", o, false);
    if (!ricerca.Errore().empty()) {
        Riferimento::Fallisci(state, ricerca.Errore());
        return;
    }
    Riferimento::MisuraSulContesto(
        state, ricerca.Contesto(), [](const ContestoRicerca& x) { return CercaAlgoritmiAmbi(x, {}); },
        conRiferimento ? Riferimento::MotoreBench([](const ContestoRicerca& x) { return Riferimento::CercaAmbiLetterale(x); })
                       : Riferimento::MotoreBench());
}

void AmbiW1Sortite32(benchmark::State& state)
{
    auto o = W1();
    o.PeriodoPerDate = false;
    Esegui(state, o, true);
}
BENCHMARK(AmbiW1Sortite32)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void AmbiSoloMotoreW1(benchmark::State& state) { Esegui(state, W1(), false); }
BENCHMARK(AmbiSoloMotoreW1)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void SoloMotoreW1TuttiINumeri(benchmark::State& state)
{
    auto o = W1();
    o.Tipo = 1;
    Esegui(state, o, false);
}
BENCHMARK(SoloMotoreW1TuttiINumeri)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kSecond);

} // namespace
