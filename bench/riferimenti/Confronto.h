#pragma once
// Where a result differs from its reference, for the comparisons of the benchmarks and the
// engine tests: empty when they agree.
#include <algorithm>
#include <array>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/builder/engines/Motore.h"

namespace Riferimento {

// An occurrence row written out plainly: the row the searches keep (numbers), checked to
// show exactly the texts the reference writes; a row that would show others stops the run.
inline Costruttore::RigaUscita RigaDeiTesti(const Costruttore::RigaUscita& riga,
                                            const std::array<std::string, Costruttore::RigaUscita::Colonne>& testi)
{
    if (riga.Testi() != testi)
        throw std::logic_error("la riga di sortita del record " + std::to_string(riga.Record) +
                               " non mostra i testi del riferimento");
    return riga;
}

// A search's result: the first occurrence row, result item or parked item (texts and code,
// in order) or label that differs.
inline std::string Differenza(const Costruttore::RisultatoRicerca& a, const Costruttore::RisultatoRicerca& b)
{
    if (a.Uscite.size() != b.Uscite.size())
        return "sortite " + std::to_string(a.Uscite.size()) + " invece di " + std::to_string(b.Uscite.size());
    for (std::size_t i = 0; i < a.Uscite.size(); ++i)
        if (a.Uscite[i].Testi() != b.Uscite[i].Testi()) return "riga di sortita " + std::to_string(i + 1);
    if (a.Risultati.size() != b.Risultati.size())
        return "risultati " + std::to_string(a.Risultati.size()) + " invece di " + std::to_string(b.Risultati.size());
    for (std::size_t i = 0; i < a.Risultati.size(); ++i) {
        const auto &x = a.Risultati[i], &y = b.Risultati[i];
        if (x.Testo != y.Testo || x.SottoVoci != y.SottoVoci || x.Codice != y.Codice)
            return "risultato " + std::to_string(i + 1) + ": " + x.Testo + " " + x.Codice + " invece di " + y.Testo + " " +
                   y.Codice;
    }
    if (a.Parcheggiati.size() != b.Parcheggiati.size())
        return "ListViewOrdin3 " + std::to_string(a.Parcheggiati.size()) + " invece di " +
               std::to_string(b.Parcheggiati.size());
    for (std::size_t i = 0; i < a.Parcheggiati.size(); ++i) {
        const auto &x = a.Parcheggiati[i], &y = b.Parcheggiati[i];
        if (x.Testo != y.Testo || x.SottoVoci != y.SottoVoci || x.Codice != y.Codice)
            return "ListViewOrdin3 " + std::to_string(i + 1) + ": " + x.Testo + " " + x.Codice;
    }
    if (a.Sortite != b.Sortite) return "lblSortite";
    if (a.Previsioni != b.Previsioni || a.ColorePrevisioni != b.ColorePrevisioni) return "lblPrevisioni";
    return {};
}

// Two lists of rows: the first row that differs, or the counts.
inline std::string DifferenzaRighe(const std::vector<std::string>& a, const std::vector<std::string>& b)
{
    for (std::size_t i = 0; i < std::min(a.size(), b.size()); ++i)
        if (a[i] != b[i]) return "riga " + std::to_string(i + 1) + ": " + a[i] + " invece di " + b[i];
    if (a.size() != b.size()) return "righe " + std::to_string(a.size()) + " invece di " + std::to_string(b.size());
    return {};
}

} // namespace Riferimento
