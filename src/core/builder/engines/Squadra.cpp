/*
 * Runs n independent units either on the calling thread or on worker threads that draw indices
 * from a shared counter. Meanwhile the calling thread polls the progress callback and turns a
 * refusal into a stop flag that every unit can read. The count fatte_ is reset at each run.
 */
#include "core/builder/engines/Squadra.h"

#include <algorithm>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace Costruttore {

Squadra::Squadra(int thread, std::chrono::nanoseconds intervallo)
    : thread_(ThreadEffettivi(thread)), intervallo_(intervallo)
{
}

int Squadra::ThreadEffettivi(int richiesti)
{
    if (richiesti > 0) return richiesti;
    // hardware_concurrency may report 0, so at least one thread is used.
    return std::max(1, static_cast<int>(std::thread::hardware_concurrency()));
}

bool Squadra::Esegui(int n, std::int64_t totale, const Avanzamento& avanzamento, const Lavoro& lavoro)
{
    fatte_ = 0;
    if (n <= 0) return true;
    // There are never more threads than units: 3 units with 8 threads start 3.
    const int quanti = std::min(thread_, n);
    if (quanti == 1) {
        // On the calling thread: every check of a unit is a progress call.
        Cadenza avanti(avanzamento, intervallo_);
        // The unit's own arguments are ignored. Each check reports fatte_ of totale through the
        // Cadenza, so progress comes only from these checks.
        const Avanzamento continua = [&](std::int64_t, std::int64_t) { return avanti(fatte_.load(), totale); };
        for (int i = 0; i < n; ++i) {
            if (!continua(0, 0)) return false;
            lavoro(i, continua);
        }
        return !avanti.Fermata();
    }

    std::atomic<int> prossima{0};
    std::atomic<bool> fermata{false};
    std::mutex m;
    std::condition_variable finito;
    int attivi = quanti;
    const Avanzamento continua = [&fermata](std::int64_t, std::int64_t) { return !fermata.load(std::memory_order_relaxed); };
    std::vector<std::thread> thread;
    thread.reserve(static_cast<std::size_t>(quanti));
    for (int t = 0; t < quanti; ++t)
        thread.emplace_back([&] {
            // prossima++ hands each index to exactly one thread, in ascending order.
            for (int i = prossima++; i < n && !fermata; i = prossima++) lavoro(i, continua);
            const std::lock_guard<std::mutex> l(m);
            if (--attivi == 0) finito.notify_one();
        });
    {
        std::unique_lock<std::mutex> l(m);
        while (attivi > 0) {
            // The wait wakes at least every millisecond. A true result means the last worker has
            // finished.
            if (finito.wait_for(l, std::max<std::chrono::nanoseconds>(intervallo_, std::chrono::milliseconds(1)), [&] { return attivi == 0; })) break;
            // The lock is released during the callback, so finishing workers are not held up by
            // it.
            l.unlock();
            const bool avanti = !avanzamento || avanzamento(fatte_.load(), totale);
            l.lock();
            if (!avanti) fermata = true;
        }
    }
    for (auto& t : thread) t.join();
    return !fermata;
}

} // namespace Costruttore
