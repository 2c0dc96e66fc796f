/*
 * Builds the print documents of draw listings for Lotto, SuperEnalotto and 10eLotto, and the
 * detailed chart of one Lotto wheel. Componi picks one composer per game. Each composer walks the
 * requested record range and asks a Selezione, built from the request's filter, whether each date
 * passes. Passing draws go to a layout that writes text pieces at columns of a Stampa::Foglio,
 * counting what it printed. The Selezione keeps per-year state, so a fresh one is made for each
 * composition; Titoli and ChiaveGiornoMese prepare the heading texts and the date key that the
 * caller puts into the Richiesta.
 */
#include "core/archive/StampaEstrazioni.h"

#include <algorithm>
#include <vector>

#include "core/base/Formato.h"
#include "core/base/Numeri.h"
#include "core/archive/Archivi.h"
#include "core/archive/Mod10eLotto.h"
#include "core/archive/SuperEnalotto.h"

namespace StampaEstrazioni {

using Stampa::Foglio;
using Stampa::Pezzo;

const std::array<std::string, 12>& MesiMaiuscoli()
{
    static const std::array<std::string, 12> m = {"Gennaio", "Febbraio", "Marzo",     "Aprile",  "Maggio",   "Giugno",
                                                  "Luglio",  "Agosto",   "Settembre", "Ottobre", "Novembre", "Dicembre"};
    return m;
}

const std::array<std::string, 12>& MesiMinuscoli()
{
    // Built once, on the first call, from Calendario's month names for 1..12.
    static const std::array<std::string, 12> m = [] {
        std::array<std::string, 12> a;
        for (int i = 0; i < 12; ++i) a[static_cast<std::size_t>(i)] = Calendario::NomeMese(i + 1);
        return a;
    }();
    return m;
}

std::string CodiceMese(const std::string& testo, const std::array<std::string, 12>& nomi)
{
    // The first exact match wins; the code is the month number padded to two digits, e.g. index 2
    // gives "03".
    for (int i = 0; i < 12; ++i)
        if (nomi[static_cast<std::size_t>(i)] == testo) return Formato::Zeri(i + 1, 2);
    return {};
}

std::optional<int> ChiaveGiornoMese(const std::string& giorno, const std::string& mese)
{
    const std::string codice = CodiceMese(mese, MesiMaiuscoli());
    if (codice.empty()) return std::nullopt;
    int g = 0;
    // Only one or two characters, all digits, are accepted, so "", "123" or " 5" give nullopt.
    if (giorno.empty() || giorno.size() > 2) return std::nullopt;
    for (char c : giorno) {
        if (c < '0' || c > '9') return std::nullopt;
        g = g * 10 + (c - '0');
    }
    // codice always holds two digits here, so stoi cannot fail.
    const int m = std::stoi(codice);
    if (g < 1 || g > 31) return std::nullopt;
    // February stops at 28 because the key carries no year. For example, "15" with "Marzo" gives
    // code "03", m 3, g 15 and key 315.
    if (m == 2 && g >= 29) return std::nullopt;
    if (g == 31 && (m == 4 || m == 6 || m == 9 || m == 11)) return std::nullopt;
    return m * 100 + g;
}

bool Selezione::Passa(const std::array<char, 8>& d)
{
    // Reads n digits starting at da as one number; a non-digit counts as 0 instead of failing.
    auto numero = [&](std::size_t da, std::size_t n) {
        int v = 0;
        for (std::size_t i = da; i < da + n; ++i) v = v * 10 + (d[i] >= '0' && d[i] <= '9' ? d[i] - '0' : 0);
        return v;
    };
    switch (filtro_.tipo) {
    case Filtro::Tipo::Nessuno:
        return true;
    case Filtro::Tipo::Mese:
        // DDMMYYYY puts the month at positions 2 and 3; a codiceMese that is not two characters
        // long lets nothing pass.
        return filtro_.codiceMese.size() == 2 && d[2] == filtro_.codiceMese[0] && d[3] == filtro_.codiceMese[1];
    case Filtro::Tipo::Data: {
        const int anno = numero(4, 4);
        // Any change of year from the previous call opens that year again, including the first
        // call, since anno_ starts at -1.
        if (anno != anno_) {
            anno_ = anno;
            stampato_ = false;
        }
        if (stampato_) return false;
        // Compares month*100+day with the key. With key 315, a draw of 14/03 gives 314 and is
        // refused, one of 16/03 gives 316 and passes, and every later draw of that year is then
        // refused.
        if (numero(2, 2) * 100 + numero(0, 2) < filtro_.chiaveData) return false;
        stampato_ = true;
        return true;
    }
    }
    return false;
}

std::array<std::string, 2> Titoli(Gioco gioco, const std::string& dal, const std::string& al,
                                  const std::string& testoRuota, const TestiFiltro& f)
{
    const std::string periodo = " dal " + dal + " al " + al;
    const std::string vicine = f.giorno ? " - Solo date vicine al " + *f.giorno + " " + f.meseData : std::string();
    std::array<std::string, 2> t;
    // The Lotto and SuperEnalotto second lines show both the month text and the near-date text.
    // The 10eLotto one shows the month text alone when it is set, otherwise the near-date text.
    switch (gioco) {
    case Gioco::Lotto: {
        // The wheel text is trimmed of blanks at both ends before it goes into the heading.
        std::string ruota = testoRuota;
        while (!ruota.empty() && ruota.back() == ' ') ruota.pop_back();
        while (!ruota.empty() && ruota.front() == ' ') ruota.erase(ruota.begin());
        t[0] = "Stellvoro - Stampa estrazioni" + periodo;
        t[1] = "Ruota : " + ruota + (f.mese ? " - Solo mese di " + *f.mese : std::string()) + vicine;
        break;
    }
    case Gioco::SuperEnalotto:
        t[0] = "Stellvoro - Stampa estrazioni Superenalotto" + periodo;
        t[1] = (f.mese ? "Solo mese di " + *f.mese : std::string()) + vicine;
        break;
    case Gioco::DieciELotto:
        t[0] = "Stellvoro - Stampa estrazioni 10eLotto" + periodo;
        t[1] = f.mese ? "Solo mese di " + *f.mese : vicine;
        break;
    }
    return t;
}

std::string Cella(int n, bool trattini)
{
    // A missing number (0 or below) prints as a dash in the same three-character width, so the
    // columns stay aligned.
    if (n <= 0) return trattini ? " --" : "  -";
    return Formato::Chiocciole(std::to_string(n), 3);
}

bool Vuoto(const Stampa::Documento& d)
{
    // Text made only of blanks counts as empty, so a document of spacer lines is still Vuoto.
    for (const auto& p : d.pagine)
        for (const auto& r : p.righe)
            for (const auto& z : r.pezzi)
                if (z.testo.find_first_not_of(' ') != std::string::npos) return false;
    return true;
}

namespace {

int Lunghezza(const std::string& s) { return Formato::Caratteri(s); }

// The page heading of the Lotto and 10eLotto listings: the two titles centred in bold,
// the page number at column 65. Like a printer's tab, column 65 moves to the next line
// when a long title has already passed it.
void Intestazione(Foglio& f, const std::array<std::string, 2>& titoli, int pagina)
{
    // Centring a long title can give a column below 1, so the column is kept at 1 or more.
    auto centrata = [](const std::string& t) { return std::max(1, Formato::ColonnaCentrata(Lunghezza(t))); };
    const std::string numero = "Pag." + Formato::Chiocciole(std::to_string(pagina), 4);
    f.RigaVuota();
    f.Grassetto(true);
    f.Riga(centrata(titoli[0]), titoli[0]);
    f.RigaVuota();
    // Both pieces share one line, so the page number sits on the line of the second title.
    f.RigaATabulazione({Pezzo{centrata(titoli[1]), -1, titoli[1]}, Pezzo{65, -1, numero}});
    f.RigaVuota();
    f.Grassetto(false);
}

std::string CinqueCelle(const Archivi::RecordEstrazione& r, int ruota, bool trattini)
{
    std::string s;
    for (int p = 1; p <= 5; ++p) s += Cella(r.Numero(ruota, p), trattini);
    return s;
}

// Lotto, all wheels: groups of three draws side by side, four groups a page.
class TutteLeRuote {
public:
    explicit TutteLeRuote(Foglio& f) : f_(f) {}

    void Aggiungi(const Archivi::RecordEstrazione& r)
    {
        // Row 0 of celle_ holds the date and rows 1..11 the wheels; the draw fills the current
        // column, 0..2.
        celle_[0][colonna_] = r.DataTesto();
        for (int w = 1; w <= 11; ++w)
            celle_[static_cast<std::size_t>(w)][colonna_] =
                std::string(Archivi::SigleRuote[static_cast<std::size_t>(w)]) + "  " + CinqueCelle(r, w, true);
        // A full group of three draws is printed at once, and after four groups a new page is
        // opened.
        if (++colonna_ == 3) {
            StampaGruppo(true);
            if (++gruppi_ == 4) {
                f_.NuovaPagina();
                gruppi_ = 0;
            }
        }
    }
    void Fine()
    {
        // A partial group at the end is printed without the trailing blank line.
        if (colonna_ > 0) StampaGruppo(false);
    }

private:
    void Riga(std::size_t riga, std::array<int, 3> colonne)
    {
        std::vector<Pezzo> pezzi;
        for (std::size_t c = 0; c < 3; ++c)
            if (!celle_[riga][c].empty()) pezzi.push_back(Pezzo{colonne[c], -1, celle_[riga][c]});
        f_.Riga(std::move(pezzi));
    }
    void StampaGruppo(bool rigaFinale)
    {
        // Dates sit 7 columns right of their wheel rows (12 against 5), and the three draws of a
        // group are 25 columns apart.
        Riga(0, {12, 37, 62});
        f_.RigaVuota();
        for (std::size_t w = 1; w <= 11; ++w) Riga(w, {5, 30, 55});
        if (rigaFinale) f_.RigaVuota();
        // The cells are cleared so that a later partial group shows nothing of the previous one.
        for (auto& r : celle_) r = {};
        colonna_ = 0;
    }

    Foglio& f_;
    std::array<std::array<std::string, 3>, 12> celle_{};
    std::size_t colonna_ = 0;
    int gruppi_ = 0;
};

// Lotto, one wheel: 100 draws a page, down the left column and on in the right one.
class UnaRuota {
public:
    UnaRuota(Foglio& f, const std::array<std::string, 2>& titoli) : f_(f), titoli_(titoli) {}

    void Aggiungi(const std::string& riga)
    {
        // Lines fill the page column by column: the first 50 go down the left column, the next 50
        // down the right.
        righe_.push_back(riga);
        if (righe_.size() == 100) {
            StampaPagina();
            f_.NuovaPagina();
        }
    }
    void Fine()
    {
        if (!righe_.empty()) StampaPagina();
    }

private:
    void StampaPagina()
    {
        // Each page gets the heading with its own number, and pagina_ rises after every page.
        Intestazione(f_, titoli_, pagina_);
        // Pads a short last page with empty strings so that index r + 50 is always in range; empty
        // entries add no piece.
        righe_.resize(100);
        for (std::size_t r = 0; r < 50; ++r) {
            std::vector<Pezzo> pezzi;
            if (!righe_[r].empty()) pezzi.push_back(Pezzo{6, -1, righe_[r]});
            if (!righe_[r + 50].empty()) pezzi.push_back(Pezzo{47, -1, righe_[r + 50]});
            f_.Riga(std::move(pezzi));
        }
        righe_.clear();
        ++pagina_;
    }

    Foglio& f_;
    // This is a reference: the titles (r.titoli in ComponiLotto) must outlive the layout.
    const std::array<std::string, 2>& titoli_;
    std::vector<std::string> righe_;
    std::int32_t pagina_ = 1;
};

Stampa::Documento ComponiLotto(const Richiesta& r, int& stampate)
{
    Foglio f("Stellvoro 2 - Stampa estrazioni");
    const auto& a = Archivi::ArchivioEstrazioni();
    Selezione sel(r.filtro);
    // The range is clipped to the archive's record count and starts at record 1 at least.
    const std::int32_t fine = std::min(r.fine, a.Numero());
    if (r.ruota == 0) {
        TutteLeRuote layout(f);
        for (std::int32_t n = std::max(1, r.inizio); n <= fine; ++n) {
            const auto& rec = a.Leggi(n);
            if (!sel.Passa(rec.Data)) continue;
            layout.Aggiungi(rec);
            ++stampate;
        }
        layout.Fine();
    } else {
        UnaRuota layout(f, r.titoli);
        for (std::int32_t n = std::max(1, r.inizio); n <= fine; ++n) {
            const auto& rec = a.Leggi(n);
            // The filter is asked before the wheel is checked, so with the date filter an
            // incomplete draw still uses up its year's one pass.
            if (!sel.Passa(rec.Data)) continue;
            if (!rec.RuotaPresente(r.ruota)) continue;   // an incomplete wheel is left out
            layout.Aggiungi(rec.DataTesto() + "  " + CinqueCelle(rec, r.ruota, false));
            ++stampate;
        }
        layout.Fine();
    }
    return f.Chiudi();
}

Stampa::Documento Componi10eLotto(const Richiesta& r, int& stampate)
{
    Foglio f("Stellvoro 2 - Stampa estrazioni 10eLotto");
    const auto& a = Archivi::ArchivioEstrazioni();
    Selezione sel(r.filtro);
    std::vector<std::string> righe;
    std::int32_t pagina = 1;
    // Writes the heading and all buffered lines of a page at column 3, then empties the buffer and
    // advances the page number.
    auto stampaPagina = [&] {
        Intestazione(f, r.titoli, pagina);
        for (const auto& riga : righe) f.Riga(3, riga);
        righe.clear();
        ++pagina;
    };
    const std::int32_t fine = std::min(r.fine, a.Numero());
    for (std::int32_t n = std::max(1, r.inizio); n <= fine; ++n) {
        const auto& rec = a.Leggi(n);
        if (!sel.Passa(rec.Data)) continue;
        // The 10eLotto numbers are computed from record n. A negative Esito skips the draw, which
        // has already passed, and so spent, the date filter.
        const auto e = Mod10eLotto::CalcolaEstrazione(n);
        if (e.Esito < 0) continue;
        std::string riga = rec.DataTesto() + "  ";
        // Indices 1..20 are printed; index 0 of NumeriEstratti is not.
        for (int i = 1; i <= 20; ++i) riga += Cella(e.NumeriEstratti[static_cast<std::size_t>(i)], false);
        righe.push_back(std::move(riga));
        ++stampate;
        // A page holds 55 lines. The heading is written only when a page is flushed, so each page
        // starts with it.
        if (righe.size() == 55) {
            stampaPagina();
            f.NuovaPagina();
        }
    }
    if (!righe.empty()) stampaPagina();
    return f.Chiudi();
}

void IntestazioneSuperEnalotto(Foglio& f, std::int32_t pagina)
{
    const std::string regola(59, '=');
    f.RigaVuota();
    f.Riga(58, "Pag." + Formato::Chiocciole(std::to_string(pagina), 3));
    f.RigaVuota();
    f.Riga(6, regola);
    f.Riga(6, "|    DATA    |      N U M E R I       | JOLLY | SUPERSTAR |");
    f.Riga(6, regola);
    f.RigaVuota();
}

Stampa::Documento ComponiSuperEnalotto(const Richiesta& r, int& stampate)
{
    Foglio f("Stellvoro 2 - Stampa estrazioni Superenalotto");
    Selezione sel(r.filtro);
    std::int32_t pagina = 1;
    int righe = 0;
    // The heading of page 1 is written before any draw is read, so it exists even when nothing
    // passes; Componi then drops the pages.
    IntestazioneSuperEnalotto(f, pagina);
    auto due = [](int n) { return Formato::Chiocciole(std::to_string(n), 2); };
    // There is no clipping to the archive here: LeggiEstrazione returns Esito 0 for n outside it,
    // and such records are skipped.
    for (std::int32_t n = r.inizio; n <= r.fine; ++n) {
        const auto e = SuperEnalotto::LeggiEstrazione(n);
        if (e.Esito == 0) continue;   // six numbers not all present
        // Incomplete draws are skipped before the filter, so unlike the Lotto and 10eLotto
        // listings they do not spend a year of the date filter.
        if (!sel.Passa(e.Record.Data)) continue;
        // The counter rises before the line is written. On reaching 55, a new page with its
        // heading is opened and the count restarts at 0.
        if (++righe == 55) {
            f.NuovaPagina();
            ++pagina;
            IntestazioneSuperEnalotto(f, pagina);
            righe = 0;
        }
        const auto& num = e.NumeriEstratti;
        std::vector<Pezzo> pezzi{Pezzo{8, -1, e.DataConcorso}};
        // The six numbers go at columns 21, 24, .. 36, the Jolly at 48 and the Superstar at 58,
        // with " -" when there is no Superstar.
        for (int i = 1; i <= 6; ++i) pezzi.push_back(Pezzo{21 + 3 * (i - 1), -1, due(num[static_cast<std::size_t>(i)])});
        pezzi.push_back(Pezzo{48, -1, due(num[7])});
        pezzi.push_back(Pezzo{58, -1, num[8] < 1 ? std::string(" -") : due(num[8])});
        f.Riga(std::move(pezzi));
        ++stampate;
    }
    return f.Chiudi();
}

} // namespace

Stampa::Documento Componi(Gioco gioco, const Richiesta& r)
{
    Stampa::Documento d;
    // Each composer adds one to stampate for every draw it lays out.
    int stampate = 0;
    switch (gioco) {
    case Gioco::Lotto:
        d = ComponiLotto(r, stampate);
        break;
    case Gioco::SuperEnalotto:
        d = ComponiSuperEnalotto(r, stampate);
        break;
    case Gioco::DieciELotto:
        d = Componi10eLotto(r, stampate);
        break;
    }
    // A period in which no draw passes prints nothing at all, not even a heading.
    if (stampate == 0) d.pagine.clear();
    return d;
}

Stampa::Documento Dettagliata(std::int32_t inizio, std::int32_t fine, int ruota, const std::string& testoRuota)
{
    Foglio f("Stellvoro 2 - Stampa dettagliata", "Arial", 9);
    int righe = 0;
    auto riga = [&](std::vector<Pezzo> pezzi) {
        // Pages break every RigheDettagliataPerPagina lines, and the five title and ruler lines
        // count towards the first page.
        if (righe == RigheDettagliataPerPagina) {
            f.NuovaPagina();
            righe = 0;
        }
        f.Riga(std::move(pezzi));
        ++righe;
    };
    // Characters of a text at consecutive slots from `primo` (blanks leave their slot empty).
    auto aSlot = [](std::vector<Pezzo>& pezzi, int primo, const std::string& testo) {
        // SlotTwips puts slot 1 at 890 twips and each later slot 90 twips further right.
        for (std::size_t i = 0; i < testo.size(); ++i)
            if (testo[i] != ' ') pezzi.push_back(Pezzo{1, SlotTwips(primo + static_cast<int>(i)), std::string(1, testo[i])});
    };

    riga({});
    riga({Pezzo{1, -1, "Estrazioni della ruota di "}, Pezzo{27, -1, testoRuota, true}});
    riga({});
    std::vector<Pezzo> decine, unita;
    // Two ruler lines over slots 1..99 show the tens digit above and the units digit below. The
    // blank after every ten characters leaves slots 11, 22, .. 88 empty between groups.
    aSlot(decine, 1, "0000000001 1111111112 2222222223 3333333334 4444444445 5555555556 6666666667 7777777778 8888888889");
    aSlot(unita, 1, "1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890 1234567890");
    riga(std::move(decine));
    riga(std::move(unita));

    const auto& a = Archivi::ArchivioEstrazioni();
    // The range is clipped as in the listings. Every record gets a line, with no filter and no
    // check that the wheel is complete.
    fine = std::min(fine, a.Numero());
    for (std::int32_t n = std::max(1, inizio); n <= fine; ++n) {
        const auto& rec = a.Leggi(n);
        std::array<int, 5> numeri{};
        for (int p = 1; p <= 5; ++p) numeri[static_cast<std::size_t>(p - 1)] = rec.Numero(ruota, p);
        const auto& d = rec.Data;
        std::vector<Pezzo> pezzi;
        pezzi.reserve(100);
        // The date is shown as dd/mm/yy from DDMMYYYY; e.g. 04011947 gives "04/01/47 ".
        pezzi.push_back(Pezzo{1, -1, std::string{d[0], d[1], '/', d[2], d[3], '/', d[6], d[7], ' '}});
        // Group g occupies slots 11g-10 to 11g-1 (g 1: 1..10, g 2: 12..21), in line with the
        // ruler. A number whose Decina is g puts its Cadenza digit at place Cadenza-1, or at the
        // last place when Cadenza is 0; the other places print as dots.
        for (int g = 1; g <= 9; ++g) {
            std::string gruppo(10, '.');
            for (int x : numeri)
                if (Numeri::Decina(x) == g) {
                    const int c = Numeri::Cadenza(x);
                    gruppo[static_cast<std::size_t>(c == 0 ? 9 : c - 1)] = static_cast<char>('0' + c);
                }
            aSlot(pezzi, 11 * g - 10, gruppo);
        }
        // The five numbers, two characters each, go at slots 101, 104, .. 113, to the right of the
        // chart.
        for (int k = 1; k <= 5; ++k)
            aSlot(pezzi, 98 + 3 * k, Formato::Chiocciole(std::to_string(numeri[static_cast<std::size_t>(k - 1)]), 2));
        riga(std::move(pezzi));
    }
    return f.Chiudi();
}

} // namespace StampaEstrazioni
