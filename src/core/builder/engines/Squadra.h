#pragma once
// A few threads that share a list of independent units of work, taken in ascending order,
// while the calling thread reports the progress and answers Stop. With one thread the
// units run on the calling thread itself, and the progress calls come from the units'
// own checks (as a single search gives them).
//
//     std::vector<Risultato> esiti(n);
//     Squadra squadra(thread);
//     const bool completo = squadra.Esegui(n, n, avanzamento, [&](int i, const Avanzamento& continua) {
//         esiti[i] = Calcola(i, continua);   // continua(fatto, totale): false once a stop came
//         squadra.Fatte(1);
//     });
//
// Unit i may start only after units 0..i-1 have started. A stop is seen by every unit at its
// next check; units not started by then never start.
#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>

#include "core/base/Avanzamento.h"

namespace Costruttore {

class Squadra {
public:
    // thread 0: one per core of the machine.
    explicit Squadra(int thread, std::chrono::nanoseconds intervallo = Cadenza::Intervallo);

    int Thread() const { return thread_; }

    // Runs units 0..n-1; `avanzamento` is called on the calling thread with the work done
    // (what the units counted with Fatte, of `totale`), about every `intervallo`. False when a
    // stop came.
    using Lavoro = std::function<void(int unita, const Avanzamento& continua)>;
    bool Esegui(int n, std::int64_t totale, const Avanzamento& avanzamento, const Lavoro& lavoro);

    // Counted by a unit as it finishes a part of its work (thread-safe).
    void Fatte(std::int64_t quante) { fatte_ += quante; }

    // The threads a request gives on this machine (0: every core, at least one).
    static int ThreadEffettivi(int richiesti);

private:
    int thread_;
    std::chrono::nanoseconds intervallo_;
    std::atomic<std::int64_t> fatte_{0};
};

} // namespace Costruttore
