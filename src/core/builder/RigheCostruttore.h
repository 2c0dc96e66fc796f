#pragma once
// The rows the builder's result lists show, as the searches and verifications produce
// them: texts built to the character here, rendered by the window without arithmetic.
#include <array>
#include <cstdint>
#include <string>

namespace Costruttore {

// A spia occurrence (lstVListaUscite), kept as the numbers it shows: its texts are made
// when asked for (a run over every spia ambo keeps a million rows). The columns: "Data
// spia", "Ruota", "Numero", "Pos.", "Ind. m.", "Ind. a." and the hidden record-number
// column ("@@@@@"); Record is that number.
struct RigaUscita {
    static constexpr int Colonne = 7;
    // How "Numero" and "Pos." read: a number spia (" 7", "1"), any draw of the monthly index
    // ("--", "--"), a sum or a difference (" 7", "-"), an ambo (" 5-12", "1-2").
    enum class Forma : std::uint8_t { Numero, SoloIndice, SommaODifferenza, Ambo };

    std::int32_t Record = 0;
    std::array<char, 8> Data{};        // the draw's date as the archive stores it (DDMMYYYY)
    std::int16_t Valore = 0;           // the spia value, or the ambo's first number
    std::int16_t IndiceMese = 0;       // "Ind. m."
    std::uint8_t Secondo = 0;          // the ambo's second number
    std::uint8_t Posizione = 0;        // the spia position, or the ambo's first one
    std::uint8_t Posizione2 = 0;       // the ambo's second position
    std::uint8_t Ruota = 0;            // 1..11
    std::uint8_t IndiceAnno = 0;       // "Ind. a."
    Forma Spia = Forma::Numero;
    bool UltimaDelMese = false;        // "Ind. m." reads " U"
    bool ConData = false;              // false: "Data spia" is empty (no draw in the archive)

    // The text of column 0 .. Colonne - 1, and every one.
    std::string Testo(int colonna) const;
    std::array<std::string, Colonne> Testi() const;
};
static_assert(sizeof(RigaUscita) == 24);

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
