#pragma once
// The two kinds that shape a builder search: what it looks for (the choice of cboTipoRicerca)
// and what its spia is (the option optSpia). Every search the window offers is one row of
// the table in engines/TipiDiRicerca.h.

namespace Costruttore {

// What a search looks for.
enum class TipoRicerca { Ambate, Ambi, TerzineAmbo, TerzineTerno, Codici };

// What the spia is: the options optSpia_0 .. optSpia_3, in their order.
enum class TipoSpia { Numero, Somma, Differenza, Ambo };

// The heading of the spia-value column of the result lists ("Numero", "Somma", "Differ.",
// "Ambo"), and the letter the reports put before a spia value (its first character).
inline constexpr const char* ColonnaSpia(TipoSpia t)
{
    constexpr const char* nomi[4] = {"Numero", "Somma", "Differ.", "Ambo"};
    return nomi[static_cast<int>(t)];
}
inline char LetteraSpia(TipoSpia t) { return ColonnaSpia(t)[0]; }

// "Ambate" heads the list of cboTipoRicerca whatever the spia: where a command reads the
// list's position, this one stands for the ambate.
inline constexpr int PosizioneAmbate = 0;

} // namespace Costruttore
