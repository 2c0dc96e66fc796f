// The formations precursor search beside its literal reference, on the shipped archive:
// wheel Bari, look-back 6, "Ambi", minimum presences 2, best 5, every number ticked, the
// three built-in formations checked, the verification the six draws up to the last one.
//   WF1  ambata, the window's opening period 11/08/2011 - 11/08/2026 (2,493 target draws)
//   WF2  ambo, 01/01/2025 - 31/12/2025
//   WF3  ambo, the opening period: the engine alone (minutes in the literal loops)
//   CI   ambata, 01/07/2025 - 31/12/2025: the case the tests run
// "rapporto" is the reference's time over ours (riferimenti/MisuraConfronto.h), "rapporto_1t"
// the same with ours held to one core; any
// difference in the rows of the three lists or in the two descriptions fails the benchmark.
#include <benchmark/benchmark.h>

#include "core/archive/Archivi.h"
#include "core/precursors/variants/formations/RicercaFormazioni.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/FormazioniLetterale.h"
#include "riferimenti/MisuraConfronto.h"

namespace {

using namespace Precursori;

struct Archivio {
    Riferimento::CartellaTemporanea cartella{STELLVORO_DATI, "ricerca-formazioni"};
    const Archivi::ArchivioLotto& lotto = Archivi::ArchivioEstrazioni();
};

int Giorno(const std::string& ddMMyyyy)
{
    return std::stoi(ddMMyyyy.substr(6, 4)) * 10000 + std::stoi(ddMMyyyy.substr(3, 2)) * 100 + std::stoi(ddMMyyyy.substr(0, 2));
}

ParametriFormazioni Carico(const Archivi::ArchivioLotto& a, const std::string& da, const std::string& al, bool ambo)
{
    ParametriFormazioni p;
    p.Ruota = 1;
    p.Inizio = a.Numero();
    p.Fine = 1;
    for (std::int32_t r = a.Numero(); r >= 1; --r) {
        const int g = Giorno(a.Leggi(r).DataTesto());
        if (g >= Giorno(da)) p.Inizio = r;
        if (g <= Giorno(al) && p.Fine == 1) p.Fine = r;
    }
    p.Verifica = a.Numero();
    p.DataDa = a.Leggi(p.Inizio).DataTesto();
    p.DataA = a.Leggi(p.Fine).DataTesto();
    p.TestoPrecedenti = "6";
    p.Ambo = ambo;
    p.Numeri.fill(true);
    p.Numeri[0] = false;
    p.Formazioni = {0, 1, 2};
    return p;
}

void Conta(benchmark::State& state, const RisultatoFormazioni& r)
{
    state.counters["righe"] = static_cast<double>(r.Precursori.size());
    state.counters["presenti"] = static_cast<double>(r.Presenti.size());
}

void Confronta(benchmark::State& state, const std::string& da, const std::string& al, bool ambo)
{
    const Archivio a;
    const auto p = Carico(a.lotto, da, al, ambo);
    const auto& f = FormazioniPredefinite();
    const auto r = Riferimento::MisuraConfrontoParallelo(
        state, [&] { return CercaPrecursoriFormazioni(a.lotto, f, p, {}); },
        [&] { return Riferimento::FormazioniLetterale(a.lotto, f, p); }, Riferimento::DifferenzaFormazioni);
    if (r) Conta(state, *r);
}

void RicercaFormazioniCI(benchmark::State& state) { Confronta(state, "01/07/2025", "31/12/2025", false); }
BENCHMARK(RicercaFormazioniCI)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void RicercaFormazioniWF1(benchmark::State& state) { Confronta(state, "11/08/2011", "11/08/2026", false); }
BENCHMARK(RicercaFormazioniWF1)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void RicercaFormazioniWF2(benchmark::State& state) { Confronta(state, "01/01/2025", "31/12/2025", true); }
BENCHMARK(RicercaFormazioniWF2)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void RicercaFormazioniWF3(benchmark::State& state)
{
    const Archivio a;
    const auto p = Carico(a.lotto, "11/08/2011", "11/08/2026", true);
    const auto r = Riferimento::MisuraDaSolo(state, [&] { return CercaPrecursoriFormazioni(a.lotto, FormazioniPredefinite(), p, {}); });
    if (r) Conta(state, *r);
}
BENCHMARK(RicercaFormazioniWF3)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
