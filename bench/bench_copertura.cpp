// The coverage of the ticked ambate: number 45 on the ten regional wheels, every monthly
// index, 2000-2019 (1,239 cases), played on Bari with 2 colpi, a hundred algorithms. The
// literal reference (win table position by position, every combination tested case by
// case, the rows, the summary and the total as described) runs the whole command on the
// first 30 algorithms beside ours (riferimenti/MisuraConfronto.h); the win table, the set,
// the rows, the summary, the total and the covered counts must be identical. "Cento" runs
// ours alone on all hundred.
#include <benchmark/benchmark.h>

#include <string>

#include "core/base/Formato.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Ambate.h"
#include "core/builder/results/Copertura.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/CoperturaLetterale.h"
#include "riferimenti/MisuraConfronto.h"

namespace {

using namespace Costruttore;

struct Scenario {
    Riferimento::CartellaTemporanea cartella{STELLVORO_DATI, "copertura"};
    EsitoValidazione esito;
    EstrazioniCaricate caricate;
    DatiCopertura dati;

    explicit Scenario(std::size_t algoritmi)
    {
        if (!cartella.Errore().empty()) return;
        OpzioniCostruttore o;
        o.Numero = "45";
        o.IndiceMensileScelto = 22;
        o.Colpi = "2";
        o.Dal = "01/01/2000";
        o.Al = "31/12/2019";
        o.RuoteRicerca[0] = true;
        o.RuoteGioco[1] = true;
        esito = ValidaRicerca(o, true);
        const auto& archivio = Archivi::ArchivioEstrazioni();
        caricate = CaricaEstrazioni(archivio, esito.Parametri.InizioPeriodo, esito.Parametri.FinePeriodo);
        const auto indici = CalcolaIndiceMese(archivio);
        ContestoRicerca c;
        c.Parametri = &esito.Parametri;
        c.Estrazioni = &caricate;
        c.Indici = &indici;
        for (const auto& u : CercaAmbate(c, {}).Uscite) dati.Casi.push_back({u.Testo(0), u.Record});
        dati.Colpi = 2;
        dati.FinePeriodo = esito.Parametri.FinePeriodo;
        dati.RuoteGioco = esito.Parametri.RuoteGioco;
        dati.Estrazioni = &caricate;
        dati.Archivio = &archivio;
        auto aggiungi = [&](int p, int w, int k) {
            dati.Algoritmi.push_back({" " + std::to_string(p) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)] +
                                          " + " + Formato::Chiocciole(std::to_string(k), 2),
                                      std::to_string(p) + Formato::Zeri(w, 2) + "+000" + Formato::Zeri(k, 2) + "_45111111"});
        };
        for (int w = 1; w <= 10; ++w)
            for (int p = 1; p <= 5; ++p) aggiungi(p, w, 0);
        for (int k = 1; k <= 45; ++k) aggiungi(1, 1, k);
        for (int k = 1; k <= 5; ++k) aggiungi(1, 6, k);
        dati.Algoritmi.resize(algoritmi);
    }
};

// Where our coverage differs from the reference's: the set, the rows, the summary, the
// total or the covered counts.
std::string Differenza(const EsitoCopertura& a, const EsitoCopertura& b)
{
    if (a.Interrotto) return "interrotta";
    if (a.Insieme != b.Insieme) return "insieme";
    if (a.Righe.size() != b.Righe.size())
        return "righe " + std::to_string(a.Righe.size()) + " invece di " + std::to_string(b.Righe.size());
    for (std::size_t i = 0; i < a.Righe.size(); ++i)
        if (a.Righe[i].Testo != b.Righe[i].Testo || a.Righe[i].SottoVoci != b.Righe[i].SottoVoci)
            return "riga " + std::to_string(i + 1);
    if (a.Riepilogo.size() != b.Riepilogo.size())
        return "riepilogo " + std::to_string(a.Riepilogo.size()) + " invece di " + std::to_string(b.Riepilogo.size());
    for (std::size_t j = 0; j < a.Riepilogo.size(); ++j) {
        const auto &x = a.Riepilogo[j], &y = b.Riepilogo[j];
        if (x.Testo != y.Testo || x.Presenze != y.Presenze || x.Percentuale != y.Percentuale)
            return "riepilogo " + std::to_string(j + 1) + ": " + x.Testo;
    }
    if (a.Totale != b.Totale) return a.Totale + " invece di " + b.Totale;
    if (a.Coperti != b.Coperti) return "casi coperti";
    if (!a.Messaggi.empty()) return "messaggi: " + a.Messaggi.front();
    return {};
}

// The whole command, with three algorithms per case, beside the reference; the win table
// of ours is checked too, once.
void CoperturaTrenta(benchmark::State& state)
{
    Scenario s(30);
    if (!s.cartella.Errore().empty()) {
        Riferimento::Fallisci(state, s.cartella.Errore());
        return;
    }
    s.dati.Gruppi = 3;
    bool tabellaControllata = false;
    Riferimento::MisuraConfronto(
        state, [&] { return CalcolaCopertura(s.dati, {}); }, [&] { return Riferimento::CalcolaCoperturaAmbataLetterale(s.dati); },
        [&](const EsitoCopertura& nostra, const Riferimento::CoperturaAmbataLetterale& sua) -> std::string {
            if (!tabellaControllata) {
                tabellaControllata = true;
                const auto w = CalcolaVincite(s.dati);
                if (w.Colpo != sua.Vincite.Colpo || w.Previsioni != sua.Vincite.Previsioni) return "tabella delle vincite";
            }
            return Differenza(nostra, sua.Esito);
        });
    state.counters["casi"] = static_cast<double>(s.dati.Casi.size());
}
BENCHMARK(CoperturaTrenta)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

// Ours alone on all hundred algorithms, one per case: the set and the total are known.
void CoperturaCento(benchmark::State& state)
{
    Scenario s(100);
    if (!s.cartella.Errore().empty()) {
        Riferimento::Fallisci(state, s.cartella.Errore());
        return;
    }
    const auto e = Riferimento::MisuraDaSolo(state, [&] { return CalcolaCopertura(s.dati, {}); });
    if (e && (e->Insieme != std::vector<int>{41, 55, 63, 78, 94} || e->Totale != "Copertura: 1239 casi su 1239  (100,0 %)"))
        Riferimento::Fallisci(state, "insieme o totale inattesi: " + e->Totale);
    state.counters["casi"] = static_cast<double>(s.dati.Casi.size());
}
BENCHMARK(CoperturaCento)->Apply(Riferimento::UnaMisura)->Unit(benchmark::kMillisecond);

} // namespace
