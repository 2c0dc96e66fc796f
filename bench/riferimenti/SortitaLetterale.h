#pragma once
// One step of a search's occurrence scan, the plain way: draw d is skipped when it fails the
// restrictions or the monthly index; otherwise its search wheels are tested from Bari to
// Nazionale for the spia value v, and the first wheel where the spia comes out gives the
// occurrence row.
#include <cstdint>
#include <vector>

#include "core/builder/Fuori90.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/ListeLetterali.h"

namespace Riferimento {

// 0: no occurrence in d; -1: the sortite requested were already found (the scan of the value
// ends); otherwise the wheel of the occurrence, whose row is added to righe. PosizioneSpia
// takes the position of a number spia when it matches.
inline int SortitaLetterale(const Costruttore::ContestoRicerca& c, std::int32_t d, int v, std::int32_t contatore,
                            int& PosizioneSpia, std::vector<Costruttore::RigaUscita>& righe)
{
    const Costruttore::ParametriRicerca& p = *c.Parametri;
    const Costruttore::EstrazioniCaricate& E = *c.Estrazioni;
    if (!Esaminata(c, d)) return 0;
    if (p.PerSortite && contatore >= p.Sortite) return -1;
    for (int w = 1; w <= 11; ++w) {
        if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
        bool trovato = false;
        int n[6];
        for (int i = 1; i <= 5; ++i) n[i] = E.Numero(i, w, d);
        if (p.TipoSpia == Costruttore::TipoSpia::Numero) {
            for (int i = 1; i <= 5; ++i)
                if (n[i] == v && p.PosizioniScelte[static_cast<std::size_t>(i)]) {
                    trovato = true;
                    PosizioneSpia = i;
                    break;
                }
            if (p.SoloIndiceMensile) trovato = true;
        } else {
            for (int i = 1; i <= 4 && !trovato; ++i)
                for (int j = i + 1; j <= 5 && !trovato; ++j) {
                    const auto a = static_cast<std::int16_t>(n[i]), b = static_cast<std::int16_t>(n[j]);
                    if ((p.TipoSpia == Costruttore::TipoSpia::Somma ? Costruttore::SommaFuori90(a, b)
                                                                    : Costruttore::DifferenzaFuori90(a, b)) == v)
                        trovato = true;
                }
        }
        if (trovato) {
            righe.push_back(Costruttore::RigaOccorrenza(c, d, w, v, p.TipoSpia == Costruttore::TipoSpia::Numero ? PosizioneSpia : 0));
            return w;
        }
    }
    return 0;
}

} // namespace Riferimento
