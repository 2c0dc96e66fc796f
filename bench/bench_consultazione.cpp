// The consultation window's heaviest redraws in the delay-at-exit and frequency views,
// beside the views written loop for loop (riferimenti/ConsultazioneLetterale.h), in the same
// run: all wheels at record 3628 (Cagliari, Genova and the Nazionale scan back to record 1),
// the Nazionale alone at 7450, and Bari alone with the whole archive as period. Any grid
// value or colour that differs fails the benchmark; "rapporto" is the reference's time over
// ours.
#include <benchmark/benchmark.h>

#include <string>

#include "core/archive/Archivi.h"
#include "core/consult/Visualizza.h"
#include "riferimenti/CartellaBench.h"
#include "riferimenti/ConsultazioneLetterale.h"
#include "riferimenti/MisuraConfronto.h"

namespace {

std::string Differenza(const Consulta::Ridisegno& r, const Riferimento::GrigliaLetterale& g)
{
    if (!r.Errore.empty()) return r.Errore;
    for (int i = 1; i <= 55; ++i) {
        const std::string cella = "cella " + std::to_string(i) + ": ";
        if (r.griglia.Valore(i) != g.valore[static_cast<std::size_t>(i)]) return cella + "valore";
        if (r.griglia.Sfondo(i) != g.sfondo[static_cast<std::size_t>(i)]) return cella + "sfondo";
        if (r.griglia.ColoreTesto(i) != g.testo[static_cast<std::size_t>(i)]) return cella + "testo";
    }
    return {};
}

void Vista(benchmark::State& state, int tipo, std::int32_t corrente, int ruota)
{
    const Riferimento::CartellaBench cartella("consultazione");
    if (!cartella.Errore().empty()) {
        Riferimento::Fallisci(state, cartella.Errore());
        return;
    }
    const Archivi::ArchivioLotto& a = Archivi::ArchivioEstrazioni();
    Consulta::StatoConsultazione s;
    s.EstrazioneCorrente = corrente;
    s.RuotaSelezionata = ruota;
    s.TipoVisualizzazione = static_cast<Consulta::TipoVista>(tipo);
    s.Ingressi.DataPicker = a.Leggi(a.Numero()).DataTesto();
    s.Ingressi.NumeroEstrazioni = std::to_string(a.Numero());
    Riferimento::MisuraConfronto(
        state, [&] { return Consulta::Visualizza(a, s); },
        [&] {
            return tipo == 1 ? Riferimento::RitardiSortitaLetterale(a, corrente, ruota)
                             : Riferimento::FrequenzeLetterale(a, corrente, ruota, 1, a.Numero());
        },
        Differenza);
}

void RitardiTutteLeRuote3628(benchmark::State& state) { Vista(state, 1, 3628, 0); }
void RitardiNazionale7450(benchmark::State& state) { Vista(state, 1, 7450, 11); }
void FrequenzeBariArchivioIntero(benchmark::State& state) { Vista(state, 2, 10914, 1); }

BENCHMARK(RitardiTutteLeRuote3628)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMicrosecond);
BENCHMARK(RitardiNazionale7450)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMicrosecond);
BENCHMARK(FrequenzeBariArchivioIntero)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMicrosecond);

} // namespace
