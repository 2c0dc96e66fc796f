// The verification of one found algorithm over the whole shipped archive: every case of
// the spia, its forecast and its window of 9 colpi on the ten regional wheels, with the
// rows of the forecast list (full verification) and without them (counting mode).
#include <benchmark/benchmark.h>

#include <filesystem>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/Verifica.h"

namespace {

const std::filesystem::path Cartella = std::filesystem::path(STELLVORO_DATI) / "Archivi";

struct Stato {
    Stato()
    {
        Lotto::InizializzaRuote();
        archivio.ApriEstrazioni(Cartella / Archivi::FileEstrazioni);
        archivio.ApriAnni(Cartella / Archivi::FileAnni);
        caricate = Costruttore::CaricaEstrazioni(archivio, 1, archivio.Numero());
        indici = Costruttore::CalcolaIndiceMese(archivio, "NNYNYNY");
        for (int w = 1; w <= 10; ++w) dati.RuoteRicerca[w] = dati.RuoteGioco[w] = true;
        dati.Archivio = &archivio;
        dati.Caricate = &caricate;
        dati.Indici = &indici;
        dati.Terzine = &terzine;
        opzioni.Colpi = 9;
        opzioni.InizioPeriodo = 1;
        opzioni.FinePeriodo = archivio.Numero();
    }
    Archivi::ArchivioLotto archivio;
    Costruttore::EstrazioniCaricate caricate;
    Costruttore::IndiciMensili indici;
    Costruttore::TabellaTerzine terzine{};
    Costruttore::DatiVerifica dati;
    Costruttore::OpzioniVerifica opzioni;
};

void VerificaAmbo(benchmark::State& state)
{
    static Stato s;
    const std::int32_t limite = static_cast<std::int32_t>(state.range(0));
    for (auto _ : state) {
        auto e = Costruttore::Verifica(Costruttore::Verificatore::Ambo, s.dati, s.opzioni,
                                       {"101+05202-10_23111113", "Algoritmo", 23, 0, limite, 9});
        benchmark::DoNotOptimize(e);
    }
}
BENCHMARK(VerificaAmbo)->Arg(0)->Arg(9)->Unit(benchmark::kMicrosecond);

} // namespace

BENCHMARK_MAIN();
