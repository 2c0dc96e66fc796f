#pragma once
// The columns of the builder's lists: texts kept in a row's Testi or made by the row (an
// occurrence), the hidden record columns ("@@@@@") sorted by their value, and the plain text
// lists that the user does not sort.
#include <QString>
#include <QStringList>
#include <string>
#include <vector>

#include "core/builder/RigheCostruttore.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"

namespace ColonneCostruttore {

// A text list of the given headings, not sorted by a click.
inline ModelloTesti* Testi(ListaNumerica* v, const QStringList& titoli)
{
    std::vector<DescrizioneColonna> c;
    for (const QString& t : titoli) c.push_back({t});
    auto* m = new ModelloTesti(std::move(c), v);
    v->ImpostaModello(m);
    v->OrdinabileDaClic(false);
    return m;
}

template <class Riga>
using Col = ColonnaRiga<Riga>;

// The text of cell i of a row: kept in Testi, or made by the row (an occurrence).
template <class Riga>
std::string TestoDi(const Riga& r, int i)
{
    return r.Testi[static_cast<std::size_t>(i)];
}
inline std::string TestoDi(const Costruttore::RigaUscita& r, int i) { return r.Testo(i); }

// A text column of a row type.
template <class Riga>
Col<Riga> Cella(const QString& titolo, int i)
{
    return Col<Riga>(titolo, [i](const Riga& r) { return TestoDi(r, i); });
}
// The hidden record column ("@@@@@"), sorted by its value.
template <class Riga>
Col<Riga> Record(const QString& titolo, int i)
{
    return Cella<Riga>(titolo, i)
        .Numero([i](const Riga& r) { return NumeroDelTesto(TestoDi(r, i)); })
        .ADestra()
        .Nascosta();
}

} // namespace ColonneCostruttore
