#pragma once
// From a delay sum to the numbers to play: the couples (or terzine) of a wheel whose numbers'
// current delays, at the end of the last run's period, add up to the sum, each with its own
// current and longest delay, frequency and I.C. from the statistics of that run.
#include <cstdint>
#include <string>
#include <vector>

#include "core/ambo/AmboEnucleato.h"

namespace mAmboEnucleato {

struct RigaCoppia {
    int x = 0, y = 0;
    std::int32_t RitardoX = 0, RitardoY = 0;
    std::int32_t Ritardo = 0, RitardoMassimo = 0, Frequenza = 0;
    double IC = 0;          // as shown, rounded to three decimals
    int Larghezza = 5;      // of the three middle figures: 4 when only the ambi matematici are listed
    std::int32_t Interno() const { return RitardoX + RitardoY; }
    std::string Ambo() const;            // " 44 -  78"
    std::string RitardoInterno() const;  // "  16 (  9+  7)"
    std::string TestoRitardo() const;
    std::string TestoRitardoMassimo() const;
    std::string TestoFrequenza() const;
    std::string TestoIC() const;         // "3,100"
    std::string Etichetta() const;       // the two delays, smaller first: "  7 +  9"
};

struct RigaTerzina {
    int x = 0, y = 0, z = 0;
    std::int32_t RitardoX = 0, RitardoY = 0, RitardoZ = 0;
    std::int32_t Ritardo = 0, RitardoMassimo = 0, Frequenza = 0;
    double IC = 0;
    std::int32_t Interno() const { return RitardoX + RitardoY + RitardoZ; }
    std::string Terzina() const;         // " 5 -  9 - 74"
    std::string RitardoInterno() const;  // "  29 (  6+ 19+  4)"
    std::string TestoRitardo() const;
    std::string TestoRitardoMassimo() const;
    std::string TestoFrequenza() const;
    std::string TestoIC() const;
};

// The captions of a list of a sum.
struct DidascalieSomma {
    std::string Descrizione;   // "Coppie su BA con rit. 16 al 21/08/2026"
    std::string SommaCercata;  // " 16"
    std::string Totale;        // " 82 coppie in lista"
};

struct CoppieSomma {
    std::vector<RigaCoppia> Righe;   // by I.C. descending, ties in candidate order
    DidascalieSomma Didascalie;
};
struct TerzineSomma {
    std::vector<RigaTerzina> Righe;
    DidascalieSomma Didascalie;
};

// Wheel w (1..11), sum S, the date the period ends on ("dd/MM/yyyy"). The candidates are
// every couple x < y, or the 90 ambi matematici in table order when soloMatematici.
CoppieSomma CoppieDiSomma(const Statistiche& s, int w, std::int32_t S, bool soloMatematici, const std::string& dataFine);
// Every terzina x < y < z, in one pass.
TerzineSomma TerzineDiSomma(const Statistiche& s, int w, std::int32_t S, const std::string& dataFine);

// I.C.: frequency / draws analysed × current delay, 0 when no draw was analysed.
double IndiceConvenienza(std::int32_t frequenza, std::int32_t analizzate, std::int32_t ritardo);

} // namespace mAmboEnucleato
