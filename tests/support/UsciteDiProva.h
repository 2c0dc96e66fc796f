#pragma once
// Occurrence rows of the builder made in code for the window tests, as the searches keep them.
#include <cstdint>
#include <string>

#include "core/builder/RigheCostruttore.h"

namespace Prova {

// An occurrence of the number spia `valore` at `posizione` on wheel `ruota` (1..11) of the draw
// of record `record` dated "dd/MM/yyyy"; indiceMese 0 is the last draw of its month (" U").
inline Costruttore::RigaUscita UscitaNumero(std::int32_t record, const std::string& data, int ruota, int valore,
                                             int posizione, int indiceMese, int indiceAnno)
{
    Costruttore::RigaUscita r;
    r.Record = record;
    r.Data = {data[0], data[1], data[3], data[4], data[6], data[7], data[8], data[9]};
    r.ConData = true;
    r.Ruota = static_cast<std::uint8_t>(ruota);
    r.Valore = static_cast<std::int16_t>(valore);
    r.Posizione = static_cast<std::uint8_t>(posizione);
    r.UltimaDelMese = indiceMese == 0;
    r.IndiceMese = static_cast<std::int16_t>(indiceMese);
    r.IndiceAnno = static_cast<std::uint8_t>(indiceAnno);
    return r;
}

} // namespace Prova
