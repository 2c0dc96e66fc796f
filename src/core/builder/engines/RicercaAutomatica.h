#pragma once
// The automatic multi-wheel search: the builder's search run once for every combination of
// the search wheels and the play wheels the user ticked (one or two search wheels at a time,
// one to five play wheels at a time), keeping of each run the first row its result list
// shows, labelled with the run's wheels. Straight from the validated options: nothing of
// the window is touched.
//
//     DatiRicercaAutomatica d;
//     d.Parametri = &esito.Parametri;                  // validated once, for any wheels
//     d.Estrazioni = &estrazioni; d.Indici = &indici; d.Terzine = &terzine;
//     d.Motore = MotoreDellaRicerca(esito.Parametri); // or any engine of Motore.h
//     d.Ricerca = CombinazioniRuote(sceltaRicerca.Scelta, numeroRicerca);
//     d.Gioco = CombinazioniRuote(sceltaGioco.Scelta, numeroGioco);
//     const auto e = CercaAutomatica(d, avanzamento);  // e.Righe for frmMultiRuota, e.Ultima for the lists
//
// Combinations run on every core; the rows are those of a search per combination run one
// after another, ties included. The ambata search with a number, sum or difference spia
// shares its work among the play wheels of one set of search wheels: the spia occurrences
// are found once, and what each candidate gave on each play wheel after each occurrence is
// summed over every set of play wheels at once.
#include <array>
#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/builder/engines/Motore.h"
#include "core/builder/results/RapportiCostruttore.h"

namespace Costruttore {

using MotoreRicerca = RisultatoRicerca (*)(const ContestoRicerca&, const Avanzamento&);

// The engine the search command runs for a kind (TipoRicerca 0 Ambate, 1 Ambi, 2 Terzine per
// ambo, 3 Terzine per terno, 4 Codici) and spia (3 = ambo); nullptr when it runs none.
MotoreRicerca MotoreDellaRicerca(const ParametriRicerca& p);

// ---- the wheels of a run, from the twelve boxes (0 = the ten regional wheels, 1..11)

struct ScelteRuote {
    std::array<bool, 12> Scelta{};      // 1..11: the wheels of the run (box 0 stands for 1..10)
    std::array<bool, 12> Originali{};   // 0..11: the boxes to tick again at the end
};
ScelteRuote LeggiScelteRuote(const std::array<bool, 12>& caselle);

// Whether every box of the user's choice stays ticked after a search over these wheels only:
// a single wheel box must be among them, the box of the ten regional wheels (unticked as soon
// as a regional box is ticked) only when none of them is regional.
bool RestaSpuntata(const std::array<bool, 12>& originali, const std::vector<int>& ruote);

// Every choice of k wheels among those chosen, ascending, in lexicographic order.
std::vector<std::vector<int>> CombinazioniRuote(const std::array<bool, 12>& scelta, int k);

// "BA-CA": the wheels' two-letter codes joined by "-".
std::string SigleRuote(const std::vector<int>& ruote);

// ---- the run

struct DatiRicercaAutomatica {
    const ParametriRicerca* Parametri = nullptr;   // validated; its wheels are replaced per combination
    const EstrazioniCaricate* Estrazioni = nullptr;
    const IndiciMensili* Indici = nullptr;
    const TabellaTerzine* Terzine = nullptr;
    MotoreRicerca Motore = nullptr;
    std::vector<std::vector<int>> Ricerca;   // the search-wheel combinations, in run order
    std::vector<std::vector<int>> Gioco;     // the play-wheel combinations, in run order
    int Thread = 0;                          // 0: every core
    // How often the progress is reported (0: at every check, for tests).
    std::chrono::nanoseconds IntervalloAvanzamento = Cadenza::Intervallo;
};

struct EsitoRicercaAutomatica {
    // One row per combination whose search listed something, in run order (search wheels,
    // then play wheels): the first row of its result list with "R.ricerca" and "R.gioco".
    std::vector<RigaMultiRuota> Righe;
    // The last search of the run, as the builder's lists show it after the run.
    struct UltimaRicerca {
        ParametriRicerca Parametri;
        RisultatoRicerca Risultato;
    };
    std::optional<UltimaRicerca> Ultima;
    // A stop ended the run: Righe and Ultima hold the combinations completed before it, in order.
    bool Fermata = false;
};

// The progress counts combinations done of Ricerca.size() x Gioco.size().
EsitoRicercaAutomatica CercaAutomatica(const DatiRicercaAutomatica& d, const Avanzamento& avanzamento);

// The row the result list shows first after a search: ListViewOrdin2 sorted by "Pres./Quantità"
// descending, or by "Numero" ascending when Ambi and Codici list every spia value's best by
// value; nullopt when nothing was listed.
std::optional<RigaMultiRuota> PrimaRigaRisultati(const ParametriRicerca& p, const RisultatoRicerca& r);

} // namespace Costruttore
