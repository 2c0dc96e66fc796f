#pragma once
// The pieces every text report is made of: the fixed-column line, the labelled line of a
// report heading, the blank line of a report file, and the printout of report lines
// (copies one after the other, flowing onto new sheets as a printer would).
#include <string>
#include <vector>

#include "core/base/Stampa.h"
#include "core/base/TabellaTesto.h"

namespace Rapporto {

using Campo = TabellaTesto::Campo;

// Width of a report file's blank line and of a heading's labelled-line template.
inline constexpr int LarghezzaRiga = 90;
inline constexpr int LarghezzaEtichetta = 32;

// A line of `larghezza` blanks over which each field is written from its column, in order:
// a field replaces as many characters as it has and never lengthens the line, so a longer
// field runs on until the next field overwrites it, and text past the end is cut.
// Characters are counted, not bytes ("à" is one column).
std::string RigaAColonne(int larghezza, const std::vector<Campo>& campi);

// "Etichetta" in columns 1-30, ":" in 31, a blank, then the value.
std::string RigaEtichettata(const std::string& etichetta, const std::string& valore = {});

// The text without its leading and trailing blanks.
std::string Trim(const std::string& testo);

// The blank line of a report file: 90 blanks.
std::string RigaVuota();

// The lines printed `copie` times one after the other on one flowing page sequence (no new
// sheet between copies): an empty string is an empty printed line.
Stampa::Documento DocumentoStampa(const std::vector<std::string>& righe, int copie, const std::string& font,
                                  int punti, const std::string& titolo = {});

} // namespace Rapporto
