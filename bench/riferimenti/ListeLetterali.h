#pragma once
// What the plain references of the searches share: the hidden ranking list's item (its
// texts), the result item it becomes, and the end of a run (the lists sorted by their
// texts as the list controls keep them, the forecast label).
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/base/Formato.h"
#include "core/builder/Fuori90.h"
#include "core/builder/engines/Motore.h"

namespace Riferimento {

// The scan's filters of draw d: the user's restrictions and the monthly index chosen.
inline bool Esaminata(const Costruttore::ContestoRicerca& c, std::int32_t d)
{
    const Costruttore::ParametriRicerca& p = *c.Parametri;
    if (!c.Estrazioni->Valida(d)) return false;
    if (p.SoloUltimaDelMese()) return c.Indici->Ultima(d);
    return !(c.Indici->Indice(d) != p.IndiceMensileScelto && p.IndiceMensileScelto < 22);
}

// The spia test of draw d for the value v: the search wheels from Bari on, the first one
// that holds the spia gives the occurrence row. PosizioneSpia takes the position a number
// spia is found at. True when d is an occurrence.
inline bool SpiaTrovata(const Costruttore::ContestoRicerca& c, std::int32_t d, int v, int& PosizioneSpia,
                        std::vector<Costruttore::RigaUscita>& righe)
{
    using namespace Costruttore;
    const ParametriRicerca& p = *c.Parametri;
    bool trovato = false;
    for (int w = 1; w <= 11 && !trovato; ++w) {
        if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
        int n[6];
        for (int i = 1; i <= 5; ++i) n[i] = c.Estrazioni->Numero(i, w, d);
        int posizione = 0;
        if (p.TipoSpia == TipoSpia::Numero) {
            for (int i = 1; i <= 5; ++i)
                if (n[i] == v && p.PosizioniScelte[static_cast<std::size_t>(i)]) {
                    trovato = true;
                    PosizioneSpia = posizione = i;
                    break;
                }
            if (p.SoloIndiceMensile) trovato = true;
        } else {
            for (int i = 1; i <= 4 && !trovato; ++i)
                for (int j = i + 1; j <= 5 && !trovato; ++j) {
                    const auto a = static_cast<std::int16_t>(n[i]), b = static_cast<std::int16_t>(n[j]);
                    if ((p.TipoSpia == TipoSpia::Somma ? SommaFuori90(a, b) : DifferenzaFuori90(a, b)) == v) trovato = true;
                }
        }
        if (trovato) righe.push_back(RigaOccorrenza(c, d, w, v, posizione));
    }
    return trovato;
}

// An item of the hidden ranking list: key ("Pres./Quantità"), description, occurrence count, code.
struct VoceNascosta {
    std::string testo, descrizione, sortite, tag;
};

inline std::string Due(int n) { return Formato::Chiocciole(std::to_string(n), 2); }

// The result item of a hidden item of spia value v with `contatore` occurrences.
inline Costruttore::RisultatoAlgoritmo VoceTrasferita(const VoceNascosta& h, std::int32_t contatore, int v,
                                                      bool soloIndiceMensile)
{
    Costruttore::RisultatoAlgoritmo a;
    a.Testo = h.descrizione;
    a.SottoVoci[0] = h.sortite;
    a.SottoVoci[1] = h.testo;
    const double pres = std::stod(h.testo.substr(0, 5));
    a.SottoVoci[2] = Formato::Chiocciole(Formato::Decimale(100.0 * pres / contatore, 2, 1), 5) + " %";
    a.SottoVoci[3] = soloIndiceMensile ? "--" : Due(v);
    a.Codice = h.tag;
    return a;
}

// The end of a run: the lists keep their rows sorted by text (occurrences by the record
// column, results by "Pres./Quantità", descending); the forecast from the newest occurrence.
inline void ChiudiRicerca(Costruttore::RisultatoRicerca& r, std::vector<Costruttore::RigaUscita> righe,
                          std::vector<Costruttore::RisultatoAlgoritmo> lista2, std::int32_t numeroEstrazioni, int colpi)
{
    using Costruttore::RigaUscita;
    using Costruttore::RisultatoAlgoritmo;
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaUscita& a, const RigaUscita& b) { return a.Testo(6) < b.Testo(6); });
    std::stable_sort(lista2.begin(), lista2.end(), [](const RisultatoAlgoritmo& a, const RisultatoAlgoritmo& b) {
        return a.SottoVoci[1] > b.SottoVoci[1];
    });
    r.Uscite = std::move(righe);
    r.Risultati = std::move(lista2);
    if (r.Uscite.empty()) return;
    const std::int32_t ultima = std::stoi(r.Uscite.back().Testo(6));
    const std::int32_t d = numeroEstrazioni - ultima;
    if (d >= colpi) {
        r.Previsioni = "Nessuna previsione in corso";
        r.ColorePrevisioni = 0;
    } else {
        r.Previsioni = "Previsione in corso : " + Formato::ConSegno(colpi - d) + " colpi al termine";
        r.ColorePrevisioni = 128;
    }
}

} // namespace Riferimento
