#pragma once
// The search-conditions heading of the builder's reports: the options of the search whose
// results follow. The builder takes the snapshot of its options when a run starts and keeps
// it in its session; its result windows are given it. The lines are built here.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "core/builder/TipoRicerca.h"

namespace Costruttore {

// The product line that opens every report of the builder.
inline constexpr const char* RigaProdotto = "Stellvoro 2 - Costruttore di algoritmi da un'idea di Scalverno";

// What the heading reads of the builder's options, taken when a run starts.
struct StatoIntestazione {
    bool periodoDaDate = true;            // optPeriodo(0)
    std::string da, a;                    // DTPickerDa, DTPickerA as dd/MM/yyyy
    std::string sortite;                  // cboSortite
    std::string descriviRicerca;          // lblDescriviRicerca
    std::array<bool, 12> ruote{};         // chkRuota 0..11
    std::array<bool, 12> ruoteGioco{};    // chkRuotaG 0..11
    std::string testoTipoRicerca;         // cboTipoRicerca text
    int indiceTipoRicerca = PosizioneAmbate;   // cboTipoRicerca list index
    TipoRicerca tipoRicerca = TipoRicerca::Ambate;   // the builder's TipoRicerca
    std::array<bool, 6> posizioniA{};     // chkPosizioneA 1..5
    TipoSpia tipoSpia = TipoSpia::Numero;
    bool soloIndiceMensile = false;
    bool spiaNumero = true;               // optSpia(0)
    bool valoreFisso = true;              // optTipo(0)
    std::string didascaliaFisso;          // optTipo(0) caption
    std::string didascaliaTutti;          // optTipo(1) caption
    std::string numero;                   // cboNumero
    bool posizioneDeterminata = false;    // optPosizioni(1)
    std::array<bool, 6> posizioni{};      // chkPosizione 1..5
    std::string colpi;                    // txtColpi
    bool tuttiGliIndici = false;          // chkTuttiGliIndici
    std::string indice;                   // cboIndice
};


// The spia-value letter of the reports of a run: "N", "S", "D" or "A", by its spia kind.
inline std::string LetteraSpia(const StatoIntestazione& s) { return std::string(1, LetteraSpia(s.tipoSpia)); }

// Which labelled lines a heading carries.
enum class VoceIntestazione { Intervallo, RuoteRicerca, RuoteGioco, TipoGioco, Spia, Colpi, Indice };

// How the Spia line reads the options: the found-algorithms file (monthly index alone said
// as such), the verification file (by spia kind), printouts and result windows (by the
// spia option chosen).
enum class RegolaSpia { IndiceMensile, TipoSpia, Controllo };

// What surrounds the product line: a file's blank line after it, a printout's empty line
// before and after it, or nothing.
enum class FormaIntestazione { File, Stampa, SoloProdotto };

// The seven labelled lines in their order.
const std::vector<VoceIntestazione>& TutteLeVoci();

// The heading's lines: product line, separator, the labelled lines asked for, in the order
// asked.
std::vector<std::string> IntestazioneRicerca(const StatoIntestazione& s, RegolaSpia regola, FormaIntestazione forma,
                                             const std::vector<VoceIntestazione>& voci = TutteLeVoci());

// "Tutte", "Tutte + NZ", or the code of each ticked wheel followed by a blank.
std::string ListaRuote(const std::array<bool, 12>& ruote);

} // namespace Costruttore
