/*
 * Recomputes the formation precursor statistics for one wheel in plain loops, and compares two
 * results row by row. For each target number or pair drawn at least twice in the period, it counts
 * which elements of the checked formations appeared in the draws just before each occurrence, and
 * lists the strongest ones. A check pass then counts the elements present in the last draws up to
 * the check record and links each one to the targets whose listed rows share its element text. The
 * shared per-formation counters are reused by all three passes, so their order matters.
 */
#include "riferimenti/FormazioniLetterale.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>
#include <limits>

#include "core/archive/Archivi.h"

namespace Riferimento {

namespace {

using Precursori::RigaScia;

// Pads on the left to width n and never truncates. For example, "7" at width 3 gives "  7".
std::string Destra(const std::string& t, std::size_t n) { return t.size() >= n ? t : std::string(n - t.size(), ' ') + t; }
// Zero-pads to width n, so that keys built from these fields sort as text in numeric order.
std::string Zeri(long v, int n)
{
    char b[32];
    std::snprintf(b, sizeof b, "%0*ld", n, v);
    return b;
}
// Strips only spaces, and returns an empty string when the text is all spaces.
std::string Trim(const std::string& s)
{
    const auto a = s.find_first_not_of(' ');
    if (a == std::string::npos) return {};
    return s.substr(a, s.find_last_not_of(' ') - a + 1);
}
// "#00.0" with the decimal comma, rounded half away from zero.
std::string Percento(double x)
{
    // The small epsilon pushes exact halves upward. For example, 37.45 gives 375 tenths and prints
    // "37,5", while 5 prints "05,0".
    const long decimi = static_cast<long>(x * 10.0 + 0.5 + 1e-9);
    std::string t = Zeri(decimi / 10, 2) + "," + std::to_string(decimi % 10);
    return t;
}
// Reads the digits that follow any leading spaces and stops at the first non-digit. For example,
// "3-" gives 3, and empty text gives 0.
int Val(const std::string& s)
{
    int v = 0;
    std::size_t i = 0;
    while (i < s.size() && s[i] == ' ') ++i;
    while (i < s.size() && s[i] >= '0' && s[i] <= '9') v = v * 10 + (s[i++] - '0');
    return v;
}
// Both numbers are right-aligned to width 2, so every label is five characters long. For example,
// 3 and 45 give " 3-45".
std::string Etichetta(int a, int b) { return Destra(std::to_string(a), 2) + "-" + Destra(std::to_string(b), 2); }

// Slot 0 collects the pair counts and the check counts, and slots 1..90 hold the per-number ambata
// counts. Element indices start at 1.
struct Contatori {
    // [number 0..90][element 0..n]
    std::vector<std::vector<std::int32_t>> Presenze, Ricorrenze;
};

// Keeps references to the formations and parameters, so it must not outlive the call that creates
// it.
class Letterale {
public:
    Letterale(const Archivi::ArchivioLotto& a, const std::vector<Precursori::RecordFormazione>& f, const Precursori::ParametriFormazioni& p)
        : f_(f), p_(p)
    {
        // CaricaEstrazioni(first draw of the period, last record)
        const std::int32_t n = a.Numero();
        // Numbers are indexed by record, from 1, and by position, from 1. Records before Inizio
        // stay all zero, so HaNumeri rejects them.
        numeri_.assign(static_cast<std::size_t>(n) + 1, std::array<int, 6>{});
        for (std::int32_t r = std::max(1, p.Inizio); r <= n; ++r)
            for (int pos = 1; pos <= 5; ++pos) numeri_[static_cast<std::size_t>(r)][static_cast<std::size_t>(pos)] = a.Leggi(r).Numero(p.Ruota, pos);
        // The dates cover every record, and record r sits at index r - 1.
        for (std::int32_t r = 1; r <= n; ++r) date_.push_back(a.Leggi(r).DataTesto());
        contatori_.resize(f.size());
        for (std::size_t i = 0; i < f.size(); ++i) {
            // Each counter row has one more entry than the formation has elements, because entry 0
            // is never used for elements.
            const auto k = static_cast<std::size_t>(f[i].Elementi.size()) + 1;
            contatori_[i].Presenze.assign(91, std::vector<std::int32_t>(k, 0));
            contatori_[i].Ricorrenze.assign(91, std::vector<std::int32_t>(k, 0));
        }
    }

    // Verifica must run last: it reads the rows that Ambata or Ambo produced, and it zeroes every
    // Ricorrenze counter.
    Precursori::RisultatoFormazioni Esegui()
    {
        r_.TitoloBersaglio = p_.Ambo ? " Ambo " : "Ambata";
        if (p_.Ambo)
            Ambo();
        else
            Ambata();
        Verifica();
        return r_;
    }

private:
    // A record has numbers only when it is in range and its first position is non-zero.
    bool HaNumeri(std::int64_t r) const { return r >= 1 && r < static_cast<std::int64_t>(numeri_.size()) && numeri_[static_cast<std::size_t>(r)][1] != 0; }
    const std::array<int, 6>& Draw(std::int64_t r) const { return numeri_[static_cast<std::size_t>(r)]; }

    // Common rule 4.
    bool Presente(const Precursori::RecordFormazione& f, std::int32_t e, std::int64_t r) const
    {
        const auto el = f.Elementi[e - 1];
        // A one-number element counts as present on a single hit. Larger elements need
        // SogliaPresenza hits, one per number drawn. For example, with a threshold of 2, the
        // element {12,34,56} needs two of its numbers among the five.
        const int peso = el.size() == 1 ? p_.SogliaPresenza : 1;
        int conta = 0;
        for (std::uint8_t x : el)
            for (int pos = 1; pos <= 5; ++pos)
                if (x == Draw(r)[static_cast<std::size_t>(pos)]) conta += peso;
        return conta >= p_.SogliaPresenza;
    }

    std::string Descrizione() const
    {
        return "Rilevazione precursori dal " + p_.DataDa + " al " + p_.DataA + " nei " + p_.TestoPrecedenti + " colpi precedenti";
    }

    // The keys of slot s of the checked formations.
    void Candidati(int s, std::vector<std::string>& chiavi) const
    {
        for (std::int32_t fi : p_.Formazioni) {
            const auto& f = f_[static_cast<std::size_t>(fi)];
            const auto& c = contatori_[static_cast<std::size_t>(fi)];
            const std::int32_t n = f.Elementi.size();
            std::int32_t soglia = p_.PresenzeMinime;
            // For formations with more than 4005 elements, the threshold becomes half the highest
            // presence count in the slot, using integer division, instead of PresenzeMinime.
            if (n > 4005) {
                std::int32_t massimo = 0;
                for (std::int32_t e = 1; e <= n; ++e) massimo = std::max(massimo, c.Presenze[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)]);
                soglia = massimo / 2;
            }
            for (std::int32_t e = 1; e <= n; ++e) {
                const std::int32_t pr = c.Presenze[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)];
                // The key is presences, recurrences, element and formation (counted from 1), each
                // zero-padded and joined by dashes. This makes it 23 characters long, so a plain
                // text sort ranks candidates by presences and then by recurrences.
                if (pr >= soglia)
                    chiavi.push_back(Zeri(pr, 5) + "-" + Zeri(c.Ricorrenze[static_cast<std::size_t>(s)][static_cast<std::size_t>(e)], 5) + "-" +
                                     Zeri(e, 6) + "-" + Zeri(fi + 1, 4));
            }
        }
    }

    RigaScia Riga(const std::string& chiave, const std::string& etichetta, double valore, std::int32_t presenzeBersaglio) const
    {
        // Splits the fields back out at the fixed offsets of the key that Candidati builds.
        const int pr = std::stoi(chiave.substr(0, 5)), ri = std::stoi(chiave.substr(6, 5)), e = std::stoi(chiave.substr(12, 6)),
                  fi = std::stoi(chiave.substr(19, 4));
        const auto& f = f_[static_cast<std::size_t>(fi - 1)];
        std::string elemento;
        // Zero entries of the element are left out of the dotted text.
        for (std::uint8_t x : f.Elementi[e - 1])
            if (x > 0) elemento += (elemento.empty() ? "" : ".") + std::to_string(x);
        // presenzeBersaglio is at least 2 because of the callers' filters. For example, 3
        // presences against a target with 4 gives 75.0.
        const double perc = pr * 100.0 / presenzeBersaglio;
        const double nan = std::numeric_limits<double>::quiet_NaN();
        RigaScia r;
        // Holds seven cells: the target in bold dark red, its presences in bold green, then the
        // formation, the element, the presences with recurrences in brackets, the percentage, and
        // the presences again.
        r.Celle = {{etichetta, valore, true, 0x000080},
                   {Destra(" " + std::to_string(presenzeBersaglio), 4), double(presenzeBersaglio), true, 0x008000},
                   {f.Nome, nan, false, -1},
                   {elemento, nan, false, -1},
                   {Destra(std::to_string(pr), 5) + " (" + std::to_string(ri) + ")", double(pr), false, -1},
                   {Destra(Percento(perc), 5) + " %", perc, false, -1},
                   {Destra(std::to_string(pr), 5), double(pr), false, -1}};
        return r;
    }

    void Ambata()
    {
        // Counts, per number, the period draws in which it came out on this wheel.
        std::array<std::int32_t, 91> presenzeNumero{};
        for (std::int64_t r = p_.Inizio; r <= p_.Fine; ++r) {
            if (!HaNumeri(r)) continue;
            for (int pos = 1; pos <= 5; ++pos) ++presenzeNumero[static_cast<std::size_t>(Draw(r)[static_cast<std::size_t>(pos)])];
            // ElementiVisti of every formation, by element and number, recreated.
            std::vector<std::vector<std::vector<char>>> visti(f_.size());
            // The seen flags are reset for each target draw, so Presenze counts target draws while
            // Ricorrenze counts every hit.
            for (std::size_t i = 0; i < f_.size(); ++i)
                visti[i].assign(static_cast<std::size_t>(f_[i].Elementi.size()) + 1, std::vector<char>(91, 0));
            // Looks back at most Precedenti records, stopping at record 1. For example, with
            // Precedenti 3 and r = 10, it checks records 9, 8 and 7.
            for (std::int64_t d = r - 1; d >= std::max<std::int64_t>(1, r - p_.Precedenti); --d)
                for (std::int32_t fi : p_.Formazioni) {
                    const auto& f = f_[static_cast<std::size_t>(fi)];
                    auto& c = contatori_[static_cast<std::size_t>(fi)];
                    for (std::int32_t e = 1; e <= f.Elementi.size(); ++e) {
                        if (!Presente(f, e, d)) continue;
                        for (int pos = 1; pos <= 5; ++pos) {
                            // Each number of the target draw is credited to every element present
                            // in the earlier draw.
                            const auto t = static_cast<std::size_t>(Draw(r)[static_cast<std::size_t>(pos)]);
                            ++c.Ricorrenze[t][static_cast<std::size_t>(e)];
                            char& v = visti[static_cast<std::size_t>(fi)][static_cast<std::size_t>(e)][t];
                            if (!v) {
                                v = 1;
                                ++c.Presenze[t][static_cast<std::size_t>(e)];
                            }
                        }
                    }
                }
        }
        r_.DescrizioneStatistica = Descrizione();
        for (int n = 1; n <= 90; ++n) {
            // Numbers that are unticked, or that came out fewer than twice, get no rows.
            if (!p_.Numeri[static_cast<std::size_t>(n)] || presenzeNumero[static_cast<std::size_t>(n)] < 2) continue;
            std::vector<std::string> lstOrdin;
            Candidati(n, lstOrdin);
            std::sort(lstOrdin.begin(), lstOrdin.end());
            // Walks the sorted keys from the end, so the best MiglioriRisultati candidates come
            // out strongest first.
            for (std::int64_t i = static_cast<std::int64_t>(lstOrdin.size()) - 1;
                 i >= std::max<std::int64_t>(0, static_cast<std::int64_t>(lstOrdin.size()) - p_.MiglioriRisultati); --i) {
                RigaScia riga = Riga(lstOrdin[static_cast<std::size_t>(i)], Destra(std::to_string(n), 5), n,
                                     presenzeNumero[static_cast<std::size_t>(n)]);
                riga.Etichetta = std::to_string(n);
                r_.Precursori.push_back(std::move(riga));
            }
        }
    }

    void Ambo()
    {
        // Indexed [lower][higher] after sorting, so each pair is counted once per draw that holds
        // both numbers.
        std::vector<std::array<std::int32_t, 91>> presenzeAmbo(91);
        for (std::int64_t r = p_.Inizio; r <= p_.Fine; ++r) {
            if (!HaNumeri(r)) continue;
            std::array<int, 5> v{};
            for (int pos = 1; pos <= 5; ++pos) v[static_cast<std::size_t>(pos - 1)] = Draw(r)[static_cast<std::size_t>(pos)];
            std::sort(v.begin(), v.end());
            for (int i = 0; i < 5; ++i)
                for (int j = i + 1; j < 5; ++j) ++presenzeAmbo[static_cast<std::size_t>(v[static_cast<std::size_t>(i)])][static_cast<std::size_t>(v[static_cast<std::size_t>(j)])];
        }
        std::vector<std::string> risultati;
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b) {
                if (!p_.Numeri[static_cast<std::size_t>(a)] || !p_.Numeri[static_cast<std::size_t>(b)] ||
                    presenzeAmbo[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)] < 2)
                    continue;
                for (std::int32_t fi : p_.Formazioni) {
                    auto& c = contatori_[static_cast<std::size_t>(fi)];
                    // Slot 0 is shared by every pair, so it is cleared before each pair is
                    // scanned.
                    std::fill(c.Presenze[0].begin(), c.Presenze[0].end(), 0);
                    std::fill(c.Ricorrenze[0].begin(), c.Ricorrenze[0].end(), 0);
                }
                for (std::int64_t r = p_.Inizio; r <= p_.Fine; ++r) {
                    if (!HaNumeri(r)) continue;
                    bool ha = false, hb = false;
                    for (int pos = 1; pos <= 5; ++pos) {
                        ha = ha || Draw(r)[static_cast<std::size_t>(pos)] == a;
                        hb = hb || Draw(r)[static_cast<std::size_t>(pos)] == b;
                    }
                    // Only draws that hold both numbers of the pair act as targets.
                    if (!ha || !hb) continue;
                    // Here the flags are per element only, since the target is the whole pair.
                    std::vector<std::vector<char>> visti(f_.size());
                    for (std::size_t i = 0; i < f_.size(); ++i) visti[i].assign(static_cast<std::size_t>(f_[i].Elementi.size()) + 1, 0);
                    for (std::int64_t d = r - 1; d >= std::max<std::int64_t>(1, r - p_.Precedenti); --d)
                        for (std::int32_t fi : p_.Formazioni) {
                            const auto& f = f_[static_cast<std::size_t>(fi)];
                            auto& c = contatori_[static_cast<std::size_t>(fi)];
                            for (std::int32_t e = 1; e <= f.Elementi.size(); ++e) {
                                if (!Presente(f, e, d)) continue;
                                ++c.Ricorrenze[0][static_cast<std::size_t>(e)];
                                char& v = visti[static_cast<std::size_t>(fi)][static_cast<std::size_t>(e)];
                                if (!v) {
                                    v = 1;
                                    ++c.Presenze[0][static_cast<std::size_t>(e)];
                                }
                            }
                        }
                }
                std::vector<std::string> candidati;
                Candidati(0, candidati);
                std::sort(candidati.begin(), candidati.end());
                // Appends a dash, the five-character pair label and the pair count padded to 6 to
                // each kept key. This puts the label at offset 24 and the count at offset 29.
                for (std::int64_t i = static_cast<std::int64_t>(candidati.size()) - 1;
                     i >= std::max<std::int64_t>(0, static_cast<std::int64_t>(candidati.size()) - p_.MiglioriRisultati); --i)
                    risultati.push_back(candidati[static_cast<std::size_t>(i)] + "-" + Etichetta(a, b) +
                                        Zeri(presenzeAmbo[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)], 6));
            }
        r_.DescrizioneStatistica = Descrizione();
        // Reads the results in reverse insertion order: the last pair comes first and, within a
        // pair, its weakest kept candidate comes first.
        for (auto it = risultati.rbegin(); it != risultati.rend(); ++it) {
            const std::string etichetta = it->substr(24, 5);
            RigaScia riga = Riga(*it, etichetta, std::numeric_limits<double>::quiet_NaN(), std::stoi(it->substr(29, 6)));
            // Turns a label such as " 3-45" into the key "3-45".
            riga.Etichetta = std::to_string(Val(etichetta.substr(0, 2))) + "-" + std::to_string(Val(etichetta.substr(3, 2)));
            r_.Precursori.push_back(std::move(riga));
        }
    }

    void Verifica()
    {
        // The check window covers Successivi records ending at Verifica. For example, Verifica 500
        // with Successivi 3 checks records 498 to 500.
        const std::int64_t primo = std::int64_t{p_.Verifica} - (p_.Successivi - 1);
        // Clamps the record to the stored range, giving an empty date when none were loaded.
        auto data = [&](std::int64_t r) { return date_.empty() ? std::string() : date_[static_cast<std::size_t>(std::clamp<std::int64_t>(r, 1, static_cast<std::int64_t>(date_.size())) - 1)]; };
        r_.DescrizioneVerifica = "Verifica presenze formazioni numeriche dal " + data(primo) + " al " + data(p_.Verifica);
        // Clears every slot of every formation, so after the loop only the checked formations have
        // non-zero counts.
        for (auto& c : contatori_)
            for (auto& s : c.Ricorrenze) std::fill(s.begin(), s.end(), 0);
        for (std::int64_t r = p_.Verifica; r >= primo && r >= 1; --r) {
            if (!HaNumeri(r)) continue;
            for (std::int32_t fi : p_.Formazioni) {
                const auto& f = f_[static_cast<std::size_t>(fi)];
                for (std::int32_t e = 1; e <= f.Elementi.size(); ++e)
                    if (Presente(f, e, r)) ++contatori_[static_cast<std::size_t>(fi)].Ricorrenze[0][static_cast<std::size_t>(e)];
            }
        }
        // Per-target tallies: a number n at index n, and a pair a-b at index a + 91 * b.
        std::vector<std::int32_t> conteggi(91 * 91, 0);
        const double nan = std::numeric_limits<double>::quiet_NaN();
        for (std::size_t fi = 0; fi < f_.size(); ++fi) {
            const auto& f = f_[fi];
            for (std::int32_t e = 1; e <= f.Elementi.size(); ++e) {
                const std::int32_t c = contatori_[fi].Ricorrenze[0][static_cast<std::size_t>(e)];
                if (c <= 0) continue;
                std::string elemento;
                // Unlike Riga, this text keeps zero entries, and rows match only when the two
                // texts are identical.
                for (std::uint8_t x : f.Elementi[e - 1]) elemento += (elemento.empty() ? "" : ".") + std::to_string(x);
                std::vector<std::string> bersagli, dettagli;
                for (const RigaScia& riga : r_.Precursori) {
                    // Rows are matched by element text alone, so rows from another formation with
                    // the same element text count too.
                    if (riga.Celle[3].Testo != elemento) continue;
                    const std::string t = Trim(riga.Celle[0].Testo);
                    // Each target is listed once per element, with the percentage of its first
                    // matching row.
                    if (std::find(bersagli.begin(), bersagli.end(), t) != bersagli.end()) continue;
                    bersagli.push_back(t);
                    dettagli.push_back(" (" + Trim(riga.Celle[5].Testo) + ")");
                    // The pair label "3-45" is read as Val("3-") = 3 and Val("45") = 45.
                    if (p_.Ambo)
                        ++conteggi[static_cast<std::size_t>(Val(t.substr(0, 2)) + 91 * Val(t.substr(t.size() - 2)))];
                    else
                        ++conteggi[static_cast<std::size_t>(Val(t))];
                }
                // Targets are joined by commas. A single space stands in when the element points
                // at no target.
                std::string testo = " ";
                if (!bersagli.empty()) {
                    testo.clear();
                    for (std::size_t i = 0; i < bersagli.size(); ++i) testo += bersagli[i] + dettagli[i] + ",";
                    testo.pop_back();
                }
                RigaScia riga;
                riga.Celle = {{Destra(std::to_string(c), 3), double(c), false, -1},
                              {f.Nome, nan, false, -1},
                              {elemento, nan, false, -1},
                              {testo, nan, false, -1}};
                r_.Presenti.push_back(std::move(riga));
            }
        }
        // Adds a target row whose key is the plain number or the "a-b" text. The value is the
        // number for ambata and NaN for pairs.
        auto aggiungi = [&](std::string etichetta, double valore, std::int32_t c, std::string chiave) {
            RigaScia riga;
            riga.Etichetta = std::move(chiave);
            riga.Celle = {{std::move(etichetta), valore, false, -1}, {Destra(std::to_string(c), 2), double(c), false, -1}};
            r_.Bersagli.push_back(std::move(riga));
        };
        if (!p_.Ambo) {
            for (int n = 1; n <= 90; ++n)
                if (conteggi[static_cast<std::size_t>(n)] > 0) aggiungi("  " + Destra(std::to_string(n), 2), n, conteggi[static_cast<std::size_t>(n)], std::to_string(n));
        } else {
            for (int a = 1; a <= 89; ++a)
                for (int b = a + 1; b <= 90; ++b) {
                    const std::int32_t c = conteggi[static_cast<std::size_t>(a + 91 * b)];
                    if (c > 0) aggiungi(Etichetta(a, b), nan, c, std::to_string(a) + "-" + std::to_string(b));
                }
        }
    }

    // References to the caller's data, valid only while the call that built the object runs.
    const std::vector<Precursori::RecordFormazione>& f_;
    const Precursori::ParametriFormazioni& p_;
    std::vector<std::array<int, 6>> numeri_;
    std::vector<std::string> date_;
    std::vector<Contatori> contatori_;
    Precursori::RisultatoFormazioni r_;
};

// Returns the first mismatch as text, or an empty string when the lists are equal. Values that are
// both NaN count as equal.
std::string DifferenzaRighe(const char* lista, const std::vector<RigaScia>& a, const std::vector<RigaScia>& b)
{
    if (a.size() != b.size()) return std::string(lista) + ": " + std::to_string(a.size()) + " righe contro " + std::to_string(b.size());
    for (std::size_t i = 0; i < a.size(); ++i) {
        if (a[i].Celle.size() != b[i].Celle.size()) return std::string(lista) + " riga " + std::to_string(i) + ": celle diverse";
        if (a[i].Etichetta != b[i].Etichetta) return std::string(lista) + " riga " + std::to_string(i) + ": " + a[i].Etichetta + " | " + b[i].Etichetta;
        for (std::size_t c = 0; c < a[i].Celle.size(); ++c) {
            const auto &x = a[i].Celle[c], &y = b[i].Celle[c];
            const bool valori = (std::isnan(x.Valore) && std::isnan(y.Valore)) || x.Valore == y.Valore;
            if (x.Testo != y.Testo || !valori || x.Grassetto != y.Grassetto || x.Colore != y.Colore)
                return std::string(lista) + " riga " + std::to_string(i) + " colonna " + std::to_string(c) + ": \"" + x.Testo + "\" | \"" +
                       y.Testo + "\"";
        }
    }
    return {};
}

} // namespace

// Builds and runs the whole pass in a single call.
Precursori::RisultatoFormazioni FormazioniLetterale(const Archivi::ArchivioLotto& archivio,
                                                    const std::vector<Precursori::RecordFormazione>& formazioni,
                                                    const Precursori::ParametriFormazioni& p)
{
    return Letterale(archivio, formazioni, p).Esegui();
}

// All three lists are compared before any check runs, but only the first difference found is
// reported. Descriptions, title and Fermata are compared only when all the rows match.
std::string DifferenzaFormazioni(const Precursori::RisultatoFormazioni& a, const Precursori::RisultatoFormazioni& b)
{
    for (auto d : {DifferenzaRighe("precursori", a.Precursori, b.Precursori), DifferenzaRighe("presenti", a.Presenti, b.Presenti),
                   DifferenzaRighe("bersagli", a.Bersagli, b.Bersagli)})
        if (!d.empty()) return d;
    if (a.DescrizioneStatistica != b.DescrizioneStatistica) return "descrizione: " + a.DescrizioneStatistica + " | " + b.DescrizioneStatistica;
    if (a.DescrizioneVerifica != b.DescrizioneVerifica) return "verifica: " + a.DescrizioneVerifica + " | " + b.DescrizioneVerifica;
    if (a.TitoloBersaglio != b.TitoloBersaglio) return "titolo";
    if (a.Fermata != b.Fermata) return "fermata";
    return {};
}

} // namespace Riferimento
