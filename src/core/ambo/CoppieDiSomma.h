#pragma once
// From a delay sum to the numbers to play: the couples (or terzine) of a wheel whose numbers'
// current delays, at the end of the last run's period, add up to the sum, each with its own
// current and longest delay, frequency and I.C. from the statistics of that run.
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "core/ambo/AmboEnucleato.h"

namespace mAmboEnucleato {

// A couple (K = 2) or a terzina (K = 3) whose numbers' current delays add up to the sum,
// with its own figures from the statistics.
template <std::size_t K>
struct RigaSomma {
    std::array<int, K> Numeri{};             // ascending
    std::array<std::int32_t, K> Ritardi{};   // of the numbers, in the same order
    std::int32_t Ritardo = 0, RitardoMassimo = 0, Frequenza = 0;
    double IC = 0;          // as shown, rounded to three decimals
    int Larghezza = 5;      // of the three middle figures: 4 when only the ambi matematici are listed
    std::int32_t Interno() const;        // the delay sum
    std::string Ambo() const requires(K == 2);      // " 44 -  78"
    std::string Terzina() const requires(K == 3);   // " 5 -  9 - 74"
    std::string RitardoInterno() const;  // "  16 (  9+  7)", "  29 (  6+ 19+  4)"
    std::string TestoRitardo() const;
    std::string TestoRitardoMassimo() const;
    std::string TestoFrequenza() const;
    std::string TestoIC() const;         // "3,100"
    std::string Etichetta() const requires(K == 2);   // the two delays, smaller first: "  7 +  9"
};
using RigaCoppia = RigaSomma<2>;
using RigaTerzina = RigaSomma<3>;
extern template struct RigaSomma<2>;
extern template struct RigaSomma<3>;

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
