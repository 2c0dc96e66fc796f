/*
 * Turns a trail snapshot into a report in two forms: lines for a text file and a printed document.
 * The report is laid out either for formations or for positional elements. Both put the
 * verification rows first, then the statistics description, then one record or row per precursor
 * detection row. Every cell is read through Cella, so short rows print blank columns. The
 * positional printout is built by DocumentoScia, with columns of its own.
 */
#include "core/precursors/variants/RapportiVarianti.h"

#include <algorithm>
#include <array>

#include "core/base/Formato.h"
#include "core/base/Rapporto.h"

namespace Precursori {

namespace {

// Each spacer line of the text file.
const std::string DieciSpazi(10, ' ');

const std::string& Cella(const std::vector<std::string>& celle, std::size_t i)
{
    // Static, so the returned reference stays valid for any missing index.
    static const std::string vuota;
    return i < celle.size() ? celle[i] : vuota;
}

std::string NomeFile(const FotografiaVariante& f) { return "SciaInversa_" + Rapporto::Trim(f.NomeRuota) + ".txt"; }
std::string RigaRuota(const FotografiaVariante& f) { return "Ruota di " + Rapporto::Trim(f.NomeRuota); }

// ---------------------------------------------------------------- formations

constexpr int LarghezzaFormazioni = 100;
constexpr int LarghezzaSeguito = 95;
constexpr int ElementoIntero = 36;
constexpr int BersaglioIntero = 8;
// The three limits above are in characters. An element longer than 36 is cut to 33 characters plus
// "...". A target longer than 8 is replaced by "--->" and moved to continuation lines.
constexpr int ElementoInRiga = 43;   // from this length the element takes a line of its own

// The entries of a target text: each target with its figure, "12-20 (80,0 %)", the entries
// joined by commas; an entry ends at "),", as the figures carry commas of their own.
std::vector<std::string> VociBersagli(const std::string& testo)
{
    std::vector<std::string> voci;
    std::size_t inizio = 0;
    // Each entry keeps its closing "),". For example, "12-20 (80,0 %),13-21 (75,0 %)" gives "12-20
    // (80,0 %)," and "13-21 (75,0 %)". An empty text gives no entries.
    for (std::size_t fine = testo.find("),"); fine != std::string::npos; fine = testo.find("),", inizio)) {
        voci.push_back(testo.substr(inizio, fine + 2 - inizio));
        inizio = fine + 2;
    }
    // The tail after the last "),"; it has no comma to end it.
    if (inizio < testo.size()) voci.push_back(testo.substr(inizio));
    return voci;
}

// The continuation lines of a long target text: from column 5 the title, " : " and as many
// whole entries as the line holds; the entries that do not fit go on further lines, under
// the first entry. An entry longer than a whole line is split where the line ends.
std::vector<std::string> RigheSeguito(const std::string& titoloBersaglio, const std::string& bersaglio)
{
    const std::string testa = titoloBersaglio + " : ";
    // Text is placed after the title. For example, a 9-character title makes testa 12 characters,
    // so text starts at column 17 and each line holds 95 − 17 + 1 = 79 characters.
    const int colonnaTesto = 5 + Formato::Caratteri(testa);
    const int spazio = std::max(1, LarghezzaSeguito - colonnaTesto + 1);
    std::vector<std::string> pezzi;
    std::string corrente;
    auto chiudi = [&] {
        if (!corrente.empty()) pezzi.push_back(std::move(corrente));
        corrente.clear();
    };
    for (std::string voce : VociBersagli(bersaglio)) {
        // Closes the current line before an entry that would overflow it, so entries are not split
        // unless one alone exceeds a line.
        if (Formato::Caratteri(corrente) + Formato::Caratteri(voce) > spazio) chiudi();
        while (Formato::Caratteri(voce) > spazio) {
            std::string testaVoce = Formato::PrimiCaratteri(voce, spazio);
            // PrimiCaratteri counts characters, but the cut removes that prefix's size in bytes.
            voce.erase(0, testaVoce.size());
            pezzi.push_back(std::move(testaVoce));
        }
        corrente += voce;
    }
    chiudi();
    // Guarantees at least the title line, even for a target with no entries.
    if (pezzi.empty()) pezzi.emplace_back();
    std::vector<std::string> righe{Rapporto::RigaAColonne(LarghezzaSeguito, {{5, testa + pezzi.front()}})};
    // Later pieces start at the text column, under the first entry.
    for (std::size_t i = 1; i < pezzi.size(); ++i) righe.push_back(Rapporto::RigaAColonne(LarghezzaSeguito, {{colonnaTesto, pezzi[i]}}));
    return righe;
}

// The present formations' lines: the title line or a row with its continuation lines.
std::vector<std::string> RigheFormazionePresente(const std::vector<std::string>& c, const std::string& titoloBersaglio, bool titolo)
{
    const std::string& elemento = Cella(c, 2);
    const std::string& bersaglio = Cella(c, 3);
    // The heading line is never wrapped or shortened.
    const bool lungo = !titolo && Formato::Caratteri(bersaglio) > BersaglioIntero;
    std::vector<std::string> righe{Rapporto::RigaAColonne(
        LarghezzaFormazioni,
        {{2, Cella(c, 0)},
         {11, Cella(c, 1)},
         {53, titolo || Formato::Caratteri(elemento) <= ElementoIntero ? elemento : Formato::PrimiCaratteri(elemento, ElementoIntero - 3) + "..."},
         {90, lungo ? "--->" : bersaglio}})};
    if (lungo)
        for (auto& l : RigheSeguito(titoloBersaglio, bersaglio)) righe.push_back(std::move(l));
    return righe;
}

// A precursor's record without its closing spacer line.
std::vector<std::string> RecordPrecursore(const std::vector<std::string>& c, const std::string& titolo)
{
    using Rapporto::Trim;
    const std::string& elemento = Cella(c, 3);
    // From 43 characters, the element moves to a line of its own.
    const bool aCapo = Formato::Caratteri(elemento) >= ElementoInRiga;
    // First line: the trimmed precursor heading and cell 0. Second line: cell 6 "presenze su" cell
    // 1, cell 5 in brackets, then cell 2.
    std::vector<std::string> righe{Trim(titolo) + " " + Cella(c, 0),
                                   Trim(Cella(c, 6)) + " presenze su " + Trim(Cella(c, 1)) + " (" + Trim(Cella(c, 5)) + ") : " +
                                       Trim(Cella(c, 2)) + (aCapo ? "" : " " + elemento)};
    if (aCapo) righe.push_back(elemento);
    return righe;
}

// ---------------------------------------------------------------- positional

constexpr int LarghezzaPresenti = 90;
constexpr int LarghezzaPrecursori = 80;
constexpr std::array<int, 6> PresentiTitoli{2, 11, 47, 57, 67, 76};
constexpr std::array<int, 6> PresentiRighe{2, 11, 47, 57, 67, 75};
constexpr std::array<int, 4> PrecursoriTitoliFile{5, 13, 24, 70};
// Start columns for each cell by index; heading and row positions differ slightly, and so do file
// and print positions.
constexpr std::array<int, 4> PrecursoriRigheFile{3, 15, 23, 70};
constexpr std::array<int, 4> PrecursoriTitoliStampa{5, 14, 24, 86};
constexpr std::array<int, 4> PrecursoriRigheStampa{3, 15, 23, 85};

template <std::size_t N>
std::string RigaFissa(int larghezza, const std::vector<std::string>& celle, const std::array<int, N>& colonne)
{
    std::vector<Rapporto::Campo> campi;
    // Column i gets cell i; missing cells print empty.
    for (std::size_t i = 0; i < N; ++i) campi.push_back({colonne[i], Cella(celle, i)});
    return Rapporto::RigaAColonne(larghezza, campi);
}

} // namespace

// A variant with no detection rows or no verification rows gives an empty report.
bool RapportoVarianteVuoto(const FotografiaVariante& f) { return f.Rilevazione.Righe.empty() || f.Verifica.Righe.empty(); }

RapportoVariante RapportoFormazioni(const FotografiaVariante& f)
{
    RapportoVariante r;
    r.NomeFile = NomeFile(f);
    const std::string& titoloBersaglio = Cella(f.Verifica.Intestazioni, 3);
    const std::string& titoloPrecursore = Cella(f.Rilevazione.Intestazioni, 0);
    // The headings row, built through the same layout as the rows, with the title flag set so
    // nothing is shortened.
    const std::string titoli = RigheFormazionePresente(f.Verifica.Intestazioni, titoloBersaglio, true).front();
    const std::vector<std::string> testata{TitoloRapportoScia, "Ricerca di formazioni numeriche", RigaRuota(f), f.DescrizioneVerifica};

    // The file: the spacer lines are ten blanks.
    r.Righe.push_back(DieciSpazi);
    r.Righe.insert(r.Righe.end(), testata.begin(), testata.end());
    r.Righe.insert(r.Righe.end(), {DieciSpazi, titoli, DieciSpazi});
    for (const auto& riga : f.Verifica.Righe)
        for (auto& l : RigheFormazionePresente(riga, titoloBersaglio, false)) r.Righe.push_back(std::move(l));
    r.Righe.insert(r.Righe.end(), {DieciSpazi, DieciSpazi, f.DescrizioneStatistica, DieciSpazi, DieciSpazi});
    for (const auto& riga : f.Rilevazione.Righe) {
        for (auto& l : RecordPrecursore(riga, titoloPrecursore)) r.Righe.push_back(std::move(l));
        r.Righe.push_back(DieciSpazi);
    }

    // The printout: empty lines for the spacers, the precursors from a new page; it flows.
    Stampa::Foglio foglio("SciaInversa", "Courier New", 10);
    foglio.RigaVuota();
    for (const auto& l : testata) foglio.Riga(1, l);
    foglio.Riga(1, DieciSpazi);
    foglio.Riga(1, titoli);
    foglio.RigaVuota();
    for (const auto& riga : f.Verifica.Righe)
        for (const auto& l : RigheFormazionePresente(riga, titoloBersaglio, false)) foglio.Riga(1, l);
    // The precursor records start on a new page, after two blank lines.
    foglio.NuovaPagina();
    foglio.RigaVuota();
    foglio.RigaVuota();
    foglio.Riga(1, f.DescrizioneStatistica);
    foglio.RigaVuota();
    foglio.RigaVuota();
    for (const auto& riga : f.Rilevazione.Righe) {
        for (const auto& l : RecordPrecursore(riga, titoloPrecursore)) foglio.Riga(1, l);
        foglio.RigaVuota();
    }
    r.Documento = foglio.Chiudi();
    r.Documento.impaginazione = Stampa::Impaginazione::Flusso;
    r.Documento.orizzontale = true;
    return r;
}

RapportoVariante RapportoPosizionale(const FotografiaVariante& f)
{
    RapportoVariante r;
    r.NomeFile = NomeFile(f);
    // The positional file begins with an empty line before its first spacer.
    r.Righe = {"",
               DieciSpazi,
               TitoloRapportoScia,
               RigaRuota(f),
               f.DescrizioneVerifica,
               DieciSpazi,
               RigaFissa(LarghezzaPresenti, f.Verifica.Intestazioni, PresentiTitoli),
               DieciSpazi};
    for (const auto& riga : f.Verifica.Righe) r.Righe.push_back(RigaFissa(LarghezzaPresenti, riga, PresentiRighe));
    r.Righe.insert(r.Righe.end(), {DieciSpazi, DieciSpazi, f.DescrizioneStatistica, DieciSpazi,
                                   RigaFissa(LarghezzaPrecursori, f.Rilevazione.Intestazioni, PrecursoriTitoliFile), DieciSpazi});
    for (const auto& riga : f.Rilevazione.Righe) r.Righe.push_back(RigaFissa(LarghezzaPrecursori, riga, PrecursoriRigheFile));

    // The printout is the precursor trail's, with this window's columns for the precursors.
    FotografiaScia scia;
    // Copies the snapshot into the trail's own form, so DocumentoScia can lay out the printout
    // with this variant's print columns.
    scia.Rilevazione = f.Rilevazione;
    scia.Verifica = f.Verifica;
    scia.DescrizioneVerifica = f.DescrizioneVerifica;
    scia.DescrizioneStatistica = f.DescrizioneStatistica;
    scia.Gioco = {RigaRuota(f), RigaRuota(f), r.NomeFile};
    r.Documento = DocumentoScia(scia, PrecursoriTitoliStampa, PrecursoriRigheStampa);
    return r;
}

} // namespace Precursori
