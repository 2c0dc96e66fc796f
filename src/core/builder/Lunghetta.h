#pragma once
// The lunghetta: N or more numbers gathered from the current forecasts of found
// algorithms, those in play first. In score mode the algorithms go by how long their
// numbers have been missing from the play wheels over the last few draws; in best-wheel
// mode they go in list order, and the play wheel where the numbers gathered have been
// missing longest over six draws is named.
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"

namespace Costruttore {

inline constexpr const char* MsgLunghettaSenzaRicerca = "Prima è necessario effettuare la ricerca!";
// The age of a number not drawn inside the window of draws looked at.
inline constexpr std::int16_t EtaAssente = 50;

// Play wheels 1..11 from the boxes 0..11 (box 0: the ten regional wheels, boxes 1..10 not read).
std::array<bool, 12> RuoteGiocoLunghetta(const std::array<bool, 12>& caselle);

// Ages by number 0..90 and wheel 0..11: how many draws back from E a number was last drawn.
using EtaNumeri = std::array<std::array<std::int16_t, 12>, 91>;
// Best-wheel mode: one column per play wheel over the draws E..E-5; -1 on the wheels not played.
// Score mode: column 0 for all play wheels together, over a depth that shrinks as the play
// wheels grow (5, 4, 3, 2 for 1, 2, 3-5, 6-11 wheels; none: nothing is marked).
// Draws that do not exist (before record 1, past the archive's end) mark nothing.
EtaNumeri CalcolaEta(const Archivi::ArchivioLotto& archivio, std::int32_t E, const std::array<bool, 12>& gioco,
                     bool ruotaMigliore);

// The numbers of a forecast as the verifications write it: numbers of two characters joined
// by "-" ("21-60", "16- 1-75", "-1--1--1"); an empty text has none.
std::vector<int> NumeriDellaPrevisione(const std::string& previsione);

struct RigaLunghetta {
    std::string Testo;        // the algorithm's description
    std::string Previsione;   // its numbers in plain decimal joined by "-"
};

struct OpzioniLunghetta {
    int Quanti = 6;                        // N
    bool RuotaMigliore = false;
    std::array<bool, 12> Gioco{};          // play wheels 1..11
    std::int32_t UltimaEstrazione = 0;     // E
};

// The current forecast of the algorithm at list position i (from 0), by a full verification.
using PrevisioneAlgoritmo = std::function<std::string(std::size_t)>;

struct RisultatoLunghetta {
    std::vector<RigaLunghetta> Righe;
    std::array<bool, 91> Scelti{};
    int MiglioreRuota = 0, RuotaPari = 0;   // W and T (best-wheel mode)
    std::string Lunghetta;                  // "7 12 90 " (each number followed by a blank)
    std::string RuotaMiglioreTesto;         // "NA", "BA - NA", "Tu" (best-wheel mode), else empty
};

// inGioco: per list item, whether its forecast is in play. Numbers outside 1..90 select
// nothing and add nothing to a score.
RisultatoLunghetta ComponiLunghetta(const Archivi::ArchivioLotto& archivio, const std::vector<bool>& inGioco,
                                    const std::vector<std::string>& testi, const OpzioniLunghetta& opzioni,
                                    const PrevisioneAlgoritmo& previsione);

} // namespace Costruttore
