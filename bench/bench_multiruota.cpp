// The multi-wheel searches on the shipped archive at 21/08/2026, on Bari.
//   NonSfaldati*: the formations not yet hit over the 999 draws before it, for each type,
//   beside the plain way of listing them (riferimenti/) in the same run: "rapporto" is the
//   plain time over ours, and any difference in the rows stops the benchmark with an error.
//   Ricerca*: the search of the five ambate at its limits (99 occurrences, 999 draws after
//   each, ranked by hits) and of the ten terni, alone.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/searches/Multiruota.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/MisuraConfronto.h"
#include "riferimenti/MultiruotaLetterale.h"

namespace {

using namespace Multiruota;

constexpr const char* DataRiferimento = "21082026";

std::string Differenza(const std::vector<RigaNumeri>& nostre, const std::vector<RigaNumeri>& sue)
{
    if (nostre.size() != sue.size())
        return "righe: " + std::to_string(nostre.size()) + " invece di " + std::to_string(sue.size());
    for (std::size_t i = 0; i < nostre.size(); ++i) {
        const auto& a = nostre[i];
        const auto& b = sue[i];
        if (a.genere != b.genere || a.testi != b.testi || a.evidenziati != b.evidenziati || a.etichetta != b.etichetta)
            return "riga " + std::to_string(i + 1) + ": " + a.testi[0] + " " + a.testi[8] + " invece di " + b.testi[0] +
                   " " + b.testi[8];
    }
    return {};
}

// Runs `misura` on the shipped archive with its last draw, which must be the reference date's.
template <class Misura>
void SullArchivio(benchmark::State& state, const char* nome, Misura misura)
{
    const Riferimento::CartellaTemporanea cartella(STELLVORO_DATI, nome);
    if (!cartella.Errore().empty()) {
        Riferimento::Fallisci(state, cartella.Errore());
        return;
    }
    const auto& a = Archivi::ArchivioEstrazioni();
    const std::int32_t n = a.Numero();
    if (n < 1 || std::string(a.Leggi(n).Data.begin(), a.Leggi(n).Data.end()) != DataRiferimento) {
        Riferimento::Fallisci(state, "l'archivio spedito non finisce al 21/08/2026");
        return;
    }
    misura(a.Records(), n);
}

void NonSfaldati(benchmark::State& state, Tipo tipo)
{
    SullArchivio(state, "multiruota", [&](const Archivio& archivio, std::int32_t ultima) {
        OpzioniNonSfaldati o;
        o.riferimento = ultima;
        o.estrazioni = 999;
        o.ruota = 1;
        o.tipo = tipo;
        const auto righe = Riferimento::MisuraConfronto(
            state, [&] { return Multiruota::NonSfaldati(archivio, o); },
            [&] { return Riferimento::NonSfaldatiLetterale(archivio, o); }, Differenza);
        if (righe) state.counters["righe"] = static_cast<double>(righe->size());
    });
}

void NonSfaldatiAmbate(benchmark::State& s) { NonSfaldati(s, Tipo::Ambate); }
void NonSfaldatiAmbi(benchmark::State& s) { NonSfaldati(s, Tipo::Ambi); }
void NonSfaldatiAmbiInTerzina(benchmark::State& s) { NonSfaldati(s, Tipo::AmbiInTerzina); }
void NonSfaldatiTerni(benchmark::State& s) { NonSfaldati(s, Tipo::Terni); }
BENCHMARK(NonSfaldatiAmbate)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
BENCHMARK(NonSfaldatiAmbi)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
BENCHMARK(NonSfaldatiAmbiInTerzina)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
BENCHMARK(NonSfaldatiTerni)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void Ricerca(benchmark::State& state, Tipo tipo)
{
    SullArchivio(state, "multiruota-ricerca", [&](const Archivio& archivio, std::int32_t ultima) {
        OpzioniRicerca o;
        o.estrazione = ultima;
        o.ruota = 1;
        o.tipo = tipo;
        o.volte = 99;
        o.successive = 999;
        o.perCicli = false;
        o.formazioni = Formazioni(NumeriRuota(archivio.back(), 1), tipo);
        const auto ris = Riferimento::MisuraDaSolo(state, [&] { return Multiruota::Cerca(archivio, o); });
        if (!ris) return;
        std::int64_t sortite = 0;
        for (const auto& c : ris->conteggi) sortite += c.sortite[0];
        state.counters["sortite"] = static_cast<double>(sortite);
    });
}

void RicercaAmbate(benchmark::State& s) { Ricerca(s, Tipo::Ambate); }
void RicercaTerni(benchmark::State& s) { Ricerca(s, Tipo::Terni); }
BENCHMARK(RicercaAmbate)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
BENCHMARK(RicercaTerni)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
