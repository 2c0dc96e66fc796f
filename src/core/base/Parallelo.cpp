#include "core/base/Parallelo.h"

#include <algorithm>
#include <atomic>
#include <condition_variable>
#include <exception>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#if defined(__linux__)
#include <sched.h>
#endif

namespace Parallelo {

unsigned Thread(unsigned richiesti)
{
    if (richiesti > 0) return richiesti;
#if defined(__linux__)
    // The cores this thread may run on: fewer than the machine's under taskset, in a
    // container with a CPU set, or in a benchmark measuring an engine on one core.
    cpu_set_t cpu;
    if (sched_getaffinity(0, sizeof cpu, &cpu) == 0) {
        const int n = CPU_COUNT(&cpu);
        if (n > 0) return static_cast<unsigned>(n);
    }
#endif
    return std::max(1u, std::thread::hardware_concurrency());
}

struct Stato {
    Stato(const Sorveglianza& s, std::chrono::nanoseconds i) : sorveglia(s), intervallo(i) {}
    const Sorveglianza& sorveglia;
    std::chrono::nanoseconds intervallo;
    std::atomic<std::int64_t> fatto{0};
    std::atomic<bool> fermata{false};
    // On the calling thread alone (one thread): the cadence of the progress calls.
    std::optional<Cadenza> cadenza;
    // Several threads: the watcher waits for the tasks' end, or for a unit done when
    // every unit is to be reported.
    std::mutex m;
    std::condition_variable cv;
    std::int64_t segnalati = 0, visti = 0;
    std::condition_variable cvVisti;
    unsigned attivi = 0;
    std::exception_ptr errore;

    bool Sorveglia()
    {
        if (fermata.load(std::memory_order_relaxed)) return false;
        if (sorveglia && !sorveglia(fatto.load(std::memory_order_relaxed)))
            fermata.store(true, std::memory_order_relaxed);
        return !fermata.load(std::memory_order_relaxed);
    }
};

bool Segnale::Continua()
{
    if (stato_.cadenza) return (*stato_.cadenza)(0, 0);
    return !stato_.fermata.load(std::memory_order_relaxed);
}

void Segnale::Fatti(std::int64_t n)
{
    stato_.fatto.fetch_add(n, std::memory_order_relaxed);
    if (stato_.cadenza || stato_.intervallo.count() > 0) return;
    // Every unit seen by a progress call of its own: the task waits for it.
    std::unique_lock<std::mutex> l(stato_.m);
    const std::int64_t biglietto = ++stato_.segnalati;
    stato_.cv.notify_all();
    stato_.cvVisti.wait(l, [&] { return stato_.visti >= biglietto; });
}

bool PerOgni(std::size_t n, unsigned thread, const std::function<void(std::size_t, Segnale&)>& compito,
             const Sorveglianza& sorveglia, std::chrono::nanoseconds intervallo)
{
    Stato stato(sorveglia, intervallo);
    Segnale segnale(stato);
    // A run often follows another stage: the progress is told at once, so that the cadence
    // does not start over at every stage.
    if (intervallo.count() > 0 && !stato.Sorveglia()) return false;
    const std::size_t k = std::min<std::size_t>(Thread(thread), n);
    if (k <= 1) {
        stato.cadenza.emplace([&stato](std::int64_t, std::int64_t) { return stato.Sorveglia(); }, intervallo);
        for (std::size_t i = 0; i < n && !stato.cadenza->Fermata(); ++i) compito(i, segnale);
        return !stato.cadenza->Fermata();
    }

    std::atomic<std::size_t> prossimo{0};
    auto lavora = [&] {
        try {
            for (;;) {
                if (stato.fermata.load(std::memory_order_relaxed)) break;
                const std::size_t i = prossimo.fetch_add(1, std::memory_order_relaxed);
                if (i >= n) break;
                compito(i, segnale);
            }
        } catch (...) {
            std::lock_guard<std::mutex> l(stato.m);
            if (!stato.errore) stato.errore = std::current_exception();
            stato.fermata.store(true, std::memory_order_relaxed);
        }
        {
            std::lock_guard<std::mutex> l(stato.m);
            --stato.attivi;
        }
        stato.cv.notify_one();
    };
    std::vector<std::thread> thread_;
    thread_.reserve(k);
    stato.attivi = static_cast<unsigned>(k);
    for (std::size_t t = 0; t < k; ++t) thread_.emplace_back(lavora);

    // The calling thread watches: the progress at the cadence, a stop passed on.
    std::exception_ptr errore;
    {
        std::unique_lock<std::mutex> l(stato.m);
        auto sorveglia = [&] {
            l.unlock();
            try {
                stato.Sorveglia();
            } catch (...) {
                errore = std::current_exception();
                stato.fermata.store(true, std::memory_order_relaxed);
            }
            l.lock();
        };
        auto prossima = Cadenza::Orologio::now() + intervallo;
        while (stato.attivi > 0) {
            if (intervallo.count() <= 0) {
                stato.cv.wait(l, [&] { return stato.attivi == 0 || stato.segnalati > stato.visti; });
                while (stato.visti < stato.segnalati) {
                    sorveglia();
                    ++stato.visti;
                    stato.cvVisti.notify_all();
                }
                continue;
            }
            stato.cv.wait_until(l, prossima, [&] { return stato.attivi == 0; });
            if (stato.attivi == 0) break;
            const auto ora = Cadenza::Orologio::now();
            if (ora < prossima) continue;
            prossima = ora + intervallo;
            sorveglia();
        }
    }
    for (auto& t : thread_) t.join();
    if (stato.errore) std::rethrow_exception(stato.errore);
    if (errore) std::rethrow_exception(errore);
    return !stato.fermata.load(std::memory_order_relaxed);
}

std::size_t PerOgniInOrdine(std::size_t n, unsigned thread, const std::function<bool(std::size_t, Segnale&)>& compito,
                            const std::function<void(std::size_t)>& inMano, const Sorveglianza& sorveglia,
                            std::chrono::nanoseconds intervallo)
{
    std::vector<std::atomic<bool>> finite(n);
    std::size_t primo = 0;    // the first unit not finished, as the calling thread last saw it
    std::size_t tenute = n;   // the units the merge takes
    if (inMano && n > 0) inMano(0);
    PerOgni(
        n, thread,
        [&](std::size_t i, Segnale& s) {
            if (compito(i, s)) finite[i].store(true, std::memory_order_release);
        },
        [&](std::int64_t fatto) {
            std::size_t k = primo;
            while (k < n && finite[k].load(std::memory_order_acquire)) ++k;
            if (k != primo && k < n && inMano) inMano(k);
            primo = k;
            if (sorveglia && !sorveglia(fatto)) {
                tenute = k;
                return false;
            }
            return true;
        },
        intervallo);
    // A unit stopped before the stop was answered (an exception) ends the prefix too.
    std::size_t k = 0;
    while (k < tenute && finite[k].load(std::memory_order_acquire)) ++k;
    return k;
}

} // namespace Parallelo
