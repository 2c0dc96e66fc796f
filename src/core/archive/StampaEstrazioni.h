#pragma once
// Printouts of the draws of a period for the three games (Lotto, SuperEnalotto,
// 10eLotto) and the detailed chart of one Lotto wheel. Each function composes the
// document of one copy; the printing windows send it to the printer once per copy.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "core/base/Stampa.h"

namespace StampaEstrazioni {

enum class Gioco { Lotto, SuperEnalotto, DieciELotto };

// The months of the "single date" choice: "Gennaio" .. "Dicembre".
const std::array<std::string, 12>& MesiMaiuscoli();
// The months of the "single month" choice: "gennaio" .. "dicembre".
const std::array<std::string, 12>& MesiMinuscoli();

// "01".."12" for a month name of `nomi` (exact comparison); empty when it matches none.
std::string CodiceMese(const std::string& testo, const std::array<std::string, 12>& nomi);

// The month-and-day key of the "single date" choice from the day ("1".."31") and the
// month name ("Gennaio".."Dicembre"): the number whose digits are the two-digit month
// and the two-digit day (15 March = 315). nullopt for a day that month never has
// (29 February included, since no year is given).
std::optional<int> ChiaveGiornoMese(const std::string& giorno, const std::string& mese);

struct Filtro {
    enum class Tipo { Nessuno, Mese, Data };
    Tipo tipo = Tipo::Nessuno;
    std::string codiceMese;   // Mese: "01".."12"; empty lets no draw pass
    int chiaveData = 0;       // Data: see ChiaveGiornoMese
};

// The filter as it runs over one copy. The date filter lets through, for each year, the
// first draw on or after the chosen day and month; a year is spent as soon as its draw
// passes, even when the layout then leaves that draw out.
class Selezione {
public:
    explicit Selezione(Filtro f) : filtro_(std::move(f)) {}
    bool Passa(const std::array<char, 8>& data);   // stored date DDMMYYYY

private:
    Filtro filtro_;
    int anno_ = -1;
    bool stampato_ = false;
};

// The filter texts of the headings, as the window shows them.
struct TestiFiltro {
    std::optional<std::string> mese;      // "Solo mese di": the month shown
    std::optional<std::string> giorno;    // "Solo date vicine al": the day ...
    std::string meseData;                 // ... and the month shown
};

// The two heading texts (TitoloStampa 0 and 1) of a printout.
std::array<std::string, 2> Titoli(Gioco gioco, const std::string& dal, const std::string& al,
                                  const std::string& testoRuota, const TestiFiltro& filtri);

struct Richiesta {
    std::int32_t inizio = 1;      // first and last record of the game's archive
    std::int32_t fine = 0;
    int ruota = 0;                // Lotto only: 0 all wheels, 1..11 one wheel
    Filtro filtro;
    std::array<std::string, 2> titoli;
};

// The listing of one copy: Lotto all wheels (groups of three draws, no heading), Lotto
// one wheel (two columns of 50 a page), SuperEnalotto (ruled heading) or 10eLotto.
Stampa::Documento Componi(Gioco gioco, const Richiesta& r);

// The detailed chart of wheel `ruota` (1..11) over records inizio..fine: where the five
// numbers of each draw fall among the 90, by absolute horizontal positions.
Stampa::Documento Dettagliata(std::int32_t inizio, std::int32_t fine, int ruota, const std::string& testoRuota);

// Horizontal position of slot s of the chart, in twips from the left margin.
constexpr int SlotTwips(int s) { return 800 + 90 * s; }
// Lines of the chart on one sheet (the chart has no page heading).
constexpr int RigheDettagliataPerPagina = 70;

// A number of a listing in three characters: "  5", " 15"; 0 as " --" (zeri true) or "  -".
std::string Cella(int n, bool trattini);

// True when a document holds no printed text (nothing passed the filter).
bool Vuoto(const Stampa::Documento& d);

} // namespace StampaEstrazioni
