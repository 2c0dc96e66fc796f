#pragma once
// A column of a precursor result list over rows of cells (Precursori::RigaScia): the
// cell's text, the figure it shows (its column sorts by it) and its look.
#include <QColor>
#include <QString>
#include <cmath>
#include <limits>
#include <vector>

#include "core/precursors/RapportoScia.h"
#include "core/precursors/Scia.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ModelloLista.h"

inline QColor ColoreScia(int rgb) { return rgb < 0 ? QColor() : QColor((rgb >> 16) & 0xFF, (rgb >> 8) & 0xFF, rgb & 0xFF); }

inline ColonnaRiga<Precursori::RigaScia> ColonnaScia(const QString& titolo, int i, int larghezzaTwips = -1, bool aDestra = true)
{
    using Precursori::RigaScia;
    const auto k = static_cast<std::size_t>(i);
    auto c = ColonnaRiga<RigaScia>(titolo, [k](const RigaScia& r) { return k < r.Celle.size() ? r.Celle[k].Testo.Testo() : std::string(); })
                 .Numero([k](const RigaScia& r) {
                     return k < r.Celle.size() ? r.Celle[k].Valore : std::numeric_limits<double>::quiet_NaN();
                 })
                 .Stile([k](const RigaScia& r) {
                     if (k >= r.Celle.size()) return StileCella{};
                     return StileCella{ColoreScia(r.Celle[k].Colore), r.Celle[k].Grassetto};
                 });
    if (larghezzaTwips > 0) c.Larghezza(Finestre::PixelDaTwips(larghezzaTwips));
    if (aDestra) c.ADestra();
    return c;
}

// Shows rows in a list: the columns whose cells hold figures sort by them, the others by text.
inline void MostraRigheScia(ModelloRighe<Precursori::RigaScia>* modello, std::vector<Precursori::RigaScia> righe)
{
    if (!righe.empty())
        for (int c = 0; c < static_cast<int>(righe.front().Celle.size()); ++c)
            modello->ImpostaNumerica(c, !std::isnan(righe.front().Celle[static_cast<std::size_t>(c)].Valore));
    modello->Imposta(std::move(righe));
}

// A list as the reports read it: its column titles and the cell texts of its rows in the order shown.
inline Precursori::ListaMostrata Mostrata(const ModelloLista& m)
{
    Precursori::ListaMostrata l;
    const int colonne = m.columnCount();
    for (int c = 0; c < colonne; ++c) l.Intestazioni.push_back(m.headerData(c, Qt::Horizontal).toString().toStdString());
    l.Righe.reserve(static_cast<std::size_t>(m.Righe()));
    for (int i = 0; i < m.Righe(); ++i) {
        const int riga = m.RigaDati(i);
        std::vector<std::string> celle;
        for (int c = 0; c < colonne; ++c) celle.push_back(m.TestoCella(riga, c).toStdString());
        l.Righe.push_back(std::move(celle));
    }
    return l;
}
