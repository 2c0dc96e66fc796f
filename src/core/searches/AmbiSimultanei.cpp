/*
 * Computes pair statistics over a period of draws, and the abbinamenti of an ambo: the pairs
 * formed by the other three numbers of the cinquine that hold it. Periodo makes one pass for each
 * ambo's frequency, frequency per wheel, last outing and longest delay, and keeps the full
 * cinquine of draws that pass the filter. Abbinamenti counts the other pairs of one ambo's
 * cinquine and must be reset with Azzera before the next ambo. CercaAmbo scans the kept cinquine
 * for one ambo. StatisticaTuttiGliAmbi first builds Periodo's per-ambo index, then walks every
 * ambo. The Celle functions turn rows into column texts.
 */
#include "core/searches/AmbiSimultanei.h"

#include <algorithm>

#include "core/app/Lotto.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/base/IndiceAmbi.h"

namespace Quaterna {

namespace {

using Ambi::IndiceAmbo;
using Ambi::NumeroAmbi;
constexpr std::size_t NA = static_cast<std::size_t>(NumeroAmbi);

// A full cinquina of a passing draw, its numbers ascending.
struct Cinquina {
    std::int32_t Record = 0;
    std::array<std::uint8_t, 5> N{};
};

// The five numbers of wheel w of a draw, ascending, when all are there and differ.
bool CinquinaPiena(const Archivi::RecordEstrazione& e, int w, std::array<std::uint8_t, 5>& n)
{
    for (int p = 0; p < 5; ++p) {
        const int x = e.Numero(w, p + 1);
        // Any number outside 1..90, including 0 for a wheel not drawn, rejects the whole wheel.
        if (x < 1 || x > 90) return false;
        n[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>(x);
    }
    std::sort(n.begin(), n.end());
    // Sorting first puts duplicates side by side, so a single adjacent_find rejects a repeated
    // number.
    return std::adjacent_find(n.begin(), n.end()) == n.end();
}

// The ten pairs of a sorted cinquina, by ambo index.
template <class F>
void PerOgniCoppia(const std::array<std::uint8_t, 5>& n, F&& f)
{
    // These are the ten pairs i < j of the sorted five, so IndiceAmbo always gets the smaller
    // number first.
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 5; ++j) f(IndiceAmbo(n[static_cast<std::size_t>(i)], n[static_cast<std::size_t>(j)]));
}

// What a run computes once, for every pair.
class Periodo {
public:
    Periodo(const std::vector<Archivi::RecordEstrazione>& estrazioni, const ParametriQuaterna& p,
            const modSettaggi::FiltroRestrizioni& filtro)
        : p_(p), frequenze_(NA), frequenzeRuota_(NA * 12), ultimaUscita_(NA, p.Inizio), ritardoMassimo_(NA)
    {
        const std::int32_t inizio = std::max<std::int32_t>(p.Inizio, 1);
        // Records are 1-based: record r is element r - 1, and the period is clamped to the records
        // given.
        const std::int32_t fine = std::min<std::int32_t>(p.Fine, static_cast<std::int32_t>(estrazioni.size()));
        std::array<std::uint8_t, 5> n{};
        for (std::int32_t r = inizio; r <= fine; ++r) {
            const auto& e = estrazioni[static_cast<std::size_t>(r - 1)];
            const bool passa = filtro.Passa(e.Data.data(), e.GiornoSettimana);
            bool contata = false;
            for (int w = 1; w <= 11; ++w) {
                if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
                // A draw counts once as analysed when it passes the filter and at least one chosen
                // wheel has a first number.
                if (passa && !contata && e.Numero(w, 1) >= 1) {
                    contata = true;
                    ++analizzate_;
                }
                if (!CinquinaPiena(e, w, n)) continue;
                PerOgniCoppia(n, [&](int k) {
                    const auto kk = static_cast<std::size_t>(k);
                    // Delays and last outings move whether or not the draw passes the filter; only
                    // the frequencies and the kept cinquine depend on it. A last outing at 100 and
                    // r = 104 give a delay of 3.
                    const std::int32_t ritardo = r - ultimaUscita_[kk] - 1;
                    ultimaUscita_[kk] = r;
                    ritardoMassimo_[kk] = std::max(ritardoMassimo_[kk], ritardo);
                    if (passa) {
                        ++frequenze_[kk];
                        ++frequenzeRuota_[kk * 12 + static_cast<std::size_t>(w)];
                    }
                });
                // Only cinquine of passing draws are kept for the abbinamenti, one for each chosen
                // wheel that is full.
                if (passa) cinquine_.push_back({r, n});
            }
        }
        // The delays closed at the end of the period.
        for (std::size_t k = 0; k < NA; ++k) ritardoMassimo_[k] = std::max(ritardoMassimo_[k], p.Fine - ultimaUscita_[k]);
    }

    std::int32_t Analizzate() const { return analizzate_; }
    const std::vector<Cinquina>& Cinquine() const { return cinquine_; }

    // The cinquine holding each ambo, in draw order.
    void Indicizza()
    {
        // This is a counting sort. Slot k+1 first counts the cinquine of ambo k, and the prefix
        // sum turns those counts into start offsets. Each cinquina index is then written at its
        // ambo's next free slot, tracked in posto. Because cinquine_ is walked in order, each
        // range [inizioAmbo_[k], inizioAmbo_[k+1]) stays in draw order.
        inizioAmbo_.assign(NA + 1, 0);
        for (const Cinquina& c : cinquine_) PerOgniCoppia(c.N, [&](int k) { ++inizioAmbo_[static_cast<std::size_t>(k) + 1]; });
        for (std::size_t k = 0; k < NA; ++k) inizioAmbo_[k + 1] += inizioAmbo_[k];
        elenco_.resize(inizioAmbo_[NA]);
        std::vector<std::uint32_t> posto(inizioAmbo_.begin(), inizioAmbo_.end() - 1);
        for (std::uint32_t i = 0; i < cinquine_.size(); ++i)
            PerOgniCoppia(cinquine_[i].N, [&](int k) { elenco_[posto[static_cast<std::size_t>(k)]++] = i; });
    }
    template <class F>
    void PerOgniCinquinaDi(int k, F&& f) const
    {
        const auto kk = static_cast<std::size_t>(k);
        // Indicizza must have run first, or inizioAmbo_ is empty.
        for (std::uint32_t i = inizioAmbo_[kk]; i < inizioAmbo_[kk + 1]; ++i) f(cinquine_[elenco_[i]]);
    }

    // The row of pair k: every column but Abbinamenti and RSimultaneo.
    RigaCoppia Riga(int a, int b) const
    {
        const auto k = static_cast<std::size_t>(IndiceAmbo(a, b));
        RigaCoppia r;
        r.A = static_cast<std::uint8_t>(a);
        r.B = static_cast<std::uint8_t>(b);
        r.Ritardo = p_.Fine - ultimaUscita_[k];
        r.RitardoMassimo = ritardoMassimo_[k];
        r.Frequenza = frequenze_[k];
        // IC is the frequency per analysed draw times the current delay: 12 outings over 600
        // analysed draws with a delay of 50 give 1.0. With no analysed draws it is 0.
        r.IC = analizzate_ > 0 ? static_cast<double>(r.Frequenza) / static_cast<double>(analizzate_) * static_cast<double>(r.Ritardo) : 0.0;
        // Ties go to the higher wheel; every count 0 gives the Nazionale.
        r.ConteggioMigliore = -1;
        for (int w = 1; w <= 11; ++w) {
            const std::int32_t c = frequenzeRuota_[k * 12 + static_cast<std::size_t>(w)];
            // Starting at -1 with >= guarantees some wheel is always chosen and lets the later
            // wheel win every tie.
            if (c >= r.ConteggioMigliore) {
                r.ConteggioMigliore = c;
                r.RuotaMigliore = static_cast<std::uint8_t>(w);
            }
        }
        return r;
    }

    // A pair the delay pass does not look at: the whole period, never drawn.
    void SenzaRitardi(RigaCoppia& r) const
    {
        // It overrides what Riga computed: the delay and the longest delay become the period
        // length, and IC becomes 0.
        r.Ritardo = p_.Fine - p_.Inizio;
        r.RitardoMassimo = r.Ritardo;
        r.IC = 0;
    }

    std::int32_t Fine() const { return p_.Fine; }

private:
    ParametriQuaterna p_;
    std::int32_t analizzate_ = 0;
    std::vector<Cinquina> cinquine_;
    std::vector<std::int32_t> frequenze_;
    std::vector<std::int32_t> frequenzeRuota_;
    std::vector<std::int32_t> ultimaUscita_;
    std::vector<std::int32_t> ritardoMassimo_;
    std::vector<std::uint32_t> inizioAmbo_;
    std::vector<std::uint32_t> elenco_;
};

// The abbinamenti of one ambo: a count and a last simultaneous outing per pair, with the
// pairs touched, reset after each ambo.
class Abbinamenti {
public:
    // conta_ and ultima_ have one slot per ambo; toccate_ lists the slots with a nonzero count, so
    // Azzera clears only those.
    Abbinamenti() : conta_(NA), ultima_(NA) {}

    // A cinquina holding the ambo a-b: each pair of its other three numbers.
    void Aggiungi(const Cinquina& c, int a, int b)
    {
        std::array<std::uint8_t, 3> altri{};
        std::size_t m = 0;
        // c must hold both a and b, so exactly three numbers fill altri. They stay ascending
        // because c.N is sorted, so every pair passes the smaller number first.
        for (std::uint8_t x : c.N)
            if (x != a && x != b) altri[m++] = x;
        for (const auto& [i, j] : {std::pair{0, 1}, std::pair{0, 2}, std::pair{1, 2}}) {
            const auto k = static_cast<std::size_t>(IndiceAmbo(altri[static_cast<std::size_t>(i)], altri[static_cast<std::size_t>(j)]));
            // A pair's first count records it as touched. ultima_ is overwritten in draw order, so
            // it ends on the latest cinquina holding both.
            if (conta_[k]++ == 0) toccate_.push_back(static_cast<std::uint16_t>(k));
            ultima_[k] = c.Record;
        }
    }
    // The pairs touched, in pair order.
    const std::vector<std::uint16_t>& Toccate()
    {
        std::sort(toccate_.begin(), toccate_.end());
        return toccate_;
    }
    std::int32_t Di(std::size_t k) const { return conta_[k]; }
    std::int32_t UltimaDi(std::size_t k) const { return ultima_[k]; }
    void Azzera()
    {
        // ultima_ is left as is: a pair is read only after it is touched, and touching always
        // rewrites it.
        for (std::uint16_t k : toccate_) conta_[k] = 0;
        toccate_.clear();
    }

private:
    std::vector<std::int32_t> conta_;
    std::vector<std::int32_t> ultima_;
    std::vector<std::uint16_t> toccate_;
};

} // namespace

EsitoAmbo CercaAmbo(const std::vector<Archivi::RecordEstrazione>& estrazioni, const ParametriQuaterna& p,
                    const modSettaggi::FiltroRestrizioni& filtro, int n1, int n2)
{
    Periodo periodo(estrazioni, p, filtro);
    EsitoAmbo esito;
    esito.EstrazioniAnalizzate = periodo.Analizzate();
    // Only this ambo's cinquine are read: no index of every ambo.
    Abbinamenti abb;
    std::int32_t sortite = 0;
    for (const Cinquina& c : periodo.Cinquine()) {
        const bool uno = std::find(c.N.begin(), c.N.end(), n1) != c.N.end();
        if (!uno || std::find(c.N.begin(), c.N.end(), n2) == c.N.end()) continue;
        ++sortite;
        abb.Aggiungi(c, n1, n2);
    }
    esito.Ricercato = periodo.Riga(n1, n2);
    esito.Ricercato.Abbinamenti = sortite;
    // With no kept cinquina holding the ambo, its delays are replaced by the whole period.
    if (sortite == 0) periodo.SenzaRitardi(esito.Ricercato);
    for (std::uint16_t k : abb.Toccate()) {
        const auto [a, b] = Ambi::AmboDiIndice(k);
        RigaCoppia r = periodo.Riga(a, b);
        r.Abbinamenti = abb.Di(k);
        // RSimultaneo counts the draws from the last cinquina holding both the ambo and this pair
        // to the end of the period.
        r.RSimultaneo = periodo.Fine() - abb.UltimaDi(k);
        esito.Abbinati.push_back(r);
    }
    return esito;
}

EsitoTutti StatisticaTuttiGliAmbi(const std::vector<Archivi::RecordEstrazione>& estrazioni, const ParametriQuaterna& p,
                                  const modSettaggi::FiltroRestrizioni& filtro, const Avanzamento& avanzamento)
{
    Periodo periodo(estrazioni, p, filtro);
    // The index is built once, so each ambo reads only its own cinquine.
    periodo.Indicizza();
    EsitoTutti esito;
    esito.EstrazioniAnalizzate = periodo.Analizzate();
    Abbinamenti abb;
    std::int32_t numero = 0;
    for (int k = 0; k < NumeroAmbi; ++k) {
        esito.AmbiAnalizzati = k + 1;
        // The callback gets the ambo index and the total. A false answer returns the rows found so
        // far with Fermata set, and AmbiAnalizzati includes the ambo that was stopped.
        if (avanzamento && !avanzamento(k, NumeroAmbi)) {
            esito.Fermata = true;
            return esito;
        }
        const auto [a, b] = Ambi::AmboDiIndice(k);
        periodo.PerOgniCinquinaDi(k, [&](const Cinquina& c) { abb.Aggiungi(c, a, b); });
        std::int32_t massimo = 0;
        for (std::uint16_t t : abb.Toccate()) massimo = std::max(massimo, abb.Di(t));
        // Only abbinamenti that came out at least twice are listed, and only those at the maximum:
        // counts 3, 3, 2 list the two pairs at 3. Primo marks an ambo's first row, and Numero runs
        // across the whole result.
        if (massimo >= 2) {
            bool primo = true;
            for (std::uint16_t t : abb.Toccate()) {
                if (abb.Di(t) != massimo) continue;
                const auto [i, j] = Ambi::AmboDiIndice(t);
                RigaTutti r;
                static_cast<RigaCoppia&>(r) = periodo.Riga(i, j);
                r.Abbinamenti = massimo;
                r.RSimultaneo = periodo.Fine() - abb.UltimaDi(t);
                r.AmboA = static_cast<std::uint8_t>(a);
                r.AmboB = static_cast<std::uint8_t>(b);
                r.Primo = primo;
                r.Numero = ++numero;
                primo = false;
                esito.Righe.push_back(r);
            }
        }
        // The reset lets the next ambo start from zero counts.
        abb.Azzera();
    }
    return esito;
}

// ---- texts

std::string TestoCoppia(int a, int b) { return Formato::Zeri(a, 2) + "-" + Formato::Zeri(b, 2); }

std::string Conteggio(std::int32_t n) { return Formato::Chiocciole(std::to_string(n), 4); }

std::string TestoIC(double ic) { return Formato::Decimale(ic, 1, 4); }

std::string TestoRuotaMigliore(std::int32_t conteggio, int ruota)
{
    // The wheel is clamped to 0..11 before it indexes SigleRuote.
    return Formato::Chiocciole(std::to_string(conteggio), 5) + "  " + Lotto::SigleRuote[static_cast<std::size_t>(std::clamp(ruota, 0, 11))];
}

std::string TestoAmboRicercato(int a, int b) { return std::to_string(a) + "-" + std::to_string(b); }

// Only the first row of an ambo's block names the ambo; the rows after it show blanks.
std::string TestoAmboTutti(const RigaTutti& r) { return r.Primo ? "   " + TestoCoppia(r.AmboA, r.AmboB) : "  "; }

std::array<std::string, 8> CelleAbbinato(const RigaCoppia& r)
{
    return {TestoCoppia(r.A, r.B), Conteggio(r.Abbinamenti), Conteggio(r.Ritardo), Conteggio(r.RitardoMassimo),
            Conteggio(r.Frequenza), TestoIC(r.IC), TestoRuotaMigliore(r.ConteggioMigliore, r.RuotaMigliore),
            Conteggio(r.RSimultaneo)};
}

std::array<std::string, 7> CelleRicercato(const RigaCoppia& r)
{
    return {TestoAmboRicercato(r.A, r.B), Conteggio(r.Abbinamenti), Conteggio(r.Ritardo), Conteggio(r.RitardoMassimo),
            Conteggio(r.Frequenza), TestoIC(r.IC), TestoRuotaMigliore(r.ConteggioMigliore, r.RuotaMigliore)};
}

std::array<std::string, 10> CelleTutti(const RigaTutti& r)
{
    return {TestoAmboTutti(r), TestoCoppia(r.A, r.B), Conteggio(r.Abbinamenti), Conteggio(r.Ritardo),
            Conteggio(r.RitardoMassimo), Conteggio(r.Frequenza), TestoIC(r.IC),
            TestoRuotaMigliore(r.ConteggioMigliore, r.RuotaMigliore), Conteggio(r.RSimultaneo), Formato::Zeri(r.Numero, 5)};
}

RuoteScelte LeggiRuote(const std::array<bool, 12>& caselle)
{
    RuoteScelte s;
    for (std::size_t i = 0; i <= 11; ++i) {
        s.Ruote[i] = caselle[i];
        if (caselle[i]) s.Descrizione += " " + Lotto::SigleRuote[i];
    }
    // Box 0 turns on wheels 1..10 and replaces the listed description; box 11 stays as ticked and
    // only adds "+ NZ" to the text.
    if (caselle[0]) {
        for (std::size_t i = 1; i <= 10; ++i) s.Ruote[i] = true;
        s.Descrizione = caselle[11] ? " Tutte + NZ" : " Tutte";
    }
    return s;
}

} // namespace Quaterna
