#pragma once
// The searches the builder offers, one row each: what it looks for and for which spia, its
// item in cboTipoRicerca, how it validates the options, its engine, its verifier and how
// the window prepares the run and orders the result list. The window's search command looks
// the row up once and takes one path for every row; a new search is one row here plus its
// engine.
#include <optional>
#include <span>
#include <vector>

#include "core/base/Avanzamento.h"
#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/TipoRicerca.h"
#include "core/builder/Verifica.h"
#include "core/builder/engines/Motore.h"

namespace Costruttore {

// The order of the result list: by "Pres./Quantità", greatest first (every run starts
// with it), or by the spia value ("Numero"), ascending.
enum class OrdineRisultati { PerPresenze, PerValore };

struct RicercaOfferta {
    TipoRicerca Tipo;
    // The spie it serves: the ambo spia, or a number, sum or difference.
    bool AmboSpia;
    // Its item in cboTipoRicerca: the rows serving a spia, in table order, are that list.
    const char* Voce;
    // Reads and checks the options in the search's order.
    EsitoValidazione (*Valida)(const OpzioniCostruttore&);
    RisultatoRicerca (*Motore)(const ContestoRicerca&, const Avanzamento&);
    Costruttore::Verificatore Verificatore;
    // The builder's progress bar goes back to 0 before the options are checked.
    bool AzzeraAvanzamento;
    // The descriptions of the 55 positions are prepared before the options are checked.
    bool DescrizioniPosizioni;
    // The order of the result list after a whole run over every spia value (TuttiINumeri).
    OrdineRisultati OrdineConTutti;

    bool Serve(TipoSpia spia) const { return AmboSpia == (spia == TipoSpia::Ambo); }
};

// Every row, in the order of cboTipoRicerca.
std::span<const RicercaOfferta> TipiDiRicerca();

// The row of a search kind for a spia kind; none when the window offers no such search.
const RicercaOfferta* RicercaPer(TipoRicerca tipo, TipoSpia spia);

// The rows a spia kind offers, in list order: the items of cboTipoRicerca.
std::vector<const RicercaOfferta*> RicerchePerSpia(TipoSpia spia);

// The search kind of item `posizione` of cboTipoRicerca for a spia kind; none outside the list.
std::optional<TipoRicerca> TipoDellaVoce(TipoSpia spia, int posizione);

// The verifier of a search kind for a spia kind; none when there is no such search.
std::optional<Verificatore> VerificatorePer(TipoRicerca tipo, TipoSpia spia);

} // namespace Costruttore
