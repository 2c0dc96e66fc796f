// The summary of all wheels of the punti incogniti method beside its literal reference, in
// the same run and program folder: the eleven historical verifications (the series of every
// draw, each play compared with its following draws) on the whole shipped archive, colpi 999,
// "Terni", first win only (W-PI). Any caption or percentage that differs fails the benchmark;
// "rapporto" is the reference's time over ours (riferimenti/MisuraConfronto.h). A short
// period for the test run; W-PI and the longest historical list (Bari, the whole archive,
// colpi 999, "Ambate", every win: 3,402,069 rows) when asked for.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <string>

#include "core/archive/Archivi.h"
#include "core/searches/VerificaStorica.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/MisuraConfronto.h"
#include "riferimenti/PuntiIncognitiLetterale.h"

namespace {

// The first wheel whose caption or percentage differs; empty when none.
std::string Differenza(const std::vector<PuntiIncogniti::RigaRiepilogo>& nostre,
                       const Riferimento::RiepilogoPuntiIncogniti& rif)
{
    if (nostre.size() != 11) return "righe: " + std::to_string(nostre.size());
    for (const auto& r : nostre) {
        const auto w = static_cast<std::size_t>(r.ruota);
        if (r.descrizione != rif.descrizione[w]) return "ruota " + std::to_string(w) + ": " + r.descrizione + " / " + rif.descrizione[w];
        if (r.tag != rif.tag[w]) return "ruota " + std::to_string(w) + ": tag " + r.tag + " / " + rif.tag[w];
    }
    return {};
}

void Riepilogo(benchmark::State& state, std::int32_t inizio, int colpi, int sorte, bool tutte)
{
    const Riferimento::CartellaTemporanea cartella(STELLVORO_DATI, "punti-incogniti");
    if (!cartella.Errore().empty()) return Riferimento::Fallisci(state, cartella.Errore());
    const auto& a = Archivi::ArchivioEstrazioni().Records();
    const auto fine = static_cast<std::int32_t>(a.size());
    PuntiIncogniti::OpzioniStorica o;
    o.inizio = inizio;
    o.fine = fine;
    o.colpi = colpi;
    o.sorte = sorte;
    o.tutteLeVincite = tutte;
    Riferimento::MisuraConfronto(
        state, [&] { return PuntiIncogniti::RiepilogoRuote(a, o); },
        [&] { return Riferimento::RiepilogoPuntiIncognitiLetterale(a, inizio, fine, colpi, sorte, tutte); },
        Differenza);
}

// The last 2000 draws, 10 colpi, every sort: what the tests run.
void PuntiIncogniti_Breve(benchmark::State& state)
{
    const auto n = static_cast<std::int32_t>(10914);
    Riepilogo(state, n - 2000, 10, static_cast<int>(state.range(0)), state.range(1) != 0);
}
BENCHMARK(PuntiIncogniti_Breve)->ArgsProduct({{1, 2, 3, 4}, {0, 1}})->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

// W-PI.
void WPI_TutteLeRuote(benchmark::State& state) { Riepilogo(state, 1, 999, 3, false); }
BENCHMARK(WPI_TutteLeRuote)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

// The longest historical list, rows built, the engine alone.
void ListaPiuLunga_Bari(benchmark::State& state)
{
    const Riferimento::CartellaTemporanea cartella(STELLVORO_DATI, "punti-incogniti-lista");
    if (!cartella.Errore().empty()) return Riferimento::Fallisci(state, cartella.Errore());
    const auto& a = Archivi::ArchivioEstrazioni().Records();
    PuntiIncogniti::OpzioniStorica o;
    o.inizio = 1;
    o.fine = static_cast<std::int32_t>(a.size());
    o.colpi = 999;
    o.sorte = 1;
    o.tutteLeVincite = true;
    const auto r = Riferimento::MisuraDaSolo(state, [&] { return PuntiIncogniti::VerificaStorica(a, o).righe.size(); });
    if (r) state.counters["righe"] = static_cast<double>(*r);
}
BENCHMARK(ListaPiuLunga_Bari)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
