/*
 * Lists the couples or terzine of a wheel whose numbers' current delays add to a given sum, fills
 * each row with its figures from the run's Combinazioni and sorts the list by I.C. The row
 * template formats its figures for fixed-width columns, and the explicit instantiations for K = 2
 * and 3 keep its definitions here. The indices used are those the statistics run stores:
 * IndiceAmbo for pairs, the ascending rank for terzine.
 */
#include "core/ambo/CoppieDiSomma.h"

#include <algorithm>
#include <cmath>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"

namespace mAmboEnucleato {

namespace {

std::string Chiocciole(long n, int larghezza) { return Formato::Chiocciole(std::to_string(n), larghezza); }

// The I.C. as the list shows it: three decimals, rounded half away from zero.
double Mostrato(double ic) { return std::round(ic * 1000.0 + 1e-9) / 1000.0; }

// The total reads "coppie" when the kind starts with 'C', otherwise "terzine".
DidascalieSomma Didascalie(const char* tipo, int w, std::int32_t S, const std::string& dataFine, std::size_t righe)
{
    const std::string conSegno = Formato::ConSegno(S);
    return {std::string(tipo) + " su " + Lotto::SigleRuote[static_cast<std::size_t>(w)] + " con rit." + conSegno + " al " +
                dataFine,
            conSegno,
            Formato::ConSegno(static_cast<long>(righe)) + (tipo[0] == 'C' ? " coppie in lista" : " terzine in lista")};
}

// A combination's own figures from the store, and its I.C. as shown.
template <class Riga>
void Cifre(Riga& r, const Combinazioni& tabella, int w, int indice, std::int32_t analizzate)
{
    // All three figures come from the same wheel and index, so an uncovered wheel gives zeros and
    // an I.C. of 0.
    r.Ritardo = tabella.Ritardo(w, indice);
    r.RitardoMassimo = tabella.RitardoMassimo(w, indice);
    r.Frequenza = tabella.Frequenza(w, indice);
    r.IC = Mostrato(IndiceConvenienza(r.Frequenza, analizzate, r.Ritardo));
}

template <class Riga>
void OrdinaPerIC(std::vector<Riga>& righe)
{
    // A stable sort keeps rows of equal I.C. in the order they were generated.
    std::stable_sort(righe.begin(), righe.end(), [](const Riga& a, const Riga& b) { return a.IC > b.IC; });
}

} // namespace

double IndiceConvenienza(std::int32_t frequenza, std::int32_t analizzate, std::int32_t ritardo)
{
    // Example: 30 hits in 600 draws with a delay of 62 gives 30 / 600 × 62 = 3.1.
    return analizzate > 0 ? double(frequenza) / double(analizzate) * double(ritardo) : 0.0;
}

template <std::size_t K>
std::int32_t RigaSomma<K>::Interno() const
{
    std::int32_t somma = 0;
    for (const std::int32_t r : Ritardi) somma += r;
    return somma;
}
template <std::size_t K>
std::string RigaSomma<K>::Ambo() const requires(K == 2)
{
    return Chiocciole(Numeri[0], 3) + " - " + Chiocciole(Numeri[1], 3);
}
template <std::size_t K>
std::string RigaSomma<K>::Terzina() const requires(K == 3)
{
    return Chiocciole(Numeri[0], 2) + " - " + Chiocciole(Numeri[1], 2) + " - " + Chiocciole(Numeri[2], 2);
}
template <std::size_t K>
std::string RigaSomma<K>::RitardoInterno() const
{
    std::string t = Chiocciole(Interno(), 4) + " (";
    // The number delays are joined with '+', each padded to three places after the four-place
    // total.
    for (std::size_t i = 0; i < K; ++i) t += (i ? "+" : "") + Chiocciole(Ritardi[i], 3);
    return t + ")";
}
template <std::size_t K>
std::string RigaSomma<K>::TestoRitardo() const { return Chiocciole(Ritardo, Larghezza); }
template <std::size_t K>
std::string RigaSomma<K>::TestoRitardoMassimo() const { return Chiocciole(RitardoMassimo, Larghezza); }
template <std::size_t K>
std::string RigaSomma<K>::TestoFrequenza() const { return Chiocciole(Frequenza, Larghezza); }
template <std::size_t K>
std::string RigaSomma<K>::TestoIC() const { return Formato::Decimale(IC, 1, 3); }
template <std::size_t K>
std::string RigaSomma<K>::Etichetta() const requires(K == 2)
{
    // Smaller delay first, in the same format as RigaSpezzatura::Coppia.
    return Chiocciole(std::min(Ritardi[0], Ritardi[1]), 3) + " +" + Chiocciole(std::max(Ritardi[0], Ritardi[1]), 3);
}

// Only these two sizes are built, matching the extern declarations.
template struct RigaSomma<2>;
template struct RigaSomma<3>;

CoppieSomma CoppieDiSomma(const Statistiche& s, int w, std::int32_t S, bool soloMatematici, const std::string& dataFine)
{
    CoppieSomma c;
    const std::int32_t analizzate = EstrazioniAnalizzate(s, w);
    // Keeps a pair only when its two delays add up to S; the ambi matematici list uses the
    // narrower width.
    auto candidato = [&](int x, int y) {
        const std::int32_t rx = RitardiNumeri(s, w, x), ry = RitardiNumeri(s, w, y);
        if (rx + ry != S) return;
        RigaCoppia r{.Numeri = {x, y}, .Ritardi = {rx, ry}, .Larghezza = soloMatematici ? 4 : 5};
        Cifre(r, s.Ambi, w, IndiceAmbo(x, y), analizzate);
        c.Righe.push_back(r);
    };
    if (soloMatematici) {
        // The table stores each pair smaller first, so IndiceAmbo gives a valid index.
        for (int k = 1; k <= 90; ++k) candidato(AmbiMatematici()[static_cast<std::size_t>(k)].x, AmbiMatematici()[static_cast<std::size_t>(k)].y);
    } else {
        // Visits all 4005 pairs in ascending order.
        for (int x = 1; x <= 89; ++x)
            for (int y = x + 1; y <= 90; ++y) candidato(x, y);
    }
    OrdinaPerIC(c.Righe);
    c.Didascalie = Didascalie("Coppie", w, S, dataFine, c.Righe.size());
    return c;
}

TerzineSomma TerzineDiSomma(const Statistiche& s, int w, std::int32_t S, const std::string& dataFine)
{
    TerzineSomma t;
    const std::int32_t analizzate = EstrazioniAnalizzate(s, w);
    const Combinazioni& terzine = s.Terzine;
    int indice = 0;   // the terzine in ascending order are ranked 0, 1, 2 ...
    for (int x = 1; x <= 88; ++x) {
        const std::int32_t rx = RitardiNumeri(s, w, x);
        for (int y = x + 1; y <= 89; ++y) {
            // The x-y part of the sum is computed once and reused for every z.
            const std::int32_t rxy = rx + RitardiNumeri(s, w, y);
            // The rank advances for every z, kept or not, so it matches IndiceTerzina: 1-2-3 is
            // rank 0 and 1-2-90 rank 87.
            for (int z = y + 1; z <= 90; ++z, ++indice) {
                const std::int32_t rz = RitardiNumeri(s, w, z);
                if (rxy + rz != S) continue;
                // The middle delay is recovered as rxy - rx.
                RigaTerzina r{.Numeri = {x, y, z}, .Ritardi = {rx, rxy - rx, rz}};
                Cifre(r, terzine, w, indice, analizzate);
                t.Righe.push_back(r);
            }
        }
    }
    OrdinaPerIC(t.Righe);
    t.Didascalie = Didascalie("Terzine", w, S, dataFine, t.Righe.size());
    return t;
}

} // namespace mAmboEnucleato
