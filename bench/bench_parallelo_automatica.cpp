// Work spread over the cores, on the shipped archive. Each case runs the same work on one
// thread and on every core, compares the outputs and reports `rapporto` = one-thread time
// over all-threads time, with the counter `thread`. Any difference in the outputs fails the
// benchmark and makes the program exit non-zero.
//   The automatic multi-wheel search: number 23, 9 colpi, 23/08/2016 - 21/08/2026, against the
//   ambata search run once per combination on the draws loaded once (`rapporto_per_combinazione`
//   = that time over ours on every core). The tests run 11 wheels one at a time played on five
//   two at a time (110 searches); the full series, 11 wheels two at a time played on 11 five at
//   a time (25,410 searches), with "Tutti" and "Ultima", only when filtered in (SerieCompletaThread:
//   one thread against every core only).
#include <benchmark/benchmark.h>

#include <array>
#include <chrono>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Ambate.h"
#include "core/builder/engines/RicercaAutomatica.h"
#include "core/base/Parallelo.h"
#include "riferimenti/CartellaBench.h"
#include "riferimenti/MisuraConfronto.h"
#include "SerieAutomatica.h"

namespace {

using namespace Costruttore;
using Orologio = std::chrono::steady_clock;


std::vector<std::string> Testi(const std::vector<RigaMultiRuota>& righe)
{
    std::vector<std::string> t;
    for (const auto& r : righe) {
        std::string s = r.Testo;
        for (const auto& x : r.SottoVoci) s += "|" + x;
        t.push_back(std::move(s));
    }
    return t;
}

double Secondi(Orologio::time_point da, Orologio::time_point a) { return std::chrono::duration<double>(a - da).count(); }

// k search wheels at a time among the first `ricerca`, g play wheels at a time among the first `gioco`.
// perCombinazione: also the reference of one search per combination (else one thread only).
void SerieAutomatica(benchmark::State& state, int indice, int ricerca, int k, int gioco, int g,
                     bool perCombinazione = true)
{
    const Riferimento::CartellaBench cartella("stellvoro-bench-parallelo");
    if (!cartella.Errore().empty()) {
        state.SkipWithError(cartella.Errore().c_str());
        return;
    }
    const auto parametri = ParametriSerieAutomatica(state, indice);
    if (!parametri) return;
    const auto& archivio = Archivi::ArchivioEstrazioni();
    const auto indici = CalcolaIndiceMese(archivio, "NNYNYNY");
    const auto caricate = CaricaEstrazioni(archivio, parametri->InizioPeriodo, parametri->FinePeriodo);
    std::array<bool, 12> sceltaRicerca{}, sceltaGioco{};
    for (int w = 1; w <= ricerca; ++w) sceltaRicerca[static_cast<std::size_t>(w)] = true;
    for (int w = 1; w <= gioco; ++w) sceltaGioco[static_cast<std::size_t>(w)] = true;
    DatiRicercaAutomatica d;
    d.Parametri = &*parametri;
    d.Estrazioni = &caricate;
    d.Indici = &indici;
    d.Motore = &CercaAmbate;
    d.Ricerca = CombinazioniRuote(sceltaRicerca, k);
    d.Gioco = CombinazioniRuote(sceltaGioco, g);

    double riferimento = 0, unThread = 0, tutti = 0;
    std::size_t righe = 0;
    for (auto _ : state) {
        // The ambata search once per combination, one after another.
        const auto t0 = Orologio::now();
        std::vector<RigaMultiRuota> attese;
        ParametriRicerca p = *parametri;
        ContestoRicerca c;
        c.Parametri = &p;
        c.Estrazioni = &caricate;
        c.Indici = &indici;
        for (const auto& r : d.Ricerca)
            for (const auto& gi : d.Gioco) {
                if (!perCombinazione) break;
                p.RuoteRicerca = {};
                for (int w : r) p.RuoteRicerca[static_cast<std::size_t>(w)] = true;
                p.RuoteGioco = {};
                for (int w : gi) p.RuoteGioco[static_cast<std::size_t>(w)] = true;
                if (auto riga = PrimaRigaRisultati(p, CercaAmbate(c, {}))) {
                    riga->SottoVoci[4] = SigleRuote(r);
                    riga->SottoVoci[5] = SigleRuote(gi);
                    attese.push_back(std::move(*riga));
                }
            }
        const auto t1 = Orologio::now();
        d.Thread = 1;
        const auto uno = CercaAutomatica(d, {});
        const auto t2 = Orologio::now();
        d.Thread = 0;
        const auto molti = CercaAutomatica(d, {});
        const auto t3 = Orologio::now();
        if (!perCombinazione) attese = uno.Righe;
        if (Testi(uno.Righe) != Testi(attese) || Testi(molti.Righe) != Testi(attese)) {
            Riferimento::Fallisci(state, "righe diverse da una ricerca per combinazione");
            return;
        }
        righe = attese.size();
        riferimento += Secondi(t0, t1);
        unThread += Secondi(t1, t2);
        tutti += Secondi(t2, t3);
        state.SetIterationTime(Secondi(t2, t3));
    }
    if (tutti > 0) {
        state.counters["rapporto"] = unThread / tutti;
        if (perCombinazione) state.counters["rapporto_per_combinazione"] = riferimento / tutti;
    }
    state.counters["thread"] = Parallelo::Thread(0);
    state.counters["ricerche"] = static_cast<double>(d.Ricerca.size() * d.Gioco.size());
    state.counters["righe"] = static_cast<double>(righe);
    if (perCombinazione)
        state.counters["secondi_per_combinazione"] = riferimento / static_cast<double>(state.iterations());
    state.counters["secondi_un_thread"] = unThread / static_cast<double>(state.iterations());
}

void AutomaticaTutti(benchmark::State& state) { SerieAutomatica(state, 22, 11, 1, 5, 2); }
BENCHMARK(AutomaticaTutti)->UseManualTime()->Unit(benchmark::kMillisecond);

void SerieCompletaAutomaticaTutti(benchmark::State& state) { SerieAutomatica(state, 22, 11, 2, 11, 5); }
BENCHMARK(SerieCompletaAutomaticaTutti)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
void SerieCompletaAutomaticaUltima(benchmark::State& state) { SerieAutomatica(state, 0, 11, 2, 11, 5); }
BENCHMARK(SerieCompletaAutomaticaUltima)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
// The same series, one thread against every core only.
void SerieCompletaThreadTutti(benchmark::State& state) { SerieAutomatica(state, 22, 11, 2, 11, 5, false); }
BENCHMARK(SerieCompletaThreadTutti)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);
void SerieCompletaThreadUltima(benchmark::State& state) { SerieAutomatica(state, 0, 11, 2, 11, 5, false); }
BENCHMARK(SerieCompletaThreadUltima)->UseManualTime()->Unit(benchmark::kSecond)->Iterations(1);

} // namespace
