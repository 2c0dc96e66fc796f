/*
 * Turns a stored spia occurrence into the seven column texts of its list row on demand, one column
 * per Testo call, with Testi collecting all seven in order.
 */
#include "core/builder/RigheCostruttore.h"

#include "core/archive/Record.h"
#include "core/base/Formato.h"

namespace Costruttore {

namespace {

// A number in two characters, right-aligned (" 5", "12").
std::string Due(int n) { return Formato::Chiocciole(std::to_string(n), 2); }

} // namespace

std::string RigaUscita::Testo(int colonna) const
{
    switch (colonna) {
    case 0:
        // Without a draw in the archive, the date column stays empty.
        return ConData ? Archivi::DataDaCompatta(Data) : std::string();
    case 1:
        return Archivi::SigleRuote[Ruota];
    case 2:
        // The number column reads "--" for the monthly-index form, " 5-12" for an ambo, and
        // otherwise the value in two characters.
        if (Spia == Forma::SoloIndice) return "--";
        if (Spia == Forma::Ambo) return Due(Valore) + "-" + Due(Secondo);
        return Due(Valore);
    case 3:
        if (Spia == Forma::SoloIndice) return "--";
        if (Spia == Forma::SommaODifferenza) return "-";
        // An ambo shows both positions as "1-2"; a plain spia position goes through
        // Formato::ConSegno.
        if (Spia == Forma::Ambo) return std::to_string(Posizione) + "-" + std::to_string(Posizione2);
        return Formato::ConSegno(Posizione);
    case 4:
        // The last draw of its month reads " U" in place of the index.
        return UltimaDelMese ? " U" : Due(IndiceMese);
    case 5:
        return Formato::Chiocciole(std::to_string(IndiceAnno), 3);
    case 6:
        return Formato::Chiocciole(std::to_string(Record), 5);
    default:
        return {};
    }
}

std::array<std::string, RigaUscita::Colonne> RigaUscita::Testi() const
{
    std::array<std::string, Colonne> t;
    for (int k = 0; k < Colonne; ++k) t[static_cast<std::size_t>(k)] = Testo(k);
    return t;
}

} // namespace Costruttore
