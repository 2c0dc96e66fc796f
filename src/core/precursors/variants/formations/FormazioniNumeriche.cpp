/*
 * Builds the three built-in formations once and parses a formations file into a new table that
 * starts from copies of them, so a read that fails returns a result with no formations at all.
 * Each formation keeps its elements in one flat array of numbers plus an offset list that gains
 * one end per element. LeggiFileFormazioni splits the bytes into lines, opens a formation on each
 * header line and hands every other line to LeggiElemento. A failure records the formation's name
 * and the element's index, which LetturaFormazioni::Messaggi turns into the messages to show.
 */
#include "core/precursors/variants/formations/FormazioniNumeriche.h"

#include <array>

#include "core/base/Ansi.h"
#include "core/base/Formato.h"
#include "core/precursors/Formazioni.h"

namespace Precursori {

// The offsets start at {0}, so after each call the last offset is the end of the new element:
// appending {5} and then {1,2} leaves offsets {0,1,3}.
void ElementiFormazione::Aggiungi(std::span<const std::uint8_t> numeri)
{
    numeri_.insert(numeri_.end(), numeri.begin(), numeri.end());
    inizi_.push_back(static_cast<std::uint32_t>(numeri_.size()));
}

// One more offset than elements, for the leading 0.
void ElementiFormazione::Riserva(std::size_t elementi, std::size_t numeri)
{
    inizi_.reserve(elementi + 1);
    numeri_.reserve(numeri);
}

std::vector<RecordFormazione> CreaFormazioniPredefinite()
{
    std::vector<RecordFormazione> f(3);
        f[0].Nome = "Tabellone Quarzini";
        f[0].Elementi.Riserva(90, 90);
        for (std::uint8_t n = 1; n <= 90; ++n) f[0].Elementi.Aggiungi(std::span<const std::uint8_t>(&n, 1));
        f[1].Nome = "Ambi integrali";
        // 89+88+...+1 = 4005 pairs of two numbers, so 8010 bytes.
        f[1].Elementi.Riserva(4005, 8010);
        for (std::uint8_t a = 1; a <= 89; ++a)
            for (std::uint8_t b = a + 1; b <= 90; ++b) {
                const std::array<std::uint8_t, 2> ambo{a, b};
                f[1].Elementi.Aggiungi(ambo);
            }
        f[2].Nome = "Terzine integrali";
        const TabellaFormazioni& terzine = TutteLeTerzine();
        f[2].Elementi.Riserva(static_cast<std::size_t>(terzine.Quante()), 3 * static_cast<std::size_t>(terzine.Quante()));
        // Each terzina is three consecutive numbers of the shared table, copied into this
        // formation's own array.
        for (std::int32_t t = 0; t < terzine.Quante(); ++t) f[2].Elementi.Aggiungi({terzine.Numeri(t), 3});
        return f;
}

const std::vector<RecordFormazione>& FormazioniPredefinite()
{
    // Built on the first call only; every later call returns the same table.
    static const std::vector<RecordFormazione> predefinite = CreaFormazioniPredefinite();
    return predefinite;
}

namespace {

bool Spazio(char c) { return c == ' ' || c == '\t'; }

// An element line: every part a number first, then the range and the repeats.
EsitoFormazioni LeggiElemento(std::string_view riga, std::vector<std::uint8_t>& numeri)
{
    numeri.clear();
    std::vector<std::uint32_t> valori;
    std::size_t inizio = 0;
    while (true) {
        const std::size_t punto = riga.find('.', inizio);
        std::string_view parte = riga.substr(inizio, punto == std::string_view::npos ? std::string_view::npos : punto - inizio);
        while (!parte.empty() && Spazio(parte.front())) parte.remove_prefix(1);
        while (!parte.empty() && Spazio(parte.back())) parte.remove_suffix(1);
        // An empty part, as in "1..2" or a trailing ".", makes the whole line invalid.
        if (parte.empty()) return EsitoFormazioni::NonValido;
        std::uint32_t v = 0;
        for (char c : parte) {
            if (c < '0' || c > '9') return EsitoFormazioni::NonValido;
            // A number of many digits is a number outside 1..90: it stays above 90.
            v = v > 1000 ? v : v * 10 + static_cast<std::uint32_t>(c - '0');
        }
        valori.push_back(v);
        if (punto == std::string_view::npos) break;
        inizio = punto + 1;
    }
    // The range and repeat check runs only after every part has parsed, so a line with a letter
    // anywhere reports NonValido even when an earlier number is out of range.
    std::array<bool, 91> visto{};
    for (std::uint32_t v : valori) {
        // The range test comes first, so visto is indexed only with 1..90.
        if (v < 1 || v > 90 || visto[v]) return EsitoFormazioni::ValoriErrati;
        visto[v] = true;
        numeri.push_back(static_cast<std::uint8_t>(v));
    }
    return EsitoFormazioni::Completo;
}

// The failed result carries no formations, only the outcome and where it happened.
LetturaFormazioni Fallita(EsitoFormazioni esito, const RecordFormazione& corrente, std::int64_t elemento = 0)
{
    LetturaFormazioni l;
    l.Esito = esito;
    l.Nome = corrente.Nome;
    l.Elemento = elemento;
    return l;
}

} // namespace

LetturaFormazioni LeggiFileFormazioni(std::string_view byte)
{
    if (byte.substr(0, 3) == "\xEF\xBB\xBF") byte.remove_prefix(3);
    LetturaFormazioni l;
    // The current formation is always the table's last, so before any header it is the built-in
    // Terzine integrali.
    l.Formazioni = FormazioniPredefinite();
    std::vector<std::uint8_t> numeri;
    std::size_t pos = 0;
    while (pos < byte.size()) {
        std::size_t fine = byte.find_first_of("\r\n", pos);
        if (fine == std::string_view::npos) fine = byte.size();
        const std::string_view riga = byte.substr(pos, fine - pos);
        pos = fine;
        // A CR directly followed by LF is one line end; any other CR or LF ends a line alone, so
        // "\n\r" yields an empty line between them.
        if (pos < byte.size()) pos += (byte[pos] == '\r' && pos + 1 < byte.size() && byte[pos + 1] == '\n') ? 2 : 1;

        RecordFormazione& corrente = l.Formazioni.back();
        if (riga.find('[') != std::string_view::npos) {
            // A header may not close a formation with no elements; the first header finds Terzine
            // integrali full.
            if (corrente.Elementi.empty()) return Fallita(EsitoFormazioni::SenzaElementi, corrente);
            // The first character is dropped whatever it is, so "x[A]" names the formation "[A".
            std::string_view nome = riga.substr(1);
            nome = nome.substr(0, nome.find(']'));
            RecordFormazione nuova{Ansi::InUtf8(nome), {}};
            if (Formato::Caratteri(nuova.Nome) > CaratteriNomeMassimi) return Fallita(EsitoFormazioni::NomeTroppoLungo, nuova);
            l.Formazioni.push_back(std::move(nuova));
        } else if (riga.empty()) {
            // An empty line is allowed only after at least one element, so a header followed by an
            // empty line fails.
            if (corrente.Elementi.empty()) return Fallita(EsitoFormazioni::SenzaElementi, corrente);
        } else {
            const EsitoFormazioni e = LeggiElemento(riga, numeri);
            // The 1-based index of the failing element: the count of elements already kept, plus
            // one.
            if (e != EsitoFormazioni::Completo) return Fallita(e, corrente, std::int64_t{corrente.Elementi.size()} + 1);
            corrente.Elementi.Aggiungi(numeri);
        }
    }
    // A file that ends on a header leaves that formation empty and fails here.
    if (l.Formazioni.back().Elementi.empty()) return Fallita(EsitoFormazioni::SenzaElementi, l.Formazioni.back());
    return l;
}

LetturaFormazioni FileFormazioniIlleggibile()
{
    LetturaFormazioni l;
    l.Esito = EsitoFormazioni::NonValido;
    return l;
}

// Each failure gives its own message first; value and name errors add the general invalid-file
// message after it, and NonValido gives only that one. Names are cut to CaratteriNomeMostrati.
std::vector<Messaggi::Messaggio> LetturaFormazioni::Messaggi() const
{
    using Messaggi::Messaggio;
    const Messaggio nonValido{"File formazioni numeriche non valido!", Messaggi::vbCritical, ""};
    const std::string nome = Formato::Scorciato(Nome, CaratteriNomeMostrati);
    switch (Esito) {
    case EsitoFormazioni::Completo: return {};
    case EsitoFormazioni::SenzaElementi:
        return {Messaggio{"La formazione " + nome + " non contiene elementi validi!", Messaggi::vbCritical, "Errore"}};
    case EsitoFormazioni::ValoriErrati:
        return {Messaggio{"Attenzione: ci sono valori errati o uguali per la formazione numerica " + nome + " - Elemento n. " +
                              std::to_string(Elemento),
                          Messaggi::vbCritical, "Errore"},
                nonValido};
    case EsitoFormazioni::NomeTroppoLungo:
        return {Messaggio{"Attenzione: il nome della formazione numerica " + nome + " supera i " +
                              std::to_string(CaratteriNomeMassimi) + " caratteri",
                          Messaggi::vbCritical, "Errore"},
                nonValido};
    case EsitoFormazioni::NonValido: return {nonValido};
    }
    // Reached only for a value that matches no enumerator.
    return {};
}

// For {1, 23}: the 1 padded to two places, a ".", then 23.
std::string TestoElemento(std::span<const std::uint8_t> numeri)
{
    std::string t;
    for (std::uint8_t n : numeri) {
        if (!t.empty()) t += '.';
        t += Formato::Chiocciole(std::to_string(n), 2);
    }
    return t;
}

} // namespace Precursori
