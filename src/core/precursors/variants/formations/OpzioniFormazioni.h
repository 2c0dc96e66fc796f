#pragma once
// What a run of the formations window reads, taken from its controls at the press of
// Calcola: the texts of the numeric boxes as typed (the run checks them), the indexes of
// the drop-down lists, the three dates, the wheel, the ticked numbers and the checked
// formations in list order. The engine reads this and the formation table, never a widget.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace Precursori {

struct OpzioniFormazioni {
    std::string Precedenti = "6";       // txtPrecedenti: look-back in draws
    std::string PresenzeMinime = "2";   // txtPresenzeMinime
    std::string Successivi = "6";       // txtSuccessivi: verification length in draws
    int Quanti = 0;                     // cboQuanti: 0 "Ambi", 1 "Terni"
    int Risultati = 4;                  // cboRisultati: index 0..9 = best 1..10
    int Elaborazione = 0;               // cboSceltaelaborazione: 0 ambate, 1 ambi
    std::string DataDa, DataA, DataVerifica;   // "dd/MM/yyyy"
    int Ruota = 1;                      // 1..11
    std::array<bool, 91> Numeri{};      // ticked numbers (element 0 unused)
    std::vector<std::int32_t> Formazioni;   // checked formations, 0-based table indexes, list order
};

} // namespace Precursori
