#pragma once
// The verification of a found algorithm: every occurrence of its spia in the period is
// found again on the search wheels, the algorithm's forecast is computed on that draw
// and followed for the next colpi draws on the play wheels. One scan serves the six
// verifiers; they differ in the code checks, the mask, the spia test, the forecast and
// the rule that makes a hit. Inputs are explicit and the result is a value: the rows of
// the forecast list, the cases in play and what the forecast labels show.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/RigheCostruttore.h"
#include "core/builder/Terzine.h"
#include "core/builder/TipoRicerca.h"

namespace Costruttore {

inline constexpr const char* MsgAlgoritmoMancante = "Calcolo impossibile: algoritmo mancante.";
inline constexpr int ColoreInCorso = 32768;   // dark green: a forecast still in play
inline constexpr int ColoreChiuso = 128;      // dark red: the forecast of the newest case, none in play

// The six verifiers: VerificaAmbata, VerificaAmbataAmboSpia, VerificaAmbo,
// VerificaAmboAmboSpia, VerificaTerzina and VerificaCodice are Verifica(Verificatore::...).
enum class Verificatore { Ambata, AmbataAmboSpia, Ambo, AmboAmboSpia, Terzina, Codice };

// What the last search left: the draws it loaded, the monthly indexes, the terzine
// table and its wheels (elements 1..11: Bari .. Venezia, Nazionale; element 0 unused).
struct DatiVerifica {
    const Archivi::ArchivioLotto* Archivio = nullptr;
    const EstrazioniCaricate* Caricate = nullptr;
    const IndiciMensili* Indici = nullptr;
    const TabellaTerzine* Terzine = nullptr;
    std::array<bool, 12> RuoteRicerca{};
    std::array<bool, 12> RuoteGioco{};
};

// The options read from the window when the verification is asked for.
struct OpzioniVerifica {
    Costruttore::TipoSpia TipoSpia = Costruttore::TipoSpia::Numero;
    bool SoloIndiceMensile = false;    // every draw of the chosen monthly index is a case
    int IndiceMensileScelto = 22;      // 0 last of the month, 1..21 that index, 22 every index
    Costruttore::TipoRicerca TipoRicerca = Costruttore::TipoRicerca::Ambate;   // Terzine: a hit is an ambo or a terno
    int Sorte = 2;                     // Codici: 2 ambo, 3 terno
    int Colpi = 0;
    std::int32_t InizioPeriodo = 1, FinePeriodo = 0;
    bool PerSortite = false;           // period by sortite: only the last Sortite cases
    int Sortite = 0;
    std::array<bool, 6> PosizioniVincenti{true, true, true, true, true, true};   // ambata, 1..5
    bool Occupato = false;             // a batch verifies one algorithm after another
    bool SoloUltimaDelMese() const { return IndiceMensileScelto == 0; }
};

struct RichiestaVerifica {
    std::string Codice;
    std::string Descrizione;           // the tag of the winning rows
    int ValoreSpia = 0, ValoreSpia2 = 0;
    std::int32_t Limite = 0;           // 0: every case with its rows; N: count the N newest draws only
    int Soglia = 0;                    // colpi still to play up to which a case in play is counted
    // A full verification (Limite 0) that builds no rows: the cases, the cases in play and
    // the labels come out as with the rows, the list is left as it is (ListaRinnovata
    // false). For commands that verify one algorithm after another and show only the last.
    bool SenzaRighe = false;
};

// What lblCapo and lblDataPrevisione show after a verification.
struct ChiusuraVerifica {
    bool Capo = false;                 // false: an empty list leaves lblCapo as it was
    std::string TestoCapo;
    int ColoreCapo = 0;
    std::string DataPrevisione;        // always rewritten (empty when nothing is in play)
};

struct RisultatoVerifica {
    bool Eseguita = false;             // false: refused or stopped; list and labels untouched
    bool ListaRinnovata = false;       // true: Righe replace the list (full verification)
    std::vector<RigaVerifica> Righe;   // in the order of column "P", the spia draw
    int Casi = 0;
    int InCorso = 0;
    std::vector<std::string> Messaggi; // refusals to show, in order
    ChiusuraVerifica Chiusura;
};

// One verification. dati must hold the archive, the loaded draws and the monthly
// indexes (and the terzine table for Codici); without them nothing is done.
// righeAttuali: the rows the list holds now, which the closing reads
// in counting mode (Limite above 0), when no row is written.
RisultatoVerifica Verifica(Verificatore v, const DatiVerifica& dati, const OpzioniVerifica& opzioni,
                           const RichiestaVerifica& richiesta, const std::vector<RigaVerifica>& righeAttuali = {});

// The labels from the rows of the list: the case in play with the oldest spia draw, in
// green with its date, else the newest case in dark red. Rows are taken by their record
// number (column "P"), whatever order the list shows them in.
ChiusuraVerifica ChiudiVerifica(const std::vector<RigaVerifica>& righe);

// The heading of the forecast list after a full verification.
std::string TitoloRisultati(const std::string& descrizione, bool inCorso);

// The spia values of a result item's "Numero" cell: the number of its first two
// characters, and with an ambo spia of its last two (" 7-45" gives 7 and 45; "--" 0).
std::pair<int, int> ValoriSpia(const std::string& numero, bool amboSpia);

// The period of a verification from the window's dates: by dates, the draw on or after
// dal to the draw on or before al; by sortite, record 1 to the draw on or before al and
// the number of sortite. The lookups show their own messages; nullopt when one refuses.
struct PeriodoVerifica {
    std::int32_t Inizio = 1, Fine = 0;
    bool PerSortite = false;
    int Sortite = 0;
};
std::optional<PeriodoVerifica> LeggiPeriodoVerifica(bool perDate, const std::string& dal, const std::string& al,
                                                    const std::string& sortite);

} // namespace Costruttore
