#pragma once
// A printout as paper would show it: the document is written to a PDF, its first page is
// rendered to an image with pdftoppm (when installed) and checked for ink inside the margins.
#include <string>

#include "core/base/Stampa.h"

namespace Prova {

// Writes `doc` as <nome>.pdf and checks its first page. With STELLVORO_ANTEPRIME set to a
// folder, the PDF and the image are left there for a look.
void ControllaPaginaStampata(const Stampa::Documento& doc, const std::string& nome);

} // namespace Prova
