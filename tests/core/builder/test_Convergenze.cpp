/*
 * MessaggioConvergenze counts repeated forecasts and reports only the highest count above one,
 * listing every forecast that reaches it. Ambi are compared without order, and each terzina adds
 * its three ambi and the terno itself. Forecasts of the wrong shape for the search type give an
 * empty string, while none repeated, or only uncountable ones, give "Nessuna convergenza
 * rilevata!".
 */
#include <gtest/gtest.h>

#include "core/builder/Convergenze.h"

namespace {

using Costruttore::MessaggioConvergenze;

TEST(Convergenze, Messaggio)
{
    using T = Costruttore::TipoRicerca;
    struct Caso {
        std::vector<std::string> previsioni;
        Costruttore::TipoRicerca tipoRicerca;
        const char* atteso;
    } casi[] = {
        {{"5", "5", "12"}, T::Ambate, "N.  5 previsto 2 volte"},
        {{"5", "5", "12", "12"}, T::Ambate, "N.  5 e 12 previsti 2 volte"},
        {{"12", "5", "12", "5", "5", "7"}, T::Ambate, "N.  5 previsto 3 volte"},
        {{" 5-12", "12- 5"}, T::Ambi, "Ambo/i  5-12 previsto 2 volte"},
        {{" 5-12", "12- 5", " 7-80", "80- 7", " 1- 2"}, T::Ambi, "Ambo/i  5-12 e  7-80 previsti 2 volte"},
        {{" 1- 2- 3", " 3- 2- 1"}, T::TerzineAmbo,
         "Ambo/i  1- 2 e  1- 3 e  2- 3 previsti 2 volte\r\n e  1- 2- 3 previsti 2 volte"},
        {{"10-20-30", "30-10-20", "20-30-10"}, T::Codici,
         "Ambo/i 10-20 e 10-30 e 20-30 previsti 3 volte\r\n e 10-20-30 previsti 3 volte"},
        {{"10-20-30", "10-20-45"}, T::TerzineTerno, "Ambo/i 10-20 previsto 2 volte\r\n"},
        {{" 5", "12", " 7- 8"}, T::Ambate, "Nessuna convergenza rilevata!"},
        {{}, T::Ambi, "Nessuna convergenza rilevata!"},
        {{" 5-12", " 5-12"}, T::Ambate, ""},                       // ambi forecasts with "Ambate"
        {{"5", "5"}, T::Ambi, ""},
        // Forecasts counted nowhere: Codici on a base of 45 or 90, numbers above 90.
        {{"-1--1--1", "-1--1--1", "95", "95"}, T::Codici, "Nessuna convergenza rilevata!"},
        // A terzina whose third number was dropped counts as its ambo, not as a terno with 0.
        {{"20- 2- 0", "30- 2- 0"}, T::TerzineAmbo, "Nessuna convergenza rilevata!"},
        {{"20- 2- 0", " 2-20- 0"}, T::TerzineAmbo, "Ambo/i  2-20 previsto 2 volte\r\n"},
    };
    // Each case passes its list and type and compares the exact message.
    for (const auto& c : casi) {
        std::string elenco;
        // Brackets each forecast so leading spaces show in the failure message.
        for (const auto& p : c.previsioni) elenco += "[" + p + "]";
        EXPECT_EQ(MessaggioConvergenze(c.previsioni, c.tipoRicerca), c.atteso) << elenco << " " << static_cast<int>(c.tipoRicerca);
    }
}

} // namespace
