/*
 * Turns the typed formation text into canonical formation texts and a packed formation table, and
 * supplies the fixed table of every terzina. ValidaFormazioni scans the text character by
 * character into a Riga and closes each row at a line end through ControllaRiga. It then
 * optionally drops duplicates, checks the count limits and builds the table with TabellaDaTesti
 * from the canonical texts. Their sorted dotted form is what makes duplicate detection independent
 * of order. SessioneFormazioni keeps a validation's result between commands, and
 * RiepilogoValidazione writes the summary from the per-size counts.
 */
#include "core/precursors/Formazioni.h"

#include <algorithm>
#include <unordered_set>

#include "core/base/Ansi.h"
#include "core/base/Formato.h"

namespace Precursori {

namespace {

using namespace Messaggi;

constexpr const char* TitoloPrecursori = "Precursori";
constexpr const char* TitoloValidazione = "Validazione formazioni";

// A separator only closes the current number (Riga::aperto), so a run such as " - " parts two
// numbers exactly as one character does.
bool Separatore(char c)
{
    return c == '-' || c == '.' || c == ',' || c == ' ' || c == ';' || c == ':';
}

// One row as it is read: its numbers as digit strings without leading zeros.
struct Riga {
    // Numbers in text order; the digit strings keep their length so Valore can refuse overlong
    // ones before converting.
    std::vector<std::string> numeri;
    bool aperto = false;        // the last number may still grow
    bool scartata = false;      // a character that no formation may hold

    // A zero met while no number is open is dropped, so "007" gives "7". "10" keeps its zero
    // because the number is already open, and a lone "0" leaves no number at all.
    void Cifra(char c)
    {
        if (!aperto) {
            if (c == '0') return;   // a zero that would begin a number
            numeri.emplace_back();
            aperto = true;
        }
        numeri.back() += c;
    }
    // Resets for the next row; called after every row end, whatever its outcome.
    void Svuota()
    {
        numeri.clear();
        aperto = false;
        scartata = false;
    }
};

// The value of a digit string, or nothing beyond 32 bits.
std::optional<std::int32_t> Valore(const std::string& cifre)
{
    // Leading zeros are already gone, so more than 10 digits is always above 2147483647, and up to
    // 10 digits fit an int64 without overflow in the loop below.
    if (cifre.size() > 10) return std::nullopt;
    std::int64_t v = 0;
    for (char c : cifre) v = v * 10 + (c - '0');
    if (v > 2147483647) return std::nullopt;
    return static_cast<std::int32_t>(v);
}

// Every message here has only the OK button; `icona` is OR-ed into the same flags.
Messaggio Messaggio_(std::string testo, int icona, const char* titolo)
{
    return Messaggio{std::move(testo), vbOKOnly | icona, titolo};
}

enum class Controllo { Buona, Errata, TroppoElevato };

// The checks of one row in the order of its text; the numbers go to `valori` ascending.
Controllo ControllaRiga(const Riga& riga, std::int32_t numeroRiga, std::vector<int>& valori, Messaggio& messaggio)
{
    const std::string n = std::to_string(numeroRiga);
    // The count is checked first, on the raw numbers, so a row of 21 numbers is refused even if
    // some are repeated or above 90.
    if (riga.numeri.size() > MassimoNumeriFormazione) {
        messaggio = Messaggio_("Numero elementi troppo elevato (oltre ventina) nella riga " + n, vbExclamation,
                               TitoloPrecursori);
        return Controllo::Errata;
    }
    // Indexed by value 0..90; Cifra never produces the number 0, so only 1..90 are used.
    std::array<bool, 91> visto{};
    valori.clear();
    for (const auto& cifre : riga.numeri) {
        const auto v = Valore(cifre);
        // The first failing number decides the outcome: in "95 99999999999" the 95 gives Errata
        // before the overlong number is seen.
        if (!v) {
            messaggio = Messaggio_("Numero troppo elevato in riga " + n, vbExclamation, "Errore");
            return Controllo::TroppoElevato;
        }
        if (*v > 90) {
            messaggio = Messaggio_("Numero errato nella riga " + n, vbExclamation, TitoloPrecursori);
            return Controllo::Errata;
        }
        if (visto[*v]) {
            messaggio = Messaggio_("Numeri ripetuti nella riga " + n, vbExclamation, TitoloPrecursori);
            return Controllo::Errata;
        }
        visto[*v] = true;
        valori.push_back(*v);
    }
    // Sorting gives the canonical form: "47 3 15" and "3 15 47" both become 3.15.47.
    std::sort(valori.begin(), valori.end());
    return Controllo::Buona;
}

// Reads back a canonical text such as "3.15.47" into {3, 15, 47}; it relies on the text holding
// only digits and dots, as TestoFormazione writes it.
std::vector<int> NumeriDelTesto(const std::string& testo)
{
    std::vector<int> numeri;
    int v = 0;
    for (char c : testo) {
        if (c == '.') {
            numeri.push_back(v);
            v = 0;
        } else {
            v = v * 10 + (c - '0');
        }
    }
    numeri.push_back(v);
    return numeri;
}

} // namespace

// Index k names the formations of k numbers, matching ConteggioDimensioni.
NomiDimensioni CaricaNomiFormazioni()
{
    return {"",         "Ambate",   "Ambi",      "Terzine",      "Quartine",      "Cinquine",   "Sestine",
            "Settine",  "Ottine",   "Novine",    "Decine",       "Undicine",      "Dodicine",   "Tredicine",
            "Quattordicine", "Quindicine", "Sedicine", "Diciassettine", "Diciottine", "Diciannovine", "Ventine"};
}

// Taken by value so the sort leaves the caller's vector untouched.
std::string TestoFormazione(std::vector<int> numeri)
{
    std::sort(numeri.begin(), numeri.end());
    std::string testo;
    for (int n : numeri) {
        if (!testo.empty()) testo += '.';
        testo += std::to_string(n);
    }
    return testo;
}

std::string TestoFormazione(const TabellaFormazioni& tabella, std::int32_t f, bool allineato)
{
    std::string testo;
    const std::uint8_t* numeri = tabella.Numeri(f);
    // Reads only the first Dimensione(f) entries, so the zero padding of shorter formations is
    // never printed.
    for (int e = 0; e < tabella.Dimensione(f); ++e) {
        if (e > 0) testo += '.';
        const std::string n = std::to_string(numeri[e]);
        testo += allineato ? Formato::Chiocciole(n, 2) : n;
    }
    return testo;
}

TabellaFormazioni TabellaDaTesti(const std::vector<std::string>& formazioni)
{
    // Two passes: the first parses every text and finds the widest formation, the second lays each
    // one out at f * Larghezza. Example: "3.15.47" and "1.2" give Larghezza 3, NumeriFormazioni
    // {3,15,47,1,2,0}, UltimoIndiceFormazione {2,1}, and one formation each of sizes 3 and 2.
    std::vector<std::vector<int>> numeri;
    numeri.reserve(formazioni.size());
    TabellaFormazioni t;
    for (const auto& testo : formazioni) {
        numeri.push_back(NumeriDelTesto(testo));
        t.Larghezza = std::max<int>(t.Larghezza, static_cast<int>(numeri.back().size()));
    }
    t.NumeriFormazioni.assign(numeri.size() * t.Larghezza, 0);
    t.UltimoIndiceFormazione.resize(numeri.size());
    for (std::size_t f = 0; f < numeri.size(); ++f) {
        std::copy(numeri[f].begin(), numeri[f].end(), t.NumeriFormazioni.begin() + f * t.Larghezza);
        t.UltimoIndiceFormazione[f] = static_cast<std::uint8_t>(numeri[f].size() - 1);
        // Indexed by the count of numbers, which validation keeps within 1..20.
        ++t.FormazioniPerDimensione[numeri[f].size()];
    }
    return t;
}

const TabellaFormazioni& TutteLeTerzine()
{
    // Built on the first call only; later calls return the same object.
    static const TabellaFormazioni terzine = [] {
        TabellaFormazioni t;
        t.Larghezza = 3;
        t.NumeriFormazioni.reserve(std::size_t(NumeroTerzine) * 3);
        // The bounds a <= 88 and b <= 89 leave room for the larger numbers, so each ascending
        // triple appears once, in lexicographic order.
        for (int a = 1; a <= 88; ++a)
            for (int b = a + 1; b <= 89; ++b)
                for (int c = b + 1; c <= 90; ++c) {
                    t.NumeriFormazioni.push_back(static_cast<std::uint8_t>(a));
                    t.NumeriFormazioni.push_back(static_cast<std::uint8_t>(b));
                    t.NumeriFormazioni.push_back(static_cast<std::uint8_t>(c));
                }
        t.UltimoIndiceFormazione.assign(NumeroTerzine, 2);
        t.FormazioniPerDimensione[3] = NumeroTerzine;
        return t;
    }();
    return terzine;
}

EsitoValidazione ValidaFormazioni(std::string_view testo, bool verificaDoppie)
{
    EsitoValidazione esito;
    // An empty text ends as TestoVuoto, the only ending Applica ignores.
    if (testo.empty()) {
        esito.Messaggio = Messaggio_("Nessuna formazione da validare!", vbInformation, TitoloPrecursori);
        return esito;
    }
    // During the scan progress is measured in characters; at the end it is set to formations.
    esito.ProgressoMassimo = static_cast<std::int64_t>(testo.size());

    Riga riga;
    std::int32_t numeroRiga = 0;
    std::vector<int> valori;
    // Ends the row: a discarded row only counts, a row of numbers is checked.
    auto chiudi = [&]() -> bool {
        // Counted for every row, empty or discarded too, so the row number in a message matches
        // the line of the text.
        ++numeroRiga;
        if (riga.scartata) {
            ++esito.RigheScartate;
            riga.Svuota();
            return true;
        }
        // A row without numbers (blank, or only separators and zeros) adds nothing and is not
        // counted as discarded.
        if (!riga.numeri.empty()) {
            switch (ControllaRiga(riga, numeroRiga, valori, esito.Messaggio)) {
            case Controllo::Errata:
                esito.Fine = FineValidazione::RigaErrata;
                esito.ProgressoValore = 0;
                return false;
            case Controllo::TroppoElevato:
                esito.Fine = FineValidazione::NumeroTroppoElevato;
                esito.ProgressoValore = esito.ProgressoMassimo;
                return false;
            case Controllo::Buona:
                esito.Formazioni.push_back(TestoFormazione(valori));
                break;
            }
        }
        riga.Svuota();
        return true;
    };

    for (std::size_t i = 0; i < testo.size(); ++i) {
        const char c = testo[i];
        if (c == '\r' || c == '\n') {
            // Skipping the LF keeps one row end per CR LF, so numeroRiga stays equal to the line
            // number.
            if (c == '\r' && i + 1 < testo.size() && testo[i + 1] == '\n') ++i;   // CR LF: one row end
            if (!chiudi()) return esito;
        } else if (Separatore(c)) {
            riga.aperto = false;
        } else if (c >= '0' && c <= '9') {
            riga.Cifra(c);
        } else {
            riga.scartata = true;
        }
    }
    // Also runs after a final line end, where it closes an empty row and changes only numeroRiga.
    if (!chiudi()) return esito;   // the last row needs no row end

    if (verificaDoppie) {
        // Formations are compared as canonical texts, so the same numbers in another order are
        // duplicates; the first keeps its place.
        std::unordered_set<std::string> viste;
        viste.reserve(esito.Formazioni.size());
        std::vector<std::string> depurate;
        depurate.reserve(esito.Formazioni.size());
        for (auto& f : esito.Formazioni) {
            // insert copies the text before it is moved out of esito.Formazioni.
            if (viste.insert(f).second) depurate.push_back(std::move(f));
            else ++esito.FormazioniDoppie;
        }
        esito.Formazioni = std::move(depurate);
    }

    const auto n = static_cast<std::int64_t>(esito.Formazioni.size());
    esito.ProgressoMassimo = n;
    esito.ProgressoValore = n;
    if (n == 0) {
        esito.Fine = FineValidazione::NessunaFormazione;
        esito.Messaggio = Messaggio_("Nessuna formazione valida!", vbInformation, TitoloValidazione);
        return esito;
    }
    // Checked after duplicates are dropped, so duplicates do not count toward MassimoFormazioni.
    if (n > MassimoFormazioni) {
        esito.Fine = FineValidazione::TroppeFormazioni;
        esito.Messaggio =
            Messaggio_("Numero di formazioni troppo elevato (Max 32.000) !", vbInformation, TitoloValidazione);
        return esito;
    }
    // Only this ending fills Tabella and the per-size counts.
    esito.Tabella = TabellaDaTesti(esito.Formazioni);
    esito.FormazioniPerDimensione = esito.Tabella->FormazioniPerDimensione;
    esito.Fine = FineValidazione::Riepilogo;
    esito.Messaggio = Messaggio_(RiepilogoValidazione(esito.FormazioniPerDimensione, static_cast<std::int32_t>(n),
                                                      esito.RigheScartate, esito.FormazioniDoppie),
                                 vbInformation, TitoloValidazione);
    return esito;
}

std::string RiepilogoValidazione(const ConteggioDimensioni& perDimensione, std::int32_t totale,
                                 std::int32_t righeScartate, std::int32_t doppie)
{
    static const NomiDimensioni nomi = CaricaNomiFormazioni();
    const std::string aCapo = "\r\n";
    std::string testo = "Sono stati processati: " + aCapo + aCapo;
    // Only sizes with at least one formation get a line, e.g. "12  Terzine" then "3  Quartine".
    for (int k = 1; k <= MassimoNumeriFormazione; ++k)
        if (perDimensione[k] > 0) testo += std::to_string(perDimensione[k]) + "  " + nomi[k] + aCapo;
    testo += aCapo + "Totale " + std::to_string(totale) + " formazioni" + aCapo;
    if (righeScartate > 0) testo += aCapo + "Sono state scartate " + std::to_string(righeScartate) + " righe non valide" + aCapo;
    if (doppie > 0) testo += aCapo + "Sono state scartate " + std::to_string(doppie) + " formazioni doppie" + aCapo;
    return testo;
}

void SessioneFormazioni::Applica(EsitoValidazione esito)
{
    // Any other ending replaces the list and the table; the table is empty unless the ending was
    // Riepilogo.
    if (esito.Fine == FineValidazione::TestoVuoto) return;
    Formazioni = std::move(esito.Formazioni);
    Tabella = std::move(esito.Tabella);
    FormazioniPerDimensione = esito.FormazioniPerDimensione;
}

void SessioneFormazioni::TestoCambiato()
{
    // FormazioniPerDimensione is kept, so the counts of the last validation stay readable after an
    // edit.
    Formazioni.clear();
    Tabella.reset();
}

void SessioneFormazioni::ImpostaTutteLeTerzine()
{
    // Copies the shared terzina table; the formation list is not touched.
    Tabella = TutteLeTerzine();
    FormazioniPerDimensione = Tabella->FormazioniPerDimensione;
}

std::string ByteFileFormazioni(const std::vector<std::string>& formazioni)
{
    return Ansi::Testo(formazioni);
}

} // namespace Precursori
