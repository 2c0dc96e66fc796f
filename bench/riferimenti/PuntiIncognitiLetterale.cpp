/*
 * For each wheel, walks the draws of a record range and turns each draw's five numbers into the
 * punti incogniti values through Serie. It plays those values over the following colpi and sums
 * the outcome into one summary text and one percentage tag per wheel. Ruota does all the work for
 * one wheel and reads the archive by 1-based record number, so inizio must be at least 1.
 * RiepilogoPuntiIncognitiLetterale only calls it for wheels 1 to 11 and fills the matching slots;
 * no state passes between wheels.
 */
#include "riferimenti/PuntiIncognitiLetterale.h"

#include "core/base/Formato.h"

namespace Riferimento {

namespace {

// Brings any integer into 1..90 by repeated steps of 90: 185 becomes 95 then 5, 0 becomes 90, and
// -90 becomes 0 then 90.
int R(int x)
{
    while (x > 90) x -= 90;
    while (x < 1) x += 90;
    return x;
}

// Results 0..7: projection point, series 1..5, sum of the drawn numbers, unknown sum.
std::array<int, 8> Serie(const int n[6])
{
    std::array<int, 8> p{};
    // A wheel whose first position is 0 yields all zeros, which Ruota treats as no play.
    if (n[1] == 0) return p;
    const int S = R(n[1] + n[2] + n[3] + n[4] + n[5]);
    const int A = R(90 - n[1]);
    const int B = R(A - S);
    const int D = R(S - B);
    const int s3 = R(n[3] - D);
    const int F = R(s3 - n[4]);
    const int s1 = R(F - n[5]);
    const int s2 = R(n[1] + F);
    const int G = R(F + B);
    const int W2 = R(s1 - n[1] + S);
    const int W3 = R(W2 - n[2] + s2);
    const int W4 = R(W3 - n[3] + s3);
    const int H = R(W4 + W3 + W2 + A + S);
    const int W5 = R(G - H);
    const int I = R(W4 - W5);
    const int s4 = R(n[4] - I);
    const int J = R(W5 - A);
    const int s5 = R(n[5] - J);
    p = {F, s1, s2, s3, s4, s5, S, 0};
    p[7] = R(s1 + s2 + s3 + s4 + s5);
    // The draw is played only when the reduced sum of the five series values equals A; otherwise
    // every value is zeroed and the caller skips the draw.
    if (p[7] != A) p = {};
    return p;
}

void Ruota(const std::vector<Archivi::RecordEstrazione>& archivio, int w, std::int32_t inizio, std::int32_t fine,
           int colpi, int sorte, bool tutte, std::string& descrizione, std::string& tag)
{
    // Record r sits at index r - 1, so N is also the number of the last record.
    const auto N = static_cast<std::int32_t>(archivio.size());
    long giocate = 0, vincenti = 0, inGioco = 0, sommaColpi = 0;
    long colpiRuota[12] = {};
    long massimo = 0;
    for (std::int32_t r = inizio; r <= fine; ++r) {
        // Record N itself is never played, because no later draw exists to check it; the loop
        // stops there even when fine is larger.
        if (r >= N) break;
        const Archivi::RecordEstrazione e = archivio[static_cast<std::size_t>(r - 1)];
        int n[6] = {};
        for (int p = 1; p <= 5; ++p) n[p] = e.Numero(w, p);
        const auto P = Serie(n);
        if (P[0] <= 0) continue;
        ++giocate;
        int serie[6];
        // A repeated series value is kept once: when value i equals an earlier one, the earlier
        // copy becomes -1, which no drawn number matches, so k cannot count one drawn number
        // twice.
        for (int i = 1; i <= 5; ++i) {
            serie[i] = P[static_cast<std::size_t>(i)];
            for (int j = 1; j < i; ++j)
                if (serie[i] == serie[j]) serie[j] = -1;
        }
        const int Se = P[6];
        // An unknown sum equal to the drawn sum is disabled with -1, so one drawn number is not
        // counted as both sums.
        const int Si = P[7] == P[6] ? -1 : P[7];
        bool vinto = false;
        for (int c = 1; c <= colpi; ++c) {
            // The play runs past the archive's end, so it is counted as still in play and its
            // later colpi go unchecked; in all-wins mode a play already won can still be counted
            // here.
            if (r + c > N) {
                ++inGioco;
                break;
            }
            const Archivi::RecordEstrazione d = archivio[static_cast<std::size_t>(r + c - 1)];
            // Sorte 4 looks for both sums together on any of the eleven wheels. Each winning wheel
            // adds to its own counter, but the play counts as a win, with its colpo, only once.
            if (sorte == 4) {
                for (int v = 1; v <= 11; ++v) {
                    int h = 0;
                    for (int p = 1; p <= 5; ++p) {
                        const int x = d.Numero(v, p);
                        if (x == Se || x == Si) ++h;
                    }
                    if (h == 2) {
                        if (++colpiRuota[v] > massimo) massimo = colpiRuota[v];
                        if (!vinto) {
                            ++vincenti;
                            sommaColpi += c;
                        }
                        vinto = true;
                    }
                }
                // Without tutte the first colpo with a win ends the play, after every wheel of
                // that colpo has been counted.
                if (vinto && !tutte) break;
                continue;
            }
            // s counts drawn numbers equal to either sum, and k counts those equal to a series
            // value, both on the play's own wheel. Either one reaching sorte wins: with sorte 2,
            // drawn numbers matching s2 and s4 give k = 2, a win.
            int k = 0, s = 0;
            for (int p = 1; p <= 5; ++p) {
                const int x = d.Numero(w, p);
                if (x == Se || x == Si) ++s;
                for (int i = 1; i <= 5; ++i)
                    if (serie[i] == x) ++k;
            }
            if (s >= sorte || k >= sorte) {
                if (!vinto) {
                    ++vincenti;
                    sommaColpi += c;
                }
                vinto = true;
                if (!tutte) break;
            }
        }
    }
    std::string t = sorte < 4 ? (colpi == 1 ? std::string("Giocate vincenti entro 1 colpo: ")
                                            : "Giocate vincenti entro " + std::to_string(colpi) + " colpi: ")
                              : (colpi == 1 ? std::string("Vincenti in 1 colpo: ")
                                            : "Vincenti in " + std::to_string(colpi) + " colpi: ");
    // The tag stays empty when there are no plays or no wins.
    tag.clear();
    if (giocate == 0) {
        t += "nessuna giocata.";
    } else if (vincenti == 0) {
        t += "0 su " + std::to_string(giocate);
    } else {
        // Example: 3 wins out of 8 plays give pc = 37.5. Wins at colpi 1, 2 and 4 give a mean
        // colpo of 7 / 3.
        const double pc = static_cast<double>(vincenti) * 100.0 / static_cast<double>(giocate);
        t += std::to_string(vincenti) + " su " + std::to_string(giocate) + " (" + Formato::Decimale(pc, 1, 1) +
             " %) - In gioco: " + std::to_string(inGioco) + (sorte == 4 ? " - M.colpi: " : " - Media colpi: ") +
             Formato::Decimale(static_cast<double>(sommaColpi) / static_cast<double>(vincenti), 1, 1);
        if (sorte == 4) {
            static const char* sigle[12] = {"Tu", "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};
            t += " - R.migliore: ";
            // Every wheel tied at the highest win count is listed.
            for (int v = 1; v <= 11; ++v)
                if (colpiRuota[v] == massimo) t += std::string(sigle[v]) + " ";
        }
        tag = Formato::Decimale(pc, 3, 1);
    }
    descrizione = t;
}

} // namespace

RiepilogoPuntiIncogniti RiepilogoPuntiIncognitiLetterale(const std::vector<Archivi::RecordEstrazione>& archivio,
                                                         std::int32_t inizio, std::int32_t fine, int colpi, int sorte,
                                                         bool tutte)
{
    RiepilogoPuntiIncogniti r;
    // Only slots 1..11 are filled; slot 0 of both arrays stays empty.
    for (int w = 1; w <= 11; ++w)
        Ruota(archivio, w, inizio, fine, colpi, sorte, tutte, r.descrizione[static_cast<std::size_t>(w)],
              r.tag[static_cast<std::size_t>(w)]);
    return r;
}

} // namespace Riferimento
