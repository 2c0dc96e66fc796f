#pragma once
// Every option of the algorithm builder as the user set it on the window. The window
// fills it from its controls; each search validates what it needs and refuses with
// its own message, so number boxes stay texts here, exactly as typed. The colpi are read
// as a number by NumeroDaCasella alone, whichever command reads them.
#include <array>
#include <cstdint>
#include <limits>
#include <string>
#include <string_view>

#include "core/builder/TipoRicerca.h"

namespace Costruttore {

struct OpzioniCostruttore {
    // ---- "Cosa ricercare" and "Tipo ricerca"
    Costruttore::TipoSpia TipoSpia = Costruttore::TipoSpia::Numero;             // optSpia
    Costruttore::TipoRicerca TipoRicerca = Costruttore::TipoRicerca::Ambate;    // cboTipoRicerca

    // ---- the spia: a number, sum or difference
    int Tipo = 0;            // optTipo: 0 valore fisso, 1 tutti i valori, 2 solo indice mensile
    std::string Numero;      // cboNumero text (" 1" .. "90")
    bool PosizioneDeterminata = false;      // optPosizioni(1) selected
    std::array<bool, 6> Posizioni{};        // chkPosizione(1..5) ticked; element 0 unused

    // ---- the spia: an ambo
    int TipoAmbi = 0;        // optTipoAmbi: 0 ambo fisso, 1 tutti gli ambi
    std::array<std::string, 2> Ambo;        // txtAmbo(1), txtAmbo(2)
    bool PosizioneDeterminataAmbi = false;  // optPosizioniAmbi(1) selected
    std::array<bool, 6> PosizioniAmbo{};    // chkPosizione(6..10) ticked, as 1..5; element 0 unused

    // ---- period
    bool PeriodoPerDate = true;  // optPeriodo(0): from Dal to Al; otherwise the last Sortite sortite
    std::string Dal;             // DTPickerDa, "dd/MM/yyyy"
    std::string Al;              // DTPickerA, "dd/MM/yyyy"
    std::string Sortite;         // cboSortite text (" 1" .. "90")
    bool ControllaUltime = true; // chkUltime: the period runs to its end (not moved back by the colpi)

    // ---- play
    std::string Colpi;           // txtColpi
    std::string ColpiDaGiocare;  // txtColpiDaGiocare
    std::array<bool, 12> RuoteRicerca{};  // chkRuota(0..11): 0 the ten regional wheels, 1..10, 11 Nazionale
    std::array<bool, 12> RuoteGioco{};    // chkRuotaG(0..11), same layout

    // ---- monthly index and ambata positions
    std::int16_t IndiceMensileScelto = 0;     // cboIndice: 0 "Ultima", 1..21, 22 "Tutti"
    std::array<bool, 6> PosizioniValidita{true, true, true, true, true, true};  // 1..5 chkPosizioneA; 0 any
    bool SoloPosizionale = false;             // chkPosizionale "Solo posizione sul q.e."

    // ---- codes
    std::int16_t Sorte = 2;                   // optSorte: 2 ambi, 3 terni
    std::array<bool, 3> Operazioni{};         // chkOper: "+", "-", "x"

    bool SoloIndiceMensile() const { return Tipo == 2; }
    bool SoloUltimaDelMese() const { return IndiceMensileScelto == 0; }
};

// A number box of the builder read as a number: the digits after any leading blanks, 0 when
// there are none or when they pass what a 16-bit count holds (32,767). The colpi are read so
// for every command: one that needs them refuses 0 with its own message, the others work
// with it (no draw is then looked at).
inline int NumeroDaCasella(std::string_view testo)
{
    int n = 0;
    for (std::size_t i = testo.find_first_not_of(' '); i < testo.size() && testo[i] >= '0' && testo[i] <= '9'; ++i) {
        n = n * 10 + (testo[i] - '0');
        if (n > std::numeric_limits<std::int16_t>::max()) return 0;
    }
    return n;
}

// The wheels a row of boxes stands for: ten for box 0 (with the Nazionale when ticked), else
// one for each box ticked.
inline int ContaRuote(const std::array<bool, 12>& caselle)
{
    int conta = caselle[0] ? 10 : 0;
    for (std::size_t w = caselle[0] ? 11 : 1; w <= 11; ++w)
        if (caselle[w]) ++conta;
    return conta;
}

} // namespace Costruttore
