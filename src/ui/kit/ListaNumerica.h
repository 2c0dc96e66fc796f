#pragma once
// The view of the result lists: a report-style list over a ModelloLista, one row per line,
// never edited in place, sorted by a click on a column header. How a click sets the order
// belongs to the window: by default a click on a new column sorts it ascending and a click
// on the same column reverses it; the builder's lists keep one order per list that
// reverses at every click, whatever column.
#include <QTreeView>
#include <functional>

#include "ui/kit/ModelloLista.h"

class ListaNumerica : public QTreeView {
    Q_OBJECT
public:
    // The order after a click on `colonna`, given the list's column and order in force
    // (column -1 when the list is not sorted).
    using RegolaOrdine = std::function<Qt::SortOrder(int colonna, int colonnaAttuale, Qt::SortOrder ordineAttuale)>;
    static RegolaOrdine OrdinePerColonna();
    static RegolaOrdine OrdineInvertitoAOgniClic();

    explicit ListaNumerica(QWidget* parent = nullptr);

    // Shows the model (the list does not own it), with its hidden columns and widths, and
    // the sort indicator of its order.
    void ImpostaModello(ModelloLista* modello);
    ModelloLista* Modello() const { return modello_; }
    void ImpostaRegolaOrdine(RegolaOrdine regola) { regola_ = std::move(regola); }
    // Sorting by header click on or off (a list the user cannot sort).
    void OrdinabileDaClic(bool si);

    // The owner's row of the current item, -1 when none.
    int RigaCorrente() const;
    // Makes an owner's row the current item and shows it.
    void VaiARiga(int rigaDati);

signals:
    // The user clicked a row (its number in the owner's order).
    void RigaCliccata(int rigaDati);

public:
    // What a click on a header does (also called by tests and by code that sorts as a click would).
    void ColonnaCliccata(int colonna);

private:
    void MostraIndicatore();

    ModelloLista* modello_ = nullptr;
    RegolaOrdine regola_ = OrdinePerColonna();
    bool ordinabile_ = true;
};
