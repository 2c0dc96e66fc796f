/*
 * For each spia value from SpiaDa to SpiaA, scores every code (a position index 1..55, a terzine
 * table row 1..1002 and an operation +, - or x) by how many occurrences of the value are followed
 * within Colpi draws by an ambo, or with Sorte 3 a terno, of the code's three forecast numbers on
 * a played wheel. SortitaLetterale finds the occurrences by scanning the period backward. Scores
 * above a cut-off become texts in a hidden list sorted by text, and the best of them move to the
 * result list. With TuttiINumeri only each value's top item is parked, and the parked items become
 * the result, ordered by value.
 */
#include "riferimenti/CodiciLetterale.h"

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/Fuori90.h"
#include "riferimenti/PrevisioneLetterale.h"
#include "riferimenti/SortitaLetterale.h"

namespace Riferimento {

using namespace Costruttore;

namespace {

// Zero-padded to at least quante digits, so Cifre(7, 2) gives "07" and Cifre(12, 4) gives "0012".
std::string Cifre(int n, int quante)
{
    char s[16];
    std::snprintf(s, sizeof s, "%0*d", quante, n);
    return s;
}

std::string Chiocciole(int n, int quante) { return Formato::Chiocciole(std::to_string(n), quante); }

// A table number outside 0..90 is no number.
std::int16_t NumeroTabella(std::int16_t n) { return n >= 0 && n <= 90 ? n : std::int16_t{0}; }

} // namespace

RisultatoRicerca CercaCodiciLetterale(const ContestoRicerca& c)
{
    const ParametriRicerca& p = *c.Parametri;
    const EstrazioniCaricate& E = *c.Estrazioni;
    static const TabellaTerzine vuota{};
    // With no terzine table in the context, rows are read from an empty static table.
    const TabellaTerzine& TabellaTerzine = c.Terzine ? *c.Terzine : vuota;
    RisultatoRicerca r;
    static const char segni[3] = {'+', '-', 'x'};

    // The six score tables: [operation][prize level 0 ambi, 1 terni][position index][row].
    static std::int32_t Punti[3][2][56][1003];
    // SortitaLetterale appends occurrence rows here for every spia value; they are sorted only
    // once, after the last value.
    std::vector<RigaUscita> righe;
    std::vector<RisultatoAlgoritmo> lista2, lista3;
    int PosizioneSpia = 0;
    int T = 0;
    // Sorte 3 selects the terni tables, where a code scores only when exactly three wheel numbers
    // match; any other Sorte uses the ambi tables, which need two or more.
    const int livello = p.Sorte == 3 ? 1 : 0;
    std::int32_t n = 0;   // the occurrences of the value

    // The labels are indexed like B and the position dimension of Punti, at (w − 1) × 5 + i, so
    // position 3 of wheel 2 is index 8; index 0 is never used.
    std::string DescrizioniPosizioni[56];
    for (int w = 1; w <= 11; ++w)
        for (int i = 1; i <= 5; ++i)
            DescrizioniPosizioni[(w - 1) * 5 + i] = std::to_string(i) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)];

    for (int v = p.SpiaDa; v <= p.SpiaA; ++v) {
        // Punti is static (3 × 2 × 56 × 1003 int32, about 1.35 MB), so it keeps its counts between
        // values and must be cleared for each one.
        std::fill(&Punti[0][0][0][0], &Punti[0][0][0][0] + 3 * 2 * 56 * 1003, 0);
        n = 0;

        for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
            // Given the n occurrences found so far, a negative answer ends the scan, zero skips
            // draw d and a positive one counts it; the call also sets PosizioneSpia.
            const int sortita = SortitaLetterale(c, d, v, n, PosizioneSpia, righe);
            if (sortita < 0) break;
            if (sortita == 0) continue;
            ++n;

            // The base values of the occurrence, then every code.
            std::int16_t B[56] = {};
            for (int w = 1; w <= 11; ++w)
                for (int i = 1; i <= 5; ++i) B[(w - 1) * 5 + i] = static_cast<std::int16_t>(E.Numero(i, w, d));
            for (int ip = 1; ip <= 55; ++ip)
                for (int rr = 1; rr <= 1002; ++rr)
                    for (int op = 0; op < 3; ++op) {
                        if (!p.Operazioni[static_cast<std::size_t>(op)]) continue;
                        bool fatto = false;
                        // fatto lets each code score at most once per occurrence: the first colpo
                        // and wheel that reach the level end the search, and colpi past
                        // FinePeriodo are never tried.
                        for (int k = 1; k <= p.Colpi && d + k <= p.FinePeriodo && !fatto; ++k)
                            for (int w = 1; w <= 11 && !fatto; ++w) {
                                if (!p.RuoteGioco[static_cast<std::size_t>(w)]) continue;
                                std::int16_t F[3];
                                for (int col = 0; col < 3; ++col) {
                                    // Each of the three table numbers is combined with the base
                                    // number by the operation; for a product, a base of 45 or 90
                                    // is kept unchanged as the forecast.
                                    const std::int16_t t = NumeroTabella(TabellaTerzine[static_cast<std::size_t>(rr)][static_cast<std::size_t>(col)]);
                                    if (op == 0) F[col] = SommaFuori90(B[ip], t);
                                    else if (op == 1) F[col] = DifferenzaFuori90(B[ip], t);
                                    else F[col] = B[ip] == 45 || B[ip] == 90 ? B[ip] : ProdottoFuori90(B[ip], t);
                                }
                                // This counts wheel positions rather than distinct forecast
                                // numbers, and an empty position (zero) never matches.
                                int colpiti = 0;
                                for (int i = 1; i <= 5; ++i) {
                                    const int x = E.Numero(i, w, d + k);
                                    if (x != 0 && (x == F[0] || x == F[1] || x == F[2])) ++colpiti;
                                }
                                if (livello == 0 && colpiti >= 2) {
                                    ++Punti[op][0][ip][rr];
                                    fatto = true;
                                } else if (livello == 1 && colpiti == 3) {
                                    ++Punti[op][1][ip][rr];
                                    fatto = true;
                                }
                            }
                    }
        }

        // Cut-off.
        if (livello == 1) T = 0;
        else if (p.IndiceMensileScelto != 22) T = 2;
        else if (n <= 5) T = 1;
        else if (n <= 15) T = 2;
        else if (n <= 50) T = 3;
        else if (n <= 100) T = 5;
        else if (n <= 120) T = 7;
        else if (n <= 10000) T = 9;

        // Listing: the hidden list as texts, sorted by its text, descending.
        std::vector<VoceNascosta> nascosta;
        // Only scores above T are listed: with ambi, IndiceMensileScelto 22 and n = 30
        // occurrences, T = 3, so a code needs at least 4 hits; terni list every score of 1 or
        // more.
        for (int ip = 1; ip <= 55; ++ip)
            for (int rr = 1; rr <= 1002; ++rr)
                for (int op = 0; op < 3; ++op) {
                    const std::int32_t s = Punti[op][livello][ip][rr];
                    if (s <= T) continue;
                    const auto& t = TabellaTerzine[static_cast<std::size_t>(rr)];
                    const std::string a = std::string(" ") + segni[op], b = std::string(", ") + segni[op];
                    std::string descr = DescrizioniPosizioni[ip] + a + Chiocciole(t[0], 2) + b + Chiocciole(t[1], 2) + b +
                                        Chiocciole(t[2], 2) + " (t." + std::to_string(rr) + ")";
                    std::string maschera;
                    for (int i = 1; i <= 5; ++i) maschera += p.PosizioniScelte[static_cast<std::size_t>(i)] ? '1' : '0';
                    // For example, ip 7, row 12, '+', value 5, all five positions chosen and spia
                    // position 1 give the tag "070012+_05111111".
                    std::string tag = Cifre(ip, 2) + Cifre(rr, 4) + segni[op] + "_" + Cifre(v, 2) + maschera +
                                      std::to_string(PosizioneSpia);
                    nascosta.push_back({Chiocciole(s, 5), std::move(descr), Chiocciole(n, 4), std::move(tag)});
                }
        // The order is descending by the five-wide score text; because the sort is stable, equal
        // texts keep the loop order of position, row and operation.
        std::stable_sort(nascosta.begin(), nascosta.end(),
                         [](const VoceNascosta& a, const VoceNascosta& b) { return a.testo > b.testo; });

        // Transfer.
        const int m = std::min<int>(15, static_cast<int>(nascosta.size()));
        std::vector<RisultatoAlgoritmo> nuovi;
        for (int i = 1; i <= m; ++i) {
            const auto& h = nascosta[static_cast<std::size_t>(i - 1)];
            // In these modes only items whose score text equals the top one are copied, and never
            // more than 15.
            if ((p.TuttiINumeri || p.SoloIndiceMensile) && h.testo != nascosta[0].testo) break;
            RisultatoAlgoritmo a;
            a.Testo = h.descrizione;
            a.SottoVoci[0] = h.sortite;
            a.SottoVoci[1] = h.testo;
            // The share of this value's occurrences that scored; for example, 12 of n = 40 gives
            // 30.
            a.SottoVoci[2] = Formato::Chiocciole(Formato::Decimale(100.0 * std::stod(h.testo) / n, 2, 1), 5) + " %";
            a.SottoVoci[3] = p.SoloIndiceMensile ? "--" : Chiocciole(v, 2);
            a.Codice = h.tag;
            nuovi.push_back(std::move(a));
        }
        for (auto& a : nuovi) lista2.push_back(std::move(a));
        std::stable_sort(lista2.begin(), lista2.end(), [](const RisultatoAlgoritmo& a, const RisultatoAlgoritmo& b) {
            return a.SottoVoci[1] > b.SottoVoci[1];
        });
        // Only the value's best item survives: it is parked in lista3, and lista2 is emptied
        // before the next value.
        if (p.TuttiINumeri && !lista2.empty()) {
            lista3.push_back(lista2.front());
            lista2.clear();
        }
    }
    // The parked items become the result, ordered by the two-wide value text, while lista3 also
    // stays as the parked list.
    if (p.TuttiINumeri && !lista3.empty()) {
        lista2 = lista3;
        std::stable_sort(lista2.begin(), lista2.end(), [](const RisultatoAlgoritmo& a, const RisultatoAlgoritmo& b) {
            return a.SottoVoci[3] < b.SottoVoci[3];
        });
    }
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaUscita& a, const RigaUscita& b) { return a.Testo(6) < b.Testo(6); });
    r.Uscite = std::move(righe);
    r.Risultati = std::move(lista2);
    r.Parcheggiati = std::move(lista3);
    // n is the occurrence count of the last value scanned.
    if (!p.TuttiINumeri) r.Sortite = p.TestoSortite + Formato::ConSegno(n);
    PrevisioneLetterale(r, E.NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Riferimento
