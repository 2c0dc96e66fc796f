// Filling and sorting a result list of the builder's largest size: the model is set in one
// reset and the texts are built only for the rows on screen. Then the largest list of the
// number searches: 3.4 million compact rows of 16 bytes, unsorted, with the memory the
// filled list holds beyond its rows ("mb_oltre_righe").
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
#include <fstream>
#include <string>
#include <vector>

#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"

namespace {

struct Algoritmo {
    std::int32_t numero, presenze;
};

std::vector<Algoritmo> Righe()
{
    std::vector<Algoritmo> r(171'100);
    // Each presence is (i * 7919) % 1000, so the values are scattered rather than ascending: i = 1
    // gives 919 and i = 2 gives 15838 % 1000 = 838.
    for (std::int32_t i = 0; i < 171'100; ++i) r[static_cast<std::size_t>(i)] = {i, (i * 7919) % 1000};
    return r;
}

using Modello = ModelloRighe<Algoritmo>;
std::vector<Modello::Colonna> Colonne()
{
    using C = ColonnaRiga<Algoritmo>;
    // Column 1 also carries a numeric key through Numero; column 0 is text only.
    return {C("Descrizione algoritmo", [](const Algoritmo& a) { return "Algoritmo " + std::to_string(a.numero); }),
            C("Pres./Quantità", [](const Algoritmo& a) { return std::to_string(a.presenze); })
                .Numero([](const Algoritmo& a) { return double(a.presenze); })};
}

void RiempiLista(benchmark::State& state)
{
    const auto righe = Righe();
    ListaNumerica lista;
    Modello m(Colonne());
    // The order is chosen once, before any row exists, so every timed fill below runs with column
    // 1 descending already in force.
    m.sort(1, Qt::DescendingOrder);
    lista.ImpostaModello(&m);
    lista.resize(600, 400);
    // The list is shown so that processEvents in the loop lays out and paints the visible rows
    // inside the timed part.
    lista.show();
    for (auto _ : state) {
        m.Imposta(righe);
        QApplication::processEvents();
        benchmark::DoNotOptimize(m.rowCount());
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(righe.size()));
}
BENCHMARK(RiempiLista)->Unit(benchmark::kMillisecond);

void OrdinaPerTesto(benchmark::State& state)
{
    Modello m(Colonne());
    m.Imposta(Righe());
    Qt::SortOrder o = Qt::AscendingOrder;
    for (auto _ : state) {
        m.sort(0, o);
        // The direction flips every iteration, so no sort starts from rows already in the order
        // asked for.
        o = o == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}
BENCHMARK(OrdinaPerTesto)->Unit(benchmark::kMillisecond);

// 16 bytes, as the historical rows of the punti incogniti window.
struct Compatta {
    std::int32_t record, valore;
    std::int16_t colpo;
    std::uint8_t tipo, k, s, ruota;
};
// The fields take 4 + 4 + 2 + 1 + 1 + 1 + 1 = 14 bytes, and int32 alignment pads them to 16.
static_assert(sizeof(Compatta) == 16);

// Resident memory of the process, in MB.
double MemoriaMb()
{
    std::ifstream f("/proc/self/statm");
    long pagine = 0, residenti = 0;
    f >> pagine >> residenti;
    // The second field of statm is the resident page count, converted here with pages of 4096
    // bytes.
    return static_cast<double>(residenti) * 4096.0 / (1024.0 * 1024.0);
}

void RiempiListaCompatta(benchmark::State& state)
{
    constexpr std::size_t n = 3'402'069;
    using C = ColonnaRiga<Compatta>;
    ListaNumerica lista;
    lista.OrdinabileDaClic(false);
    ModelloRighe<Compatta> m({C("Data", [](const Compatta& r) { return std::to_string(r.record); }),
                              C("Colpo", [](const Compatta& r) { return std::to_string(r.colpo); }),
                              C("E", [](const Compatta& r) { return std::to_string(r.k); })});
    lista.ImpostaModello(&m);
    lista.resize(600, 400);
    lista.show();
    double oltre = 0;
    for (auto _ : state) {
        // Emptying the model and building the rows are kept out of the timing; the baseline is
        // read after the old rows are released.
        state.PauseTiming();
        m.Svuota();
        QApplication::processEvents();
        const double prima = MemoriaMb();
        std::vector<Compatta> righe(n);
        for (std::size_t i = 0; i < n; ++i)
            righe[i] = {static_cast<std::int32_t>(i % 10914 + 1), 0, static_cast<std::int16_t>(i % 999 + 1), 0,
                        static_cast<std::uint8_t>(i % 6), 0, 0};
        state.ResumeTiming();
        m.Imposta(std::move(righe));
        QApplication::processEvents();
        benchmark::DoNotOptimize(m.rowCount());
        state.PauseTiming();
        // Growth beyond the raw rows: 3,402,069 × 16 = 54,433,104 bytes, about 51.9 MB, is
        // subtracted from the measured rise.
        oltre = MemoriaMb() - prima - static_cast<double>(n * sizeof(Compatta)) / (1024.0 * 1024.0);
        state.ResumeTiming();
    }
    // Only the last iteration's value is reported.
    state.counters["mb_oltre_righe"] = oltre;
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(n));
}
BENCHMARK(RiempiListaCompatta)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    // The offscreen platform is the default so the widgets run without a display; a value already
    // set is kept.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
