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
    // Whenever the rows are set (a run), every shown column is made as wide as its heading
    // and the widest of the first RigheMisurate rows shown, never narrower than the width
    // the model gives it; a width the user drags stays until the rows are set again. A
    // column the model makes narrower than a character is hidden, as a hidden one.
    void ImpostaModello(ModelloLista* modello);
    static constexpr int RigheMisurate = 100;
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
    // Fits the shown columns to their heading and the shown rows daRiga .. aRiga - 1 (of
    // the first RigheMisurate); `soloAllarga` keeps the widths that are already larger.
    void AdattaColonne(int daRiga, int aRiga, bool soloAllarga = false);
    int LarghezzaNecessaria(int colonna, int daRiga, int aRiga);

    ModelloLista* modello_ = nullptr;
    RegolaOrdine regola_ = OrdinePerColonna();
    bool ordinabile_ = true;
};
