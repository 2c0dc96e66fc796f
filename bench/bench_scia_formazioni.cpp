// The precursor trail over formations beside its literal reference, on the shipped
// archives. W4 = the 10eLotto window, all 117,480 terzine, the 2,493 draws that end six
// draws before the last one (the window's start-up period), k 2, M 2, P 6, T 5, S 6: read
// literally, 1.76·10^10 number comparisons, 2.5·10^9 counts into a table of 43 MB and
// 10.6 million text keys. W4-CI is W4 on its last 1,040 draws (from 2021). "rapporto" is
// the reference's time over ours (riferimenti/MisuraConfronto.h), "rapporto_1t" the same with
// ours held to one core; any difference in rows,
// tags, labels, verification rows or presences fails the benchmark. W4-L (the Lotto window
// on Bari) and W4-k1 (W4 with k 1) measure the engine alone.
#include <benchmark/benchmark.h>

#include "core/archive/Archivi.h"
#include "core/precursors/SciaFormazioni.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/MisuraConfronto.h"
#include "riferimenti/SciaFormazioniLetterale.h"

namespace {

using namespace Precursori;

// The shipped archives, opened as the program opens them in a folder of their own.
struct Archivi2 {
    Riferimento::CartellaTemporanea cartella{STELLVORO_DATI, "scia-formazioni"};
    const Archivi::ArchivioLotto& lotto = Archivi::ArchivioEstrazioni();
    const Archivi::ArchivioSuperEnalotto& super = Archivi::ArchivioSuper();
};

OpzioniSciaFormazioni W4(const Archivi2& a, FonteScia fonte, std::int32_t estrazioni, int k)
{
    OpzioniSciaFormazioni o;
    o.Fonte = fonte;
    o.Ruota = 1;
    o.Verifica = a.lotto.Numero();
    o.Fine = o.Verifica - 6;
    o.Inizio = o.Fine - estrazioni + 1;
    o.NumeriInFormazione = k;
    return o;
}

void Conta(benchmark::State& state, const RisultatoSciaFormazioni& r)
{
    state.counters["righe"] = static_cast<double>(r.Scia.Rilevazione.size());
    state.counters["verifica"] = static_cast<double>(r.Scia.Verifica.size());
}

// One case: ours beside the reference, or ours alone.
void SciaFormazioni(benchmark::State& state, FonteScia fonte, std::int32_t estrazioni, int k, bool confronta)
{
    const Archivi2 a;
    const OpzioniSciaFormazioni o = W4(a, fonte, estrazioni, k);
    auto nostro = [&] { return CalcolaSciaFormazioni(a.lotto, a.super, TutteLeTerzine(), o); };
    const auto r = confronta ? Riferimento::MisuraConfrontoParallelo(
                                   state, nostro,
                                   [&] { return Riferimento::SciaFormazioniLetterale(a.lotto, a.super, TutteLeTerzine(), o); },
                                   Riferimento::DifferenzaSciaFormazioni)
                             : Riferimento::MisuraDaSolo(state, nostro);
    if (r) Conta(state, *r);
}
BENCHMARK_CAPTURE(SciaFormazioni, W4CI, FonteScia::DieciELotto, 1040, 2, true)
    ->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SciaFormazioni, W4, FonteScia::DieciELotto, 2493, 2, true)
    ->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SciaFormazioni, W4L, FonteScia::Lotto, 2493, 2, false)
    ->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SciaFormazioni, W4k1, FonteScia::DieciELotto, 2493, 1, false)
    ->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
