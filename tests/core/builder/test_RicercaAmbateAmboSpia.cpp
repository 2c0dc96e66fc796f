#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <tuple>

#include "core/archive/Archivi.h"
#include "core/base/Calendario.h"
#include "core/base/Messaggi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/RicercaAmbateAmboSpia.h"
#include "riferimenti/AmbateAmboSpiaLetterale.h"
#include "riferimenti/Confronto.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

// A search as the window runs it: validated options, the period's draws, the monthly indexes.
struct Ricerca {
    EsitoValidazione esito;
    EstrazioniCaricate caricate;
    IndiciMensili indici;
    ContestoRicerca contesto;

    RisultatoRicerca Esegui(const OpzioniCostruttore& o, const Avanzamento& avanzamento = {})
    {
        esito = ValidaRicercaAmbateAmboSpia(o);
        EXPECT_TRUE(esito.Valida) << esito.Rifiuto.Messaggio;
        const auto& archivio = Archivi::ArchivioEstrazioni();
        const auto& p = esito.Parametri;
        caricate = CaricaEstrazioni(archivio, p.InizioPeriodo, p.FinePeriodo);
        indici = CalcolaIndiceMese(archivio);
        contesto.Parametri = &p;
        contesto.Estrazioni = &caricate;
        contesto.Indici = &indici;
        return CercaAlgoritmiAmbateAmboSpia(contesto, avanzamento);
    }
    std::string ComeIlRiferimento(const RisultatoRicerca& r) const
    {
        return Riferimento::Differenza(r, Riferimento::CercaAmbateAmboSpiaLetterale(contesto));
    }
};

using NumeriScelti = std::vector<std::tuple<int, int, std::vector<int>>>;   // record, wheel, numbers

// `quante` draws, one a day from 01/01/2026, every wheel 81..85 unless set.
void Giorni(Prova::CartellaProgramma& cartella, int quante, const NumeriScelti& scelti)
{
    std::vector<Prova::Estrazione> e;
    Calendario::Data giorno{1, 1, 2026};
    for (int i = 1; i <= quante; ++i, giorno = giorno.Aggiungi(1))
        e.push_back({giorno.Testo(), std::vector<std::vector<int>>(11, {81, 82, 83, 84, 85})});
    for (const auto& [record, ruota, numeri] : scelti)
        e[static_cast<std::size_t>(record - 1)].ruote[static_cast<std::size_t>(ruota - 1)] = numeri;
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
}

// The ambo typed as 45 and 7, searched on every wheel and played on the ten regional ones,
// every monthly index, 3 colpi, 01/01/2026 - 09/02/2026 (40 draws).
OpzioniCostruttore Base()
{
    OpzioniCostruttore o;
    o.TipoSpia = TipoSpia::Ambo;
    o.Ambo = {"45", "7"};
    o.Colpi = "3";
    o.Dal = "01/01/2026";
    o.Al = "09/02/2026";
    o.Sortite = "5";
    o.IndiceMensileScelto = 22;
    o.RuoteRicerca[0] = o.RuoteRicerca[11] = true;
    o.RuoteGioco[0] = true;
    return o;
}

// 7 and 45 on draws 2 (Genova 3-5), 5 (Bari 2-4 and Roma 2-4), 12 (Milano 1-3, 45 first),
// 20 (Napoli 2-4), 28 (Bari 4-5), 33 (Torino 2-4, 45 first), 38 (Bari 1-2); draw 1 has 45
// alone at position 3 of the Nazionale, the last wheel of the oldest draw.
const NumeriScelti Piantati = {
    {1, 11, {1, 2, 45, 3, 4}}, {2, 4, {1, 2, 7, 3, 45}},  {5, 1, {1, 7, 2, 45, 3}},  {5, 8, {1, 7, 2, 45, 3}},
    {12, 5, {45, 1, 7, 2, 3}}, {20, 6, {1, 7, 2, 45, 3}}, {28, 1, {1, 2, 3, 7, 45}}, {33, 9, {1, 45, 2, 7, 3}},
    {38, 1, {7, 45, 1, 2, 3}},
};

std::string Righe(const RisultatoRicerca& r)
{
    std::string s;
    for (const auto& u : r.Uscite) s += u.Testo(0).substr(0, 5) + " " + u.Testo(1) + " " + u.Testo(2) + " " + u.Testo(3) + ";";
    return s;
}

// The Part's edge cases on a fixed ambo, each beside the search written the plain way.
TEST(AmbateAmboSpia, AmboFisso)
{
    struct Caso {
        const char* nome;
        NumeriScelti extra;
        std::function<void(OpzioniCostruttore&)> cambia;
        std::string righe;            // "dd/MM wheel ambo positions;" in list order
        std::string sortite;          // the count at the end of lblSortite
        std::string coda;             // every code from character 10 on ("" without results)
        std::optional<std::string> previsione;
    };
    const std::string tutte = "02/01 GE  7-45 3-5;05/01 BA  7-45 2-4;12/01 MI  7-45 1-3;20/01 NA  7-45 2-4;"
                              "28/01 BA  7-45 4-5;02/02 TO  7-45 2-4;07/02 BA  7-45 1-2;";
    const Caso casi[] = {
        {"45 e 7, Bari e Roma nella stessa estrazione", {}, {}, tutte, " 7", "_07111113450",
         "Previsione in corso :  1 colpi al termine"},
        {"posizioni 2 e 4", {},
         [](auto& o) { o.PosizioneDeterminataAmbi = true; o.PosizioniAmbo[2] = o.PosizioniAmbo[4] = true; },
         "05/01 BA  7-45 2-4;20/01 NA  7-45 2-4;02/02 TO  7-45 2-4;", " 3", "_07010100450",
         "Nessuna previsione in corso"},
        {"fine indietro di 9 colpi", {}, [](auto& o) { o.ControllaUltime = false; o.Colpi = "9"; },
         "02/01 GE  7-45 3-5;05/01 BA  7-45 2-4;12/01 MI  7-45 1-3;20/01 NA  7-45 2-4;28/01 BA  7-45 4-5;", " 5",
         "_07111113450", "Nessuna previsione in corso"},
        {"ultime 5 sortite: le posizioni della quinta", {}, [](auto& o) { o.PeriodoPerDate = false; },
         "12/01 MI  7-45 1-3;20/01 NA  7-45 2-4;28/01 BA  7-45 4-5;02/02 TO  7-45 2-4;07/02 BA  7-45 1-2;", " 5",
         "_07111111453", "Previsione in corso :  1 colpi al termine"},
        {"la più vecchia è una sortita", {{1, 3, {7, 45, 1, 2, 3}}}, {},
         "01/01 FI  7-45 1-2;" + tutte, " 8", "_07111111452", "Previsione in corso :  1 colpi al termine"},
        {"sortita sull'ultima estrazione", {{40, 2, {3, 4, 5, 45, 7}}}, [](auto& o) { o.Colpi = "9"; },
         tutte + "09/02 CA  7-45 4-5;", " 8", "_07111113450", "Previsione in corso :  9 colpi al termine"},
        {"nessuna sortita", {}, [](auto& o) { o.Ambo = {"12", "13"}; }, "", " 0", "", std::nullopt},
        {"nessuna ruota di gioco", {}, [](auto& o) { o.RuoteGioco.fill(false); }, tutte, " 7", "",
         "Previsione in corso :  1 colpi al termine"},
        {"solo posizione sul q.e.", {}, [](auto& o) { o.SoloPosizionale = true; }, tutte, " 7", "_07111113450",
         "Previsione in corso :  1 colpi al termine"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Prova::CartellaProgramma cartella;
        NumeriScelti numeri = Piantati;
        numeri.insert(numeri.end(), c.extra.begin(), c.extra.end());
        Giorni(cartella, 40, numeri);
        auto o = Base();
        if (c.cambia) c.cambia(o);
        Ricerca ricerca;
        const auto r = ricerca.Esegui(o);
        EXPECT_EQ(Righe(r), c.righe);
        ASSERT_TRUE(r.Sortite);
        const std::string testa = o.Ambo[0] == "12" ? "Sortite dell'ambo  12- 13" : "Sortite dell'ambo  7- 45";
        EXPECT_EQ(*r.Sortite, testa + " sulle ruote di ricerca nel periodo considerato: " + c.sortite);
        EXPECT_EQ(r.Previsioni, c.previsione);
        EXPECT_EQ(r.Risultati.empty(), c.coda.empty());
        for (const auto& a : r.Risultati) {
            ASSERT_EQ(a.Codice.size(), 21u);
            EXPECT_EQ(a.Codice.substr(9), c.coda) << a.Testo;
            EXPECT_EQ(a.SottoVoci[3], " 7-45");
            if (o.SoloPosizionale) {
                EXPECT_EQ(a.Codice.substr(3, 7), "+00000_");
                EXPECT_EQ(a.Testo.size(), 9u) << a.Testo;
            }
        }
        EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");
    }
}

// The typed ambo in descending order is rewritten; refusals in the search's order, the results
// cleared only from the sortite on.
TEST(AmbateAmboSpia, Validazione)
{
    Prova::CartellaProgramma cartella;
    Giorni(cartella, 40, Piantati);
    struct Caso {
        const char* nome;
        std::function<void(OpzioniCostruttore&)> cambia;
        const char* messaggio;   // "" = valid
        const char* fuoco;
        bool azzerati;
    };
    const Caso casi[] = {
        {"una posizione sola",
         [](auto& o) { o.PosizioneDeterminataAmbi = true; o.PosizioniAmbo[3] = true; o.Ambo = {"12", "12"}; },
         MsgDuePosizioni, "", false},
        {"nessuna posizione di validità", [](auto& o) { o.PosizioniValidita.fill(false); }, MsgPosizioneValidita, "", false},
        {"colpi vuoti", [](auto& o) { o.Colpi = ""; }, MsgColpi, "txtColpi", false},
        {"periodo troppo corto", [](auto& o) { o.ControllaUltime = false; o.Colpi = "60"; }, MsgPeriodo, "", false},
        {"nessuna ruota di ricerca", [](auto& o) { o.RuoteRicerca.fill(false); }, MsgRuotaRicerca, "", false},
        {"12 e 12", [](auto& o) { o.Ambo = {"12", "12"}; }, MsgAmboSpia, "txtAmbo_1", false},
        {"5 e 0", [](auto& o) { o.Ambo = {"5", "0"}; }, MsgAmboSpia, "txtAmbo_2", false},
        {"5 e 91", [](auto& o) { o.Ambo = {"5", "91"}; }, MsgAmboSpia, "txtAmbo_2", false},
        {"primo vuoto", [](auto& o) { o.Ambo = {"", "5"}; }, MsgAmboSpia, "txtAmbo_1", false},
        {"primo non numerico", [](auto& o) { o.Ambo = {"ab", "5"}; }, MsgAmboSpia, "txtAmbo_1", false},
        {"primo 91", [](auto& o) { o.Ambo = {"91", "5"}; }, MsgAmboSpia, "txtAmbo_1", false},
        {"sortite 0", [](auto& o) { o.PeriodoPerDate = false; o.Sortite = "0"; }, MsgSortite, "cboSortite", true},
        {"tutti gli ambi non legge le caselle", [](auto& o) { o.TipoAmbi = 1; o.Ambo = {"", "x"}; }, "", "", false},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        auto o = Base();
        c.cambia(o);
        const auto e = ValidaRicercaAmbateAmboSpia(o);
        EXPECT_EQ(e.Valida, *c.messaggio == 0);
        EXPECT_EQ(e.Rifiuto.Messaggio, c.messaggio);
        EXPECT_EQ(e.Rifiuto.Fuoco, c.fuoco);
        EXPECT_EQ(e.Rifiuto.Azzerati, c.azzerati);
        if (*c.messaggio) {
            EXPECT_EQ(e.Rifiuto.Icona, Messaggi::vbExclamation);
        }
    }
    // 45 and 7: the boxes take 7 and 45, also when the sortite then refuse the run.
    auto o = Base();
    o.PeriodoPerDate = false;
    o.Sortite = "";
    const auto e = ValidaRicercaAmbateAmboSpia(o);
    EXPECT_FALSE(e.Valida);
    EXPECT_TRUE(e.Parametri.AmboScambiato);
    EXPECT_EQ(std::make_pair(e.Parametri.AmboA, e.Parametri.AmboB), std::make_pair(7, 45));
    EXPECT_EQ(ValidaRicercaAmbateAmboSpia(Base()).Parametri.TestoSortite,
              "Sortite dell'ambo  7- 45 sulle ruote di ricerca nel periodo considerato: ");
    o.Ambo = {"7", "45"};
    EXPECT_FALSE(ValidaRicercaAmbateAmboSpia(o).Parametri.AmboScambiato);
}

// One occurrence of 1-2 (Bari, draw 1, whose 55 numbers are 1..55 in place order) and three
// colpi on every wheel in which number n comes out conte[n] times: with "Solo posizione sul
// q.e." candidate n is place n, won once with conte[n] hits.
void Finestra(Prova::CartellaProgramma& cartella, const std::vector<int>& conte)
{
    NumeriScelti scelti;
    for (int w = 1; w <= 11; ++w) {
        std::vector<int> n;
        for (int q = 1; q <= 5; ++q) n.push_back((w - 1) * 5 + q);
        scelti.push_back({1, w, n});
    }
    for (int colpo = 1; colpo <= 3; ++colpo) {
        // Fillers 56..90 first, so that Bari never holds two of the numbers that count.
        std::vector<int> lista;
        int riempi = 56;
        std::vector<int> usciti;
        for (int n = 1; n <= 55; ++n)
            if (conte[static_cast<std::size_t>(n)] >= colpo) usciti.push_back(n);
        while (lista.size() + usciti.size() < 55) {
            lista.push_back(riempi);
            riempi = riempi == 90 ? 56 : riempi + 1;
        }
        // From the highest down: with few fillers Bari takes the highest numbers, never 1 and 2.
        lista.insert(lista.end(), usciti.rbegin(), usciti.rend());
        for (int w = 1; w <= 11; ++w)
            scelti.push_back({1 + colpo, w, std::vector<int>(lista.begin() + (w - 1) * 5, lista.begin() + w * 5)});
    }
    Giorni(cartella, 4, scelti);
}

// The transfer: 30 items and the ties of the 15th (fixed ambo), the ties of the best up to 3
// ("Tutti gli ambi"); an item won once with two hits reads "    1 /     2".
TEST(AmbateAmboSpia, Trasferimento)
{
    struct Caso {
        const char* nome;
        bool tutti;
        std::function<int(int)> conta;   // hits of number n
        std::size_t risultati;           // items of the ambo 1-2
    };
    const Caso casi[] = {
        {"15-33 pari", false, [](int n) { return n <= 14 ? 3 : n <= 33 ? 2 : 1; }, 33},
        {"31 pari solo al 30", false, [](int n) { return n <= 14 ? 3 : n <= 29 ? 2 : 1; }, 30},
        {"tutti gli ambi, un primo", true, [](int n) { return n == 9 ? 3 : n <= 20 ? 1 : 0; }, 1},
        {"tutti gli ambi, cinque primi pari", true, [](int n) { return n >= 10 && n <= 14 ? 3 : 1; }, 3},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        std::vector<int> conte(56);
        for (int n = 1; n <= 55; ++n) conte[static_cast<std::size_t>(n)] = c.conta(n);
        Prova::CartellaProgramma cartella;
        Finestra(cartella, conte);
        auto o = Base();
        o.Ambo = {"1", "2"};
        o.TipoAmbi = c.tutti ? 1 : 0;
        o.Dal = "01/01/2026";
        o.Al = "04/01/2026";
        o.RuoteRicerca = {false, true};
        o.RuoteGioco = {true, false, false, false, false, false, false, false, false, false, false, true};
        o.SoloPosizionale = true;
        Ricerca ricerca;
        const auto r = ricerca.Esegui(o);
        std::vector<RisultatoAlgoritmo> uno_due;
        for (const auto& a : r.Risultati)
            if (a.SottoVoci[3] == " 1- 2") uno_due.push_back(a);
        ASSERT_EQ(uno_due.size(), c.risultati);
        EXPECT_EQ(uno_due[0].SottoVoci[0], "   1");
        EXPECT_EQ(uno_due[0].SottoVoci[1], "    1 /     3");
        EXPECT_EQ(uno_due[0].SottoVoci[2], "100,0 %");
        EXPECT_EQ(uno_due[0].Codice.substr(9), "_01111111022");
        if (!c.tutti) {
            EXPECT_EQ(uno_due[14].SottoVoci[1], "    1 /     2");
            EXPECT_EQ(uno_due[14].Testo, " 5' su FI");
        } else {
            EXPECT_EQ(uno_due[0].Testo, c.risultati == 1 ? " 4' su CA" : " 5' su CA");
            EXPECT_EQ(r.Sortite, std::nullopt);
        }
        EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");
    }
}

// Eighty draws every third day from 01/01/2025, numbers from a fixed pseudo-random sequence,
// the Nazionale empty in the first thirty: every kind of run agrees with the plain search.
TEST(AmbateAmboSpia, ComeIlRiferimento)
{
    const auto e = Prova::EstrazioniCasuali(4321, 80, 30);   // 1..30 only, so that ambi come out often
    Prova::CartellaProgramma cartella;
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");

    struct Variante {
        const char* nome;
        std::function<void(OpzioniCostruttore&)> cambia;
    };
    const Variante varianti[] = {
        {"ambo fisso", [](auto&) {}},
        {"tutti gli ambi", [](auto& o) { o.TipoAmbi = 1; }},
        {"tutte le ruote di gioco", [](auto& o) { o.RuoteGioco[0] = o.RuoteGioco[11] = true; o.Colpi = "4"; }},
        {"tutti gli ambi, Nazionale giocata", [](auto& o) { o.TipoAmbi = 1; o.RuoteGioco[11] = true; }},
        {"tutti gli ambi, ultime 3 sortite", [](auto& o) { o.TipoAmbi = 1; o.PeriodoPerDate = false; o.Sortite = "3"; }},
        {"tutti gli ambi, posizioni 1, 3 e 5",
         [](auto& o) {
             o.TipoAmbi = 1;
             o.PosizioneDeterminataAmbi = true;
             o.PosizioniAmbo[1] = o.PosizioniAmbo[3] = o.PosizioniAmbo[5] = true;
         }},
        {"tutti gli ambi, solo posizione", [](auto& o) { o.TipoAmbi = 1; o.SoloPosizionale = true; }},
        {"tutti gli ambi, fine indietro", [](auto& o) { o.TipoAmbi = 1; o.ControllaUltime = false; }},
        {"tutti gli ambi, indice 2", [](auto& o) { o.TipoAmbi = 1; o.IndiceMensileScelto = 2; }},
        {"tutti gli ambi, ultima del mese", [](auto& o) { o.TipoAmbi = 1; o.IndiceMensileScelto = 0; }},
        {"validità 2 e 4", [](auto& o) { o.PosizioniValidita = {true, false, true, false, true, false}; }},
        {"ambo fisso, ultime 4 sortite", [](auto& o) { o.PeriodoPerDate = false; o.Sortite = "4"; }},
    };
    for (const auto& v : varianti) {
        SCOPED_TRACE(v.nome);
        OpzioniCostruttore o;
        o.TipoSpia = TipoSpia::Ambo;
        o.Ambo = {"12", "3"};
        o.Colpi = "2";
        o.Dal = "01/01/2025";
        o.Al = "21/08/2025";
        o.IndiceMensileScelto = 22;
        o.RuoteRicerca[1] = o.RuoteRicerca[11] = true;
        o.RuoteGioco[1] = true;
        // Few numbers come out after each occurrence: the plain search writes a text for
        // every candidate that won.
        o.PosizioniValidita = {true, true, false, false, false, false};
        v.cambia(o);
        Ricerca ricerca;
        const auto r = ricerca.Esegui(o);
        EXPECT_FALSE(r.Uscite.empty());
        EXPECT_FALSE(r.Risultati.empty());
        EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");
    }
}

// Every ambo over more occurrence draws than a core's cache keeps rows of: the ambi are
// summed in groups, block by block, on one thread and on every core, as the plain search.
TEST(AmbateAmboSpia, TuttiGliAmbiSuMolteEstrazioni)
{
    // 200 draws every other day from 01/01/2025, numbers 1..30: ambi in every draw.
    const auto e = Prova::EstrazioniCasuali(200, Calendario::Data{1, 1, 2025}, 2, 987, 0, 30);
    Prova::CartellaProgramma cartella;
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2025", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    OpzioniCostruttore o;
    o.TipoSpia = TipoSpia::Ambo;
    o.TipoAmbi = 1;
    o.Colpi = "3";
    o.Dal = e.front().data;
    o.Al = e.back().data;
    o.IndiceMensileScelto = 22;
    o.RuoteRicerca[0] = o.RuoteRicerca[11] = true;
    o.RuoteGioco[1] = o.RuoteGioco[2] = true;
    o.PosizioniValidita = {true, true, false, false, false, false};
    Ricerca ricerca;
    ricerca.contesto.Thread = 1;
    const auto uno = ricerca.Esegui(o);
    EXPECT_GT(uno.Uscite.size(), 15000u);
    const auto riferimento = Riferimento::CercaAmbateAmboSpiaLetterale(ricerca.contesto);
    EXPECT_EQ(Riferimento::Differenza(uno, riferimento), "");
    ricerca.contesto.Thread = 0;
    EXPECT_EQ(Riferimento::Differenza(ricerca.Esegui(o), riferimento), "");
}

// A stop keeps the rows of the ambi reached and the items of the ambi finished, and no label.
TEST(AmbateAmboSpia, Stop)
{
    Prova::CartellaProgramma cartella;
    Giorni(cartella, 40, Piantati);
    auto o = Base();
    o.TipoAmbi = 1;
    Ricerca ricerca;
    ricerca.contesto.IntervalloAvanzamento = std::chrono::nanoseconds(0);
    // On one thread the progress counts every ambo in turn, so the stop falls on 7-45 exactly.
    ricerca.contesto.Thread = 1;
    const int primi = 556;   // 7-45 is the 557th ambo
    const auto r = ricerca.Esegui(o, [&](std::int64_t fatto, std::int64_t) { return fatto <= primi; });
    EXPECT_TRUE(r.Interrotto);
    EXPECT_FALSE(r.Parziale);
    EXPECT_FALSE(r.Sortite);
    EXPECT_FALSE(r.Previsioni);
    ASSERT_FALSE(r.Uscite.empty());
    for (const auto& u : r.Uscite) EXPECT_LE(u.Testo(2), " 7-45");
    ASSERT_FALSE(r.Risultati.empty());
    for (const auto& a : r.Risultati) EXPECT_LE(a.SottoVoci[3], " 7-45");
}

} // namespace

namespace {

// On the shipped archive: the ambo 1-90 on every wheel since 1871, played everywhere for
// 2000 colpi (counts a draw beyond 16 bits), and every ambo of 2025 on Bari.
TEST(AmbateAmboSpiaSpedito, ComeIlRiferimento)
{
    Prova::CartellaProgramma cartella;
    cartella.ArchiviSpediti();
    ASSERT_EQ(cartella.Apri(), "");
    OpzioniCostruttore o;
    o.TipoSpia = TipoSpia::Ambo;
    o.Ambo = {"90", "1"};
    o.Colpi = "2000";
    o.Dal = "07/01/1871";
    o.Al = "21/08/2026";
    o.IndiceMensileScelto = 22;
    o.RuoteRicerca[0] = o.RuoteRicerca[11] = true;
    o.RuoteGioco[0] = o.RuoteGioco[11] = true;
    Ricerca ricerca;
    auto r = ricerca.Esegui(o);
    EXPECT_EQ(r.Uscite.size(), 262u);
    EXPECT_EQ(r.Risultati.size(), 30u);
    EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");

    o.TipoAmbi = 1;
    o.Colpi = "9";
    o.Dal = "01/01/2025";
    o.Al = "31/12/2025";
    o.RuoteRicerca = {false, true};
    o.RuoteGioco = {false, true};
    o.PosizioniValidita = {true, true, false, false, false, false};
    r = ricerca.Esegui(o);
    EXPECT_EQ(r.Uscite.size(), 2080u);
    EXPECT_EQ(ricerca.ComeIlRiferimento(r), "");
}

} // namespace
