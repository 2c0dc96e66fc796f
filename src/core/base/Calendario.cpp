/*
 * Turns dates into a day count and back, so that adding days and finding the weekday become plain
 * arithmetic. It also checks dates with the leap-year rule and the month lengths, and reads and
 * writes the two text forms. Leggi and LeggiCompatta check the shape and the digits first, then
 * pass the result through Valida.
 */
#include "core/base/Calendario.h"

#include <array>
#include <cstdio>

namespace Calendario {

// Gregorian rule: 2024 and 2000 are leap years, 1900 is not.
bool Bisestile(int a) { return (a % 4 == 0 && a % 100 != 0) || a % 400 == 0; }

int GiorniNelMese(int m, int a)
{
    static constexpr int giorni[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // A month outside 1..12 gives 0 days, so Valida rejects every day of it.
    if (m < 1 || m > 12) return 0;
    return (m == 2 && Bisestile(a)) ? 29 : giorni[m - 1];
}

bool Data::Valida() const
{
    return anno >= 1 && anno <= 9999 && mese >= 1 && mese <= 12 && giorno >= 1 &&
           giorno <= GiorniNelMese(mese, anno);
}

// Days since 01/01/1970 (H. Hinnant's days_from_civil).
long Data::Seriale() const
{
    // Years are counted from March, so February's leap day falls at the end of a year. For
    // 01/01/1970: y=1969, era 4, yoe 369, doy 306, doe 135080, and 4·146097+135080−719468 = 0.
    const long y = anno - (mese <= 2 ? 1 : 0);
    const long era = (y >= 0 ? y : y - 399) / 400;
    const long yoe = y - era * 400;
    const long mp = (mese + 9) % 12;
    const long doy = (153 * mp + 2) / 5 + giorno - 1;
    const long doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

Data Data::AggiungiAnni(int anni) const
{
    Data d{giorno, mese, anno + anni};
    // 29/02/2024 plus one year would be 29/02/2025, which does not exist, so it becomes
    // 28/02/2025.
    if (d.mese == 2 && d.giorno == 29 && !Bisestile(d.anno)) d.giorno = 28;
    return d;
}

Data Data::DaSeriale(long s)
{
    // This reverses Seriale: z counts days from the March-based start of year 0.
    const long z = s + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    long y = yoe + era * 400;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    const int d = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    const int m = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    // January and February belong to the March-based year before, so the calendar year moves on by
    // one.
    if (m <= 2) ++y;
    return Data{d, m, static_cast<int>(y)};
}

int Data::GiornoSettimana() const
{
    // 01/01/1970 was a Thursday (5 when Sunday is 1).
    const long s = Seriale();
    // The double modulo keeps dates before 1970 in range: 31/12/1969 has serial −1, giving 3+1 =
    // 4, Wednesday.
    return static_cast<int>(((s + 4) % 7 + 7) % 7) + 1;
}

std::string Data::Testo() const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d/%02d/%04d", giorno, mese, anno);
    return buf;
}

std::string Data::Compatta() const
{
    char buf[16];
    std::snprintf(buf, sizeof buf, "%02d%02d%04d", giorno, mese, anno);
    return buf;
}

namespace {
bool Cifre(std::string_view t)
{
    for (char c : t)
        if (c < '0' || c > '9') return false;
    return true;
}
int Numero(std::string_view t)
{
    int v = 0;
    // Callers pass only text that Cifre has accepted, so each character is a digit.
    for (char c : t) v = v * 10 + (c - '0');
    return v;
}
} // namespace

std::optional<Data> Leggi(std::string_view t)
{
    // A short form such as "1/2/2024" fails here on its length.
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') return std::nullopt;
    if (!Cifre(t.substr(0, 2)) || !Cifre(t.substr(3, 2)) || !Cifre(t.substr(6, 4))) return std::nullopt;
    Data d{Numero(t.substr(0, 2)), Numero(t.substr(3, 2)), Numero(t.substr(6, 4))};
    if (!d.Valida()) return std::nullopt;
    return d;
}

std::optional<Data> LeggiCompatta(std::string_view t)
{
    if (t.size() != 8 || !Cifre(t)) return std::nullopt;
    Data d{Numero(t.substr(0, 2)), Numero(t.substr(2, 2)), Numero(t.substr(4, 4))};
    if (!d.Valida()) return std::nullopt;
    return d;
}

const std::string& NomeMese(int m)
{
    static const std::array<std::string, 13> nomi = {"",       "gennaio",  "febbraio", "marzo",
                                                     "aprile", "maggio",   "giugno",   "luglio",
                                                     "agosto", "settembre", "ottobre", "novembre",
                                                     "dicembre"};
    // A month outside 1..12 maps to the empty first entry.
    return nomi[(m >= 1 && m <= 12) ? m : 0];
}

const std::string& NomeGiorno(int g)
{
    static const std::array<std::string, 8> nomi = {"",        "domenica", "lunedì", "martedì",
                                                    "mercoledì", "giovedì", "venerdì", "sabato"};
    return nomi[(g >= 1 && g <= 7) ? g : 0];
}

} // namespace Calendario
