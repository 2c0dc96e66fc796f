#pragma once
// How the lists of the ambo enucleato family sort on a header click (one direction per list
// that flips at every click, whatever the column, starting ascending), and their number columns.
#include <memory>
#include <string>

#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"

namespace OrdineAmbo {

inline ListaNumerica::RegolaOrdine InvertitoDalCrescente()
{
    return [primo = std::make_shared<bool>(true)](int, int, Qt::SortOrder ordine) {
        if (*primo) {
            *primo = false;
            return Qt::AscendingOrder;
        }
        return ordine == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    };
}

// A right-aligned number column: the row's text, sorted by its value.
template <class Riga, class Valore>
ColonnaRiga<Riga> Cifra(const char* titolo, std::string (Riga::*testo)() const, Valore Riga::*valore)
{
    return ColonnaRiga<Riga>(titolo, [testo](const Riga& r) { return (r.*testo)(); })
        .Numero([valore](const Riga& r) { return double(r.*valore); })
        .ADestra();
}

} // namespace OrdineAmbo
