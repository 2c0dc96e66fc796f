/*
 * Finds, for one ambo spia or for every pair, the draws where both numbers appear on a searched
 * wheel, and ranks pairs of places on different wheels as ambi to play. Each occurrence is
 * recorded as a row. Its 55 numbers are scored against every ambo that came out within Colpi draws
 * on the play wheels. A cut-off that depends on the occurrence count filters the pairs, and the
 * survivors become sorted text entries. With TuttiINumeri only the best item of each ambo is kept
 * in lista3, which is shown sorted by ambo. Otherwise the top 15 are kept.
 */
#include "riferimenti/AmbiAmboSpiaLetterale.h"

#include <algorithm>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "riferimenti/Confronto.h"

namespace Riferimento {

using namespace Costruttore;

namespace {

// Local listing entry: the sort key text, the description, the padded occurrence count and the
// algorithm code.
struct VoceNascosta {
    std::string testo, descrizione, sortite, tag;
};

// Pads a number to width 2 with Formato::Chiocciole.
std::string Due(int n) { return Formato::Chiocciole(std::to_string(n), 2); }

} // namespace

RisultatoRicerca CercaAmbiAmboSpiaLetterale(const ContestoRicerca& c)
{
    const ParametriRicerca& p = *c.Parametri;
    const EstrazioniCaricate& E = *c.Estrazioni;
    RisultatoRicerca r;
    std::vector<RigaUscita> righe;
    std::vector<RisultatoAlgoritmo> lista2, lista3;

    // Indexed by smaller number then larger number. Vinto flags an ambo that came out in the
    // window, Uscito counts how often; both are cleared at each occurrence.
    static bool Vinto[91][91];
    static std::int32_t Uscito[91][91];
    // A place is indexed (wheel-1)*5+position, so wheel 3 position 2 is 12. These arrays count won
    // cases and came-out ambi for each pair of places.
    static std::int32_t Vinte[56][56], Colpite[56][56];   // [p][q]
    // Holds the numbers of the last scored occurrence and keeps them across ambi, since the
    // listing reads it after the scan.
    int Spia[56] = {};                                       // position index 1..55
    // Recomputed for each ambo from its count, then raised inside the listing as the list grows.
    int taglio = 0;
    // Kept outside the loops so the final Sortite text reports the last ambo's count.
    std::int32_t Contatore = 0;

    // With TuttiINumeri every pair a<b from 1-2 to 89-90 is searched, 4005 ambi in total.
    const int daA = p.TuttiINumeri ? 1 : p.AmboA, aA = p.TuttiINumeri ? 89 : p.AmboA;
    for (int a = daA; a <= aA; ++a) {
        const int daB = p.TuttiINumeri ? a + 1 : p.AmboB, aB = p.TuttiINumeri ? 90 : p.AmboB;
        for (int b = daB; b <= aB; ++b) {
            std::vector<VoceNascosta> nascosta;
            Contatore = 0;
            std::fill(&Vinte[0][0], &Vinte[0][0] + 56 * 56, 0);
            std::fill(&Colpite[0][0], &Colpite[0][0] + 56 * 56, 0);

            for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
                if (!E.Valida(d)) continue;
                if (p.SoloUltimaDelMese()) {
                    if (!c.Indici->Ultima(d)) continue;
                } else if (c.Indici->Indice(d) != p.IndiceMensileScelto && p.IndiceMensileScelto < 22) {
                    continue;
                }
                // Contatore grows once per wheel hit, so a draw with the ambo on several wheels
                // adds several rows and can take the count past Sortite.
                if (p.PerSortite && Contatore >= p.Sortite) break;
                for (int w = 1; w <= 11; ++w) {
                    if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
                    int pa = 0, pb = 0;
                    for (int i = 1; i <= 5; ++i) {
                        if (!p.PosizioniScelte[static_cast<std::size_t>(i)]) continue;
                        // Only the first chosen position holding each number is kept.
                        if (E.Numero(i, w, d) == a && pa == 0) pa = i;
                        if (E.Numero(i, w, d) == b && pb == 0) pb = i;
                    }
                    if (pa == 0 || pb == 0) continue;
                    // Placeholder values for the spia are overwritten by the ambo's texts and
                    // fields below.
                    RigaUscita riga = RigaOccorrenza(c, d, w, 0, 0);
                    auto testi = riga.Testi();
                    testi[2] = Due(a) + "-" + Due(b);
                    // Positions in ascending order, e.g. b at 1 and a at 4 gives "1-4".
                    testi[3] = std::to_string(std::min(pa, pb)) + "-" + std::to_string(std::max(pa, pb));
                    riga.Spia = RigaUscita::Forma::Ambo;
                    riga.Valore = static_cast<std::int16_t>(a);
                    riga.Secondo = static_cast<std::uint8_t>(b);
                    riga.Posizione = static_cast<std::uint8_t>(std::min(pa, pb));
                    riga.Posizione2 = static_cast<std::uint8_t>(std::max(pa, pb));
                    righe.push_back(RigaDeiTesti(riga, testi));
                    ++Contatore;

                    // Occurrence step.
                    for (int x = 1; x <= 11; ++x)
                        for (int i = 1; i <= 5; ++i) Spia[(x - 1) * 5 + i] = E.Numero(i, x, d);
                    // Both 91x91 tables must start empty for every occurrence, or earlier windows
                    // would add to this one.
                    for (int x = 0; x <= 90; ++x)
                        for (int y = 0; y <= 90; ++y) {
                            Vinto[x][y] = false;
                            Uscito[x][y] = 0;
                        }
                    int colpo = 0;
                    // Up to Colpi draws after the occurrence, never past FinePeriodo.
                    for (std::int32_t e = d + 1; e <= p.FinePeriodo; ++e) {
                        ++colpo;
                        for (int g = 1; g <= 11; ++g) {
                            if (!p.RuoteGioco[static_cast<std::size_t>(g)]) continue;
                            int n[5];
                            bool piena = true;
                            for (int i = 0; i < 5; ++i) {
                                n[i] = E.Numero(i + 1, g, e);
                                if (n[i] == 0) piena = false;
                            }
                            // A draw with any missing number on a wheel is skipped whole. All five
                            // positions are used here, whatever the position settings.
                            if (!piena) continue;
                            // Sorting lets each of the 10 ambi of the wheel be stored under
                            // [smaller][larger].
                            std::sort(n, n + 5);
                            for (int i = 0; i < 4; ++i)
                                for (int j = i + 1; j < 5; ++j) {
                                    Vinto[n[i]][n[j]] = true;
                                    ++Uscito[n[i]][n[j]];
                                }
                        }
                        // Stops after exactly Colpi draws. A Colpi below 1 never matches, so the
                        // window runs to the end of the period.
                        if (colpo == p.Colpi) break;
                    }
                    // Scoring.
                    for (int P = 1; P <= 55; ++P)
                        for (int Q = P + 1; Q <= 55; ++Q) {
                            // Places on the same wheel share (index-1)/5 and are not paired.
                            if ((Q - 1) / 5 == (P - 1) / 5) continue;
                            const int nq = Spia[Q];
                            // Only Q's number is checked for zero.
                            if (nq == 0) continue;
                            int np = Spia[P];
                            // When both places hold the same number, P's number is first passed
                            // through Vertibile.
                            if (np == nq) np = Vertibile(np);
                            const int x = std::min(np, nq), y = std::max(np, nq);
                            // Came-out counts add up, while the won count rises by one per
                            // occurrence at most.
                            Colpite[P][Q] += Uscito[x][y];
                            if (Vinto[x][y]) ++Vinte[P][Q];
                        }
                }
            }

            // Cut-off.
            if (p.IndiceMensileScelto == 22) {
                // Bands by occurrence count: for example, 40 occurrences give a cut-off of 3, and
                // a pair needs more than 3 came-out ambi to be listed.
                if (Contatore <= 5) taglio = 1;
                else if (Contatore <= 15) taglio = 2;
                else if (Contatore <= 50) taglio = 3;
                else if (Contatore <= 100) taglio = 5;
                else if (Contatore <= 120) taglio = 7;
                else taglio = 9;   // the last band above 10,000 too
            } else {
                taglio = 2;
            }
            // Listing.
            const std::string sortite = Formato::Chiocciole(std::to_string(Contatore), 4);
            // Spia here is the last occurrence's numbers, while Colpite holds all of them. An ambo
            // with no occurrence has all-zero counts, and the cut-off of at least 1 lists nothing.
            for (int P = 1; P <= 55; ++P) {
                for (int Q = P + 1; Q <= 55; ++Q) {
                    if ((Q - 1) / 5 == (P - 1) / 5) continue;
                    if (Spia[Q] == 0) continue;
                    // Strictly greater than the cut-off.
                    if (Colpite[P][Q] <= taglio) continue;
                    // Decodes places, e.g. Q 12 gives position 2 on wheel 3.
                    const int pq = (Q - 1) % 5 + 1, wq = (Q - 1) / 5 + 1, pp = (P - 1) % 5 + 1, wp = (P - 1) / 5 + 1;
                    PartiCodice parti;
                    // The code names Q's place first, then P's, matching the description.
                    parti.Core = ScriviCoreAmbi({MetaAmbo{pq, wq, '+', 0}, MetaAmbo{pp, wp, '+', 0}});
                    parti.Spia = a;
                    parti.Spia2 = b;
                    for (std::size_t i = 0; i < 5; ++i) parti.Maschera[i] = p.Maschera[i] == '1';
                    nascosta.push_back({ChiaveOrdinamento(Vinte[P][Q], Colpite[P][Q]),
                                        Formato::ConSegno(pq) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(wq)] +
                                            " e " + Formato::ConSegno(pp) + "' su " +
                                            Lotto::SigleRuote[static_cast<std::size_t>(wp)],
                                        sortite, ScriviCodice(FormaCodice::AmbiAmbo, parti)});
                }
                // Checked after every P row, so once the list is in a band the cut-off rises again
                // after each later P. Later rows therefore need more came-out ambi.
                const auto n = nascosta.size();
                if (p.IndiceMensileScelto == 22) {
                    if (n >= 1001 && n <= 10000) taglio += 1;
                    else if (n >= 10001 && n <= 10000000) taglio += 2;
                } else if (n >= 1001 && n <= 10000000) {
                    taglio += 1;
                }
            }
            // Stable descending sort on the key text.
            std::stable_sort(nascosta.begin(), nascosta.end(),
                             [](const VoceNascosta& x, const VoceNascosta& y) { return x.testo > y.testo; });

            // Transfer.
            std::vector<std::size_t> copiati;
            // A single ambo takes the top 15 with no tie extension. TuttiINumeri takes the best
            // plus up to two ties with it.
            if (!nascosta.empty()) {
                if (!p.TuttiINumeri) {
                    for (std::size_t i = 0; i < 15 && i < nascosta.size(); ++i) copiati.push_back(i);
                } else {
                    copiati.push_back(0);
                    for (std::size_t i = 1; i < 3 && i < nascosta.size() && nascosta[i].testo == nascosta[0].testo; ++i)
                        copiati.push_back(i);
                }
            }
            for (std::size_t i : copiati) {
                const auto& h = nascosta[i];
                RisultatoAlgoritmo x;
                x.Testo = h.descrizione;
                x.SottoVoci[0] = h.sortite;
                x.SottoVoci[1] = h.testo;
                // The first five characters of the key are read as the won count. For example, 12
                // won over 40 occurrences gives 30 %.
                const double pres = std::stod(h.testo.substr(0, 5));
                x.SottoVoci[2] = Formato::Chiocciole(Formato::Decimale(pres * 100.0 / Contatore, 2, 1), 5) + " %";
                x.SottoVoci[3] = Due(a) + "-" + Due(b);
                x.Codice = h.tag;
                lista2.push_back(std::move(x));
            }
            // With TuttiINumeri lista2 holds only this ambo's items, so after sorting its front is
            // the ambo's best.
            std::stable_sort(lista2.begin(), lista2.end(), [](const RisultatoAlgoritmo& x, const RisultatoAlgoritmo& y) {
                return x.SottoVoci[1] > y.SottoVoci[1];
            });
            if (p.TuttiINumeri && !lista2.empty()) {
                lista3.push_back(lista2.front());
                lista2.clear();
            }
        }
    }
    // The parked best items are shown ordered by ambo text and also kept in Parcheggiati.
    if (p.TuttiINumeri) {
        lista2 = lista3;
        std::stable_sort(lista2.begin(), lista2.end(), [](const RisultatoAlgoritmo& x, const RisultatoAlgoritmo& y) {
            return x.SottoVoci[3] < y.SottoVoci[3];
        });
    } else {
        r.Sortite = p.TestoSortite + Formato::ConSegno(Contatore);
    }
    // Rows sorted by the record text column, ascending.
    std::stable_sort(righe.begin(), righe.end(),
                     [](const RigaUscita& x, const RigaUscita& y) { return x.Testo(6) < y.Testo(6); });
    r.Uscite = std::move(righe);
    r.Risultati = std::move(lista2);
    r.Parcheggiati = std::move(lista3);
    // The forecast compares the archive size with the last row's record and with Colpi.
    Previsione(r, E.NumeroArchivio(), p.Colpi);
    return r;
}

} // namespace Riferimento
