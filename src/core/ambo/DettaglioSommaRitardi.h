#pragma once
// The detail of one delay sum on one wheel over a period: after how many counting draws
// without it the sum came out (its delay values, with their presences and gaps in records),
// and in which splits a + b = S of the two numbers' delays, each with its presences, current
// and longest delay, its shares, and the couple now on the wheel that has that split.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/archive/Archivi.h"

namespace mAmboEnucleato {

struct RigaRitardoSomma {
    std::int32_t Ritardo = 0, Presenze = 0, RitardoAttuale = 0, RitardoMassimo = 0;
    std::string TestoRitardo() const;         // "@@@@@"
    std::string TestoPresenze() const;        // "@@@@"
    std::string TestoRitardoAttuale() const;
    std::string TestoRitardoMassimo() const;
};

struct RigaSpezzatura {
    int a = 0, b = 0;
    std::int32_t Presenze = 0, Ritardo = 0, RitardoMassimo = 0;
    double IC = 0, Percentuale = 0;   // as shown, one decimal
    std::string AmboDaGiocare;        // "" when there is no couples list
    std::string Coppia() const;       // "  7 +  9", the tag of the couples list's rows
    std::string TestoPresenze() const;
    std::string TestoRitardo() const;
    std::string TestoRitardoMassimo() const;
    std::string TestoIC() const;          // "  2,9"
    std::string TestoPercentuale() const; // " 12,8"
};

// A row of the couples list as it is shown: its couple and its tag.
struct CoppiaInLista {
    std::string Testo;
    std::string Etichetta;
};

struct ParametriDettaglio {
    std::int32_t Somma = 0;
    int Ruota = 0;                       // 1..11
    std::int32_t Inizio = 0, Fine = 0;   // records
    std::int32_t PrimaEstrazione = 1;    // of the wheel
    bool SoloAmbiMatematici = false;
    std::vector<CoppiaInLista> Coppie;   // the couples list in its display order
};

struct DettaglioSomma {
    std::vector<RigaRitardoSomma> Ritardi;       // ascending delay values with presences
    std::vector<RigaSpezzatura> Spezzature;      // ascending splits with presences
    std::int32_t Analizzate = 0;
    std::int32_t Colpi = 0;
};

DettaglioSomma DettaglioSommaRitardi(const Archivi::ArchivioLotto& archivio, const ParametriDettaglio& p);

} // namespace mAmboEnucleato
