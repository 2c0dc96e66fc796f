/*
 * Builds the reference grids of the consultation view. Riempi lays out the drawn numbers, either
 * all 55 positions of one draw or the five numbers of one wheel in ten consecutive draws. Each
 * number is then replaced by its delay before that draw, through the backward Scansione, or by its
 * frequency over a period, through Conta. Estremi colours the highest and lowest values.
 */
#include "riferimenti/ConsultazioneLetterale.h"

#include <algorithm>
#include <vector>

namespace Riferimento {

namespace {

// Colours are packed with red in the low byte, so 0xFF is red and 0xFF0000 is blue.
constexpr std::uint32_t SfondoNormale = 0xFFFFC0, TestoNormale = 0x800000;
constexpr std::uint32_t Rosso = 0xFF, Blu = 0xFF0000, Giallo = 0xFFFF;

// The grid of drawn numbers and the record of each row (one-wheel layout).
GrigliaLetterale Riempi(const Archivi::ArchivioLotto& a, std::int32_t corrente, int ruota,
                        std::array<std::int32_t, 10>& mostrate)
{
    GrigliaLetterale g;
    for (int i = 1; i <= 55; ++i) {
        g.sfondo[i] = SfondoNormale;
        g.testo[i] = TestoNormale;
    }
    if (ruota == 0) {
        const Archivi::RecordEstrazione e = a.Leggi(corrente);
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p) g.valore[(w - 1) * 5 + p] = e.Ruote[(w - 1) * 5 + (p - 1)];
        return g;
    }
    // The ten rows end at draw max(corrente, 10), so corrente 4 shows draws 1..10; mostrate keeps
    // each row's draw for the later scans.
    const std::int32_t l = std::max<std::int32_t>(corrente, 10);
    for (int r = 0; r <= 9; ++r) {
        const Archivi::RecordEstrazione e = a.Leggi(l - 9 + r);
        mostrate[r] = l - 9 + r;
        for (int p = 1; p <= 5; ++p) g.valore[r * 5 + p] = e.Ruote[(ruota - 1) * 5 + (p - 1)];
    }
    return g;
}

void Estremi(GrigliaLetterale& g, int ultima)
{
    std::int64_t massimo = 0, minimo = 50000;
    for (int i = 1; i <= ultima; ++i) {
        if (g.valore[i] > massimo) massimo = g.valore[i];
        if (g.valore[i] < minimo) minimo = g.valore[i];
    }
    for (int i = 1; i <= ultima; ++i) {
        if (g.valore[i] == massimo) {
            g.sfondo[i] = Rosso;
            g.testo[i] = Giallo;
        }
        // When every cell is equal, each cell matches both extremes and ends up blue, because the
        // minimum is marked second.
        if (g.valore[i] == minimo) {
            g.sfondo[i] = Blu;
            g.testo[i] = Giallo;
        }
    }
}

// The backward scan of one wheel from draw s into ritardi[0..90].
void Scansione(const Archivi::ArchivioLotto& a, int w, std::int32_t s, std::array<std::int64_t, 91>& ritardi)
{
    // The scan reads draws s, s−1, …, 1, and c counts the complete draws passed; a number's delay
    // is c at its newest sighting, so a number in draw s has delay 0, and one first seen in s − 3
    // after three complete newer draws has delay 3.
    bool uscito[91] = {};
    std::int32_t k = 0, b = 0;
    std::int64_t c = 0;
    if (s >= 1) {
        for (;;) {
            // After 100 draws, and then every 10 more, the scan ends as soon as all 90 numbers
            // have been seen.
            if (k >= b + 100) {
                bool tutti = true;
                for (int x = 1; x <= 90; ++x)
                    if (!uscito[x]) tutti = false;
                if (tutti) break;
                b = b + 10;
            }
            const Archivi::RecordEstrazione e = a.Leggi(s - k);
            bool incompleta = false;
            for (int p = 1; p <= 5; ++p) {
                const int x = e.Ruote[(w - 1) * 5 + (p - 1)];
                // A zero ends the reading of that draw, and the draw does not add to c, but
                // numbers before the zero still count as seen.
                if (x == 0) {
                    incompleta = true;
                    break;
                }
                if (!uscito[x]) {
                    ritardi[x] = c;
                    uscito[x] = true;
                }
            }
            if (!incompleta) c = c + 1;
            k = k + 1;
            if (k == s) break;
        }
    }
    // Numbers never seen take the full count of complete draws, or 0 when s < 1.
    for (int x = 1; x <= 90; ++x)
        if (!uscito[x]) ritardi[x] = s >= 1 ? c : 0;
}

void Conta(const Archivi::ArchivioLotto& a, std::int32_t da, std::int32_t fino, int w, std::array<std::int64_t, 91>& f)
{
    for (std::int32_t d = da; d <= fino; ++d) {
        const Archivi::RecordEstrazione e = a.Leggi(d);
        for (int p = 1; p <= 5; ++p) {
            const int x = e.Ruote[(w - 1) * 5 + (p - 1)];
            if (x == 0) break;
            f[x] = f[x] + 1;
        }
    }
}

} // namespace

GrigliaLetterale RitardiSortitaLetterale(const Archivi::ArchivioLotto& a, std::int32_t corrente, int ruota)
{
    std::array<std::int32_t, 10> mostrate{};
    GrigliaLetterale g = Riempi(a, corrente, ruota, mostrate);
    // Delays run up to the draw before corrente, so each cell shows the delay its number had when
    // it came out; in the one-wheel layout each row is scanned from the draw before its own.
    const std::int32_t n = corrente - 1;
    if (ruota == 0) {
        std::vector<std::array<std::int64_t, 91>> ritardi(12);
        for (int w = 1; w <= 11; ++w) {
            ritardi[w].fill(0);
            Scansione(a, w, n, ritardi[w]);
        }
        for (int w = 1; w <= 11; ++w)
            for (int p = 1; p <= 5; ++p) {
                const int i = (w - 1) * 5 + p;
                g.valore[i] = ritardi[w][g.valore[i]];
            }
        Estremi(g, 55);
        return g;
    }
    for (int r = 0; r <= 9; ++r) {
        std::array<std::int64_t, 91> ritardi{};
        Scansione(a, ruota, mostrate[r] - 1, ritardi);
        for (int p = 1; p <= 5; ++p) g.valore[r * 5 + p] = ritardi[g.valore[r * 5 + p]];
    }
    Estremi(g, 50);
    return g;
}

GrigliaLetterale FrequenzeLetterale(const Archivi::ArchivioLotto& a, std::int32_t corrente, int ruota,
                                    std::int32_t inizio, std::int32_t fine)
{
    std::array<std::int32_t, 10> mostrate{};
    GrigliaLetterale g = Riempi(a, corrente, ruota, mostrate);
    if (ruota == 0) {
        for (int w = 1; w <= 11; ++w) {
            std::array<std::int64_t, 91> f{};
            Conta(a, inizio, fine, w, f);
            for (int p = 1; p <= 5; ++p) g.valore[(w - 1) * 5 + p] = f[g.valore[(w - 1) * 5 + p]];
        }
        Estremi(g, 55);
        return g;
    }
    // For each row, the same number of draws as the period is counted, ending at that row's draw
    // and clipped at draw 1: a period of 100..199 gives l = 100, so a row at draw 60 counts draws
    // 1..60.
    const std::int32_t l = fine - inizio + 1;
    for (int r = 0; r <= 9; ++r) {
        std::array<std::int64_t, 91> f{};
        Conta(a, std::max(1, mostrate[r] - l + 1), mostrate[r], ruota, f);
        for (int p = 1; p <= 5; ++p) g.valore[r * 5 + p] = f[g.valore[r * 5 + p]];
    }
    Estremi(g, 50);
    return g;
}

} // namespace Riferimento
