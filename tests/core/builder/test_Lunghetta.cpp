#include <gtest/gtest.h>

#include "core/archive/Archivi.h"
#include "core/builder/Lunghetta.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;

const Archivi::ArchivioLotto& Archivio() { return Archivi::ArchivioEstrazioni(); }

// A list of found algorithms: forecasts as the verifications write them ("" none), in play or not.
struct Lista {
    std::vector<std::string> previsioni;
    std::vector<bool> inGioco;
    std::vector<std::string> testi;
    std::vector<std::size_t> verificati;

    RisultatoLunghetta Componi(const OpzioniLunghetta& o)
    {
        testi.clear();
        for (std::size_t i = 0; i < previsioni.size(); ++i) testi.push_back("A" + std::to_string(i + 1));
        verificati.clear();
        return ComponiLunghetta(Archivio(), inGioco, testi, o, [this](std::size_t i) {
            verificati.push_back(i);
            return previsioni[i];
        });
    }
};

std::vector<std::string> Testi(const RisultatoLunghetta& r)
{
    std::vector<std::string> t;
    for (const auto& riga : r.Righe) t.push_back(riga.Testo + " " + riga.Previsione);
    return t;
}

std::array<bool, 12> Ruote(std::initializer_list<int> ruote)
{
    std::array<bool, 12> g{};
    for (int w : ruote) g[static_cast<std::size_t>(w)] = true;
    return g;
}

// The shipped archive, E = 21/08/2026, play wheels Bari and Napoli.
class LunghettaSpedito : public Prova::SuArchiviSpediti {
protected:
    void SetUp() override
    {
        ASSERT_EQ(Archivio().Leggi(Archivio().Numero()).DataTesto(), "21/08/2026");
        lista.previsioni = {"12", "45", "81", " 7", "63", "90", "33", "20", "", "49"};
        lista.inGioco = {true, false, true, true, false, true, false, true, true, false};
    }
    OpzioniLunghetta Opzioni(int n, bool migliore)
    {
        OpzioniLunghetta o;
        o.Quanti = n;
        o.RuotaMigliore = migliore;
        o.Gioco = Ruote({1, 6});
        o.UltimaEstrazione = Archivio().Numero();
        return o;
    }
    Lista lista;
};

TEST_F(LunghettaSpedito, PerPunteggio)
{
    auto r = lista.Componi(Opzioni(3, false));
    EXPECT_EQ(r.Lunghetta, "7 12 90 ");
    EXPECT_EQ(Testi(r), (std::vector<std::string>{"A1 12", "A6 90", "A4 7"}));
    EXPECT_EQ(r.RuotaMiglioreTesto, "");

    r = lista.Componi(Opzioni(6, false));
    EXPECT_EQ(r.Lunghetta, "7 12 33 45 49 90 ");
    // The algorithm without forecast never gets a row in this mode.
    for (const auto& riga : r.Righe) EXPECT_NE(riga.Previsione, "");
    EXPECT_EQ(r.Righe.size(), 6u);
}

TEST_F(LunghettaSpedito, RuotaMigliore)
{
    auto r = lista.Componi(Opzioni(3, true));
    EXPECT_EQ(r.Lunghetta, "7 12 81 ");
    EXPECT_EQ(Testi(r), (std::vector<std::string>{"A1 12", "A3 81", "A4 7"}));
    EXPECT_EQ(r.RuotaMiglioreTesto, "NA");
    // Taken in list order: only the first three in play were verified.
    EXPECT_EQ(lista.verificati, (std::vector<std::size_t>{0, 2, 3}));

    r = lista.Componi(Opzioni(6, true));
    EXPECT_EQ(Testi(r), (std::vector<std::string>{"A1 12", "A3 81", "A4 7", "A6 90", "A8 20", "A9 ", "A2 45"}));
    EXPECT_EQ(r.Lunghetta, "7 12 20 45 81 90 ");
}

// Forecasts read as the verifications write them: a number outside 1..90 selects nothing.
TEST_F(LunghettaSpedito, PrevisioniFuoriDa1A90)
{
    struct Caso {
        const char* previsione;
        std::vector<int> numeri;
    };
    const Caso casi[] = {
        {"", {}},
        {"21-60", {21, 60}},
        {"16- 1-75", {16, 1, 75}},
        {"-1--1--1", {-1, -1, -1}},
        {"20- 2- 0", {20, 2, 0}},
        {" 7", {7}},
    };
    for (const auto& c : casi) EXPECT_EQ(NumeriDellaPrevisione(c.previsione), c.numeri) << c.previsione;

    lista.previsioni = {"-1--1--1", "20- 2- 0", "33"};
    lista.inGioco = {true, true, true};
    auto r = lista.Componi(Opzioni(3, true));
    EXPECT_EQ(r.Lunghetta, "2 20 33 ");
    EXPECT_EQ(Testi(r), (std::vector<std::string>{"A1 -1--1--1", "A2 20-2-0", "A3 33"}));
    // In score mode the Codici forecast scores 0 and gets no row.
    r = lista.Componi(Opzioni(3, false));
    EXPECT_EQ(r.Lunghetta, "2 20 33 ");
    for (const auto& riga : r.Righe) EXPECT_NE(riga.Testo, "A1");
}

// The ages on a small archive: the windows of draws, the play wheels, draws before record 1.
TEST(Lunghetta, Eta)
{
    Prova::CartellaProgramma cartella;
    std::vector<Prova::Estrazione> e;
    for (int i = 0; i < 8; ++i) {
        char data[16];
        std::snprintf(data, sizeof data, "%02d/01/2000", i + 1);
        std::vector<std::vector<int>> ruote(11);
        for (int w = 0; w < 11; ++w) ruote[static_cast<std::size_t>(w)] = {1 + i, 11 + i, 21 + w, 31 + w, 41 + w};
        e.push_back({data, ruote});
    }
    cartella.Lotto(e).Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");

    // Best-wheel mode, E = 8: number 8 drawn in E on every wheel, 3 five draws back, 2 never.
    auto eta = CalcolaEta(Archivio(), 8, Ruote({1, 6}), true);
    EXPECT_EQ(eta[8][1], 0);
    EXPECT_EQ(eta[3][6], 5);
    EXPECT_EQ(eta[2][1], 50);
    EXPECT_EQ(eta[8][2], -1);   // not a play wheel
    // Score mode: the depth follows the play wheels (two: E-4..E).
    eta = CalcolaEta(Archivio(), 8, Ruote({1, 6}), false);
    EXPECT_EQ(eta[4][0], 4);
    EXPECT_EQ(eta[3][0], 50);
    eta = CalcolaEta(Archivio(), 8, Ruote({1, 2, 3, 4, 5, 6}), false);   // six wheels: E-2..E
    EXPECT_EQ(eta[6][0], 2);
    EXPECT_EQ(eta[5][0], 50);
    eta = CalcolaEta(Archivio(), 8, Ruote({}), false);   // none: nothing marked
    for (int n = 1; n <= 90; ++n) EXPECT_EQ(eta[static_cast<std::size_t>(n)][0], 50);
    // E = 2 reaches before record 1: the draws that do not exist mark nothing.
    eta = CalcolaEta(Archivio(), 2, Ruote({1}), true);
    EXPECT_EQ(eta[1][1], 1);
    EXPECT_EQ(eta[2][1], 0);
    for (int n = 3; n <= 10; ++n) EXPECT_EQ(eta[static_cast<std::size_t>(n)][1], 50) << n;

    // Box 0 stands for the ten regional wheels, whatever boxes 1..10 say.
    std::array<bool, 12> caselle{};
    caselle[0] = true;
    caselle[3] = false;
    caselle[11] = true;
    EXPECT_EQ(RuoteGiocoLunghetta(caselle), Ruote({1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}));
    caselle[0] = false;
    caselle[3] = true;
    EXPECT_EQ(RuoteGiocoLunghetta(caselle), Ruote({3, 11}));

    // No play wheel in score mode: every forecast number scores 50, so equal scores go in list order.
    Lista lista;
    lista.previsioni = {" 8", "12-13", " 5"};
    lista.inGioco = {true, true, true};
    OpzioniLunghetta o;
    o.Quanti = 10;
    o.UltimaEstrazione = 8;
    auto r = lista.Componi(o);
    EXPECT_EQ(Testi(r), (std::vector<std::string>{"A2 12-13", "A1 8", "A3 5"}));
    // Best-wheel mode with no play wheel: "Tu".
    o.RuotaMigliore = true;
    EXPECT_EQ(lista.Componi(o).RuotaMiglioreTesto, "Tu");
    // Three play wheels of equal totals: the first and the last.
    o.Gioco = Ruote({2, 5, 9});
    EXPECT_EQ(lista.Componi(o).RuotaMiglioreTesto, "CA - TO");
    // Nothing selected: every total is 0, "Tu" and the last play wheel.
    lista.previsioni = {"", ""};
    lista.inGioco = {true, false};
    r = lista.Componi(o);
    EXPECT_EQ(r.RuotaMiglioreTesto, "Tu - TO");
    EXPECT_EQ(r.Righe.size(), 2u);
    EXPECT_EQ(r.Lunghetta, "");
}

// More than 100 algorithms in play with a positive score: only the first 100 compete; the
// one reaching N may bring the count above it.
TEST(Lunghetta, CentoGruppiESuperamento)
{
    Prova::CartellaProgramma cartella;
    cartella.Lotto({{"03/01/2000", Prova::RuoteCampione(1)}})
        .Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
    ASSERT_EQ(cartella.Apri(), "");
    Lista lista;
    for (int i = 0; i < 101; ++i) {
        lista.previsioni.push_back(i < 100 ? "" : "40-41-42");
        lista.inGioco.push_back(true);
    }
    lista.previsioni[0] = "10";
    OpzioniLunghetta o;
    o.Quanti = 2;
    o.UltimaEstrazione = 1;
    // Empty forecasts score 0 and do not count among the 100: the 101st competes, and
    // scores highest; its three numbers pass N.
    auto r = lista.Componi(o);
    EXPECT_EQ(r.Lunghetta, "40 41 42 ");
    EXPECT_EQ(r.Righe.size(), 1u);
    o.Quanti = 3;
    for (auto& p : lista.previsioni) p = p.empty() ? "50" : p;
    r = lista.Componi(o);
    EXPECT_EQ(r.Lunghetta, "10 50 ");   // the 101st is left out; only two numbers
    EXPECT_EQ(r.Righe.size(), 100u);
}

} // namespace
