#pragma once
// Work spread over the cores: a run of independent tasks on a few threads of our own,
// watched by the calling thread. A task polls its Segnale between its steps and counts
// the units it finished; the calling thread calls the run's progress function at the
// cadence with the units done over the whole run, and a stop it answers reaches every
// task at its next poll. The progress function is thus called from the calling thread
// only, one call at a time, as with a run on one thread.
//
//     std::vector<Esito> esiti(n);
//     const bool finito = Parallelo::PerOgni(n, thread, [&](std::size_t i, Parallelo::Segnale& s) {
//         for (...) {
//             if (!s.Continua()) return;      // stopped: esiti[i] stays incomplete
//             ...
//             s.Fatti(1);
//         }
//         esiti[i].Completo = true;
//     }, [&](std::int64_t fatto) { return avanzamento(fatto, totale); });
//     // merge esiti[0..] in order, up to the first incomplete one
#include <chrono>
#include <cstddef>
#include <cstdint>
#include <functional>

#include "core/base/Avanzamento.h"

namespace Parallelo {

// The threads a run uses: `richiesti`, or for 0 every core the calling thread may run on
// (at least one).
unsigned Thread(unsigned richiesti);

struct Stato;

// What a task sees of its run.
class Segnale {
public:
    // Polled between a task's steps: false once the run is stopped; the task then
    // leaves at once, and its engine discards what it did.
    bool Continua();
    // n more units of the whole run are done (the position the progress shows).
    void Fatti(std::int64_t n = 1);

    explicit Segnale(Stato& s) : stato_(s) {}

private:
    Stato& stato_;
};

// The progress function of a run: called with the units done so far; false stops the run.
using Sorveglianza = std::function<bool(std::int64_t fatto)>;

// Runs compito(i, segnale) for every i in [0, n), handed out in increasing order to
// `thread` threads (0 = every core). sorveglia is called once at the start (but with an
// interval of 0). With several threads the calling thread runs no
// task: it calls sorveglia every `intervallo` until the tasks have ended; with an interval
// of 0 (tests), once for every Fatti, the task waiting for that call. With one thread (or
// one task) the tasks run in order on the calling thread, and Continua calls sorveglia at
// the same cadence. No task starts after a stop. Returns false when the run was stopped.
// An exception thrown by a task stops the run and is thrown again here once every thread
// has ended.
bool PerOgni(std::size_t n, unsigned thread, const std::function<void(std::size_t, Segnale&)>& compito,
             const Sorveglianza& sorveglia, std::chrono::nanoseconds intervallo = Cadenza::Intervallo);

// A run whose units are merged in their order afterwards, as PerOgni; compito returns true
// when its unit finished. inMano(k) is told, on the calling thread, of the first unit not
// finished (0 at the start, then whenever it moves, k < n), before the progress call that
// follows. Returns how many units from the first the merge takes: all n when the run was
// not stopped; after a stop, those finished before the unit in hand when the stop was
// answered, as a run on one thread stopped there would have them (a unit that finished
// after the stop is not taken).
std::size_t PerOgniInOrdine(std::size_t n, unsigned thread, const std::function<bool(std::size_t, Segnale&)>& compito,
                            const std::function<void(std::size_t)>& inMano, const Sorveglianza& sorveglia,
                            std::chrono::nanoseconds intervallo = Cadenza::Intervallo);

} // namespace Parallelo
