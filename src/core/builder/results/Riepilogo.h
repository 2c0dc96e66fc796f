#pragma once
// The summary of a verified technique: the conditions it plays under, the algorithm with
// its current forecast, and the statistics of its cases (how many occurrences, how many
// won, lost, still in play, and the mean wait for a win). Computed from values the builder
// gathers at the moment of the request; it keeps nothing and changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/builder/RigheCostruttore.h"
#include "core/builder/TipoRicerca.h"

namespace Costruttore {

// One case of the verification: whether it won, at which colpo, and its spia draw.
struct CasoRiepilogo {
    bool Favorevole = false;
    int Colpo = 0;
    std::int32_t Record = 0;
};
// The cases of verification rows: "Data sortita" a date means won.
std::vector<CasoRiepilogo> CasiDellaVerifica(const std::vector<RigaVerifica>& righe);

struct DatiRiepilogo {
    bool PeriodoPerDate = true;
    std::string DataDa, DataA;                    // the pickers' dates
    std::string Sortite, DescriviRicerca;         // cboSortite and lblDescriviRicerca
    bool SoloIndiceMensile = false;
    Costruttore::TipoRicerca TipoRicerca = Costruttore::TipoRicerca::Ambate;
    Costruttore::TipoSpia TipoSpia = Costruttore::TipoSpia::Numero;
    int Sorte = 2;
    std::string Descrizione, Codice;              // txtCapoGioco and its tag
    std::array<bool, 8> GiorniAmmessi{};          // 1 Sunday .. 7 Saturday
    std::array<bool, 12> CaselleRicerca{}, CaselleGioco{};   // boxes 0..11
    std::string TestoColpi, TestoIndice;
    int Colpi = 0;
    std::array<bool, 6> PosizioniValidita{};      // chkPosizioneA 1..5
    bool PrevisioneInGioco = false;               // lblCapo green
    std::string DataPrevisione, Capo;
    int IndiceTipoRicerca = PosizioneAmbate;      // cboTipoRicerca's list index
    std::int32_t Riferimento = 0;                 // the draw of the end date
    std::vector<CasoRiepilogo> Casi;              // in draw order
};

struct EsitoRiepilogo {
    std::vector<std::string> Righe;
    std::int32_t Rilevati = 0, Favorevoli = 0, Negativi = 0, InGioco = 0, GiaSfaldati = 0;
    std::int64_t SommaColpi = 0;
    std::string RigaSpia;     // empty with the monthly index alone
    std::string RigaGiorni;   // empty when every weekday is allowed
};

EsitoRiepilogo CalcolaRiepilogo(const DatiRiepilogo& d);

// The wheel list of the summary: " Tutte", " Tutte + NZ" or " BA NA NZ" (empty for no box).
std::string ElencoRuoteRiepilogo(const std::array<bool, 12>& caselle);

} // namespace Costruttore
