// The algorithm builder loads the draws of its period once per search (the automatic
// search runs thousands of searches). Measured on the whole shipped archive with a
// weekday restriction in force, beside the plain way of loading them in the same run:
// "rapporto" is the plain time over ours (riferimenti/MisuraConfronto.h). Any record that
// differs fails the benchmark.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <unistd.h>

#include "core/app/modSettaggiRestrizioni.h"
#include "core/archive/Archivi.h"
#include "core/base/ModGestioneIni.h"
#include "core/builder/EstrazioniCaricate.h"
#include "riferimenti/CaricaEstrazioniLetterale.h"
#include "riferimenti/MisuraConfronto.h"

namespace {

const std::filesystem::path Cartella = std::filesystem::path(STELLVORO_DATI) / "Archivi";

// A settings file with the restriction, in a folder of its own removed at the end.
class ImpostazioniTemporanee {
public:
    explicit ImpostazioniTemporanee(const std::string& testo)
    {
        cartella_ = std::filesystem::temp_directory_path() / ("stellvoro-bench-" + std::to_string(::getpid()));
        std::filesystem::create_directories(cartella_);
        const auto ini = cartella_ / "Stellvoro.ini";
        std::ofstream(ini, std::ios::binary) << testo;
        ModGestioneIni::FileImpostazioni().FileName(ini.string());
        modSettaggi::CaricaRestrizioni();
    }
    ~ImpostazioniTemporanee()
    {
        std::error_code ec;
        std::filesystem::remove_all(cartella_, ec);
    }

private:
    std::filesystem::path cartella_;
};

// The first record where the two loads differ, with what differs; empty when none.
std::string Differenza(const Costruttore::EstrazioniCaricate& e, const Riferimento::EstrazioniLetterali& rif)
{
    for (std::int32_t r = 0; r <= rif.N; ++r) {
        const std::string dove = "record " + std::to_string(r) + ": ";
        if (e.Valida(r) != rif.EstrazioneValida[static_cast<std::size_t>(r)]) return dove + "validità";
        if (e.IndiceAnno(r) != rif.IndiceAnno[static_cast<std::size_t>(r)]) return dove + "indice anno";
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p)
                if (e.Numero(p, w, r) != rif.Numero(p, w, r)) return dove + "numeri";
    }
    return {};
}

void CaricaEstrazioniConRestrizione(benchmark::State& state)
{
    const ImpostazioniTemporanee ini("[Restrizioni]\r\nGiorno=Y\r\nGiorni=NNYNNNN\r\n");
    Archivi::ArchivioLotto a;
    a.ApriEstrazioni(Cartella / Archivi::FileEstrazioni);
    a.ApriAnni(Cartella / Archivi::FileAnni);
    const std::int32_t n = a.Numero();

    Riferimento::MisuraConfronto(
        state, [&] { return Costruttore::CaricaEstrazioni(a, 1, n); },
        [&] {
            Riferimento::EstrazioniLetterali rif;
            Riferimento::CaricaEstrazioni(a, 1, n, rif);
            return rif;
        },
        Differenza);
    state.SetItemsProcessed(n);
}
BENCHMARK(CaricaEstrazioniConRestrizione)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMicrosecond);

} // namespace
