#pragma once
// The tables of the ambo enucleato family: the 90 ambi matematici with their constant-time
// look-up, and the statistics the general statistics runs leave behind (number delays, draws
// analysed, the statistics of every pair and of every ascending terzina). The runs fill a
// `Statistiche`; the couples, terzine and detail views read it through the accessors below.
// The ambo enucleato window keeps one in its session (SessioneAmbo.h).
//
// The statistics of a combination are kept as its frequency, its longest completed
// absence and the index of the last draw of the wheel that held it: its current delay is
// the run's draw count minus that index, so a run touches only the ten combinations of
// each draw instead of advancing a whole table.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace mAmboEnucleato {

// ---- the ambi matematici
struct AmboMatematico {
    std::int16_t x = 0;   // the smaller number
    std::int16_t y = 0;
};
// Entries 1..90 by the building rule (entry 0 unused): 1-18 .. 9-10, ten pairs on each base
// 19, 29 .. 79 (10-29 .. 79-80), 9-80 .. 1-88, then 19-90 and 89-90.
std::array<AmboMatematico, 91> CaricaAmbiMatematici();
const std::array<AmboMatematico, 91>& AmbiMatematici();
// True when x-y, smaller number first, is an entry of the table: (18, 1) and any pair
// with a 0 or a number above 90 are not.
bool EMatematico(int x, int y);

// ---- the statistics of the last runs
struct Contatori {
    std::int32_t Frequenza = 0;
    std::int32_t RitardoMassimo = 0;
    std::int32_t UltimaUscita = 0;   // index (from 1) of the wheel's last draw that held it; 0 never
};

// The combinations of one kind (pairs x < y, or terzine x < y < z) over the wheels.
class Combinazioni {
public:
    explicit Combinazioni(int dimensione) : dimensione_(dimensione) {}
    // Empties every wheel (the tables are given back).
    void Azzera();
    // A run starts on wheel w: its table sized and zeroed, its draw count 0.
    void PreparaRuota(int w);
    bool Preparata(int w) const { return !voci_[static_cast<std::size_t>(w)].empty(); }
    // The wheel's draws the run went through: the current delays are measured from it.
    std::int32_t& Estrazioni(int w) { return estrazioni_[static_cast<std::size_t>(w)]; }
    std::int32_t Estrazioni(int w) const { return estrazioni_[static_cast<std::size_t>(w)]; }
    // The combination of index i on wheel w (PreparaRuota first).
    Contatori& Voce(int w, int i) { return voci_[static_cast<std::size_t>(w)][static_cast<std::size_t>(i)]; }
    // The figures of a combination; zeros for a wheel the run did not cover or an index < 0.
    std::int32_t Frequenza(int w, int i) const;
    std::int32_t Ritardo(int w, int i) const;
    std::int32_t RitardoMassimo(int w, int i) const;
    int Dimensione() const { return dimensione_; }

private:
    const Contatori* Cerca(int w, int i) const;
    int dimensione_;
    std::array<std::int32_t, 12> estrazioni_{};
    std::array<std::vector<Contatori>, 12> voci_;
};

// Index of the pair x < y (1..90), or -1 for any other pair.
int IndiceAmbo(int x, int y);
inline constexpr int NumeroIndiciAmbi = 91 * 91;
// Rank of the terzina x < y < z among the 117,480 ascending terzine, or -1.
int IndiceTerzina(int x, int y, int z);
inline constexpr int NumeroTerzine = 117480;

struct Statistiche {
    std::array<std::array<std::int32_t, 91>, 12> RitardiNumeri{};
    std::array<std::int32_t, 12> EstrazioniAnalizzate{};
    Combinazioni Ambi{NumeroIndiciAmbi};
    Combinazioni Terzine{NumeroTerzine};

    // Zeroes the number delays, the draws analysed and the pair statistics; the terzine
    // statistics stay.
    void AzzeraAmbi();
};

// ---- reading (wheel 1..11, numbers 1..90; anything else reads 0)
std::int32_t RitardiNumeri(const Statistiche& s, int w, int n);
std::int32_t EstrazioniAnalizzate(const Statistiche& s, int w);
// A pair is read under either order of its numbers.
std::int32_t FrequenzaAmbo(const Statistiche& s, int w, int x, int y);
std::int32_t RitardoAmbo(const Statistiche& s, int w, int x, int y);
std::int32_t RitardoMassimoAmbo(const Statistiche& s, int w, int x, int y);
// A terzina only under its ascending order (x < y < z); any other order reads 0.
std::int32_t FrequenzaTerzina(const Statistiche& s, int w, int x, int y, int z);
std::int32_t RitardoTerzina(const Statistiche& s, int w, int x, int y, int z);
std::int32_t RitardoMassimoTerzina(const Statistiche& s, int w, int x, int y, int z);

// The options every window of the family reads from the ambo enucleato window when it runs:
// the twelve wheel boxes as ticked (box 0 the ten regional wheels), the period as the
// pickers show it ("dd/MM/yyyy"), the restriction to the ambi matematici.
struct OpzioniFamiglia {
    std::array<bool, 12> Caselle{};
    std::string Dal;
    std::string Al;
    bool SoloAmbiMatematici = false;
};

} // namespace mAmboEnucleato
