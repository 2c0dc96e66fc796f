#pragma once
// The historical verification of the punti incogniti method: every draw of a period whose
// series the chain accepts is a play on the chosen wheel, compared with the draws that
// follow it for a number of colpi at a minimum sort (ambata, ambo, terno on the wheel; or
// the ambo of its two sums on all eleven wheels). Each run first notes, for every number, the
// records where it comes out on the chosen wheel, one bit a record; a play then finds its
// winning colpi 64 at a time, adding up the bits of its five series numbers (and of its two
// sums) bit-sliced, and only a winning colpo is looked at number by number, through a 91-entry
// table where the play's series and sums are marked. The ambo of the sums on every wheel
// reads each colpo through that table. The rows are kept compact (16 bytes) and their
// texts built when shown; the run also gives the summary line and the winning percentage
// the summary of all wheels compares. Then the summary of all wheels, one run per wheel.
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "core/archive/Record.h"
#include "core/searches/PuntiIncogniti.h"

namespace PuntiIncogniti {

inline constexpr const char* MessaggioPeriodo = "Data inizio ricerca maggiore della data fine ricerca!";

// "Ambate", "Ambi", "Terni", "Ambi somme a tutte!": sorte 1..4 (the combo's index + 1).
extern const std::array<const char*, 4> VociSorte;
inline constexpr int SorteSommeATutte = 4;

struct OpzioniStorica {
    std::int32_t inizio = 1;      // records of the period
    std::int32_t fine = 1;
    std::int64_t colpi = 10;
    int sorte = 2;                // 1..4
    bool tutteLeVincite = false;  // false: each play stops at its first win
    int ruota = 1;                // 1..11
    bool soloRiepilogo = false;   // the summary of all wheels: no rows, only the line and the percentage
};

// Why a run is refused, before anything is emptied: its message and how it is shown.
struct Rifiuto {
    std::string testo;
    int stile = 0;                // message-box style (icon)
    std::string titolo;
    bool focusColpi = false;      // the colpi box takes the focus
};
// The checks after the two dates were found: the order of the period, then the colpi.
std::optional<Rifiuto> ControllaStorica(const OpzioniStorica& o);

// Columns of the historical list; with sorte 4 "E" is titled "Ruota".
enum ColonnaStorico { SData, SCinquina, SSe, SSerie, SSi, SColpo, SE, SA, ST, SEs, SAs, ColonneStorico };
extern const std::array<const char*, ColonneStorico> TitoliStorico;

// One row, compact: its kind, the play's record, the colpo, what was drawn (k series
// numbers, s sums) or the wheel, and for totals rows an index into the run's totals.
struct RigaStorico {
    enum class Tipo : std::uint8_t {
        PrimaVincita,      // first win of a play (sorte 1..3)
        AltraVincita,      // a further win (all wins)
        TotaliGiocata,     // the play's totals (all wins)
        Separatore,
        InGiocoBreve,      // a play that has won and runs past the archive's end
        InGiocoCompleto,   // a play that has not won and runs past the end
        PrimoColpoRuota,   // sorte 4: the first hit of a play on a wheel
        AltroColpoRuota,   // sorte 4: a further hit
        Regola,            // final rows of sorte 1..3
        TotaliFinali,
        TotaleRuote,       // final rows of sorte 4
        RuotaMigliore,
    };
    std::int32_t record = 0;   // the play's draw
    std::int32_t valore = 0;   // totals rows: index into RisultatoStorica::totali; in gioco: colpi still to come
    std::int16_t colpo = 0;
    Tipo tipo = Tipo::Separatore;
    std::uint8_t k = 0;        // series numbers counted (only when they reach the sort)
    std::uint8_t s = 0;        // sums counted (likewise)
    std::uint8_t ruota = 0;    // sorte 4: the wheel of the hit or of the best wheel
};
static_assert(sizeof(RigaStorico) == 16);

// The dates and the chosen wheel's numbers of the draws, for the rows' texts.
struct EstrazioniStorico {
    int ruota = 1;
    std::vector<std::array<char, 8>> date;         // by record - 1
    std::vector<std::array<std::uint8_t, 5>> numeri;
};

struct RisultatoStorica {
    int sorte = 2;
    std::vector<RigaStorico> righe;
    std::vector<std::array<std::int64_t, 5>> totali;   // E, A, T, Es, As of totals rows
    std::shared_ptr<const EstrazioniStorico> estrazioni;
    std::string descrizione;   // the summary line
    std::string tag;           // the winning percentage "000.0", empty when no play won
    std::int64_t giocate = 0, vincenti = 0, inGioco = 0, sommaColpi = 0;

    std::string Testo(const RigaStorico& r, int colonna) const;
    Aspetto Stile(const RigaStorico& r, int colonna) const;
    std::string Testo(std::size_t riga, int colonna) const { return Testo(righe[riga], colonna); }
};

// The run. The options must have passed ControllaStorica; records outside the archive are
// never read.
RisultatoStorica VerificaStorica(const std::vector<Archivi::RecordEstrazione>& archivio, const OpzioniStorica& o);

// The summary line of a run; `tag` takes the winning percentage "000.0" when some play won
// (it is left alone otherwise). `migliori`: the codes of the best wheels of sorte 4, each
// followed by a blank.
std::string DescrizioneStorica(int sorte, int colpi, std::int64_t giocate, std::int64_t vincenti, std::int64_t inGioco,
                               std::int64_t sommaColpi, const std::string& migliori, std::string& tag);

// The percentage of a tag ("022,7"), 0 when empty.
double PercentualeDelTag(const std::string& tag);

// ---- the summary of all wheels

struct RigaRiepilogo {
    int ruota = 1;
    std::string descrizione;
    std::string tag;
    bool migliore = false;   // its code in red: the highest percentage at one decimal
};
// Eleven runs with the options (their wheel and summary flag set here), Bari first.
std::vector<RigaRiepilogo> RiepilogoRuote(const std::vector<Archivi::RecordEstrazione>& archivio, OpzioniStorica o);

} // namespace PuntiIncogniti
