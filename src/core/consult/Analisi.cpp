/*
 * Runs one of the draw-grid analyses on an 11-row by 5-column grid of drawn numbers, with cells
 * numbered 1..55 row by row. VisualizzaAnalisi wraps a private Analisi object holding references
 * to the grid, the context and the result. Esegui dispatches on the analysis code: each analysis
 * highlights or recolours grid cells and, for some codes, fills a title and summary lines in the
 * result. The member passo_ tracks the current step. When a needed archive draw is out of range,
 * the step is thrown in RecordNonValido and turned into an error text. Grouped colourings cycle
 * through the 13 pairs of ColoriAnalisi.
 */
#include "core/consult/Analisi.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <limits>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/archive/Consulta10Estrazioni.h"
#include "core/base/Formato.h"
#include "core/consult/Ritardi.h"

namespace Consulta {

// Parses leading blanks or tabs, an optional sign, then digits up to the first non-digit. "" gives
// 0 and " -12ab" gives -12. A value that would overflow stays at the int64 maximum.
std::int64_t Val(const std::string& testo)
{
    std::size_t i = 0;
    while (i < testo.size() && (testo[i] == ' ' || testo[i] == '\t')) ++i;
    bool negativo = false;
    if (i < testo.size() && (testo[i] == '-' || testo[i] == '+')) negativo = testo[i++] == '-';
    std::int64_t v = 0;
    constexpr std::int64_t massimo = std::numeric_limits<std::int64_t>::max();
    for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])); ++i) {
        const int cifra = testo[i] - '0';
        v = v > (massimo - cifra) / 10 ? massimo : v * 10 + cifra;
    }
    return negativo ? -v : v;
}

namespace {

constexpr ColoreBGR Rosso = RGB(255, 0, 0);
constexpr ColoreBGR Blu = RGB(0, 0, 255);
constexpr ColoreBGR Giallo = RGB(255, 255, 0);

// A record the analysis needs lies outside the archive: error 63 at that step.
struct RecordNonValido {
    int passo;
};

const char* const Sigle[12] = {"Tu", "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};

// The ten pairs of columns of a row, in their fixed order.
constexpr std::array<std::pair<int, int>, 10> Coppie = {
    {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}};

// Maps a cell to its row: cell 7 is in row 2, cell 55 in row 11.
int RigaDi(int cella) { return (cella - 1) / 5 + 1; }   // 1..11

std::string Cifre(std::int64_t n) { return std::to_string(n); }
std::string ConBianco(std::int64_t n) { return " " + std::to_string(n); }

class Analisi {
public:
    // Keeps references only, so the grid, context and result must outlive the object. Every
    // analysis writes into the caller's result directly.
    Analisi(Griglia& g, const ContestoAnalisi& c, RisultatoAnalisi& r) : g_(g), c_(c), r_(r) {}

    void Esegui();

private:
    std::int64_t V(int i) const { return g_.Valore(i); }
    std::int64_t V(int riga, int colonna) const { return g_.Valore((riga - 1) * 5 + colonna); }
    bool Libera(int i) const { return g_.Sfondo(i) == SfondoNormale; }
    void Evidenzia(int i) { g_.Colora(i, Rosso, Giallo); }
    // indice picks one of the 13 colour pairs, from 0 to 12.
    void Coppia(int i, int indice)
    {
        const auto& p = ColoriAnalisi()[static_cast<std::size_t>(indice)];
        g_.Colora(i, p.first, p.second);
    }
    // Wraps after 12, so groups past the thirteenth reuse colours from the first pair.
    static void Avanza(int& indice) { indice = indice >= 12 ? 0 : indice + 1; }
    void Titolo()
    {
        r_.conTitolo = true;
        r_.titolo = "Estrazione del " + c_.data;
    }
    // Clears any earlier lines, so the title must not be written as a line before this call.
    void ApriRiepilogo()
    {
        r_.riepilogo = true;
        r_.mostra = c_.mostraRiepilogo;
        r_.righe.clear();
    }
    void Riga(std::string s) { r_.righe.push_back(std::move(s)); }
    // The wheel code of a row in the all-wheels view, the row's date in the one-wheel view.
    std::string NomeRiga(int riga) const
    {
        // Row 0 of Sigle is unused here. In the one-wheel view, row 11 has no date and reads
        // empty.
        if (c_.ruota == 0) return Sigle[riga];
        return riga <= 10 ? c_.dateRighe[static_cast<std::size_t>(riga - 1)] : std::string();
    }

    void Classi(int famiglia);
    void Relazioni();
    void Ripetuti();
    void AmbiRipetutiAnalisi();
    void UscitiNonUsciti();
    void Segni();
    void CoppieConValore();
    void CoppieUguali();
    void Ritardo();
    void Terzine();

    Griglia& g_;
    const ContestoAnalisi& c_;
    RisultatoAnalisi& r_;
    int passo_ = 1;
};

void Analisi::Esegui()
{
    passo_ = 2;
    // Read as text and parsed with Val. Only the class-family analyses use it.
    const auto famiglia = Val(c_.famiglia);
    switch (c_.codice) {
    case Decina: case Cadenza: case Figura: case Quindicina:
        passo_ = 5 + static_cast<int>(c_.codice);
        // Clamped before narrowing, so a huge typed value cannot overflow the int conversion.
        Classi(static_cast<int>(std::clamp<std::int64_t>(famiglia, -1000, 1000)));
        break;
    case Gemelli:
        passo_ = 12;
        Classi(0);
        break;
    case Complementari: case Simmetrici: case Vertibili: case Radicali:
        // Each relation gets its own step number for the error message.
        passo_ = c_.codice == Complementari ? 10 : c_.codice == Simmetrici ? 11 : c_.codice == Vertibili ? 13 : 14;
        Relazioni();
        break;
    case NumeriRipetuti: Ripetuti(); break;
    case AmbiRipetuti: AmbiRipetutiAnalisi(); break;
    case Usciti: case NonUsciti: case UscitiScorsa: case NonUscitiScorsa: UscitiNonUsciti(); break;
    case UnoXDue: case PariDispari: Segni(); break;
    case Somma: case Distanza: CoppieConValore(); break;
    case SommeUguali: case DistanzeUguali: CoppieUguali(); break;
    case UltimoRitardo: Ritardo(); break;
    case TerzineSimmetriche:
        passo_ = 15;
        Terzine();
        break;
    default: break;
    }
}

void Analisi::Classi(int f)
{
    for (int i = 1; i <= Griglia::Celle; ++i) {
        const std::int64_t n = V(i);
        // Empty and non-positive cells are never highlighted.
        if (n <= 0) continue;
        bool si = false;
        switch (c_.codice) {
        case Decina:
        case Cadenza:
        case Figura: si = Numeri::NelGruppo(static_cast<Numeri::Famiglia>(c_.codice), n, f); break;
        // Family f covers 15f-14..15f, so f=2 selects 16..30.
        case Quindicina: si = 15 * f - 14 <= n && n <= 15 * f; break;
        // Selects the multiples of 11: 11, 22, ... 88.
        case Gemelli: si = n % 11 == 0; break;
        default: break;
        }
        if (si) Evidenzia(i);
    }
}

void Analisi::Relazioni()
{
    for (int riga = 1; riga <= Griglia::Righe; ++riga) {
        std::array<bool, 6> segno{};
        if (c_.codice == Radicali) {
            // For each of the eight radical groups, highlights the row's cells holding one of its
            // numbers, but only when two or more cells of the row match that group.
            for (int gruppo = 1; gruppo <= 8; ++gruppo) {
                segno.fill(false);
                int conta = 0;
                for (int numero : Numeri::Radicali()[static_cast<std::size_t>(gruppo)])
                    for (int col = 1; col <= 5; ++col)
                        if (V(riga, col) == numero) {
                            segno[static_cast<std::size_t>(col)] = true;
                            ++conta;
                        }
                if (conta > 1)
                    for (int col = 1; col <= 5; ++col)
                        if (segno[static_cast<std::size_t>(col)]) Evidenzia((riga - 1) * 5 + col);
            }
            continue;
        }
        if (c_.codice == Vertibili) {
            bool vuota = false;
            // A row with any empty cell is skipped whole for reversibles.
            for (int col = 1; col <= 5; ++col) vuota = vuota || V(riga, col) == 0;
            if (vuota) continue;
        }
        // A cell in any matching pair of its row is highlighted; the marks build up across all ten
        // pairs.
        for (auto [a, b] : Coppie) {
            const std::int64_t x = V(riga, a), y = V(riga, b);
            if (x == 0 || y == 0) continue;
            bool si = false;
            if (c_.codice == Complementari) si = x + y == 90;
            if (c_.codice == Simmetrici) si = std::llabs(x - y) == 45;
            // For example, 17 and 71. Numbers under 10 reverse to 0, so they never match.
            if (c_.codice == Vertibili) si = VertibileCella(x) != 0 && VertibileCella(x) == y;
            if (si) segno[static_cast<std::size_t>(a)] = segno[static_cast<std::size_t>(b)] = true;
        }
        for (int col = 1; col <= 5; ++col)
            if (segno[static_cast<std::size_t>(col)]) Evidenzia((riga - 1) * 5 + col);
    }
}

// A summary line with its sort key: the most frequent first, then by character codes.
std::string Chiave(int occorrenze, const std::string& riga)
{
    // The prefix is 100 minus the count, which stays three digits because a count is at most 55. A
    // plain ascending sort then puts 3 occurrences ("097") before 2 ("098").
    return Formato::Zeri(100 - occorrenze, 3) + riga;
}

void ScriviOrdinate(std::vector<std::string> chiavi, std::vector<std::string>& righe)
{
    std::sort(chiavi.begin(), chiavi.end());
    // Drops the three-character prefix after sorting.
    for (const auto& k : chiavi) righe.push_back(k.substr(3));
}

void Analisi::Ripetuti()
{
    passo_ = 16;
    ApriRiepilogo();
    const bool iso = c_.numeriAmbiIsotopi;
    std::array<bool, 56> segnato{};
    std::vector<std::string> chiavi;
    // Cell i starts a group unless it is empty or already counted as a repeat of an earlier cell.
    // Isotopic mode counts only equal numbers in the same column, where (j-i) is a multiple of 5.
    for (int i = 1; i <= 54; ++i) {
        int occorrenze = 1;
        std::string riga = Cifre(V(i));
        if (c_.ruota == 0) riga += " : " + std::string(Sigle[RigaDi(i)]);
        for (int j = i + 1; j <= 55; ++j) {
            if (V(i) == 0 || segnato[static_cast<std::size_t>(i)]) continue;
            if (V(j) == V(i) && (!iso || (j - i) % 5 == 0)) {
                if (c_.ruota == 0) riga += "," + std::string(Sigle[RigaDi(j)]);
                ++occorrenze;
                segnato[static_cast<std::size_t>(j)] = true;
            }
        }
        // Only numbers found at least twice become summary lines.
        if (occorrenze > 1) chiavi.push_back(Chiave(occorrenze, riga));
    }
    Titolo();
    passo_ = 17;
    const int gruppi = static_cast<int>(chiavi.size());
    if (gruppi > 0) {
        Riga("--->" + ConBianco(gruppi) + (iso ? " numeri isotopi ripetuti" : " numeri ripetuti") + " <---");
        Riga(" ");
    }
    ScriviOrdinate(std::move(chiavi), r_.righe);
    passo_ = 18;
    int indice = 0;
    // Colours each later equal cell that is still uncoloured together with cell i, in the current
    // pair. For 5 at cells 3, 8 and 13, cell 3's pass colours all three. Cell 8's pass then finds
    // 13 already coloured, so the group keeps one colour.
    for (int i = 1; i <= 54; ++i) {
        const std::int64_t n = V(i);
        if (n <= 0) continue;
        bool colorato = false;
        for (int j = i + 1; j <= 55; ++j)
            if (V(j) == n && (!iso || (j - i) % 5 == 0) && Libera(j)) {
                Coppia(i, indice);
                Coppia(j, indice);
                colorato = true;
            }
        if (colorato) Avanza(indice);
    }
}

void Analisi::AmbiRipetutiAnalisi()
{
    passo_ = 19;
    ApriRiepilogo();
    const bool iso = c_.numeriAmbiIsotopi;
    struct Ambo {
        std::string avanti, indietro;
        std::int64_t x = 0, y = 0;
        int riga = 0, ca = 0, cb = 0;
    };
    std::array<Ambo, 111> ambi;
    for (int riga = 1; riga <= Griglia::Righe; ++riga)
        for (std::size_t p = 0; p < 10; ++p) {
            // Stores the 110 ambi at indices 1..110, ten per row in the order of Coppie. Index 0
            // stays unused.
            Ambo& a = ambi[static_cast<std::size_t>(riga - 1) * 10 + p + 1];
            const auto [ca, cb] = Coppie[p];
            a.x = V(riga, ca);
            a.y = V(riga, cb);
            // avanti and indietro hold the two orders of the ambo, so 12-34 and 34-12 match each
            // other.
            a.avanti = Formato::Chiocciole(Cifre(a.x), 2) + "-" + Formato::Chiocciole(Cifre(a.y), 2);
            a.indietro = Formato::Chiocciole(Cifre(a.y), 2) + "-" + Formato::Chiocciole(Cifre(a.x), 2);
            a.riga = riga;
            a.ca = ca;
            a.cb = cb;
        }
    passo_ = 20;
    std::array<bool, 111> segnato{};
    std::vector<std::string> chiavi;
    int indice = 0;
    for (int i = 1; i <= 104; ++i) {
        const Ambo& a = ambi[static_cast<std::size_t>(i)];
        int occorrenze = 1;
        std::string riga = a.avanti;
        if (c_.ruota == 0) riga += " : " + std::string(Sigle[a.riga]);
        // An ambo whose first number is empty never starts a group.
        if (a.x == 0) continue;
        for (int j = i + 1; j <= 110; ++j) {
            const Ambo& b = ambi[static_cast<std::size_t>(j)];
            if (segnato[static_cast<std::size_t>(i)]) continue;
            if (b.avanti != a.avanti && b.indietro != a.avanti) continue;
            // Isotopic mode requires the same column pair in another row: index gaps that are
            // multiples of 10.
            if (iso && (j - i) % 10 != 0) continue;
            if (c_.ruota == 0) riga += "," + std::string(Sigle[b.riga]);
            ++occorrenze;
            if (a.x > 0 && a.y > 0) {
                // For each match, colours in every row the cells holding either number, but only
                // where exactly two such cells exist. Isotopic mode takes only rows holding the
                // pair in the ambo's own columns.
                for (int r = 1; r <= Griglia::Righe; ++r) {
                    std::vector<int> celle;
                    if (iso) {
                        // Only rows holding the two numbers in the ambo's own two columns.
                        if (V(r, a.ca) == a.x && V(r, a.cb) == a.y)
                            celle = {(r - 1) * 5 + a.ca, (r - 1) * 5 + a.cb};
                    } else {
                        for (int col = 1; col <= 5; ++col)
                            if (V(r, col) == a.x || V(r, col) == a.y) celle.push_back((r - 1) * 5 + col);
                    }
                    if (celle.size() == 2)
                        for (int cella : celle) Coppia(cella, indice);
                }
                Avanza(indice);
            }
            // Marks the match so that it does not later start a group of its own.
            segnato[static_cast<std::size_t>(j)] = true;
        }
        if (occorrenze > 1) chiavi.push_back(Chiave(occorrenze, riga));
    }
    passo_ = 21;
    Titolo();
    const int gruppi = static_cast<int>(chiavi.size());
    // Unlike the repeated-numbers analysis, this one writes a line even when nothing repeats.
    if (gruppi < 1) {
        Riga(std::string(iso ? "---> nessun ambo isotopo ripetuto" : "---> nessun ambo ripetuto") + " <---");
    } else {
        Riga("--->" + ConBianco(gruppi) + (iso ? " ambo/i isotopi ripetuti" : " ambo/i ripetuti") + " <---");
        Riga(" ");
    }
    ScriviOrdinate(std::move(chiavi), r_.righe);
}

void Analisi::UscitiNonUsciti()
{
    const bool usciti = c_.codice == Usciti || c_.codice == UscitiScorsa;
    passo_ = usciti ? 22 : 23;
    Titolo();
    // In the one-wheel view only the title is set.
    if (c_.ruota != 0) return;
    ApriRiepilogo();
    std::array<bool, 91> estratti{}, scelti{};
    for (int i = 1; i <= Griglia::Celle; ++i)
        if (V(i) >= 1 && V(i) <= 90) estratti[static_cast<std::size_t>(V(i))] = true;
    const bool scorsa = c_.codice == UscitiScorsa || c_.codice == NonUscitiScorsa;
    if (scorsa) {
        const std::int32_t prima = c_.estrazione - 1;
        // The previous draw must exist in the archive; otherwise step 22 or 23 is reported as
        // error 63.
        if (!c_.archivio || prima < 1 || prima > c_.archivio->Numero()) throw RecordNonValido{passo_};
        std::array<bool, 91> precedente{};
        for (std::uint8_t n : c_.archivio->Leggi(prima).Ruote)
            if (n >= 1 && n <= 90) precedente[n] = true;
        // Compared with the previous draw, only numbers on this grid are candidates. Without the
        // scorsa option, "not drawn" means every number from 1 to 90 that is absent from the grid.
        for (std::size_t n = 1; n <= 90; ++n) scelti[n] = estratti[n] && (usciti ? precedente[n] : !precedente[n]);
    } else {
        for (std::size_t n = 1; n <= 90; ++n) scelti[n] = usciti ? estratti[n] : !estratti[n];
    }
    int conta = 0;
    for (std::size_t n = 1; n <= 90; ++n) conta += scelti[n] ? 1 : 0;
    if (conta > 0) {
        switch (c_.codice) {
        case Usciti: Riga("---> Sono usciti " + ConBianco(conta) + " numeri <---"); break;
        case NonUsciti: Riga("---> Non sono usciti " + ConBianco(conta) + " numeri <---"); break;
        case UscitiScorsa: Riga("Usciti la scorsa estrazione :" + ConBianco(conta) + " numeri"); break;
        default: Riga("Non usciti la scorsa estrazione :" + ConBianco(conta) + " numeri"); break;
        }
        Riga(" ");
    }
    std::string linea;
    for (int n = 1; n <= 90; ++n) {
        if (scelti[static_cast<std::size_t>(n)]) linea += Cifre(n) + ",";
        // Breaks the list after each ten values of n: 1..10, 11..20 and so on. With the scorsa
        // option a break happens only once the line has something in it, so empty tens join the
        // next line.
        if (n % 10 == 0 && n < 90 && (!scorsa || !linea.empty())) {
            Riga(linea);
            linea.clear();
        }
    }
    // Always writes the last line, even when it is empty.
    Riga(linea);
    if (scorsa)
        for (int i = 1; i <= Griglia::Celle; ++i)
            if (V(i) >= 1 && V(i) <= 90 && scelti[static_cast<std::size_t>(V(i))]) Evidenzia(i);
}

void Analisi::Segni()
{
    if (c_.ruota != 0) return;
    ApriRiepilogo();
    Titolo();
    if (c_.codice == UnoXDue) {
        passo_ = 24;
        int uno = 0, ics = 0, due = 0;
        for (int i = 1; i <= Griglia::Celle; ++i) {
            const std::int64_t n = V(i);
            // Cells outside 1..90 keep their text and are not counted.
            if (n >= 1 && n <= 30) g_.ImpostaTesto(i, "1"), ++uno;
            else if (n >= 31 && n <= 60) g_.ImpostaTesto(i, "X"), ++ics;
            else if (n >= 61 && n <= 90) g_.ImpostaTesto(i, "2"), ++due;
        }
        Riga("Totale segni 1 :" + ConBianco(uno));
        Riga("Totale segni X :" + ConBianco(ics));
        Riga("Totale segni 2 :" + ConBianco(due));
        return;
    }
    passo_ = 25;
    int pari = 0, dispari = 0;
    // Counts only cells 1..50, so row 11 is left out.
    for (int i = 1; i <= 50; ++i) {
        const std::int64_t n = V(i);
        if (n == 0) continue;
        if (n % 2 == 0) {
            g_.Colora(i, Rosso, Giallo);
            ++pari;
        } else {
            g_.Colora(i, Blu, Giallo);
            ++dispari;
        }
    }
    if (pari > 0 || dispari > 0) {
        Riga("Sono usciti " + ConBianco(pari) + " numeri pari (in rosso)");
        Riga("Sono usciti " + ConBianco(dispari) + " numeri dispari (in blu)");
    }
}

void Analisi::CoppieConValore()
{
    const bool somma = c_.codice == Somma;
    passo_ = somma ? 27 : 28;
    // The target comes from the text box through Val, so an empty box targets 0.
    const std::int64_t bersaglio = Val(somma ? c_.somma : c_.distanza);
    const bool iso = somma ? c_.isotopi : c_.isotopiDistanza;
    int indice = 0;
    Titolo();
    ApriRiepilogo();
    Riga(std::string(somma ? "Somma " : "Distanza ") + Cifre(bersaglio) + (iso ? " di numeri isotopi" : ""));
    Riga(" ");
    for (int i = 1; i <= 54; ++i) {
        bool gruppo = false;
        const std::int64_t a = V(i);
        if (a <= 0) continue;
        for (int j = i + 1; j <= 55; ++j) {
            const std::int64_t b = V(j);
            std::int64_t valore = somma ? a + b : std::llabs(a - b);
            // With fuori90, a sum over 90 wraps: 60+50 gives 20.
            if (somma && valore > 90 && c_.fuori90) valore -= 90;
            if (valore != bersaglio || b == 0 || (iso && (j - i) % 5 != 0)) continue;
            if (Libera(j)) {
                Coppia(i, indice);
                Coppia(j, indice);
                gruppo = true;
            } else {
                g_.Colora(i, g_.Sfondo(j), g_.ColoreTesto(j));
            }
            // Writes one line for each matching pair, whether it was newly coloured or joined.
            Riga(Formato::Chiocciole(g_.Testo(i), 2) + " " + NomeRiga(RigaDi(i)) + ", " +
                 Formato::Chiocciole(g_.Testo(j), 2) + " " + NomeRiga(RigaDi(j)));
        }
        // The colour advances once per starting cell that made at least one new pair.
        if (gruppo) Avanza(indice);
    }
}

void Analisi::CoppieUguali()
{
    const bool somme = c_.codice == SommeUguali;
    passo_ = somme ? 3 : 4;
    // valore[riga][c1][c2]
    std::array<std::array<std::array<std::int64_t, 6>, 6>, 12> valore{};
    for (int r = 1; r <= Griglia::Righe; ++r)
        for (auto [a, b] : Coppie) {
            const std::int64_t x = V(r, a), y = V(r, b);
            std::int64_t v = somme ? x + y : std::llabs(x - y);
            if (somme && v > 90) v -= 90;
            valore[static_cast<std::size_t>(r)][static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] = v;
        }
    passo_ = 5;
    int indice = 0;
    // Compares the same column pair across every two rows. For example, 10 and 20 in row 1 with 5
    // and 25 in row 3 both sum to 30, so those four cells share a colour.
    for (int r1 = 1; r1 <= 10; ++r1)
        for (int r2 = r1 + 1; r2 <= 11; ++r2)
            for (int c1 = 1; c1 <= 4; ++c1) {
                bool gruppo = false;
                for (int c2 = c1 + 1; c2 <= 5; ++c2) {
                    const auto v = [&](int r) {
                        return valore[static_cast<std::size_t>(r)][static_cast<std::size_t>(c1)][static_cast<std::size_t>(c2)];
                    };
                    const int celle[4] = {(r2 - 1) * 5 + c1, (r2 - 1) * 5 + c2, (r1 - 1) * 5 + c1, (r1 - 1) * 5 + c2};
                    if (v(r2) != v(r1)) continue;
                    bool buone = true;
                    // All four cells must be non-empty and still uncoloured. Cells taken by an
                    // earlier match block later ones.
                    for (int k : celle) buone = buone && V(k) != 0 && Libera(k);
                    if (!buone) continue;
                    for (int k : celle) Coppia(k, indice);
                    gruppo = true;
                }
                if (gruppo) Avanza(indice);
            }
}

void Analisi::Ritardo()
{
    passo_ = 2;
    if (c_.ruota != 0) return;
    // The threshold is capped at the int32 maximum to match the delay values it is compared with.
    const std::int64_t soglia = std::min<std::int64_t>(Val(c_.ritardo), std::numeric_limits<std::int32_t>::max());
    // Delays are measured up to the draw before the current one, which must exist in the archive;
    // otherwise step 2 is reported.
    const std::int32_t riferimento = c_.estrazione - 1;
    if (!c_.archivio || riferimento < 1 || riferimento > c_.archivio->Numero()) throw RecordNonValido{passo_};
    for (int ruota = 1; ruota <= 11; ++ruota) {
        const RitardiRuota r = ScansioneRitardi(*c_.archivio, ruota, riferimento);
        for (int p = 1; p <= 5; ++p) {
            const std::int64_t n = V(ruota, p);
            // An empty or out-of-range cell counts as delay 0, so a threshold of 0 or less
            // highlights it too.
            const std::int64_t ritardo = n >= 1 && n <= 90 ? r.ritardo[static_cast<std::size_t>(n)] : 0;
            if (ritardo >= soglia) Evidenzia((ruota - 1) * 5 + p);
        }
    }
}

void Analisi::Terzine()
{
    for (int r = 1; r <= Griglia::Righe; ++r)
        for (int a = 1; a <= 30; ++a) {
            std::array<bool, 6> segno{};
            int conta = 0;
            // Checks the three numbers a, a+30 and a+60, such as 7, 37 and 67. The row's matching
            // cells are highlighted when two or more of them appear.
            for (int numero : {a, a + 30, a + 60})
                for (int col = 1; col <= 5; ++col)
                    if (V(r, col) == numero) {
                        segno[static_cast<std::size_t>(col)] = true;
                        ++conta;
                    }
            if (conta >= 2)
                for (int col = 1; col <= 5; ++col)
                    if (segno[static_cast<std::size_t>(col)]) Evidenzia((r - 1) * 5 + col);
        }
}

} // namespace

// Built once on first use and indexed by the colour counter, 0 to 12.
const std::array<std::pair<ColoreBGR, ColoreBGR>, 13>& ColoriAnalisi()
{
    static const std::array<std::pair<ColoreBGR, ColoreBGR>, 13> c = {{
        {RGB(0, 0, 0), RGB(255, 255, 0)},       {RGB(255, 0, 0), RGB(255, 255, 0)},
        {RGB(0, 0, 255), RGB(255, 255, 0)},     {RGB(255, 255, 0), RGB(255, 0, 0)},
        {RGB(0, 255, 0), RGB(0, 0, 0)},         {RGB(128, 0, 0), RGB(255, 255, 255)},
        {RGB(64, 64, 64), RGB(255, 255, 255)},  {RGB(255, 255, 255), RGB(0, 0, 0)},
        {RGB(128, 0, 128), RGB(255, 255, 0)},   {RGB(255, 128, 0), RGB(0, 0, 255)},
        {RGB(255, 192, 192), RGB(0, 0, 0)},     {RGB(255, 255, 128), RGB(0, 0, 0)},
        {RGB(128, 128, 0), RGB(255, 255, 255)},
    }};
    return c;
}

int VertibileCella(std::int64_t n)
{
    // Only two-digit numbers reverse: 17 gives 71, and 40 gives 4. Any other number gives 0.
    if (n < 10 || n > 99) return 0;
    return static_cast<int>((n % 10) * 10 + n / 10);
}

RisultatoAnalisi VisualizzaAnalisi(Griglia& griglia, const ContestoAnalisi& c)
{
    RisultatoAnalisi r;
    Analisi a(griglia, c, r);
    try {
        a.Esegui();
    } catch (const RecordNonValido& e) {
        r.errore = "Errore 63 : Numero di record non valido in riga " + std::to_string(e.passo) +
                   " - Procedura ConsultaEstrazioni_VisualizzaAnalisi";
    }
    return r;
}

} // namespace Consulta
