#pragma once
// A result list of the builder whose column titles can change while it lives (the
// spia-value column reads "Numero", "Somma", "Differ." or "Ambo"): the rows are values
// of type Riga, each column a formatter of the row, as in the kit's lists.
#include <map>

#include "ui/kit/ModelloLista.h"

template <class Riga>
class ModelloCostruttore final : public ModelloLista {
public:
    using Colonna = ColonnaRiga<Riga>;
    explicit ModelloCostruttore(std::vector<Colonna> colonne, QObject* parent = nullptr)
        : ModelloLista(Descrizioni(colonne), parent), colonne_(std::move(colonne))
    {
    }
    // Replaces every row at once; the rows keep this order underneath whatever order is shown.
    void Imposta(std::vector<Riga> righe)
    {
        beginResetModel();
        righe_ = std::move(righe);
        RigheImpostate(static_cast<int>(righe_.size()));
        endResetModel();
    }
    void Svuota() { Imposta({}); }
    const std::vector<Riga>& Valori() const { return righe_; }
    const Riga& Dato(int riga) const { return righe_.at(static_cast<std::size_t>(riga)); }

    void ImpostaTitolo(int colonna, const QString& titolo)
    {
        titoli_[colonna] = titolo;
        emit headerDataChanged(Qt::Horizontal, colonna, colonna);
    }
    QVariant headerData(int section, Qt::Orientation o, int role = Qt::DisplayRole) const override
    {
        if (o == Qt::Horizontal && role == Qt::DisplayRole)
            if (auto it = titoli_.find(section); it != titoli_.end()) return it->second;
        return ModelloLista::headerData(section, o, role);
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
    std::map<int, QString> titoli_;
};
