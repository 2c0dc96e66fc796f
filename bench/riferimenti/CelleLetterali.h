#pragma once
// The cells of the precursor lists as the literal references write them: right-aligned
// texts ("@@@") and a cell with its figure, bold and colour.
#include <string>
#include <utility>

#include "core/base/Formato.h"
#include "core/precursors/Scia.h"

namespace Riferimento::Celle {

inline std::string Dx(const std::string& s, int n) { return Formato::Chiocciole(s, n); }
inline std::string Dx(long v, int n) { return Formato::Chiocciole(std::to_string(v), n); }

inline Precursori::CellaScia C(std::string t, double v, bool g, int colore)
{
    Precursori::CellaScia c;
    c.Testo = std::move(t);
    c.Valore = v;
    c.Grassetto = g;
    c.Colore = colore;
    return c;
}

} // namespace Riferimento::Celle
