#pragma once
// The model of the result lists: rows are values kept in the order the owner gave them
// (draw order), texts are built only when a row is shown, and sorting changes only the
// order in which the rows are shown. Number columns sort by value while showing their
// formatted text; a column may sort on another one (a date on its hidden record number).
// Each row may carry a tag (the algorithm's code) and, in lists with check boxes, a tick:
// both are allocated only for the lists that use them, and the order maps only while the
// list is shown sorted, so a list of millions of compact rows costs little beyond its rows.
//
//     struct Uscita { std::int32_t record; std::string data, ruota; int numero; };
//     using C = ColonnaRiga<Uscita>;
//     auto* m = new ModelloRighe<Uscita>({
//         C("Data spia", [](const Uscita& u) { return u.data; }).OrdinaSu(3),
//         C("Ruota", [](const Uscita& u) { return u.ruota; }),
//         C("Numero", [](const Uscita& u) { return Formato::Chiocciole(std::to_string(u.numero), 2); })
//             .Numero([](const Uscita& u) { return double(u.numero); }).ADestra(),
//         C("P", [](const Uscita& u) { return Formato::Chiocciole(std::to_string(u.record), 5); })
//             .Numero([](const Uscita& u) { return double(u.record); }).Nascosta(),
//     }, owner);
//     m->Imposta(std::move(uscite));
//     lista->ImpostaModello(m);
#include <QAbstractTableModel>
#include <QColor>
#include <QString>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Formato.h"

// Colour and weight of one cell; an invalid colour keeps the list's own.
struct StileCella {
    QColor colore;
    bool grassetto = false;
};

// What the model needs to know of a column besides its texts.
struct DescrizioneColonna {
    QString titolo;
    Qt::Alignment allineamento = Qt::AlignLeft;
    bool numerica = false;   // sorts by value
    int ordinaSu = -1;       // sorts on that column instead of its own
    bool nascosta = false;
    int larghezza = -1;      // pixels; -1 leaves the view's own
    int caratteriMostrati = -1;   // a longer text is shown cut (TestoMostrato); -1: whole
};

// A text as a list or a label shows it: past `caratteri` characters it is cut there and
// ends with "…". A text of millions of characters (a name read from a file) laid out whole
// at every paint would freeze the window; the text itself stays whole wherever it is kept.
QString TestoMostrato(const std::string& testo, int caratteri);

class ModelloLista : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit ModelloLista(std::vector<DescrizioneColonna> colonne, QObject* parent = nullptr);

    const std::vector<DescrizioneColonna>& Colonne() const { return colonne_; }
    // Changes a column's heading while the list lives (the builder's spia-value column reads
    // "Numero", "Somma", "Differ." or "Ambo").
    void ImpostaTitolo(int colonna, const QString& titolo);
    // Whether a column sorts by value or by text, while the list lives (the precursor lists'
    // first column holds a number or a pair, by the run).
    void ImpostaNumerica(int colonna, bool numerica);
    // Rows in the owner's order; the view shows them sorted.
    int Righe() const { return righe_; }
    int RigaDati(int rigaVista) const;
    int RigaVista(int rigaDati) const;

    // The per-row tag (the algorithm's code in the builder's lists), by row in the owner's order.
    const std::string& Etichetta(int riga) const;
    void ImpostaEtichetta(int riga, std::string etichetta);

    // Check boxes in the first column.
    bool ConSpunte() const { return conSpunte_; }
    void ImpostaConSpunte(bool si);
    bool Spuntata(int riga) const;
    void ImpostaSpunta(int riga, bool spuntata);
    void SpuntaTutte(bool spuntata);
    // The ticked rows, in the owner's order.
    std::vector<int> RigheSpuntate() const;

    // The order the list is shown in: a column (the clicked one; the key may be another
    // column) and a direction, or the owner's order when not sorted. Rows set later take
    // the order in force.
    bool Ordinata() const { return colonnaOrdine_ >= 0; }
    int ColonnaOrdine() const { return colonnaOrdine_; }
    Qt::SortOrder Ordine() const { return verso_; }
    void sort(int colonna, Qt::SortOrder ordine = Qt::AscendingOrder) override;
    void NonOrdinare();

    // The shown text of a cell, by row in the owner's order.
    QString TestoCella(int riga, int colonna) const;

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;
    QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

signals:
    void SpuntaCambiata(int riga, bool spuntata);

protected:
    // Texts, sort values and styles of the rows, by row in the owner's order.
    virtual std::string Testo(int riga, int colonna) const = 0;
    virtual double Valore(int riga, int colonna) const;   // numeric columns
    virtual StileCella Stile(int riga, int colonna) const;
    // After the rows changed: `righe` rows in the owner's order, tags empty, ticks off.
    void RigheImpostate(int righe);
    void RigaAggiunta();

private:
    void Ordina();
    void Riordina();   // Ordina for a shown list: keeps the selection on its rows

    std::vector<DescrizioneColonna> colonne_;
    void ControllaRiga(int riga) const;   // throws std::out_of_range outside 0 .. Righe() - 1

    int righe_ = 0;
    std::vector<int> ordine_;    // shown row -> owner's row; empty: the owner's order
    std::vector<int> inverso_;   // owner's row -> shown row; empty likewise
    std::vector<std::string> etichette_;   // empty until a tag is set
    std::vector<char> spunte_;             // empty until the list has check boxes
    bool conSpunte_ = false;
    int colonnaOrdine_ = -1;
    Qt::SortOrder verso_ = Qt::AscendingOrder;
};

// A column of a list of values of type Riga: its text is built from the row when shown.
//     ColonnaRiga<Uscita>("Numero", testoDelNumero).Numero(valoreDelNumero).ADestra()
template <class Riga>
struct ColonnaRiga {
    using Testo = std::function<std::string(const Riga&)>;

    ColonnaRiga(QString titolo, Testo testo) : testo(std::move(testo)) { descrizione.titolo = std::move(titolo); }
    // Sorts by this value while showing the text.
    ColonnaRiga& Numero(std::function<double(const Riga&)> f)
    {
        numero = std::move(f);
        descrizione.numerica = static_cast<bool>(numero);
        return *this;
    }
    ColonnaRiga& ADestra() { return Allinea(Qt::AlignRight); }
    ColonnaRiga& Allinea(Qt::Alignment a) { return descrizione.allineamento = a, *this; }
    // Sorts on that column instead (a date on its hidden record number).
    ColonnaRiga& OrdinaSu(int colonna) { return descrizione.ordinaSu = colonna, *this; }
    ColonnaRiga& Nascosta() { return descrizione.nascosta = true, *this; }
    ColonnaRiga& Larghezza(int pixel) { return descrizione.larghezza = pixel, *this; }
    // Shows a text longer than that many characters cut with "…" (TestoMostrato).
    ColonnaRiga& Scorcia(int caratteri) { return descrizione.caratteriMostrati = caratteri, *this; }
    // Colour and weight of the cell, from the row.
    ColonnaRiga& Stile(std::function<StileCella(const Riga&)> f) { return stile = std::move(f), *this; }

    DescrizioneColonna descrizione;
    Testo testo;
    std::function<double(const Riga&)> numero;
    std::function<StileCella(const Riga&)> stile;
};

// A list of values of type Riga, each column a formatter of the row.
template <class Riga>
class ModelloRighe final : public ModelloLista {
public:
    using Colonna = ColonnaRiga<Riga>;

    explicit ModelloRighe(std::vector<Colonna> colonne, QObject* parent = nullptr)
        : ModelloLista(Descrizioni(colonne), parent), colonne_(std::move(colonne))
    {
    }

    // Replaces every row at once (one reset of the view, however many rows).
    void Imposta(std::vector<Riga> righe)
    {
        beginResetModel();
        righe_ = std::move(righe);
        RigheImpostate(static_cast<int>(righe_.size()));
        endResetModel();
    }
    // Adds a row, shown at its place in the order in force. For many rows, Imposta.
    void Aggiungi(Riga riga)
    {
        righe_.push_back(std::move(riga));
        RigaAggiunta();
    }
    void Svuota() { Imposta({}); }

    const std::vector<Riga>& Valori() const { return righe_; }
    const Riga& Dato(int riga) const { return righe_.at(static_cast<std::size_t>(riga)); }
    // The rows in the order the list shows them (what a report of a re-sorted list follows).
    std::vector<Riga> RigheMostrate() const
    {
        std::vector<Riga> v;
        v.reserve(righe_.size());
        for (int r = 0; r < Righe(); ++r) v.push_back(righe_[static_cast<std::size_t>(RigaDati(r))]);
        return v;
    }

protected:
    std::string Testo(int riga, int colonna) const override
    {
        return colonne_[static_cast<std::size_t>(colonna)].testo(righe_[static_cast<std::size_t>(riga)]);
    }
    double Valore(int riga, int colonna) const override
    {
        const auto& c = colonne_[static_cast<std::size_t>(colonna)];
        return c.numero ? c.numero(righe_[static_cast<std::size_t>(riga)]) : ModelloLista::Valore(riga, colonna);
    }
    StileCella Stile(int riga, int colonna) const override
    {
        const auto& c = colonne_[static_cast<std::size_t>(colonna)];
        return c.stile ? c.stile(righe_[static_cast<std::size_t>(riga)]) : StileCella{};
    }

private:
    static std::vector<DescrizioneColonna> Descrizioni(const std::vector<Colonna>& colonne)
    {
        std::vector<DescrizioneColonna> d;
        for (const auto& c : colonne) d.push_back(c.descrizione);
        return d;
    }

    std::vector<Colonna> colonne_;
    std::vector<Riga> righe_;
};

// A list whose rows are their texts, one per column, for lists filled as text. Numeric
// columns sort by the number their text shows (blanks around it, a decimal comma, a
// trailing "%"); text that shows no number sorts before every number.
class ModelloTesti final : public ModelloLista {
public:
    using Riga = std::vector<std::string>;
    using ModelloLista::ModelloLista;

    void Imposta(std::vector<Riga> righe);
    void Aggiungi(Riga riga);
    void Svuota() { Imposta({}); }
    // A cell's colour and weight, by row in the owner's order.
    void ImpostaStile(int riga, int colonna, StileCella stile);

protected:
    std::string Testo(int riga, int colonna) const override;
    StileCella Stile(int riga, int colonna) const override;

private:
    std::vector<Riga> righe_;
    std::vector<std::vector<StileCella>> stili_;   // empty for rows without styles
};

// The number a list cell shows ("  12", "12,5 %", " -3"); NaN when it shows none.
inline double NumeroDelTesto(const std::string& testo) { return Formato::NumeroDelTesto(testo); }
