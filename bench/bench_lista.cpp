// Filling and sorting a result list of the builder's largest size: the model is set in one
// reset and the texts are built only for the rows on screen.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QHeaderView>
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
    for (std::int32_t i = 0; i < 171'100; ++i) r[static_cast<std::size_t>(i)] = {i, (i * 7919) % 1000};
    return r;
}

using Modello = ModelloRighe<Algoritmo>;
std::vector<Modello::Colonna> Colonne()
{
    using C = ColonnaRiga<Algoritmo>;
    return {C("Descrizione algoritmo", [](const Algoritmo& a) { return "Algoritmo " + std::to_string(a.numero); }),
            C("Pres./Quantità", [](const Algoritmo& a) { return std::to_string(a.presenze); })
                .Numero([](const Algoritmo& a) { return double(a.presenze); })};
}

void RiempiLista(benchmark::State& state)
{
    const auto righe = Righe();
    ListaNumerica lista;
    Modello m(Colonne());
    m.sort(1, Qt::DescendingOrder);
    lista.ImpostaModello(&m);
    lista.resize(600, 400);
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
        o = o == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    }
}
BENCHMARK(OrdinaPerTesto)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
