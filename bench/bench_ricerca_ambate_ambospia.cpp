// The ambata search with an ambo spia on the shipped archive, beside the plain way of
// computing it (riferimenti/) in the same run (riferimenti/MisuraBench.h).
//   Bari: every ambo on Bari, played on Bari, validity position 1 only, all spia positions,
//         01/01/2025 - 31/12/2025, 9 colpi, every monthly index (run by the tests).
//   DieciAnni: every ambo on the ten regional wheels, played on them, every validity
//         position, 23/08/2016 - 21/08/2026, 9 colpi (not run by the tests: filter it in;
//         the plain search takes about a minute).
#include <benchmark/benchmark.h>

#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "riferimenti/AmbateAmboSpiaLetterale.h"
#include "riferimenti/CartellaBench.h"
#include "riferimenti/MisuraBench.h"

namespace {

using namespace Costruttore;

void Esegui(benchmark::State& state, const OpzioniCostruttore& o)
{
    const Riferimento::CartellaBench cartella("stellvoro-bench-ambate-ambospia");
    if (!cartella.Errore().empty()) {
        Riferimento::Fallisci(state, cartella.Errore());
        return;
    }
    Riferimento::MisuraConRiferimento(
        state, ValidaRicercaAmbateAmboSpia(o), [](const ContestoRicerca& c) { return CercaAlgoritmiAmbateAmboSpia(c, {}); },
        Riferimento::CercaAmbateAmboSpiaLetterale);
}

OpzioniCostruttore TuttiGliAmbi(const char* dal, const char* al)
{
    OpzioniCostruttore o;
    o.TipoSpia = TipoSpia::Ambo;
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
BENCHMARK(AmbateAmboSpiaBari)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void AmbateAmboSpiaDieciAnni(benchmark::State& state)
{
    auto o = TuttiGliAmbi("23/08/2016", "21/08/2026");
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[0] = true;
    Esegui(state, o);
}
BENCHMARK(AmbateAmboSpiaDieciAnni)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
