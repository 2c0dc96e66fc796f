#pragma once
// The reverse trail of precursors on ticked numbers, and its verification.
//
// Over the period the trail finds every valid draw holding a target (a ticked number,
// or a pair of ticked numbers) and looks at the P records just before it: every number
// drawn there is a precursor of that occurrence, counted once however often it came out,
// and a record without numbers still uses up a place. Per target it counts how many
// occurrences each number preceded, keeps the K most frequent (then the higher number,
// zero counts filling the ranks from 90 down) and lists the target with its presences,
// its kept precursors and the mean share of its occurrences they preceded. The first 20
// targets in the list's order are verified: those with kept precursors drawn in the S
// draws ending at the verification draw are listed with the precursors present, their
// longest and current delay from the period's start to the last archived draw, their
// presences and the mean share of the precursors present.
//
// The counts are bitsets of records (InsiemiScia): the presences of t are |N(t)|, the
// occurrences of t that p preceded |N(t) ∩ W(p)|, those of the pair a, b
// |N(a) ∩ N(b) ∩ W(p)|.
//
// Two options generalise the precursors (their defaults give the trail above): the draw
// positions at which a precursor may stand (W(p) is then built from the occurrences of p
// at those positions), and pairs as precursors. A pair precursor is the unordered pair of
// two numbers at allowed positions i < j of a window draw (with "ambi uniti" only
// j = i + 1), counted at every window draw it stands in. Its count for a target is the
// sum, over the draws q holding the pair, of the target's occurrences whose window holds
// q: a difference array over the occurrences gives that number per draw, and one pass
// over the draws adds it to their pairs. Pair precursors are numbered 1..4005 (the
// program's pair numbering + 1); candidates are the pairs counted at least once.
#include <array>
#include <cstdint>
#include <limits>
#include <memory>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "core/precursors/EstrazioniScia.h"
#include "core/precursors/Formazioni.h"

namespace Precursori {

// Colours of the cells, 0xRRGGBB; -1 keeps the list's own.
inline constexpr int ColoreBlu = 0x000080;
inline constexpr int ColoreVerde = 0x008000;
inline constexpr int ColoreRosso = 0x800000;

// The text of a cell: its own, or one that many rows share and no row copies (a
// formation's name, read from a file, can run to megabytes). It reads as a string wherever
// the text is shown, compared, saved or printed.
class TestoCella {
public:
    TestoCella() = default;
    TestoCella(std::string testo) : proprio_(std::move(testo)) {}
    TestoCella(const char* testo) : proprio_(testo) {}
    TestoCella(std::shared_ptr<const std::string> condiviso)
    {
        if (condiviso) condiviso_ = std::move(condiviso);
    }
    TestoCella& operator=(std::string testo)
    {
        condiviso_.reset();
        proprio_ = std::move(testo);
        return *this;
    }

    const std::string& Testo() const { return condiviso_ ? *condiviso_ : proprio_; }
    operator const std::string&() const { return Testo(); }
    // The shared text, or null for a text of its own.
    const std::shared_ptr<const std::string>& Condiviso() const { return condiviso_; }

    bool empty() const { return Testo().empty(); }
    std::size_t size() const { return Testo().size(); }
    const char* c_str() const { return Testo().c_str(); }
    std::size_t find(std::string_view s, std::size_t da = 0) const { return Testo().find(s, da); }

    friend bool operator==(const TestoCella& a, const TestoCella& b) { return a.Testo() == b.Testo(); }
    friend bool operator==(const TestoCella& a, const std::string& b) { return a.Testo() == b; }
    friend bool operator==(const TestoCella& a, const char* b) { return a.Testo() == b; }
    friend std::string operator+(const TestoCella& a, const std::string& b) { return a.Testo() + b; }
    friend std::string operator+(const std::string& a, const TestoCella& b) { return a + b.Testo(); }
    friend std::string operator+(const TestoCella& a, const char* b) { return a.Testo() + b; }
    friend std::string operator+(const char* a, const TestoCella& b) { return a + b.Testo(); }
    friend std::ostream& operator<<(std::ostream& o, const TestoCella& t) { return o << t.Testo(); }

private:
    std::string proprio_;
    std::shared_ptr<const std::string> condiviso_;
};

struct CellaScia {
    TestoCella Testo;
    // The figure the cell shows, by which its column sorts; NaN in a text column.
    double Valore = std::numeric_limits<double>::quiet_NaN();
    bool Grassetto = false;
    int Colore = -1;
};

struct RigaScia {
    std::vector<CellaScia> Celle;
    // The target: "12" for a number, "7-12" for a pair (a formation's numbers in the
    // formations trail).
    std::string Etichetta;
};

// What a trail run on numbers and one on formations are both given: the draws, the period
// and the verification, the look-back, the precursors kept and the list's order.
struct OpzioniComuniScia {
    FonteScia Fonte = FonteScia::Lotto;
    int Ruota = 1;                           // Lotto: 1..11
    std::int32_t Inizio = 1, Fine = 1;       // the period, records found by the date lookups
    std::int32_t Verifica = 1;               // the verification draw V
    int Precedenti = 6;                      // P
    int Precursori = 5;                      // K (T over formations)
    int Successivi = 6;                      // S
    bool OrdinePercentuale = false;          // "Ordina per % dei precursori"
    std::string TestoPrecedenti = "6";       // txtPrecedenti as typed, for the description
};

struct OpzioniScia : OpzioniComuniScia {
    bool Ambo = false;
    std::array<bool, 91> Selezionati{};      // the ticked numbers
    // Where a precursor may stand: bit p - 1 for the draw's position p (all by default).
    std::uint32_t Posizioni = ~std::uint32_t{0};
    bool PrecursoriAmbi = false;             // pairs of numbers as precursors
    bool AmbiUniti = false;                  // pair precursors from consecutive positions only
};

// A kept precursor of a target: a number 1..90, or a pair 1..4005 with pair precursors,
// and how many of the target's occurrences it preceded (pairs: how many times).
struct PrecursoreScia {
    int Precursore = 0;
    std::int32_t Conteggio = 0;
    bool operator==(const PrecursoreScia&) const = default;
};

struct RisultatoScia {
    std::vector<RigaScia> Rilevazione;       // in the order the run adds them
    std::vector<RigaScia> Verifica;
    std::string DescrizioneStatistica, DescrizioneVerifica;
    std::string IntestazioneRilevazione;     // "Ambata" or "  Ambo"
    std::string IntestazioneVerifica;        // "Ambata" or "Ambo"
    int ColonnaOrdineRilevazione = 1;        // the presences (1) or the percentage (3), descending
    // The targets verified: the first 20 rows of the detection list as it shows them
    // (indexes into Rilevazione).
    std::vector<int> Bersagli;
    // The kept precursors of each detection row, in rank order.
    std::vector<std::vector<PrecursoreScia>> Classifiche;
    // The period and the window as the run used them.
    std::int32_t EstrazioneInizio = 0, EstrazioneFine = 0, EstrazioneVerifica = 0;
    int NumeroPrecedenti = 0;
};

// What a trail window knows between its commands: the last run, whether the formations
// are typed in ("Inserimento manuale"), which sets the columns of the reports, and the
// formations typed in and validated.
struct SessioneScia {
    RisultatoScia Risultato;       // empty once the lists are cleared
    int Ruota = 1;                 // the wheel of that run (Lotto), which the reports name
    bool SuFormazioni = false;
    SessioneFormazioni Formazioni;
    // Presences of every formation in the last run over formations.
    std::vector<std::int32_t> PresenzeFormazioni;
};

// The run on the archives in memory; options as the window's checks left them.
RisultatoScia CalcolaScia(const Archivi::ArchivioLotto& lotto, const Archivi::ArchivioSuperEnalotto& super,
                          const OpzioniScia& o);

// ---- the pieces the trails over formations share

// The row order of a list that sorts on `colonna` descending, equal figures in the order
// of addition: the indexes of `righe` as the list shows them.
std::vector<int> OrdineDecrescente(const std::vector<RigaScia>& righe, int colonna);
// The K kept precursors of a target by their counts (element p, 1..90): most frequent
// first, among equal counts the higher number.
std::vector<int> PrecursoriMigliori(const std::array<std::int32_t, 91>& conteggi, int K);
// The kept pair precursors by their counts (element k, 1..4005): the pairs counted at least
// once, most frequent first, among equal counts the higher pair; at most K.
std::vector<PrecursoreScia> AmbiMigliori(const std::vector<std::int32_t>& conteggi, int K);
// The label of pair precursor k (1..4005): "05-17".
std::string NomeAmbo(int k);
// Pair precursor k (1..4005) of the numbers a, b in either order; 0 when not a pair.
int NumeroAmbo(int a, int b);
// Cell texts of the lists.
std::string TestoAmbata(int n);                        // "   47"
std::string TestoAmboRilevazione(int a, int b);        // "   1 - 14"
std::string TestoAmboVerifica(int a, int b);           // "18 - 27"
std::string TestoPresenze(std::int32_t n);             // " 166"
std::string TestoPercentuale2(double quota);           // " 37,11%"
std::string TestoPercentuale1(double quota);           // " 37,9%"
// The figure a percentage cell shows (37.11 for " 37,11%").
double FiguraMostrata(const std::string& testo);
// "Verifica presenze precursori dal <da> al <a>", the window records max(1, V − S + 1) .. V.
std::string DescrizioneVerifica(const std::string& da, const std::string& a);
// "Rilevazione precursori dal <da> al <a> nei <P> colpi precedenti".
std::string DescrizioneRilevazione(const std::string& da, const std::string& a, const std::string& precedenti);
// A detection row: the target's text, its presences, its kept precursors with their
// counts, as the list shows them.
RigaScia RigaRilevazione(const std::string& bersaglio, bool numerico, double valoreBersaglio, std::int32_t presenze,
                         const std::vector<int>& migliori, const std::array<std::int32_t, 91>& conteggi,
                         std::string etichetta);
// A detection row from its kept precursors: numbers ("  7 - 45") or pairs ("05-17, 12-45").
RigaScia RigaRilevazione(const std::string& bersaglio, bool numerico, double valoreBersaglio, std::int32_t presenze,
                         const std::vector<PrecursoreScia>& migliori, bool ambi, std::string etichetta);
// A verification row.
RigaScia RigaVerifica(const std::string& bersaglio, bool numerico, double valoreBersaglio,
                      const std::vector<int>& presenti, const std::string& separatore, std::int32_t ritardoStorico,
                      std::int32_t ritardoAttuale, int S, std::int32_t presenze, double quota, std::string etichetta);
// A verification row whose present precursors are already written out (`quanti` of them).
RigaScia RigaVerifica(const std::string& bersaglio, bool numerico, double valoreBersaglio, std::size_t quanti,
                      const std::string& elenco, std::int32_t ritardoStorico, std::int32_t ritardoAttuale, int S,
                      std::int32_t presenze, double quota, std::string etichetta);

} // namespace Precursori
