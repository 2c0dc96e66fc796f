#pragma once
// The text code of a found algorithm: a core (the formula of its search kind), "_",
// the spia value in two digits, the positions mask where the spia is a number or an
// ambo, and a tail. Every search writes its codes here and every reader (evaluation,
// verification, forecasts, coverage, reports) reads them here.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "core/builder/TipoRicerca.h"

namespace Costruttore {

// A decimal field of the code at characters primo..primo + lunghezza - 1 (from 1):
// leading blanks skipped, reading stops at the first character that is not a digit,
// no digits read as 0. Characters past the end of the code are simply absent.
int LeggiCampo(std::string_view codice, int primo, int lunghezza);
// Character n (from 1), '\0' past the end.
char Carattere(std::string_view codice, int n);

// ---- cores

// Ambate, 9 characters: position, wheel, operation, then either the constant form
// "000" + K or the second drawn number as position, wheel and "00" ("__" as the
// ambo-spia search writes it). Posizione2 0 or Ruota2 0 means the constant form.
struct CoreAmbata {
    int Posizione = 1, Ruota = 1;
    char Operazione = '+';
    int Posizione2 = 0, Ruota2 = 0, Costante = 0;
    bool ConCostante() const { return Posizione2 == 0 || Ruota2 == 0; }
};
std::string ScriviCoreAmbata(const CoreAmbata& c, bool trattini = false);
CoreAmbata LeggiCoreAmbata(std::string_view codice);

// One half of an Ambi core, 6 characters: position, wheel, operation, constant.
struct MetaAmbo {
    int Posizione = 1, Ruota = 1;
    char Operazione = '+';
    int Costante = 0;
};
using CoreAmbi = std::array<MetaAmbo, 2>;
std::string ScriviCoreAmbi(const CoreAmbi& c);                // 12 characters
MetaAmbo LeggiMetaAmbo(std::string_view codice, bool primo);  // characters 1-6 or 7-12
CoreAmbi LeggiCoreAmbi(std::string_view codice);

// Terzine, 6 characters: three position indexes 01..55.
using CoreTerzine = std::array<int, 3>;
std::string ScriviCoreTerzine(const CoreTerzine& c);
CoreTerzine LeggiCoreTerzine(std::string_view codice);

// Codici, 7 characters: position index (2), terzine row (4), operation.
struct CoreCodici {
    int Indice = 1, Riga = 1;
    char Operazione = '+';
};
std::string ScriviCoreCodici(const CoreCodici& c);
CoreCodici LeggiCoreCodici(std::string_view codice);

// ---- whole codes, one layout per search kind and spia kind

enum class FormaCodice {
    AmbataNumero,     // 18: core 9, "_", spia, mask, tail
    AmbataSomma,      // 13: core 9, "_", spia, tail (sum or difference spia)
    AmbataAmbo,       // 21: core 9, "_", spia, mask, position of spia, spia2, position of spia2
    AmbiNumero,       // 21: core 12, "_", spia, mask, tail
    AmbiSomma,        // 16
    AmbiAmbo,         // 23: core 12, "_", spia, spia2, mask, "0"
    TerzineNumero,    // 15: core 6, "_", spia, mask, tail
    TerzineSomma,     // 10
    Codici,           // 16: core 7, "_", spia, mask (always), tail
};

struct LayoutCodice {
    int Core;         // characters of the core
    int Spia;         // first character of the spia value
    int Spia2;        // first character of the second ambo number, 0 when none
    int Maschera;     // first character of the mask, 0 when none
    int Coda;         // character of the tail
    int Coda2;        // character of the second tail (ambo-spia ambate), 0 when none
    int Lunghezza;
};
LayoutCodice Layout(FormaCodice forma);
// The layout of a search kind and spia kind.
FormaCodice FormaPer(TipoRicerca tipoRicerca, TipoSpia tipoSpia);

// What follows the core. Maschera[p - 1]: the spia is looked for at position p.
struct PartiCodice {
    std::string Core;
    int Spia = 0, Spia2 = 0;
    std::array<bool, 5> Maschera{true, true, true, true, true};
    int Coda = 0, Coda2 = 0;
};
// The core is written as given; the spia values in two digits, the tails as one digit.
std::string ScriviCodice(FormaCodice forma, const PartiCodice& parti);
PartiCodice LeggiCodice(FormaCodice forma, std::string_view codice);

// The five mask characters from character primo: position p is on when its character is "1".
std::array<bool, 5> LeggiMaschera(std::string_view codice, int primo);

} // namespace Costruttore
