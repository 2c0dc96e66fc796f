#pragma once
// How the lists of the ambo enucleato family sort on a header click: one direction per list
// that flips at every click, whatever the column, starting ascending.
#include <memory>

#include "ui/kit/ListaNumerica.h"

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

} // namespace OrdineAmbo
