#pragma once
// Progress and Stop for long computations. An engine takes an `Avanzamento` and calls it
// with its position; the callback answers whether to go on. A window runs its engine on a
// worker thread (RicercaInCorso::Esegui): there the callback only records the position and
// reads the stop flag, and may be called from any number of the engine's threads at once;
// the window shows the progress and passes Stop on from its own thread. A short run made
// synchronously on the window's thread gets a callback that shows the progress and lets
// pending events run instead: there Stop works only because the engine gives these pauses.
// An engine that spreads its work over threads (Parallelo.h) calls it from the thread that
// called the engine, one call at a time.
#include <chrono>
#include <cstdint>
#include <functional>
#include <utility>

// fatto of totale units done. Returns true to go on, false when the user asked to stop:
// the engine then leaves its loops and returns what it has (a partial result).
using Avanzamento = std::function<bool(std::int64_t fatto, std::int64_t totale)>;

// Calls an `Avanzamento` at a steady time cadence (about every 50 ms), however many items
// the loop runs, so that event processing costs little and Stop answers quickly. One per
// thread: a Cadenza itself is not shared between threads.
// Call it once per item; most calls only count. The clock is read every `passo` calls,
// and `passo` adapts to the loop's speed, so a loop of nanosecond items reads the clock
// rarely and a loop of slow items reads it at every item.
//
//     Cadenza avanti(avanzamento);
//     for (std::int64_t i = 0; i < n; ++i) {
//         if (!avanti(i, n)) return parziale();
//         ...
//     }
class Cadenza {
public:
    using Orologio = std::chrono::steady_clock;
    static constexpr std::chrono::milliseconds Intervallo{50};

    explicit Cadenza(Avanzamento avanzamento, std::chrono::nanoseconds intervallo = Intervallo)
        : avanzamento_(std::move(avanzamento)), intervallo_(intervallo), prossimo_(Orologio::now() + intervallo)
    {
    }

    // True to go on. Once the callback answered stop, every later call answers stop too.
    bool operator()(std::int64_t fatto, std::int64_t totale)
    {
        if (fermata_) return false;
        if (++contati_ < passo_) return true;
        return Controlla(fatto, totale);
    }

    // Calls the callback now, whatever the time (a new stage, the end of the loop).
    bool Subito(std::int64_t fatto, std::int64_t totale)
    {
        if (fermata_) return false;
        prossimo_ = Orologio::now() + intervallo_;
        return Chiama(fatto, totale);
    }

    // The callback answered stop.
    bool Fermata() const { return fermata_; }

private:
    bool Controlla(std::int64_t fatto, std::int64_t totale)
    {
        contati_ = 0;
        const auto ora = Orologio::now();
        // Aim at a few clock readings per interval: fewer counts when items are slow,
        // more when they are fast.
        const auto trascorso = ora - ultimaLettura_;
        ultimaLettura_ = ora;
        if (trascorso < intervallo_ / 16 && passo_ < PassoMassimo) passo_ *= 2;
        else if (trascorso > intervallo_ / 4 && passo_ > 1) passo_ /= 2;
        if (ora < prossimo_) return true;
        prossimo_ = ora + intervallo_;
        return Chiama(fatto, totale);
    }

    bool Chiama(std::int64_t fatto, std::int64_t totale)
    {
        if (avanzamento_ && !avanzamento_(fatto, totale)) fermata_ = true;
        return !fermata_;
    }

    static constexpr std::uint32_t PassoMassimo = 1u << 16;
    Avanzamento avanzamento_;
    std::chrono::nanoseconds intervallo_;
    Orologio::time_point prossimo_;
    Orologio::time_point ultimaLettura_ = Orologio::now();
    std::uint32_t passo_ = 1;
    std::uint32_t contati_ = 0;
    bool fermata_ = false;
};
