#include <gtest/gtest.h>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/builder/Previsioni.h"
#include "support/ArchiviSpediti.h"
#include "support/ArchivioDiProva.h"

namespace {

using namespace Costruttore;
using Colonne = std::array<std::string, 4>;

std::int32_t RecordDellaData(const std::string& data)
{
    const auto& a = Archivi::ArchivioEstrazioni();
    for (std::int32_t r = 1; r <= a.Numero(); ++r)
        if (a.Leggi(r).DataTesto() == data) return r;
    ADD_FAILURE() << "nessuna estrazione il " << data;
    return 0;
}

std::array<bool, 12> Caselle(std::initializer_list<int> w)
{
    std::array<bool, 12> c{};
    for (int i : w) c[static_cast<std::size_t>(i)] = true;
    return c;
}

class PrevisioniArchivio : public Prova::SuArchiviSpediti {
protected:
    void SetUp() override
    {
        prima = RecordDellaData("23/08/2016");
        ultima = RecordDellaData("21/08/2026");
    }
    StatisticheRitardi Calcola(std::initializer_list<int> caselle, std::int32_t da)
    {
        std::array<bool, 12> ruote{};
        RuoteStatistiche(Caselle(caselle), ruote);
        return CalcolaRitardiFrequenze(Archivi::ArchivioEstrazioni(), ruote, da, ultima);
    }
    std::int32_t prima = 0, ultima = 0;
};

// Ten years on Bari: the number 7 and the ambo 5-12, read in both orders.
TEST_F(PrevisioniArchivio, StatisticheSuBari)
{
    const auto s = Calcola({1}, prima);
    EXPECT_EQ(s.EstrazioniPeriodo, 1711);
    EXPECT_EQ(ColonneStatistiche("7", s, 0, 2), (Colonne{"  38", " 146", "  89", "1,98"}));
    EXPECT_EQ(ColonneStatistiche(" 5-12", s, 1, 2), ColonneStatistiche("12- 5", s, 1, 2));
    EXPECT_EQ(s.FrequenzaAmbo[StatisticheRitardi::Ambo(5, 12)], s.FrequenzaAmbo[StatisticheRitardi::Ambo(12, 5)]);
    EXPECT_EQ(s.RitardoMassimoAmbo[StatisticheRitardi::Ambo(5, 12)], s.RitardoMassimoAmbo[StatisticheRitardi::Ambo(12, 5)]);

    // Delays count to the archive's last draw, frequencies only the draws of the period:
    // the last draw on Bari holds numbers of delay 0.
    const auto& ultimo = Archivi::ArchivioEstrazioni().Leggi(ultima);
    for (int p = 1; p <= 5; ++p) EXPECT_EQ(s.RitardoNumero[static_cast<std::size_t>(ultimo.Numero(1, p))], 0);
    std::int32_t somma = 0;
    for (int n = 1; n <= 90; ++n) somma += s.FrequenzaNumero[static_cast<std::size_t>(n)];
    EXPECT_EQ(somma, 5 * 1711);
}

// Every wheel and the Nazionale: 7 came out in the last draw; the same number on two
// wheels of one draw counts twice.
TEST_F(PrevisioniArchivio, TutteLeRuoteEDueVolteInUnaEstrazione)
{
    const auto s = Calcola({0, 11}, prima);
    EXPECT_EQ(ColonneStatistiche("7", s, 0, 2)[0], "   0");
    std::int32_t somma = 0;
    for (int n = 1; n <= 90; ++n) somma += s.FrequenzaNumero[static_cast<std::size_t>(n)];
    EXPECT_EQ(somma, 55 * 1711);
}

// A period starting before the first record of the statistics counts from that record.
TEST_F(PrevisioniArchivio, PeriodoPrimaDelPrimoRecord)
{
    const auto dalPrimo = Calcola({1, 6}, PrimoRecordStatistiche);
    for (std::int32_t da : {1, 100, PrimoRecordStatistiche - 1}) {
        const auto s = Calcola({1, 6}, da);
        EXPECT_EQ(s.EstrazioniPeriodo, ultima - PrimoRecordStatistiche + 1) << da;
        EXPECT_EQ(s.FrequenzaNumero, dalPrimo.FrequenzaNumero) << da;
        EXPECT_EQ(s.FrequenzaAmbo, dalPrimo.FrequenzaAmbo) << da;
    }
    // A period that ends before it has no draws: no index, no division.
    const auto vuoto = CalcolaRitardiFrequenze(Archivi::ArchivioEstrazioni(), Caselle({1}), 1, 3000);
    EXPECT_EQ(vuoto.EstrazioniPeriodo, 0);
    EXPECT_EQ(ColonneStatistiche("7", vuoto, 0, 2)[3], "");
}

// Statistics set by hand: the terzina 1-2-3 whose ambi have delays 40, 15, 70 and
// frequencies 3, 4, 5 in a period of 120 draws.
StatisticheRitardi Fissate()
{
    StatisticheRitardi s;
    s.EstrazioniPeriodo = 120;
    const struct {
        int a, b, ritardo, massimo, frequenza;
    } ambi[] = {{1, 2, 40, 90, 3}, {1, 3, 15, 80, 4}, {2, 3, 70, 100, 5}, {20, 2, 33, 120, 6}};
    for (const auto& x : ambi)
        for (auto c : {StatisticheRitardi::Ambo(x.a, x.b), StatisticheRitardi::Ambo(x.b, x.a)}) {
            s.RitardoAmbo[c] = x.ritardo;
            s.RitardoMassimoAmbo[c] = x.massimo;
            s.FrequenzaAmbo[c] = x.frequenza;
        }
    s.RitardoNumero[7] = 12;
    s.RitardoMassimoNumero[7] = 12345;
    s.FrequenzaNumero[7] = 10;
    return s;
}

TEST(Previsioni, ColonneDellaPrevisione)
{
    const auto s = Fissate();
    const Colonne nd{"N.D.", "N.D.", "N.D.", ""}, vuote{};
    struct Caso {
        const char* previsione;
        int tipoRicerca, sorte;
        Colonne attese;
    } casi[] = {
        {" 7", 0, 2, {"  12", "12345", "  10", "1,00"}},
        {" 1- 2- 3", 2, 2, {"  15", "  80", "  12", "1,50"}},
        {" 3- 2- 1", 4, 2, {"  15", "  80", "  12", "1,50"}},
        {" 1- 2- 3", 4, 3, nd},                                  // Codici by terni
        {" 1- 2- 3", 3, 2, nd},                                  // Terzine x terno: always
        {" 7", 3, 2, nd},
        {"20- 2- 0", 2, 2, {"  33", " 120", "   6", "1,65"}},    // the third number dropped: the ambo
        {"20- 2", 1, 2, {"  33", " 120", "   6", "1,65"}},
        {" 4- 5- 6", 2, 2, {"   0", "   0", "   0", "N.D."}},    // never drawn together
        {"-1--1--1", 4, 2, vuote},                               // Codici on a base of 45 or 90
        {"", 0, 2, vuote},
        {" 1- 2- 3- 4", 2, 2, vuote},
        {"91", 0, 2, vuote},
    };
    for (const auto& c : casi)
        EXPECT_EQ(ColonneStatistiche(c.previsione, s, c.tipoRicerca, c.sorte), c.attese) << c.previsione << " " << c.tipoRicerca;
}

TEST(Previsioni, NumeriDellaPrevisione)
{
    const std::pair<const char*, std::vector<int>> casi[] = {
        {"", {}},           {" 7", {7}},           {"12-45", {12, 45}}, {"20- 2- 0", {20, 2}},
        {" 1- 2- 3", {1, 2, 3}}, {"-1--1--1", {0, 1, 0, 1, 0, 1}}, {"5-", {5, 0}},
    };
    for (const auto& [testo, attesi] : casi) EXPECT_EQ(NumeriPrevisione(testo), attesi) << testo;
}

// The boxes set the flags of their wheels and never clear one; box 0 stands for the ten
// regional wheels, with the Nazionale only when its own box is ticked.
TEST(Previsioni, RuoteDaiRiquadri)
{
    struct Caso {
        std::vector<int> caselle;
        int conta;
        std::vector<int> ruote;
    } casi[] = {
        {{}, 0, {5}},
        {{1, 6}, 2, {1, 5, 6}},
        {{0}, 10, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10}},
        {{0, 3, 11}, 11, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}},
        {{11}, 1, {5, 11}},
    };
    for (const auto& c : casi) {
        std::array<bool, 12> caselle{}, ruote{};
        for (int w : c.caselle) caselle[static_cast<std::size_t>(w)] = true;
        ruote[5] = true;   // set before: stays
        EXPECT_EQ(RuoteStatistiche(caselle, ruote), c.conta);
        std::vector<int> accese;
        for (int w = 0; w < 12; ++w)
            if (ruote[static_cast<std::size_t>(w)]) accese.push_back(w);
        EXPECT_EQ(accese, c.ruote) << c.conta;
    }
}

TEST(Previsioni, EtichettaETitolo)
{
    Lotto::InizializzaRuote();
    EXPECT_EQ(SigleRuoteGioco(Caselle({1, 6}), Lotto::SigleRuote), "_BA_NA");
    EXPECT_EQ(SigleRuoteGioco(Caselle({0, 11}), Lotto::SigleRuote), "_Tu_NZ");
    EXPECT_EQ(SigleRuoteGioco(Caselle({}), Lotto::SigleRuote), "");
    EXPECT_EQ(TitoloPrevisioni("Ambate", 0, 2), "Calcolo previsioni degli algoritmi selezionati: Ambate");
    EXPECT_EQ(TitoloPrevisioni("Codici Scalverno", 4, 2),
              "Calcolo previsioni degli algoritmi selezionati: Codici Scalverno (ambi)");
    EXPECT_EQ(TitoloPrevisioni("Codici Scalverno", 4, 3),
              "Calcolo previsioni degli algoritmi selezionati: Codici Scalverno (terni)");
}

} // namespace
