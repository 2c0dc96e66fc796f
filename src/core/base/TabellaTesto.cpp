/*
 * Lays out text tables and fixed-column lines: Regola draws the border rules, Riga the cells
 * between "|", Intestazione a header framed by rules, and RigaACampi overwrites fields into a line
 * of blanks. Widths are counted in UTF-8 characters, so text is split with Caratteri before
 * cutting or placing.
 */
#include "core/base/TabellaTesto.h"

#include <algorithm>

#include "core/base/Formato.h"

namespace TabellaTesto {

namespace {

// The characters of a UTF-8 text, one string each.
std::vector<std::string> Caratteri(const std::string& testo)
{
    std::vector<std::string> c;
    for (unsigned char b : testo) {
        // A stray continuation byte at the start still makes a character of its own.
        if ((b & 0xC0) != 0x80 || c.empty()) c.emplace_back();
        c.back() += static_cast<char>(b);
    }
    return c;
}

std::string Unisci(const std::vector<std::string>& caratteri)
{
    std::string s;
    for (const auto& c : caratteri) s += c;
    return s;
}

std::string Taglia(const std::string& testo, int massimo)
{
    if (Formato::Caratteri(testo) <= massimo) return testo;
    auto c = Caratteri(testo);
    c.resize(static_cast<std::size_t>(std::max(massimo, 0)));
    return Unisci(c);
}

std::string Blank(int n) { return std::string(static_cast<std::size_t>(std::max(n, 0)), ' '); }

// Centred text may fill the whole width; left and right text keep a one-blank margin: width 6 with
// "ab" gives "  ab  ", " ab   " left, "   ab " right.
std::string Cella(const Colonna& colonna, const std::string& testo)
{
    const int l = colonna.larghezza;
    if (colonna.allineamento == Allineamento::Centro) {
        const std::string t = Taglia(testo, l);
        const int libero = l - Formato::Caratteri(t);
        return Blank(libero / 2) + t + Blank(libero - libero / 2);
    }
    const std::string t = Taglia(testo, l - 1);
    const int libero = l - Formato::Caratteri(t);
    if (colonna.allineamento == Allineamento::Destra) return Blank(libero - 1) + t + Blank(std::min(libero, 1));
    return Blank(std::min(libero, 1)) + t + Blank(libero - 1);
}

} // namespace

std::string Regola(const std::vector<int>& larghezze, const std::string& giunzione, char riempimento)
{
    // One junction for each of the larghezze.size() + 1 boundaries.
    return Regola(larghezze, std::vector<std::string>(larghezze.size() + 1, giunzione), riempimento);
}

std::string Regola(const std::vector<int>& larghezze, const std::vector<std::string>& giunzioni, char riempimento)
{
    std::string s;
    for (std::size_t i = 0; i < larghezze.size(); ++i)
        s += (i < giunzioni.size() ? giunzioni[i] : "*") +
             std::string(static_cast<std::size_t>(std::max(larghezze[i], 0)), riempimento);
    s += larghezze.size() < giunzioni.size() ? giunzioni[larghezze.size()] : "*";
    return s;
}

std::string Riga(const std::vector<Colonna>& colonne, const std::vector<std::string>& testi)
{
    std::string s = "|";
    for (std::size_t i = 0; i < colonne.size(); ++i)
        s += Cella(colonne[i], i < testi.size() ? testi[i] : std::string()) + "|";
    return s;
}

std::vector<int> Larghezze(const std::vector<Colonna>& colonne)
{
    std::vector<int> l;
    for (const auto& c : colonne) l.push_back(c.larghezza);
    return l;
}

std::vector<std::string> Intestazione(const std::vector<Colonna>& colonne, const std::vector<std::string>& titoli)
{
    std::vector<Colonna> aSinistra = colonne;
    // Titles are left-aligned whatever the columns' own alignment.
    for (auto& c : aSinistra) c.allineamento = Allineamento::Sinistra;
    const std::string regola = Regola(Larghezze(colonne));
    return {regola, Riga(aSinistra, titoli), regola};
}

std::string RigaACampi(int larghezza, const std::vector<Campo>& campi)
{
    // Each slot holds one character, so a multi-byte one takes one column: width 5 with "abcdef"
    // at 1 then "X" at 3 gives "abXde".
    std::vector<std::string> riga(static_cast<std::size_t>(std::max(larghezza, 0)), " ");
    for (const auto& campo : campi) {
        std::size_t i = static_cast<std::size_t>(std::max(campo.colonna, 1) - 1);
        for (const auto& c : Caratteri(campo.testo)) {
            if (i >= riga.size()) break;
            riga[i++] = c;
        }
    }
    return Unisci(riga);
}

} // namespace TabellaTesto
