#pragma once
// The rows the builder's result lists show, as the searches and verifications produce
// them: texts built to the character here, rendered by the window without arithmetic.
#include <array>
#include <cstdint>
#include <string>

namespace Costruttore {

// A spia occurrence (lstVListaUscite): "Data spia", "Ruota", "Numero", "Pos.", "Ind. m.",
// "Ind. a." and the hidden record-number column ("@@@@@"); Record is that number.
struct RigaUscita {
    std::array<std::string, 7> Testi;
    std::int32_t Record = 0;
};

// An algorithm found (ListViewOrdin2, ListViewOrdin3): "Descrizione algoritmo", then the
// sub-items "Sortite", "Pres./Quantità", "% Pres.", "Numero"; the tag is its code.
struct RisultatoAlgoritmo {
    std::string Testo;
    std::array<std::string, 4> SottoVoci;
    std::string Codice;
    bool Spuntato = false;
};

// A verified case (lvListaPrevisioni): "Data spia", "Ruota", "Numero", "Pos.", "Ind. m.",
// "Ind. a.", the spacer, "Previsione", "Data sortita", "Ruota", "Colpo", and the hidden
// record columns "P" and "P2". A cell in play is red and bold.
struct RigaVerifica {
    static constexpr int Colonne = 13;
    std::array<std::string, Colonne> Testi;
    std::array<bool, Colonne> Rosso{};
    std::array<bool, Colonne> Grassetto{};
    std::string Tag;
};

} // namespace Costruttore
