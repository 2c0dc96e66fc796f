#pragma once
// The coverage of the ticked algorithms over the occurrences of a search (the cases):
// which algorithm wins each case within the colpi on the play wheels, the smallest set of
// at most five algorithms covering every case (or the five covering most), each case
// given to one algorithm (up to three different ones for the ambata coverage), and the
// summary per algorithm. One computation serves the four coverage commands: ambata,
// ambo, codes and terzine differ only in the forecast and in what wins.
#include <array>
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"
#include "core/base/Avanzamento.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/Terzine.h"

namespace Costruttore {

enum class TipoCopertura { Ambata, Ambo, Codici, Terzine };

struct CasoCopertura {
    std::string Data;          // the date shown for the spia draw
    std::int32_t Record = 0;   // the spia draw
};

struct AlgoritmoCopertura {
    std::string Descrizione;
    std::string Codice;
};

struct DatiCopertura {
    TipoCopertura Tipo = TipoCopertura::Ambata;
    int Gruppi = 1;                      // ambata: 1, 2 or 3 algorithms per case (the button's index + 1)
    int Vincita = 2;                     // codes: the prize level (2 ambo, 3 terno); terzine: 2 or 3
    std::vector<CasoCopertura> Casi;
    std::vector<AlgoritmoCopertura> Algoritmi;   // the ticked algorithms, in list order
    int Colpi = 0;
    std::int32_t FinePeriodo = 0;        // later draws are skipped but still count as colpi
    std::array<bool, 12> RuoteGioco{};   // 1..11
    const EstrazioniCaricate* Estrazioni = nullptr;     // the draws the wins are read from
    const Archivi::ArchivioLotto* Archivio = nullptr;   // codes and terzine read their numbers here
    const TabellaTerzine* Terzine = nullptr;            // codes
    // How often the set search calls its Avanzamento (0: at every step, for tests).
    std::chrono::nanoseconds IntervalloAvanzamento = Cadenza::Intervallo;
};

// One row of the case list: the date, then sub-items 1..10 (three groups of algorithm,
// forecast and colpo, " " in the unused groups, and the case number).
struct RigaCopertura {
    std::string Testo;
    std::array<std::string, 10> SottoVoci;
};

// One row of the summary: the algorithm, its cases ("@@@@") and their share.
struct RiepilogoCopertura {
    std::string Testo;
    std::string Presenze;
    std::string Percentuale;
};

struct EsitoCopertura {
    bool Interrotto = false;                 // the user stopped the set search: nothing is written
    std::vector<RigaCopertura> Righe;
    std::vector<RiepilogoCopertura> Riepilogo;
    std::string Totale;                      // lblTotaleCopertura
    std::vector<int> Insieme;                // the chosen set, algorithm numbers from 1
    std::array<std::int32_t, 3> Coperti{};   // cases given a first, second, third algorithm
    std::vector<std::string> Messaggi;       // refusals of malformed codes, each once
};

// The colpo (1..colpi) of each algorithm's first win on each case, 0 when it never wins:
// row-major, cases by algorithms. Exposed for the tests and the benchmark.
struct TabellaVincite {
    std::int32_t Casi = 0, Algoritmi = 0;
    std::vector<std::uint16_t> Colpo;
    std::vector<std::vector<std::int16_t>> Previsioni;   // per case and algorithm, flattened numbers
    std::vector<std::string> Messaggi;
    std::uint16_t operator()(std::int32_t caso, std::int32_t algoritmo) const
    {
        return Colpo[static_cast<std::size_t>(caso) * static_cast<std::size_t>(Algoritmi) +
                     static_cast<std::size_t>(algoritmo)];
    }
};
TabellaVincite CalcolaVincite(const DatiCopertura& d);

// The set search over the first min(A, 100) algorithms: the first combination of one to
// four that covers every case, in lexicographic order, otherwise the first five covering
// the most cases. Returns algorithm numbers from 0; empty when none; nullopt-like
// `interrotto` when the Avanzamento asked to stop.
std::vector<int> CercaInsieme(const TabellaVincite& w, const Avanzamento& avanzamento,
                              std::chrono::nanoseconds intervallo, bool& interrotto);

EsitoCopertura CalcolaCopertura(const DatiCopertura& d, const Avanzamento& avanzamento);

// The caption of the window that shows the coverage.
std::string TitoloCopertura(TipoCopertura tipo, int gruppi);

} // namespace Costruttore
