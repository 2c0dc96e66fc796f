#pragma once
// What the ambata references share, written the plain way: the scoring of one occurrence
// (the 55 numbers of the occurrence draw taken as base values, the came-out flags and counts
// of the play window, and every candidate evaluated with the fuori-90 operations into tally
// arrays by operation, wheel, position and constant, and by operation and pair of places),
// the hidden work list's entry and its result item, and the end of the run.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Formato.h"

#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/Fuori90.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/ListeLetterali.h"

namespace Riferimento {


using TallySingoli = std::int32_t[3][12][6][46];
using TallyCoppie = std::int32_t[3][1485];

inline void SegnaOccorrenza(const Costruttore::ParametriRicerca& p, const Costruttore::EstrazioniCaricate& E,
                            std::int32_t d, int (&ValoriBase)[12][6], TallySingoli& PresS, TallySingoli& QuantS,
                            TallyCoppie& PresC, TallyCoppie& QuantC)
{
    using namespace Costruttore;
    for (int w = 1; w <= 11; ++w)
        for (int i = 1; i <= 5; ++i) ValoriBase[w][i] = E.Numero(i, w, d);
    bool Uscito[91] = {};
    std::int32_t Quantita[91] = {};
    for (std::int32_t e = d + 1, colpo = 1; e <= p.FinePeriodo && colpo <= p.Colpi; ++e, ++colpo)
        for (int w = 1; w <= 11; ++w) {
            if (!p.RuoteGioco[static_cast<std::size_t>(w)]) continue;
            for (int i = 1; i <= 5; ++i) {
                if (!p.PosizioniValidita[static_cast<std::size_t>(i)]) continue;
                const int n = E.Numero(i, w, e);
                if (n == 0) break;
                Uscito[n] = true;
                ++Quantita[n];
            }
        }
    auto segna = [&](std::int32_t& pres, std::int32_t& quant, int x) {
        quant += Quantita[x];
        if (Uscito[x]) ++pres;
    };
    if (!p.SoloPosizionale) {
        for (int w = 1; w <= 11; ++w)
            for (int i = 1; i <= 5; ++i) {
                const auto b = static_cast<std::int16_t>(ValoriBase[w][i]);
                if (b <= 0) continue;
                for (int k = 0; k <= 45; ++k) {
                    const auto kk = static_cast<std::int16_t>(k);
                    segna(PresS[0][w][i][k], QuantS[0][w][i][k], SommaFuori90(b, kk));
                    if (k >= 1 && k <= 44) segna(PresS[1][w][i][k], QuantS[1][w][i][k], DifferenzaFuori90(b, kk));
                    if (k >= 2) segna(PresS[2][w][i][k], QuantS[2][w][i][k], ProdottoFuori90(b, kk));
                }
            }
        int q = 0;
        for (int w1 = 1; w1 <= 10; ++w1)
            for (int p1 = 1; p1 <= 5; ++p1)
                for (int w2 = w1 + 1; w2 <= 11; ++w2)
                    for (int p2 = 1; p2 <= 5; ++p2, ++q) {
                        const auto b1 = static_cast<std::int16_t>(ValoriBase[w1][p1]);
                        const auto b2 = static_cast<std::int16_t>(ValoriBase[w2][p2]);
                        if (b1 <= 0 || b2 <= 0) continue;
                        segna(PresC[0][q], QuantC[0][q], SommaFuori90(b1, b2));
                        segna(PresC[1][q], QuantC[1][q], DifferenzaFuori90(b1, b2));
                        segna(PresC[2][q], QuantC[2][q], ProdottoFuori90(b1, b2));
                    }
        for (int w = 1; w <= 11; ++w)
            for (int p1 = 1; p1 <= 4; ++p1)
                for (int p2 = p1 + 1; p2 <= 5; ++p2, ++q) {
                    const auto b1 = static_cast<std::int16_t>(ValoriBase[w][p1]);
                    const auto b2 = static_cast<std::int16_t>(ValoriBase[w][p2]);
                    if (b1 <= 0) continue;
                    segna(PresC[0][q], QuantC[0][q], SommaFuori90(b1, b2));
                    segna(PresC[1][q], QuantC[1][q], DifferenzaFuori90(b1, b2));
                    segna(PresC[2][q], QuantC[2][q], ProdottoFuori90(b1, b2));
                }
    } else {
        for (int w = 1; w <= 11; ++w)
            for (int i = 1; i <= 5; ++i) {
                const int b = ValoriBase[w][i];
                if (b > 0) segna(PresS[0][w][i][0], QuantS[0][w][i][0], b);
            }
    }
}

// The result item of a transferred entry ("Numero" is left to the caller).
inline Costruttore::RisultatoAlgoritmo RisultatoDi(const VoceNascosta& h, std::int32_t contatore)
{
    Costruttore::RisultatoAlgoritmo a;
    a.Testo = h.descrizione;
    a.SottoVoci[0] = h.sortite;
    a.SottoVoci[1] = h.testo;
    const double pres = std::stod(h.testo.substr(0, 5));
    a.SottoVoci[2] = Formato::Chiocciole(Formato::Decimale(100.0 * pres / contatore, 2, 1), 5) + " %";
    a.Codice = h.tag;
    return a;
}

// The end of the run: the lists keep their rows sorted by text (occurrences by the record
// column, results by "Pres./Quantità", descending), and lblPrevisioni from the last row.
inline void Chiudi(Costruttore::RisultatoRicerca& r, std::vector<Costruttore::RigaUscita> righe,
                   std::vector<Costruttore::RisultatoAlgoritmo> lista2, const Costruttore::EstrazioniCaricate& E,
                   int colpi)
{
    using namespace Costruttore;
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaUscita& a, const RigaUscita& b) { return a.Testo(6) < b.Testo(6); });
    std::stable_sort(lista2.begin(), lista2.end(), [](const RisultatoAlgoritmo& a, const RisultatoAlgoritmo& b) {
        return a.SottoVoci[1] > b.SottoVoci[1];
    });
    r.Uscite = std::move(righe);
    r.Risultati = std::move(lista2);
    if (!r.Uscite.empty()) {
        const std::int32_t ultima = std::stoi(r.Uscite.back().Testo(6));
        const std::int32_t d = E.NumeroArchivio() - ultima;
        if (d >= colpi) {
            r.Previsioni = "Nessuna previsione in corso";
            r.ColorePrevisioni = 0;
        } else {
            r.Previsioni = "Previsione in corso : " + Formato::ConSegno(colpi - d) + " colpi al termine";
            r.ColorePrevisioni = 128;
        }
    }
}

} // namespace Riferimento
