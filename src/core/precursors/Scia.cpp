/*
 * Runs the reverse precursor trail on the archives and turns its results into the cells of the two
 * lists. CalcolaScia loads the draws from the earliest record any window needs up to the last
 * archived one, builds per-number occurrence sets, picks the targets, and ranks each target's
 * precursors: numbers through InsiemiScia, pairs through AmbiPerRecord. It orders the detection
 * rows as the list sorts them and takes the first 20. It then marks what came out in the
 * verification window and keeps the targets with a ranked precursor among it. Their delays and
 * shares become the verification rows. The free functions build the cell texts and rows shared
 * with the formations trail.
 */
#include "core/precursors/Scia.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "core/archive/Archivi.h"
#include "core/base/Classifica.h"
#include "core/base/Formato.h"
#include "core/base/IndiceAmbi.h"
#include "core/base/Parallelo.h"
#include "core/precursors/InsiemiScia.h"

namespace Precursori {

namespace {

// Builds one list cell; text columns pass Testuale as the value, so they carry no figure to sort
// on.
CellaScia Cella(std::string testo, double valore, bool grassetto, int colore)
{
    CellaScia c;
    c.Testo = std::move(testo);
    c.Valore = valore;
    c.Grassetto = grassetto;
    c.Colore = colore;
    return c;
}

// NaN marks a cell with no figure; OrdineDecrescente sends such cells after every cell with a
// figure.
constexpr double Testuale = std::numeric_limits<double>::quiet_NaN();

// One verified target: its row in the detection list, its precursors present.
struct Presente {
    // Index into the detection rows, and so also into bersagli, presenze and Classifiche.
    int riga;
    std::vector<PrecursoreScia> precursori;
};

// The pair precursors of every valid draw of the table: those of two allowed positions
// (consecutive ones only with ambi uniti), as pair numbers 1..4005.
class AmbiPerRecord {
public:
    // Flattens every record's pair precursors into ambi_, so that the pairs of record r are
    // ambi_[inizio_[r - primo_]] up to inizio_[r - primo_ + 1]. Invalid records still push a
    // boundary (an empty range), so indexing by record stays exact. The width is capped at 32
    // because positions is a 32-bit mask. Example: a draw with allowed positions 0, 1, 2 gives the
    // pairs (0,1), (0,2), (1,2); with uniti only (0,1) and (1,2).
    AmbiPerRecord(const EstrazioniScia& e, std::uint32_t posizioni, bool uniti) : primo_(e.Primo())
    {
        const int larghezza = std::min(e.Larghezza(), 32);
        // One boundary per record plus the leading 0.
        inizio_.reserve(static_cast<std::size_t>(std::max(0, e.Ultimo() - e.Primo() + 2)));
        inizio_.push_back(0);
        for (std::int32_t r = e.Primo(); r <= e.Ultimo(); ++r) {
            if (e.Valida(r)) {
                const std::uint8_t* n = e.Numeri(r);
                for (int i = 0; i < larghezza; ++i) {
                    // Skips positions outside the mask and empty places (number 0).
                    if (!((posizioni >> i) & 1U) || !n[i]) continue;
                    for (int j = i + 1; j < larghezza; ++j) {
                        if (uniti && j != i + 1) break;
                        if (((posizioni >> j) & 1U) && n[j]) {
                            const int k = NumeroAmbo(n[i], n[j]);
                            if (k) ambi_.push_back(static_cast<std::uint16_t>(k));
                        }
                    }
                }
            }
            inizio_.push_back(static_cast<std::uint32_t>(ambi_.size()));
        }
    }

    // Count of each pair k (element k) for the target's occurrences T: per draw q, the
    // occurrences whose window of P records holds q, added to the pairs of q.
    std::vector<std::int32_t> Conteggi(const InsiemeRecord& T, int P) const
    {
        // Element k counts pair k; element 0 stays unused.
        std::vector<std::int32_t> c(static_cast<std::size_t>(Ambi::NumeroAmbi) + 1, 0);
        const std::vector<std::int32_t> occorrenze = T.Records();
        if (occorrenze.empty() || P <= 0) return c;
        // da is the earliest record any occurrence's window reaches, never below the table's first
        // record; a is the last record before the last occurrence.
        const std::int32_t da = std::max(primo_, occorrenze.front() - P), a = occorrenze.back() - 1;
        if (a < da) return c;
        // Difference array over da..a+1, one slot larger so the -1 at o - da fits for the last
        // occurrence. Example: P = 3, occurrences 10 and 12 give windows 7..9 and 9..11. The
        // running sum over 7..11 is 1,1,2,1,1, so the pairs of record 9 are added twice.
        std::vector<std::int32_t> differenze(static_cast<std::size_t>(a - da + 2), 0);
        for (std::int32_t o : occorrenze) {
            const std::int32_t inizio = std::max(da, o - P);
            // An occurrence at or before da has no record in its window and adds nothing.
            if (o - 1 < inizio) continue;
            ++differenze[static_cast<std::size_t>(inizio - da)];
            --differenze[static_cast<std::size_t>(o - da)];
        }
        std::int32_t finestre = 0;
        for (std::int32_t q = da; q <= a; ++q) {
            finestre += differenze[static_cast<std::size_t>(q - da)];
            if (!finestre) continue;
            const auto i = static_cast<std::size_t>(q - primo_);
            // Each pair of draw q gains the number of target occurrences whose window holds q.
            for (std::uint32_t x = inizio_[i]; x < inizio_[i + 1]; ++x) c[ambi_[x]] += finestre;
        }
        return c;
    }

private:
    // Record number of the first entry of inizio_.
    std::int32_t primo_;
    // Offsets into ambi_, one more than the records covered.
    std::vector<std::uint32_t> inizio_;
    // Pair numbers 1..4005 of each record, record after record.
    std::vector<std::uint16_t> ambi_;
};

// Pairs each kept number with its count, keeping the rank order of migliori.
std::vector<PrecursoreScia> ConConteggi(const std::vector<int>& migliori, const std::array<std::int32_t, 91>& conteggi)
{
    std::vector<PrecursoreScia> v;
    v.reserve(migliori.size());
    for (int p : migliori) v.push_back({p, conteggi[static_cast<std::size_t>(p)]});
    return v;
}

// Longest and current delay of the records `uscite` (ascending) counted from `inizio`
// to the last archived draw `ultimo`: the longest run of draws without the target that
// ended with an appearance, and the draws since its last appearance.
std::pair<std::int32_t, std::int32_t> Ritardi(const std::vector<std::int32_t>& uscite, std::int32_t inizio,
                                              std::int32_t ultimo)
{
    // ultima starts one before inizio, so the gap before the first appearance counts too. Example:
    // inizio 100, uscite {103, 110}, ultimo 120: the gaps are 3 and 6, so the result is storico 6
    // and attuale 10. With no appearances the result is storico 0 and attuale ultimo - inizio + 1.
    std::int32_t ultima = inizio - 1, storico = 0;
    for (std::int32_t r : uscite) {
        storico = std::max(storico, r - 1 - ultima);
        ultima = r;
    }
    return {storico, ultimo - ultima};
}

} // namespace

int NumeroAmbo(int a, int b)
{
    // Sorting the pair first makes the order of a and b irrelevant. Zero, out-of-range or equal
    // numbers give 0, which callers treat as no pair.
    if (a > b) std::swap(a, b);
    if (a < 1 || b > 90 || a == b) return 0;
    return Ambi::IndiceAmbo(a, b) + 1;
}

std::string NomeAmbo(int k)
{
    if (k < 1 || k > Ambi::NumeroAmbi) return {};
    const auto [a, b] = Ambi::AmboDiIndice(k - 1);
    // Both numbers are written with two digits: 5 and 17 give "05-17".
    const char t[6] = {static_cast<char>('0' + a / 10), static_cast<char>('0' + a % 10), '-', static_cast<char>('0' + b / 10),
                       static_cast<char>('0' + b % 10), 0};
    return t;
}

std::vector<PrecursoreScia> AmbiMigliori(const std::vector<std::int32_t>& conteggi, int K)
{
    std::vector<PrecursoreScia> v;
    // Only pairs counted at least once become candidates; element 0 is skipped.
    for (std::size_t k = 1; k < conteggi.size(); ++k)
        if (conteggi[k] > 0) v.push_back({static_cast<int>(k), conteggi[k]});
    const auto prima = [](const PrecursoreScia& x, const PrecursoreScia& y) {
        // Higher count first; among equal counts the higher pair number.
        return x.Conteggio != y.Conteggio ? x.Conteggio > y.Conteggio : x.Precursore > y.Precursore;
    };
    // A negative K keeps nothing; a K above the candidates keeps them all.
    const std::size_t n = std::min(v.size(), static_cast<std::size_t>(std::max(K, 0)));
    std::partial_sort(v.begin(), v.begin() + static_cast<std::ptrdiff_t>(n), v.end(), prima);
    v.resize(n);
    return v;
}

std::string TestoAmbata(int n) { return Formato::Chiocciole(std::to_string(n), 5); }
std::string TestoAmboRilevazione(int a, int b)
{
    return Formato::Chiocciole(std::to_string(a), 4) + " - " + Formato::Chiocciole(std::to_string(b), 2);
}
std::string TestoAmboVerifica(int a, int b)
{
    return Formato::Chiocciole(std::to_string(a), 2) + " - " + Formato::Chiocciole(std::to_string(b), 2);
}
std::string TestoPresenze(std::int32_t n) { return Formato::Chiocciole(" " + std::to_string(n), 4); }
std::string TestoPercentuale2(double quota) { return Formato::Chiocciole(Formato::Decimale(quota * 100, 1, 2) + "%", 7); }
std::string TestoPercentuale1(double quota) { return Formato::Chiocciole(Formato::Decimale(quota * 100, 1, 1) + "%", 6); }
double FiguraMostrata(const std::string& testo) { return Formato::NumeroDelTesto(testo); }

std::string DescrizioneVerifica(const std::string& da, const std::string& a)
{
    return "Verifica presenze precursori dal " + da + " al " + a;
}

std::string DescrizioneRilevazione(const std::string& da, const std::string& a, const std::string& precedenti)
{
    return "Rilevazione precursori dal " + da + " al " + a + " nei " + precedenti + " colpi precedenti";
}

std::vector<int> OrdineDecrescente(const std::vector<RigaScia>& righe, int colonna)
{
    // Starts from the identity, so stable_sort leaves rows with equal figures in the order they
    // were added.
    std::vector<int> ordine(righe.size());
    for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = static_cast<int>(i);
    auto valore = [&](int i) {
        const auto& celle = righe[static_cast<std::size_t>(i)].Celle;
        return colonna < static_cast<int>(celle.size()) ? celle[static_cast<std::size_t>(colonna)].Valore : Testuale;
    };
    std::stable_sort(ordine.begin(), ordine.end(), [&](int a, int b) {
        const double va = valore(a), vb = valore(b);
        // A figure sorts before NaN, and two NaNs are equivalent, which keeps the comparison a
        // strict weak ordering.
        if (std::isnan(va) || std::isnan(vb)) return !std::isnan(va) && std::isnan(vb);   // no figure: last
        return va > vb;
    });
    return ordine;
}

std::vector<int> PrecursoriMigliori(const std::array<std::int32_t, 91>& conteggi, int K)
{
    using namespace Classifica;
    // Every number 1..90 is offered, zero counts included. The number is stored as 90 - p and
    // mapped back when the ranking is read out.
    Selezione s(static_cast<std::size_t>(std::clamp(K, 0, 90)));
    for (int p = 1; p <= 90; ++p) s.Aggiungi(Voce{conteggi[static_cast<std::size_t>(p)], 0, 90 - p});
    std::vector<int> migliori;
    for (const Voce& v : s.Ordinate()) migliori.push_back(90 - static_cast<int>(v.Indice));
    return migliori;
}

RigaScia RigaRilevazione(const std::string& bersaglio, bool numerico, double valoreBersaglio, std::int32_t presenze,
                         const std::vector<int>& migliori, const std::array<std::int32_t, 91>& conteggi,
                         std::string etichetta)
{
    // Number precursors: pairs each kept number with its count and delegates with ambi false.
    return RigaRilevazione(bersaglio, numerico, valoreBersaglio, presenze, ConConteggi(migliori, conteggi), false,
                           std::move(etichetta));
}

RigaScia RigaRilevazione(const std::string& bersaglio, bool numerico, double valoreBersaglio, std::int32_t presenze,
                         const std::vector<PrecursoreScia>& migliori, bool ambi, std::string etichetta)
{
    // 64-bit sum, so adding many counts cannot overflow.
    std::int64_t somma = 0;
    std::string elenco;
    for (const PrecursoreScia& p : migliori) {
        somma += p.Conteggio;
        elenco += ambi ? NomeAmbo(p.Precursore) + ", " : Formato::Chiocciole(std::to_string(p.Precursore), 3) + " -";
    }
    // Drops the trailing separator: the ", " after the last pair, or the final '-' after the last
    // number.
    if (!elenco.empty()) elenco.resize(elenco.size() - (ambi ? 2 : 1));
    // Mean share of the occurrences the kept precursors preceded. Example: counts summing to 120,
    // 50 presences and 4 precursors give 120 / 50 / 4 = 0.6, shown as 60%. No precursors or no
    // presences give 0.
    const double quota = migliori.empty() || presenze == 0
                             ? 0.0
                             : static_cast<double>(somma) / presenze / static_cast<double>(migliori.size());
    const std::string percentuale = TestoPercentuale2(quota);
    RigaScia r;
    r.Celle = {Cella(bersaglio, numerico ? valoreBersaglio : Testuale, true, ColoreBlu),
               Cella(TestoPresenze(presenze), presenze, true, ColoreVerde), Cella(elenco, Testuale, false, -1),
               Cella(percentuale, FiguraMostrata(percentuale), true, ColoreRosso)};
    r.Etichetta = std::move(etichetta);
    return r;
}

RigaScia RigaVerifica(const std::string& bersaglio, bool numerico, double valoreBersaglio,
                      const std::vector<int>& presenti, const std::string& separatore, std::int32_t ritardoStorico,
                      std::int32_t ritardoAttuale, int S, std::int32_t presenze, double quota, std::string etichetta)
{
    std::string elenco;
    for (std::size_t i = 0; i < presenti.size(); ++i)
        elenco += (i ? separatore : "") + Formato::Chiocciole(std::to_string(presenti[i]), 2);
    return RigaVerifica(bersaglio, numerico, valoreBersaglio, presenti.size(), elenco, ritardoStorico, ritardoAttuale, S,
                        presenze, quota, std::move(etichetta));
}

RigaScia RigaVerifica(const std::string& bersaglio, bool numerico, double valoreBersaglio, std::size_t quanti,
                      const std::string& elenco, std::int32_t ritardoStorico, std::int32_t ritardoAttuale, int S,
                      std::int32_t presenze, double quota, std::string etichetta)
{
    const std::string percentuale = TestoPercentuale1(quota);
    RigaScia r;
    // The current delay is green once it exceeds S, red otherwise.
    r.Celle = {
        Cella(bersaglio, numerico ? valoreBersaglio : Testuale, true, ColoreBlu),
        Cella(Formato::Chiocciole(std::to_string(quanti), 3) + " (" + elenco + ")", Testuale, false, -1),
        Cella(Formato::Chiocciole(std::to_string(ritardoStorico), 5), ritardoStorico, true, -1),
        Cella(Formato::Chiocciole(std::to_string(ritardoAttuale), 5), ritardoAttuale, true,
              ritardoAttuale > S ? ColoreVerde : ColoreRosso),
        Cella(TestoPresenze(presenze), presenze, true, -1),
        Cella(percentuale, FiguraMostrata(percentuale), true, ColoreRosso)};
    r.Etichetta = std::move(etichetta);
    return r;
}

RisultatoScia CalcolaScia(const Archivi::ArchivioLotto& lotto, const Archivi::ArchivioSuperEnalotto& super,
                          const OpzioniScia& o)
{
    RisultatoScia ris;
    // Last record of the chosen source; delays are counted up to it.
    const std::int32_t N = UltimoRecord(o.Fonte, lotto, super);
    // P is at least 0; K and S are at least 1.
    const int P = std::max(o.Precedenti, 0), K = std::max(o.Precursori, 1), S = std::max(o.Successivi, 1);
    const std::int32_t V = o.Verifica;
    // The verification window never reaches below the first record.
    const std::int32_t primoVerifica = std::max<std::int32_t>(1, V - S + 1);
    const bool ambi = o.PrecursoriAmbi;
    ris.EstrazioneInizio = o.Inizio;
    ris.EstrazioneFine = o.Fine;
    ris.EstrazioneVerifica = V;
    ris.NumeroPrecedenti = P;
    ris.IntestazioneRilevazione = o.Ambo ? "  Ambo" : "Ambata";
    ris.IntestazioneVerifica = o.Ambo ? "Ambo" : "Ambata";
    ris.ColonnaOrdineRilevazione = o.OrdinePercentuale ? 3 : 1;
    auto data = [&](std::int32_t r) { return DataRecord(o.Fonte, lotto, super, r); };
    ris.DescrizioneStatistica = DescrizioneRilevazione(data(o.Inizio), data(o.Fine), o.TestoPrecedenti);

    // First record to load: low enough for the windows before the period and for the verification
    // window. Example: Inizio 500, P 6, V 480, S 6 give min(494, 475, 500) = 475.
    const std::int32_t da = std::max<std::int32_t>(1, std::min({o.Inizio - P, primoVerifica, o.Inizio}));
    const EstrazioniScia e = EstrazioniScia::Crea(o.Fonte, lotto, super, o.Ruota, da, N);
    const InsiemiScia insiemi(e);
    const int larghezza = std::min(e.Larghezza(), 32);
    // Mask of all usable positions; width 32 is handled apart, because shifting a 32-bit value by
    // 32 is undefined.
    const std::uint32_t tutte = larghezza >= 32 ? ~std::uint32_t{0} : (std::uint32_t{1} << larghezza) - 1;
    const std::uint32_t posizioni = o.Posizioni & tutte;

    // ---- detection
    std::array<InsiemeRecord, 91> W, Nt;
    for (int n = 1; n <= 90; ++n) {
        // Number precursors only. With every position allowed the prebuilt sighting window is
        // used; otherwise the window is built from p's occurrences at the allowed positions.
        if (!ambi)
            W[static_cast<std::size_t>(n)] = posizioni == tutte ? insiemi.FinestraAvvistamento(n, P)
                                                                : InsiemiScia::Finestra(insiemi.Occorrenze(n, posizioni), P);
        // Target occurrences inside the period, at any position.
        Nt[static_cast<std::size_t>(n)] = insiemi.Occorrenze(n).Tagliato(o.Inizio, o.Fine);
    }
    std::unique_ptr<AmbiPerRecord> ambiRecord;
    if (ambi) ambiRecord = std::make_unique<AmbiPerRecord>(e, posizioni, o.AmbiUniti);
    auto classifica = [&](const InsiemeRecord& T) {
        if (ambi) return AmbiMigliori(ambiRecord->Conteggi(T, P), K);
        const auto c = InsiemiScia::Conteggi(T, W);
        return ConConteggi(PrecursoriMigliori(c, K), c);
    };
    auto sel = [&](int n) { return o.Selezionati[static_cast<std::size_t>(n)]; };
    std::vector<std::pair<int, int>> bersagli;     // per row: the number (b = 0) or the pair
    std::vector<std::int32_t> presenze;            // per row
    std::vector<InsiemeRecord> occorrenze;         // per row
    if (!o.Ambo) {
        for (int t = 1; t <= 90; ++t) {
            const std::int32_t pres = Nt[static_cast<std::size_t>(t)].Conta();
            // A ticked number needs at least 2 presences to become a target; a pair needs at least
            // 6 (below).
            if (!sel(t) || pres < 2) continue;
            bersagli.emplace_back(t, 0);
            presenze.push_back(pres);
            occorrenze.push_back(Nt[static_cast<std::size_t>(t)]);
        }
    } else {
        for (int a = 1; a <= 89; ++a) {
            if (!sel(a)) continue;
            for (int b = a + 1; b <= 90; ++b) {
                if (!sel(b)) continue;
                // The draws holding both numbers of the pair.
                InsiemeRecord ab = Nt[static_cast<std::size_t>(a)] & Nt[static_cast<std::size_t>(b)];
                const std::int32_t pres = ab.Conta();
                if (pres < 6) continue;
                bersagli.emplace_back(a, b);
                presenze.push_back(pres);
                occorrenze.push_back(std::move(ab));
            }
        }
    }
    // The targets are independent: their rankings are spread over the cores where they are
    // costly (pair precursors) or many (the pairs of ticked numbers).
    ris.Classifiche.resize(bersagli.size());
    // Each task writes only its own slot of Classifiche, which was sized beforehand, and reads
    // only shared data that no task changes.
    Parallelo::PerOgni(
        bersagli.size(), (ambi && bersagli.size() > 16) || bersagli.size() > 500 ? 0 : 1,
        [&](std::size_t i, Parallelo::Segnale&) { ris.Classifiche[i] = classifica(occorrenze[i]); }, {});
    for (std::size_t i = 0; i < bersagli.size(); ++i) {
        const auto [a, b] = bersagli[i];
        if (b == 0)
            ris.Rilevazione.push_back(
                RigaRilevazione(TestoAmbata(a), true, a, presenze[i], ris.Classifiche[i], ambi, std::to_string(a)));
        else
            ris.Rilevazione.push_back(RigaRilevazione(TestoAmboRilevazione(a, b), false, 0, presenze[i], ris.Classifiche[i],
                                                      ambi, std::to_string(a) + "-" + std::to_string(b)));
    }
    const auto ordine = OrdineDecrescente(ris.Rilevazione, ris.ColonnaOrdineRilevazione);
    // The first 20 rows in the order the list shows them are the targets to verify.
    ris.Bersagli.assign(ordine.begin(), ordine.begin() + static_cast<std::ptrdiff_t>(std::min<std::size_t>(20, ordine.size())));

    // ---- verification: every number, or every pair of positions, of the window's draws
    ris.DescrizioneVerifica = DescrizioneVerifica(data(primoVerifica), data(V));
    // Indexed by number (0..90) or by pair precursor (0..4005).
    std::vector<char> visto(ambi ? static_cast<std::size_t>(Ambi::NumeroAmbi) + 1 : 91, 0);
    for (std::int32_t r = primoVerifica; r <= V; ++r) {
        const Maschera90& m = e.MascheraVerifica(r);
        if (m.Vuota()) continue;
        if (!ambi) {
            for (int n = 1; n <= 90; ++n)
                if (m.Contiene(n)) visto[static_cast<std::size_t>(n)] = 1;
            continue;
        }
        const std::uint8_t* n = e.Numeri(r);
        // With pair precursors, every pair of the verification draw counts here, whatever the
        // allowed positions. Empty places give pair 0, which is cleared below.
        for (int i = 0; i < e.Larghezza(); ++i)
            for (int j = i + 1; j < e.Larghezza(); ++j) visto[static_cast<std::size_t>(NumeroAmbo(n[i], n[j]))] = 1;
    }
    visto[0] = 0;

    std::vector<Presente> presenti;
    for (int riga : ris.Bersagli) {
        Presente p{riga, {}};
        for (const PrecursoreScia& x : ris.Classifiche[static_cast<std::size_t>(riga)])
            if (visto[static_cast<std::size_t>(x.Precursore)]) p.precursori.push_back(x);
        if (!p.precursori.empty()) presenti.push_back(std::move(p));
    }
    // Most precursors present first, then the higher number (pair: first number, then second).
    std::stable_sort(presenti.begin(), presenti.end(), [&](const Presente& x, const Presente& y) {
        if (x.precursori.size() != y.precursori.size()) return x.precursori.size() > y.precursori.size();
        // Equal counts put the higher target first: for numbers the number (second is 0), for
        // pairs the first number, then the second.
        return bersagli[static_cast<std::size_t>(x.riga)] > bersagli[static_cast<std::size_t>(y.riga)];
    });
    if (presenti.size() > 20) presenti.resize(20);

    for (const Presente& p : presenti) {
        const auto [a, b] = bersagli[static_cast<std::size_t>(p.riga)];
        const std::int32_t pres = presenze[static_cast<std::size_t>(p.riga)];
        // The draws of the target from the period's start to the last archived draw.
        std::vector<std::int32_t> uscite;
        // The scan runs from the period's start to the last archived draw, past the period's end.
        for (std::int32_t r = o.Inizio; r <= N; ++r) {
            const bool esce = b == 0 ? e.Maschera(r).Contiene(a)
                                     : e.MascheraVerifica(r).Contiene(a) && e.MascheraVerifica(r).Contiene(b);
            if (esce) uscite.push_back(r);
        }
        const auto [storico, attuale] = Ritardi(uscite, o.Inizio, N);
        std::int64_t somma = 0;
        std::string elenco;
        const std::string separatore = ambi ? ", " : b == 0 ? " - " : "-";
        for (const PrecursoreScia& x : p.precursori) {
            somma += x.Conteggio;
            elenco += (elenco.empty() ? "" : separatore) +
                      (ambi ? NomeAmbo(x.Precursore) : Formato::Chiocciole(std::to_string(x.Precursore), 2));
        }
        // pres is at least 2 for every target and p.precursori is never empty here, so neither
        // divisor is zero.
        const double quota = static_cast<double>(somma) / pres / static_cast<double>(p.precursori.size());
        const auto& riga = ris.Rilevazione[static_cast<std::size_t>(p.riga)];
        // The verification row reuses the detection row's label, so both lists name the target
        // alike.
        ris.Verifica.push_back(RigaVerifica(b == 0 ? TestoAmbata(a) : TestoAmboVerifica(a, b), b == 0, a, p.precursori.size(),
                                            elenco, storico, attuale, S, pres, quota, riga.Etichetta));
    }
    return ris;
}

} // namespace Precursori
