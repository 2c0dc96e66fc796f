#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <tuple>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/FinestraColpi.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/AmbiLetterale.h"
#include "riferimenti/CartellaTemporanea.h"
#include "riferimenti/Confronto.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

// ---- small fixtures: draws one a day from 01/01/2026, wheels without numbers unless set

using Ruote = std::vector<std::tuple<int, int, std::vector<int>>>;   // record, wheel, numbers

void Vuote(Prova::CartellaProgramma& cartella, const Ruote& scelte)
{
    std::vector<Prova::Estrazione> e;
    for (int i = 1; i <= 20; ++i) {
        char data[11];
        std::snprintf(data, sizeof data, "%02d/01/2026", i);
        e.push_back({data, std::vector<std::vector<int>>(11)});
    }
    for (const auto& [record, ruota, numeri] : scelte)
        e[static_cast<std::size_t>(record - 1)].ruote[static_cast<std::size_t>(ruota - 1)] = numeri;
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
}

// The window of a draw: ambi only from complete wheels, two wheels or two colpi count twice,
// the period's end cuts it short, numbers read up to an empty position.
TEST(FinestraColpi, AmbiENumeri)
{
    Prova::CartellaProgramma cartella;
    Vuote(cartella, {{4, 1, {5, 1, 2, 3, 4}},
                     {4, 2, {1, 2, 60, 61, 62}},
                     {5, 1, {1, 2, 70, 0, 71}},
                     {5, 2, {81, 82, 83, 84, 85}},
                     {6, 1, {2, 1, 40, 41, 42}},
                     {6, 2, {81, 82, 83, 84, 85}},
                     {19, 1, {10, 20, 30, 40, 50}},
                     {20, 1, {10, 20, 30, 40, 50}}});
    const auto estrazioni = CaricaEstrazioni(Archivi::ArchivioEstrazioni(), 1, 20);
    std::array<bool, 12> gioco{};
    gioco[1] = gioco[2] = true;

    FinestraColpi f(estrazioni, gioco, 3, 20);
    f.Calcola(3);   // draws 4, 5, 6 on Bari and Cagliari
    EXPECT_EQ(f.EstrazioniLette(), 3);
    EXPECT_EQ(f.Volte(1, 2), 3);   // two wheels of draw 4 and Bari of draw 6; draw 5 lacks a number
    EXPECT_EQ(f.Volte(2, 1), 3);
    EXPECT_EQ(f.Volte(81, 82), 2);   // Cagliari of draws 5 and 6
    EXPECT_EQ(f.Volte(1, 70), 0);
    EXPECT_EQ(f.Volte(4, 4), 0);
    EXPECT_EQ(f.MassimoAmbo(), 3);
    EXPECT_EQ(f.Ambi().front().A, 1);
    EXPECT_EQ(f.Ambi().front().B, 2);
    EXPECT_EQ(f.Ambi().front().Volte, 3);
    std::int64_t somma = 0;
    for (const auto& a : f.Ambi()) somma += a.Volte;
    EXPECT_EQ(somma, 50);   // five complete wheels, ten ambi each
    EXPECT_EQ(f.Numeri()[1], 4);
    EXPECT_EQ(f.Numeri()[70], 1);
    EXPECT_EQ(f.Numeri()[71], 0);   // after the empty position of draw 5
    EXPECT_EQ(f.MassimoNumero(), 4);

    std::array<bool, 6> posizioni{};
    posizioni[2] = true;
    f.PosizioniLette(posizioni);
    f.Calcola(3);
    EXPECT_EQ(f.Numeri()[1], 2);   // position 2: Bari of draws 4 and 6
    EXPECT_EQ(f.Numeri()[2], 2);   // Cagliari of draw 4, Bari of draw 5
    EXPECT_EQ(f.Numeri()[82], 2);
    EXPECT_EQ(f.Volte(1, 2), 3);   // ambi do not depend on the positions read

    f.Calcola(18);   // the period ends after two draws
    EXPECT_EQ(f.EstrazioniLette(), 2);
    EXPECT_EQ(f.Volte(10, 50), 2);
    EXPECT_EQ(f.Volte(1, 2), 0);   // nothing left from the previous window
    f.Calcola(20);
    EXPECT_EQ(f.EstrazioniLette(), 0);
    EXPECT_TRUE(f.Ambi().empty());
    EXPECT_EQ(f.MassimoAmbo(), 0);
}

// A search as the window runs it (validated options, the period's draws, the monthly
// indexes): the engine and its plain reference on the same context.
struct Ricerca : Riferimento::RicercaPronta {
    bool Prepara(const OpzioniCostruttore& o)
    {
        const auto errore = RicercaPronta::Prepara(o, false);
        EXPECT_EQ(errore, "");
        return errore.empty();
    }
    RisultatoRicerca Esegui(const Avanzamento& avanzamento = {}) { return CercaAlgoritmiAmbi(contesto, avanzamento); }
    RisultatoRicerca Riferimento() { return Riferimento::CercaAmbiLetterale(contesto); }
};

OpzioniCostruttore Ambi(const char* numero, const char* dal, const char* al, int ricerca, int gioco)
{
    OpzioniCostruttore o;
    o.TipoRicerca = TipoRicerca::Ambi;
    o.Numero = numero;
    o.Colpi = "9";
    o.Dal = dal;
    o.Al = al;
    o.Sortite = "5";
    o.IndiceMensileScelto = 22;
    o.RuoteRicerca[static_cast<std::size_t>(ricerca)] = true;
    o.RuoteGioco[static_cast<std::size_t>(gioco)] = true;
    return o;
}

class AmbiSpedito : public Prova::SuArchiviSpediti {
protected:
    Ricerca ricerca;
};

// Number 49 on Bari, played on Bari, the first quarter of 2024.
TEST_F(AmbiSpedito, NumeroFissoSuBari)
{
    ASSERT_TRUE(ricerca.Prepara(Ambi("49", "01/01/2024", "31/03/2024", 1, 1)));
    const auto r = ricerca.Esegui();
    ASSERT_EQ(r.Uscite.size(), 5u);
    const char* date[] = {"02/01/2024", "30/01/2024", "20/02/2024", "21/03/2024", "28/03/2024"};
    const char* posizioni[] = {" 2", " 2", " 5", " 4", " 1"};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(r.Uscite[i].Testo(0), date[i]);
        EXPECT_EQ(r.Uscite[i].Testo(1), "BA");
        EXPECT_EQ(r.Uscite[i].Testo(3), posizioni[i]);
    }
    EXPECT_EQ(r.Sortite, "Sortite del numero  49 sulle ruote di ricerca nel periodo considerato:  5");
    ASSERT_FALSE(r.Risultati.empty());
    for (const auto& a : r.Risultati) {
        EXPECT_EQ(a.Codice.size(), 21u);
        EXPECT_EQ(a.Codice.substr(12), "_49111112") << a.Codice;
        EXPECT_EQ(a.SottoVoci[0], "   5");
        EXPECT_EQ(a.SottoVoci[3], "49");
    }
    EXPECT_TRUE(r.Parcheggiati.empty());
    EXPECT_FALSE(r.Interrotto);
    EXPECT_EQ(Riferimento::Differenza(r, ricerca.Riferimento()), "");
}

// Equal to the plain search, row for row and item for item.
TEST_F(AmbiSpedito, ComeIlRiferimento)
{
    struct Caso {
        const char* nome;
        OpzioniCostruttore o;
        std::size_t lunghezzaCodice;
    };
    auto tutti = Ambi("", "01/01/2023", "31/12/2023", 1, 1);
    tutti.Tipo = 1;
    tutti.SoloPosizionale = true;
    auto differenza = Ambi("30", "01/01/2025", "31/01/2025", 6, 6);
    differenza.TipoSpia = TipoSpia::Differenza;
    differenza.ControllaUltime = false;
    auto somma = Ambi("45", "01/01/2024", "31/12/2025", 0, 5);
    somma.TipoSpia = TipoSpia::Somma;
    somma.IndiceMensileScelto = 2;
    auto mensile = Ambi("1", "01/01/2025", "30/06/2025", 0, 0);
    mensile.Tipo = 2;
    mensile.IndiceMensileScelto = 0;
    auto sortite = Ambi("7", "01/01/2025", "21/08/2026", 0, 11);
    sortite.PeriodoPerDate = false;
    sortite.PosizioneDeterminata = true;
    sortite.Posizioni[3] = sortite.Posizioni[5] = true;
    const Caso casi[] = {
        {"tutti i numeri, solo posizione", tutti, 21},
        {"differenza 30 su Napoli", differenza, 16},
        {"somma 45, indice 2", somma, 16},
        {"solo indice mensile, ultima del mese", mensile, 21},
        {"ultime 5 sortite del 7 in posizione 3 o 5", sortite, 21},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Ricerca ricerca;
        ASSERT_TRUE(ricerca.Prepara(c.o));
        const auto r = ricerca.Esegui();
        const auto rif = ricerca.Riferimento();
        EXPECT_EQ(Riferimento::Differenza(r, rif), "");
        ASSERT_FALSE(r.Risultati.empty());
        std::map<int, int> perPosizione;   // items of each lower position
        for (const auto& a : r.Risultati) {
            EXPECT_EQ(a.Codice.size(), c.lunghezzaCodice) << a.Codice;
            const auto core = LeggiCoreAmbi(a.Codice);
            EXPECT_NE(core[0].Ruota, core[1].Ruota) << a.Codice;   // never two positions of one wheel
            EXPECT_GT((core[0].Ruota - 1) * 5 + core[0].Posizione, (core[1].Ruota - 1) * 5 + core[1].Posizione);
            for (const auto& m : core) {   // "+" 0..44, "-" and "x" 1..45
                EXPECT_GE(m.Costante, m.Operazione == '+' ? 0 : 1) << a.Codice;
                EXPECT_LE(m.Costante, m.Operazione == '+' ? 44 : 45) << a.Codice;
            }
            ++perPosizione[(core[1].Ruota - 1) * 5 + core[1].Posizione];
        }
        // Per lower position 15 items with a fixed number, 1 with the monthly index; every
        // number leaves one item per value.
        const int massimo = c.o.Tipo == 0 ? 15 : 1;
        if (c.o.Tipo != 1) {
            for (const auto& [posizione, quante] : perPosizione) EXPECT_LE(quante, massimo) << posizione;
        }
        if (c.o.Tipo == 0) {
            EXPECT_TRUE(std::any_of(perPosizione.begin(), perPosizione.end(), [](const auto& x) { return x.second == 15; }));
        }
    }
}

// A period that begins before the Nazionale was drawn: the earliest occurrence has no number
// there, and no algorithm has its first formula on the Nazionale.
TEST_F(AmbiSpedito, NazionalePrimaDel2005)
{
    auto o = Ambi("49", "01/01/2005", "31/12/2005", 1, 11);
    ASSERT_TRUE(ricerca.Prepara(o));
    const auto r = ricerca.Esegui();
    ASSERT_FALSE(r.Uscite.empty());
    EXPECT_LT(r.Uscite.front().Record, 7441);
    ASSERT_FALSE(r.Risultati.empty());
    for (const auto& a : r.Risultati) EXPECT_NE(LeggiCoreAmbi(a.Codice)[0].Ruota, 11) << a.Codice;
    o.Dal = "04/05/2005";
    ASSERT_TRUE(ricerca.Prepara(o));
    const auto dopo = ricerca.Esegui();
    EXPECT_TRUE(std::any_of(dopo.Risultati.begin(), dopo.Risultati.end(),
                            [](const auto& a) { return LeggiCoreAmbi(a.Codice)[0].Ruota == 11; }));
}

// Stops through a scripted progress callback, at every call: while scoring nothing of the
// value is listed; while listing, whole lower positions.
TEST_F(AmbiSpedito, Stop)
{
    struct Caso {
        const char* nome;
        std::string fase;   // the stage in which to stop
        std::int64_t dopo;  // the lower position reached (scoring and listing report 0..54)
    };
    const Caso casi[] = {
        {"durante il punteggio", "Analisi algoritmi 49...", 20},
        {"durante l'elenco", "Ordinamento risultati 49...", 12},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Ricerca ricerca;
        ASSERT_TRUE(ricerca.Prepara(Ambi("49", "01/01/2024", "31/03/2024", 1, 1)));
        const auto intero = ricerca.Esegui();
        std::string fase;
        ricerca.contesto.Fase = [&fase](const std::string& t) { fase = t; };
        ricerca.contesto.IntervalloAvanzamento = std::chrono::nanoseconds{0};
        const auto r = ricerca.Esegui([&](std::int64_t fatto, std::int64_t totale) {
            return !(fase == c.fase && totale == 55 && fatto >= c.dopo);
        });
        EXPECT_TRUE(r.Interrotto);
        EXPECT_TRUE(r.Parziale);
        EXPECT_FALSE(r.Sortite);
        EXPECT_FALSE(r.Previsioni);
        EXPECT_EQ(r.Uscite.size(), intero.Uscite.size());
        std::vector<std::string> attesi;
        for (const auto& a : intero.Risultati) {
            const auto m = LeggiCoreAmbi(a.Codice)[1];
            if (fase.rfind("Ordinamento", 0) == 0 && (m.Ruota - 1) * 5 + m.Posizione - 1 < c.dopo)
                attesi.push_back(a.Codice);
        }
        std::vector<std::string> trovati;
        for (const auto& a : r.Risultati) trovati.push_back(a.Codice);
        EXPECT_EQ(trovati, attesi);
        EXPECT_TRUE(r.Parcheggiati.empty());
        if (fase.rfind("Ordinamento", 0) == 0) {
            EXPECT_FALSE(trovati.empty());
        }
    }
}

// With every number the stage shows the first value not finished of how many, the progress
// runs over the whole run, and a stop keeps the values finished before the one in hand when
// it was answered: their best items both parked and listed, their rows, "Elaborazione
// parziale". Stopped with the third value in hand, exactly the first two, on one thread or
// on every core.
TEST_F(AmbiSpedito, StopConTuttiINumeri)
{
    auto o = Ambi("", "01/01/2024", "31/03/2024", 1, 1);
    o.Tipo = 1;
    for (const unsigned thread : {1u, 0u}) {
        SCOPED_TRACE(thread);
        Ricerca ricerca;
        ASSERT_TRUE(ricerca.Prepara(o));
        ricerca.contesto.Thread = thread;
        const auto intero = ricerca.Esegui();
        std::string fase;
        std::vector<std::string> fasi;
        ricerca.contesto.Fase = [&](const std::string& t) {
            fase = t;
            fasi.push_back(t);
        };
        ricerca.contesto.IntervalloAvanzamento = std::chrono::nanoseconds{0};
        std::int64_t ultimo = -1;
        bool crescente = true;
        const std::string testa = "Analisi algoritmi: numero ";
        const auto r = ricerca.Esegui([&](std::int64_t fatto, std::int64_t totale) {
            EXPECT_EQ(totale, 90 * 55);
            crescente = crescente && fatto >= ultimo;
            ultimo = fatto;
            // "Analisi algoritmi: numero 3 di 90" or a later value.
            return fase.rfind(testa, 0) != 0 || std::stoi(fase.substr(testa.size())) < 3;
        });
        EXPECT_TRUE(crescente);
        ASSERT_GE(fasi.size(), 2u);
        EXPECT_EQ(fasi[0], "Analisi algoritmi: numero 1 di 90");
        if (thread == 1) {
            EXPECT_EQ(fasi, (std::vector<std::string>{"Analisi algoritmi: numero 1 di 90", "Analisi algoritmi: numero 2 di 90",
                                                      "Analisi algoritmi: numero 3 di 90"}));
        }
        EXPECT_TRUE(r.Interrotto);
        EXPECT_TRUE(r.Parziale);
        EXPECT_FALSE(r.Sortite);
        EXPECT_FALSE(r.Previsioni);
        // The values kept: those before the value in hand.
        const int kept = std::stoi(fase.substr(testa.size())) - 1;
        EXPECT_GE(kept, 2);
        if (thread == 1) {
            EXPECT_EQ(kept, 2);
        }
        std::vector<std::string> attesi, parcheggiati, risultati;
        for (const auto& a : intero.Parcheggiati)
            if (std::stoi(a.SottoVoci[3]) <= kept) attesi.push_back(a.Codice);
        for (const auto& a : r.Parcheggiati) parcheggiati.push_back(a.Codice);
        for (const auto& a : r.Risultati) risultati.push_back(a.Codice);
        EXPECT_FALSE(attesi.empty());
        EXPECT_EQ(parcheggiati, attesi);
        EXPECT_EQ(risultati, attesi);
        std::vector<std::int32_t> righe, righeAttese;
        for (const auto& u : intero.Uscite)
            if (std::stoi(u.Testo(2)) <= kept) righeAttese.push_back(u.Record);
        for (const auto& u : r.Uscite) righe.push_back(u.Record);
        EXPECT_EQ(righe, righeAttese);
    }
}

// The spia 7 on Bari in draw 1 with 37 on Cagliari and Firenze: the candidate
// " 1' su FI +  0 e  1' su CA +  0" gives 37 and 37, that is the ambo 37-73.
TEST(AmbiCasi, Bordi)
{
    const std::vector<int> spia = {7, 1, 2, 3, 4};
    const std::vector<int> trentasette = {37, 50, 51, 52, 53};
    const std::vector<int> vinto = {37, 73, 10, 20, 30};
    struct Caso {
        const char* nome;
        Ruote ruote;
        const char* colpi;
        std::vector<int> gioco;
        std::string atteso;   // "Pres./Quantità" and "% Pres." of the candidate, "" = not listed
    };
    const Caso casi[] = {
        {"il vertibile, due colpi", {{2, 1, vinto}, {3, 1, vinto}}, "2", {1}, "    1 /     2|100,0 %"},
        {"un colpo solo non passa il taglio", {{2, 1, vinto}}, "2", {1}, ""},
        {"l'ambo su due ruote di gioco conta due volte", {{2, 1, vinto}, {2, 2, vinto}}, "1", {1, 2}, "    1 /     2|100,0 %"},
        {"una ruota con un numero vuoto non conta", {{2, 1, {37, 73, 10, 20, 0}}, {3, 1, vinto}}, "2", {1}, ""},
        {"una ruota di gioco non scelta non conta", {{2, 1, vinto}, {3, 2, vinto}}, "2", {1}, ""},
        {"le uscite dopo la prima vincita contano", {{2, 1, vinto}, {5, 1, vinto}, {9, 1, vinto}}, "9", {1},
         "    1 /     3|100,0 %"},
        {"sortita sull'ultima estrazione", {{2, 1, vinto}, {3, 1, vinto}, {20, 1, spia}, {20, 2, trentasette}, {20, 3, trentasette}},
         "2", {1}, "    1 /     2| 50,0 %"},
    };
    for (const auto& c : casi) {
        SCOPED_TRACE(c.nome);
        Prova::CartellaProgramma cartella;
        Ruote ruote = {{1, 1, spia}, {1, 2, trentasette}, {1, 3, trentasette}};
        ruote.insert(ruote.end(), c.ruote.begin(), c.ruote.end());
        Vuote(cartella, ruote);
        auto o = Ambi("7", "01/01/2026", "20/01/2026", 1, 0);
        o.Colpi = c.colpi;
        o.RuoteGioco = {};
        for (int w : c.gioco) o.RuoteGioco[static_cast<std::size_t>(w)] = true;
        Ricerca ricerca;
        ASSERT_TRUE(ricerca.Prepara(o));
        const auto r = ricerca.Esegui();
        EXPECT_EQ(Riferimento::Differenza(r, ricerca.Riferimento()), "");
        std::string trovato;
        for (const auto& a : r.Risultati)
            if (a.Testo == " 1' su FI +  0 e  1' su CA +  0") {
                trovato = a.SottoVoci[1] + "|" + a.SottoVoci[2];
                EXPECT_EQ(a.Codice, "103+00102+00_07111111");
            }
        EXPECT_EQ(trovato, c.atteso);
    }
    EXPECT_EQ(PercentualePresenze(3, 40), " 07,5 %");
}

// The same five numbers on three wheels in each of 20 draws, played there for 18 colpi: an
// ambo comes out up to 54 times in one window and a candidate's hits pass 255, so its short
// counts are carried into wider totals three times over the run (the first carry writes the
// totals, the later ones add to them). Equal to the plain search.
TEST(AmbiCasi, ConteggiOltre255)
{
    Prova::CartellaProgramma cartella;
    Ruote ruote;
    for (int d = 1; d <= 20; ++d)
        for (int w = 1; w <= 3; ++w) ruote.push_back({d, w, {7, 1, 2, 3, 4}});
    Vuote(cartella, ruote);
    auto o = Ambi("7", "01/01/2026", "20/01/2026", 1, 0);
    o.Colpi = "18";
    o.RuoteGioco = {};
    for (int w : {1, 2, 3}) o.RuoteGioco[static_cast<std::size_t>(w)] = true;
    Ricerca ricerca;
    ASSERT_TRUE(ricerca.Prepara(o));
    const auto r = ricerca.Esegui();
    EXPECT_EQ(Riferimento::Differenza(r, ricerca.Riferimento()), "");
    ASSERT_FALSE(r.Risultati.empty());
    // The best candidate won in the 19 occurrences with a draw after them, and came out
    // 3 x 189 times in their windows.
    EXPECT_EQ(r.Risultati.front().SottoVoci[1], "   19 /   567");
}

} // namespace
