/*
 * Lays out the precursor run's report twice, as lines of a text file and as a printed document,
 * from one FotografiaScia snapshot. The columns depend on whether the run was on numbers or on
 * formations. The file holds the titles and the precursor list only. The printed document adds the
 * verification block, as a fixed-width line on formations or at tab stops on numbers, and repeats
 * the list heading on each new page.
 */
#include "core/precursors/RapportoScia.h"

#include <algorithm>
#include <array>

#include "core/base/Formato.h"
#include "core/base/Rapporto.h"

namespace Precursori {

namespace {

// Width of a file line given to Rapporto::RigaAColonne.
constexpr int LarghezzaFile = 100;
constexpr int LarghezzaFissa = 96;   // the present precursors' lines on formations
// Lines per page counted by RigheConControlloPagine before it starts a new page.
constexpr int RighePerPagina = 70;

// Spacer lines of the file's header block.
const std::string DieciSpazi(10, ' ');

// Where the precursor list's four columns start, on numbers and on formations.
constexpr std::array<int, 4> ColonneNumeri{5, 15, 24, 72};
constexpr std::array<int, 4> ColonneFormazioni{5, 43, 52, 90};

// Picks the column set by the run's kind; both sets have four columns, one per cell of a list row.
const std::array<int, 4>& ColonneRilevazione(bool formazioni) { return formazioni ? ColonneFormazioni : ColonneNumeri; }

// The present precursors on numbers: the header's and the rows' columns (tab rule).
constexpr std::array<int, 6> VerificaTestataNumeri{2, 11, 47, 57, 67, 76};
constexpr std::array<int, 6> VerificaRigaNumeri{2, 9, 47, 57, 67, 75};
// On formations: a fixed line of 96 characters, each field written from its column after
// a single blank at the column given (0: none), so that a longer field before it stays apart.
struct CampoFisso {
    int spazio, colonna;
};
constexpr std::array<CampoFisso, 6> VerificaTestataFormazioni{{{0, 2}, {0, 35}, {0, 68}, {75, 76}, {83, 84}, {92, 93}}};
constexpr std::array<CampoFisso, 6> VerificaRigaFormazioni{{{0, 2}, {0, 35}, {67, 68}, {75, 76}, {83, 84}, {91, 92}}};

// A row with fewer cells than columns gets empty fields; the static empty string keeps the
// returned reference valid.
const std::string& Cella(const std::vector<std::string>& celle, std::size_t i)
{
    static const std::string vuota;
    return i < celle.size() ? celle[i] : vuota;
}

template <std::size_t N>
std::vector<Stampa::Pezzo> PezziAColonne(const std::vector<std::string>& celle, const std::array<int, N>& colonne)
{
    std::vector<Stampa::Pezzo> pezzi;
    for (std::size_t i = 0; i < N; ++i) pezzi.push_back({colonne[i], -1, Cella(celle, i)});
    return pezzi;
}

template <std::size_t N>
std::string RigaFissa(const std::vector<std::string>& celle, const std::array<CampoFisso, N>& campi)
{
    std::vector<Rapporto::Campo> c;
    for (std::size_t i = 0; i < N; ++i) {
        // A blank is written only where spazio is positive, one column before the field: on a row,
        // a blank at 67 then the field at 68.
        if (campi[i].spazio > 0) c.push_back({campi[i].spazio, " "});
        c.push_back({campi[i].colonna, Cella(celle, i)});
    }
    return Rapporto::RigaAColonne(LarghezzaFissa, c);
}

std::string RigaFile(const std::vector<std::string>& celle, const std::array<int, 4>& colonne, bool riga)
{
    std::vector<Rapporto::Campo> c{{colonne[0], Cella(celle, 0)}};
    // Two blanks before the second column, where the row's text reaches them.
    if (riga && Formato::Caratteri(Cella(celle, 0)) >= colonne[1] - colonne[0]) c.push_back({colonne[1] - 2, "  "});
    for (std::size_t i = 1; i < 4; ++i) c.push_back({colonne[i], Cella(celle, i)});
    return Rapporto::RigaAColonne(LarghezzaFile, c);
}

void Centrata(Stampa::Foglio& f, const std::string& testo)
{
    // Clamped to column 1 so a text wider than the page still starts on it.
    f.Riga(std::max(1, Formato::ColonnaCentrata(Formato::Caratteri(testo))), testo);
}

void RigaVerifica(Stampa::Foglio& f, const std::vector<std::string>& celle, bool formazioni, bool testata)
{
    // On formations the whole line is one string written from column 1.
    if (formazioni)
        f.Riga(1, RigaFissa(celle, testata ? VerificaTestataFormazioni : VerificaRigaFormazioni));
    else
        f.RigaATabulazione(PezziAColonne(celle, testata ? VerificaTestataNumeri : VerificaRigaNumeri));
}

} // namespace

GiocoRapporto GiocoRapportoScia(FonteScia fonte, const std::string& nomeRuota)
{
    switch (fonte) {
    case FonteScia::DieciELotto:
        return {"10eLotto", "10eLotto", "Precursori_10eLotto.txt"};
    case FonteScia::SuperEnalotto:
        return {"Superenalotto", "SuperEnalotto", "Precursori_SuperEnalotto.txt"};
    case FonteScia::Lotto:
        break;
    }
    // Any source not listed above falls out of the switch and is treated as a Lotto wheel. The
    // name is trimmed, so "Bari " gives "Ruota di Bari" and "Precursori_Bari.txt".
    const std::string ruota = Rapporto::Trim(nomeRuota);
    return {"Ruota di " + ruota, "Ruota di " + ruota, "Precursori_" + ruota + ".txt"};
}

// Empty when either the precursor list or the verification has no rows.
bool RapportoSciaVuoto(const FotografiaScia& f) { return f.Rilevazione.Righe.empty() || f.Verifica.Righe.empty(); }

std::vector<std::string> RigheFileScia(const FotografiaScia& f)
{
    const auto& colonne = ColonneRilevazione(f.Formazioni);
    // Twelve fixed lines (titles, descriptions, spacers, the list heading), then one line per
    // precursor row.
    std::vector<std::string> righe{"",         DieciSpazi, TitoloRapportoScia, f.Gioco.RigaFile, f.DescrizioneVerifica,
                                   DieciSpazi, DieciSpazi, DieciSpazi,         f.DescrizioneStatistica, DieciSpazi,
                                   RigaFile(f.Rilevazione.Intestazioni, colonne, false), DieciSpazi};
    righe.reserve(righe.size() + f.Rilevazione.Righe.size());
    for (const auto& r : f.Rilevazione.Righe) righe.push_back(RigaFile(r, colonne, true));
    return righe;
}

void RigheConControlloPagine(Stampa::Foglio& foglio, int contatore, const std::vector<Stampa::Pezzo>& intestazione,
                             const std::vector<std::vector<Stampa::Pezzo>>& righe)
{
    for (const auto& r : righe) {
        // contatore counts the lines already on the page, including the one about to be written.
        // At 70 a page break writes a blank, the heading and a blank, which is why it restarts at
        // 3.
        if (++contatore >= RighePerPagina) {
            foglio.NuovaPagina();
            foglio.RigaVuota();
            foglio.RigaATabulazione(intestazione);
            foglio.RigaVuota();
            contatore = 3;
        }
        foglio.RigaATabulazione(r);
    }
}

Stampa::Documento DocumentoScia(const FotografiaScia& f)
{
    const auto& colonne = ColonneRilevazione(f.Formazioni);
    // Headings and rows share one column set here; the other overload lets them differ.
    return DocumentoScia(f, colonne, colonne);
}

Stampa::Documento DocumentoScia(const FotografiaScia& f, const std::array<int, 4>& colonneTitoli,
                                const std::array<int, 4>& colonneRighe)
{
    Stampa::Foglio foglio("Precursori", "Courier New", 10);
    foglio.RigaVuota();
    Centrata(foglio, TitoloRapportoScia);
    Centrata(foglio, f.Gioco.RigaStampa);
    foglio.RigaVuota();
    foglio.RigaVuota();
    Centrata(foglio, f.DescrizioneVerifica);
    foglio.RigaVuota();
    RigaVerifica(foglio, f.Verifica.Intestazioni, f.Formazioni, true);
    foglio.RigaVuota();
    for (const auto& r : f.Verifica.Righe) RigaVerifica(foglio, r, f.Formazioni, false);

    const auto intestazione = PezziAColonne(f.Rilevazione.Intestazioni, colonneTitoli);
    foglio.RigaVuota();
    foglio.RigaVuota();
    Centrata(foglio, f.DescrizioneStatistica);
    foglio.RigaVuota();
    foglio.RigaATabulazione(intestazione);
    foglio.RigaVuota();
    std::vector<std::vector<Stampa::Pezzo>> righe;
    righe.reserve(f.Rilevazione.Righe.size());
    for (const auto& r : f.Rilevazione.Righe) righe.push_back(PezziAColonne(r, colonneRighe));
    // 9 lines down to the empty one under the verification heading, one per verification
    // row, 6 for the block before the first precursor row.
    RigheConControlloPagine(foglio, 9 + static_cast<int>(f.Verifica.Righe.size()) + 6, intestazione, righe);
    auto doc = foglio.Chiudi();
    doc.impaginazione = Stampa::Impaginazione::Pagine;
    return doc;
}

} // namespace Precursori
