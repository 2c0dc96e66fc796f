#include <gtest/gtest.h>

#include <cstdio>
#include <tuple>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/FinestraColpi.h"
#include "core/builder/engines/Motore.h"
#include "riferimenti/AmbiLetterale.h"
#include "riferimenti/Confronto.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

using NumeriScelti = std::vector<std::tuple<int, int, std::vector<int>>>;   // record, wheel, numbers

// Twenty draws, one a day from 01/01/2026, every wheel 81..85 unless set.
void Gennaio(Prova::CartellaProgramma& cartella, const NumeriScelti& scelti)
{
    std::vector<Prova::Estrazione> e;
    for (int i = 1; i <= 20; ++i) {
        char data[11];
        std::snprintf(data, sizeof data, "%02d/01/2026", i);
        e.push_back({data, std::vector<std::vector<int>>(11, {81, 82, 83, 84, 85})});
    }
    for (const auto& [record, ruota, numeri] : scelti)
        e[static_cast<std::size_t>(record - 1)].ruote[static_cast<std::size_t>(ruota - 1)] = numeri;
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
}

// The window of a draw: ambi only from complete wheels, two wheels or two colpi count twice,
// the period's end cuts it short, numbers read up to an empty position.
TEST(FinestraColpi, AmbiENumeri)
{
    Prova::CartellaProgramma cartella;
    Gennaio(cartella, {{4, 1, {5, 1, 2, 3, 4}},
                       {4, 2, {1, 2, 60, 61, 62}},
                       {5, 1, {1, 2, 70, 0, 71}},
                       {6, 1, {2, 1, 40, 41, 42}},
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

// A search as the window runs it: validated options, the period's draws, the monthly
// indexes; the engine and its plain reference on the same context.
struct Ricerca {
    EsitoValidazione esito;
    EstrazioniCaricate caricate;
    IndiciMensili indici;
    ContestoRicerca contesto;

    bool Prepara(const OpzioniCostruttore& o)
    {
        esito = ValidaRicerca(o, false);
        EXPECT_TRUE(esito.Valida) << esito.Rifiuto.Messaggio;
        const auto& archivio = Archivi::ArchivioEstrazioni();
        caricate = CaricaEstrazioni(archivio, esito.Parametri.InizioPeriodo, esito.Parametri.FinePeriodo);
        indici = CalcolaIndiceMese(archivio);
        contesto.Parametri = &esito.Parametri;
        contesto.Estrazioni = &caricate;
        contesto.Indici = &indici;
        return esito.Valida;
    }
    RisultatoRicerca Esegui(const Avanzamento& avanzamento = {}) { return CercaAlgoritmiAmbi(contesto, avanzamento); }
    RisultatoRicerca Riferimento() { return Riferimento::CercaAmbiLetterale(contesto); }
};

std::vector<std::string> Testi(const RigaUscita& r) { return {r.Testi.begin(), r.Testi.end() - 1}; }
std::vector<std::string> Testi(const RisultatoAlgoritmo& r)
{
    return {r.Testo, r.SottoVoci[0], r.SottoVoci[1], r.SottoVoci[2], r.SottoVoci[3], r.Codice};
}

OpzioniCostruttore Ambi(const char* numero, const char* dal, const char* al, int ricerca, int gioco)
{
    OpzioniCostruttore o;
    o.TipoRicerca = 1;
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

class AmbiSpedito : public ::testing::Test {
protected:
    void SetUp() override
    {
        cartella.ArchiviSpediti();
        ASSERT_EQ(cartella.Apri(), "");
    }
    Prova::CartellaProgramma cartella;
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
        EXPECT_EQ(r.Uscite[i].Testi[0], date[i]);
        EXPECT_EQ(r.Uscite[i].Testi[1], "BA");
        EXPECT_EQ(r.Uscite[i].Testi[3], posizioni[i]);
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
    differenza.TipoSpia = 2;
    differenza.ControllaUltime = false;
    auto somma = Ambi("45", "01/01/2024", "31/12/2025", 0, 5);
    somma.TipoSpia = 1;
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
        for (const auto& a : r.Risultati) EXPECT_EQ(a.Codice.size(), c.lunghezzaCodice) << a.Codice;
    }
}

} // namespace
