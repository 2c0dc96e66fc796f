/*
 * Implements a read-only, single-row-selection tree view over a ModelloLista, where header clicks
 * ask the model to sort and column widths are fitted to the content. ImpostaModello connects the
 * model's reset, layout, insertion and header signals to MostraIndicatore and AdattaColonne. Rows
 * at or past RigheMisurate are never measured, so widths come from the first rows only. The
 * direction a click sorts in comes from regola_, a RegolaOrdine such as the two built here. The
 * row numbers given out and taken in are data rows, mapped through the model's RigaDati and
 * RigaVista.
 */
#include "ui/kit/ListaNumerica.h"

#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <algorithm>

ListaNumerica::RegolaOrdine ListaNumerica::OrdinePerColonna()
{
    // A click on a new column starts ascending, and a click on the sorted column flips its order;
    // with no sorted column (attuale -1), any click sorts ascending.
    return [](int colonna, int attuale, Qt::SortOrder ordine) {
        if (colonna != attuale) return Qt::AscendingOrder;
        return ordine == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    };
}

ListaNumerica::RegolaOrdine ListaNumerica::OrdineInvertitoAOgniClic()
{
    // The column is ignored: each click flips the current order.
    return [](int, int, Qt::SortOrder ordine) {
        return ordine == Qt::AscendingOrder ? Qt::DescendingOrder : Qt::AscendingOrder;
    };
}

ListaNumerica::ListaNumerica(QWidget* parent) : QTreeView(parent)
{
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setUniformRowHeights(true);   // keeps lists of hundreds of thousands of rows quick
    setAllColumnsShowFocus(true);
    setSelectionBehavior(QAbstractItemView::SelectRows);
    setSelectionMode(QAbstractItemView::SingleSelection);
    setEditTriggers(QAbstractItemView::NoEditTriggers);
    header()->setSectionsClickable(true);
    // The indicator stays hidden until the model is sorted and clicks may sort; MostraIndicatore
    // turns it on.
    header()->setSortIndicatorShown(false);
    header()->setStretchLastSection(false);
    // Header clicks sort through the model's own sort, called from ColonnaCliccata.
    connect(header(), &QHeaderView::sectionClicked, this, &ListaNumerica::ColonnaCliccata);
    connect(this, &QAbstractItemView::clicked, this, [this](const QModelIndex& i) {
        // The signal carries the data row, not the view row, so a sorted list still reports the
        // model's row.
        if (modello_ && i.isValid()) emit RigaCliccata(modello_->RigaDati(i.row()));
    });
}

void ListaNumerica::ImpostaModello(ModelloLista* modello)
{
    // Only the old model's connections to this view are dropped, so its later signals no longer
    // touch the view.
    if (modello_) disconnect(modello_, nullptr, this, nullptr);
    modello_ = modello;
    setModel(modello);
    if (!modello) return;
    // The window may set the order by code (the order a list opens with, a search's ranking).
    connect(modello, &QAbstractItemModel::layoutChanged, this, &ListaNumerica::MostraIndicatore);
    connect(modello, &QAbstractItemModel::modelReset, this, &ListaNumerica::MostraIndicatore);
    // A reset refits from scratch, so widths may shrink as well as grow.
    connect(modello, &QAbstractItemModel::modelReset, this, [this] { AdattaColonne(0, RigheMisurate); });
    // Rows added one at a time widen the columns they need; a new heading too.
    connect(modello, &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int primo, int ultimo) { AdattaColonne(primo, ultimo + 1, true); });
    // The range 0..0 measures no rows: only the header hints count, and columns only grow.
    connect(modello, &QAbstractItemModel::headerDataChanged, this, [this] { AdattaColonne(0, 0, true); });
    const auto& colonne = modello->Colonne();
    for (int c = 0; c < static_cast<int>(colonne.size()); ++c) {
        const auto& d = colonne[static_cast<std::size_t>(c)];
        // A negative larghezza leaves the width to the fitting below.
        if (d.larghezza >= 0) setColumnWidth(c, d.larghezza);
        // A width under a character keeps the column out of sight: the header would
        // widen it to its least width and show "…".
        setColumnHidden(c, d.nascosta || (d.larghezza >= 0 && d.larghezza < fontMetrics().averageCharWidth()));
    }
    MostraIndicatore();
    AdattaColonne(0, RigheMisurate);
}

int ListaNumerica::LarghezzaNecessaria(int colonna, int daRiga, int aRiga)
{
    // The width starts from the header's hint for the title and then takes the widest delegate
    // hint among the measured rows.
    int l = header()->sectionSizeHint(colonna);
    // Room for the sort indicator, which a click may show on any titled column.
    if (!header()->isSortIndicatorShown() && ordinabile_ && !modello_->Colonne()[static_cast<std::size_t>(colonna)].titolo.isEmpty())
        l += header()->height() + style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, header());
    QStyleOptionViewItem opzione;
    initViewItemOption(&opzione);
    // Rows are measured from daRiga up to the smallest of aRiga, the row count and RigheMisurate.
    for (int r = daRiga; r < std::min({aRiga, modello_->rowCount(), RigheMisurate}); ++r) {
        const QModelIndex i = modello_->index(r, colonna);
        l = std::max(l, itemDelegateForIndex(i)->sizeHint(opzione, i).width());
    }
    return l;
}

void ListaNumerica::AdattaColonne(int daRiga, int aRiga, bool soloAllarga)
{
    // A range starting at or past RigheMisurate measures nothing, so rows appended there leave the
    // widths alone.
    if (!modello_ || daRiga >= RigheMisurate) return;
    const auto& colonne = modello_->Colonne();
    for (int c = 0; c < static_cast<int>(colonne.size()); ++c) {
        if (isColumnHidden(c)) continue;
        // A column is never made narrower than its preset width.
        int l = std::max(LarghezzaNecessaria(c, daRiga, aRiga), colonne[static_cast<std::size_t>(c)].larghezza);
        // With soloAllarga the current width is a floor, so a column the user widened stays wide.
        if (soloAllarga) l = std::max(l, columnWidth(c));
        if (l != columnWidth(c)) setColumnWidth(c, l);
    }
}

void ListaNumerica::OrdinabileDaClic(bool si)
{
    ordinabile_ = si;
    MostraIndicatore();
}

void ListaNumerica::ColonnaCliccata(int colonna)
{
    if (!modello_ || !ordinabile_) {
        MostraIndicatore();   // the header may have moved its own indicator
        return;
    }
    // This is -1 when the model is unsorted, so any clicked column counts as a new one for the
    // rule.
    const int attuale = modello_->Ordinata() ? modello_->ColonnaOrdine() : -1;
    // The rule gets the clicked column, the sorted column and the current order; its answer is the
    // order passed to the model's sort.
    modello_->sort(colonna, regola_(colonna, attuale, modello_->Ordine()));
    MostraIndicatore();
}

void ListaNumerica::MostraIndicatore()
{
    const bool mostra = modello_ && ordinabile_ && modello_->Ordinata();
    header()->setSortIndicatorShown(mostra);
    if (mostra) header()->setSortIndicator(modello_->ColonnaOrdine(), modello_->Ordine());
}

int ListaNumerica::RigaCorrente() const
{
    const QModelIndex i = currentIndex();
    // Returns -1 with no model or no current row; otherwise it returns the data row.
    return modello_ && i.isValid() ? modello_->RigaDati(i.row()) : -1;
}

void ListaNumerica::VaiARiga(int rigaDati)
{
    // A negative or out-of-range data row does nothing.
    if (!modello_ || rigaDati < 0 || rigaDati >= modello_->Righe()) return;
    // The data row is mapped to its position in the view before selecting it.
    const QModelIndex i = modello_->index(modello_->RigaVista(rigaDati), 0);
    setCurrentIndex(i);
    // Scrolls so that the selected row is in sight.
    scrollTo(i);
}
