#pragma once
// The numeric formations of the formations variant of the precursor trail: named lists
// of elements, each element a few numbers 1..90 (a single number, an ambo, a terzina or
// more). Three formations are built in (every number, every ambo, every terzina); the
// others come from the formations file, read here as a whole into a new table, so that a
// file that fails replaces nothing.
//
// The elements of a formation live in one array of numbers with an offset per element:
// the 117,480 terzine are one array of 352,440 bytes, not 117,480 small vectors.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "core/base/Messaggi.h"

namespace Precursori {

// The elements of one formation, in file (or generation) order.
class ElementiFormazione {
public:
    std::int32_t size() const { return static_cast<std::int32_t>(inizi_.size()) - 1; }
    bool empty() const { return inizi_.size() <= 1; }
    // Element k, 0-based: its numbers in the order written.
    std::span<const std::uint8_t> operator[](std::int32_t k) const
    {
        const auto i = static_cast<std::size_t>(k);
        return {numeri_.data() + inizi_[i], numeri_.data() + inizi_[i + 1]};
    }
    void Aggiungi(std::span<const std::uint8_t> numeri);
    void Riserva(std::size_t elementi, std::size_t numeri);
    // Every number of every element, element after element.
    const std::vector<std::uint8_t>& Numeri() const { return numeri_; }

private:
    std::vector<std::uint8_t> numeri_;
    std::vector<std::uint32_t> inizi_{0};
};

struct RecordFormazione {
    std::string Nome;   // UTF-8
    ElementiFormazione Elementi;

    // The count of numbers of the first element (what the formation list shows as "da"
    // and the selection by size reads); 0 without elements.
    int Dimensione() const { return Elementi.empty() ? 0 : static_cast<int>(Elementi[0].size()); }
};

// The three built-in formations, built once: "Tabellone Quarzini" (1 .. 90), "Ambi
// integrali" (1-2, 1-3 .. 1-90, 2-3 .. 89-90) and "Terzine integrali" (1-2-3, 1-2-4 ..
// 88-89-90).
const std::vector<RecordFormazione>& FormazioniPredefinite();
// The same built anew (what the first opening of the window costs).
std::vector<RecordFormazione> CreaFormazioniPredefinite();

// A formation's name is at most this many characters: the reports repeat it on every row
// they write of the formation, so a longer one would make them grow without bound.
constexpr int CaratteriNomeMassimi = 1000;
// Lists, labels and messages show a longer name cut there with "…"; files and reports keep
// it whole.
constexpr int CaratteriNomeMostrati = 300;

enum class EsitoFormazioni {
    Completo,
    SenzaElementi,   // a header, an empty line or the end of the file met a formation without elements
    ValoriErrati,    // a number outside 1..90, or the same number twice in one element
    NomeTroppoLungo, // a header naming a formation with more than CaratteriNomeMassimi characters
    NonValido,       // a part of an element line that is not a number; a file that cannot be read
};

struct LetturaFormazioni {
    EsitoFormazioni Esito = EsitoFormazioni::Completo;
    // Complete: the built-ins followed by the file's formations. Empty otherwise.
    std::vector<RecordFormazione> Formazioni;
    // Where it failed: the formation's name and the element's index within it (1-based).
    std::string Nome;
    std::int64_t Elemento = 0;

    bool Riuscita() const { return Esito == EsitoFormazioni::Completo; }
    // The messages to show, in order (none when complete).
    std::vector<Messaggi::Messaggio> Messaggi() const;
};

// Reads the bytes of a formations file (Windows-1252; lines end at CR, LF or CR LF; a
// leading UTF-8 byte-order mark is skipped). Header lines ("[" anywhere) open a formation
// named by the line without its first character, cut before the first "]" (a name written
// in UTF-8 is taken as such; either way it is counted in characters); an empty line
// separates formations; every other line is an element, numbers parted by "." with blanks
// around them allowed. Element lines before the first header add to "Terzine integrali".
LetturaFormazioni LeggiFileFormazioni(std::string_view byte);

// The result of a file that could not be opened or read: invalid.
LetturaFormazioni FileFormazioniIlleggibile();

// An element as the element viewer shows it: each number in two places, joined by ".".
std::string TestoElemento(std::span<const std::uint8_t> numeri);

} // namespace Precursori
