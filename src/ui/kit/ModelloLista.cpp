/*
 * Implements the list model: it keeps the row count, optional tags and ticks, and two maps between
 * shown rows and the owner's rows. Every Qt-facing method turns the view's row into the owner's
 * row through RigaDati, then asks the derived model for Testo, Valore or Stile. sort and
 * NonOrdinare set the column and direction, and Riordina rebuilds the maps while moving persistent
 * indices. A derived model calls RigheImpostate inside its reset after replacing all rows, or
 * RigaAggiunta after appending one. ModelloTesti keeps its rows as text vectors with optional
 * per-cell styles.
 */
#include "ui/kit/ModelloLista.h"

#include <QFont>
#include <algorithm>
#include <cmath>
#include <charconv>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string_view>

ModelloLista::ModelloLista(std::vector<DescrizioneColonna> colonne, QObject* parent)
    : QAbstractTableModel(parent), colonne_(std::move(colonne))
{
}

void ModelloLista::ControllaRiga(int riga) const
{
    if (riga < 0 || riga >= righe_) throw std::out_of_range("riga fuori dalla lista");
}

int ModelloLista::RigaDati(int rigaVista) const
{
    ControllaRiga(rigaVista);
    // With ordine_ {2,0,1}, shown row 0 is owner's row 2; with no map the two numbers are the
    // same.
    return ordine_.empty() ? rigaVista : ordine_[static_cast<std::size_t>(rigaVista)];
}

int ModelloLista::RigaVista(int rigaDati) const
{
    ControllaRiga(rigaDati);
    // inverso_ undoes ordine_: for ordine_ {2,0,1} it is {1,2,0}, so owner's row 2 is shown at row
    // 0.
    return inverso_.empty() ? rigaDati : inverso_[static_cast<std::size_t>(rigaDati)];
}

const std::string& ModelloLista::Etichetta(int riga) const
{
    // A function-local static, so the reference returned for a list without tags outlives the
    // call.
    static const std::string vuota;
    ControllaRiga(riga);
    return etichette_.empty() ? vuota : etichette_[static_cast<std::size_t>(riga)];
}

void ModelloLista::ImpostaEtichetta(int riga, std::string etichetta)
{
    ControllaRiga(riga);
    // Tags are allocated at the first one set, one slot per row; RigaAggiunta then adds a slot for
    // each new row.
    if (etichette_.empty()) etichette_.resize(static_cast<std::size_t>(righe_));
    etichette_[static_cast<std::size_t>(riga)] = std::move(etichetta);
}

bool ModelloLista::Spuntata(int riga) const
{
    ControllaRiga(riga);
    return !spunte_.empty() && spunte_[static_cast<std::size_t>(riga)] != 0;
}

void ModelloLista::ImpostaConSpunte(bool si)
{
    if (conSpunte_ == si) return;
    conSpunte_ = si;
    // Turning check boxes on keeps any ticks already set and adds unticked slots; turning them off
    // keeps the ticks but data stops showing them.
    if (si) spunte_.resize(static_cast<std::size_t>(righe_), 0);
    // Only the first column carries the box, over every shown row.
    if (Righe() > 0) emit dataChanged(index(0, 0), index(Righe() - 1, 0), {Qt::CheckStateRole});
}

void ModelloLista::ImpostaSpunta(int riga, bool spuntata)
{
    ControllaRiga(riga);
    // Ticks can be stored even while the list shows no check boxes.
    if (spunte_.empty()) spunte_.resize(static_cast<std::size_t>(righe_), 0);
    char& s = spunte_[static_cast<std::size_t>(riga)];
    // An unchanged tick emits nothing, so SpuntaTutte signals only the rows it really changes.
    if ((s != 0) == spuntata) return;
    s = spuntata;
    // The view addresses cells by shown row, so the owner's row is mapped first.
    const QModelIndex i = index(RigaVista(riga), 0);
    emit dataChanged(i, i, {Qt::CheckStateRole});
    emit SpuntaCambiata(riga, spuntata);
}

void ModelloLista::SpuntaTutte(bool spuntata)
{
    for (int r = 0; r < Righe(); ++r) ImpostaSpunta(r, spuntata);
}

std::vector<int> ModelloLista::RigheSpuntate() const
{
    std::vector<int> r;
    // With no ticks allocated the loop never runs and the result is empty.
    for (int i = 0; i < Righe() && !spunte_.empty(); ++i)
        if (spunte_[static_cast<std::size_t>(i)]) r.push_back(i);
    return r;
}

// ------------------------------------------------------------------ order

void ModelloLista::sort(int colonna, Qt::SortOrder ordine)
{
    // A column outside the list, -1 included, leaves the order as it was; NonOrdinare is the way
    // back to the owner's order.
    if (colonna < 0 || colonna >= columnCount()) return;
    colonnaOrdine_ = colonna;
    verso_ = ordine;
    Riordina();
}

void ModelloLista::NonOrdinare()
{
    colonnaOrdine_ = -1;
    Riordina();
}

void ModelloLista::Riordina()
{
    emit layoutAboutToBeChanged({}, QAbstractItemModel::VerticalSortHint);
    // The selection and current item are saved as owner's rows and put back at their new shown
    // rows; without this they would stay on the same positions, now holding other rows.
    const QModelIndexList prima = persistentIndexList();
    std::vector<int> righePrima;
    // Must run before Ordina, while the maps still describe the old order.
    for (const auto& i : prima) righePrima.push_back(RigaDati(i.row()));
    Ordina();
    QModelIndexList dopo;
    for (int k = 0; k < prima.size(); ++k)
        dopo.append(index(RigaVista(righePrima[static_cast<std::size_t>(k)]), prima[k].column()));
    changePersistentIndexList(prima, dopo);
    emit layoutChanged({}, QAbstractItemModel::VerticalSortHint);
}

void ModelloLista::Ordina()
{
    const auto n = static_cast<std::size_t>(righe_);
    if (colonnaOrdine_ < 0) {
        // The owner's order: no maps at all.
        std::vector<int>().swap(ordine_);
        std::vector<int>().swap(inverso_);
        return;
    }
    ordine_.resize(n);
    // Sorting starts from the owner's order, so stable_sort keeps it among equal keys.
    std::iota(ordine_.begin(), ordine_.end(), 0);
    {
        const auto& clic = colonne_[static_cast<std::size_t>(colonnaOrdine_)];
        // An ordinaSu outside the columns falls back to the clicked column itself.
        const int k = clic.ordinaSu >= 0 && clic.ordinaSu < columnCount() ? clic.ordinaSu : colonnaOrdine_;
        const bool decrescente = verso_ == Qt::DescendingOrder;
        // Equal keys keep the owner's order in both directions.
        if (colonne_[static_cast<std::size_t>(k)].numerica) {
            std::vector<double> v(n);
            for (std::size_t i = 0; i < n; ++i) {
                v[i] = Valore(static_cast<int>(i), k);
                // NaN would break the strict ordering < needs; as -infinity a cell showing no
                // number sorts first ascending and last descending.
                if (std::isnan(v[i])) v[i] = -std::numeric_limits<double>::infinity();
            }
            std::stable_sort(ordine_.begin(), ordine_.end(), [&](int a, int b) {
                // Descending swaps the operands instead of negating, so equal keys stay in the
                // owner's order: values 5,3,5 give {0,2,1}.
                return decrescente ? v[static_cast<std::size_t>(b)] < v[static_cast<std::size_t>(a)]
                                   : v[static_cast<std::size_t>(a)] < v[static_cast<std::size_t>(b)];
            });
        } else {
            // Texts compare without regard to case, folded once rather than at every comparison.
            std::vector<QString> t(n);
            for (std::size_t i = 0; i < n; ++i)
                t[i] = QString::fromStdString(Testo(static_cast<int>(i), k)).toCaseFolded();
            const auto prima = [&](int a, int b) { return t[static_cast<std::size_t>(a)] < t[static_cast<std::size_t>(b)]; };
            std::stable_sort(ordine_.begin(), ordine_.end(),
                             [&](int a, int b) { return decrescente ? prima(b, a) : prima(a, b); });
        }
    }
    inverso_.resize(n);
    // Each shown position v is written at the owner's row it shows.
    for (std::size_t v = 0; v < n; ++v) inverso_[static_cast<std::size_t>(ordine_[v])] = static_cast<int>(v);
}

void ModelloLista::RigheImpostate(int righe)
{
    // A negative count is taken as zero.
    const auto n = static_cast<std::size_t>(std::max(righe, 0));
    righe_ = static_cast<int>(n);
    // Tags are dropped, and ticks reset to all off or freed; Ordina emits no layout signals, which
    // is why callers wrap this in a model reset.
    std::vector<std::string>().swap(etichette_);
    spunte_.assign(conSpunte_ ? n : 0, 0);
    Ordina();
}

void ModelloLista::RigaAggiunta()
{
    const int r = Righe();
    // The row is announced at the end of the shown list; Riordina then moves it to its sorted
    // place.
    beginInsertRows({}, r, r);
    ++righe_;
    // An unsorted list keeps its empty maps; a sorted one gets the new row at the end of both
    // before re-sorting.
    if (!ordine_.empty() || Ordinata()) {
        ordine_.push_back(r);
        inverso_.push_back(r);
    }
    if (!etichette_.empty()) etichette_.emplace_back();
    // The new row starts unticked.
    if (!spunte_.empty() || conSpunte_) spunte_.resize(static_cast<std::size_t>(righe_), 0);
    endInsertRows();
    if (Ordinata()) Riordina();
}

// ------------------------------------------------------------------ texts

double ModelloLista::Valore(int riga, int colonna) const { return NumeroDelTesto(Testo(riga, colonna)); }

StileCella ModelloLista::Stile(int, int) const { return {}; }

QString TestoMostrato(const std::string& testo, int caratteri)
{
    // Only the part shown is decoded.
    return QString::fromStdString(Formato::Scorciato(testo, caratteri));
}

// The whole text, never cut.
QString ModelloLista::TestoCella(int riga, int colonna) const { return QString::fromStdString(Testo(riga, colonna)); }

int ModelloLista::rowCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : Righe(); }

int ModelloLista::columnCount(const QModelIndex& parent) const
{
    return parent.isValid() ? 0 : static_cast<int>(colonne_.size());
}

QVariant ModelloLista::data(const QModelIndex& i, int role) const
{
    // Invalid or out-of-range indices get an empty value; every role then works on the owner's
    // row.
    if (!i.isValid() || i.row() >= Righe() || i.column() >= columnCount()) return {};
    const int riga = RigaDati(i.row());
    switch (role) {
    case Qt::DisplayRole: {
        const int caratteri = colonne_[static_cast<std::size_t>(i.column())].caratteriMostrati;
        // A negative caratteriMostrati shows the whole text.
        return caratteri < 0 ? TestoCella(riga, i.column()) : TestoMostrato(Testo(riga, i.column()), caratteri);
    }
    case Qt::TextAlignmentRole:
        return QVariant::fromValue(colonne_[static_cast<std::size_t>(i.column())].allineamento | Qt::AlignVCenter);
    case Qt::CheckStateRole:
        if (conSpunte_ && i.column() == 0) return Spuntata(riga) ? Qt::Checked : Qt::Unchecked;
        return {};
    case Qt::ForegroundRole: {
        const QColor c = Stile(riga, i.column()).colore;
        return c.isValid() ? QVariant(c) : QVariant();
    }
    case Qt::FontRole: {
        // Only bold is set; any other font comes from the view.
        if (!Stile(riga, i.column()).grassetto) return {};
        QFont f;
        f.setBold(true);
        return f;
    }
    default:
        return {};
    }
}

bool ModelloLista::setData(const QModelIndex& i, const QVariant& value, int role)
{
    // Only ticks in the first column of a list with check boxes are accepted, so nothing is edited
    // in place.
    if (!i.isValid() || role != Qt::CheckStateRole || !conSpunte_ || i.column() != 0) return false;
    // Partially checked counts as not ticked.
    ImpostaSpunta(RigaDati(i.row()), value.value<Qt::CheckState>() == Qt::Checked);
    return true;
}

void ModelloLista::ImpostaTitolo(int colonna, const QString& titolo)
{
    if (colonna < 0 || colonna >= columnCount()) return;
    colonne_[static_cast<std::size_t>(colonna)].titolo = titolo;
    emit headerDataChanged(Qt::Horizontal, colonna, colonna);
}

void ModelloLista::ImpostaNumerica(int colonna, bool numerica)
{
    if (colonna < 0 || colonna >= columnCount() || colonne_[static_cast<std::size_t>(colonna)].numerica == numerica) return;
    colonne_[static_cast<std::size_t>(colonna)].numerica = numerica;
    // The new comparison takes effect at once only if the list is shown sorted.
    if (Ordinata()) Riordina();
}

QVariant ModelloLista::headerData(int section, Qt::Orientation orientation, int role) const
{
    if (orientation != Qt::Horizontal || section < 0 || section >= columnCount()) return {};
    const auto& c = colonne_[static_cast<std::size_t>(section)];
    if (role == Qt::DisplayRole) return c.titolo;
    if (role == Qt::TextAlignmentRole) return QVariant::fromValue(c.allineamento | Qt::AlignVCenter);
    return {};
}

Qt::ItemFlags ModelloLista::flags(const QModelIndex& i) const
{
    if (!i.isValid()) return Qt::NoItemFlags;
    Qt::ItemFlags f = Qt::ItemIsEnabled | Qt::ItemIsSelectable;   // never editable in place
    if (conSpunte_ && i.column() == 0) f |= Qt::ItemIsUserCheckable;
    return f;
}

// ------------------------------------------------------------------ ModelloTesti

void ModelloTesti::Imposta(std::vector<Riga> righe)
{
    beginResetModel();
    righe_ = std::move(righe);
    // Every row starts with no styles.
    stili_.assign(righe_.size(), {});
    RigheImpostate(static_cast<int>(righe_.size()));
    endResetModel();
}

void ModelloTesti::Aggiungi(Riga riga)
{
    righe_.push_back(std::move(riga));
    // The row and its style slot must exist before RigaAggiunta, whose re-sort reads the new row's
    // texts.
    stili_.emplace_back();
    RigaAggiunta();
}

void ModelloTesti::ImpostaStile(int riga, int colonna, StileCella stile)
{
    // A bad row throws here; a bad column is then ignored without a signal.
    auto& s = stili_.at(static_cast<std::size_t>(riga));
    if (colonna < 0 || colonna >= columnCount()) return;
    // The first style of a row allocates a slot for every column.
    if (s.empty()) s.resize(static_cast<std::size_t>(columnCount()));
    s[static_cast<std::size_t>(colonna)] = std::move(stile);
    const QModelIndex i = index(RigaVista(riga), colonna);
    emit dataChanged(i, i, {Qt::ForegroundRole, Qt::FontRole});
}

std::string ModelloTesti::Testo(int riga, int colonna) const
{
    const auto& r = righe_[static_cast<std::size_t>(riga)];
    // A row with fewer texts than columns shows the rest as empty cells.
    return static_cast<std::size_t>(colonna) < r.size() ? r[static_cast<std::size_t>(colonna)] : std::string();
}

StileCella ModelloTesti::Stile(int riga, int colonna) const
{
    const auto& s = stili_[static_cast<std::size_t>(riga)];
    return static_cast<std::size_t>(colonna) < s.size() ? s[static_cast<std::size_t>(colonna)] : StileCella{};
}

