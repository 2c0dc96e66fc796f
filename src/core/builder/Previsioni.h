#pragma once
// Delays and frequencies of numbers and ambi on the play wheels, and the statistics
// columns of the forecasts window built from them. The tables are computed in one pass
// over the archive from record PrimoRecordStatistiche to the end of the period:
// frequencies count the draws of the period only, maximum delays every draw from the
// first record, current delays run to the archive's last draw.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"

namespace Costruttore {

inline constexpr std::int32_t PrimoRecordStatistiche = 3914;

struct StatisticheRitardi {
    static constexpr int Lato = 91;   // ambo a-b at a + 91 b and b + 91 a; index 0 = empty position
    std::array<std::int32_t, Lato> FrequenzaNumero{};
    std::array<std::int32_t, Lato> UltimaUscitaNumero{};
    std::array<std::int32_t, Lato> RitardoNumero{};
    std::array<std::int32_t, Lato> RitardoMassimoNumero{};
    std::vector<std::int32_t> FrequenzaAmbo = std::vector<std::int32_t>(Lato * Lato);
    std::vector<std::int32_t> UltimaUscitaAmbo = std::vector<std::int32_t>(Lato * Lato);
    std::vector<std::int32_t> RitardoAmbo = std::vector<std::int32_t>(Lato * Lato);
    std::vector<std::int32_t> RitardoMassimoAmbo = std::vector<std::int32_t>(Lato * Lato);
    std::int32_t EstrazioniPeriodo = 0;

    static std::size_t Ambo(int a, int b) { return static_cast<std::size_t>(a + Lato * b); }
};

// The play wheels of the statistics from the boxes chkRuotaG (0 = the ten regional
// wheels, 1..11): the flags of the wheels ticked are set in ruote (never cleared);
// returns how many wheels the boxes name (0: no statistics).
int RuoteStatistiche(const std::array<bool, 12>& caselle, std::array<bool, 12>& ruote);

// The tables for the wheels flagged in ruote (1..11) over the records
// PrimoRecordStatistiche .. ultima, the period starting at prima; records outside the
// archive are not read.
StatisticheRitardi CalcolaRitardiFrequenze(const Archivi::ArchivioLotto& archivio, const std::array<bool, 12>& ruote,
                                           std::int32_t prima, std::int32_t ultima);

// The numbers of a forecast as the builder's lists show it ("20- 2-45"): split at every
// "-", each part read as a whole number (a part without digits reads 0); an empty text
// has no parts. A forecast of three parts with a 0 among them is a terzina whose third
// number was dropped: its zeros are left out.
std::vector<int> NumeriPrevisione(const std::string& previsione);

// "Rit.", "Rit. max", "Freq." and "I.C." of a forecast for a search type (position in
// cboTipoRicerca) and sorte (Codici: 2 ambi, 3 terni).
std::array<std::string, 4> ColonneStatistiche(const std::string& previsione, const StatisticheRitardi& s,
                                              int tipoRicerca, int sorte);

// The play wheels of the boxes chkRuotaG 0..11 as the window's tag: "_" and the code of
// each ticked box ("_BA_NA"; box 0 gives "_Tu").
std::string SigleRuoteGioco(const std::array<bool, 12>& caselle, const std::array<std::string, 12>& sigle);

// The forecasts window's caption for the search type's text and position.
std::string TitoloPrevisioni(const std::string& tipoRicerca, int posizione, int sorte);

} // namespace Costruttore
