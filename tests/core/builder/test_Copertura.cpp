// The coverage of the ticked algorithms: the set search beside its literal reference on
// many small win tables, and the whole computation on the shipped archive.
#include <gtest/gtest.h>

#include <random>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/IndiciMensili.h"
#include "core/builder/engines/Ambate.h"
#include "core/builder/results/Copertura.h"
#include "riferimenti/CoperturaLetterale.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

TabellaVincite Tabella(int casi, int algoritmi, const std::function<int(int, int)>& colpo)
{
    TabellaVincite t;
    t.Casi = casi;
    t.Algoritmi = algoritmi;
    t.Colpo.resize(static_cast<std::size_t>(casi) * static_cast<std::size_t>(algoritmi));
    for (int i = 0; i < casi; ++i)
        for (int j = 0; j < algoritmi; ++j) t.Colpo[static_cast<std::size_t>(i * algoritmi + j)] = static_cast<std::uint16_t>(colpo(i, j));
    return t;
}

std::vector<int> Insieme(const TabellaVincite& t)
{
    bool interrotto = false;
    auto s = CercaInsieme(t, {}, std::chrono::nanoseconds{0}, interrotto);
    EXPECT_FALSE(interrotto);
    return s;
}

TEST(CoperturaInsiemeTest, CasiDelleRegole)
{
    struct Caso { const char* nome; TabellaVincite t; std::vector<int> atteso; };
    const Caso casi[] = {
        {"uno copre tutto", Tabella(6, 3, [](int, int j) { return j == 1 ? 2 : 0; }), {1}},
        {"il primo e il secondo insieme", Tabella(6, 4, [](int i, int j) { return (j == 0 && i < 3) || (j == 1 && i >= 2) ? 1 : 0; }), {0, 1}},
        {"meno di cinque senza copertura", Tabella(6, 4, [](int i, int j) { return i == j ? 1 : 0; }), {}},
        {"nessun caso vinto", Tabella(4, 7, [](int, int) { return 0; }), {}},
        // Cases 0..5 each won by one algorithm only: the first five by number take five cases.
        {"i primi cinque che coprono di più", Tabella(6, 6, [](int i, int j) { return i == j ? 1 : 0; }), {0, 1, 2, 3, 4}},
        // The 101st algorithm alone wins the last case: it never enters the set, so no set
        // covers every case and the first five covering most are taken.
        {"oltre il centesimo", Tabella(3, 101, [](int i, int j) { return (j == 100) || (i < 2 && j == 7) ? 1 : 0; }), {0, 1, 2, 3, 7}},
    };
    for (const auto& c : casi) {
        EXPECT_EQ(Insieme(c.t), c.atteso) << c.nome;
        if (c.t.Algoritmi <= 20) {
            EXPECT_EQ(Riferimento::CercaInsiemeLetterale(c.t), c.atteso) << c.nome;
        }
    }
}

// Random tables of every density: the pruned search finds exactly the literal set.
TEST(CoperturaInsiemeTest, UgualeAlRiferimentoSuTabelleCasuali)
{
    std::mt19937 gen(11);
    for (int prova = 0; prova < 300; ++prova) {
        const int casi = 1 + static_cast<int>(gen() % 40);
        const int algoritmi = 1 + static_cast<int>(gen() % 14);
        const unsigned densita = 1 + gen() % 6;
        const auto t = Tabella(casi, algoritmi, [&](int, int) { return gen() % 12 < densita ? 1 + static_cast<int>(gen() % 3) : 0; });
        ASSERT_EQ(Insieme(t), Riferimento::CercaInsiemeLetterale(t)) << prova;
    }
}

TEST(CoperturaInsiemeTest, LoStopNonScriveNulla)
{
    const auto t = Tabella(8, 9, [](int i, int j) { return i == j ? 1 : 0; });
    bool interrotto = false;
    EXPECT_TRUE(CercaInsieme(t, [](std::int64_t, std::int64_t) { return false; }, std::chrono::nanoseconds{0}, interrotto).empty());
    EXPECT_TRUE(interrotto);
}

// ---- on the shipped archive: number 45 on Napoli, every index, the last 9 draws checked.

class CoperturaSpedita : public ::testing::Test {
protected:
    void SetUp() override
    {
        cartella.ArchiviSpediti();
        ASSERT_EQ(cartella.Apri(), "");
    }
    // The cases the ambata search lists for the period, with colpi and play wheels given.
    DatiCopertura Dati(const char* dal, const char* al, const char* colpi, std::initializer_list<int> gioco)
    {
        OpzioniCostruttore o;
        o.Numero = "45";
        o.IndiceMensileScelto = 22;
        o.Colpi = colpi;
        o.Dal = dal;
        o.Al = al;
        o.RuoteRicerca[6] = true;
        for (int w : gioco) o.RuoteGioco[static_cast<std::size_t>(w)] = true;
        esito = ValidaRicerca(o, true);
        EXPECT_TRUE(esito.Valida) << esito.Rifiuto.Messaggio;
        const auto& archivio = Archivi::ArchivioEstrazioni();
        caricate = CaricaEstrazioni(archivio, esito.Parametri.InizioPeriodo, esito.Parametri.FinePeriodo);
        indici = CalcolaIndiceMese(archivio);
        ContestoRicerca c;
        c.Parametri = &esito.Parametri;
        c.Estrazioni = &caricate;
        c.Indici = &indici;
        const auto r = CercaAmbate(c, {});
        DatiCopertura d;
        for (const auto& u : r.Uscite) d.Casi.push_back({u.Testi[0], u.Record});
        d.Colpi = std::stoi(colpi);
        d.FinePeriodo = esito.Parametri.FinePeriodo;
        d.RuoteGioco = esito.Parametri.RuoteGioco;
        d.Estrazioni = &caricate;
        d.Archivio = &archivio;
        return d;
    }
    // " 1' su XX +  0" for the ten regional wheels, Napoli's own included.
    static std::vector<AlgoritmoCopertura> PrimiEstratti()
    {
        std::vector<AlgoritmoCopertura> a;
        for (int w = 1; w <= 10; ++w)
            a.push_back({" 1' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)] + " +  0",
                         "1" + Formato::Zeri(w, 2) + "+00000_45111111"});
        return a;
    }
    Prova::CartellaProgramma cartella;
    EsitoValidazione esito;
    EstrazioniCaricate caricate;
    IndiciMensili indici;
};

TEST_F(CoperturaSpedita, AmbataNel2022PerUnaDueTreAmbate)
{
    auto d = Dati("01/01/2022", "31/12/2022", "9", {6});
    d.Algoritmi = PrimiEstratti();
    ASSERT_EQ(d.Casi.size(), 9u);
    auto e = CalcolaCopertura(d, {});
    EXPECT_EQ(e.Insieme, (std::vector<int>{1, 3, 6}));
    EXPECT_EQ(e.Totale, "Copertura: 9 casi su 9  (100,0 %)");
    ASSERT_EQ(e.Riepilogo.size(), 3u);
    const std::vector<std::string> r0 = {e.Riepilogo[0].Testo, e.Riepilogo[0].Presenze, e.Riepilogo[0].Percentuale};
    EXPECT_EQ(r0, (std::vector<std::string>{" 1' su BA +  0", "   5", " 55,6 %"}));
    EXPECT_EQ(e.Riepilogo[1].Testo, " 1' su FI +  0");
    EXPECT_EQ(e.Riepilogo[2].Testo, " 1' su NA +  0");
    EXPECT_EQ(e.Riepilogo[2].Percentuale, " 22,2 %");
    const auto& primo = e.Righe[0];
    EXPECT_EQ(primo.Testo, "03/02/2022");
    EXPECT_EQ(std::vector<std::string>(primo.SottoVoci.begin(), primo.SottoVoci.end()),
              (std::vector<std::string>{" 1' su NA +  0", "74", " 6", " ", " ", " ", " ", " ", " ", "    1"}));

    d.Gruppi = 2;
    e = CalcolaCopertura(d, {});
    EXPECT_EQ(e.Totale, "Copertura: 9 casi su 9  (100,0 %)");
    EXPECT_EQ(e.Righe[0].SottoVoci[3], " 1' su TO +  0");
    EXPECT_EQ(e.Righe[0].SottoVoci[4], "64");
    EXPECT_EQ(e.Righe[0].SottoVoci[5], " 9");
    d.Gruppi = 3;
    e = CalcolaCopertura(d, {});
    EXPECT_EQ(e.Totale, "Copertura: 8 casi su 9  ( 88,9 %)");
    EXPECT_EQ(e.Righe[0].SottoVoci[6], "--");
    EXPECT_EQ(e.Righe[0].SottoVoci[7], "--");
    EXPECT_EQ(e.Righe[0].SottoVoci[8], "-");
}

TEST_F(CoperturaSpedita, CinqueAlgoritmiELaCompletamento)
{
    auto d = Dati("01/01/2015", "31/12/2022", "2", {6});
    d.Algoritmi = PrimiEstratti();
    d.Algoritmi.push_back({" 2' su BA +  0", "201+00000_45111111"});
    d.Algoritmi.push_back({" 2' su CA +  0", "202+00000_45111111"});
    ASSERT_EQ(d.Casi.size(), 81u);
    const auto w = CalcolaVincite(d);
    EXPECT_EQ(Riferimento::CercaInsiemeLetterale(w), (std::vector<int>{1, 2, 5, 7, 10}));
    const auto e = CalcolaCopertura(d, {});
    EXPECT_EQ(e.Insieme, (std::vector<int>{2, 3, 6, 8, 11}));
    EXPECT_EQ(e.Totale, "Copertura: 59 casi su 81  ( 72,8 %)");
    // Bari is not in the set but receives the cases only it wins.
    const auto ba = std::find_if(e.Riepilogo.begin(), e.Riepilogo.end(), [](const auto& r) { return r.Testo == " 1' su BA +  0"; });
    ASSERT_NE(ba, e.Riepilogo.end());
    EXPECT_EQ(ba->Presenze, "   3");

    // Colpi 0: nothing is examined, nothing covered.
    d.Colpi = 0;
    const auto zero = CalcolaCopertura(d, {});
    EXPECT_EQ(zero.Totale, "Copertura: 0 casi su 81  (  0,0 %)");
    EXPECT_TRUE(zero.Riepilogo.empty());
    EXPECT_EQ(zero.Righe[5].SottoVoci[0], "--");
    EXPECT_EQ(zero.Righe[5].SottoVoci[2], "-");
}

TEST_F(CoperturaSpedita, AmboSulleDieciRuote)
{
    auto d = Dati("01/01/2015", "31/12/2022", "9", {0});
    d.Tipo = TipoCopertura::Ambo;
    for (int w = 1; w <= 10; ++w) {
        if (w == 6) continue;
        d.Algoritmi.push_back({" 1' su NA +  0 e  1' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)] + " +  0",
                               "106+001" + Formato::Zeri(w, 2) + "+00_45111111"});
    }
    ASSERT_EQ(d.Casi.size(), 81u);
    const auto e = CalcolaCopertura(d, {});
    EXPECT_EQ(e.Insieme, (std::vector<int>{1, 3, 4, 5, 8}));
    EXPECT_EQ(e.Totale, "Copertura: 66 casi su 81  ( 81,5 %)");
    EXPECT_EQ(e.Righe[1].Testo, "22/01/2015");
    EXPECT_EQ(e.Righe[1].SottoVoci[1], "19-71");
    EXPECT_EQ(e.Righe[1].SottoVoci[2], " 4");
    EXPECT_EQ(TitoloCopertura(d.Tipo, 1), " Copertura per ambo");
}

// A wheel without numbers never wins: the Nazionale before 04/05/2005 had none.
TEST_F(CoperturaSpedita, UnaRuotaVuotaNonVince)
{
    auto d = Dati("01/01/2004", "31/12/2004", "9", {0, 11});
    d.Algoritmi = {{" 1' su NZ +  0", "111+00000_45111111"}, {" 1' su BA +  0", "101+00000_45111111"}};
    ASSERT_EQ(d.Casi.size(), 7u);
    const auto e = CalcolaCopertura(d, {});
    EXPECT_EQ(e.Totale, "Copertura: 6 casi su 7  ( 85,7 %)");
    ASSERT_EQ(e.Riepilogo.size(), 1u);
    EXPECT_EQ(e.Riepilogo[0].Testo, " 1' su BA +  0");
}

// A malformed code: its refusal is reported once for the whole run, and it never wins.
TEST_F(CoperturaSpedita, CodiceErratoUnMessaggioSolo)
{
    auto d = Dati("01/01/2022", "31/12/2022", "9", {6});
    d.Algoritmi = {{" rotto", "1"}, {" 1' su NA +  0", "106+00000_45111111"}};
    const auto e = CalcolaCopertura(d, {});
    EXPECT_EQ(e.Messaggi.size(), 1u);
    EXPECT_EQ(e.Riepilogo.size(), 1u);
    EXPECT_EQ(e.Riepilogo[0].Testo, " 1' su NA +  0");
}

} // namespace
