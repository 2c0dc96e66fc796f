#pragma once
// The reports of the two coverage windows as lines of text: the search-conditions heading,
// the window's caption, the table of the cases at fixed columns, the total, the mean wait
// and the summary of the algorithms. A file's blank line is 90 blanks, a printout's an empty
// line, and a printout ends with the last summary row.
#include <string>
#include <vector>

#include "core/builder/results/Copertura.h"
#include "core/builder/results/Intestazione.h"

namespace Costruttore {

// What a coverage window shows, as its reports read it.
struct VistaCopertura {
    std::string Titolo;                          // the window's caption
    std::vector<RigaCopertura> Casi;             // in the order shown
    std::vector<RiepilogoCopertura> Riepilogo;
    std::string Totale;                          // lblTotaleCopertura
    std::string Attesa;                          // lblAttesaMedia
};

// The algorithm groups the ambata report writes per case, by the window's caption: 2 for the
// double ambata, 3 for the triple, 1 otherwise.
int GruppiRapportoCopertura(const std::string& titolo);

// The report of the ambata coverage window (one to three groups per case); `forma` is
// FormaIntestazione::File or FormaIntestazione::Stampa.
std::vector<std::string> RapportoCopertura(const StatoIntestazione& s, const VistaCopertura& v, FormaIntestazione forma);
// The report of the ambo, codes and terzine coverage window.
std::vector<std::string> RapportoCoperturaAmbi(const StatoIntestazione& s, const VistaCopertura& v,
                                               FormaIntestazione forma);

} // namespace Costruttore
