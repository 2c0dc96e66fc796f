/*
 * Writes and reads algorithm codes as fixed-width fields. Due and Cifra keep only the last two
 * digits or the last digit; LeggiCampo and Carattere read past the end as 0 and '\0'. Layout
 * places the spia, mask and tails after the core for each form, and FormaPer picks that form.
 */
#include "core/builder/CodiceAlgoritmo.h"

namespace Costruttore {

namespace {

// Two digits with a leading zero; the searches write only 0..99.
std::string Due(int n)
{
    // Negative values write 00: 7 gives "07", 123 gives "23".
    n = n < 0 ? 0 : n % 100;
    return {static_cast<char>('0' + n / 10), static_cast<char>('0' + n % 10)};
}

char Cifra(int n) { return static_cast<char>('0' + (n < 0 ? 0 : n % 10)); }

std::string Maschera(const std::array<bool, 5>& m)
{
    std::string s;
    for (bool b : m) s += b ? '1' : '0';
    return s;
}

} // namespace

int LeggiCampo(std::string_view codice, int primo, int lunghezza)
{
    // A field starting past the end reads 0; substr shortens one running past it. " 7x" read from
    // 1 for 3 gives 7.
    if (primo < 1 || lunghezza < 1 || static_cast<std::size_t>(primo) > codice.size()) return 0;
    const auto campo = codice.substr(static_cast<std::size_t>(primo - 1), static_cast<std::size_t>(lunghezza));
    std::size_t i = 0;
    while (i < campo.size() && campo[i] == ' ') ++i;
    int n = 0;
    for (; i < campo.size() && campo[i] >= '0' && campo[i] <= '9'; ++i) n = n * 10 + (campo[i] - '0');
    return n;
}

char Carattere(std::string_view codice, int n)
{
    return n >= 1 && static_cast<std::size_t>(n) <= codice.size() ? codice[static_cast<std::size_t>(n - 1)] : '\0';
}

std::string ScriviCoreAmbata(const CoreAmbata& c, bool trattini)
{
    // Position 3, wheel 5, '+' with constant 12 gives "305+00012"; with position 2 on wheel 8 it
    // gives "305+20800".
    std::string s = Cifra(c.Posizione) + Due(c.Ruota) + c.Operazione;
    if (c.ConCostante()) return s + "000" + Due(c.Costante);
    return s + Cifra(c.Posizione2) + Due(c.Ruota2) + (trattini ? "__" : "00");
}

CoreAmbata LeggiCoreAmbata(std::string_view codice)
{
    // Costante comes from characters 8-9 in both forms, where "00" and "__" both read 0; character
    // 5 of a constant form reads 0, so ConCostante holds again.
    return {LeggiCampo(codice, 1, 1), LeggiCampo(codice, 2, 2), Carattere(codice, 4),
            LeggiCampo(codice, 5, 1), LeggiCampo(codice, 6, 2), LeggiCampo(codice, 8, 2)};
}

std::string ScriviCoreAmbi(const CoreAmbi& c)
{
    std::string s;
    // Each half is 6 characters: position 1, wheel 2, operation 1, constant 2.
    for (const auto& m : c) s += Cifra(m.Posizione) + Due(m.Ruota) + m.Operazione + Due(m.Costante);
    return s;
}

MetaAmbo LeggiMetaAmbo(std::string_view codice, bool primo)
{
    const int i = primo ? 1 : 7;
    return {LeggiCampo(codice, i, 1), LeggiCampo(codice, i + 1, 2), Carattere(codice, i + 3),
            LeggiCampo(codice, i + 4, 2)};
}

CoreAmbi LeggiCoreAmbi(std::string_view codice) { return {LeggiMetaAmbo(codice, true), LeggiMetaAmbo(codice, false)}; }

std::string ScriviCoreTerzine(const CoreTerzine& c) { return Due(c[0]) + Due(c[1]) + Due(c[2]); }

CoreTerzine LeggiCoreTerzine(std::string_view codice)
{
    return {LeggiCampo(codice, 1, 2), LeggiCampo(codice, 3, 2), LeggiCampo(codice, 5, 2)};
}

std::string ScriviCoreCodici(const CoreCodici& c)
{
    // Riga is split into two two-digit groups: 56 gives "0056".
    return Due(c.Indice) + Due(c.Riga / 100) + Due(c.Riga % 100) + c.Operazione;
}

CoreCodici LeggiCoreCodici(std::string_view codice)
{
    return {LeggiCampo(codice, 1, 2), LeggiCampo(codice, 3, 4), Carattere(codice, 7)};
}

LayoutCodice Layout(FormaCodice forma)
{
    // AmbataAmbo: core 1-9, "_" 10, spia 11-12, mask 13-17, tail 18, spia2 19-20, second tail 21.
    switch (forma) {
    case FormaCodice::AmbataNumero: return {9, 11, 0, 13, 18, 0, 18};
    case FormaCodice::AmbataSomma: return {9, 11, 0, 0, 13, 0, 13};
    case FormaCodice::AmbataAmbo: return {9, 11, 19, 13, 18, 21, 21};
    case FormaCodice::AmbiNumero: return {12, 14, 0, 16, 21, 0, 21};
    case FormaCodice::AmbiSomma: return {12, 14, 0, 0, 16, 0, 16};
    case FormaCodice::AmbiAmbo: return {12, 14, 16, 18, 23, 0, 23};
    case FormaCodice::TerzineNumero: return {6, 8, 0, 10, 15, 0, 15};
    case FormaCodice::TerzineSomma: return {6, 8, 0, 0, 10, 0, 10};
    case FormaCodice::Codici: return {7, 9, 0, 11, 16, 0, 16};
    }
    return {};
}

FormaCodice FormaPer(TipoRicerca tipoRicerca, TipoSpia tipoSpia)
{
    // Sum and difference spias take the Somma form. Terzine have no ambo form, so an ambo spia
    // there also gets TerzineSomma; codici use one form for all spias.
    const bool numero = tipoSpia == TipoSpia::Numero, ambo = tipoSpia == TipoSpia::Ambo;
    switch (tipoRicerca) {
    case TipoRicerca::Ambate:
        return ambo ? FormaCodice::AmbataAmbo : numero ? FormaCodice::AmbataNumero : FormaCodice::AmbataSomma;
    case TipoRicerca::Ambi: return ambo ? FormaCodice::AmbiAmbo : numero ? FormaCodice::AmbiNumero : FormaCodice::AmbiSomma;
    case TipoRicerca::TerzineAmbo:
    case TipoRicerca::TerzineTerno: return numero ? FormaCodice::TerzineNumero : FormaCodice::TerzineSomma;
    case TipoRicerca::Codici: break;
    }
    return FormaCodice::Codici;
}

std::string ScriviCodice(FormaCodice forma, const PartiCodice& p)
{
    const auto l = Layout(forma);
    std::string s = p.Core + '_' + Due(p.Spia);
    // The ambo-spia ambi code puts the second number before the mask, the ambata code after the tail.
    if (l.Spia2 && l.Spia2 < l.Coda) s += Due(p.Spia2);
    if (l.Maschera) s += Maschera(p.Maschera);
    s += Cifra(p.Coda);
    if (l.Coda2) s += Due(p.Spia2) + Cifra(p.Coda2);
    return s;
}

PartiCodice LeggiCodice(FormaCodice forma, std::string_view codice)
{
    const auto l = Layout(forma);
    PartiCodice p;
    // A shorter code gives a shorter core. Forms without a mask keep the all-on default.
    p.Core = std::string(codice.substr(0, std::min<std::size_t>(codice.size(), static_cast<std::size_t>(l.Core))));
    p.Spia = LeggiCampo(codice, l.Spia, 2);
    if (l.Spia2) p.Spia2 = LeggiCampo(codice, l.Spia2, 2);
    if (l.Maschera) p.Maschera = LeggiMaschera(codice, l.Maschera);
    p.Coda = LeggiCampo(codice, l.Coda, 1);
    if (l.Coda2) p.Coda2 = LeggiCampo(codice, l.Coda2, 1);
    return p;
}

std::array<bool, 5> LeggiMaschera(std::string_view codice, int primo)
{
    std::array<bool, 5> m{};
    // Any other character, '\0' past the end included, leaves the position off.
    for (int p = 0; p < 5; ++p) m[static_cast<std::size_t>(p)] = Carattere(codice, primo + p) == '1';
    return m;
}

} // namespace Costruttore
