#pragma once
// Module modSettaggi, search restrictions: weekdays, months and a period of the
// calendar year, kept in section "Restrizioni" of the settings file, loaded into the
// tables below and applied draw by draw. The main window's panel is drawn by
// MostraRestrizioni (app/platform/modSettaggiRestrizioniFinestre.h).
#include "core/base/Ascoltatori.h"
#include <array>
#include <string>

namespace modSettaggi {

// ---- module state built by CaricaRestrizioni
inline std::string RestrizioneGiorno = "N";
inline std::string RestrizioneMese = "N";
inline std::string RestrizionePeriodo = "N";
inline std::string GiorniScelti;       // "Giorni", 7 x Y/N, Sunday first
inline std::string MesiScelti;         // "Mesi", 12 x Y/N, January first
inline std::string RestrizioneNumeri;  // "Numero" as the panel and the report lines read it
// Indexed 1..7 by the weekday digit of a draw record (1 = Sunday); element 0 unused.
inline std::array<bool, 8> GiorniSettimanaAmmessi{};
// Indexed 1..12 by month; element 0 unused.
inline std::array<bool, 13> MesiAmmessi{};
// Indexed 0..366 by day of the year counted from 0 (1 January = 0) of a non-leap year.
inline std::array<bool, 367> GiorniAnnoAmmessi{};

// Reads section "Restrizioni" and rebuilds the three tables.
void CaricaRestrizioni();

// The test of one draw: its date field (DDMMYYYY) and its weekday digit ("1".."7").
// A date that is not a real date fails. Reads only the tables.
bool RispettaRestrizioni(const std::string& DataDDMMYYYY, const std::string& CifraGiorno);

// The same test prepared once for many draws, from the tables as they stand when it is
// built: the answer of RispettaRestrizioni for a record's eight date characters and its
// weekday digit, without building a text per draw.
class FiltroRestrizioni {
public:
    FiltroRestrizioni();
    bool Passa(const char* dataDDMMYYYY, char cifraGiorno) const;

private:
    bool attive_ = false;
    std::array<bool, 10> settimana_{};                       // by weekday digit 0..9
    std::array<std::array<bool, 32>, 13> giornoMese_{};      // by month, day
};

// Re-reads the section and gives the lines that describe the restrictions in reports:
// CR LF between lines, or "-" when SuUnaRiga.
std::string DescriviRestrizioni(bool OmettiNumeri, bool SuUnaRiga);

// ---- the main window's panel
inline constexpr std::array<const char*, 4> TestiRestrizioni = {
    "-  Su uno o più numeri", "-  Su uno o più giorni estrazione", "-  Su uno o più mesi",
    "-  Periodo dell'anno definito"};

// Where the panel's parts stand, in twips: which of the four lines show and their tops,
// whether "Nessuna" shows, the panel's height and the top of the button "Cambia...".
struct PannelloRestrizioni {
    std::array<bool, 4> visibile{};
    std::array<int, 4> topTwips{};
    bool nessuna = true;
    int altezzaTwips = 0;
    int topPulsanteTwips = 0;
};
// Re-reads the section and lays out the panel.
PannelloRestrizioni CalcolaPannelloRestrizioni();

// ---- the restriction dialog
struct SceltaRestrizioni {
    bool giorno = false;
    std::array<bool, 8> giorni{};    // 1..7, Sunday first
    bool mese = false;
    std::array<bool, 13> mesi{};     // 1..12
    bool periodo = false;
    int giornoDal = 1, meseDal = 1;  // start of the period
    int giornoAl = 1, meseAl = 1;    // end of the period
};
// What the dialog shows for the stored settings (read with the loader's defaults).
SceltaRestrizioni LeggiSceltaRestrizioni();
// The confirmation: days past the end of their month are brought back (31 in a
// 30-day month to 30, 29..31 February to 28, as in `scelta` on return), every key is
// written, "Numero" and "Numeri" are removed, and the tables are loaded again.
void ConfermaRestrizioni(SceltaRestrizioni& scelta);

// The windows that show the restrictions (the main window's panel) join this list; a
// confirmation of new restrictions tells them.
Ascoltatori& AscoltatoriRestrizioni();

} // namespace modSettaggi
