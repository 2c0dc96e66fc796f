// The precursor trail on ticked numbers beside its literal reference, on the shipped
// archives: W1 = Lotto, Bari, Ambata, every number, the fifteen years before the last
// six draws, P 6; W3 = 10eLotto, Ambo, every number, the whole archive, P 99 (the
// heaviest run: about 2.5·10^8 counter increments and 717,255 derived draws for the
// reference). "rapporto" is the reference's time over ours (riferimenti/MisuraConfronto.h), "rapporto_1t"
// the same with ours held to one core;
// any difference in rows, tags, labels or marked targets fails the benchmark.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/archive/Archivi.h"
#include "core/precursors/Scia.h"
#include "riferimenti/ArchiviPrecursori.h"
#include "riferimenti/MisuraConfronto.h"
#include "riferimenti/SciaLetterale.h"

namespace {

using Archivi2 = Riferimento::ArchiviPrecursori;

void Misura(benchmark::State& state, const Archivi2& a, const Precursori::OpzioniScia& o)
{
    const auto r = Riferimento::MisuraConfrontoParallelo(
        state, [&] { return Precursori::CalcolaScia(a.lotto, a.super, o); },
        [&] { return Riferimento::SciaLetterale(a.lotto, a.super, o); }, Riferimento::DifferenzaScia);
    if (!r) return;
    state.counters["righe"] = static_cast<double>(r->Rilevazione.size());
    state.counters["verifica"] = static_cast<double>(r->Verifica.size());
}

Precursori::OpzioniScia TuttiSpuntati()
{
    Precursori::OpzioniScia o;
    o.Selezionati.fill(true);
    o.Selezionati[0] = false;
    return o;
}

void SciaW1LottoBari(benchmark::State& state)
{
    const Archivi2 a;
    auto o = TuttiSpuntati();
    const std::int32_t n = a.lotto.Numero();
    o.Fonte = Precursori::FonteScia::Lotto;
    o.Ruota = 1;
    o.Fine = n - 6;
    o.Inizio = o.Fine - 15 * 156;   // about fifteen years of draws
    o.Verifica = n;
    Misura(state, a, o);
}
BENCHMARK(SciaW1LottoBari)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void SciaW3DieciELottoAmbi(benchmark::State& state)
{
    const Archivi2 a;
    auto o = TuttiSpuntati();
    o.Fonte = Precursori::FonteScia::DieciELotto;
    o.Ambo = true;
    o.Inizio = 1;
    o.Fine = a.lotto.Numero();
    o.Verifica = o.Fine;
    o.Precedenti = 99;
    o.TestoPrecedenti = "99";
    Misura(state, a, o);
}
BENCHMARK(SciaW3DieciELottoAmbi)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
