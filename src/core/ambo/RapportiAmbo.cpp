/*
 * Turns the cell texts that each window hands over into report lines and proposes file names for
 * them; nothing here computes statistics. Cella reads a column counted from 1 and gives a blank
 * for any column past the row's end, and CellaPulita trims that text. RigaTabella sets chosen
 * columns at fixed places in an 80-character line. Every report begins with a blank line, a title
 * line and a further blank line. The rows then follow in the order the window listed them.
 */
#include "core/ambo/RapportiAmbo.h"

#include <cctype>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Rapporto.h"

namespace RapportiAmbo {

using Rapporto::Trim;

namespace {

// The cell of column `colonna` (from 1); blank when the row has fewer cells.
const std::string& Cella(const Celle& r, int colonna)
{
    // Static, so the reference handed back for a missing cell stays valid after the call returns.
    static const std::string vuota;
    // For a column of 0 or less, colonna - 1 wraps round to a huge unsigned value, so the test
    // below fails and a blank comes back.
    const auto i = static_cast<std::size_t>(colonna - 1);
    return i < r.size() ? r[i] : vuota;
}
std::string CellaPulita(const Celle& r, int colonna) { return Trim(Cella(r, colonna)); }

// The value of the number a text begins with (after blanks); 0 when it begins with none.
long NumeroIniziale(const std::string& testo)
{
    // Only spaces are skipped here; a tab or other blank counts as text, so the result is 0.
    std::size_t i = testo.find_first_not_of(' ');
    if (i == std::string::npos) return 0;
    bool negativo = false;
    // A leading '+' or '-' is consumed; only '-' makes the result negative. A lone "-" yields 0.
    if (testo[i] == '-' || testo[i] == '+') negativo = testo[i++] == '-';
    long n = 0;
    // Reading stops at the first non-digit, so "12ab" gives 12. It also stops once the value
    // reaches 100000000, which keeps n at nine digits at most and away from overflow.
    for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])) && n < 100000000; ++i)
        n = n * 10 + (testo[i] - '0');
    return negativo ? -n : n;
}

} // namespace

std::string RigaTabella(const Celle& r, const Posizioni& posizioni)
{
    std::vector<Rapporto::Campo> campi;
    for (const auto& [posizione, colonna] : posizioni) campi.push_back({posizione, Cella(r, colonna)});
    return Rapporto::RigaAColonne(LarghezzaTabella, campi);
}

std::string RigaRuote(const std::array<bool, 12>& ruote)
{
    std::string s = "Ruote   : ";
    // Index 0 of the flags is never read; wheels run from 1 to 11.
    for (int w = 1; w <= 11; ++w)
        if (ruote[static_cast<std::size_t>(w)]) s += Lotto::SigleRuote[static_cast<std::size_t>(w)] + " ";
    return s;
}

std::string CampoTitolo(const std::string& titolo)
{
    // Characters, not bytes: a title is cut after its tenth character.
    std::string campo = " ";
    int n = 0;
    for (std::size_t b = 0; b < titolo.size(); ++b) {
        // Only bytes that are not UTF-8 continuation bytes (10xxxxxx) start a character. The loop
        // breaks on the lead byte of the eleventh character, so every byte of the tenth is still
        // copied.
        if ((static_cast<unsigned char>(titolo[b]) & 0xC0) != 0x80 && ++n > 10) break;
        campo += titolo[b];
    }
    return Formato::ASinistra(campo, 11);
}

std::string IntestazioneTerzine(const std::string& titolo)
{
    return "| " + CampoTitolo(titolo) + " | Rit.interno      | Rit.attuale | Rit. max | Freq. |  I.C. |";
}

std::string RigaPeriodo(const std::string& dal, const std::string& al) { return "Periodo : dal " + dal + " al " + al; }
std::string PeriodoGruppo(const std::string& dal, const std::string& al)
{
    return "Ambi matematici - Periodo : dal " + dal + " al " + al;
}
std::string TitoloVerifica(const std::string& data) { return "Ambo enucleato - Verifica estrazione del " + data; }
std::string TitoloDettaglio(const std::string& somma, const std::string& ruota)
{
    return "Dettaglio somma ritardi " + somma + " su " + ruota;
}

// ------------------------------------------------------------------ names

std::string NomeVerifica(const std::string& dataEstrazione)
{
    std::string cifre;
    // With the slashes dropped, a "dd/MM/yyyy" date becomes eight digits in a row.
    for (char c : dataEstrazione)
        if (c != '/') cifre += c;
    return "Ambo_Enucleato_" + cifre;
}

std::string NomeStatistica(const std::string& tipo) { return "Ambo_Enucleato_StatGenerale_" + tipo; }

std::string NomeDettaglio(const std::string& somma, const std::string& ruota) { return TitoloDettaglio(somma, ruota) + ".txt"; }

std::string NomeGruppo(const std::array<bool, 12>& caselle)
{
    std::string sigla;
    // Each ticked wheel overwrites the code, so only the highest ticked one is left; with none
    // ticked the name ends in the underscore.
    for (int w = 1; w <= 11; ++w)
        if (caselle[static_cast<std::size_t>(w)]) sigla = Lotto::SigleRuote[static_cast<std::size_t>(w)];
    return "Ambo_Enucleato_StatAmbiMatematici_" + sigla;
}

// ------------------------------------------------------------------ reports

std::vector<std::string> RapportoVerifica(const Verifica& v)
{
    std::vector<std::string> l{RigaVuota, TitoloVerifica(v.Data), RigaRuote(v.Ruote), RigaVuota};
    const std::string tipo = v.Terni ? "Terno : " : "Ambo : ";
    for (std::size_t i = 0; i < v.Righe.size(); ++i) {
        const Celle& r = v.Righe[i];
        // A row whose second column begins with a non-zero number is a combination, reported from
        // columns 1, 3, 4 and 7. A row that is blank there or starts with 0 is a wheel's group
        // row.
        if (NumeroIniziale(Cella(r, 2)) != 0)
            l.push_back(tipo + CellaPulita(r, 1) + ", Data : " + CellaPulita(r, 3) + ", Somma rit.: " + CellaPulita(r, 4) + "  " +
                        CellaPulita(r, 7));
        else if (i > 0)
            // A wheel's group row: a gap before each group but the list's first row.
            l.push_back(RigaVuota);
    }
    return l;
}

std::vector<std::string> RapportoStatistica(const Statistica& s)
{
    std::string nomi;
    // The trimmed names are joined with no separator between them.
    for (int w = 1; w <= 11; ++w)
        if (s.Ruote[static_cast<std::size_t>(w)]) nomi += Trim(Lotto::NomiRuote[static_cast<std::size_t>(w)]);
    std::vector<std::string> l{RigaVuota, "Ambo enucleato - Statistica generale", "Ruota : " + nomi, RigaPeriodo(s.Dal, s.Al),
                               RigaVuota};
    for (const Celle& r : s.Righe)
        l.push_back("Somma rit: " + CellaPulita(r, 2) + ", Freq.: " + CellaPulita(r, 3) + ", Rit: " + CellaPulita(r, 4) +
                    ", Rit.max: " + CellaPulita(r, 5) + ", Freq. media: " + CellaPulita(r, 6));
    return l;
}

std::vector<std::string> RapportoCoppie(const Combinazioni& c)
{
    std::vector<std::string> l{RigaVuota, c.Descrizione, RigaVuota};
    for (const Celle& r : c.Righe)
        l.push_back(c.Titolo + ": " + CellaPulita(r, 1) + ", Rit. interno: " + CellaPulita(r, 2) + ", Rit.att.: " + CellaPulita(r, 3) +
                    ", Rit.max: : " + CellaPulita(r, 4) + ", Freq.: " + CellaPulita(r, 5) + ", I.C.: " + CellaPulita(r, 6));
    return l;
}

std::vector<std::string> RapportoTerzine(const Combinazioni& c)
{
    std::vector<std::string> l{RigaVuota, c.Descrizione, RigaVuota, RegolaTerzine, IntestazioneTerzine(c.Titolo), RegolaTerzine,
                               RigaVuota};
    for (const Celle& r : c.Righe) l.push_back(RigaTabella(r, PosizioniTerzine));
    return l;
}

std::vector<std::string> RapportoDettaglio(const Dettaglio& d)
{
    // The splits come first, then two blank lines, then the delays after which the sum came out.
    std::vector<std::string> l{RigaVuota, TitoloDettaglio(d.Somma, d.Ruota), RigaVuota};
    for (const Celle& r : d.Spezzature)
        l.push_back("Coppia: " + CellaPulita(r, 1) + ", Pres.: " + CellaPulita(r, 2) + ", Rit.att.: " + CellaPulita(r, 3) +
                    ", Rit.max: " + CellaPulita(r, 4) + ", I.C.: " + CellaPulita(r, 5) + ", % pres.: " + CellaPulita(r, 6) +
                    ", da giocare: " + CellaPulita(r, 7));
    l.push_back(RigaVuota);
    l.push_back(RigaVuota);
    for (const Celle& r : d.Ritardi)
        l.push_back("Presenze del ritardo " + CellaPulita(r, 1) + ": " + CellaPulita(r, 2) + ", Rit.att.: " + CellaPulita(r, 3) +
                    ", Rit.max: " + CellaPulita(r, 4));
    return l;
}

std::vector<std::string> RapportoGruppo(const Gruppo& g)
{
    // The summary line is trimmed, then the group title and header are placed between the two
    // rules.
    std::vector<std::string> l{RigaVuota,          PeriodoGruppo(g.Dal, g.Al), RigaVuota,   Trim(g.Riepilogo),
                               RigaVuota,          TitoloGruppo,               RegolaGruppo, IntestazioneGruppo,
                               RegolaGruppo};
    for (const Celle& r : g.Righe) l.push_back(RigaTabella(r, PosizioniGruppo));
    return l;
}

} // namespace RapportiAmbo
