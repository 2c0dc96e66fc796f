/*
 * Lays out text and numbers for lists and reports, and reads a list cell's number back. Widths
 * count UTF-8 characters, not bytes: a byte counts unless it is a continuation byte (10xxxxxx), so
 * padding and cutting never split a character. The functions share no state.
 */
#include "core/base/Formato.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <string_view>
#include <cstdio>

namespace Formato {

int Caratteri(const std::string& s)
{
    int n = 0;
    // Only lead bytes are counted, so "è" (two bytes) counts as 1.
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

std::string PrimiCaratteri(const std::string& testo, int caratteri)
{
    std::size_t i = 0;
    for (int c = 0; i < testo.size() && c < caratteri; ++c) {
        // Steps over one lead byte, then all its continuation bytes, so the cut falls between
        // characters; caratteri 0 or less gives an empty text.
        ++i;
        while (i < testo.size() && (static_cast<unsigned char>(testo[i]) & 0xC0) == 0x80) ++i;
    }
    return testo.substr(0, i);
}

std::string Scorciato(const std::string& testo, int caratteri)
{
    std::string s = PrimiCaratteri(testo, caratteri);
    // Byte sizes are compared: the ellipsis is added only when something was cut off.
    if (s.size() < testo.size()) s += "…";
    return s;
}

std::string Chiocciole(const std::string& testo, int larghezza)
{
    const int l = Caratteri(testo);
    return l >= larghezza ? testo : std::string(static_cast<std::size_t>(larghezza - l), ' ') + testo;
}

std::string ASinistra(const std::string& testo, int larghezza)
{
    const int l = Caratteri(testo);
    return l >= larghezza ? testo : testo + std::string(static_cast<std::size_t>(larghezza - l), ' ');
}

std::string Zeri(long n, int cifre)
{
    char buf[32];
    // The sign stays outside the padded digits: Zeri(-5, 2) gives "-05".
    if (n < 0) std::snprintf(buf, sizeof buf, "-%0*ld", cifre, -n);
    else std::snprintf(buf, sizeof buf, "%0*ld", cifre, n);
    return buf;
}

std::string Decimale(double x, int minIntere, int decimali)
{
    const double scala = std::pow(10.0, decimali);
    // The magnitude is rounded so that halves go away from zero; the 1e-9 lifts products like 0.15
    // * 10 = 1.4999… up to 2, giving "0,2".
    const double arrotondato = std::round(std::fabs(x) * scala + 1e-9) / scala;
    char buf[64];
    // The width counts the point too: Decimale(3.14, 3, 1) prints "003.1" in 5 places.
    std::snprintf(buf, sizeof buf, "%0*.*f", minIntere + (decimali > 0 ? decimali + 1 : 0), decimali, arrotondato);
    std::string s = buf;
    for (auto& c : s)
        if (c == '.') c = ',';
    // The sign goes in after the padding, and not at all when the value rounds to zero: -0.04 with
    // one decimal gives "0,0".
    if (x < 0 && arrotondato != 0.0) s.insert(s.begin(), '-');
    return s;
}

std::string Percentuale(double x) { return Decimale(x * 100.0, 1, 2) + "%"; }

std::string ConSegno(long n) { return n < 0 ? std::to_string(n) : " " + std::to_string(n); }

int ColonnaCentrata(int lunghezzaTesto, int larghezzaRiga)
{
    // (larghezza - lunghezza) / 2 rounded to the nearest whole number, halves to the even one.
    const int doppio = larghezzaRiga - lunghezzaTesto;
    if (doppio % 2 == 0) return doppio / 2;
    const int basso = (doppio - 1) / 2;
    // An odd remainder is a half: 75 gives 37.5, becoming 38; 73 gives 36.5, becoming 36.
    return basso % 2 == 0 ? basso : basso + 1;
}

double NumeroDelTesto(const std::string& testo)
{
    const auto nessuno = std::numeric_limits<double>::quiet_NaN();
    std::string_view t = testo;
    const auto taglia = [&t] {
        while (!t.empty() && t.front() == ' ') t.remove_prefix(1);
        while (!t.empty() && t.back() == ' ') t.remove_suffix(1);
    };
    taglia();
    // The percent sign is dropped without dividing: "12,5 %" gives 12.5.
    if (!t.empty() && t.back() == '%') {
        t.remove_suffix(1);
        taglia();
    }
    // The '+' is removed here because from_chars would not accept it; a '-' is left for
    // from_chars.
    if (!t.empty() && t.front() == '+') t.remove_prefix(1);
    if (t.empty()) return nessuno;
    std::string numero(t);
    std::replace(numero.begin(), numero.end(), ',', '.');
    double v = 0;
    const auto [fine, errore] = std::from_chars(numero.data(), numero.data() + numero.size(), v);
    // The whole text must be consumed, so "12 / 30" gives NaN.
    return errore == std::errc() && fine == numero.data() + numero.size() ? v : nessuno;
}

} // namespace Formato
