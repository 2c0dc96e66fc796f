/*
 * Finds, for one ambo spia or for every pair from 1-2 to 89-90, the draws where both numbers come
 * out on the same searched wheel, and ranks ambata candidates by what came out after them. For
 * each ambo the period is scanned backwards and each occurrence becomes a row. SegnaOccorrenza
 * adds that occurrence's play window into the static tallies, which are cleared at the start of
 * every ambo. The tallies are then listed as sorted text entries, and the best of them are moved
 * into the result list. Chiudi sorts both lists at the end and sets the forecast line.
 */
#include "riferimenti/AmbateAmboSpiaLetterale.h"

#include "riferimenti/AmbateLetteraleComune.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "riferimenti/Confronto.h"

namespace Riferimento {

using namespace Costruttore;

namespace {

// Builds a zero-padded two-digit string from tens and units, e.g. 7 gives "07" and 45 gives "45";
// only 0 to 99 give two digits.
std::string DueCifre(int n) { return std::string(1, static_cast<char>('0' + n / 10)) + static_cast<char>('0' + n % 10); }
std::string Cifra(int n) { return std::string(1, static_cast<char>('0' + n)); }

// Description of a place, the signed position followed by "' su " and the wheel's abbreviation
// from Lotto::SigleRuote.
std::string Posto(int p, int w) { return Formato::ConSegno(p) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)]; }

} // namespace

RisultatoRicerca CercaAmbateAmboSpiaLetterale(const ContestoRicerca& c)
{
    const ParametriRicerca& p = *c.Parametri;
    const EstrazioniCaricate& E = *c.Estrazioni;
    const AmboSpia ambo = AmboDellaRicerca(p);
    RisultatoRicerca r;
    // Indexed by operation in the order SegnaOccorrenza fills the tallies: 0 sum, 1 difference, 2
    // product.
    static const char segni[3] = {'+', '-', 'x'};
    static const char* const testi[3] = {" + ", " - ", " x "};

    // Tallies: [operation][wheel][position][k] and [operation][pair].
    static std::int32_t PresS[3][12][6][46], QuantS[3][12][6][46];
    // 1485 place pairs: 25*(10+9+...+1) = 1375 pairs on different wheels, then 11 wheels * 10
    // pairs of positions = 110 on the same wheel.
    static std::int32_t PresC[3][1485], QuantC[3][1485];
    std::vector<RigaUscita> righe;
    std::vector<RisultatoAlgoritmo> lista2;
    // Reset for every wheel tested and read only after the scan, to build the code's tail.
    int Pos1 = 0, Pos2 = 0;   // the hit positions, as the last occurrence test left them

    // With Tutti, i runs 1..89 and j runs i+1..90, giving 4005 ambi; otherwise the loops make one
    // pass over the chosen pair.
    const int primoDa = ambo.Tutti ? 1 : ambo.Primo, primoA = ambo.Tutti ? 89 : ambo.Primo;
    for (int i = primoDa; i <= primoA; ++i) {
        const int secondoDa = ambo.Tutti ? i + 1 : ambo.Secondo, secondoA = ambo.Tutti ? 90 : ambo.Secondo;
        for (int j = secondoDa; j <= secondoA; ++j) {
            // The static tallies still hold the previous ambo's counts, so they are zeroed before
            // every ambo.
            std::fill(&PresS[0][0][0][0], &PresS[0][0][0][0] + 3 * 12 * 6 * 46, 0);
            std::fill(&QuantS[0][0][0][0], &QuantS[0][0][0][0] + 3 * 12 * 6 * 46, 0);
            std::fill(&PresC[0][0], &PresC[0][0] + 3 * 1485, 0);
            std::fill(&QuantC[0][0], &QuantC[0][0] + 3 * 1485, 0);
            std::int32_t contatore = 0;

            // Newest record first, so a Sortite limit keeps the most recent occurrences.
            for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
                if (!E.Valida(d)) continue;
                // Only last-of-month draws when that option is set; otherwise the month index must
                // match, unless IndiceMensileScelto is 22 or more, which lets every index through.
                if (p.SoloUltimaDelMese()) {
                    if (!c.Indici->Ultima(d)) continue;
                } else if (c.Indici->Indice(d) != p.IndiceMensileScelto && p.IndiceMensileScelto < 22) {
                    continue;
                }
                // The limit is checked before the draw is examined, so at most Sortite occurrences
                // are counted.
                if (p.PerSortite && contatore >= p.Sortite) break;
                int ruota = 0;
                // Wheels are tried in order 1..11 and the first with the whole ambo ends the
                // search, so a draw yields at most one row.
                for (int w = 1; w <= 11; ++w) {
                    if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
                    Pos1 = Pos2 = 0;
                    int colpiti = 0;
                    bool primo = false, secondo = false;
                    for (int q = 1; q <= 5; ++q) {
                        if (!p.PosizioniScelte[static_cast<std::size_t>(q)]) continue;
                        const int n = E.Numero(q, w, d);
                        // Only chosen positions count. For example, i at position 2 and j at
                        // position 4 gives colpiti 2, Pos1 2 and Pos2 4.
                        if (n != i && n != j) continue;
                        ++colpiti;
                        if (colpiti == 1) Pos1 = q;
                        else if (colpiti == 2) Pos2 = q;
                        (n == i ? primo : secondo) = true;
                    }
                    // Requires exactly two hits and both numbers present.
                    if (colpiti == 2 && primo && secondo) {
                        ruota = w;
                        break;
                    }
                }
                if (ruota == 0) continue;

                RigaUscita riga;
                riga.Record = d;
                const auto data = Lotto::DataCompattaEstrazione(d, Lotto::ArchivioCostruttore);
                riga.ConData = data.has_value();
                if (data) riga.Data = *data;
                riga.Ruota = static_cast<std::uint8_t>(ruota);
                riga.Spia = RigaUscita::Forma::Ambo;
                riga.Valore = static_cast<std::int16_t>(i);
                riga.Secondo = static_cast<std::uint8_t>(j);
                riga.Posizione = static_cast<std::uint8_t>(Pos1);
                riga.Posizione2 = static_cast<std::uint8_t>(Pos2);
                riga.UltimaDelMese = c.Indici->Ultima(d);
                riga.IndiceMese = static_cast<std::int16_t>(c.Indici->Indice(d));
                riga.IndiceAnno = static_cast<std::uint8_t>(E.IndiceAnno(d));
                // The seventh text column, index 6, is the record padded to five characters, which
                // Chiudi uses for sorting and for the forecast.
                righe.push_back(RigaDeiTesti(
                    riga, {Lotto::DataEstrazione(d, Lotto::ArchivioCostruttore),
                           Lotto::SigleRuote[static_cast<std::size_t>(ruota)], Due(i) + "-" + Due(j),
                           std::to_string(Pos1) + "-" + std::to_string(Pos2),
                           c.Indici->Ultima(d) ? " U" : Due(c.Indici->Indice(d)),
                           Formato::Chiocciole(std::to_string(E.IndiceAnno(d)), 3),
                           Formato::Chiocciole(std::to_string(d), 5)}));
                ++contatore;

                // The play window and the scoring of the occurrence.
                int ValoriBase[12][6] = {};
                // ValoriBase is fresh for each occurrence; SegnaOccorrenza fills it with the
                // draw's 55 numbers before scoring.
                SegnaOccorrenza(p, E, d, ValoriBase, PresS, QuantS, PresC, QuantC);
            }
            // Only a single-ambo run reports its occurrence count.
            if (!ambo.Tutti) r.Sortite = p.TestoSortite + Formato::ConSegno(contatore);

            // Listing: every candidate with a won case, as texts, then sorted by the text.
            std::vector<VoceNascosta> nascosta;
            const std::string sortite = Formato::Chiocciole(std::to_string(contatore), 4);
            // For example i 5, j 37, Pos1 2 and Pos2 4 give "_05", then the mask, then "2374".
            const std::string coda = "_" + DueCifre(i) + p.Maschera + Cifra(Pos1) + DueCifre(j) + Cifra(Pos2);
            // The texts of a candidate are written only when it won a case.
            auto elenca = [&](std::int32_t pres, std::int32_t quant, auto descr, auto core) {
                // descr and core are lambdas, so the texts are built only for entries that are
                // kept. The sort key comes from ChiaveOrdinamento over the won and came-out
                // counts.
                if (pres <= 0) return;
                nascosta.push_back({ChiaveOrdinamento(pres, quant), descr(), sortite, core() + coda});
            };
            // Positional mode scores each place's own number, which SegnaOccorrenza stores under
            // operation 0 and constant 0.
            if (p.SoloPosizionale) {
                for (int w = 1; w <= 11; ++w)
                    for (int q = 1; q <= 5; ++q)
                        elenca(PresS[0][w][q][0], QuantS[0][w][q][0], [&] { return Posto(q, w); },
                               [&] { return Cifra(q) + DueCifre(w) + "+00000"; });
            } else {
                for (int w = 1; w <= 11; ++w)
                    for (int q = 1; q <= 5; ++q)
                        for (int k = 0; k <= 45; ++k)
                            for (int op = 0; op < 3; ++op) {
                                // These skips match the ranges SegnaOccorrenza fills: difference
                                // only for k 1..44, product only for k from 2.
                                if ((op == 1 && (k < 1 || k > 44)) || (op == 2 && k < 2)) continue;
                                elenca(PresS[op][w][q][k], QuantS[op][w][q][k], [&] { return Posto(q, w) + testi[op] + Due(k); },
                                       [&] { return Cifra(q) + DueCifre(w) + segni[op] + "000" + DueCifre(k); });
                            }
                // n walks the pairs in the same order as SegnaOccorrenza's pair index: different
                // wheels take 0..1374.
                int n = 0;
                for (int w1 = 1; w1 <= 10; ++w1)
                    for (int p1 = 1; p1 <= 5; ++p1)
                        for (int w2 = w1 + 1; w2 <= 11; ++w2)
                            for (int p2 = 1; p2 <= 5; ++p2, ++n)
                                for (int op = 0; op < 3; ++op)
                                    elenca(PresC[op][n], QuantC[op][n], [&] { return Posto(p1, w1) + testi[op] + Posto(p2, w2); },
                                           [&] { return Cifra(p1) + DueCifre(w1) + segni[op] + Cifra(p2) + DueCifre(w2) + "__"; });
                // Same-wheel pairs continue the index at 1375..1484.
                for (int w = 1; w <= 11; ++w)
                    for (int p1 = 1; p1 <= 4; ++p1)
                        for (int p2 = p1 + 1; p2 <= 5; ++p2, ++n)
                            for (int op = 0; op < 3; ++op)
                                elenca(PresC[op][n], QuantC[op][n], [&] { return Posto(p1, w) + testi[op] + Posto(p2, w); },
                                       [&] { return Cifra(p1) + DueCifre(w) + segni[op] + Cifra(p2) + DueCifre(w) + "__"; });
            }
            // Descending by key text, so the best counts come first; stable, so equal keys keep
            // listing order.
            std::stable_sort(nascosta.begin(), nascosta.end(),
                             [](const VoceNascosta& a, const VoceNascosta& b) { return a.testo > b.testo; });

            // Transfer: 1 to 30, then 31 to 60 while tied with 15; or 1, then 2 and 3 while tied with 1.
            const int n = static_cast<int>(nascosta.size());
            std::vector<int> copiati;
            if (n > 0) {
                // Items 31..60 are added only while they tie with item 15. For example, if items
                // 15 to 34 share a key, items 31 to 34 join and item 35 stops the loop. The k <= n
                // test comes first, so nascosta[14] is read only when n >= 31.
                if (!ambo.Tutti) {
                    for (int k = 1; k <= 30 && k <= n; ++k) copiati.push_back(k);
                    for (int k = 31; k <= 60 && k <= n && nascosta[static_cast<std::size_t>(k - 1)].testo == nascosta[14].testo;
                         ++k)
                        copiati.push_back(k);
                } else {
                    // With Tutti the best item is taken, plus items 2 and 3 if they tie with it.
                    copiati.push_back(1);
                    for (int k = 2; k <= 3 && k <= n && nascosta[static_cast<std::size_t>(k - 1)].testo == nascosta[0].testo; ++k)
                        copiati.push_back(k);
                }
            }
            for (int k : copiati) {
                const auto& h = nascosta[static_cast<std::size_t>(k - 1)];
                RisultatoAlgoritmo a = RisultatoDi(h, contatore);
                // The fourth column names the ambo spia, e.g. "05-37".
                a.SottoVoci[3] = Due(i) + "-" + Due(j);
                lista2.push_back(std::move(a));
            }
        }
    }
    // Chiudi sorts rows by record and results by their key text, then derives the forecast from
    // the last row.
    Chiudi(r, std::move(righe), std::move(lista2), E, p.Colpi);
    return r;
}

} // namespace Riferimento
