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
#include "support/ArchiviSpediti.h"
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

class CoperturaSpedita : public Prova::SuArchiviSpediti {
protected:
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
        for (const auto& u : r.Uscite) d.Casi.push_back({u.Testo(0), u.Record});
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

// ---- a small archive: the spia draw (record 1) and five draws after it, played on Bari and
// Cagliari. What each forecast is and where it wins is written beside the draws.

class CoperturaProva : public ::testing::Test {
protected:
    void SetUp() override
    {
        auto draw = [](const char* data, std::vector<int> bari, std::vector<int> cagliari, int seme) {
            auto ruote = Prova::RuoteCampione(seme, false);
            ruote[0] = std::move(bari);
            ruote[1] = std::move(cagliari);
            return Prova::Estrazione{data, ruote};
        };
        cartella.Lotto({draw("03/01/2026", {89, 88, 5, 50, 12}, {90, 33, 1, 2, 3}, 1),
                        draw("06/01/2026", {40, 41, 42, 43, 44}, {45, 46, 47, 48, 49}, 2),
                        draw("08/01/2026", {33, 39, 9, 19, 10}, {89, 88, 61, 62, 63}, 3),
                        draw("10/01/2026", {12, 21, 70, 71, 72}, {13, 80, 81, 82, 83}, 4),
                        draw("13/01/2026", {12, 21, 13, 74, 75}, {14, 15, 16, 17, 18}, 5),
                        draw("15/01/2026", {90, 9, 1, 76, 77}, {5, 50, 84, 85, 86}, 6)})
            .Super({Prova::CreaRecordSuper("03/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
        caricate = CaricaEstrazioni(Archivi::ArchivioEstrazioni(), 1, 6);
        terzine[100] = {10, 10, 20};
        terzine[101] = {10, 11, 20};
    }
    DatiCopertura Dati(TipoCopertura tipo, int vincita, std::vector<AlgoritmoCopertura> algoritmi)
    {
        DatiCopertura d;
        d.Tipo = tipo;
        d.Vincita = vincita;
        d.Casi = {{"03/01/2026", 1}};
        d.Algoritmi = std::move(algoritmi);
        d.Colpi = 9;
        d.FinePeriodo = 6;
        d.RuoteGioco[1] = d.RuoteGioco[2] = true;
        d.Estrazioni = &caricate;
        d.Archivio = &Archivi::ArchivioEstrazioni();
        d.Terzine = &terzine;
        return d;
    }
    Prova::CartellaProgramma cartella;
    EstrazioniCaricate caricate;
    TabellaTerzine terzine{};
};

// One algorithm on the one case: the forecast shown and the colpo of its win.
TEST_F(CoperturaProva, PrevisioniEVincitePerTipo)
{
    using T = TipoCopertura;
    struct Caso {
        const char* nome;
        T tipo;
        int vincita;
        const char* codice;
        std::int32_t fine;
        const char* previsione;
        const char* colpo;   // "-": never wins
    };
    const Caso casi[] = {
        {"ambata sul terzo colpo", T::Ambata, 0, "101-00019", 6, "70", " 3"},
        // The fourth draw is past the period's end: skipped, and nothing later counts.
        {"ambata oltre la fine del periodo", T::Ambata, 0, "101-00019", 3, "--", "-"},
        {"ambata all'ultima del periodo", T::Ambata, 0, "101-00019", 4, "70", " 3"},
        // 33 and 33: the second becomes its vertibile.
        {"ambo di due numeri uguali", T::Ambo, 2, "202+00202+00", 6, "33-39", " 2"},
        // 9, 9, 19 as evaluated: two numbers only, so a terno is out of reach.
        {"codice con un numero ripetuto per ambo", T::Codici, 2, "010100+_45111110", 6, " 9- 9-19", " 2"},
        {"codice con un numero ripetuto per terno", T::Codici, 3, "010100+_45111110", 6, "--", "-"},
        {"codice di tre numeri per terno", T::Codici, 3, "010101+_45111110", 6, " 9-10-19", " 2"},
        // The terzine completion: a number still repeated is emptied and never matches.
        {"terzina 89 89 88", T::Terzine, 2, "010102_090", 6, "89-88- 0", " 2"},
        {"terzina 89 89 88 per terno", T::Terzine, 3, "010102_090", 6, "--", "-"},
        {"terzina 5 50 5", T::Terzine, 2, "030403_090", 6, " 5-50- 0", " 5"},
        {"terzina 12 12 12 per ambo", T::Terzine, 2, "050505_090", 6, "12-21-13", " 3"},
        // 12 and 21 on Bari with 13 on Cagliari is no terno: three on one wheel, next draw.
        {"terzina 12 12 12 per terno", T::Terzine, 3, "050505_090", 6, "12-21-13", " 4"},
        {"terzina 90 90 90 per terno", T::Terzine, 3, "060606_090", 6, "90- 9- 1", " 5"},
    };
    for (const auto& c : casi) {
        auto d = Dati(c.tipo, c.vincita, {{" prova", c.codice}});
        d.FinePeriodo = c.fine;
        const auto e = CalcolaCopertura(d, {});
        ASSERT_EQ(e.Righe.size(), 1u) << c.nome;
        EXPECT_TRUE(e.Messaggi.empty()) << c.nome;
        const auto& v = e.Righe[0].SottoVoci;
        const bool vince = std::string(c.colpo) != "-";
        EXPECT_EQ(v[0], vince ? " prova" : "--") << c.nome;
        EXPECT_EQ(v[1], c.previsione) << c.nome;
        EXPECT_EQ(v[2], c.colpo) << c.nome;
        EXPECT_EQ(e.Totale, vince ? "Copertura: 1 casi su 1  (100,0 %)" : "Copertura: 0 casi su 1  (  0,0 %)") << c.nome;
        EXPECT_EQ(e.Riepilogo.size(), vince ? 1u : 0u) << c.nome;
    }
    EXPECT_EQ(TitoloCopertura(T::Terzine, 1), " Copertura terzine per ambo");
}

// Two algorithms with one description: the second never stands beside the first on a row.
TEST_F(CoperturaProva, StessaDescrizioneContaUnaVolta)
{
    auto d = Dati(TipoCopertura::Ambata, 0,
                  {{" X", "101+00000"}, {" X", "201+00000"}, {" Y", "101-00019"}, {" Z", "201-00018"}});
    struct Caso {
        int gruppi;
        std::vector<std::string> voci;
        const char* totale;
        std::size_t riepilogo;
    };
    const Caso casi[] = {
        {2, {" X", "89", " 2", " Y", "70", " 3", " ", " ", " "}, "Copertura: 1 casi su 1  (100,0 %)", 2},
        {3, {" X", "89", " 2", " Y", "70", " 3", " Z", "70", " 3"}, "Copertura: 1 casi su 1  (100,0 %)", 3},
    };
    for (const auto& c : casi) {
        d.Gruppi = c.gruppi;
        const auto e = CalcolaCopertura(d, {});
        const auto& v = e.Righe[0].SottoVoci;
        EXPECT_EQ(std::vector<std::string>(v.begin(), v.begin() + 9), c.voci) << c.gruppi;
        EXPECT_EQ(e.Totale, c.totale) << c.gruppi;
        ASSERT_EQ(e.Riepilogo.size(), c.riepilogo) << c.gruppi;
        for (const auto& r : e.Riepilogo) EXPECT_NE(r.Presenze, "   2") << r.Testo;
    }
    // Without a third description the third group stays empty and the triple total is 0.
    d.Algoritmi.pop_back();
    d.Gruppi = 3;
    const auto e = CalcolaCopertura(d, {});
    EXPECT_EQ(e.Righe[0].SottoVoci[6], "--");
    EXPECT_EQ(e.Totale, "Copertura: 0 casi su 1  (  0,0 %)");
}

} // namespace
