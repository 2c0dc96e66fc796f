/*
 * Checks the Calendario date type: weekday numbering, day serials and adding days or years, strict
 * parsing of "dd/mm/yyyy" and compact "ddmmyyyy" text, and Italian month and weekday names.
 */
#include <gtest/gtest.h>

#include "core/base/Calendario.h"

using Calendario::Data;

TEST(Calendario, GiornoDellaSettimanaDomenicaUno)
{
    // Weekdays run from 1 for Sunday to 7 for Saturday.
    struct Caso { Data d; int atteso; };
    const Caso casi[] = {
        {{7, 1, 1871}, 7},   // Saturday: the first draw
        {{15, 4, 2006}, 7},  // Saturday
        {{18, 4, 2006}, 3},  // Tuesday
        {{1, 1, 1970}, 5},   // Thursday
        {{29, 2, 2000}, 3},  // Tuesday
        {{14, 12, 2026}, 2}, // Monday
        {{28, 12, 1969}, 1}, // Sunday
    };
    for (const auto& c : casi) EXPECT_EQ(c.d.GiornoSettimana(), c.atteso) << c.d.Testo();
}

TEST(Calendario, SerialeAndataERitorno)
{
    // 1904 and 2100 sit on both sides of the leap rule: 29 February exists in 1904, and 2100 is
    // not a leap year, so its 1 March follows 28 February.
    for (Data d : {Data{7, 1, 1871}, Data{29, 2, 1904}, Data{31, 12, 1999}, Data{1, 3, 2100}}) {
        EXPECT_EQ(Data::DaSeriale(d.Seriale()), d) << d.Testo();
        EXPECT_EQ(d.Aggiungi(1).Aggiungi(-1), d);
    }
    EXPECT_EQ((Data{31, 12, 2005}.Aggiungi(1)), (Data{1, 1, 2006}));
}

TEST(Calendario, LetturaRigorosa)
{
    EXPECT_EQ(Calendario::Leggi("15/04/2006"), (Data{15, 4, 2006}));
    // Each of these is refused: missing leading zeros, 31 April, 29 February of 1900 (not a leap
    // year), day 00, dashes, and a two-digit year.
    for (const char* errata : {"7/1/1871", "31/04/2006", "29/02/1900", "00/01/2006", "15-04-2006", "15/04/06"})
        EXPECT_FALSE(Calendario::Leggi(errata)) << errata;
    EXPECT_EQ(Calendario::LeggiCompatta("07011871"), (Data{7, 1, 1871}));
    // A space among the eight digits makes the compact form fail.
    EXPECT_FALSE(Calendario::LeggiCompatta("3202 006"));
}

TEST(Calendario, NomiItaliani)
{
    EXPECT_EQ(Calendario::NomeMese(1), "gennaio");
    EXPECT_EQ(Calendario::NomeMese(12), "dicembre");
    EXPECT_EQ(Calendario::NomeGiorno(1), "domenica");
    EXPECT_EQ(Calendario::NomeGiorno(7), "sabato");
}

TEST(Calendario, AnniInteri)
{
    struct Caso { Calendario::Data da; int anni; Calendario::Data atteso; };
    // 29 February moved to a non-leap year lands on 28 February, while four years on it stays 29
    // February.
    const Caso casi[] = {
        {{21, 8, 2026}, -1, {21, 8, 2025}},
        {{29, 2, 2024}, -1, {28, 2, 2023}},
        {{29, 2, 2024}, 4, {29, 2, 2028}},
        {{31, 12, 1999}, 1, {31, 12, 2000}},
    };
    for (const Caso& c : casi) EXPECT_EQ(c.da.AggiungiAnni(c.anni), c.atteso) << c.da.Testo();
}
