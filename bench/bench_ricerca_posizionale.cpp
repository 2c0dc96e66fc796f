// The positional precursor trail beside its literal reference on the shipped archive, Bari:
// WP1 = the window's opening options (23/08/2011 .. 21/08/2026, look-back 6, all positions)
// with pair precursors, ambata; WP2 = the whole archive, look-back 999, pair precursors,
// ambata (about 10^7 window draws and 2.6·10^9 counter additions for the reference);
// WP3 = WP2 with ambo targets, every number ticked, the engine alone. "rapporto" is the
// reference's time over ours (riferimenti/MisuraConfronto.h), "rapporto_1t" the same with ours
// held to one core; any difference in the rows of
// either list, their tags, the labels or the verified targets fails the benchmark.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/archive/Archivi.h"
#include "core/precursors/Scia.h"
#include "riferimenti/ArchiviPrecursori.h"
#include "riferimenti/MisuraConfronto.h"
#include "riferimenti/PosizionaleLetterale.h"
#include "riferimenti/SciaLetterale.h"

namespace {

using Archivi2 = Riferimento::ArchiviPrecursori;

// The record of the first draw on or after dd/MM/yyyy.
std::int32_t DalGiorno(const Archivi::ArchivioLotto& l, int g, int m, int a)
{
    for (std::int32_t r = 1; r <= l.Numero(); ++r) {
        const auto& d = l.Leggi(r).DataTesto();
        const int anno = std::stoi(d.substr(6)), mese = std::stoi(d.substr(3, 2)), giorno = std::stoi(d.substr(0, 2));
        if (std::tie(anno, mese, giorno) >= std::tie(a, m, g)) return r;
    }
    return l.Numero() + 1;
}

Precursori::OpzioniScia Apertura(const Archivi2& a)
{
    Precursori::OpzioniScia o;
    o.Inizio = DalGiorno(a.lotto, 21, 8, 2011);
    o.Fine = a.lotto.Numero();
    o.Verifica = o.Fine;
    o.OrdinePercentuale = true;
    o.PrecursoriAmbi = true;
    o.Selezionati.fill(true);
    o.Selezionati[0] = false;
    return o;
}

Precursori::OpzioniScia TuttoLArchivio(const Archivi2& a)
{
    auto o = Apertura(a);
    o.Inizio = 1;
    o.Precedenti = 999;
    o.TestoPrecedenti = "999";
    return o;
}

void Misura(benchmark::State& state, const Archivi2& a, const Precursori::OpzioniScia& o)
{
    const auto r = Riferimento::MisuraConfrontoParallelo(
        state, [&] { return Precursori::CalcolaScia(a.lotto, a.super, o); },
        [&] { return Riferimento::PosizionaleLetterale(a.lotto, o); }, Riferimento::DifferenzaScia);
    if (!r) return;
    state.counters["righe"] = static_cast<double>(r->Rilevazione.size());
    state.counters["verifica"] = static_cast<double>(r->Verifica.size());
}

void PosizionaleWP1(benchmark::State& state)
{
    const Archivi2 a;
    Misura(state, a, Apertura(a));
}
BENCHMARK(PosizionaleWP1)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void PosizionaleWP2(benchmark::State& state)
{
    const Archivi2 a;
    Misura(state, a, TuttoLArchivio(a));
}
BENCHMARK(PosizionaleWP2)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void PosizionaleWP3(benchmark::State& state)
{
    const Archivi2 a;
    auto o = TuttoLArchivio(a);
    o.Ambo = true;
    const auto r = Riferimento::MisuraDaSolo(state, [&] { return Precursori::CalcolaScia(a.lotto, a.super, o); });
    if (r) state.counters["righe"] = static_cast<double>(r->Rilevazione.size());
}
BENCHMARK(PosizionaleWP3)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
