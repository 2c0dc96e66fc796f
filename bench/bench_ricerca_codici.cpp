// The Codici search of the builder on the shipped archive, beside the plain way of
// computing it (riferimenti/) in the same run: "rapporto" is the plain time over ours.
// Any difference in the occurrence rows, the result items (texts and codes, in order),
// the parked codes or the two labels stops the benchmark with an error.
// Number 49 on the ten regional wheels, played on the ten, every monthly index, 9 colpi,
// the three operations, the shipped terzine table:
//   Codici*Sortite32: the last 32 occurrences to 21/08/2026, ambi and terni.
//   Intero*: the builder's period at opening, 23/08/2016 - 21/08/2026 (filter them in);
//   Motore*: the same, our engine alone.
//   TuttiINumeri*: every number over that period, our engine alone (filter them in: the
//   plain loop would take about an hour).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <string>

#include "RicercaSpedita.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/Terzine.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/MisuraBench.h"
#include "riferimenti/CodiciLetterale.h"
#include "riferimenti/Confronto.h"

namespace {

using namespace Costruttore;

void Esegui(benchmark::State& state, const OpzioniCostruttore& o, bool conRiferimento)
{
    const auto terzine = LeggiFileTerzine(std::filesystem::path(STELLVORO_DATI) / FileTerzinePredefinito);
    if (!terzine.Valido) {
        Riferimento::Fallisci(state, "tabella delle terzine non valida");
        return;
    }
    RicercaSpedita ricerca("codici", o, false);
    if (!ricerca.Errore().empty()) {
        Riferimento::Fallisci(state, ricerca.Errore());
        return;
    }
    ContestoRicerca& c = ricerca.Contesto();
    c.Terzine = &terzine.Tabella;

    Riferimento::MisuraSulContesto(
        state, c, [](const ContestoRicerca& x) { return CercaAlgoritmiCodici(x, {}); },
        conRiferimento ? Riferimento::MotoreBench([](const ContestoRicerca& x) { return Riferimento::CercaCodiciLetterale(x); })
                       : Riferimento::MotoreBench());
}

// Number 49, searched and played on the ten regional wheels, every index, 9 colpi, "+", "-", "x".
OpzioniCostruttore Opzioni(int sorte, bool perSortite, int tipo)
{
    OpzioniCostruttore o;
    o.TipoRicerca = TipoRicerca::Codici;
    o.Tipo = tipo;
    o.Numero = "49";
    o.IndiceMensileScelto = 22;
    o.Colpi = "9";
    o.Dal = "23/08/2016";
    o.Al = "21/08/2026";
    o.PeriodoPerDate = !perSortite;
    o.Sortite = "32";
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[0] = true;
    o.Sorte = static_cast<std::int16_t>(sorte);
    o.Operazioni = {true, true, true};
    return o;
}

void CodiciAmbiSortite32(benchmark::State& state) { Esegui(state, Opzioni(2, true, 0), true); }
BENCHMARK(CodiciAmbiSortite32)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
void CodiciTerniSortite32(benchmark::State& state) { Esegui(state, Opzioni(3, true, 0), true); }
BENCHMARK(CodiciTerniSortite32)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void InteroCodiciAmbi(benchmark::State& state) { Esegui(state, Opzioni(2, false, 0), true); }
BENCHMARK(InteroCodiciAmbi)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
void InteroCodiciTerni(benchmark::State& state) { Esegui(state, Opzioni(3, false, 0), true); }
BENCHMARK(InteroCodiciTerni)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

// The whole period, our engine alone.
void MotoreCodiciAmbi(benchmark::State& state) { Esegui(state, Opzioni(2, false, 0), false); }
BENCHMARK(MotoreCodiciAmbi)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
void MotoreCodiciTerni(benchmark::State& state) { Esegui(state, Opzioni(3, false, 0), false); }
BENCHMARK(MotoreCodiciTerni)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void TuttiINumeriCodiciAmbi(benchmark::State& state) { Esegui(state, Opzioni(2, false, 1), false); }
BENCHMARK(TuttiINumeriCodiciAmbi)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kSecond);
void TuttiINumeriCodiciTerni(benchmark::State& state) { Esegui(state, Opzioni(3, false, 1), false); }
BENCHMARK(TuttiINumeriCodiciTerni)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kSecond);

} // namespace
