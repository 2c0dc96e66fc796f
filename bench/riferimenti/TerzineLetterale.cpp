/*
 * Runs the Terzine search for each spia value in turn. It scans the period from its end backward
 * and, at each draw where the spia comes out, marks which ambi or terni appear on the play wheels
 * in the following draws. It then scores every triple of the occurrence draw's 55 wheel positions
 * whose sorted numbers came out. After the scan, the triples above a cut-off form a hidden list
 * sorted by its presence text, and its first items are transferred to the result.
 */
#include "riferimenti/TerzineLetterale.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "riferimenti/ListeLetterali.h"

namespace Riferimento {

using namespace Costruttore;

namespace {


// Index of the tables by numbers (x, y) and (x, y, z), 0..90 each.
std::size_t A(int x, int y) { return static_cast<std::size_t>(x * 91 + y); }
// Index into the terno tables; e.g. (1, 2, 3) gives (1*91+2)*91+3 = 8466. Numbers are sorted
// before indexing, so each terno uses one cell.
std::size_t T(int x, int y, int z) { return static_cast<std::size_t>((x * 91 + y) * 91 + z); }
// Index of the score tables by position indexes (a, b, c), 1..55 each.
std::size_t P(int a, int b, int c) { return static_cast<std::size_t>((a * 56 + b) * 56 + c); }

} // namespace

RisultatoRicerca CercaTerzineLetterale(const ContestoRicerca& c)
{
    const ParametriRicerca& p = *c.Parametri;
    const EstrazioniCaricate& E = *c.Estrazioni;
    RisultatoRicerca r;
    const bool perAmbo = p.TipoRicerca == TipoRicerca::TerzineAmbo;

    // Position slot is (wheel-1)*5+position, 1..55; e.g. wheel 2, position 3 is slot 8. Slot 0
    // stays empty.
    std::string DescrizioniPosizioni[56];
    for (int w = 1; w <= 11; ++w)
        for (int i = 1; i <= 5; ++i)
            DescrizioniPosizioni[(w - 1) * 5 + i] = std::to_string(i) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)];

    // Sized so any number 0..90 indexes directly; the flags mark presence, the counts total
    // appearances.
    std::vector<char> AmboUscito(91 * 91), TernoUscito(91 * 91 * 91);
    std::vector<std::int32_t> ContaAmbo(91 * 91), ContaTerno(91 * 91 * 91);
    // Per triple of slots: Presenze counts occurrences with at least one hit, Quantita sums the
    // hits.
    std::vector<std::int32_t> Presenze(56 * 56 * 56), Quantita(56 * 56 * 56);
    // Filled by SpiaTrovata; the last value is written as the code's tail.
    int PosizioneSpia = 0;
    int taglio = 0;
    std::int32_t contatore = 0;
    std::vector<RigaUscita> righe;
    std::vector<RisultatoAlgoritmo> lista2;

    // Each spia value gets cleared scores and its own occurrence counter.
    for (int v = p.SpiaDa; v <= p.SpiaA; ++v) {
        std::fill(Presenze.begin(), Presenze.end(), 0);
        std::fill(Quantita.begin(), Quantita.end(), 0);
        contatore = 0;

        // Walking backward makes the Sortite limit keep the most recent occurrences.
        for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
            if (!Esaminata(c, d)) continue;
            if (p.PerSortite && contatore >= p.Sortite) break;
            if (!SpiaTrovata(c, d, v, PosizioneSpia, righe)) continue;
            ++contatore;

            // The occurrence step.
            int S[56];
            // S uses the same slot layout as DescrizioniPosizioni.
            for (int w = 1; w <= 11; ++w)
                for (int i = 1; i <= 5; ++i) S[(w - 1) * 5 + i] = E.Numero(i, w, d);
            // Cleared at each occurrence so the tables reflect only this occurrence's window.
            std::fill(AmboUscito.begin(), AmboUscito.end(), 0);
            std::fill(ContaAmbo.begin(), ContaAmbo.end(), 0);
            std::fill(TernoUscito.begin(), TernoUscito.end(), 0);
            std::fill(ContaTerno.begin(), ContaTerno.end(), 0);
            int colpo = 0;
            // The window is the draws after d, at most Colpi of them; a Colpi below 1 never
            // matches, so the window runs to FinePeriodo.
            for (std::int32_t e = d + 1; e <= p.FinePeriodo; ++e) {
                ++colpo;
                for (int w = 1; w <= 11; ++w) {
                    if (!p.RuoteGioco[static_cast<std::size_t>(w)]) continue;
                    int x[5];
                    bool vuota = false;
                    for (int i = 0; i < 5; ++i) {
                        x[i] = E.Numero(i + 1, w, e);
                        // A wheel with any zero number is skipped for that draw.
                        if (x[i] == 0) vuota = true;
                    }
                    if (vuota) continue;
                    // Sorting gives ascending keys, matching the sorted triple lookup below.
                    std::sort(x, x + 5);
                    if (perAmbo) {
                        for (int i = 0; i < 4; ++i)
                            for (int j = i + 1; j < 5; ++j) {
                                AmboUscito[A(x[i], x[j])] = 1;
                                // A repeated ambo on several wheels or draws raises its count each
                                // time.
                                ++ContaAmbo[A(x[i], x[j])];
                            }
                    } else {
                        for (int i = 0; i < 3; ++i)
                            for (int j = i + 1; j < 4; ++j)
                                for (int k = j + 1; k < 5; ++k) {
                                    TernoUscito[T(x[i], x[j], x[k])] = 1;
                                    ++ContaTerno[T(x[i], x[j], x[k])];
                                }
                    }
                }
                if (colpo == p.Colpi) break;
            }
            // The bounds keep a < b < cc, giving C(55,3) = 26,235 triples.
            for (int a = 1; a <= 53; ++a)
                for (int b = a + 1; b <= 54; ++b)
                    for (int cc = b + 1; cc <= 55; ++cc) {
                        int t[3] = {S[a], S[b], S[cc]};
                        std::sort(t, t + 3);
                        if (perAmbo) {
                            // In ambo mode a triple scores if any of its three ambi came out; the
                            // quantity adds all three counts.
                            if (AmboUscito[A(t[0], t[1])] || AmboUscito[A(t[0], t[2])] || AmboUscito[A(t[1], t[2])]) {
                                ++Presenze[P(a, b, cc)];
                                Quantita[P(a, b, cc)] +=
                                    ContaAmbo[A(t[0], t[1])] + ContaAmbo[A(t[0], t[2])] + ContaAmbo[A(t[1], t[2])];
                            }
                        } else if (TernoUscito[T(t[0], t[1], t[2])]) {
                            ++Presenze[P(a, b, cc)];
                            Quantita[P(a, b, cc)] += ContaTerno[T(t[0], t[1], t[2])];
                        }
                    }
        }

        // Cut-off.
        if (perAmbo) {
            // With index 22 the cut-off grows with the occurrences; e.g. 12 occurrences give 2, so
            // a triple needs 3 presences.
            if (p.IndiceMensileScelto == 22) {
                if (contatore <= 5) taglio = 1;
                else if (contatore <= 15) taglio = 2;
                else if (contatore <= 50) taglio = 3;
                else if (contatore <= 100) taglio = 5;
                else if (contatore <= 120) taglio = 7;
                else if (contatore <= 10000) taglio = 9;
            } else {
                taglio = 2;
            }
        } else {
            // For terni a cut-off of 0 lets any triple present once into the list.
            taglio = p.IndiceMensileScelto == 22 ? 1 : 0;
        }

        // Listing.
        std::vector<VoceNascosta> nascosta;
        const std::string sortite = Formato::Chiocciole(std::to_string(contatore), 4);
        for (int a = 1; a <= 53; ++a)
            for (int b = a + 1; b <= 54; ++b)
                for (int cc = b + 1; cc <= 55; ++cc) {
                    // Presences must exceed the cut-off strictly.
                    if (Presenze[P(a, b, cc)] <= taglio) continue;
                    PartiCodice parti;
                    parti.Core = ScriviCoreTerzine({a, b, cc});
                    parti.Spia = v;
                    parti.Coda = PosizioneSpia;
                    // A mask character counts only when it is '1'; characters past the mask's end
                    // count as false.
                    for (std::size_t i = 0; i < 5; ++i) parti.Maschera[i] = p.Maschera.size() > i && p.Maschera[i] == '1';
                    nascosta.push_back({Formato::Chiocciole(std::to_string(Presenze[P(a, b, cc)]), 5) + " / " +
                                            Formato::Chiocciole(std::to_string(Quantita[P(a, b, cc)]), 5),
                                        DescrizioniPosizioni[a] + " e " + DescrizioniPosizioni[b] + " e " +
                                            DescrizioniPosizioni[cc],
                                        sortite,
                                        ScriviCodice(p.TipoSpia == TipoSpia::Numero ? FormaCodice::TerzineNumero : FormaCodice::TerzineSomma,
                                                     parti)});
                }
        // Descending by text; the stable sort keeps scan order among equal texts.
        std::stable_sort(nascosta.begin(), nascosta.end(),
                         [](const VoceNascosta& a, const VoceNascosta& b) { return a.testo > b.testo; });

        // Transfer.
        const int m = std::min<int>(15, static_cast<int>(nascosta.size()));
        // At most 15 items are transferred per spia value.
        for (int i = 1; i <= m; ++i) {
            const auto& h = nascosta[static_cast<std::size_t>(i - 1)];
            // With TuttiINumeri only the items whose text ties the top one are kept.
            if (p.TuttiINumeri && h.testo != nascosta[0].testo) break;
            lista2.push_back(VoceTrasferita(h, contatore, v, p.SoloIndiceMensile));
        }
    }
    // contatore holds the last spia value's occurrences.
    if (!p.TuttiINumeri) r.Sortite = p.TestoSortite + Formato::ConSegno(contatore);
    ChiudiRicerca(r, std::move(righe), std::move(lista2), E.NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Riferimento
