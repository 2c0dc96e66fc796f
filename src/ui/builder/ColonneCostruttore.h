#pragma once
// The text columns of the builder's row lists: a cell kept in the row's Testi (or made by
// the row, an occurrence), and the hidden record column ("@@@@@") sorted by its value.
#include <QString>
#include <string>

#include "core/builder/RigheCostruttore.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"

namespace ColonneCostruttore {

// The text of cell i of a row: kept in Testi, or made by the row (an occurrence).
template <class Riga>
std::string TestoDi(const Riga& r, int i)
{
    return r.Testi[static_cast<std::size_t>(i)];
}
inline std::string TestoDi(const Costruttore::RigaUscita& r, int i) { return r.Testo(i); }

// A text column of a row type.
template <class Riga>
ColonnaRiga<Riga> Cella(const QString& titolo, int i)
{
    return ColonnaRiga<Riga>(titolo, [i](const Riga& r) { return TestoDi(r, i); });
}
// The hidden record column, sorted by its value.
template <class Riga>
ColonnaRiga<Riga> Record(const QString& titolo, int i)
{
    return Cella<Riga>(titolo, i)
        .Numero([i](const Riga& r) { return NumeroDelTesto(TestoDi(r, i)); })
        .ADestra()
        .Nascosta();
}

} // namespace ColonneCostruttore
