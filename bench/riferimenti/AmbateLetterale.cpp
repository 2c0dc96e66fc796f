/*
 * Ranks ambata candidates for each spia value from SpiaDa to SpiaA. For each value the period is
 * scanned backwards, and SortitaLetterale decides which draws are occurrences and appends their
 * rows. Each occurrence's play window is added into the static tallies by SegnaOccorrenza. The
 * tallies become sorted text entries with codes from ScriviCodice, the copy rules move the best
 * into the result list, and Chiudi sorts and finishes the result.
 */
#include "riferimenti/AmbateLetterale.h"

#include "riferimenti/AmbateLetteraleComune.h"
#include "riferimenti/SortitaLetterale.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"

namespace Riferimento {

using namespace Costruttore;

namespace {


// Signed position, then "' su " and the wheel's abbreviation.
std::string Posto(int p, int w) { return Formato::ConSegno(p) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)]; }

} // namespace

RisultatoRicerca CercaAmbateLetterale(const ContestoRicerca& c)
{
    const ParametriRicerca& p = *c.Parametri;
    const EstrazioniCaricate& E = *c.Estrazioni;
    RisultatoRicerca r;
    // Passed to SortitaLetterale for every record and used afterwards as the tail of each
    // candidate's code.
    int PosizioneSpia = 0;
    static const char segni[3] = {'+', '-', 'x'};
    static const char* const testi[3] = {" + ", " - ", " x "};

    // Tallies: [operation][wheel][position][k] and [operation][pair].
    static std::int32_t PresS[3][12][6][46], QuantS[3][12][6][46];
    // 1375 cross-wheel pairs plus 110 same-wheel pairs; static like the single tallies, so they
    // are zeroed for every spia value.
    static std::int32_t PresC[3][1485], QuantC[3][1485];
    std::vector<RigaUscita> righe;
    std::vector<RisultatoAlgoritmo> lista2;

    for (int v = p.SpiaDa; v <= p.SpiaA; ++v) {
        std::fill(&PresS[0][0][0][0], &PresS[0][0][0][0] + 3 * 12 * 6 * 46, 0);
        std::fill(&QuantS[0][0][0][0], &QuantS[0][0][0][0] + 3 * 12 * 6 * 46, 0);
        std::fill(&PresC[0][0], &PresC[0][0] + 3 * 1485, 0);
        std::fill(&QuantC[0][0], &QuantC[0][0] + 3 * 1485, 0);
        std::int32_t contatore = 0;
        // Declared once per spia value and overwritten by every scored occurrence. After the
        // backward scan it holds the oldest occurrence's numbers, and it is all zero if there was
        // none.
        int ValoriBase[12][6] = {};

        for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
            // A negative result ends the scan, 0 means the record is not an occurrence, and any
            // other value is the wheel of the occurrence.
            const int ruota = SortitaLetterale(c, d, v, contatore, PosizioneSpia, righe);
            if (ruota < 0) break;
            if (ruota == 0) continue;
            ++contatore;

            // Scoring one occurrence.
            SegnaOccorrenza(p, E, d, ValoriBase, PresS, QuantS, PresC, QuantC);
        }
        // Reported only when one spia is searched; with TuttiINumeri the field is left alone.
        if (!p.TuttiINumeri) r.Sortite = p.TestoSortite + Formato::ConSegno(contatore);

        // Listing: the hidden list as texts, sorted by its text, descending.
        std::vector<VoceNascosta> nascosta;
        const std::string sortite = Formato::Chiocciole(std::to_string(contatore), 4);
        // Mask flags come from the characters of p.Maschera: '1' sets a flag, and a missing
        // character counts as unset. The code's form follows the spia type.
        auto codice = [&](const CoreAmbata& core) {
            PartiCodice parti;
            parti.Core = ScriviCoreAmbata(core);
            parti.Spia = v;
            parti.Coda = PosizioneSpia;
            for (std::size_t i = 0; i < 5; ++i) parti.Maschera[i] = p.Maschera.size() > i && p.Maschera[i] == '1';
            return ScriviCodice(p.TipoSpia == TipoSpia::Numero ? FormaCodice::AmbataNumero : FormaCodice::AmbataSomma, parti);
        };
        auto elenca = [&](std::int32_t pres, std::int32_t quant, std::string descr, const CoreAmbata& core) {
            // Every occurrence adds Quantita[x] and adds to the won count exactly when Quantita[x]
            // is positive, so a positive quant also means a positive pres.
            if (quant <= 0) return;
            nascosta.push_back({ChiaveOrdinamento(pres, quant), std::move(descr), sortite, codice(core)});
        };
        if (p.SoloPosizionale) {
            for (int w = 1; w <= 11; ++w)
                for (int i = 1; i <= 5; ++i)
                    elenca(PresS[0][w][i][0], QuantS[0][w][i][0], Posto(i, w), CoreAmbata{i, w, '+', 0, 0, 0});
        } else {
            for (int w = 1; w <= 11; ++w)
                for (int i = 1; i <= 5; ++i) {
                    // Places whose value in the last scored occurrence is 0 get no entries, so a
                    // spia with no occurrence lists only in positional mode.
                    if (ValoriBase[w][i] <= 0) continue;
                    for (int k = 0; k <= 45; ++k)
                        for (int op = 0; op < 3; ++op) {
                            if ((op == 1 && (k < 1 || k > 44)) || (op == 2 && k < 2)) continue;
                            elenca(PresS[op][w][i][k], QuantS[op][w][i][k], Posto(i, w) + testi[op] + Due(k),
                                   CoreAmbata{i, w, segni[op], 0, 0, k});
                        }
                }
            int q = 0;
            for (int w1 = 1; w1 <= 10; ++w1)
                for (int p1 = 1; p1 <= 5; ++p1)
                    for (int w2 = w1 + 1; w2 <= 11; ++w2)
                        for (int p2 = 1; p2 <= 5; ++p2, ++q) {
                            // q still advances for skipped pairs, keeping the index aligned with
                            // SegnaOccorrenza's.
                            if (ValoriBase[w1][p1] <= 0 || ValoriBase[w2][p2] <= 0) continue;
                            for (int op = 0; op < 3; ++op)
                                elenca(PresC[op][q], QuantC[op][q], Posto(p1, w1) + testi[op] + Posto(p2, w2),
                                       CoreAmbata{p1, w1, segni[op], p2, w2, 0});
                        }
            for (int w = 1; w <= 11; ++w)
                for (int p1 = 1; p1 <= 4; ++p1)
                    for (int p2 = p1 + 1; p2 <= 5; ++p2, ++q) {
                        // Only the first place is checked, as in SegnaOccorrenza's same-wheel
                        // loop.
                        if (ValoriBase[w][p1] <= 0) continue;
                        for (int op = 0; op < 3; ++op)
                            elenca(PresC[op][q], QuantC[op][q], Posto(p1, w) + testi[op] + Posto(p2, w),
                                   CoreAmbata{p1, w, segni[op], p2, w, 0});
                    }
        }
        // Stable descending sort on the key text.
        std::stable_sort(nascosta.begin(), nascosta.end(),
                         [](const VoceNascosta& a, const VoceNascosta& b) { return a.testo > b.testo; });

        // Copy rules.
        const int n = static_cast<int>(nascosta.size());
        std::vector<int> copiati;
        if (n > 0) {
            if (!p.TuttiINumeri) {
                for (int i = 1; i <= 30 && i <= n; ++i) copiati.push_back(i);
                // Guards nascosta[14]. Items 31..60 then join while they equal item 15's key.
                if (n >= 15) {
                    const std::string K = nascosta[14].testo;
                    for (int i = 31; i <= 60 && i <= n && nascosta[static_cast<std::size_t>(i - 1)].testo == K; ++i)
                        copiati.push_back(i);
                }
            } else {
                // All items tied with the best, up to 60.
                const std::string K = nascosta[0].testo;
                for (int i = 1; i <= 60 && i <= n && nascosta[static_cast<std::size_t>(i - 1)].testo == K; ++i)
                    copiati.push_back(i);
            }
        }
        for (int i : copiati) {
            const auto& h = nascosta[static_cast<std::size_t>(i - 1)];
            RisultatoAlgoritmo a = RisultatoDi(h, contatore);
            // The fourth column shows "--" in month-index mode, otherwise the spia value.
            a.SottoVoci[3] = p.SoloIndiceMensile ? "--" : Due(v);
            lista2.push_back(std::move(a));
        }
    }
    Chiudi(r, std::move(righe), std::move(lista2), E, p.Colpi);
    return r;
}

} // namespace Riferimento
