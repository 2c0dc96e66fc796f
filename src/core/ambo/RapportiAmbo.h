#pragma once
// The text reports of the ambo enucleato windows: what each window shows (its lists' cell
// texts in the order they are shown, its captions and the family's options) written as the
// lines of a report file, and the file names the save dialog proposes. They compute nothing.
#include <array>
#include <string>
#include <utility>
#include <vector>

namespace RapportiAmbo {

// The cells of each row as the list shows them (column 1 first, hidden columns included),
// rows in the list's display order.
using Celle = std::vector<std::string>;
using Tabella = std::vector<Celle>;

// Every empty line of these reports: ten blanks.
inline const std::string RigaVuota(10, ' ');
// Width of a table line.
inline constexpr int LarghezzaTabella = 80;

// "Ruote   : " and the code of each wheel 1..11 flagged, each followed by a blank.
std::string RigaRuote(const std::array<bool, 12>& ruote);

// ---- what each window hands over
// The draw check of the ambo enucleato window (columns: description, "Prog.", "Data",
// "Somma rit.", "P", "R", "Note").
struct Verifica {
    std::string Data;                     // the examined draw, dd/MM/yyyy
    std::string Dal, Al;                  // the period
    std::array<bool, 12> Ruote{};         // the wheels of the last check
    bool Terni = false;
    Tabella Righe;
};
// The general statistics (columns: "Ruota", "Somma rit.", "Frequenza", "Ritardo",
// "Ritardo max (il)", "Freq. media", "P", "R").
struct Statistica {
    std::string Tipo;                     // "Coppie" or "Terzine"
    std::array<bool, 12> Ruote{};         // the wheels the family's boxes choose now
    std::string Dal, Al;
    Tabella Righe;
};
// The couples or terzine of a sum (columns: the combination, "Rit. interno", "Rit. attuale",
// "Rit. max", "Frequenza", "I.C.").
struct Combinazioni {
    std::string Descrizione;              // the caption above the list
    std::string Titolo;                   // the first column's header
    Tabella Righe;
};
// The detail of a sum: its splits (7 columns) and the delays after which it came (4 columns).
struct Dettaglio {
    std::string Somma;                    // the sum's box
    std::string Ruota;                    // the wheel's caption, a name padded to 10
    Tabella Spezzature;
    Tabella Ritardi;
};
// The group statistics of the ambi matematici (columns: "Ritardo", "Frequenza",
// "Ritardo att.", "Ritardo max", "I.C.").
struct Gruppo {
    std::string Dal, Al;
    std::string Riepilogo;                // the summary line
    Tabella Righe;
};

// ---- the names the save dialog proposes
std::string NomeVerifica(const std::string& dataEstrazione);   // "Ambo_Enucleato_DDMMYYYY"
std::string NomeStatistica(const std::string& tipo);
inline constexpr const char* NomeCombinazioni = "Analisi_AmboEnucleato";
std::string NomeDettaglio(const std::string& somma, const std::string& ruota);
// After the underscore, the code of the highest box 1..11 ticked (nothing when none is).
std::string NomeGruppo(const std::array<bool, 12>& caselle);

// ---- the report lines
std::vector<std::string> RapportoVerifica(const Verifica& v);
std::vector<std::string> RapportoStatistica(const Statistica& s);
std::vector<std::string> RapportoCoppie(const Combinazioni& c);
std::vector<std::string> RapportoTerzine(const Combinazioni& c);
std::vector<std::string> RapportoDettaglio(const Dettaglio& d);
std::vector<std::string> RapportoGruppo(const Gruppo& g);

// ---- pieces the printouts share
// (position, column), both from 1: where a table line writes a column of the row.
using Posizioni = std::vector<std::pair<int, int>>;
inline const Posizioni PosizioniTerzine{{2, 1}, {16, 2}, {39, 3}, {53, 4}, {61, 5}, {69, 6}};
inline const Posizioni PosizioniGruppo{{5, 1}, {19, 2}, {33, 3}, {48, 4}, {58, 5}};
// The table line of a row: 80 blanks, over which each listed column is written from its
// position, in order.
std::string RigaTabella(const Celle& riga, const Posizioni& posizioni);
inline constexpr const char* RegolaTerzine = "*-------------*------------------*-------------*----------*-------*-------*";
inline constexpr const char* RegolaGruppo = "*------------*-----------*--------------*-------------*-------*";
inline constexpr const char* IntestazioneGruppo = "| Ritardo    | Frequenza | Ritardo att. | Ritardo max |  I.C. |";
inline constexpr const char* TitoloGruppo = "Comportamento dei ritardi del gruppo dei 90 ambi matematici";
std::string IntestazioneTerzine(const std::string& titolo);
// "Periodo : dal " + start + " al " + end.
std::string RigaPeriodo(const std::string& dal, const std::string& al);
std::string PeriodoGruppo(const std::string& dal, const std::string& al);
std::string TitoloVerifica(const std::string& data);
// The 11-character field of a header line: a blank, then the first ten characters of the
// column's title, blanks after.
std::string CampoTitolo(const std::string& titolo);
// "Dettaglio somma ritardi " + sum + " su " + wheel.
std::string TitoloDettaglio(const std::string& somma, const std::string& ruota);

} // namespace RapportiAmbo
