/*
 * Replaces the grid's drawn numbers in place with measures of them: delays from ScansioneRitardi
 * or counts from Conta, looked up by the number each cell holds. In the all-wheels layout wheel w,
 * position p is cell (w - 1) * 5 + p, 55 cells in all. In the one-wheel layout row r holds cells r
 * * 5 + 1 .. r * 5 + 5 for the ten draws in EstrazioniMostrate, 50 cells. CalcolaPeriodo must run
 * before VisualizzaFrequenze, which reads InizioPeriodo and FinePeriodo from the state. Both views
 * end by colouring the extremes of the cells they filled.
 */
#include "core/consult/Viste.h"

#include <algorithm>
#include <array>
#include <limits>
#include <vector>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/consult/Ritardi.h"

namespace Consulta {

namespace {

constexpr ColoreBGR Rosso = RGB(255, 0, 0);
constexpr ColoreBGR Blu = RGB(0, 0, 255);
constexpr ColoreBGR Giallo = RGB(255, 255, 0);

// The largest value among cells 1..ultima red, then the smallest blue (a cell that is both
// ends blue).
void ColoraEstremi(Griglia& g, int ultima)
{
    // massimo starts at 0, so when no cell is above 0 the cells holding 0 are coloured as largest
    // before turning blue.
    std::int64_t massimo = 0, minimo = 50000;
    for (int i = 1; i <= ultima; ++i) {
        massimo = std::max(massimo, g.Valore(i));
        minimo = std::min(minimo, g.Valore(i));
    }
    for (int i = 1; i <= ultima; ++i) {
        if (g.Valore(i) == massimo) g.Colora(i, Rosso, Giallo);
        if (g.Valore(i) == minimo) g.Colora(i, Blu, Giallo);
    }
}

std::int64_t Valore(const RitardiRuota& r, std::int64_t n)
{
    // A cell holding 0, or a value outside 1..90, maps to 0 instead of indexing past the array.
    return n >= 1 && n <= 90 ? r.ritardo[static_cast<std::size_t>(n)] : 0;
}

// Counts per number of one wheel over records da..a (cut to the archive), each wheel read
// up to its first empty position.
void Conta(const Archivi::ArchivioLotto& archivio, std::int64_t da, std::int64_t a, int ruota,
           std::array<std::int64_t, 91>& conteggi)
{
    // Clamped so a window that reaches before record 1 or past the last record reads only existing
    // records; da above a reads nothing.
    da = std::max<std::int64_t>(da, 1);
    a = std::min<std::int64_t>(a, archivio.Numero());
    for (std::int64_t d = da; d <= a; ++d) {
        const Archivi::RecordEstrazione& e = archivio.Leggi(static_cast<std::int32_t>(d));
        for (int p = 1; p <= 5; ++p) {
            const int n = e.Numero(ruota, p);
            if (n == 0) break;
            ++conteggi[static_cast<std::size_t>(n)];
        }
    }
}

std::int64_t Conteggio(const std::array<std::int64_t, 91>& c, std::int64_t n)
{
    return n >= 1 && n <= 90 ? c[static_cast<std::size_t>(n)] : 0;
}

} // namespace

void VisualizzaRitardiSortita(Griglia& g, const Archivi::ArchivioLotto& archivio, const StatoConsultazione& s,
                              std::int32_t estrazione)
{
    // The scan starts from the draw before the one shown, so the delay is the one a number had
    // when it came out: estrazione 1000 scans up to 999.
    --estrazione;
    if (s.RuotaSelezionata == 0) {
        for (int w = 1; w <= 11; ++w) {
            const RitardiRuota r = ScansioneRitardi(archivio, w, estrazione);
            for (int p = 1; p <= 5; ++p) {
                // Wheel 3, position 2 lands in cell 12; each wheel's scan replaces the numbers in
                // its five cells with their delays.
                const int i = (w - 1) * 5 + p;
                g.ImpostaValore(i, Valore(r, g.Valore(i)));
            }
        }
        ColoraEstremi(g, 55);
        return;
    }
    for (int riga = 0; riga < 10; ++riga) {
        const RitardiRuota r =
            ScansioneRitardi(archivio, s.RuotaSelezionata, s.EstrazioniMostrate[static_cast<std::size_t>(riga)] - 1);
        for (int p = 1; p <= 5; ++p) {
            const int i = riga * 5 + p;
            g.ImpostaValore(i, Valore(r, g.Valore(i)));
        }
    }
    ColoraEstremi(g, 50);
}

bool CalcolaPeriodo(StatoConsultazione& s, const std::string& dataPicker)
{
    s.SortitaMedia = 0;
    const IngressiConsultazione& in = s.Ingressi;
    Lotto::CercaPrecedente = false;
    const auto trovata = Lotto::TrovaEstrazioneConAvviso(dataPicker, Lotto::Verso::Successiva);
    if (!trovata.Trovata) return false;
    // With ConsideraAttuale the found draw is left out: a picker draw of 1000 gives fine 999.
    const std::int64_t fine = trovata.Record - (in.ConsideraAttuale ? 1 : 0);
    s.FinePeriodo = fine;
    std::int64_t inizio = 0;
    switch (in.Periodo) {
    case 0:
    case 3: {
        // Option 0 reads a count of draws and option 3 a count of cycles of 18 draws; a count
        // below 1 refuses.
        const std::int64_t n = Val(in.Periodo == 0 ? in.NumeroEstrazioni : in.Cicli);
        if (n < 1) return false;
        // The cap keeps 18 * n from overflowing: the capped value limite * 18 is about half the
        // int64 maximum.
        constexpr std::int64_t limite = std::numeric_limits<std::int64_t>::max() / 36;
        const std::int64_t estrazioni = in.Periodo == 0 ? n : (n > limite ? limite * 18 : 18 * n);
        // Cicli "5" gives 90 draws, so fine 1000 gives inizio 911.
        inizio = fine - estrazioni + 1;
        // The start at or below 0 is stored before refusing, so a caller can see how far before
        // record 1 the period would begin.
        if (inizio < 1) {
            s.InizioPeriodo = inizio;
            return false;
        }
        break;
    }
    case 1: {
        // Option 1 starts one year back from the picker date, at the next draw when none falls on
        // that day.
        const auto d = Calendario::Leggi(dataPicker);
        if (!d) return false;
        const auto e = Lotto::TrovaEstrazioneConAvviso(d->AggiungiAnni(-1).Testo(), Lotto::Verso::Successiva);
        if (!e.Trovata) return false;
        inizio = e.Record;
        break;
    }
    case 2: {
        // Option 2 starts at 1 January of the year of draw fine. fine is raised to 1 so an end of
        // 0 still gives a date, and the last four characters of that date give the year.
        const std::string data = Lotto::DataEstrazione(static_cast<std::int32_t>(std::max<std::int64_t>(fine, 1)));
        const auto e = Lotto::TrovaEstrazioneConAvviso("01/01/" + data.substr(data.size() >= 4 ? data.size() - 4 : 0),
                                                       Lotto::Verso::Successiva);
        if (!e.Trovata) return false;
        inizio = e.Record;
        break;
    }
    default: return false;
    }
    s.InizioPeriodo = inizio;
    // The number of draws divided by 18: 911..1000 is 90 draws and gives 5.0.
    s.SortitaMedia = static_cast<double>(fine - inizio + 1) / 18.0;
    return true;
}

std::string TestoSortitaMedia(double sortitaMedia) { return "Sortita media: " + Formato::Decimale(sortitaMedia, 1, 1); }

void VisualizzaFrequenze(Griglia& g, const Archivi::ArchivioLotto& archivio, const StatoConsultazione& s)
{
    if (s.RuotaSelezionata == 0) {
        for (int w = 1; w <= 11; ++w) {
            std::array<std::int64_t, 91> conteggi{};
            Conta(archivio, s.InizioPeriodo, s.FinePeriodo, w, conteggi);
            for (int p = 1; p <= 5; ++p) {
                const int i = (w - 1) * 5 + p;
                g.ImpostaValore(i, Conteggio(conteggi, g.Valore(i)));
            }
        }
        ColoraEstremi(g, 55);
        return;
    }
    // Each row reuses the period's length, not its dates. With a period of 911..1000 (90 draws), a
    // row at draw 50 asks for records -39..50.
    const std::int64_t lunghezza = s.FinePeriodo - s.InizioPeriodo + 1;
    for (int riga = 0; riga < 10; ++riga) {
        std::array<std::int64_t, 91> conteggi{};
        const std::int64_t fine =
            s.EstrazioniMostrate[static_cast<std::size_t>(riga)] - (s.Ingressi.ConsideraAttuale ? 1 : 0);
        // A window that would start before record 1 starts there.
        Conta(archivio, fine - lunghezza + 1, fine, s.RuotaSelezionata, conteggi);
        for (int p = 1; p <= 5; ++p) {
            const int i = riga * 5 + p;
            g.ImpostaValore(i, Conteggio(conteggi, g.Valore(i)));
        }
    }
    ColoraEstremi(g, 50);
}

std::int64_t SommaRiga(const Griglia& g, int riga)
{
    std::int64_t s = 0;
    for (int p = 1; p <= 5; ++p) {
        s += g.Valore(riga * 5 + p);
        // The sum is reduced at each step: 80 then 30 makes 110, which becomes 20. Empty cells add
        // 0.
        if (s > 90) s -= 90;
    }
    return s;
}

} // namespace Consulta
