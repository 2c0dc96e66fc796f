/*
 * Keeps the wheel titles in one static array built on first use, and reads the Riepilogo setting:
 * blanks trimmed, "true" or "vero" in any case, otherwise an optional sign followed only by digits
 * that are not all zero.
 */
#include "core/consult/StatoConsultazione.h"

#include <algorithm>
#include <cctype>
#include <limits>

namespace Consulta {

const std::array<std::string, 12>& TitoliRuote()
{
    static const std::array<std::string, 12> t = {"Tutte le ruote", "Bari",   "Cagliari", "Firenze",
                                                  "Genova",         "Milano", "Napoli",   "Palermo",
                                                  "Roma",           "Torino", "Venezia",  "Nazionale"};
    return t;
}

bool LeggiRiepilogo(const std::string& testo)
{
    std::string t = testo;
    t.erase(0, t.find_first_not_of(' '));
    t.erase(t.find_last_not_of(' ') + 1);
    std::string minuscolo = t;
    std::transform(minuscolo.begin(), minuscolo.end(), minuscolo.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    if (minuscolo == "true" || minuscolo == "vero") return true;
    if (t.empty()) return false;
    // A lone sign is refused. Otherwise "+5" is true, while "-0" and "000" are false because only
    // zeros follow the sign. No numeric conversion is made, so any number of digits is accepted.
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return false;
    for (std::size_t k = i; k < t.size(); ++k)
        if (!std::isdigit(static_cast<unsigned char>(t[k]))) return false;
    return t.find_first_not_of("0", i) != std::string::npos;
}

} // namespace Consulta
