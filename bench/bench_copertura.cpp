// The coverage of the ticked ambate: number 45 on the ten regional wheels, every monthly
// index, 2000-2019 (1,239 cases), played on Bari with 2 colpi, a hundred algorithms. The
// literal reference (win table position by position, every combination tested case by
// case) runs on the first 30 algorithms beside ours; the win table and the set must be
// identical. "Cento" runs ours alone on all hundred.
#include <benchmark/benchmark.h>

#include <chrono>

#include "core/base/Formato.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Ambate.h"
#include "core/builder/results/Copertura.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/CoperturaLetterale.h"

namespace {

using namespace Costruttore;

struct Scenario {
    Riferimento::CartellaTemporanea cartella{STELLVORO_DATI, "copertura"};
    EsitoValidazione esito;
    EstrazioniCaricate caricate;
    DatiCopertura dati;

    explicit Scenario(std::size_t algoritmi)
    {
        if (!cartella.Errore().empty()) return;
        OpzioniCostruttore o;
        o.Numero = "45";
        o.IndiceMensileScelto = 22;
        o.Colpi = "2";
        o.Dal = "01/01/2000";
        o.Al = "31/12/2019";
        o.RuoteRicerca[0] = true;
        o.RuoteGioco[1] = true;
        esito = ValidaRicerca(o, true);
        const auto& archivio = Archivi::ArchivioEstrazioni();
        caricate = CaricaEstrazioni(archivio, esito.Parametri.InizioPeriodo, esito.Parametri.FinePeriodo);
        const auto indici = CalcolaIndiceMese(archivio);
        ContestoRicerca c;
        c.Parametri = &esito.Parametri;
        c.Estrazioni = &caricate;
        c.Indici = &indici;
        for (const auto& u : CercaAmbate(c, {}).Uscite) dati.Casi.push_back({u.Testi[0], u.Record});
        dati.Colpi = 2;
        dati.FinePeriodo = esito.Parametri.FinePeriodo;
        dati.RuoteGioco = esito.Parametri.RuoteGioco;
        dati.Estrazioni = &caricate;
        dati.Archivio = &archivio;
        auto aggiungi = [&](int p, int w, int k) {
            dati.Algoritmi.push_back({" " + std::to_string(p) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)] +
                                          " + " + Formato::Chiocciole(std::to_string(k), 2),
                                      std::to_string(p) + Formato::Zeri(w, 2) + "+000" + Formato::Zeri(k, 2) + "_45111111"});
        };
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p) aggiungi(p, w, 0);
        for (int k = 1; k <= 45; ++k) aggiungi(1, 1, k);
        for (int k = 1; k <= 5; ++k) aggiungi(1, 6, k);
        dati.Algoritmi.resize(algoritmi);
    }
};

void CoperturaTrenta(benchmark::State& state)
{
    Scenario s(30);
    if (!s.cartella.Errore().empty()) {
        state.SkipWithError(s.cartella.Errore().c_str());
        return;
    }
    using Orologio = std::chrono::steady_clock;
    double riferimento = 0, nostro = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        const auto wr = Riferimento::CalcolaVinciteAmbataLetterale(s.dati);
        const auto sr = Riferimento::CercaInsiemeLetterale(wr);
        const auto t1 = Orologio::now();
        const auto w = CalcolaVincite(s.dati);
        bool interrotto = false;
        const auto si = CercaInsieme(w, {}, Cadenza::Intervallo, interrotto);
        const auto t2 = Orologio::now();
        if (w.Colpo != wr.Colpo || si != sr) {
            state.SkipWithError("tabella delle vincite o insieme diversi dal riferimento");
            return;
        }
        riferimento += std::chrono::duration<double>(t1 - t0).count();
        nostro += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (nostro > 0) state.counters["rapporto"] = riferimento / nostro;
    state.counters["casi"] = static_cast<double>(s.dati.Casi.size());
}
BENCHMARK(CoperturaTrenta)->UseManualTime()->Unit(benchmark::kMillisecond);

void CoperturaCento(benchmark::State& state)
{
    Scenario s(100);
    if (!s.cartella.Errore().empty()) {
        state.SkipWithError(s.cartella.Errore().c_str());
        return;
    }
    EsitoCopertura e;
    for (auto _ : state) e = CalcolaCopertura(s.dati, {});
    if (e.Insieme != std::vector<int>{41, 55, 63, 78, 94} || e.Totale != "Copertura: 1239 casi su 1239  (100,0 %)")
        state.SkipWithError(("insieme o totale inattesi: " + e.Totale).c_str());
    state.counters["casi"] = static_cast<double>(s.dati.Casi.size());
}
BENCHMARK(CoperturaCento)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
