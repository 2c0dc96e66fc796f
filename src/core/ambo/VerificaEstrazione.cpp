/*
 * Builds the list for one draw check and marks its extremes. For each chosen wheel,
 * VerificaEstrazione adds a group row, then ten rows, one for each pair or triple of positions in
 * the shown draw. Each row sums the RitardoNumero delays of its numbers, each found by its own
 * backward scan of the archive from the examined draw. SegnaEstremi is a separate pass over the
 * finished list, and RuoteDaCaselle turns the window's boxes into the wheel choice.
 */
#include "core/ambo/VerificaEstrazione.h"

#include <algorithm>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"

namespace mAmboEnucleato {

namespace {

// Positions 1..5 within a wheel. With (w - 1) * 5 + p they index Numeri 1..55; for example, wheel
// 3, position 2 reads Numeri[12].
constexpr int PosizioniAmbi[10][2] = {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}};
constexpr int PosizioniTerni[10][3] = {{1, 2, 3}, {1, 2, 4}, {1, 2, 5}, {1, 3, 4}, {1, 3, 5},
                                       {1, 4, 5}, {2, 3, 4}, {2, 3, 5}, {2, 4, 5}, {3, 4, 5}};

std::string Chiocciole(long n, int larghezza) { return Formato::Chiocciole(std::to_string(n), larghezza); }

} // namespace

std::array<bool, 12> RuoteDaCaselle(const std::array<bool, 12>& caselle)
{
    std::array<bool, 12> r{};
    for (int w = 1; w <= 11; ++w) r[static_cast<std::size_t>(w)] = caselle[static_cast<std::size_t>(w)];
    // Box 0 adds wheels 1..10 on top of the single boxes. Wheel 11 is chosen only by its own box.
    if (caselle[0])
        for (int w = 1; w <= 10; ++w) r[static_cast<std::size_t>(w)] = true;
    return r;
}

std::int32_t RitardoNumero(const Archivi::ArchivioLotto& archivio, std::int32_t primaEstrazioneRuota, int x, int w,
                           std::int32_t R)
{
    std::int32_t ritardo = 0;
    const std::int32_t limite = std::max<std::int32_t>(1, primaEstrazioneRuota);
    // The scan starts at the record before R, clamped to the archive's last record, and goes back
    // to the wheel's first record, but no lower than 1.
    for (std::int32_t r = std::min(R - 1, archivio.Numero()); r >= limite; --r) {
        const auto& rec = archivio.Leggi(r);
        for (int p = 1; p <= 5; ++p)
            if (rec.Numero(w, p) > 0 && rec.Numero(w, p) == x) return ritardo;
        // A record counts only when the wheel has a fifth number, that is, when the wheel was
        // drawn. For example, if x came out at R - 4 and every record between holds the wheel, the
        // result is 3.
        if (rec.Numero(w, 5) > 0) ++ritardo;
    }
    return ritardo;
}

std::vector<RigaVerifica> VerificaEstrazione(const Archivi::ArchivioLotto& archivio,
                                             const std::array<std::int32_t, 12>& primaEstrazione, const DatiVerifica& d)
{
    std::vector<RigaVerifica> righe;
    std::int32_t gruppo = 0;
    const int quanti = d.Terni ? 3 : 2;
    for (int w = 1; w <= 11; ++w) {
        if (!d.Ruote[static_cast<std::size_t>(w)]) continue;
        RigaVerifica testa;
        testa.P = Chiocciole(gruppo, 7);
        testa.Gruppo = gruppo;
        righe.push_back(testa);
        ++gruppo;
        for (int c = 0; c < 10; ++c) {
            RigaVerifica r;
            r.Ruota = w;
            r.Progressivo = c + 1;
            r.Gruppo = gruppo;
            r.Descrizione = Lotto::SigleRuote[static_cast<std::size_t>(w)] + "  ";
            for (int k = 0; k < quanti; ++k) {
                const int p = d.Terni ? PosizioniTerni[c][k] : PosizioniAmbi[c][k];
                const int n = d.Numeri[static_cast<std::size_t>((w - 1) * 5 + p)];
                r.Descrizione += (k ? "-" : " ") + Chiocciole(n, 2);
                // Each number of a row causes its own backward scan, so one row costs two or three
                // scans.
                r.SommaRitardi += RitardoNumero(archivio, primaEstrazione[static_cast<std::size_t>(w)], n, w, d.Estrazione);
            }
            r.Prog = Chiocciole(c + 1, 2);
            r.Data = d.Data;
            r.Somma = Chiocciole(r.SommaRitardi, 5);
            r.P = Chiocciole(gruppo, 7);
            r.R = Formato::Zeri(w, 2);
            righe.push_back(std::move(r));
        }
    }
    return righe;
}

void SegnaEstremi(std::vector<RigaVerifica>& righe)
{
    std::array<std::int32_t, 12> minimo, massimo;
    minimo.fill(1000);
    massimo.fill(0);
    for (const auto& r : righe) {
        if (r.Ruota < 1 || r.Ruota > 11) continue;
        auto& mn = minimo[static_cast<std::size_t>(r.Ruota)];
        auto& mx = massimo[static_cast<std::size_t>(r.Ruota)];
        // The group rows are skipped, and each wheel keeps its smallest and largest sum. A sum
        // above 1000 never lowers the minimum from its starting value.
        if (r.SommaRitardi <= mn) mn = r.SommaRitardi;
        if (r.SommaRitardi >= mx) mx = r.SommaRitardi;
    }
    std::int32_t minimoLista = 1000, massimoLista = 0;
    for (int w = 1; w <= 11; ++w) {
        // Wheels with no rows keep 1000 and 0, which leave the list's minimum and maximum
        // unchanged.
        minimoLista = std::min(minimoLista, minimo[static_cast<std::size_t>(w)]);
        massimoLista = std::max(massimoLista, massimo[static_cast<std::size_t>(w)]);
    }
    for (auto& r : righe) {
        if (r.Ruota < 1 || r.Ruota > 11) continue;
        r.Note = " ";
        // Later marks override earlier ones: a wheel maximum overrides a wheel minimum, and the
        // list marks override both. Minimum-absolute is chosen over maximum-absolute when the two
        // are equal.
        if (r.SommaRitardi == minimo[static_cast<std::size_t>(r.Ruota)]) r.Note = MinRuota;
        if (r.SommaRitardi == massimo[static_cast<std::size_t>(r.Ruota)]) r.Note = MaxRuota;
        if (r.SommaRitardi == minimoLista)
            r.Note = MinAssoluto;
        else if (r.SommaRitardi == massimoLista)
            r.Note = MaxAssoluto;
    }
}

} // namespace mAmboEnucleato
