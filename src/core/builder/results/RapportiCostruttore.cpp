/*
 * Builds each builder report as a vector of text lines. Every function starts from the heading
 * that IntestazioneRicerca returns for its spia rule, heading form and listed entries, then adds a
 * caption and one line per result row. The Rapporto functions write each row as a labelled,
 * comma-separated sentence and end with two blank lines. The Stampa functions put the same fields
 * into fixed columns under a ruled table head. The local helpers share the caller's line vector by
 * reference and only append to it.
 */
#include "core/builder/results/RapportiCostruttore.h"

#include "core/base/Rapporto.h"

namespace Costruttore {

namespace {

using V = VoceIntestazione;

using Rapporto::Trim;

// Appends every line of altre after the existing ones, keeping their order; an empty altre leaves
// righe unchanged.
void Aggiungi(std::vector<std::string>& righe, const std::vector<std::string>& altre)
{
    righe.insert(righe.end(), altre.begin(), altre.end());
}

// Closes each file report, but not the printouts, so two blank rows follow the last result line.
void DueRigheVuote(std::vector<std::string>& righe)
{
    righe.push_back(Rapporto::RigaVuota());
    righe.push_back(Rapporto::RigaVuota());
}

// The ruled head of a printed table: empty line, rule, header, rule, empty line.
void TestataTabella(std::vector<std::string>& righe, const std::string& regola, const std::string& titoli)
{
    righe.emplace_back();
    righe.push_back(regola);
    righe.push_back(titoli);
    righe.push_back(regola);
    righe.emplace_back();
}

// Places the trimmed title at column 1 of a 50-wide row. The file and the printout of the
// multi-wheel results both use it, so they show the same caption.
std::string DidascaliaMultiRuota(const std::string& titolo) { return Rapporto::RigaAColonne(50, {{1, Trim(titolo)}}); }

} // namespace

std::vector<std::string> RapportoAbbinamenti(const StatoIntestazione& s, const Abbinamenti& a)
{
    // Only this report passes both the search-wheel and play-wheel entries to the heading, and it
    // uses the product-only heading form.
    auto righe = IntestazioneRicerca(s, RegolaSpia::Controllo, FormaIntestazione::SoloProdotto,
                                     {V::RuoteRicerca, V::RuoteGioco});
    righe.push_back(Rapporto::RigaEtichettata("Algoritmo capogioco", Trim(a.algoritmo)));
    // Built from the panel's raw strings without trimming, so any blanks they carry appear in the
    // sentence. The matched numbers follow, one per line, in the panel's order.
    righe.push_back("Numeri Abbinati al capogioco " + a.capo + " da giocare per " + a.colpi + " colpi dal " + a.data +
                    " : ");
    Aggiungi(righe, a.numeri);
    return righe;
}

std::vector<std::string> RapportoAlgoritmi(const StatoIntestazione& s, const std::string& lettera,
                                           const std::vector<RisultatoAlgoritmo>& algoritmi)
{
    // The file report uses the monthly-index rule, while the matching printout uses the Controllo
    // rule.
    auto righe = IntestazioneRicerca(s, RegolaSpia::IndiceMensile, FormaIntestazione::File);
    righe.push_back(Rapporto::RigaEtichettata("Algoritmi rintracciati"));
    righe.push_back(Rapporto::RigaVuota());
    // Reads SottoVoci 0..3 by index and trims each, so padded scores print as single words. An
    // empty list leaves only the heading, the caption and the two blank lines.
    for (const auto& r : algoritmi)
        righe.push_back("Algoritmo: " + r.Testo + ", Sort.: " + Trim(r.SottoVoci[0]) + ", Pres./quantità: " +
                        Trim(r.SottoVoci[1]) + ", % presenza: " + Trim(r.SottoVoci[2]) + ", " + lettera + ": " +
                        Trim(r.SottoVoci[3]));
    DueRigheVuote(righe);
    return righe;
}

std::vector<std::string> RapportoVerifica(const StatoIntestazione& s, const std::string& lettera,
                                          const std::string& descrizione, const std::vector<RigaVerifica>& righeVerifica)
{
    auto righe = IntestazioneRicerca(s, RegolaSpia::TipoSpia, FormaIntestazione::File);
    righe.push_back(Rapporto::RigaEtichettata("Algoritmo", Trim(descrizione)));
    righe.push_back(Rapporto::RigaVuota());
    // Reads Testi 0..5 and 7..10 by index. Testi[6] is never written, here or in the printout.
    for (const auto& r : righeVerifica) {
        const auto& t = r.Testi;
        righe.push_back("Data spia: " + t[0] + ", R.: " + t[1] + ", " + lettera + ": " + t[2] + ", Pos.: " + t[3] +
                        ", Ind.m.: " + t[4] + ", Ind.a.: " + t[5] + ", Prev.: " + t[7] + ", Data sor.: " + t[8] +
                        ", R.: " + t[9] + ", C.po.: " + t[10]);
    }
    DueRigheVuote(righe);
    return righe;
}

std::vector<std::string> StampaAlgoritmi(const StatoIntestazione& s, const std::string& lettera,
                                         const std::vector<RisultatoAlgoritmo>& algoritmi)
{
    auto righe = IntestazioneRicerca(s, RegolaSpia::Controllo, FormaIntestazione::Stampa);
    righe.push_back(Rapporto::RigaEtichettata("Algoritmi rintracciati"));
    // The rule and the header are printed verbatim, so their cell borders must line up. The
    // lettera cell assumes a one-character letter; a longer one widens only the header line.
    TestataTabella(righe, "*------------------------------------*---------*-------------------*------------*----*",
                   "| Descrizione algoritmo              | Sortite | Presenze/quantità | % presenza | " + lettera + ". |");
    for (const auto& r : algoritmi) {
        const auto& v = r.SottoVoci;
        // The row width comes from Rapporto::LarghezzaRiga, and the five positions are meant to
        // fall inside the header's cells. Moving a header border means moving these numbers with
        // it. Unlike the file report, the cells are not trimmed.
        righe.push_back(Rapporto::RigaAColonne(
            Rapporto::LarghezzaRiga, {{2, r.Testo}, {41, v[0]}, {50, v[1]}, {72, v[2]}, {83, v[3]}}));
    }
    return righe;
}

std::vector<std::string> StampaVerifica(const StatoIntestazione& s, const std::string& lettera,
                                        const std::string& descrizione, const std::vector<RigaVerifica>& righeVerifica)
{
    auto righe = IntestazioneRicerca(s, RegolaSpia::Controllo, FormaIntestazione::Stampa);
    // The caption here is the bare trimmed description, without the "Algoritmo" label the file
    // report gives it.
    righe.push_back(Trim(descrizione));
    TestataTabella(righe,
                   "*------------*-------*----*------*--------*--------*------------*-----------*-------*------*",
                   "| Data spia  | Ruota | " + lettera +
                       ". | Pos. | Ind.m. | Ind.a. | Previsione | Data sor. | Ruota | C.po |");
    for (const auto& r : righeVerifica) {
        const auto& t = r.Testi;
        // Writes the same ten fields as the file sentence, again skipping Testi[6], at offsets
        // matching the ten cells of the header above.
        righe.push_back(Rapporto::RigaAColonne(Rapporto::LarghezzaRiga, {{3, t[0]},
                                                                         {17, t[1]},
                                                                         {24, t[2]},
                                                                         {30, t[3]},
                                                                         {38, t[4]},
                                                                         {47, t[5]},
                                                                         {56, t[7]},
                                                                         {67, t[8]},
                                                                         {80, t[9]},
                                                                         {88, t[10]}}));
    }
    return righe;
}

std::vector<std::string> RapportoMultiRuota(const StatoIntestazione& s, const std::string& titolo,
                                            const std::string& lettera, const std::vector<RigaMultiRuota>& righeMulti)
{
    // The file form asks the heading for the interval, spia, colpi and index entries; the printout
    // asks for no extra entries.
    auto righe = IntestazioneRicerca(s, RegolaSpia::Controllo, FormaIntestazione::File,
                                     {V::Intervallo, V::Spia, V::Colpi, V::Indice});
    righe.push_back(DidascaliaMultiRuota(titolo));
    for (const auto& r : righeMulti) {
        const auto& v = r.SottoVoci;
        // Uses all six SottoVoci: the four scores, then the search wheels and the play wheels,
        // each one trimmed.
        righe.push_back("Algoritmo: " + r.Testo + ", Sort.: " + Trim(v[0]) + ", Pres./quantità: " + Trim(v[1]) +
                        ", % presenza: " + Trim(v[2]) + ", " + lettera + ": " + Trim(v[3]) + ", ric.: " + Trim(v[4]) +
                        ", Ruote di gioco: " + Trim(v[5]));
    }
    DueRigheVuote(righe);
    return righe;
}

std::vector<std::string> StampaMultiRuota(const StatoIntestazione& s, const std::string& titolo,
                                          const std::string& lettera, const std::vector<RigaMultiRuota>& righeMulti)
{
    auto righe = IntestazioneRicerca(s, RegolaSpia::Controllo, FormaIntestazione::Stampa);
    righe.push_back(DidascaliaMultiRuota(titolo));
    TestataTabella(
        righe, "*--------------------------------*-------*-------------------*---------*----*------*----------------*",
        "| Descrizione algoritmo          | Sort. | Presenze/quantità | % pres. | " + lettera +
            ". | ric. | ruote gioco    |");
    for (const auto& r : righeMulti) {
        const auto& v = r.SottoVoci;
        // Uses a fixed row width of 100 instead of LarghezzaRiga. The seven positions follow this
        // table's own wider header.
        righe.push_back(Rapporto::RigaAColonne(
            100, {{2, r.Testo}, {36, v[0]}, {44, v[1]}, {64, v[2]}, {74, v[3]}, {79, v[4]}, {86, v[5]}}));
    }
    return righe;
}

} // namespace Costruttore
