#pragma once
// The forecast of the positional window: for a target number on one wheel, the four
// companions whose joint appearance with it is most overdue over the last years, measured
// by the couple's current delay against its longest delay in the period. For one or two
// targets (an ambata or the two numbers of an ambo). It reads only the archive; the window
// shows the moved period dates, the messages and the rows.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Calendario.h"
#include "core/precursors/Scia.h"

namespace Archivi {
class ArchivioLotto;
}

namespace Precursori {

// The counts of the couples (target, n) over a period, n = 1..90.
struct CoppieBersaglio {
    std::array<std::int32_t, 91> RitardoAttuale{}, RitardoStorico{}, Presenze{};
};

// One pass over the records [inizio, fine] of the wheel (1..11) for the target; draws where
// the wheel has no numbers change nothing.
CoppieBersaglio ContaCoppie(const Archivi::ArchivioLotto& archivio, int ruota, std::int32_t inizio, std::int32_t fine, int bersaglio);

// The four most overdue companions of the target, in the order shown.
std::vector<RigaScia> CompagniInRitardo(const CoppieBersaglio& c, int bersaglio);

// The row between the two targets' blocks.
RigaScia RigaSeparatrice();

struct EsitoPrevisione {
    std::optional<Calendario::Data> DataDa, DataA;   // what the period pickers now show (the draws found)
    std::string RifiutoData;        // the date lookup's own refusal (shown without a title)
    std::string AvvisoNazionale;    // shown, then the forecast goes on
    std::string Errore;             // the message that stopped the forecast ("Errore")
    std::string Focus;              // the box that takes the focus after Errore
    bool ListaCambiata = false;     // the rows replace the list
    std::vector<RigaScia> Righe;
};

inline constexpr const char* MessaggioAnniPrevisione = "Inserire il n. di anni desiderato";
inline constexpr const char* MessaggioNumeroErrato = "Numero errato!";

// The boxes as typed: years (txtNum_2), the first number (txtNum_0), the second (txtNum_1,
// empty when hidden); `fine` is the end picker's date.
EsitoPrevisione PrevisioneCompagni(const Archivi::ArchivioLotto& archivio, int ruota, const Calendario::Data& fine, const std::string& anni,
                                   const std::string& primo, const std::string& secondo);

} // namespace Precursori
