#pragma once
// The precursor search over numeric formations and the verification of the formations
// present now.
//
// Method. What is present in a draw does not depend on the target: once per run, for every
// draw the search or the verification reads, the present elements of the checked formations
// are listed through an index number -> elements holding it (a one-number element weighs the
// presence threshold, so it is present whenever its number is drawn). Each target (a ticked
// number, or a pair of ticked numbers) then walks the look-back of its own occurrences over
// those lists: presences counted once per occurrence through an epoch mark, sightings at
// every look-back draw, in two arrays the size of the elements, reused target after target.
// The targets are independent: they are spread over the cores and merged in their order.
// Only the best results of a target are kept, selected on the counts (presences, sightings,
// element index, formation index, all descending) instead of sorting text keys.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/precursors/Scia.h"
#include "core/precursors/variants/formations/FormazioniNumeriche.h"

namespace Archivi {
class ArchivioLotto;
}

namespace Precursori {

// The validated parameters of a run: the records the date lookups found.
struct ParametriFormazioni {
    int Ruota = 1;                       // 1..11
    std::int32_t Inizio = 1, Fine = 1;   // the search period
    std::int32_t Verifica = 1;           // the last draw of the verification
    std::int32_t Precedenti = 6;         // look-back in draws
    std::int32_t Successivi = 6;         // verification length in draws
    std::int32_t PresenzeMinime = 2;
    int SogliaPresenza = 2;              // 2 "Ambi", 3 "Terni"
    int MiglioriRisultati = 5;
    bool Ambo = false;
    std::array<bool, 91> Numeri{};       // ticked numbers
    std::vector<std::int32_t> Formazioni;   // checked formations, 0-based, list order
    std::string DataDa, DataA;           // the pickers' dates after the lookups
    std::string TestoPrecedenti;         // txtPrecedenti as typed
};

struct RisultatoFormazioni {
    std::vector<RigaScia> Precursori;     // ListView_0, in the order added
    std::vector<RigaScia> Presenti;       // ListView_1
    std::vector<RigaScia> Bersagli;       // ListView_3, ascending
    std::string DescrizioneStatistica;    // empty after a stop
    std::string DescrizioneVerifica;
    std::string TitoloBersaglio;          // "Ambata" or " Ambo "
    bool Fermata = false;
};

// The search (its rows and description) and then the verification on the rows it listed.
RisultatoFormazioni CercaPrecursoriFormazioni(const Archivi::ArchivioLotto& archivio,
                                              const std::vector<RecordFormazione>& formazioni,
                                              const ParametriFormazioni& p, const Avanzamento& avanti);

// The verification alone, on the rows of a search (ListView_0 in the order added): the
// rows of the present elements, the per-target counts and the description.
void VerificaFormazioni(const Archivi::ArchivioLotto& archivio, const std::vector<RecordFormazione>& formazioni,
                        const ParametriFormazioni& p, RisultatoFormazioni& r);

// " 1- 2": each number right-aligned in two places.
std::string EtichettaAmbo(int a, int b);

} // namespace Precursori
