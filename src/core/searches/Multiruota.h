#pragma once
// Multi-wheel ambate, ambi and terni: the five numbers of one wheel in one draw make 5 ambate,
// 10 ambi or 10 terni (in the order of their extraction positions, never sorted); the search
// looks for each where it came out again, on any wheel, after its earlier occurrences on the
// chosen wheel, and ranks the wheels; the detail lists those occurrences and hits draw by
// draw; the list of formations not yet hit gives the formations of the last draws that no
// wheel has drawn since.
//
// Everything reads the archive's records by number (1..N) and returns its texts ready for the
// window: rows of the result list, rows of the detail list, the best-wheel line and the
// report lines.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/archive/Record.h"
#include "core/base/Stampa.h"

namespace Multiruota {

using Archivi::RecordEstrazione;
using Archivio = std::vector<RecordEstrazione>;

// The formation types, in the order of the type list.
enum class Tipo { Ambate = 0, Ambi = 1, AmbiInTerzina = 2, Terni = 3 };

// One row of the table of types: its text in the type list, the heading of the result list's
// first column, how many formations a draw gives, how many numbers each has and how many of
// them must stand on one wheel for the formation to be present there.
struct DescrizioneTipo {
    Tipo tipo;
    const char* testo;
    const char* colonna;
    int formazioni;
    int numeri;
    int presenti;
};
inline constexpr std::array<DescrizioneTipo, 4> Tipi{{
    {Tipo::Ambate, "Ambate", "Ambata", 5, 1, 1},
    {Tipo::Ambi, "Ambi", "Ambo", 10, 2, 2},
    {Tipo::AmbiInTerzina, "Ambi in terzina", "Terno", 10, 3, 2},
    {Tipo::Terni, "Terni", "Terno", 10, 3, 3},
}};
inline const DescrizioneTipo& Descrizione(Tipo t) { return Tipi[static_cast<std::size_t>(t)]; }

// A formation's numbers in draw order; the places it does not use hold 0.
using Formazione = std::array<int, 3>;
// The five numbers of one wheel of one draw, 0 where empty.
using Cinquina = std::array<int, 5>;

Cinquina NumeriRuota(const RecordEstrazione& r, int ruota);
// A wheel has numbers in a draw when its first number lies in 1..90.
inline bool RuotaConNumeri(const Cinquina& c) { return c[0] >= 1 && c[0] <= 90; }

// The formations of a cinquina, in the order of the position tuples: (1) .. (5); (1,2) (1,3) ..
// (4,5); (1,2,3) (1,2,4) .. (3,4,5).
std::vector<Formazione> Formazioni(const Cinquina& numeri, Tipo t);

// Present on a wheel when at least `presenti` of the formation's numbers are among the wheel's
// five. A formation holding a 0 or one number twice (only a damaged archive gives one) is
// present nowhere; an empty position matches nothing.
bool Presente(const Formazione& f, Tipo t, const std::uint8_t* cinque);
inline bool Presente(const Formazione& f, Tipo t, const RecordEstrazione& r, int ruota)
{
    return Presente(f, t, r.Ruote.data() + (ruota - 1) * 5);
}

// "81-63" (plain numbers, the label of a formation) and " 7-45" (each number in two places,
// the text of a result row).
std::string TestoFormazione(const Formazione& f, Tipo t);
std::string TestoRiga(const Formazione& f, Tipo t);

// ---- the shown draw and its formations

// What the window knows of its draw: the chosen wheel and the three formation tables, which
// keep the formations of the last draw shown with numbers on the chosen wheel.
struct SessioneMultiruota {
    int RuotaScelta = 0;                 // 1..11
    std::array<Formazione, 5> Ambate{};
    std::array<Formazione, 10> Ambi{};
    std::array<Formazione, 10> Terni{};

    // The draw shown with the type chosen: the five number labels ("-" when the chosen wheel
    // has no numbers in it) and, when it has, the ten formation labels ("" beyond the type's
    // count) after the tables were emptied and the type's table filled.
    struct Vista {
        std::array<std::string, 5> numeri;
        bool formazioniCostruite = false;
        std::array<std::string, 10> formazioni;
    };
    Vista MostraEstrazione(const RecordEstrazione& r, Tipo t);
    // The formations of a type as the tables stand.
    std::vector<Formazione> FormazioniCorrenti(Tipo t) const;
};

// ---- the search

struct OpzioniRicerca {
    std::int32_t estrazione = 0;         // E, the shown draw (1..N)
    int ruota = 1;                       // the chosen wheel
    Tipo tipo = Tipo::Ambate;
    int volte = 18;                      // occurrences wanted per formation (at least 1)
    int successive = 10;                 // draws examined after each occurrence; 0 = up to the first hit
    bool perCicli = true;                // ranking by cycles, else by hits
    std::vector<Formazione> formazioni;  // the formations of E
};

// What the walk counted for one formation (32-bit counts: nothing overflows on the archive).
struct ConteggiFormazione {
    std::int32_t occorrenze = 0;
    std::array<std::int32_t, 12> sortite{};   // per wheel 1..11; [0] the total
    std::array<std::int32_t, 12> cicli{};     // occurrences whose window had a hit on the wheel
};

struct RigaRicerca {
    std::string testo;                   // " 7-45"
    std::string etichetta;               // the formation's index, "1" ..
    std::vector<std::string> sottoVoci;  // "MI  72,2%", at most ten
};

struct RisultatoRicerca {
    std::vector<ConteggiFormazione> conteggi;
    std::vector<RigaRicerca> righe;
    std::string ruotaMigliore;           // "Miglior ruota (46 cicli) : Milano"
};

// The backward walk of every formation from E − 1 and the ranking.
RisultatoRicerca Cerca(const Archivio& archivio, const OpzioniRicerca& o);
// The walk of one formation.
ConteggiFormazione ContaFormazione(const Archivio& archivio, const OpzioniRicerca& o, const Formazione& f);

// ---- rows of the detail list (the detail of a formation, the formations not yet hit)

enum class GenereRiga { Occorrenza, Sortita, NonDisponibile, Separatore, NonSfaldata };

struct RigaNumeri {
    GenereRiga genere = GenereRiga::Separatore;
    std::array<std::string, 10> testi;   // Data, 1°..5°, Rit., Ruota, Est, P
    std::array<bool, 5> evidenziati{};   // the formation's numbers among 1°..5°
    std::string etichetta;               // the draw's record number (rows of formations not yet hit)
};

struct OpzioniDettaglio {
    std::int32_t estrazione = 0;         // E
    int ruota = 1;
    Tipo tipo = Tipo::Ambate;
    Formazione formazione{};
    int volte = 18;
    int successive = 10;
};
std::vector<RigaNumeri> Dettaglio(const Archivio& archivio, const OpzioniDettaglio& o);

struct OpzioniNonSfaldati {
    std::int32_t riferimento = 0;        // D, the draw of the reference date (1..N)
    int estrazioni = 10;                 // L, draws examined before D
    int ruota = 1;
    Tipo tipo = Tipo::Ambate;
};
// First and last draw examined.
std::int32_t PrimaEsaminata(const OpzioniNonSfaldati& o);
std::int32_t UltimaEsaminata(const OpzioniNonSfaldati& o);
std::vector<RigaNumeri> NonSfaldati(const Archivio& archivio, const OpzioniNonSfaldati& o);
// The row of a formation of draw r not hit up to D.
RigaNumeri RigaNonSfaldata(const RecordEstrazione& r, std::int32_t record, const OpzioniNonSfaldati& o,
                           const Formazione& f);

// ---- date steps

// The draw before or after a picked date, whatever the lookup mode: ">" the first draw after
// it, "<" the last draw before it. Nothing at the first or last draw, or when the date is
// refused (the refusal is shown).
enum class Passo { Indietro, Avanti };
std::optional<std::int32_t> PassoData(const std::string& data, Passo verso);

// ---- reports

// What the reports read: the search as it was shown.
struct DatiRapporto {
    std::string tipo;                    // "Ambate"
    std::string volte;                   // the text of the occurrences box
    std::string ruotaMigliore;
    int ruota = 1;
    std::string colonna;                 // "Ambata", "Ambo", "Terno"
    std::vector<RigaRicerca> righe;
};

inline constexpr const char* MessaggioNullaDaStampare = "Non c'è nulla da stampare!";
inline constexpr const char* MessaggioVolte = "Inserire il numero di occorrenze desiderato!";

std::vector<std::string> Intestazione(const DatiRapporto& d);
// "Ricerca Ambate BA"
std::string NomeFile(const DatiRapporto& d);
std::vector<std::string> RigheFile(const DatiRapporto& d);
Stampa::Documento DocumentoStampa(const DatiRapporto& d);

} // namespace Multiruota
