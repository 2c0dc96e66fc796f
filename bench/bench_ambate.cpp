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
        Riferimento::Fallisci(state, cartella.Errore());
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
BENCHMARK(AmbateNumeroFisso)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void AmbateTuttiINumeri(benchmark::State& state)
{
    auto o = Opzioni("23/08/2016", "", 1, "9");
    o.RuoteGioco[0] = true;
    Esegui(state, o);
}
BENCHMARK(AmbateTuttiINumeri)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void ArchivioInteroAmbateTuttiINumeri(benchmark::State& state)
{
    auto o = Opzioni("07/01/1871", "", 1, "9");
    o.RuoteRicerca[11] = true;
    o.RuoteGioco[0] = true;
    Esegui(state, o);
}
BENCHMARK(ArchivioInteroAmbateTuttiINumeri)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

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
        Riferimento::Fallisci(state, cartella.Errore());
        return;
    }
    const auto parametri = ParametriSerieAutomatica(state, indice);
    if (!parametri) return;
    const auto& archivio = Archivi::ArchivioEstrazioni();
    const auto indici = CalcolaIndiceMese(archivio, "NNYNYNY");
    std::vector<std::pair<std::array<bool, 12>, std::array<bool, 12>>> combinazioni;
    for (const auto& r : Scelte(ricerca, k))
        for (const auto& gi : Scelte(gioco, g)) combinazioni.emplace_back(r, gi);

    // The rows of every combination; the reference loads the draws again for each one.
    auto righe = [&](bool riferimento) {
        auto p = *parametri;
        ContestoRicerca c;
        c.Parametri = &p;
        c.Indici = &indici;
        std::vector<std::string> tutte;
        EstrazioniCaricate caricate;
        if (!riferimento) caricate = CaricaEstrazioni(archivio, p.InizioPeriodo, p.FinePeriodo);
        c.Estrazioni = &caricate;
        for (const auto& [ricerca, gioco] : combinazioni) {
            p.RuoteRicerca = ricerca;
            p.RuoteGioco = gioco;
            if (riferimento) caricate = CaricaEstrazioni(archivio, p.InizioPeriodo, p.FinePeriodo);
            tutte.push_back(PrimaRiga(riferimento ? Riferimento::CercaAmbateLetterale(c) : CercaAmbate(c, {}), ricerca, gioco));
        }
        return tutte;
    };
    const auto r = Riferimento::MisuraConfronto(
        state, [&] { return righe(false); }, [&] { return righe(true); },
        Riferimento::DifferenzaRighe);
    if (r) state.counters["righe"] = static_cast<double>(std::count_if(r->begin(), r->end(), [](const auto& x) { return !x.empty(); }));
}

void AmbateRicercaAutomatica(benchmark::State& state) { SerieAutomatica(state, 0, 11, 1, 5, 2); }
BENCHMARK(AmbateRicercaAutomatica)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

// All eleven wheels two at a time, played five at a time (25,410 searches), with the last draw
// of each month and with every index (not run by the tests: filter it in).
void SerieCompletaUltima(benchmark::State& state) { SerieAutomatica(state, 0, 11, 2, 11, 5); }
BENCHMARK(SerieCompletaUltima)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kSecond);
void SerieCompletaTutti(benchmark::State& state) { SerieAutomatica(state, 22, 11, 2, 11, 5); }
BENCHMARK(SerieCompletaTutti)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kSecond);

} // namespace
