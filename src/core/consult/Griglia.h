#pragma once
// The consultation grid as data: 55 cells, eleven rows of five. Each cell holds the value
// the view put there (a drawn number, a delay or a frequency), the text shown (the value's
// digits unless an analysis wrote another text), its colours as &H00BBGGRR values and its
// tool tip. The finders and the row sums read the values; the window shows the texts.
#include <array>
#include <cstdint>
#include <string>

namespace Consulta {

using ColoreBGR = std::uint32_t;

// Red, green and blue in one &H00BBGGRR value.
constexpr ColoreBGR RGB(int r, int g, int b)
{
    return static_cast<ColoreBGR>(r) | (static_cast<ColoreBGR>(g) << 8) | (static_cast<ColoreBGR>(b) << 16);
}

// Every cell's look before anything is highlighted: light cyan with navy text.
inline constexpr ColoreBGR SfondoNormale = RGB(192, 255, 255);
inline constexpr ColoreBGR TestoNormale = RGB(0, 0, 128);

class Griglia {
public:
    static constexpr int Celle = 55;
    static constexpr int Righe = 11;

    struct Cella {
        std::int64_t valore = 0;
        std::string testo;
        ColoreBGR sfondo = SfondoNormale;
        ColoreBGR colore = TestoNormale;
        std::string suggerimento;
    };

    // Row 0..10 of cell 1..55.
    static int Riga(int i) { return (i - 1) / 5; }

    std::int64_t Valore(int i) const { return cella(i).valore; }
    const std::string& Testo(int i) const { return cella(i).testo; }
    ColoreBGR Sfondo(int i) const { return cella(i).sfondo; }
    ColoreBGR ColoreTesto(int i) const { return cella(i).colore; }
    const std::string& Suggerimento(int i) const { return cella(i).suggerimento; }

    // A number shown plainly: its digits as text and tool tip, the default look.
    void ImpostaNumero(int i, std::int64_t n);
    // Another value in place of the number (a delay, a frequency): its digits as text.
    void ImpostaValore(int i, std::int64_t v);
    // Another text for the same value (an analysis's signs).
    void ImpostaTesto(int i, std::string testo) { cella(i).testo = std::move(testo); }
    // No value, no text, no tool tip, the default look.
    void Svuota(int i);
    void Colora(int i, ColoreBGR sfondo, ColoreBGR testo);
    void AspettoNormale(int i) { Colora(i, SfondoNormale, TestoNormale); }

private:
    Cella& cella(int i) { return celle_.at(static_cast<std::size_t>(i - 1)); }
    const Cella& cella(int i) const { return celle_.at(static_cast<std::size_t>(i - 1)); }
    std::array<Cella, Celle> celle_{};
};

} // namespace Consulta
