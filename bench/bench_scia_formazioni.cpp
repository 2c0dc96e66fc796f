// The precursor trail over formations beside its literal reference, on the shipped
// archives. W4 = the 10eLotto window, all 117,480 terzine, the 2,493 draws that end six
// draws before the last one (the window's start-up period), k 2, M 2, P 6, T 5, S 6: read
// literally, 1.76·10^10 number comparisons, 2.5·10^9 counts into a table of 43 MB and
// 10.6 million text keys. W4-CI is W4 on its last 1,040 draws (from 2021). "rapporto" is
// the reference's time over ours (riferimenti/MisuraConfronto.h); any difference in rows,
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

void Confronta(benchmark::State& state, const OpzioniSciaFormazioni& o, const Archivi2& a)
{
    const auto r = Riferimento::MisuraConfronto(
        state, [&] { return CalcolaSciaFormazioni(a.lotto, a.super, TutteLeTerzine(), o); },
        [&] { return Riferimento::SciaFormazioniLetterale(a.lotto, a.super, TutteLeTerzine(), o); },
        Riferimento::DifferenzaSciaFormazioni);
    if (r) Conta(state, *r);
}

void DaSolo(benchmark::State& state, const OpzioniSciaFormazioni& o, const Archivi2& a)
{
    const auto r = Riferimento::MisuraDaSolo(state, [&] { return CalcolaSciaFormazioni(a.lotto, a.super, TutteLeTerzine(), o); });
    if (r) Conta(state, *r);
}

void SciaFormazioniW4CI(benchmark::State& state)
{
    const Archivi2 a;
    Confronta(state, W4(a, FonteScia::DieciELotto, 1040, 2), a);
}
BENCHMARK(SciaFormazioniW4CI)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void SciaFormazioniW4(benchmark::State& state)
{
    const Archivi2 a;
    Confronta(state, W4(a, FonteScia::DieciELotto, 2493, 2), a);
}
BENCHMARK(SciaFormazioniW4)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void SciaFormazioniW4L(benchmark::State& state)
{
    const Archivi2 a;
    DaSolo(state, W4(a, FonteScia::Lotto, 2493, 2), a);
}
BENCHMARK(SciaFormazioniW4L)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

void SciaFormazioniW4k1(benchmark::State& state)
{
    const Archivi2 a;
    DaSolo(state, W4(a, FonteScia::DieciELotto, 2493, 1), a);
}
BENCHMARK(SciaFormazioniW4k1)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
