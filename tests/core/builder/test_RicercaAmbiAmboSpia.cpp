#include <gtest/gtest.h>

#include <functional>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/RicercaAmbiAmboSpia.h"
#include "riferimenti/AmbiAmboSpiaLetterale.h"
#include "riferimenti/Confronto.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

std::vector<std::string> Testi(const RisultatoAlgoritmo& r)
{
    return {r.Testo, r.SottoVoci[0], r.SottoVoci[1], r.SottoVoci[2], r.SottoVoci[3], r.Codice};
}

// A search as the window runs it: validated options, the period's draws, the monthly indexes.
struct Ricerca {
    EsitoValidazione esito;
    EstrazioniCaricate caricate;
    IndiciMensili indici;
    ContestoRicerca contesto;

    void Prepara(const OpzioniCostruttore& o)
    {
        esito = ValidaRicercaAmboSpia(o);
        ASSERT_TRUE(esito.Valida) << esito.Rifiuto.Messaggio;
        const auto& archivio = Archivi::ArchivioEstrazioni();
        caricate = CaricaEstrazioni(archivio, esito.Parametri.InizioPeriodo, esito.Parametri.FinePeriodo);
        indici = CalcolaIndiceMese(archivio);
        contesto.Parametri = &esito.Parametri;
        contesto.Estrazioni = &caricate;
        contesto.Indici = &indici;
    }
    // The engine's result, checked equal to the literal reference's.
    RisultatoRicerca EseguiEConfronta(const OpzioniCostruttore& o)
    {
        Prepara(o);
        auto r = CercaAlgoritmiAmbiAmboSpia(contesto, {});
        const auto atteso = Riferimento::CercaAmbiAmboSpiaLetterale(contesto);
        EXPECT_EQ(Riferimento::Differenza(r, atteso), "");
        EXPECT_EQ(r.Parcheggiati.size(), atteso.Parcheggiati.size());
        return r;
    }
};

OpzioniCostruttore Opzioni(const char* dal, const char* al, const char* colpi)
{
    OpzioniCostruttore o;
    o.TipoSpia = TipoSpia::Ambo;
    o.TipoRicerca = TipoRicerca::Ambi;
    o.Dal = dal;
    o.Al = al;
    o.Colpi = colpi;
    o.Sortite = "10";
    o.IndiceMensileScelto = 22;
    return o;
}

class AmbiAmboSpiaSpedito : public Prova::SuArchiviSpediti {
protected:
    Ricerca ricerca;
};

// The ambo typed 90 and 1 on all eleven wheels, played on Bari, over the whole archive.
TEST_F(AmbiAmboSpiaSpedito, AmboFissoSuTutteLeRuote)
{
    auto o = Opzioni("07/01/1871", "21/08/2026", "9");
    o.Ambo = {"90", "1"};
    o.RuoteRicerca[0] = o.RuoteRicerca[11] = true;
    o.RuoteGioco[1] = true;
    const auto r = ricerca.EseguiEConfronta(o);
    EXPECT_TRUE(ricerca.esito.Parametri.AmboScambiato);
    ASSERT_EQ(r.Uscite.size(), 264u);
    EXPECT_EQ(r.Uscite.front().Testo(2), " 1-90");
    EXPECT_EQ(r.Sortite, "Sortite dell'ambo 1-90 sulle ruote di ricerca nel periodo considerato:  264");
    ASSERT_EQ(r.Risultati.size(), 15u);
    for (const auto& x : r.Risultati) {
        EXPECT_EQ(x.Codice.size(), 23u);
        EXPECT_EQ(x.Codice.substr(12), "_0190111110");
        EXPECT_EQ(x.SottoVoci[3], " 1-90");
        // The earliest occurrence precedes the first Nazionale draw: no higher position there.
        EXPECT_EQ(x.Testo.find("su NZ e"), std::string::npos) << x.Testo;
    }
    EXPECT_TRUE(r.Parcheggiati.empty());
}

// Every ambo in turn on Bari, played on Bari, 2025: the best of each ambo, by "Numero".
TEST_F(AmbiAmboSpiaSpedito, TuttiGliAmbiBari2025)
{
    auto o = Opzioni("01/01/2025", "31/12/2025", "9");
    o.TipoAmbi = 1;
    o.RuoteRicerca[1] = true;
    o.RuoteGioco[1] = true;
    const auto r = ricerca.EseguiEConfronta(o);
    EXPECT_EQ(r.Uscite.size(), 2080u);
    EXPECT_FALSE(r.Sortite.has_value());
    ASSERT_FALSE(r.Risultati.empty());
    EXPECT_EQ(r.Risultati.size(), r.Parcheggiati.size());
    for (std::size_t i = 1; i < r.Risultati.size(); ++i)
        EXPECT_LT(r.Risultati[i - 1].SottoVoci[3], r.Risultati[i].SottoVoci[3]);
}

// The ambo 5-12 at positions 1 and 2 only, on the ten wheels, the last 5 sortite, the end
// moved back by the colpi.
TEST_F(AmbiAmboSpiaSpedito, PerSortitePosizioniDeterminate)
{
    auto o = Opzioni("01/01/2000", "21/08/2026", "9");
    o.Ambo = {"5", "12"};
    o.PosizioneDeterminataAmbi = true;
    o.PosizioniAmbo[1] = o.PosizioniAmbo[2] = true;
    o.PeriodoPerDate = false;
    o.Sortite = "5";
    o.ControllaUltime = false;
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[0] = true;
    const auto r = ricerca.EseguiEConfronta(o);
    EXPECT_GE(r.Uscite.size(), 5u);
    ASSERT_FALSE(r.Risultati.empty());
    for (const auto& x : r.Risultati) EXPECT_EQ(x.Codice.substr(12), "_0512110000");
}

// A stop while every ambo is run in turn: the ambi finished stay parked, nothing reaches
// the result list, "Elaborazione parziale".
TEST_F(AmbiAmboSpiaSpedito, StopTraGliAmbi)
{
    auto o = Opzioni("01/01/2025", "31/12/2025", "9");
    o.TipoAmbi = 1;
    o.RuoteRicerca[1] = true;
    o.RuoteGioco[1] = true;
    ricerca.Prepara(o);
    const auto tutto = Riferimento::CercaAmbiAmboSpiaLetterale(ricerca.contesto);
    ricerca.contesto.IntervalloAvanzamento = std::chrono::nanoseconds(0);
    int chiamate = 0;
    const auto r = CercaAlgoritmiAmbiAmboSpia(ricerca.contesto, [&](std::int64_t, std::int64_t) { return ++chiamate < 3000; });
    EXPECT_TRUE(r.Interrotto);
    EXPECT_TRUE(r.Parziale);
    EXPECT_TRUE(r.Risultati.empty());
    EXPECT_FALSE(r.Sortite.has_value());
    EXPECT_FALSE(r.Previsioni.has_value());
    ASSERT_FALSE(r.Parcheggiati.empty());
    ASSERT_LT(r.Parcheggiati.size(), tutto.Parcheggiati.size());
    for (std::size_t i = 0; i < r.Parcheggiati.size(); ++i)
        EXPECT_EQ(Testi(r.Parcheggiati[i]), Testi(tutto.Parcheggiati[i]));
    EXPECT_LT(r.Uscite.size(), tutto.Uscite.size());
}

// A stop with a fixed ambo: nothing reaches the result list, the rows found stay.
TEST_F(AmbiAmboSpiaSpedito, StopConAmboFisso)
{
    auto o = Opzioni("07/01/1871", "21/08/2026", "9");
    o.Ambo = {"1", "90"};
    o.RuoteRicerca[0] = true;
    o.RuoteGioco[1] = true;
    ricerca.Prepara(o);
    ricerca.contesto.IntervalloAvanzamento = std::chrono::nanoseconds(0);
    int chiamate = 0;
    const auto r = CercaAlgoritmiAmbiAmboSpia(ricerca.contesto, [&](std::int64_t, std::int64_t) { return ++chiamate < 20; });
    EXPECT_TRUE(r.Interrotto);
    EXPECT_TRUE(r.Parziale);
    EXPECT_TRUE(r.Risultati.empty());
    EXPECT_TRUE(r.Parcheggiati.empty());
    EXPECT_FALSE(r.Sortite.has_value());
    EXPECT_FALSE(r.Uscite.empty());
}

// Three draws (01-03/01/2026), the wheels not given empty:
//   1: BA 5 12 37 40 41, CA 5 12 37 50 51, MI 73 60 61 62 63
//   2: RM 37 73 40 50 60, NA 37 73 40 51 61, FI 37 73 40 50 and an empty fifth
//   3: BA 5 12 20 21 22
class AmbiAmboSpiaProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        const auto estrazione = Prova::EstrazioneSulleRuote;
        cartella
            .Lotto({estrazione("01/01/2026", {{1, {5, 12, 37, 40, 41}}, {2, {5, 12, 37, 50, 51}}, {5, {73, 60, 61, 62, 63}}}),
                    estrazione("02/01/2026", {{8, {37, 73, 40, 50, 60}}, {6, {37, 73, 40, 51, 61}}, {3, {37, 73, 40, 50}}}),
                    estrazione("03/01/2026", {{1, {5, 12, 20, 21, 22}}})})
            .Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    static OpzioniCostruttore Base()
    {
        auto o = Opzioni("01/01/2026", "02/01/2026", "1");
        o.Ambo = {"12", "5"};
        o.RuoteRicerca[1] = o.RuoteRicerca[2] = true;
        o.RuoteGioco[8] = o.RuoteGioco[6] = o.RuoteGioco[3] = true;
        return o;
    }
    Prova::CartellaProgramma cartella;
};

TEST_F(AmbiAmboSpiaProva, CasiLimite)
{
    using Attesa = std::vector<std::string>;
    struct Caso {
        const char* nome;
        std::function<void(OpzioniCostruttore&)> cambia;
        std::size_t righe, risultati;
        std::vector<Attesa> primi;   // the first results
    };
    const Caso casi[] = {
        // Two occurrences in draw 1 (Bari and Cagliari), two occurrence steps. 37 and 37 give
        // 37-73, out on Roma and Napoli (two hits), not on Firenze, which lacks a number.
        {"due ruote di ricerca in una estrazione, vertibile, due ruote di gioco", [](auto&) {}, 2, 15,
         {{" 3' su CA e  3' su BA", "   2", "    2 /     4", "100,0 %", " 5-12", "302+00301+00_0512111110"},
          {" 1' su MI e  3' su BA", "   2", "    2 /     4", "100,0 %", " 5-12", "105+00301+00_0512111110"},
          {" 3' su CA e  4' su BA", "   2", "    2 /     4", "100,0 %", " 5-12", "302+00401+00_0512111110"}}},
        // One occurrence: a candidate needs two hits.
        {"al più cinque sortite: quantità almeno 2", [](auto& o) { o.RuoteRicerca[2] = false; }, 1, 5,
         {{" 3' su CA e  3' su BA", "   1", "    1 /     2", "100,0 %", " 5-12", "302+00301+00_0512111110"}}},
        // Draw 3 is the period's last: it counts, with no window.
        {"sortita sull'ultima estrazione", [](auto& o) { o.Al = "03/01/2026"; }, 3, 15,
         {{" 3' su CA e  3' su BA", "   3", "    2 /     4", " 66,7 %", " 5-12", "302+00301+00_0512111110"}}},
        {"posizioni 1 e 2: il codice ne porta la maschera",
         [](auto& o) { o.PosizioneDeterminataAmbi = true; o.PosizioniAmbo[1] = o.PosizioniAmbo[2] = true; }, 2, 15,
         {{" 3' su CA e  3' su BA", "   2", "    2 /     4", "100,0 %", " 5-12", "302+00301+00_0512110000"}}},
        {"nessuna ruota di gioco", [](auto& o) { o.RuoteGioco.fill(false); }, 2, 0, {}},
        // Every ambo of Bari's draw 1 has the same three best (tied) candidates: one each.
        {"tutti gli ambi: tre pari, un algoritmo per ambo", [](auto& o) { o.TipoAmbi = 1; o.RuoteRicerca[2] = false; }, 10,
         10, {{" 3' su CA e  3' su BA", "   1", "    1 /     2", "100,0 %", " 5-12", "302+00301+00_0512111110"}}},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto o = Base();
        c.cambia(o);
        Ricerca ricerca;
        const auto r = ricerca.EseguiEConfronta(o);
        EXPECT_EQ(r.Uscite.size(), c.righe);
        EXPECT_EQ(r.Risultati.size(), c.risultati);
        for (std::size_t i = 0; i < c.primi.size() && i < r.Risultati.size(); ++i)
            EXPECT_EQ(Testi(r.Risultati[i]), c.primi[i]) << i;
        // With every ambo in turn (5-12 first by "Numero") each keeps the first of its ties.
        if (o.TipoAmbi == 1) {
            for (const auto& x : r.Risultati) EXPECT_EQ(x.Testo, " 3' su CA e  3' su BA");
        }
    }
}

} // namespace
