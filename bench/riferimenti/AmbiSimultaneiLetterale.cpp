/*
 * For every ambo a-b from 1-2 to 89-90 in turn, clears one heap-held set of pair tables and makes
 * three passes over records Inizio..Fine on the chosen wheels. Pass one finds each wheel where
 * both a and b come out and counts the three ambi of the other three numbers. Pass two counts the
 * overall and per-wheel frequency of every ambo with such a count. Pass three tracks delays only
 * for ambi whose count equals the largest. When that largest count is at least 2, those ambi
 * become rows. Row numbers run across all ambi, and only passes one and two apply the
 * restrictions.
 */
#include "riferimenti/AmbiSimultaneiLetterale.h"

#include <cstring>
#include <string>
#include <vector>

#include "core/app/Lotto.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/base/modSort.h"

namespace Riferimento {

namespace {

struct Tavole {
    std::int32_t Abbinamenti[91][91];
    std::int32_t UltimaSimultanea[91][91];
    std::int32_t Frequenze[91][91];
    std::int32_t FrequenzeRuota[91][91][12];
    std::int32_t UltimaUscita[91][91];
    std::int32_t Ritardi[91][91];
    std::int32_t RitardiMassimi[91][91];
};

} // namespace

Quaterna::EsitoTutti StatisticaTuttiGliAmbiLetterale(const Quaterna::ParametriQuaterna& p)
{
    const auto& archivio = Archivi::ArchivioEstrazioni();
    auto t = std::make_unique<Tavole>();
    Quaterna::EsitoTutti esito;
    std::int32_t estrazioniAnalizzate = 0;
    std::int32_t contatore = 0;
    std::int32_t numeroRiga = 0;
    // The restriction check gets the record's first eight date characters and its weekday
    // character.
    const auto passa = [](const Archivi::RecordEstrazione& e) {
        return modSettaggi::RispettaRestrizioni(std::string(e.Data.data(), 8), std::string(1, e.GiornoSettimana));
    };
    for (int a = 1; a <= 89; ++a) {
        for (int b = a + 1; b <= 90; ++b) {
            // Clearing everything for each ambo keeps one ambo's counts out of the next.
            std::memset(t.get(), 0, sizeof(Tavole));
            ++contatore;
            // Pass 1: simultaneous outings.
            for (std::int32_t r = p.Inizio; r <= p.Fine; ++r) {
                const auto& e = archivio.Leggi(r);
                if (!passa(e)) continue;
                bool contata = false;
                for (int w = 1; w <= 11; ++w) {
                    if (!p.Ruote[static_cast<std::size_t>(w)]) continue;
                    bool posizioni[6] = {};
                    int conta = 0;
                    bool vuota = false;
                    for (int q = 1; q <= 5; ++q) {
                        const int x = e.Numero(w, q);
                        if (x < 1) {
                            vuota = true;
                            break;
                        }
                        // Analysed draws are counted only while the first ambo is processed, once
                        // per record where some chosen wheel has a first number of at least 1.
                        if (contatore == 1 && !contata) {
                            contata = true;
                            ++estrazioniAnalizzate;
                        }
                        if (x == a || x == b) {
                            posizioni[q] = true;
                            ++conta;
                        }
                    }
                    // A wheel with a missing number, or where a and b do not both appear, adds
                    // nothing.
                    if (vuota || conta < 2) continue;
                    ++t->Abbinamenti[a][b];
                    // altri uses indices 1..3. For draw 3 12 27 40 88 with a = 12 and b = 40, the
                    // sorted 3 27 88 gives the pairs 3-27, 3-88 and 27-88. Going forward,
                    // UltimaSimultanea ends on the latest record.
                    std::vector<std::int16_t> altri(4, 0);
                    int m = 0;
                    for (int q = 1; q <= 5; ++q)
                        if (!posizioni[q]) altri[static_cast<std::size_t>(++m)] = static_cast<std::int16_t>(e.Numero(w, q));
                    modSort::QuickSortInteger(altri, 1, 3);
                    const int coppie[3][2] = {{1, 2}, {1, 3}, {2, 3}};
                    for (const auto& c : coppie) {
                        const int x = altri[static_cast<std::size_t>(c[0])], y = altri[static_cast<std::size_t>(c[1])];
                        ++t->Abbinamenti[x][y];
                        t->UltimaSimultanea[x][y] = r;
                    }
                }
            }
            // Pass 2: frequencies.
            std::vector<std::int16_t> cinquina(6, 0);
            // Fills cinquina[1..5] sorted, and returns false at the first number below 1 so the
            // caller skips that wheel.
            const auto leggi = [&](const Archivi::RecordEstrazione& e, int w) {
                for (int q = 1; q <= 5; ++q) {
                    const int x = e.Numero(w, q);
                    if (x < 1) return false;
                    cinquina[static_cast<std::size_t>(q)] = static_cast<std::int16_t>(x);
                }
                modSort::QuickSortInteger(cinquina, 1, 5);
                return true;
            };
            for (std::int32_t r = p.Fine; r >= p.Inizio; --r) {
                const auto& e = archivio.Leggi(r);
                if (!passa(e)) continue;
                for (int w = 1; w <= 11; ++w) {
                    if (!p.Ruote[static_cast<std::size_t>(w)] || !leggi(e, w)) continue;
                    for (int i = 1; i <= 4; ++i)
                        for (int j = i + 1; j <= 5; ++j) {
                            const int x = cinquina[static_cast<std::size_t>(i)], y = cinquina[static_cast<std::size_t>(j)];
                            if (t->Abbinamenti[x][y] > 0) {
                                ++t->Frequenze[x][y];
                                ++t->FrequenzeRuota[x][y][w];
                            }
                        }
                }
            }
            // The largest count, and the delays' starting point.
            std::int32_t massimo = 0;
            for (int i = 1; i <= 89; ++i)
                for (int j = i + 1; j <= 90; ++j) {
                    if (i != a && j != b && t->Abbinamenti[i][j] > massimo) massimo = t->Abbinamenti[i][j];
                    t->UltimaUscita[i][j] = p.Inizio;
                }
            // Pass 3: delays over every draw.
            for (std::int32_t r = p.Inizio; r <= p.Fine; ++r) {
                const auto& e = archivio.Leggi(r);
                for (int w = 1; w <= 11; ++w) {
                    if (!p.Ruote[static_cast<std::size_t>(w)] || !leggi(e, w)) continue;
                    for (int i = 1; i <= 4; ++i)
                        for (int j = i + 1; j <= 5; ++j) {
                            const int x = cinquina[static_cast<std::size_t>(i)], y = cinquina[static_cast<std::size_t>(j)];
                            if (t->Abbinamenti[x][y] != massimo) continue;
                            // The delay is the gap between outings. With a last outing at 100 and
                            // a new one at 105 it is 4.
                            t->Ritardi[x][y] = r - t->UltimaUscita[x][y] - 1;
                            t->UltimaUscita[x][y] = r;
                            if (t->RitardiMassimi[x][y] < t->Ritardi[x][y]) t->RitardiMassimi[x][y] = t->Ritardi[x][y];
                        }
                }
            }
            for (int i = 1; i <= 89; ++i)
                for (int j = i + 1; j <= 90; ++j) {
                    // The closing delay has no -1. With Fine = 120 and a last outing at 105 it is
                    // 15.
                    t->Ritardi[i][j] = p.Fine - t->UltimaUscita[i][j];
                    if (t->RitardiMassimi[i][j] < t->Ritardi[i][j]) t->RitardiMassimi[i][j] = t->Ritardi[i][j];
                }
            // Listing.
            if (massimo < 2) continue;
            bool primo = true;
            for (int i = 1; i <= 89; ++i)
                for (int j = i + 1; j <= 90; ++j) {
                    if (i == a || j == b || t->Abbinamenti[i][j] != massimo) continue;
                    Quaterna::RigaTutti riga;
                    riga.A = static_cast<std::uint8_t>(i);
                    riga.B = static_cast<std::uint8_t>(j);
                    riga.AmboA = static_cast<std::uint8_t>(a);
                    riga.AmboB = static_cast<std::uint8_t>(b);
                    // Only the first row listed for each ambo carries Primo.
                    riga.Primo = primo;
                    primo = false;
                    riga.Abbinamenti = t->Abbinamenti[i][j];
                    riga.Ritardo = t->Ritardi[i][j];
                    riga.RitardoMassimo = t->RitardiMassimi[i][j];
                    riga.Frequenza = t->Frequenze[i][j];
                    // IC = frequency / analysed draws * delay. For example, 30 / 1000 * 15 = 0.45.
                    riga.IC = static_cast<double>(t->Frequenze[i][j]) / static_cast<double>(estrazioniAnalizzate) *
                              static_cast<double>(t->Ritardi[i][j]);
                    std::vector<std::string> righeRuote(12);
                    for (int w = 1; w <= 11; ++w)
                        righeRuote[static_cast<std::size_t>(w)] =
                            Formato::Chiocciole(std::to_string(t->FrequenzeRuota[i][j][w]), 5) + Formato::Zeri(w, 2);
                    // The texts join a five-character count with a two-digit wheel. After the
                    // string sort of entries 1..11, entry 11 holds the winning key, and its two
                    // parts are read back below.
                    modSort::QuickSortString(righeRuote, 1, 11);
                    const std::string& chiave = righeRuote[11];
                    riga.ConteggioMigliore = std::stoi(chiave.substr(0, 5));
                    riga.RuotaMigliore = static_cast<std::uint8_t>(std::stoi(chiave.substr(5, 2)));
                    // Listed pairs always have a count of at least 2 from pass one, so their last
                    // simultaneous record has been set.
                    riga.RSimultaneo = p.Fine - t->UltimaSimultanea[i][j];
                    riga.Numero = ++numeroRiga;
                    esito.Righe.push_back(riga);
                }
        }
    }
    esito.EstrazioniAnalizzate = estrazioniAnalizzate;
    // contatore ends at 4005, one for each ambo.
    esito.AmbiAnalizzati = contatore;
    return esito;
}

} // namespace Riferimento
