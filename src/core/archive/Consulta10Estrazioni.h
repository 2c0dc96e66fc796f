#pragma once
// The ten-draw browsers of SuperEnalotto and 10eLotto, domain side: the rows they show,
// the families of numbers they highlight and the printout of the shown draws.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "core/base/Numeri.h"
#include "core/base/Stampa.h"
#include "core/archive/StampaEstrazioni.h"

namespace Consulta10 {

using StampaEstrazioni::Gioco;

constexpr int Righe = 10;

// Highlight families; the code of the active one, 0 for none. The browsers' own table: the
// families the consultation grid knows too take their codes from Numeri::Famiglia, as its
// analysis codes (Consulta::CodiceAnalisi) do, but from 10 on the two tables name different
// highlights (10 here is the previous draw's numbers, there the repeated numbers).
enum Famiglia : int {
    Nessuna = 0,
    DecinaNaturale = static_cast<int>(Numeri::Famiglia::Decina),
    Cadenza = static_cast<int>(Numeri::Famiglia::Cadenza),
    Figura = static_cast<int>(Numeri::Famiglia::Figura),
    Gemelli = static_cast<int>(Numeri::Famiglia::Gemelli),
    AmbiRadicali = static_cast<int>(Numeri::Famiglia::Radicali),
    SortitiPrecedente = 10,
    NonSortitiPrecedente = 11,
    NumeriPari = 12,
    NumeriDispari = 13,
};

inline constexpr const char* NessunaSelezione = "Nessuna selezione";

// "Decina naturale", "Cadenza", ...; "Nessuna selezione" for 0.
std::string Descrizione(int famiglia);
// The digit buttons a family enables (index 0..9); nullopt: the family leaves them as they are.
std::optional<std::array<bool, 10>> CifreAbilitate(int famiglia);
// True for the families that highlight only once a digit is chosen.
bool RichiedeCifra(int famiglia);

using Numeri::Radicali;

// The draw the bottom row shows, kept inside the archive: not above the last draw and
// not below the tenth (on an archive of fewer than ten draws, the last one).
std::int32_t Limita(std::int64_t corrente, std::int32_t numero);
// The count of the browser's archive.
std::int32_t NumeroEstrazioni(Gioco g);

// Number boxes per row: 8 for SuperEnalotto (six numbers, Jolly, Superstar), 20 for 10eLotto.
int NumeriPerRiga(Gioco g);

// One row of the grid as it is shown.
struct Riga {
    std::string numeroAnno;              // number of the draw within its year
    std::string data;                    // dd/MM/yyyy
    std::vector<std::string> numeri;     // box texts, "-" for an empty place
};
Riga RigaVuota(Gioco g);

// SuperEnalotto row of `record`; a record outside the archive gives an empty row.
Riga RigaSuperEnalotto(std::int32_t record);

// 10eLotto row of Lotto record `record`: the date and number of the draw, and its twenty
// numbers ascending. NumeriMancanti: a first or second number is missing on a regional
// wheel (or the record lies outside the archive); Impossibile: the picks ended with fewer
// than twenty numbers. In both cases the twenty boxes show "-".
enum class Esito10 { Completa, NumeriMancanti, Impossibile };
Esito10 Riga10eLotto(std::int32_t record, Riga& riga);
// What the 10eLotto browser says of a draw it cannot derive.
std::string MessaggioImpossibile(std::int32_t record);

// The twenty numbers of a 10eLotto draw as flags 1..90; nullopt when the record lies
// outside the archive or its draw cannot be derived.
std::optional<std::array<bool, 91>> Numeri10eLotto(std::int32_t record);

// Current-draw labels: number within the year, " / yyyy", weekday name. Empty when the
// record cannot be read.
struct Etichette {
    std::string numeroAnno, anno, giorno;
};
Etichette EtichetteCorrente(Gioco g, std::int32_t record);

// Numeric value of a box text ("-" and empty give 0).
int Valore(const std::string& testo);

// Which boxes a family highlights. `valori` holds, per row, the values of its boxes
// (0 for an empty place, never highlighted); `precedenti`, per row, the numbers of the
// draw before the row's draw (families 10 and 11; nullopt: the row gets no highlight).
// `cifra` is the chosen digit as shown ("" for none).
std::vector<std::vector<bool>> Evidenzia(int famiglia, const std::string& cifra,
                                         const std::vector<std::vector<int>>& valori,
                                         const std::vector<std::optional<std::array<bool, 91>>>& precedenti = {});

// One shown row as it is printed: the texts of its boxes and which are highlighted.
struct RigaStampa {
    std::string numeroAnno, data;
    std::vector<std::string> numeri;
    std::vector<bool> evidenziati;
};
// The printout of the shown draws, one sheet. Highlighted numbers print in red bold.
Stampa::Documento StampaRighe(Gioco g, const std::vector<RigaStampa>& righe, const std::string& descrizione,
                              const std::string& cifra);

// Red, as the printer takes colours (blue * 65536 + green * 256 + red).
constexpr long RossoBGR = 255;

} // namespace Consulta10
