/*
 * Runs the reverse precursor trail over a table of formations and builds its detection and
 * verification rows. PreparaPeriodo first copies each number's occurrence set and window set for
 * the period into flat 64-bit words, plus a per-record mask of window numbers. Each block of 512
 * formations then runs on its own task: Presenze builds the formation's presence set F, and
 * ContaSparso or ContaDenso counts the precursors over F, whichever costs less. Rows are merged in
 * table order. The verification then ranks the listed formations with ClassificaPresenti and
 * computes their delays and I.C. from InsiemiScia::AlmenoK.
 */
#include "core/precursors/SciaFormazioni.h"

#include <algorithm>
#include <bit>

#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/engines/Corsie.h"
#include "core/precursors/InsiemiScia.h"

namespace Precursori {

namespace {

constexpr std::int32_t Blocco = 512;   // formations per task

// The period's sets as flat words: word i of number n at [n * parole + i].
struct Periodo {
    // Words in the period; zero when the period is empty, and every loop below then runs no times.
    std::size_t parole = 0;
    std::vector<std::uint64_t> occorrenze;   // O(n) within the period
    std::vector<std::uint64_t> finestre;     // W(x) within the period
    // Indexed by record within the period as word * 64 + bit. The same index is used for
    // occorrenze and finestre bits.
    std::vector<Maschera90> maschere;        // per record of the period's words: its window's numbers
    // ContaSparso costs about presences × bitMedi, and CalcolaSciaFormazioni compares that with
    // ContaDenso's 90 × parole.
    double bitMedi = 0;                      // numbers in a window, on average over the period's draws
};

Periodo PreparaPeriodo(const InsiemiScia& insiemi, std::int32_t inizio, std::int32_t fine, int P)
{
    Periodo p;
    // parole stays 0 here, so callers see an empty period with no special case.
    if (fine < inizio) return p;   // a period that ends before it starts holds no draw
    const std::int32_t primo = insiemi.Estrazioni().Primo();
    // Words are counted from the archive's first record, so the period's words line up with the
    // archived sets' words. For example, inizio − primo = 100 and fine − primo = 300 give da = 1,
    // a = 4 and parole = 4.
    const std::size_t da = static_cast<std::size_t>(inizio - primo) / 64;
    const std::size_t a = static_cast<std::size_t>(fine - primo) / 64;
    p.parole = a - da + 1;
    // Sized 91 so that number n indexes its own row directly. Row 0 stays zero.
    p.occorrenze.assign(91 * p.parole, 0);
    p.finestre.assign(91 * p.parole, 0);
    p.maschere.assign(p.parole * 64, Maschera90{});
    std::int64_t bit = 0;
    for (int n = 1; n <= 90; ++n) {
        const auto o = insiemi.Occorrenze(n).Tagliato(inizio, fine);
        const auto w = InsiemiScia::Finestra(insiemi.Occorrenze(n), P).Tagliato(inizio, fine);
        for (std::size_t i = 0; i < p.parole; ++i) {
            p.occorrenze[n * p.parole + i] = o.Parole()[da + i];
            const std::uint64_t parola = w.Parole()[da + i];
            p.finestre[n * p.parole + i] = parola;
            // Clears the lowest set bit on each pass, so each record in n's window gets n in its
            // mask exactly once.
            for (std::uint64_t v = parola; v; v &= v - 1) p.maschere[i * 64 + std::countr_zero(v)].Metti(n);
            bit += std::popcount(parola);
        }
    }
    // Divided by the number of draws, with a floor of 1.
    p.bitMedi = static_cast<double>(bit) / std::max<std::int32_t>(1, fine - inizio + 1);
    return p;
}

// F(f): the records where at least k of the formation's numbers came out, word by word
// (almeno[j] holds the records with at least j of the numbers read so far).
STELLVORO_POPCNT
std::int32_t Presenze(const Periodo& p, const std::uint8_t* numeri, int m, int k, std::uint64_t* F)
{
    // Precondition: k is 1..5, the range ControllaParametriFormazioni allows, because almeno holds
    // six counters.
    std::int64_t conta = 0;
    for (std::size_t i = 0; i < p.parole; ++i) {
        std::uint64_t almeno[6] = {~std::uint64_t{0}, 0, 0, 0, 0, 0};
        for (int j = 0; j < m; ++j) {
            const std::uint64_t x = p.occorrenze[numeri[j] * p.parole + i];
            // t runs downward so almeno[t − 1] still holds the value from before this number, and
            // each number is counted once per record. For example, with k = 2 and numbers a, b, c:
            // after b, almeno[2] = a&b; after c it also gains (a|b)&c.
            for (int t = std::min(j + 1, k); t >= 1; --t) almeno[t] |= almeno[t - 1] & x;
        }
        // When m < k, almeno[k] never gets set and F is empty.
        F[i] = almeno[k];
        conta += __builtin_popcountll(F[i]);
    }
    return static_cast<std::int32_t>(conta);
}

STELLVORO_POPCNT
void ContaDenso(const Periodo& p, const std::uint64_t* F, std::array<std::int32_t, 91>& conteggi)
{
    // Skips F's empty words at both ends, so only the span that holds presences is ANDed against
    // the 90 window rows.
    std::size_t da = 0, a = p.parole;
    while (da < a && F[da] == 0) ++da;
    while (a > da && F[a - 1] == 0) --a;
    // conteggi[0] is left untouched; only numbers 1..90 are written.
    for (std::size_t x = 1; x <= 90; ++x) {
        const std::uint64_t* w = p.finestre.data() + x * p.parole;
        std::int64_t c = 0;
        for (std::size_t i = da; i < a; ++i) c += __builtin_popcountll(F[i] & w[i]);
        conteggi[x] = static_cast<std::int32_t>(c);
    }
}

// Adds one for every window number of every presence record, so it costs about presences × numbers
// per window rather than 90 × words.
void ContaSparso(const Periodo& p, const std::uint64_t* F, std::array<std::int32_t, 91>& conteggi)
{
    conteggi.fill(0);
    for (std::size_t i = 0; i < p.parole; ++i)
        for (std::uint64_t v = F[i]; v; v &= v - 1) {
            const Maschera90& m = p.maschere[i * 64 + std::countr_zero(v)];
            for (int h = 0; h < 2; ++h)
                for (std::uint64_t b = m.parte[h]; b; b &= b - 1) ++conteggi[1 + h * 64 + std::countr_zero(b)];
        }
}

// A listed formation: its row and what the verification reads of it.
struct Elencata {
    std::int32_t f;
    // The kept precursors from PrecursoriMigliori, in its order; the verification keeps only the
    // ones that were drawn.
    std::vector<int> migliori;
    RigaScia riga;
};

} // namespace

std::vector<std::int32_t> ClassificaPresenti(const std::vector<std::pair<std::int32_t, int>>& presenti)
{
    // The largest count of kept precursors present. When it is 0, no formation is ranked.
    int massimo = 0;
    for (const auto& [f, c] : presenti) massimo = std::max(massimo, c);
    std::vector<std::pair<int, std::int32_t>> chiavi;   // (count, formation)
    if (massimo == 0) return {};
    for (const auto& [f, c] : presenti)
        if (c == massimo) chiavi.emplace_back(c, f);
    for (int sotto = 1; sotto <= 2; ++sotto) {
        // Widening stops once six are ranked or when the top count is 3 or less.
        if (chiavi.size() >= 6 || massimo <= 3) break;
        std::size_t aggiunte = 0;
        for (const auto& [f, c] : presenti) {
            if (c == massimo - sotto) {
                chiavi.emplace_back(c, f);
                ++aggiunte;
            }
            // chiavi has already grown by each addition, so each addition weighs twice here. For
            // example, with 2 ranked at 5, the pass at 4 adds two: 3 + 1 = 4, then 4 + 2 = 6 > 5,
            // and it stops.
            if (chiavi.size() + aggiunte > 5) break;
        }
    }
    // Sorting descending on (count, formation) puts the highest count first and, on a tie, the
    // higher formation index first.
    std::sort(chiavi.begin(), chiavi.end(), std::greater<>());
    std::vector<std::int32_t> ordine;
    for (std::size_t i = 0; i < chiavi.size() && i < 20; ++i) ordine.push_back(chiavi[i].second);
    return ordine;
}

std::string TestoPresenzeFormazione(FonteScia fonte, std::int32_t n)
{
    // The SuperEnalotto gets its own presence text; every other source is padded to four
    // characters.
    return fonte == FonteScia::SuperEnalotto ? TestoPresenze(n) : Formato::Chiocciole(std::to_string(n), 4);
}

std::string TestoIC(std::optional<double> ic)
{
    // Shows one decimal in four characters, or "N.D." when the I.C. could not be computed.
    return ic ? Formato::Chiocciole(Formato::Decimale(*ic, 1, 1), 4) : "N.D.";
}

std::optional<RifiutoParametro> ControllaParametriFormazioni(std::int64_t precedenti, std::int64_t precursori,
                                                             std::int64_t successivi, std::int64_t presenze,
                                                             std::int64_t numeriInFormazione)
{
    // Checks run in field order and the first failure wins; Campo is the index of the field to
    // focus.
    if (precedenti < 1) return RifiutoParametro{"Inserire il numero di estrazioni precedenti nelle quali cercare i precursori!", 0};
    if (precursori < 1) return RifiutoParametro{"Inserire il numero di precursori!", 1};
    if (successivi < 1) return RifiutoParametro{"Inserire il numero di colpi successivi da analizzare!", 2};
    if (presenze < 1) return RifiutoParametro{"Inserire il numero di presenze minime (almeno una)!", 3};
    // The upper bound of 5 matches the six counters in Presenze.
    if (numeriInFormazione < 1 || numeriInFormazione > 5)
        return RifiutoParametro{"Inserire il minimo di numeri da considerare nella formazione! (max 5)", 4};
    return std::nullopt;
}

std::string AvvisoFormazioniPiccole(const ConteggioDimensioni& perDimensione, int numeriInFormazione)
{
    // The names are loaded once per process.
    static const NomiDimensioni nomi = CaricaNomiFormazioni();
    std::string testo;
    // Lists only the sizes below k that the table actually holds, capped at the largest formation
    // size.
    for (int k = 1; k < numeriInFormazione && k <= MassimoNumeriFormazione; ++k) {
        if (perDimensione[k] <= 0) continue;
        if (testo.empty()) testo = "Attenzione! Non verranno considerati\r\n";
        testo += nomi[k] + " ";
    }
    if (!testo.empty()) testo += "\r\n\r\nConfermi ?";
    return testo;
}

RisultatoSciaFormazioni CalcolaSciaFormazioni(const Archivi::ArchivioLotto& lotto,
                                              const Archivi::ArchivioSuperEnalotto& super,
                                              const TabellaFormazioni& tabella, const OpzioniSciaFormazioni& o,
                                              const Avanzamento& avanzamento)
{
    RisultatoSciaFormazioni esito;
    RisultatoScia& ris = esito.Scia;
    const std::int32_t N = UltimoRecord(o.Fonte, lotto, super);
    // P may be 0 (empty windows); T is kept within 1..90 and S is at least 1.
    const int P = std::max(o.Precedenti, 0), T = std::clamp(o.Precursori, 1, 90), S = std::max(o.Successivi, 1);
    const int k = o.NumeriInFormazione, M = o.Presenze;
    const std::int32_t V = o.Verifica;
    // The S draws ending at V. For example, V = 1000 and S = 5 give 996..1000, clamped so the
    // range never starts before record 1.
    const std::int32_t primoVerifica = std::max<std::int32_t>(1, V - S + 1);
    ris.EstrazioneInizio = o.Inizio;
    ris.EstrazioneFine = o.Fine;
    ris.EstrazioneVerifica = V;
    ris.NumeroPrecedenti = P;
    ris.IntestazioneRilevazione = o.Fonte == FonteScia::DieciELotto ? "Ambata" : "Formazione";
    ris.IntestazioneVerifica = "Formazione";
    ris.ColonnaOrdineRilevazione = o.OrdinePercentuale ? 3 : 1;
    auto data = [&](std::int32_t r) { return DataRecord(o.Fonte, lotto, super, r); };

    // The first record any step reads: the window before the period's first draw, the verification
    // range, or the period itself.
    const std::int32_t da = std::max<std::int32_t>(1, std::min({o.Inizio - P, primoVerifica, o.Inizio}));
    const EstrazioniScia e = EstrazioniScia::Crea(o.Fonte, lotto, super, o.Ruota, da, std::max(N, o.Fine));
    const InsiemiScia insiemi(e);
    const Periodo periodo = PreparaPeriodo(insiemi, o.Inizio, o.Fine, P);

    // ---- detection, block by block over the cores
    const std::int32_t quante = tabella.Quante();
    // Rounds up. For example, 1300 formations give 3 blocks, the last covering 1024..1299.
    const std::size_t blocchi = static_cast<std::size_t>((quante + Blocco - 1) / Blocco);
    // One list per block, so tasks never push to a shared vector.
    std::vector<std::vector<Elencata>> elencate(blocchi);
    // Each index is written by only the task that owns its block. Formations smaller than k keep
    // 0.
    std::vector<std::int32_t> presenze(static_cast<std::size_t>(quante), 0);
    const double costoDenso = 90.0 * static_cast<double>(periodo.parole);
    const bool finito = Parallelo::PerOgni(
        blocchi, o.Thread,
        [&](std::size_t b, Parallelo::Segnale& segnale) {
            // Each task has its own scratch set and counts, reused for every formation.
            std::vector<std::uint64_t> F(periodo.parole);
            std::array<std::int32_t, 91> conteggi{};
            const std::int32_t fine = std::min<std::int32_t>(quante, static_cast<std::int32_t>(b + 1) * Blocco);
            for (std::int32_t f = static_cast<std::int32_t>(b) * Blocco; f < fine; ++f) {
                if (!segnale.Continua()) return;
                const int m = tabella.Dimensione(f);
                if (m < k) continue;
                const std::int32_t pres = Presenze(periodo, tabella.Numeri(f), m, k, F.data());
                presenze[static_cast<std::size_t>(f)] = pres;
                if (pres < M) continue;
                // Picks the cheaper count. For example, with 4 words the dense cost is 360; with
                // 40 window numbers per draw on average, 8 presences (320) go sparse and 9 (360)
                // go dense.
                if (pres * periodo.bitMedi < costoDenso) ContaSparso(periodo, F.data(), conteggi);
                else ContaDenso(periodo, F.data(), conteggi);
                Elencata el{f, PrecursoriMigliori(conteggi, T), {}};
                el.riga = RigaRilevazione(TestoFormazione(tabella, f, true), false, 0, pres, el.migliori, conteggi,
                                          std::to_string(f));
                el.riga.Celle[1].Testo = TestoPresenzeFormazione(o.Fonte, pres);
                elencate[b].push_back(std::move(el));
            }
            // Reports the whole block as done, including formations that were skipped.
            segnale.Fatti(fine - static_cast<std::int32_t>(b) * Blocco);
        },
        [&](std::int64_t fatto) { return !avanzamento || avanzamento(fatto, quante); }, o.IntervalloAvanzamento);
    if (!finito) {
        // A stopped run returns no rows and no presences, only Fermata.
        esito = RisultatoSciaFormazioni{};
        esito.Fermata = true;
        return esito;
    }
    esito.PresenzeFormazioni = std::move(presenze);
    ris.DescrizioneStatistica = DescrizioneRilevazione(data(o.Inizio), data(o.Fine), o.TestoPrecedenti);
    std::vector<Elencata> tutte;
    for (auto& blocco : elencate)
        for (auto& el : blocco) tutte.push_back(std::move(el));
    ris.Rilevazione.reserve(tutte.size());
    // With no listed formation, the verification is neither described nor built.
    if (tutte.empty()) return esito;

    // ---- verification
    ris.DescrizioneVerifica = DescrizioneVerifica(data(primoVerifica), data(V));
    Maschera90 visto;
    for (std::int32_t r = primoVerifica; r <= V; ++r)
        if (e.Valida(r)) visto |= e.Maschera(r);
    std::vector<std::pair<std::int32_t, int>> presenti;   // (formation, precursors present), table order
    std::vector<std::vector<int>> elenchi(tutte.size());
    for (std::size_t i = 0; i < tutte.size(); ++i) {
        for (int x : tutte[i].migliori)
            if (visto.Contiene(x)) elenchi[i].push_back(x);
        presenti.emplace_back(tutte[i].f, static_cast<int>(elenchi[i].size()));
    }
    // One less than the number of draws in the period, so a single-draw period gives no I.C.
    const std::int32_t totale = o.Fine - o.Inizio;
    for (std::int32_t f : ClassificaPresenti(presenti)) {
        const auto it = std::lower_bound(tutte.begin(), tutte.end(), f,
                                         [](const Elencata& el, std::int32_t g) { return el.f < g; });
        const std::size_t i = static_cast<std::size_t>(it - tutte.begin());
        std::vector<int> numeri(tabella.Numeri(f), tabella.Numeri(f) + tabella.Dimensione(f));
        const auto uscite = insiemi.AlmenoK(numeri, k).Tagliato(o.Inizio, N).Records();
        // ultima starts just before the period, so the gap before the first presence also counts
        // toward storico. For example, Inizio = 100 and presences 103 and 110 give gaps 3 and 6,
        // so storico = 6.
        std::int32_t ultima = o.Inizio - 1, storico = 0;
        for (std::int32_t r : uscite) {
            storico = std::max(storico, r - 1 - ultima);
            ultima = r;
        }
        // With no presence, ritardo is N − Inizio + 1. For example, N = 120 after a last presence
        // at 110 gives 10; frequency 2 over totale 20 then gives I.C. = 2 / 20 × 10 = 1.0.
        const std::int32_t ritardo = N - ultima, frequenza = static_cast<std::int32_t>(uscite.size());
        std::optional<double> ic;
        if (totale != 0) ic = static_cast<double>(frequenza) / totale * ritardo;
        std::string elenco;
        for (int x : elenchi[i]) elenco += (elenco.empty() ? "" : " - ") + Formato::Chiocciole(std::to_string(x), 2);
        const std::string testoIC = TestoIC(ic);
        RigaScia r;
        // NaN marks a cell that has text only and no value to sort by.
        constexpr double Testuale = std::numeric_limits<double>::quiet_NaN();
        r.Celle = {CellaScia{TestoFormazione(tabella, f, false), Testuale, true, ColoreBlu},
                   CellaScia{elenco, Testuale, false, -1},
                   CellaScia{Formato::Chiocciole(std::to_string(storico), 5), double(storico), true, -1},
                   CellaScia{Formato::Chiocciole(std::to_string(ritardo), 5), double(ritardo), true,
                             S < ritardo ? ColoreVerde : ColoreRosso},
                   CellaScia{Formato::Chiocciole(std::to_string(frequenza), 4), double(frequenza), true, -1},
                   CellaScia{testoIC, FiguraMostrata(testoIC), false, -1}};
        r.Etichetta = std::to_string(f);
        ris.Verifica.push_back(std::move(r));
    }
    // Detection rows go out in table order, after the verification has read its own data from
    // tutte.
    for (auto& el : tutte) ris.Rilevazione.push_back(std::move(el.riga));
    return esito;
}

} // namespace Precursori
