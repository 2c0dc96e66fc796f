#include <gtest/gtest.h>

#include <limits>
#include <utility>

#include "core/archive/Archivi.h"
#include "core/builder/EstrazioniCaricate.h"
#include "core/builder/Lunghetta.h"
#include "core/builder/OpzioniCostruttore.h"
#include "core/builder/results/Copertura.h"
#include "support/ArchivioDiProva.h"

// Record numbers at the ends of their type, which only a caller of the domain functions
// (not a window) can pass: nothing wraps around, and draws that do not exist count as none.
namespace {

using namespace Costruttore;
constexpr std::int32_t Minimo = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Massimo = std::numeric_limits<std::int32_t>::max();

class LimitiInteri : public ::testing::Test {
protected:
    void SetUp() override
    {
        cartella.Lotto({{"03/01/2000", Prova::RuoteCampione(1)}, {"05/01/2000", Prova::RuoteCampione(2)}})
            .Super({Prova::CreaRecordSuper("01/01/2026", {1, 2, 3, 4, 5, 6}, 7, 0, 1)});
        ASSERT_EQ(cartella.Apri(), "");
    }
    const Archivi::ArchivioLotto& Archivio() const { return Archivi::ArchivioEstrazioni(); }
    Prova::CartellaProgramma cartella;
};

TEST_F(LimitiInteri, LunghettaPrimaDelPrimoRecord)
{
    std::array<bool, 12> gioco{};
    gioco[1] = gioco[2] = true;
    for (const std::int32_t e : {Minimo, Minimo + 3, -1, 0})
        for (const bool migliore : {false, true}) {
            const auto eta = CalcolaEta(Archivio(), e, gioco, migliore);
            for (int n = 1; n <= 90; ++n)
                for (std::size_t colonna : {0u, 1u, 2u})
                    EXPECT_NE(eta[static_cast<std::size_t>(n)][colonna], 0) << e << " " << n;
        }
}

TEST_F(LimitiInteri, CoperturaDiUnCasoInFondoAlTipo)
{
    const auto caricate = CaricaEstrazioni(Archivio(), 1, Archivio().Numero());
    DatiCopertura d;
    d.Tipo = TipoCopertura::Ambata;
    d.Casi = {{"05/01/2000", 2}, {"--", Massimo - 1}, {"--", Massimo}};
    d.Algoritmi = {{"A", "101+00000_45111111"}};
    d.Colpi = 5;
    d.FinePeriodo = Massimo;
    d.RuoteGioco[1] = true;
    d.Estrazioni = &caricate;
    d.Archivio = &Archivio();
    const auto v = CalcolaVincite(d);
    ASSERT_EQ(v.Casi, 3);
    for (std::int32_t caso = 0; caso < 3; ++caso) EXPECT_EQ(v(caso, 0), 0) << caso;
}

} // namespace

namespace {

// A number box of the builder (the colpi among them) read as a number: the digits after the
// leading blanks, none past what 16 bits hold.
TEST(NumeroDaCasella, CifreDopoGliSpaziEntroI16Bit)
{
    const std::pair<const char*, int> casi[] = {
        {"", 0},   {"   ", 0},     {"0", 0},     {"9", 9},          {"  9", 9},
        {"009", 9}, {"999", 999},  {"12 3", 12}, {"9x", 9},         {"x9", 0},
        {"-5", 0},  {"32767", 32767}, {"32768", 0}, {"99999999999999999999", 0},
    };
    for (const auto& [testo, atteso] : casi)
        EXPECT_EQ(Costruttore::NumeroDaCasella(testo), atteso) << '"' << testo << '"';
}

} // namespace
