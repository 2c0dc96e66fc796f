/*
 * Writes cells through the bounds-checked accessor, so an index outside 1..55 throws
 * std::out_of_range.
 */
#include "core/consult/Griglia.h"

namespace Consulta {

void Griglia::ImpostaNumero(int i, std::int64_t n)
{
    Cella& c = cella(i);
    c.valore = n;
    c.testo = std::to_string(n);
    c.suggerimento = c.testo;
    c.sfondo = SfondoNormale;
    c.colore = TestoNormale;
}

// Tool tip and colours are left as they were, so the number's tool tip survives a value shown over
// it.
void Griglia::ImpostaValore(int i, std::int64_t v)
{
    Cella& c = cella(i);
    c.valore = v;
    c.testo = std::to_string(v);
}

void Griglia::Svuota(int i) { cella(i) = Cella{}; }

void Griglia::Colora(int i, ColoreBGR sfondo, ColoreBGR testo)
{
    Cella& c = cella(i);
    c.sfondo = sfondo;
    c.colore = testo;
}

} // namespace Consulta
