/*
 * A Foglio appends lines to the last page of its Documento; Chiudi hands over a copy, which Testo
 * reads back as text, Copie repeats and Impagina lays on sheets. Placement is by column on a
 * fixed-pitch grid: a piece in twips becomes the column it falls in, and widths are counted in
 * UTF-8 characters, not bytes.
 */
#include "core/base/Stampa.h"

#include "core/base/Formato.h"

#include <algorithm>

namespace Stampa {

namespace {
std::size_t Caratteri(const std::string& s) { return static_cast<std::size_t>(Formato::Caratteri(s)); }
// Byte offset of character `i` of a UTF-8 string (its size when beyond the end).
std::size_t Offset(const std::string& s, std::size_t i)
{
    // Counts only bytes that start a character (not 10xxxxxx), so "à" advances the count by one.
    std::size_t n = 0;
    for (std::size_t b = 0; b < s.size(); ++b)
        if ((static_cast<unsigned char>(s[b]) & 0xC0) != 0x80) {
            if (n == i) return b;
            ++n;
        }
    return s.size();
}
} // namespace

std::vector<std::string> Documento::Testo(std::size_t pagina) const
{
    std::vector<std::string> righe;
    if (pagina >= pagine.size()) return righe;
    for (const auto& r : pagine[pagina].righe) {
        std::string s;
        for (const auto& p : r.pezzi) {
            // At 12 points a character is 144 twips, so xTwips 1440 falls in column 11.
            const int colonna = p.xTwips >= 0 ? p.xTwips / LarghezzaCarattere() + 1 : p.colonna;
            const std::size_t inizio = static_cast<std::size_t>(colonna > 1 ? colonna - 1 : 0);
            const std::size_t lunghezza = Caratteri(s);
            if (lunghezza < inizio) s.append(inizio - lunghezza, ' ');
            // A piece overwrites what lies under it, as ink on paper would.
            const std::size_t da = Offset(s, inizio);
            // A piece reaching past the end makes Offset return the size, so the tail is replaced
            // and the line grows.
            const std::size_t a = Offset(s, inizio + Caratteri(p.testo));
            s.replace(da, a - da, p.testo);
        }
        while (!s.empty() && s.back() == ' ') s.pop_back();
        righe.push_back(s);
    }
    return righe;
}

Documento Copie(const Documento& doc, int copie)
{
    Documento d = doc;
    d.pagine.clear();
    for (int c = 0; c < copie; ++c) d.pagine.insert(d.pagine.end(), doc.pagine.begin(), doc.pagine.end());
    return d;
}

Impaginato Impagina(const Documento& doc, double larghezzaTwips, double altezzaTwips)
{
    Impaginato r;
    const double carattere = doc.LarghezzaCarattere();
    const double riga = doc.AltezzaRiga();
    // At least 80 columns wide, so a sheet narrower than 80 columns always scales the document
    // down.
    r.largo = 80 * carattere;
    std::size_t righe = 0;
    for (const auto& pagina : doc.pagine) {
        righe = std::max(righe, pagina.righe.size());
        for (const auto& rr : pagina.righe)
            for (const auto& p : rr.pezzi) {
                const double x = p.xTwips >= 0 ? p.xTwips : (std::max(1, p.colonna) - 1) * carattere;
                r.largo = std::max(r.largo, x + static_cast<double>(Caratteri(p.testo)) * carattere);
            }
    }
    if (larghezzaTwips > 0 && r.largo > larghezzaTwips) r.scala = larghezzaTwips / r.largo;
    const bool flusso = doc.impaginazione == Impaginazione::Flusso;
    // Only a self-paged document is also shrunk to fit its longest page in height; a flowing one
    // keeps the width scale.
    if (!flusso && righe > 0 && righe * riga * r.scala > altezzaTwips) r.scala = altezzaTwips / (righe * riga);
    // Lines a sheet holds at that scale (always at least one, however small the sheet).
    const std::size_t perFacciata =
        std::max<std::size_t>(1, static_cast<std::size_t>(altezzaTwips / (riga * r.scala) + 1e-9));
    for (std::size_t i = 0; i < doc.pagine.size(); ++i) {
        const std::size_t n = doc.pagine[i].righe.size();
        if (!flusso || n <= perFacciata) {
            r.facciate.push_back({i, 0, n});
            continue;
        }
        // For example 120 lines at 57 a sheet make [0,57), [57,114), [114,120).
        for (std::size_t da = 0; da < n; da += perFacciata) r.facciate.push_back({i, da, std::min(n, da + perFacciata)});
    }
    return r;
}

Foglio::Foglio(std::string titolo, std::string font, int punti)
{
    doc_.titolo = std::move(titolo);
    doc_.font = std::move(font);
    doc_.punti = punti;
    doc_.pagine.emplace_back();
}

void Foglio::Font(const std::string& nome, int punti)
{
    doc_.font = nome;
    doc_.punti = punti;
}

void Foglio::Riga(std::vector<Pezzo> pezzi)
{
    for (auto& p : pezzi) {
        p.grassetto = p.grassetto || grassetto_;
        // Colour 0 takes the Foglio's current colour, and the current bold is added, never
        // removed.
        if (p.colore == 0) p.colore = colore_;
    }
    doc_.pagine.back().righe.push_back({std::move(pezzi)});
}

void Foglio::Riga(int colonna, const std::string& testo) { Riga(std::vector<Pezzo>{Pezzo{colonna, -1, testo}}); }

void Foglio::RigaATabulazione(std::vector<Pezzo> pezzi)
{
    std::vector<Pezzo> riga;
    int prossima = 1;   // the column the next character would take
    for (auto& p : pezzi) {
        // A piece at 3 after "abc" at 1 (next column 4) starts a new line; one at 5 stays on it.
        if (p.colonna < prossima && !riga.empty()) {
            Riga(std::move(riga));
            riga.clear();
        }
        prossima = std::max(1, p.colonna) + Formato::Caratteri(p.testo);
        riga.push_back(std::move(p));
    }
    // An empty list still adds an empty line.
    Riga(std::move(riga));
}

void Foglio::RigaVuota() { doc_.pagine.back().righe.push_back({}); }

void Foglio::NuovaPagina() { doc_.pagine.emplace_back(); }

Documento Foglio::Chiudi()
{
    Documento d = doc_;
    // The first page is kept even when empty.
    if (d.pagine.size() > 1 && d.pagine.back().righe.empty()) d.pagine.pop_back();
    return d;
}

} // namespace Stampa
