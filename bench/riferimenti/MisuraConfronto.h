#pragma once
// How every benchmark of ours measures a computation beside another (a literal reference, or
// the same computation on one thread), for any kind of result:
//   1. ours runs once in a fresh state, before anything else of the comparison: the cold run,
//      which pays the first allocations (it is the first run of the process only when the
//      benchmark runs alone: filter it);
//   2. the other side runs until its runs add up to the minimum time (--benchmark_min_time,
//      0.5 s by default): once when it takes longer, which the slow references do;
//   3. ours runs again and again until these warm runs add up to the minimum time too (at
//      least one run);
// and every result of ours, cold and warm, is checked against the other side's. The
// benchmark's time is the mean of the warm runs (its CPU time covers the whole measure). Counters:
//   "rapporto"         the other side's mean time over the mean warm run;
//   "rapporto_freddo"  the other side's mean time over the cold run;
//   "freddo_ms", "riferimento_ms" (the other side's mean), "ripetizioni" (the warm runs),
//   "ripetizioni_riferimento".
// An engine that spreads its work over the cores is measured with MisuraConfrontoParallelo:
// after the warm runs it runs again, checked the same way, with the calling thread held to one
// core (so Parallelo::Thread gives it one thread), and reports
//   "rapporto_1t"      the other side's mean time over the mean run on one core;
//   "uncore_ms"        that mean run.
// Register such a benchmark with ->Apply(Riferimento::UnaMisura): the library then calls it
// once, for one iteration whose time is set here. A difference, or any failure passed to
// Fallisci, makes the program exit with status 1: build the program with stellvoro_confronto()
// (bench/CMakeLists.txt), which gives it that main (bench/MainConfronto.cpp) and the references.
#include <benchmark/benchmark.h>

#include <atomic>
#include <chrono>
#include <cstddef>
#include <optional>
#include <string>
#include <type_traits>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Riferimento {

// The failures of the run, read by the main at the end.
inline std::atomic<int>& Fallimenti()
{
    static std::atomic<int> n{0};
    return n;
}

// Ends the benchmark with an error that also fails the program.
inline void Fallisci(benchmark::State& state, const std::string& perche)
{
    ++Fallimenti();
    state.SkipWithError(perche.c_str());
}

// The least time, in seconds, that the warm runs of a measure add up to (set by the main).
inline double& TempoMinimo()
{
    static double t = 0.5;
    return t;
}

// The registration of a benchmark measured here: one iteration, its time set by hand.
inline void UnaMisura(benchmark::internal::Benchmark* b) { b->UseManualTime()->Iterations(1); }

// The calling thread held to one of the cores it may run on while the object lives: an engine
// that spreads its work over the cores it may use (Parallelo::Thread) then runs on one thread.
class UnCore {
public:
    UnCore()
    {
#if defined(__linux__)
        if (sched_getaffinity(0, sizeof prima_, &prima_) != 0) return;
        int c = sched_getcpu();
        if (c < 0 || !CPU_ISSET(c, &prima_))
            for (c = 0; c < CPU_SETSIZE && !CPU_ISSET(c, &prima_); ++c) {}
        if (c >= CPU_SETSIZE) return;
        cpu_set_t uno;
        CPU_ZERO(&uno);
        CPU_SET(c, &uno);
        tenuto_ = sched_setaffinity(0, sizeof uno, &uno) == 0;
#endif
    }
    ~UnCore()
    {
#if defined(__linux__)
        if (tenuto_) sched_setaffinity(0, sizeof prima_, &prima_);
#endif
    }
    UnCore(const UnCore&) = delete;
    UnCore& operator=(const UnCore&) = delete;
    bool Tenuto() const { return tenuto_; }

private:
#if defined(__linux__)
    cpu_set_t prima_;
#endif
    bool tenuto_ = false;
};

namespace Dettaglio {

using Orologio = std::chrono::steady_clock;

inline double Secondi(Orologio::time_point da, Orologio::time_point a)
{
    return std::chrono::duration<double>(a - da).count();
}

// No other side: ours is measured alone.
struct Nessuno {
    int operator()() const { return 0; }
};

// The measure with the other side given by `altro` (Nessuno: ours alone). Returns the cold
// result, or nothing when the benchmark failed.
template <bool SuUnCore = false, class Nostro, class Altro, class Confronta>
auto Misura(benchmark::State& state, Nostro& nostro, Altro& altro, Confronta& differenza)
    -> std::optional<std::decay_t<decltype(nostro())>>
{
    using Risultato = std::decay_t<decltype(nostro())>;
    constexpr bool conAltro = !std::is_same_v<Altro, Nessuno>;
    if (state.max_iterations != 1) {
        Fallisci(state, "misura registrata senza Apply(Riferimento::UnaMisura)");
        return std::nullopt;
    }
    std::optional<Risultato> freddo;
    for (auto _ : state) {
        auto t0 = Orologio::now();
        freddo.emplace(nostro());
        const double tempoFreddo = Secondi(t0, Orologio::now());

        double tempoAltro = 0;
        std::optional<std::decay_t<decltype(altro())>> suo;
        auto diverso = [&](const Risultato& r, const std::string& quale) {
            if constexpr (conAltro) {
                if (const std::string d = differenza(r, *suo); !d.empty()) {
                    Fallisci(state, "risultato diverso (" + quale + "): " + d);
                    return true;
                }
            }
            return false;
        };
        std::size_t volteAltro = 0;
        if constexpr (conAltro) {
            do {
                t0 = Orologio::now();
                auto a = altro();
                tempoAltro += Secondi(t0, Orologio::now());
                ++volteAltro;
                if (!suo) suo.emplace(std::move(a));
            } while (tempoAltro < TempoMinimo());
            tempoAltro /= static_cast<double>(volteAltro);
        }
        if (diverso(*freddo, "prima esecuzione")) return std::nullopt;

        double caldo = 0;
        std::size_t ripetizioni = 0;
        do {
            t0 = Orologio::now();
            const auto r = nostro();
            caldo += Secondi(t0, Orologio::now());
            ++ripetizioni;
            if (diverso(r, "ripetizione " + std::to_string(ripetizioni))) return std::nullopt;
        } while (caldo < TempoMinimo());
        const double medio = caldo / static_cast<double>(ripetizioni);
        state.SetIterationTime(medio);
        if constexpr (conAltro) {
            state.counters["rapporto"] = medio > 0 ? tempoAltro / medio : 0;
            state.counters["rapporto_freddo"] = tempoFreddo > 0 ? tempoAltro / tempoFreddo : 0;
            state.counters["riferimento_ms"] = tempoAltro * 1000;
            state.counters["ripetizioni_riferimento"] = static_cast<double>(volteAltro);
        }
        state.counters["freddo_ms"] = tempoFreddo * 1000;
        state.counters["ripetizioni"] = static_cast<double>(ripetizioni);

        if constexpr (SuUnCore) {
            const UnCore uno;
            if (!uno.Tenuto()) {
                Fallisci(state, "impossibile limitare il thread a un core");
                return std::nullopt;
            }
            double tempoUno = 0;
            std::size_t volteUno = 0;
            do {
                t0 = Orologio::now();
                const auto r = nostro();
                tempoUno += Secondi(t0, Orologio::now());
                ++volteUno;
                if (diverso(r, "un core, ripetizione " + std::to_string(volteUno))) return std::nullopt;
            } while (tempoUno < TempoMinimo());
            tempoUno /= static_cast<double>(volteUno);
            state.counters["uncore_ms"] = tempoUno * 1000;
            if constexpr (conAltro) state.counters["rapporto_1t"] = tempoUno > 0 ? tempoAltro / tempoUno : 0;
        }
    }
    return freddo;
}

} // namespace Dettaglio

// Ours beside the other side. nostro() and altro() return their results; differenza(ours,
// theirs) says where they differ, "" when they agree.
template <class Nostro, class Altro, class Confronta>
auto MisuraConfronto(benchmark::State& state, Nostro&& nostro, Altro&& altro, Confronta&& differenza)
{
    return Dettaglio::Misura(state, nostro, altro, differenza);
}

// Ours beside the other side, ours spreading its work over the cores: measured also on one core.
template <class Nostro, class Altro, class Confronta>
auto MisuraConfrontoParallelo(benchmark::State& state, Nostro&& nostro, Altro&& altro, Confronta&& differenza)
{
    return Dettaglio::Misura<true>(state, nostro, altro, differenza);
}

// Ours alone, with the same cold and warm runs.
template <class Nostro>
auto MisuraDaSolo(benchmark::State& state, Nostro&& nostro)
{
    Dettaglio::Nessuno altro, differenza;
    return Dettaglio::Misura(state, nostro, altro, differenza);
}

} // namespace Riferimento
