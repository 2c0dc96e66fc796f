#pragma once
// The draw check of the ambo enucleato method: every ambo (or terno) of the chosen wheels in
// one draw is rated by the sum of the delays its numbers had just before the examined draw,
// and the rows of the whole list are marked where their sum is the smallest or the largest
// of their wheel and of the list.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "core/archive/Archivi.h"

namespace mAmboEnucleato {

// One row of the check's list: a group row opens each wheel (Ruota 0), then its ten rows.
struct RigaVerifica {
    std::string Descrizione = " ";   // "BA   81-63"
    std::string Prog = " ";          // " 1" .. "10"
    std::string Data = " ";
    std::string Somma = "     ";      // "@@@@@"
    std::string P;                    // group number, "@@@@@@@"
    std::string R = " ";             // wheel "01" .. "11"
    std::string Note = " ";
    int Ruota = 0;                    // 0 on a group row
    int Progressivo = 0;
    std::int32_t SommaRitardi = 0;
    std::int32_t Gruppo = 0;
};

// What the check reads: the shown draw's 55 numbers (1..55, 0 where the grid shows "--"),
// the examined draw and its date, the chosen wheels 1..11, ambi or terni.
struct DatiVerifica {
    std::array<int, 56> Numeri{};
    std::int32_t Estrazione = 0;
    std::string Data;
    std::array<bool, 12> Ruote{};
    bool Terni = false;
};

// The wheels the boxes 0..11 choose: box 0 stands for the ten regional wheels (never the
// Nazionale).
std::array<bool, 12> RuoteDaCaselle(const std::array<bool, 12>& caselle);

// Delay of number x on wheel w before draw R: the draws of the wheel with numbers since x
// was last drawn on it, scanning back from R - 1 to the wheel's first record (or record 1).
std::int32_t RitardoNumero(const Archivi::ArchivioLotto& archivio, std::int32_t primaEstrazioneRuota, int x, int w,
                           std::int32_t R);

// The rows of one check: for each chosen wheel in order its group row and its ten rows,
// marks blank. primaEstrazione: the first record of each wheel 1..11.
std::vector<RigaVerifica> VerificaEstrazione(const Archivi::ArchivioLotto& archivio,
                                             const std::array<std::int32_t, 12>& primaEstrazione, const DatiVerifica& d);

// The marks of the whole list as it stands: every data row's note goes back to " ", then the
// smallest and largest sum of each wheel ("<-- Min ruota", "<-- Max ruota"; a wheel whose
// sums are all equal reads "Max") and of the list ("<-- Min assoluto", "<-- Max assoluto")
// are marked on every row that has them. The minima start at 1000, the maxima at 0.
void SegnaEstremi(std::vector<RigaVerifica>& righe);

inline constexpr const char* MinRuota = "<-- Min ruota";
inline constexpr const char* MaxRuota = "<-- Max ruota";
inline constexpr const char* MinAssoluto = "<-- Min assoluto";
inline constexpr const char* MaxAssoluto = "<-- Max assoluto";

} // namespace mAmboEnucleato
