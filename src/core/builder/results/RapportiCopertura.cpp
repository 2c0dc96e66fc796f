/*
 * Turns a coverage window's contents into report lines. Each public function fills a Schema with
 * the table rules, headers, line widths and the column at which each cell goes, and Righe then
 * lays out the heading, the caption, the case table, total, mean wait and summary through it. The
 * Voce overloads map a Colonna's voce index to the field of a case or summary row, and RigaACelle
 * places those texts at their columns.
 */
#include "core/builder/results/RapportiCopertura.h"

#include "core/base/Rapporto.h"

namespace Costruttore {

namespace {

// Where a report writes the cells of a case (-1: the date, n: sub-item n) and of a summary
// row (-1: the algorithm, 0: cases, 1: share), with its rules and headers.
struct Colonna {
    // colonna is the position handed to Rapporto::RigaAColonne; voce selects the field through
    // Voce.
    int colonna;
    int voce;
};
struct Schema {
    std::string didascalia;   // the caption line's text
    std::string regolaCasi, testataCasi;
    int larghezzaCasi;
    std::vector<Colonna> casi;
    std::string regolaRiepilogo, testataRiepilogo;
    int larghezzaRiepilogo;
    std::vector<Colonna> riepilogo;
};

std::string Voce(const RigaCopertura& r, int voce)
{
    // A non-negative voce indexes SottoVoci directly, so a schema must keep it within 0..9.
    return voce < 0 ? r.Testo : r.SottoVoci[static_cast<std::size_t>(voce)];
}

std::string Voce(const RiepilogoCopertura& r, int voce)
{
    // Every positive voce reads Percentuale.
    return voce < 0 ? r.Testo : voce == 0 ? r.Presenze : r.Percentuale;
}

template <class Riga>
std::string RigaACelle(int larghezza, const std::vector<Colonna>& colonne, const Riga& r)
{
    std::vector<Rapporto::Campo> campi;
    for (const auto& c : colonne) campi.push_back({c.colonna, Voce(r, c.voce)});
    return Rapporto::RigaAColonne(larghezza, campi);
}

std::vector<std::string> Righe(const StatoIntestazione& s, const VistaCopertura& v, const Schema& schema,
                               FormaIntestazione forma)
{
    const bool stampa = forma == FormaIntestazione::Stampa;
    // A printout separates its sections with empty lines; every other form uses RigaVuota.
    const std::string vuota = stampa ? std::string() : Rapporto::RigaVuota();
    // Coverage reports always read the Spia line by the spia option chosen.
    auto righe = IntestazioneRicerca(s, RegolaSpia::Controllo, forma);
    righe.push_back(Rapporto::RigaAColonne(50, {{1, schema.didascalia}}));
    righe.insert(righe.end(), {vuota, schema.regolaCasi, schema.testataCasi, schema.regolaCasi, vuota});
    for (const auto& r : v.Casi) righe.push_back(RigaACelle(schema.larghezzaCasi, schema.casi, r));
    righe.insert(righe.end(), {vuota, vuota, v.Totale, v.Attesa, "Riepilogo presenze degli algoritmi", vuota,
                               schema.regolaRiepilogo, schema.testataRiepilogo, schema.regolaRiepilogo, vuota});
    for (const auto& r : v.Riepilogo) righe.push_back(RigaACelle(schema.larghezzaRiepilogo, schema.riepilogo, r));
    // The summary's "Previsione" is blank in both windows: nothing to write at its column.
    if (!stampa) righe.insert(righe.end(), {vuota, vuota});
    return righe;
}

} // namespace

int GruppiRapportoCopertura(const std::string& titolo)
{
    // The caption is compared with the double and triple ambata captions; any other caption, ambo
    // windows included, yields one group.
    if (titolo == TitoloCopertura(TipoCopertura::Ambata, 2)) return 2;
    if (titolo == TitoloCopertura(TipoCopertura::Ambata, 3)) return 3;
    return 1;
}

std::vector<std::string> RapportoCopertura(const StatoIntestazione& s, const VistaCopertura& v, FormaIntestazione forma)
{
    const int gruppi = GruppiRapportoCopertura(v.Titolo);
    Schema schema;
    schema.didascalia = v.Titolo;
    schema.regolaCasi = "*-----------";
    schema.testataCasi = "| Data spia ";
    schema.casi = {{3, -1}};
    // Each group adds a 32-character segment to the rule and header and three cells read from
    // sub-items 3g..3g+2; for g = 1 the description goes at 46, the forecast at 69 and the colpo
    // at 74, reading sub-items 3, 4 and 5.
    for (int g = 0; g < gruppi; ++g) {
        schema.regolaCasi += "*---------------------°----*---*";
        schema.testataCasi += "| Descrizione algor.  | Pr.| C.|";
        schema.casi.insert(schema.casi.end(), {{14 + 32 * g, 3 * g}, {37 + 32 * g, 3 * g + 1}, {42 + 32 * g, 3 * g + 2}});
    }
    // The width grows by 40 per group: 55 for one group and 135 for three.
    schema.larghezzaCasi = 15 + 40 * gruppi;
    schema.regolaRiepilogo = "*-----------------------°-------*-------*----------*";
    schema.testataRiepilogo = "| Descrizione algoritmo | Pres. |   %   |  Previs. |";
    schema.larghezzaRiepilogo = 55;
    // Algorithm at 2, cases at 26 and share at 34; the "Previs." column gets no cell.
    schema.riepilogo = {{2, -1}, {26, 0}, {34, 1}};
    return Righe(s, v, schema, forma);
}

std::vector<std::string> RapportoCoperturaAmbi(const StatoIntestazione& s, const VistaCopertura& v,
                                               FormaIntestazione forma)
{
    Schema schema;
    // Unlike the ambata report, this one trims the caption before writing it.
    schema.didascalia = Rapporto::Trim(v.Titolo);
    schema.regolaCasi = "*------------*--------------------------------------°----------*-------*";
    schema.testataCasi = "| Data spia  | Descrizione algoritmo                | Prev.    | Colpo |";
    schema.larghezzaCasi = 70;
    // A single fixed group: description, forecast and colpo come from sub-items 0..2, so the other
    // sub-items are never written.
    schema.casi = {{3, -1}, {15, 0}, {55, 1}, {68, 2}};
    schema.regolaRiepilogo = "*-----------------------------------------°-------*-------*---------*";
    schema.testataRiepilogo = "| Descrizione algoritmo                   | Pres. |   %   | Previs. |";
    schema.larghezzaRiepilogo = 70;
    schema.riepilogo = {{2, -1}, {44, 0}, {52, 1}};
    return Righe(s, v, schema, forma);
}

} // namespace Costruttore
