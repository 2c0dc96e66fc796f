// The statistics of all ambi of the quaterna search on the shipped archive, beside the plain
// way of computing them (riferimenti/) in the same run: "rapporto" is the plain time over
// ours. Any difference in a row (its ten cells) or in the draws analysed fails the benchmark.
//   W2-stats-R: from 23/08/2016 (records 9204-10914), the ten regional wheels and the
//               Nazionale, with no restriction and with Saturdays only.
//   W2-stats:   the whole archive (07/01/1871 - 21/08/2026), the same wheels, the engine alone.
#include <benchmark/benchmark.h>

#include <string>

#include "core/app/Lotto.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "core/archive/Archivi.h"
#include "core/base/ModGestioneIni.h"
#include "core/searches/AmbiSimultanei.h"
#include "riferimenti/AmbiSimultaneiLetterale.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/MisuraConfronto.h"

namespace {

Quaterna::ParametriQuaterna Parametri(std::int32_t inizio)
{
    std::array<bool, 12> caselle{};
    caselle[0] = caselle[11] = true;
    Quaterna::ParametriQuaterna p;
    p.Ruote = Quaterna::LeggiRuote(caselle).Ruote;
    p.Inizio = inizio;
    p.Fine = Archivi::ArchivioEstrazioni().Numero();
    return p;
}

// Where two runs differ, "" when they agree.
std::string Differenza(const Quaterna::EsitoTutti& nostro, const Quaterna::EsitoTutti& suo)
{
    if (nostro.EstrazioniAnalizzate != suo.EstrazioniAnalizzate)
        return "estrazioni analizzate " + std::to_string(nostro.EstrazioniAnalizzate) + " / " +
               std::to_string(suo.EstrazioniAnalizzate);
    if (nostro.AmbiAnalizzati != suo.AmbiAnalizzati) return "ambi analizzati";
    if (nostro.Righe.size() != suo.Righe.size())
        return "righe " + std::to_string(nostro.Righe.size()) + " / " + std::to_string(suo.Righe.size());
    for (std::size_t i = 0; i < nostro.Righe.size(); ++i) {
        const auto a = Quaterna::CelleTutti(nostro.Righe[i]), b = Quaterna::CelleTutti(suo.Righe[i]);
        for (std::size_t c = 0; c < a.size(); ++c)
            if (a[c] != b[c]) return "riga " + std::to_string(i + 1) + " colonna " + std::to_string(c) + ": '" + a[c] + "' / '" + b[c] + "'";
    }
    return {};
}

void Esegui(benchmark::State& state, std::int32_t inizio, bool soloSabato, bool conRiferimento)
{
    Riferimento::CartellaTemporanea cartella(STELLVORO_DATI, "ambi-simultanei");
    if (!cartella.Errore().empty()) {
        Riferimento::Fallisci(state, cartella.Errore());
        return;
    }
    if (soloSabato) {
        ModGestioneIni::Scrivi("Restrizioni", "Giorno", "Y");
        ModGestioneIni::Scrivi("Restrizioni", "Giorni", "NNNNNNY");
    }
    modSettaggi::CaricaRestrizioni();
    const auto p = Parametri(inizio);
    const auto nostro = [&] {
        const modSettaggi::FiltroRestrizioni filtro;
        return Quaterna::StatisticaTuttiGliAmbi(Archivi::ArchivioEstrazioni().Records(), p, filtro);
    };
    std::optional<Quaterna::EsitoTutti> esito;
    if (conRiferimento)
        esito = Riferimento::MisuraConfronto(
            state, nostro, [&] { return Riferimento::StatisticaTuttiGliAmbiLetterale(p); }, Differenza);
    else
        esito = Riferimento::MisuraDaSolo(state, nostro);
    if (esito) state.counters["righe"] = static_cast<double>(esito->Righe.size());
}

void StatisticaW2R(benchmark::State& state) { Esegui(state, 9204, false, true); }
BENCHMARK(StatisticaW2R)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void StatisticaW2RSabato(benchmark::State& state) { Esegui(state, 9204, true, true); }
BENCHMARK(StatisticaW2RSabato)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void StatisticaSoloMotoreW2(benchmark::State& state) { Esegui(state, 1, false, false); }
BENCHMARK(StatisticaSoloMotoreW2)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

// The whole archive beside the plain way (over a minute): only when asked for.
void ConfrontoW2(benchmark::State& state) { Esegui(state, 1, false, true); }
BENCHMARK(ConfrontoW2)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
