// The general statistics of delay sums of the ambo enucleato method on the shipped archive,
// beside their literal reference (riferimenti/AmboEnucleatoLetterale) in the same run:
// "rapporto" is the reference's time over ours. Any difference in the sum tables, the
// highest frequency, the listing in both modes, the number delays, the draws analysed or the
// statistics of any pair or terzina (read through the store's accessors) fails the benchmark.
//   W3:    terzine, the ten regional wheels, the whole archive (the reference only when
//          filtered in: about 20 s); the engine alone is measured by the tests.
//   W3-BA: terzine, Bari, the whole archive.
//   W4:    ambi, the ten regional wheels, the whole archive.
#include <benchmark/benchmark.h>

#include "core/ambo/AmboEnucleato.h"
#include "core/ambo/StatisticaSomme.h"
#include "core/app/modSettaggi.h"
#include "riferimenti/AmboEnucleatoLetterale.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/MisuraConfronto.h"

namespace {

using namespace mAmboEnucleato;

const Riferimento::CartellaTemporanea& Cartella()
{
    static Riferimento::CartellaTemporanea c(STELLVORO_DATI, "ambo");
    return c;
}

ParametriStatistica Parametri(bool dieciRuote)
{
    ParametriStatistica p;
    p.Inizio = 1;
    p.Fine = Archivi::ArchivioEstrazioni().Numero();
    for (int w = 1; w <= (dieciRuote ? 10 : 1); ++w) p.Ruote[static_cast<std::size_t>(w)] = true;
    p.PrimaEstrazione = modSettaggi::PrimaEstrazioneRuota;
    return p;
}

void Esegui(benchmark::State& state, bool terzine, bool dieciRuote, bool conRiferimento)
{
    if (!Cartella().Errore().empty()) {
        Riferimento::Fallisci(state, Cartella().Errore());
        return;
    }
    modSettaggi::CaricaPrimeEstrazioniRuote();
    const auto p = Parametri(dieciRuote);
    const auto& a = Archivi::ArchivioEstrazioni();
    Statistiche store;
    auto nostro = [&] { return terzine ? StatisticaSommeTerzine(a, p, store) : StatisticaSommeAmbi(a, p, store); };
    if (!conRiferimento) {
        Riferimento::MisuraDaSolo(state, nostro);
        return;
    }
    Riferimento::MisuraConfronto(
        state, nostro,
        [&] { return terzine ? Riferimento::StatisticaTerzineLetterale(a, p) : Riferimento::StatisticaAmbiLetterale(a, p); },
        [&](const RisultatoStatistica& r, const Riferimento::StatisticaLetterale& atteso) {
            return Riferimento::DifferenzeStatistica(atteso, r, store, false);
        });
}

void AmboW3BA(benchmark::State& state) { Esegui(state, true, false, true); }
BENCHMARK(AmboW3BA)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void AmboW4(benchmark::State& state) { Esegui(state, false, true, true); }
BENCHMARK(AmboW4)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void AmboSoloMotoreW3(benchmark::State& state) { Esegui(state, true, true, false); }
BENCHMARK(AmboSoloMotoreW3)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void InteroW3(benchmark::State& state) { Esegui(state, true, true, true); }
BENCHMARK(InteroW3)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
