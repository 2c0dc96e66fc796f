// The Codici search: a code takes the number drawn at one position index of the spia
// draw, combines it by "+", "-" or "x" fuori 90 with the three numbers of one row of
// the terzine table, and plays the three numbers it gives for an ambo or a terno on
// the play wheels during the colpi that follow.
//
// A code wins an occurrence when, on some play wheel and colpo, two (ambi) or exactly
// three (terni) of the wheel's numbers are among its forecast numbers. A wheel's numbers
// are distinct, so per occurrence the engine gathers the ambi (or terni) that came out
// in the window once, and a code then wins with ambi exactly when two of its distinct
// forecast numbers form one of them, with terni when its three distinct numbers do.
// Which colpo or wheel wins does not change the score. A wheel that repeats a number
// (only a damaged archive can hold one) is counted number by number instead.
#include <algorithm>
#include <array>
#include <atomic>
#include <cstdint>
#include <cstring>
#include <vector>

#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Parallelo.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "core/base/Classifica.h"
#include "core/builder/engines/Corsie.h"
#include "core/builder/engines/Motore.h"

namespace Costruttore {

namespace {

constexpr int Indici = 55;
constexpr int Righe = RigheTerzine;
constexpr int PerIndice = Righe * 3;   // the codes of one position index: operation, then row
constexpr int Codici = Indici * PerIndice;
constexpr char Segni[3] = {'+', '-', 'x'};

// F = base op table number, for every base and table number 0..90; "x" on a base of 45 or
// 90 forecasts the base itself.
struct TabelleOperazioni {
    std::array<std::array<std::array<std::uint8_t, 91>, 91>, 3> f{};
    TabelleOperazioni()
    {
        for (int b = 0; b <= 90; ++b)
            for (int t = 0; t <= 90; ++t) {
                const auto x = static_cast<std::int16_t>(b), y = static_cast<std::int16_t>(t);
                const auto ub = static_cast<std::size_t>(b), ut = static_cast<std::size_t>(t);
                f[0][ub][ut] = static_cast<std::uint8_t>(SommaFuori90(x, y));
                f[1][ub][ut] = static_cast<std::uint8_t>(DifferenzaFuori90(x, y));
                f[2][ub][ut] = static_cast<std::uint8_t>(b == 45 || b == 90 ? b : ProdottoFuori90(x, y));
            }
    }
};

const TabelleOperazioni& TabOperazioni()
{
    static const TabelleOperazioni t;
    return t;
}

// A table number as the codes read it: outside 0..90 it is no number (0), like a row never loaded.
std::uint8_t NumeroTabella(std::int16_t n) { return n >= 0 && n <= 90 ? static_cast<std::uint8_t>(n) : 0; }

// What came out in the play window of one occurrence.
class Finestra {
public:
    explicit Finestra(bool terni) : terni_(terni)
    {
        if (terni_) terno_.assign(91 * 91 * 91, 0);
        else ambo_.assign(91 * 91, 0);
    }

    // Gathers the colpi draws after d on the play wheels; false when nothing can win.
    bool Raccogli(const ContestoRicerca& c, std::int32_t d, const std::vector<int>& ruote)
    {
        for (const int k : segnati_) {
            if (terni_) terno_[static_cast<std::size_t>(k)] = 0;
            else ambo_[static_cast<std::size_t>(k)] = 0;
        }
        segnati_.clear();
        danneggiate_.clear();
        const ParametriRicerca& p = *c.Parametri;
        const std::int64_t fine = std::min<std::int64_t>(p.FinePeriodo, static_cast<std::int64_t>(d) + p.Colpi);
        for (std::int64_t e = static_cast<std::int64_t>(d) + 1; e <= fine; ++e) {
            const std::uint8_t* riga = c.Estrazioni->Riga(static_cast<std::int32_t>(e));
            for (const int w : ruote) {
                const std::uint8_t* cinque = riga + (w - 1) * 5;
                int n[5], k = 0;
                for (int i = 0; i < 5; ++i)
                    if (cinque[i] != 0) n[k++] = cinque[i];   // an empty number is never a hit
                for (int i = 1; i < k; ++i)   // five at most: sorted in place
                    for (int j = i; j > 0 && n[j - 1] > n[j]; --j) std::swap(n[j - 1], n[j]);
                bool ripetuto = false;
                for (int i = 1; i < k; ++i) ripetuto = ripetuto || n[i] == n[i - 1];
                if (ripetuto) {
                    danneggiate_.push_back(cinque);
                    continue;
                }
                if (terni_) {
                    for (int a = 0; a < k; ++a)
                        for (int b = 0; b < k; ++b)
                            for (int t = 0; t < k; ++t)
                                if (a != b && a != t && b != t) Segna(terno_, (n[a] * 91 + n[b]) * 91 + n[t]);
                } else {
                    for (int a = 0; a < k; ++a)
                        for (int b = 0; b < k; ++b)
                            if (a != b) Segna(ambo_, n[a] * 91 + n[b]);
                }
            }
        }
        return !segnati_.empty() || !danneggiate_.empty();
    }

    // Whether each row of the table wins, for the forecast numbers f[t] of its table
    // numbers t (one operation on one base): vinte[r - 1] for the rows 1..Righe.
    void Vinte(const std::uint8_t* __restrict f, const std::array<std::array<std::uint8_t, Righe>, 3>& colonne,
               std::uint8_t* __restrict vinte) const
    {
        const std::uint8_t* __restrict c0 = colonne[0].data();
        const std::uint8_t* __restrict c1 = colonne[1].data();
        const std::uint8_t* __restrict c2 = colonne[2].data();
        if (terni_) {
            // Every order of a drawn terno is marked; a forecast repeating a number is none of them.
            const std::uint8_t* __restrict t = terno_.data();
            for (int r = 0; r < Righe; ++r) vinte[r] = t[(f[c0[r]] * 91 + f[c1[r]]) * 91 + f[c2[r]]];
        } else {
            // Both orders of a drawn ambo are marked; a number with itself is no ambo.
            const std::uint8_t* __restrict a = ambo_.data();
            for (int r = 0; r < Righe; ++r) {
                const int x = f[c0[r]], y = f[c1[r]], z = f[c2[r]];
                vinte[r] = a[x * 91 + y] | a[x * 91 + z] | a[y * 91 + z];
            }
        }
        if (danneggiate_.empty()) return;
        for (int r = 0; r < Righe; ++r) {
            if (vinte[r]) continue;
            const int x = f[c0[r]], y = f[c1[r]], z = f[c2[r]];
            for (const std::uint8_t* cinque : danneggiate_) {
                int colpiti = 0;
                for (int i = 0; i < 5; ++i)
                    if (cinque[i] != 0 && (cinque[i] == x || cinque[i] == y || cinque[i] == z)) ++colpiti;
                if (terni_ ? colpiti == 3 : colpiti >= 2) vinte[r] = 1;
            }
        }
    }

private:
    void Segna(std::vector<std::uint8_t>& t, int k)
    {
        auto& x = t[static_cast<std::size_t>(k)];
        if (!x) {
            x = 1;
            segnati_.push_back(k);
        }
    }

    bool terni_;
    std::vector<std::uint8_t> ambo_, terno_;
    std::vector<int> segnati_;
    std::vector<const std::uint8_t*> danneggiate_;
};

// "3' su CA +45, +23, +27 (t.33)".
std::string Descrizione(int indice, int riga, int op, const TabellaTerzine& t)
{
    const std::string primo = std::string(" ") + Segni[op], altri = std::string(", ") + Segni[op];
    const auto& r = t[static_cast<std::size_t>(riga)];
    auto numero = [](std::int16_t n) { return Formato::Chiocciole(std::to_string(n), 2); };
    return std::to_string((indice - 1) % 5 + 1) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>((indice - 1) / 5 + 1)] +
           primo + numero(r[0]) + altri + numero(r[1]) + altri + numero(r[2]) + " (t." + std::to_string(riga) + ")";
}

// The 16-character code: position index, row, operation, "_", value, mask, spia position.
std::string Codice(const ParametriRicerca& p, int indice, int riga, int op, int valore, int posizioneSpia)
{
    PartiCodice parti;
    parti.Core = ScriviCoreCodici({indice, riga, Segni[op]});
    parti.Spia = valore;
    for (std::size_t i = 0; i < 5; ++i) parti.Maschera[i] = p.PosizioniScelte[i + 1];
    parti.Coda = posizioneSpia;
    return ScriviCodice(FormaCodice::Codici, parti);
}

// What the scan and the scoring of one spia value give (each value written by its own
// thread, on cache lines of its own).
struct alignas(64) EsitoValore {
    bool Completo = false;   // scanned and scored (to a stop seen inside it, when it keeps one)
    bool Fermato = false;    // a stop seen during the scoring ended the scan there
    std::vector<RigaUscita> Uscite;   // newest first
    int PosizioneSpia = 0;   // the last spia position its scan recorded, 0 none
    std::int32_t Occorrenze = 0;
    std::vector<Classifica::Voce> Migliori;   // the best 15 codes scoring above 0, best first
};

// Everything the codes of a run read, worked out once for the run.
struct Preparato {
    const TabellaTerzine* T = nullptr;
    bool terni = false;
    std::array<bool, 3> attive{};
    std::vector<int> ruote;
    // The table's numbers by column, rows 1..Righe from index 0, as the codes read them.
    std::array<std::array<std::uint8_t, Righe>, 3> colonne{};

    explicit Preparato(const ContestoRicerca& c)
    {
        const ParametriRicerca& p = *c.Parametri;
        static const TabellaTerzine vuota{};
        T = c.Terzine ? c.Terzine : &vuota;
        terni = p.Sorte == 3;
        for (std::size_t op = 0; op < 3; ++op) attive[op] = p.Operazioni[op];
        for (int w = 1; w <= 11; ++w)
            if (p.RuoteGioco[static_cast<std::size_t>(w)]) ruote.push_back(w);
        for (std::size_t riga = 1; riga <= Righe; ++riga)
            for (std::size_t k = 0; k < 3; ++k) colonne[k][riga - 1] = NumeroTabella((*T)[riga][k]);
    }
};

// The wins of the codes on one draw's occurrence, one bit a code: position index by
// position index, BytePerIndice bytes each, bit k of an index for its operation k / Righe
// and row k % Righe + 1. They depend on the draw alone (the window after it and the
// numbers at its position indexes), not on the spia value that occurred there.
constexpr int BytePerIndice = (PerIndice + 7) / 8;

struct VintiEstrazione {
    bool Nulla = true;               // nothing can win in the window
    std::vector<std::uint8_t> Bit;   // Indici x BytePerIndice
};

// The 0/1 bytes w[0..PerIndice) as bits, bit k % 8 of byte k / 8; the spare bits 0.
void Impacchetta(const std::uint8_t* w, std::uint8_t* bit)
{
    int k = 0;
#if defined(__SSE2__)
    for (; k + 16 <= PerIndice; k += 16) {
        const __m128i v = _mm_slli_epi16(_mm_loadu_si128(reinterpret_cast<const __m128i*>(w + k)), 7);
        const auto m = static_cast<std::uint32_t>(_mm_movemask_epi8(v));
        bit[k / 8] = static_cast<std::uint8_t>(m);
        bit[k / 8 + 1] = static_cast<std::uint8_t>(m >> 8);
    }
#endif
    std::fill(bit + k / 8, bit + BytePerIndice, 0);
    for (; k < PerIndice; ++k) bit[k / 8] = static_cast<std::uint8_t>(bit[k / 8] | (w[k] << (k % 8)));
}

// Works out the wins of draws, one draw at a time.
class CalcoloVinti {
public:
    CalcoloVinti(const ContestoRicerca& c, const Preparato& x)
        : c_(c), x_(x), finestra_(x.terni), vittorie_(static_cast<std::size_t>(PerIndice)),
          bitBase_(static_cast<std::size_t>(91) * BytePerIndice)
    {
    }

    void Calcola(std::int32_t d, VintiEstrazione& v)
    {
        v.Nulla = !finestra_.Raccogli(c_, d, x_.ruote);
        if (v.Nulla) return;
        ++valutate_;
        v.Bit.resize(static_cast<std::size_t>(Indici) * BytePerIndice);
        const std::uint8_t* riga = c_.Estrazioni->Riga(d);
        for (int indice = 1; indice <= Indici; ++indice) {
            // Codes whose position indexes hold the same number win alike.
            const auto base = static_cast<std::size_t>(riga[indice - 1]);
            std::uint8_t* bit = &bitBase_[base * BytePerIndice];
            if (calcolata_[base] != valutate_) {
                Valuta(static_cast<int>(base), bit);
                calcolata_[base] = valutate_;
            }
            std::copy(bit, bit + BytePerIndice, &v.Bit[static_cast<std::size_t>(indice - 1) * BytePerIndice]);
        }
    }

private:
    void Valuta(int base, std::uint8_t* bit)
    {
        std::uint8_t* w = vittorie_.data();
        const auto& F = TabOperazioni().f;
        for (std::size_t op = 0; op < 3; ++op) {
            std::uint8_t* wop = w + op * Righe;
            if (x_.attive[op]) finestra_.Vinte(F[op][static_cast<std::size_t>(base)].data(), x_.colonne, wop);
            else std::fill(wop, wop + Righe, 0);
        }
        Impacchetta(w, bit);
    }

    const ContestoRicerca& c_;
    const Preparato& x_;
    Finestra finestra_;
    std::vector<std::uint8_t> vittorie_;   // the wins of the base value in hand, a byte a code
    std::vector<std::uint8_t> bitBase_;    // the wins of each base value, a bit a code
    std::array<std::int32_t, 91> calcolata_{};   // the draw a base value's wins belong to
    std::int32_t valutate_ = 0;                  // draws worked out, to stamp the base values' wins
};

// The wins of the period's draws, shared by the spia values of a run on several threads:
// the first value that needs a draw's wins works them out and keeps them for the others;
// a value that finds them being worked out waits for them (one draw's work). Once the
// store is full, a value works out the draws not kept for itself.
class VintiCondivisi {
public:
    // Draws kept at most (about 20 KB each).
    static constexpr int Massimo = 3072;

    explicit VintiCondivisi(const ParametriRicerca& p)
        : inizio_(p.InizioPeriodo),
          voci_(static_cast<std::size_t>(std::max<std::int64_t>(0, static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo + 1)))
    {
    }

    // The wins of draw d, a draw of the period.
    const VintiEstrazione& Prendi(std::int32_t d, CalcoloVinti& calcolo, VintiEstrazione& propri)
    {
        Voce& v = voci_[static_cast<std::size_t>(d - inizio_)];
        for (;;) {
            int stato = v.Stato.load(std::memory_order_acquire);
            if (stato == Pronta) return v.Vinti;
            if (stato == InCorso) {
                v.Stato.wait(InCorso, std::memory_order_acquire);
                continue;
            }
            if (tenute_.load(std::memory_order_relaxed) >= Massimo) {
                calcolo.Calcola(d, propri);
                return propri;
            }
            if (!v.Stato.compare_exchange_strong(stato, InCorso, std::memory_order_acquire)) continue;
            tenute_.fetch_add(1, std::memory_order_relaxed);
            try {
                calcolo.Calcola(d, v.Vinti);
            } catch (...) {
                // Left to the next value that needs it.
                v.Stato.store(Libera, std::memory_order_release);
                v.Stato.notify_all();
                throw;
            }
            v.Stato.store(Pronta, std::memory_order_release);
            v.Stato.notify_all();
            return v.Vinti;
        }
    }

private:
    enum : int { Libera, InCorso, Pronta };
    struct Voce {
        std::atomic<int> Stato{Libera};
        VintiEstrazione Vinti;
    };
    std::int32_t inizio_;
    std::vector<Voce> voci_;
    std::atomic<int> tenute_{0};
};

// Sixteen 16-bit tallies side by side, and the mask of a lane comparison.
typedef std::uint16_t Sedici __attribute__((vector_size(32)));
typedef std::int16_t SediciConfronto __attribute__((vector_size(32)));

// The wins of one position index (BytePerIndice bytes of bits) added to its 16-bit tallies;
// it writes 8 x BytePerIndice tallies, the bits past PerIndice adding 0.
STELLVORO_KERNEL void SommaVinti(std::uint16_t* __restrict s, const std::uint8_t* __restrict bit)
{
    const Sedici pesi = {1, 2, 4, 8, 16, 32, 64, 128, 256, 512, 1024, 2048, 4096, 8192, 16384, 32768};
    for (int i = 0; i < BytePerIndice / 2; ++i) {
        const auto parola = static_cast<std::uint16_t>(bit[2 * i] | bit[2 * i + 1] << 8);
        Sedici a;
        std::memcpy(&a, s + 16 * i, sizeof a);
        const SediciConfronto vinto = (parola & pesi) != 0;   // -1 in the lanes of the bits set
        a -= reinterpret_cast<const Sedici&>(vinto);
        std::memcpy(s + 16 * i, &a, sizeof a);
    }
}

// Scans the period for the spia value v and scores every code on its occurrences.
// inizio() is polled first (false: nothing done, e stays incomplete); scansione(fatto,
// totale) at every draw; fermata() at each occurrence: when it says stop, with
// tieniParziale the value ends there and is ranked on what was scored (e.Fermato),
// otherwise it stays incomplete. contate(n): n more draws of the period passed.
// vinti(d) gives the wins of the occurrence on draw d.
template <class Inizio, class Scansione, class Fermata, class Contate, class Vinti>
void ValutaValore(const ContestoRicerca& c, int v, bool tieniParziale, EsitoValore& e, Inizio&& inizio,
                  Scansione&& scansione, Fermata&& fermata, Contate&& contate, Vinti&& vinti)
{
    if (!inizio()) return;
    const ParametriRicerca& p = *c.Parametri;
    const EstrazioniCaricate& E = *c.Estrazioni;
    // Scores by position index, operation and row: an occurrence adds at most 1 to each,
    // so they gather in 16-bit tallies (8 more for the last index's spare bits), moved
    // into the 32-bit scores before any could pass 65535.
    std::vector<std::int32_t> punti(static_cast<std::size_t>(Codici));
    std::vector<std::uint16_t> conti(static_cast<std::size_t>(Codici) + 8);
    std::int32_t inConti = 0;   // occurrences in the tallies
    auto scarica = [&] {
        for (std::size_t k = 0; k < punti.size(); ++k) {
            punti[k] += conti[k];
            conti[k] = 0;
        }
        inConti = 0;
    };

    const std::int64_t totale = p.PerSortite ? p.Sortite : static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo;
    std::int64_t passate = 0;   // draws of the period passed and not yet told
    for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d, ++passate) {
        // Stop pressed during the scan is seen at the next occurrence, as the first
        // poll of its scoring.
        scansione(p.PerSortite ? e.Occorrenze : p.FinePeriodo - d, totale);
        if (!EstrazioneDaEsaminare(c, d)) continue;
        if (p.PerSortite && e.Occorrenze >= p.Sortite) break;
        const std::uint8_t* riga = E.Riga(d);
        int ruota = 0, posizione = 0;
        for (int w = 1; w <= 11 && ruota == 0; ++w) {
            if (!p.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
            int pos = 0;
            if (SpiaSullaRuota(p, riga + (w - 1) * 5, v, pos)) {
                ruota = w;
                posizione = pos;
            }
        }
        if (ruota == 0) continue;
        if (posizione > 0) e.PosizioneSpia = posizione;
        ++e.Occorrenze;
        e.Uscite.push_back(RigaOccorrenza(c, d, ruota, v, posizione));
        contate(passate);
        passate = 0;
        if (fermata()) {
            if (!tieniParziale) return;
            e.Fermato = true;
            break;
        }
        const VintiEstrazione& w = vinti(d);
        if (w.Nulla) continue;
        if (inConti == 65535) scarica();
        ++inConti;
        for (std::size_t i = 0; i < static_cast<std::size_t>(Indici); ++i)
            SommaVinti(&conti[i * PerIndice], &w.Bit[i * BytePerIndice]);
    }
    contate(passate);
    scarica();

    // The best codes scoring above 0: the value's cut-off, set when it is listed, keeps a
    // prefix of them.
    Classifica::Selezione migliori(15);
    for (int k = 0; k < Codici; ++k) {
        const std::int32_t punteggio = punti[static_cast<std::size_t>(k)];
        if (punteggio <= 0) continue;
        // Listing order: position index, row, operation.
        const int op = k % PerIndice / Righe, riga = k % Righe;
        migliori.Aggiungi({punteggio, 0, k / PerIndice * PerIndice + riga * 3 + op});
    }
    e.Migliori = migliori.Ordinate();
    e.Completo = true;
}

// The merge of the values in order: the cut-off (it may carry over from the value before),
// the listing and transfer, the parking of each value's best with every value in turn.
class Elenco {
public:
    Elenco(const ContestoRicerca& c, const Preparato& x) : p_(*c.Parametri), x_(x) {}

    void Aggiungi(int v, EsitoValore& e)
    {
        for (auto& u : e.Uscite) r_.Uscite.push_back(std::move(u));
        if (e.PosizioneSpia > 0) posizioneSpia_ = e.PosizioneSpia;
        occorrenze_ = e.Occorrenze;
        if (x_.terni) taglio_ = 0;
        else if (p_.IndiceMensileScelto == 22) taglio_ = TaglioPerFasce(occorrenze_, taglio_);
        else taglio_ = 2;
        std::vector<Classifica::Voce> ordinate;
        for (const auto& m : e.Migliori)
            if (m.Presenze > taglio_) ordinate.push_back(m);
        const std::size_t m = p_.TuttiINumeri || p_.SoloIndiceMensile ? Classifica::PariAlPrimo(ordinate, 15)
                                                                      : Classifica::Primi(ordinate, 15);
        for (std::size_t i = 0; i < m; ++i) {
            const auto k = static_cast<int>(ordinate[i].Indice);
            const int indice = k / PerIndice + 1, rigaT = k % PerIndice / 3 + 1, op = k % 3;
            RisultatoAlgoritmo a;
            a.Testo = Descrizione(indice, rigaT, op, *x_.T);
            a.SottoVoci[0] = Formato::Chiocciole(std::to_string(occorrenze_), 4);
            a.SottoVoci[1] = Formato::Chiocciole(std::to_string(ordinate[i].Presenze), 5);
            a.SottoVoci[2] = PercentualePresenze(ordinate[i].Presenze, occorrenze_);
            a.SottoVoci[3] = p_.SoloIndiceMensile ? "--" : Formato::Chiocciole(std::to_string(v), 2);
            a.Codice = Codice(p_, indice, rigaT, op, v, posizioneSpia_);
            lista2_.push_back(std::move(a));
        }
        // With every value in turn each value keeps its best code aside.
        if (p_.TuttiINumeri && !lista2_.empty()) {
            lista3_.push_back(lista2_.front());
            lista2_.clear();
        }
    }

    // The end of the run; interrotto: the stop came at the start of a value.
    RisultatoRicerca Fine(const ContestoRicerca& c, bool interrotto, bool parziale)
    {
        RisultatoRicerca r = std::move(r_);
        r.Interrotto = interrotto;
        r.Parziale = parziale || interrotto;
        // Rows in record order (each value's scan found them newest first).
        OrdinaPerRecord(r.Uscite);
        r.Parcheggiati = lista3_;
        if (r.Interrotto) {
            r.Risultati = std::move(lista2_);
            return r;
        }
        if (p_.TuttiINumeri) {
            // The kept codes, one a value, back in the result list by value.
            r.Risultati = std::move(lista3_);
        } else {
            r.Risultati = std::move(lista2_);
            r.Sortite = p_.TestoSortite + Formato::ConSegno(occorrenze_);
            r.Parziale = false;   // the occurrence count replaces "Elaborazione parziale"
        }
        Previsione(r, c.Estrazioni->NumeroArchivio(), p_.Colpi);
        return r;
    }

private:
    const ParametriRicerca& p_;
    const Preparato& x_;
    RisultatoRicerca r_;   // the rows gathered
    std::vector<RisultatoAlgoritmo> lista2_, lista3_;
    int posizioneSpia_ = 0;   // the last spia position recorded in the run
    int taglio_ = 0;
    std::int32_t occorrenze_ = 0;
};

// The draws that the scans of the values from SpiaDa to SpiaA reach as occurrences,
// newest first: the draws the scan looks at where a value stands on a search wheel (by
// sortite, within each value's first occurrences). Without sortite each draw stands alone,
// and runs of draws are looked at on the run's threads.
std::vector<std::int32_t> EstrazioniDaValutare(const ContestoRicerca& c)
{
    const ParametriRicerca& p = *c.Parametri;
    const EstrazioniCaricate& E = *c.Estrazioni;
    const int valori = std::max(0, p.SpiaA - p.SpiaDa + 1);
    // Whether value i stands on a search wheel of draw d.
    auto sullaRuota = [&](std::int32_t d, int i) {
        const std::uint8_t* riga = E.Riga(d);
        for (int w = 1; w <= 11; ++w) {
            int pos = 0;
            if (p.RuoteRicerca[static_cast<std::size_t>(w)] && SpiaSullaRuota(p, riga + (w - 1) * 5, p.SpiaDa + i, pos))
                return true;
        }
        return false;
    };
    std::vector<std::int32_t> r;
    if (!p.PerSortite) {
        const auto estrazioni = static_cast<std::size_t>(std::max(0, p.FinePeriodo - p.InizioPeriodo + 1));
        std::vector<std::uint8_t> presa(estrazioni, 0);   // by record from the period's start
        constexpr std::size_t PerRun = 64;
        Parallelo::PerOgni(
            (estrazioni + PerRun - 1) / PerRun, c.Thread,
            [&](std::size_t k, Parallelo::Segnale&) {
                for (std::size_t j = k * PerRun; j < std::min(estrazioni, (k + 1) * PerRun); ++j) {
                    const auto d = p.InizioPeriodo + static_cast<std::int32_t>(j);
                    if (!EstrazioneDaEsaminare(c, d)) continue;
                    for (int i = 0; i < valori && !presa[j]; ++i) presa[j] = sullaRuota(d, i) ? 1 : 0;
                }
            },
            [](std::int64_t) { return true; }, c.IntervalloAvanzamento);
        for (std::size_t j = estrazioni; j > 0; --j)
            if (presa[j - 1]) r.push_back(p.InizioPeriodo + static_cast<std::int32_t>(j - 1));
        return r;
    }
    std::vector<std::int32_t> occorrenze(static_cast<std::size_t>(valori), 0);
    for (std::int32_t d = p.FinePeriodo; d >= p.InizioPeriodo; --d) {
        if (!EstrazioneDaEsaminare(c, d)) continue;
        bool presa = false;
        for (int i = 0; i < valori; ++i) {
            std::int32_t& n = occorrenze[static_cast<std::size_t>(i)];
            if (n >= p.Sortite) continue;
            if (sullaRuota(d, i)) {
                ++n;
                presa = true;
            }
        }
        if (presa) r.push_back(d);
    }
    return r;
}

// With every value in turn: the wins of the draws the values reach are worked out on the
// run's threads first, each draw once; then the values are scanned and scored on the
// run's threads (adding those wins up) and merged in value order. A stop during either
// stage closes the run: the values finished
// before the one in hand are listed, the value in hand adds nothing (as stopped before its
// first occurrence was scored), the end-of-run steps follow with "Elaborazione parziale".
RisultatoRicerca TuttiINumeri(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    const Preparato x(c);
    std::vector<EsitoValore> esiti(static_cast<std::size_t>(std::max(0, p.SpiaA - p.SpiaDa + 1)));
    const std::int64_t periodo = std::max<std::int64_t>(0, static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo + 1);
    const int valori = static_cast<int>(esiti.size());
    const std::int64_t totale = periodo * valori;
    auto sorveglia = [&](std::int64_t fatto) { return !avanzamento || avanzamento(fatto, totale); };
    auto annuncia = [&](std::size_t k) { AnnunciaFase(c, FaseAnalisi(p.SpiaDa + static_cast<int>(k), valori)); };

    // The wins of the draws the values will score, worked out first on every thread (as
    // many as the store keeps, newest first), within the first value's stage: the values
    // then only add them up.
    if (valori > 0) annuncia(0);
    VintiCondivisi condivisi(p);
    const auto estrazioni = EstrazioniDaValutare(c);
    const std::size_t tenute = std::min<std::size_t>(estrazioni.size(), VintiCondivisi::Massimo);
    const std::size_t pezzi = std::min<std::size_t>(tenute, static_cast<std::size_t>(Parallelo::Thread(c.Thread)) * 8);
    const bool pronte = Parallelo::PerOgni(
        pezzi, c.Thread,
        [&](std::size_t k, Parallelo::Segnale& s) {
            CalcoloVinti calcolo(c, x);
            VintiEstrazione propri;
            for (std::size_t i = k; i < tenute; i += pezzi) {
                if (!s.Continua()) return;
                condivisi.Prendi(estrazioni[i], calcolo, propri);
            }
        },
        [&](std::int64_t) { return sorveglia(0); }, c.IntervalloAvanzamento);
    if (!pronte) return Elenco(c, x).Fine(c, false, true);

    std::size_t inMano = 0;
    const std::size_t tenuti = Parallelo::PerOgniInOrdine(
        esiti.size(), c.Thread,
        [&](std::size_t i, Parallelo::Segnale& s) {
            EsitoValore& e = esiti[i];
            CalcoloVinti calcolo(c, x);
            VintiEstrazione propri;
            ValutaValore(
                c, p.SpiaDa + static_cast<int>(i), false, e, [&s] { return s.Continua(); },
                [](std::int64_t, std::int64_t) {}, [&s] { return !s.Continua(); }, [&s](std::int64_t n) { s.Fatti(n); },
                [&](std::int32_t d) -> const VintiEstrazione& { return condivisi.Prendi(d, calcolo, propri); });
            return e.Completo;
        },
        [&](std::size_t k) {
            if (k != inMano) annuncia(inMano = k);
        },
        sorveglia, c.IntervalloAvanzamento);

    Elenco elenco(c, x);
    for (std::size_t i = 0; i < tenuti; ++i) {
        elenco.Aggiungi(p.SpiaDa + static_cast<int>(i), esiti[i]);
        esiti[i] = {};
    }
    return elenco.Fine(c, false, tenuti < esiti.size());
}

} // namespace

RisultatoRicerca CercaAlgoritmiCodici(const ContestoRicerca& c, const Avanzamento& avanzamento)
{
    const ParametriRicerca& p = *c.Parametri;
    if (p.TuttiINumeri) return TuttiINumeri(c, avanzamento);
    // One value (a fixed one, or 1 with "Solo indice mensile"): the stop check at its start
    // ends the run at once; a stop during its scoring lets it be listed and closes the run.
    const Preparato x(c);
    Cadenza avanti(avanzamento, c.IntervalloAvanzamento);
    const std::int64_t totale = p.PerSortite ? p.Sortite : static_cast<std::int64_t>(p.FinePeriodo) - p.InizioPeriodo;
    Elenco elenco(c, x);
    CalcoloVinti calcolo(c, x);
    VintiEstrazione vinti;
    bool fermato = false;
    for (int v = p.SpiaDa; v <= p.SpiaA && !fermato; ++v) {
        EsitoValore e;
        ValutaValore(
            c, v, true, e,
            [&] {
                if (!avanti.Subito(0, totale)) return false;
                AnnunciaFase(c, FaseAnalisi(v));
                return true;
            },
            [&](std::int64_t fatto, std::int64_t t) { avanti(fatto, t); }, [&] { return avanti.Fermata(); },
            [](std::int64_t) {},
            [&](std::int32_t d) -> const VintiEstrazione& {
                calcolo.Calcola(d, vinti);
                return vinti;
            });
        if (!e.Completo) return elenco.Fine(c, true, true);
        AnnunciaFase(c, FaseOrdinamento(v));
        elenco.Aggiungi(v, e);
        fermato = e.Fermato;
    }
    return elenco.Fine(c, false, fermato);
}

} // namespace Costruttore
