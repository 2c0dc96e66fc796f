#pragma once
// What the quaterna window knows: the numbers selected in its table, the wheels and period
// of the last run, and the results of the two searches. The window shows it; the reports
// read it, never the controls.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "core/searches/AmbiSimultanei.h"

namespace Quaterna {

// The table of the numbers 1..90: at most two selected.
class SelezioneNumeri {
public:
    // A click on number Index + 1: an unselected number is selected while fewer than two
    // are; every other click leaves it unselected (a third number cannot be selected).
    void Clic(int Index)
    {
        if (Index < 0 || Index > 89) return;
        auto& s = selezionati_[static_cast<std::size_t>(Index)];
        s = !s && Quanti() < 2;
    }
    void Cancella() { selezionati_.fill(false); }
    void Seleziona(int numero)
    {
        if (numero >= 1 && numero <= 90) selezionati_[static_cast<std::size_t>(numero - 1)] = true;
    }
    bool Selezionato(int Index) const { return Index >= 0 && Index <= 89 && selezionati_[static_cast<std::size_t>(Index)]; }
    int Quanti() const
    {
        int n = 0;
        for (bool s : selezionati_) n += s;
        return n;
    }
    // The count as lblSelezionati shows it, with the blank of the sign (" 2").
    std::string Conteggio() const { return " " + std::to_string(Quanti()); }
    // The selected numbers, ascending (0 where missing).
    std::pair<int, int> Ambo() const
    {
        std::pair<int, int> a{0, 0};
        for (int k = 0; k < 90; ++k)
            if (selezionati_[static_cast<std::size_t>(k)]) (a.first == 0 ? a.first : a.second) = k + 1;
        return a;
    }

private:
    std::array<bool, 90> selezionati_{};
};

struct SessioneQuaterna {
    SelezioneNumeri Selezione;
    std::array<bool, 12> RuoteScelte{};   // of the last run, box 0 spread over 1..10
    std::string DescrizioneRuote;         // " Tutte", " Tutte + NZ", " BA CA"
    std::int32_t Inizio = 0, Fine = 0;    // the period of the last run, Lotto records
    std::optional<EsitoAmbo> Ricerca;     // the last two-number search, until the table changes
    EsitoTutti Tutti;                     // the last run of the general statistics
};

} // namespace Quaterna
