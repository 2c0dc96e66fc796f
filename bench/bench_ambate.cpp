// The ambata search of the builder on the shipped archive, beside the plain way of
// computing it (riferimenti/) in the same run: "rapporto" is the plain time over ours.
// Any difference in the occurrence rows, the result items (texts and codes, in order)
// or the two labels stops the benchmark with an error.
//   W-A: number 23 on the ten regional wheels, every monthly index, played on Bari and
//        Napoli, 5 colpi, 23/08/2016 - 21/08/2026.
//   W-B: every number, played on the ten regional wheels, 9 colpi, the same period.
//   W-B on the whole archive, search on every wheel (not run by the tests: filter it in).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/ModGestioneIni.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Ambate.h"
#include "riferimenti/AmbateLetterale.h"
#include "riferimenti/Confronto.h"

namespace {

using namespace Costruttore;

// A program folder of its own with a copy of the shipped archives and empty settings,
// removed at the end.
class CartellaTemporanea {
public:
    CartellaTemporanea()
    {
        cartella_ = std::filesystem::temp_directory_path() / ("stellvoro-bench-ambate-" + std::to_string(::getpid()));
        std::filesystem::create_directories(cartella_ / "Archivi");
        for (const char* f : {Archivi::FileEstrazioni, Archivi::FileAnni, Archivi::FileSuperEnalotto})
            std::filesystem::copy_file(std::filesystem::path(STELLVORO_DATI) / "Archivi" / f, cartella_ / "Archivi" / f);
        std::ofstream(cartella_ / "Stellvoro.ini", std::ios::binary) << "";
        ModGestioneIni::FileImpostazioni().FileName((cartella_ / "Stellvoro.ini").string());
        Lotto::InizializzaRuote();
        errore_ = Archivi::ApriArchivi(cartella_);
    }
    ~CartellaTemporanea()
    {
        Archivi::ChiudiArchivi();
        std::error_code ec;
        std::filesystem::remove_all(cartella_, ec);
    }
    const std::string& Errore() const { return errore_; }

private:
    std::filesystem::path cartella_;
    std::string errore_;
};

void Esegui(benchmark::State& state, const OpzioniCostruttore& o)
{
    const CartellaTemporanea cartella;
    if (!cartella.Errore().empty()) {
        state.SkipWithError(cartella.Errore().c_str());
        return;
    }
    const auto esito = ValidaRicerca(o, true);
    if (!esito.Valida) {
        state.SkipWithError(("opzioni rifiutate: " + esito.Rifiuto.Messaggio).c_str());
        return;
    }
    const auto& archivio = Archivi::ArchivioEstrazioni();
    const auto caricate = CaricaEstrazioni(archivio, esito.Parametri.InizioPeriodo, esito.Parametri.FinePeriodo);
    const auto indici = CalcolaIndiceMese(archivio, "NNYNYNY");
    ContestoRicerca c;
    c.Parametri = &esito.Parametri;
    c.Estrazioni = &caricate;
    c.Indici = &indici;

    using Orologio = std::chrono::steady_clock;
    double riferimento = 0, nostro = 0;
    std::size_t sortite = 0;
    for (auto _ : state) {
        const auto t0 = Orologio::now();
        const auto rif = Riferimento::CercaAmbateLetterale(c);
        const auto t1 = Orologio::now();
        const auto r = CercaAmbate(c, {});
        const auto t2 = Orologio::now();
        if (const auto d = Riferimento::Differenza(r, rif); !d.empty()) {
            state.SkipWithError(("risultato diverso dal riferimento, " + d).c_str());
            return;
        }
        sortite = r.Uscite.size();
        riferimento += std::chrono::duration<double>(t1 - t0).count();
        nostro += std::chrono::duration<double>(t2 - t1).count();
        state.SetIterationTime(std::chrono::duration<double>(t2 - t1).count());
    }
    if (nostro > 0) state.counters["rapporto"] = riferimento / nostro;
    state.counters["sortite"] = static_cast<double>(sortite);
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

} // namespace

BENCHMARK_MAIN();
