// The ambata search of the builder on the shipped archive, beside the plain way of
// computing it (riferimenti/) in the same run: "rapporto" is the plain time over ours.
// Any difference in the occurrence rows, the result items (texts and codes, in order)
// or the two labels stops the benchmark with an error.
//   W-A: number 23 on the ten regional wheels, every monthly index, played on Bari and
//        Napoli, 5 colpi, 23/08/2016 - 21/08/2026.
//   W-B: every number, played on the ten regional wheels, 9 colpi, the same period.
//   W-B on the whole archive, search on every wheel (not run by the tests: filter it in).
//   The automatic multi-wheel search's 110 searches, and its 25,410 (filter those in).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <string>
#include <utility>
#include <vector>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Ambate.h"
#include "riferimenti/AmbateLetterale.h"
#include "riferimenti/CartellaBench.h"
#include "riferimenti/Confronto.h"
#include "riferimenti/MisuraBench.h"
#include "SerieAutomatica.h"

namespace {

using namespace Costruttore;

using CartellaTemporanea = Riferimento::CartellaBench;

void Esegui(benchmark::State& state, const OpzioniCostruttore& o)
{
    const CartellaTemporanea cartella("stellvoro-bench-ambate");
    if (!cartella.Errore().empty()) {
        state.SkipWithError(cartella.Errore().c_str());
        return;
    }
    Riferimento::MisuraConRiferimento(
        state, ValidaRicerca(o, true), [](const ContestoRicerca& c) { return CercaAmbate(c, {}); },
        Riferimento::CercaAmbateLetterale);
}

OpzioniCostruttore Opzioni(const char* dal, const char* numero, int tipo, const char* colpi)
{
    OpzioniCostruttore o;
    o.Tipo = tipo;
    o.Numero = numero;
    o.IndiceMensileScelto = 22;
    o.Colpi = colpi;
    o.Dal = dal;
    o.Al = "21/08/2026";
    o.RuoteRicerca[0] = true;
    return o;
}

void AmbateNumeroFisso(benchmark::State& state)
{
    auto o = Opzioni("23/08/2016", "23", 0, "5");
    o.RuoteGioco[1] = o.RuoteGioco[6] = true;
    Esegui(state, o);
}
BENCHMARK(AmbateNumeroFisso)->UseManualTime()->Unit(benchmark::kMillisecond);

void AmbateTuttiINumeri(benchmark::State& state)
{
    auto o = Opzioni("23/08/2016", "", 1, "9");
    o.RuoteGioco[0] = true;
    Esegui(state, o);
}
BENCHMARK(AmbateTuttiINumeri)->UseManualTime()->Unit(benchmark::kMillisecond);

void ArchivioInteroAmbateTuttiINumeri(benchmark::State& state)
{
    auto o = Opzioni("07/01/1871", "", 1, "9");
    o.RuoteRicerca[11] = true;
    o.RuoteGioco[0] = true;
    Esegui(state, o);
}
BENCHMARK(ArchivioInteroAmbateTuttiINumeri)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

// The automatic multi-wheel search's sequence of searches: number 23, the last draw of each
// month, 9 colpi, every wheel one at a time, played on Bari, Cagliari, Firenze, Genova and
// Milano two at a time (110 searches). The reference loads the draws and runs the plain
// search for every combination; ours loads the draws once. The rows (item 1 of each search,
// as the result list ranks it, with the two wheel labels) must be identical.
std::string Sigle(const std::array<bool, 12>& ruote)
{
    std::string s;
    for (std::size_t w = 1; w <= 11; ++w)
        if (ruote[w]) s += (s.empty() ? "" : "-") + Lotto::SigleRuote[w];
    return s;
}

// Item 1 of the result list: the highest "Pres./Quantità", the first of equal ones.
std::string PrimaRiga(const RisultatoRicerca& r, const std::array<bool, 12>& ricerca, const std::array<bool, 12>& gioco)
{
    const RisultatoAlgoritmo* primo = nullptr;
    for (const auto& a : r.Risultati)
        if (!primo || std::stod(a.SottoVoci[1]) > std::stod(primo->SottoVoci[1])) primo = &a;
    if (!primo) return {};
    std::string riga = primo->Testo;
    for (const auto& t : primo->SottoVoci) riga += "|" + t;
    return riga + "|" + Sigle(ricerca) + "|" + Sigle(gioco);
}

// Every choice of k wheels among the first n, ascending, in lexicographic order.
std::vector<std::array<bool, 12>> Scelte(std::size_t n, std::size_t k, std::size_t da = 1, std::array<bool, 12> scelta = {})
{
    if (k == 0) return {scelta};
    std::vector<std::array<bool, 12>> tutte;
    for (std::size_t w = da; w + k - 1 <= n; ++w) {
        auto s = scelta;
        s[w] = true;
        for (auto& c : Scelte(n, k - 1, w + 1, s)) tutte.push_back(c);
    }
    return tutte;
}

// k search wheels at a time among the first `ricerca`, g play wheels at a time among the first `gioco`.
void SerieAutomatica(benchmark::State& state, int indice, std::size_t ricerca, std::size_t k, std::size_t gioco,
                     std::size_t g)
{
    const CartellaTemporanea cartella("stellvoro-bench-ambate");
    if (!cartella.Errore().empty()) {
        state.SkipWithError(cartella.Errore().c_str());
        return;
    }
    const auto parametri = ParametriSerieAutomatica(state, indice);
    if (!parametri) return;
    const auto& archivio = Archivi::ArchivioEstrazioni();
    const auto indici = CalcolaIndiceMese(archivio, "NNYNYNY");
    std::vector<std::pair<std::array<bool, 12>, std::array<bool, 12>>> combinazioni;
    for (const auto& r : Scelte(ricerca, k))
        for (const auto& gi : Scelte(gioco, g)) combinazioni.emplace_back(r, gi);

    using Orologio = std::chrono::steady_clock;
    double riferimento = 0, nostro = 0;
    std::size_t trovate = 0;
    for (auto _ : state) {
        auto p = *parametri;
        ContestoRicerca c;
        c.Parametri = &p;
        c.Indici = &indici;
        std::vector<std::string> righeRif, righe;
        const auto t0 = Orologio::now();
        for (const auto& [ricerca, gioco] : combinazioni) {
            p.RuoteRicerca = ricerca;
            p.RuoteGioco = gioco;
            const auto caricate = CaricaEstrazioni(archivio, p.InizioPeriodo, p.FinePeriodo);
            c.Estrazioni = &caricate;
            righeRif.push_back(PrimaRiga(Riferimento::CercaAmbateLetterale(c), ricerca, gioco));
        }
        const auto t1 = Orologio::now();
        const auto caricate = CaricaEstrazioni(archivio, p.InizioPeriodo, p.FinePeriodo);
        c.Estrazioni = &caricate;
        for (const auto& [ricerca, gioco] : combinazioni) {
            p.RuoteRicerca = ricerca;
            p.RuoteGioco = gioco;
            righe.push_back(PrimaRiga(CercaAmbate(c, {}), ricerca, gioco));
        }
        const auto t2 = Orologio::now();
        if (righe != righeRif) {
            state.SkipWithError("righe diverse dal riferimento");
            return;
        }
        trovate = static_cast<std::size_t>(std::count_if(righe.begin(), righe.end(), [](const auto& r) { return !r.empty(); }));
        riferimento += std::chrono::duration<double>(t1 - t0).count();
        nostro += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (nostro > 0) state.counters["rapporto"] = riferimento / nostro;
    state.counters["righe"] = static_cast<double>(trovate);
}

void AmbateRicercaAutomatica(benchmark::State& state) { SerieAutomatica(state, 0, 11, 1, 5, 2); }
BENCHMARK(AmbateRicercaAutomatica)->UseManualTime()->Unit(benchmark::kMillisecond);

// All eleven wheels two at a time, played five at a time (25,410 searches), with the last draw
// of each month and with every index (not run by the tests: filter it in).
void SerieCompletaUltima(benchmark::State& state) { SerieAutomatica(state, 0, 11, 2, 11, 5); }
BENCHMARK(SerieCompletaUltima)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
void SerieCompletaTutti(benchmark::State& state) { SerieAutomatica(state, 22, 11, 2, 11, 5); }
BENCHMARK(SerieCompletaTutti)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace

BENCHMARK_MAIN();
