/*
 * Replays, on one chosen wheel, every play made from a draw of the period: the draw's series from
 * CalcolaSerie is checked against the draws that follow, up to the given colpi. The series numbers
 * and the two sums are marked in a per-play table, Presenze holds each number's outings as
 * bitsets, and Vincenti finds winning draws 64 at a time; the "somme a tutte" sort instead scans
 * all eleven wheels colpo by colpo. Rows keep only a type, a record and small counts, and Testo
 * and Stile rebuild each cell later from a shared copy of the wheel's draws and from the totals
 * list.
 */
#include "core/searches/VerificaStorica.h"

#include <algorithm>
#include <bit>

#include "core/base/Formato.h"
#include "core/base/Messaggi.h"

namespace PuntiIncogniti {

const std::array<const char*, 4> VociSorte = {"Ambate", "Ambi", "Terni", "Ambi somme a tutte!"};

const std::array<const char*, ColonneStorico> TitoliStorico = {
    "Data", "Cinquina estratta", "Se", "Serie calcolata", "Si", "Colpo", "E", "A", "T", "Es", "As"};

std::optional<Rifiuto> ControllaStorica(const OpzioniStorica& o)
{
    if (o.inizio > o.fine) return Rifiuto{MessaggioPeriodo, Messaggi::vbExclamation, "Errore", false};
    if (!ColpiAmmessi(o.colpi)) return Rifiuto{MessaggioColpi, Messaggi::vbInformation, {}, true};
    return std::nullopt;
}

namespace {

using Tipo = RigaStorico::Tipo;

// Whether a count column shows its value for the sort (the others show "-"): sorte 1 all
// five, sorte 2 A, T and As, sorte 3 only T.
bool Mostrata(int sorte, int colonna)
{
    switch (colonna) {
    case SE:
    case SEs:
        return sorte == 1;
    case SA:
    case SAs:
        return sorte <= 2;
    default:
        return true;
    }
}

// E, A, T, Es, As of a colpo with k series numbers and s sums counted.
std::array<std::int64_t, 5> Valori(int k, int s)
{
    // E, A and T come from ConteggiSerie of the series hits; Es is the number of sums hit and As
    // is 1 only when both sums are hit.
    const auto eat = ConteggiSerie(k);
    return {eat[0], eat[1], eat[2], s, s == 2 ? 1 : 0};
}

// Two digits right-aligned, joined by ".".
std::string Numeri(const std::array<int, 5>& n)
{
    std::string t;
    for (std::size_t i = 0; i < 5; ++i) {
        if (i) t += '.';
        t += Formato::Chiocciole(std::to_string(n[i]), 2);
    }
    return t;
}

// Where each number comes out on the chosen wheel: bit d of number v's row is set when v
// was drawn at record d, 64 records a word. Row 0 stays empty (no number).
class Presenze {
public:
    // Records are numbered from 1, so bit d = i + 1; size/64 + 1 words hold bit n even when n is a
    // multiple of 64, e.g. 128 records need bit 128 in word 2 of 3.
    Presenze(const std::vector<Archivi::RecordEstrazione>& a, std::size_t base)
        : parole_(a.size() / 64 + 1), bit_(91 * parole_)
    {
        for (std::size_t i = 0; i < a.size(); ++i) {
            const std::size_t d = i + 1;
            for (std::size_t p = 0; p < 5; ++p)
                if (const unsigned v = a[i].Ruote[base + p]; v >= 1 && v <= 90)
                    bit_[v * parole_ + (d >> 6)] |= std::uint64_t{1} << (d & 63);
        }
    }
    // Di(0) points at the empty row, so a dropped or missing series value adds nothing in
    // Vincenti.
    const std::uint64_t* Di(int v) const { return bit_.data() + static_cast<std::size_t>(v) * parole_; }

private:
    std::size_t parole_;
    std::vector<std::uint64_t> bit_;
};

// Of 64 records at once, those where at least `sorte` of the five series rows a..e (or of
// the two sums x, y) have their bit: the five bits are added up bit-sliced.
inline std::uint64_t Vincenti(int sorte, std::uint64_t a, std::uint64_t b, std::uint64_t c, std::uint64_t d,
                              std::uint64_t e, std::uint64_t x, std::uint64_t y)
{
    // a, b, c go through a full adder (sum s1, carry c1) and d, e through a half adder; adding the
    // two partial sums bit by bit gives a three-bit count. Example: a, b, c set and d, e clear
    // give uno = 1, due = 1, quattro = 0, a count of 3.
    const std::uint64_t s1 = a ^ b ^ c, c1 = (a & b) | (c & (a ^ b));
    const std::uint64_t s2 = d ^ e, c2 = d & e;
    const std::uint64_t uno = s1 ^ s2, r0 = s1 & s2;                        // count = uno + 2 due + 4 quattro
    const std::uint64_t due = c1 ^ c2 ^ r0, quattro = (c1 & c2) | (r0 & (c1 ^ c2));
    // Each case tests count >= sorte: 1 any bit or either sum, 2 the twos or fours bit or both
    // sums, 3 a four, or a two plus a one (the count is at most 5).
    switch (sorte) {
    case 1: return uno | due | quattro | x | y;
    case 2: return due | quattro | (x & y);
    default: return quattro | (due & uno);
    }
}

// The row types that open a play's lines, the only ones that show the draw, its cinquina and its
// series.
bool ConGiocata(Tipo t)
{
    return t == Tipo::PrimaVincita || t == Tipo::InGiocoCompleto || t == Tipo::PrimoColpoRuota;
}

} // namespace

std::string RisultatoStorica::Testo(const RigaStorico& r, int c) const
{
    // Rows store 1-based records while the shared copy is indexed from 0; rows of record 0 are
    // never ConGiocata, so they do not read it.
    const auto i = static_cast<std::size_t>(r.record - 1);
    if (c <= SSi) {
        if (ConGiocata(r.tipo)) {
            Cinquina n{};
            for (std::size_t p = 0; p < 5; ++p) n[p] = estrazioni->numeri[i][p];
            // serie[6] and serie[7] are the two sums shown as Se and Si; the series is recomputed
            // here because the row does not keep it.
            const Serie serie = CalcolaSerie(n);
            switch (c) {
            case SData: return Archivi::DataDaCompatta(estrazioni->date[i]);
            case SCinquina: return Numeri(n);
            case SSe: return std::to_string(serie[6]);
            case SSerie: return Numeri({serie[1], serie[2], serie[3], serie[4], serie[5]});
            default: return std::to_string(serie[7]);
            }
        }
        if (c == SSerie && r.tipo == Tipo::TotaliFinali) return "Totali";
        if (c == SSerie && r.tipo == Tipo::RuotaMigliore) return "Ruota migliore";
        if (c == SSi && (r.tipo == Tipo::TotaliGiocata || r.tipo == Tipo::TotaliFinali)) return {};
        return " ";
    }
    switch (r.tipo) {
    case Tipo::PrimaVincita:
    case Tipo::AltraVincita: {
        if (c == SColpo) return std::to_string(r.colpo);
        if (!Mostrata(sorte, c)) return "-";
        // c - SE maps the count columns E..As to positions 0..4 of Valori and of the totals.
        return std::to_string(Valori(r.k, r.s)[static_cast<std::size_t>(c - SE)]);
    }
    case Tipo::PrimoColpoRuota:
    case Tipo::AltroColpoRuota:
        if (c == SColpo) return std::to_string(r.colpo);
        if (c == SE) return Sigle[r.ruota];
        return c == SAs ? "1" : "-";
    case Tipo::TotaliGiocata: {
        if (c == SColpo) return "Tot.";
        // A totals row's valore is its index in totali, set by conTotali in VerificaStorica.
        const auto v = totali[static_cast<std::size_t>(r.valore)][static_cast<std::size_t>(c - SE)];
        return Mostrata(sorte, c) && v > 0 ? std::to_string(v) : std::string();
    }
    case Tipo::InGiocoBreve:
    case Tipo::InGiocoCompleto:
        if (c == SColpo) return " In ";
        if (c == SE) return "gioco";
        if (c == SA) return "-" + std::to_string(r.valore);
        return " ";
    case Tipo::Regola:
        return c == SColpo ? std::string() : "___";
    case Tipo::TotaliFinali:
        if (c == SColpo) return " ";
        if (!Mostrata(sorte, c)) return "-";
        return std::to_string(totali[static_cast<std::size_t>(r.valore)][static_cast<std::size_t>(c - SE)]);
    case Tipo::TotaleRuote:
        if (c == SE) return "Tot.";
        if (c == SAs) return std::to_string(totali[static_cast<std::size_t>(r.valore)][4]);
        return " ";
    case Tipo::RuotaMigliore:
        if (c == SE) return Sigle[r.ruota];
        if (c == SAs) return std::to_string(r.valore);
        return " ";
    case Tipo::Separatore:
        return " ";
    }
    return " ";
}

Aspetto RisultatoStorica::Stile(const RigaStorico& r, int c) const
{
    if (ConGiocata(r.tipo)) {
        if (c == SData) return {BluScuro, false};
        if (c == SSe || c == SSi) return {Verde, false};
    }
    switch (r.tipo) {
    case Tipo::TotaliGiocata:
        return {-1, c >= SColpo};
    case Tipo::InGiocoBreve:
    case Tipo::InGiocoCompleto:
        return c >= SColpo && c <= SA ? Aspetto{Rosso, true} : Aspetto{};
    case Tipo::TotaleRuote:
    case Tipo::RuotaMigliore:
        return {-1, c == SE || c == SAs};
    default:
        return {};
    }
}

RisultatoStorica VerificaStorica(const std::vector<Archivi::RecordEstrazione>& archivio, const OpzioniStorica& o)
{
    RisultatoStorica res;
    res.sorte = o.sorte;
    const auto n = static_cast<std::int32_t>(archivio.size());
    const bool conRighe = !o.soloRiepilogo;
    // Colpi clamped to 0..999 also keeps colpo within the row's int16; base points at the chosen
    // wheel's five numbers in Ruote.
    const int colpi = static_cast<int>(std::clamp<std::int64_t>(o.colpi, 0, 999));
    const int sorte = o.sorte;
    const int ruota = std::clamp(o.ruota, 1, 11);
    const auto base = static_cast<std::size_t>((ruota - 1) * 5);

    if (conRighe) {
        // Only runs with rows copy the wheel's dates and numbers; Testo reads this shared copy,
        // not the archive.
        auto e = std::make_shared<EstrazioniStorico>();
        e->ruota = ruota;
        e->date.reserve(archivio.size());
        e->numeri.reserve(archivio.size());
        for (const auto& rec : archivio) {
            e->date.push_back(rec.Data);
            std::array<std::uint8_t, 5> c{};
            for (std::size_t p = 0; p < 5; ++p) c[p] = rec.Ruote[base + p];
            e->numeri.push_back(c);
        }
        res.estrazioni = std::move(e);
    }
    auto aggiungi = [&](Tipo t, std::int32_t record, int colpo = 0, int k = 0, int s = 0, int ruotaRiga = 0,
                        std::int32_t valore = 0) {
        RigaStorico r;
        r.tipo = t;
        r.record = record;
        r.colpo = static_cast<std::int16_t>(colpo);
        r.k = static_cast<std::uint8_t>(k);
        r.s = static_cast<std::uint8_t>(s);
        r.ruota = static_cast<std::uint8_t>(ruotaRiga);
        r.valore = valore;
        res.righe.push_back(r);
    };
    // The five counts go into res.totali and the row keeps only their index in valore.
    auto conTotali = [&](Tipo t, std::int32_t record, const std::array<std::int64_t, 5>& v) {
        res.totali.push_back(v);
        aggiungi(t, record, 0, 0, 0, 0, static_cast<std::int32_t>(res.totali.size() - 1));
    };

    std::array<std::int64_t, 5> generali{};
    std::array<std::int64_t, 12> colpiRuota{};
    std::int64_t massimo = 0;
    // Per play: 1 for each series value (once), 16 for each of the two sums.
    std::array<std::uint8_t, 91> segni{};
    const Presenze presenze(archivio, base);

    for (std::int32_t r = std::max<std::int32_t>(o.inizio, 1); r <= o.fine; ++r) {
        // Example: with 100 records the play at record 99 is checked against record 100 alone, and
        // record 100 has no later draw.
        if (r >= n) break;   // the archive's last draw is never a play
        const auto& rec = archivio[static_cast<std::size_t>(r - 1)];
        Cinquina c{};
        for (std::size_t p = 0; p < 5; ++p) c[p] = rec.Ruote[base + p];
        const Serie serie = CalcolaSerie(c);
        if (serie[0] <= 0) continue;
        ++res.giocate;
        // Series values are assigned 1 before the sums are OR-ed with 16, so a value that is both
        // becomes 17; in the other order the assignment would erase the sum mark.
        for (std::size_t i = 1; i <= 5; ++i) segni[static_cast<std::size_t>(serie[i])] = 1;
        segni[static_cast<std::size_t>(serie[6])] |= 16;
        // Equal sums are marked once, so such a play has a single sum to hit.
        if (serie[7] != serie[6]) segni[static_cast<std::size_t>(serie[7])] |= 16;

        std::array<std::int64_t, 5> totali{};
        bool vinto = false, fermato = false;
        // The colpi that have a draw: the play is in gioco when it would run past the last.
        const int esistenti = std::min<int>(colpi, n - r);
        int colpo = 1;
        if (sorte == SorteSommeATutte) {
            for (; colpo <= esistenti && !fermato; ++colpo) {
                const auto& nums = archivio[static_cast<std::size_t>(r + colpo - 1)].Ruote;
                for (int w = 1; w <= 11; ++w) {
                    const auto b = static_cast<std::size_t>((w - 1) * 5);
                    // Each mark shifted by 4 is 0 or 1, so h counts the sums drawn on wheel w;
                    // only both sums make it a winning wheel.
                    const int h = (segni[nums[b]] >> 4) + (segni[nums[b + 1]] >> 4) + (segni[nums[b + 2]] >> 4) +
                                  (segni[nums[b + 3]] >> 4) + (segni[nums[b + 4]] >> 4);
                    if (h != 2) continue;
                    massimo = std::max(massimo, ++colpiRuota[static_cast<std::size_t>(w)]);
                    // Only the first winning wheel counts the play as winning and adds its colpo
                    // to sommaColpi; every winning wheel still raises colpiRuota.
                    if (!vinto) {
                        ++res.vincenti;
                        res.sommaColpi += colpo;
                    }
                    if (conRighe) aggiungi(vinto ? Tipo::AltroColpoRuota : Tipo::PrimoColpoRuota, r, colpo, 0, 0, w);
                    vinto = true;
                }
                // Tested after all eleven wheels, so every wheel winning at the same colpo is
                // recorded; the loop's ++colpo then leaves colpo one past the last colpo checked.
                fermato = vinto && !o.tutteLeVincite;
            }
        } else {
            // The winning colpi of the play, 64 at a time, among the draws r + 1 .. r + esistenti.
            int distinti[5];
            for (std::size_t i = 0; i < 5; ++i) distinti[i] = serie[i + 1];
            // A value equal to a later one becomes 0, which reads Presenze's empty row.
            for (std::size_t i = 0; i < 5; ++i)
                for (std::size_t j = i + 1; j < 5; ++j)
                    if (distinti[j] == distinti[i]) distinti[i] = 0;   // a repeated value counts once
            const std::uint64_t *a = presenze.Di(distinti[0]), *b = presenze.Di(distinti[1]),
                                *c3 = presenze.Di(distinti[2]), *d4 = presenze.Di(distinti[3]),
                                *e5 = presenze.Di(distinti[4]), *x = presenze.Di(serie[6]),
                                *y = presenze.Di(serie[7] != serie[6] ? serie[7] : 0);
            // Example: r = 100 and esistenti 10 give primo 101 and ultimo 110, both in word 1, so
            // the masks keep bits 37..46.
            const std::int32_t primo = r + 1, ultimo = r + esistenti;
            for (std::int32_t w = primo >> 6; w <= (ultimo >> 6) && !fermato; ++w) {
                const auto k = static_cast<std::size_t>(w);
                std::uint64_t m = Vincenti(sorte, a[k], b[k], c3[k], d4[k], e5[k], x[k], y[k]);
                if (w == primo >> 6) m &= ~std::uint64_t{0} << (primo & 63);
                // Skipped when ultimo is the word's last bit, since a shift by 64 is undefined.
                if (w == ultimo >> 6 && (ultimo & 63) != 63) m &= (std::uint64_t{1} << ((ultimo & 63) + 1)) - 1;
                // m &= m - 1 clears the lowest set bit, so wins come in ascending record order
                // with colpo = d - r.
                for (; m != 0 && !fermato; m &= m - 1) {
                    const std::int32_t d = w * 64 + std::countr_zero(m);
                    colpo = d - r;
                    const auto& nums = archivio[static_cast<std::size_t>(d - 1)].Ruote;
                    unsigned somma = 0;
                    for (std::size_t p = 0; p < 5; ++p) somma += segni[nums[base + p]];
                    // The low four bits count the series numbers drawn, the high bits the sums
                    // drawn; a count below the sort is reported as 0, so only achieved sorts add
                    // to the totals.
                    const int kk = static_cast<int>(somma & 15), ss = static_cast<int>(somma >> 4);
                    const int kv = kk >= sorte ? kk : 0, sv = ss >= sorte ? ss : 0;
                    const auto v = Valori(kv, sv);
                    for (std::size_t i = 0; i < 5; ++i) totali[i] += v[i];
                    if (!vinto) {
                        ++res.vincenti;
                        res.sommaColpi += colpo;
                    }
                    if (conRighe) aggiungi(vinto ? Tipo::AltraVincita : Tipo::PrimaVincita, r, colpo, kv, sv);
                    vinto = true;
                    fermato = !o.tutteLeVincite;
                }
            }
            // Stopped at a win, colpo becomes one past that win; otherwise all esistenti colpi
            // were checked, so verificati means the same in both branches.
            colpo = fermato ? colpo + 1 : esistenti + 1;
        }
        const int verificati = colpo - 1;
        // A play whose wins were all recorded can still be in gioco when its draws run out, which
        // gives the short in-gioco row.
        const bool inGioco = !fermato && esistenti < colpi;
        if (inGioco) ++res.inGioco;
        for (std::size_t i = 0; i < 5; ++i) generali[i] += totali[i];
        // Clears only the entries set for this play, so segni is all zero for the next play.
        for (std::size_t i = 1; i <= 7; ++i) segni[static_cast<std::size_t>(serie[i])] = 0;

        if (!conRighe) continue;
        const bool sommeATutte = sorte == SorteSommeATutte;
        if (!sommeATutte && o.tutteLeVincite && vinto) {
            conTotali(Tipo::TotaliGiocata, r, totali);
            if (!inGioco) aggiungi(Tipo::Separatore, r);
        }
        if (inGioco) {
            // valore is the colpi left, e.g. colpi 9 with 5 checked gives 4.
            aggiungi(vinto ? Tipo::InGiocoBreve : Tipo::InGiocoCompleto, r, 0, 0, 0, 0, colpi - verificati);
            if (!sommeATutte && o.tutteLeVincite) aggiungi(Tipo::Separatore, r);
        }
    }

    if (conRighe) {
        if (sorte != SorteSommeATutte) {
            aggiungi(Tipo::Regola, 0);
            conTotali(Tipo::TotaliFinali, 0, generali);
        } else {
            std::int64_t tutti = 0;
            for (int w = 1; w <= 11; ++w) tutti += colpiRuota[static_cast<std::size_t>(w)];
            aggiungi(Tipo::Separatore, 0);
            // The total of all wheels' winning colpi goes in the As slot, the one a TotaleRuote
            // row shows.
            conTotali(Tipo::TotaleRuote, 0, {0, 0, 0, 0, tutti});
            aggiungi(Tipo::Separatore, 0);
            // Every wheel tied at the maximum gets a row; with no wins massimo is 0 and all eleven
            // tie.
            for (int w = 1; w <= 11; ++w)
                if (colpiRuota[static_cast<std::size_t>(w)] == massimo)
                    aggiungi(Tipo::RuotaMigliore, 0, 0, 0, 0, w,
                             static_cast<std::int32_t>(colpiRuota[static_cast<std::size_t>(w)]));
        }
    }

    std::string migliori;
    for (int w = 1; w <= 11; ++w)
        if (colpiRuota[static_cast<std::size_t>(w)] == massimo) migliori += std::string(Sigle[w]) + " ";
    res.descrizione = DescrizioneStorica(sorte, colpi, res.giocate, res.vincenti, res.inGioco, res.sommaColpi,
                                         migliori, res.tag);
    return res;
}

std::string DescrizioneStorica(int sorte, int colpi, std::int64_t giocate, std::int64_t vincenti, std::int64_t inGioco,
                               std::int64_t sommaColpi, const std::string& migliori, std::string& tag)
{
    const std::string c = std::to_string(colpi);
    std::string t = sorte != SorteSommeATutte
                        ? (colpi == 1 ? "Giocate vincenti entro 1 colpo: " : "Giocate vincenti entro " + c + " colpi: ")
                        : (colpi == 1 ? "Vincenti in 1 colpo: " : "Vincenti in " + c + " colpi: ");
    if (giocate == 0) return t + "nessuna giocata.";
    if (vincenti == 0) return t + "0 su " + std::to_string(giocate);
    // Example: 12 winners of 48 plays give 25 % and, with sommaColpi 30, an average of 2.5 colpi;
    // the early returns above leave tag unchanged.
    const double p = static_cast<double>(vincenti) * 100.0 / static_cast<double>(giocate);
    t += std::to_string(vincenti) + " su " + std::to_string(giocate) + " (" + Formato::Decimale(p, 1, 1) + " %)" +
         " - In gioco: " + std::to_string(inGioco) + (sorte == SorteSommeATutte ? " - M.colpi: " : " - Media colpi: ") +
         Formato::Decimale(static_cast<double>(sommaColpi) / static_cast<double>(vincenti), 1, 1);
    if (sorte == SorteSommeATutte) t += " - R.migliore: " + migliori;
    tag = Formato::Decimale(p, 3, 1);
    return t;
}

double PercentualeDelTag(const std::string& tag)
{
    if (tag.empty()) return 0;
    const double v = Formato::NumeroDelTesto(tag);
    // v == v is false only for NaN, which becomes 0.
    return v == v ? v : 0;
}

std::vector<RigaRiepilogo> RiepilogoRuote(const std::vector<Archivi::RecordEstrazione>& archivio, OpzioniStorica o)
{
    std::vector<RigaRiepilogo> righe;
    // o is a copy, so forcing soloRiepilogo and each wheel leaves the caller's options alone, and
    // no rows or draw copies are built.
    o.soloRiepilogo = true;
    double massimo = 0;
    std::array<double, 12> perc{};
    for (int w = 1; w <= 11; ++w) {
        o.ruota = w;
        RisultatoStorica r = VerificaStorica(archivio, o);
        perc[static_cast<std::size_t>(w)] = PercentualeDelTag(r.tag);
        massimo = std::max(massimo, perc[static_cast<std::size_t>(w)]);
        righe.push_back({w, std::move(r.descrizione), std::move(r.tag), false});
    }
    // Every wheel whose percentage equals the maximum is flagged, so ties mark several wheels.
    for (auto& r : righe) r.migliore = perc[static_cast<std::size_t>(r.ruota)] == massimo;
    return righe;
}

} // namespace PuntiIncogniti
