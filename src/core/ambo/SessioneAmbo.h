#pragma once
// What the windows of the ambo enucleato family share: the options as the ambo enucleato
// window shows them, the wheels of its last draw check, and the statistics of the last general
// statistics runs. The ambo enucleato window owns it and writes it; the windows it opens are
// given it by const reference and read it when they run, save or print.
#include <array>
#include <string>

#include "core/ambo/AmboEnucleato.h"

namespace mAmboEnucleato {

struct SessioneAmbo {
    // The wheel boxes, the period and the restriction to the ambi matematici, as the window
    // shows them now.
    OpzioniFamiglia Opzioni;
    // The draw the check examines: the date of its picker ("dd/MM/yyyy"), and whether the
    // check lists terni ("Analisi terni") rather than ambi.
    std::string DataEstrazione;
    bool Terni = false;
    // Wheels 1..11 of the last draw check; only the check writes them.
    std::array<bool, 12> RuoteVerifica{};
    // The statistics of the last runs.
    Statistiche Risultati;

    // The reset of the window (a step, a wheel chosen, a new start date): the number delays,
    // the draws analysed and the pair statistics go; the terzine statistics, the wheels of
    // the last check and the options stay.
    void AzzeraStatistiche() { Risultati.AzzeraAmbi(); }
};

} // namespace mAmboEnucleato
