/*
 * Moves the capogioco panel between draws and counts the numbers paired with an ambata's
 * capogioco. IndiceCorrisponde is the single monthly-index test; the three walks apply it to draw
 * numbers between draw 18 and the archive's last. CalcolaAbbinati first checks the code against
 * the ambata layout for its spia kind. It then scans back from the chosen draw for spia
 * occurrences on the search wheels and tallies the numbers drawn beside the capogioco on the play
 * wheels. Finally it lists the tally as percentages, most frequent first.
 */
#include "core/builder/Abbinamenti.h"

#include <algorithm>

#include "core/base/Formato.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "core/builder/Valutazione.h"

namespace Costruttore {

bool IndiceCorrisponde(const IndiciMensili& indici, int indiceScelto, std::int32_t d)
{
    if (indiceScelto == 22) return true;
    if (indiceScelto == 0) return indici.Ultima(d);
    return indici.Indice(d) == indiceScelto;
}

std::optional<std::int32_t> AssestaAbbinamenti(const IndiciMensili& indici, int indiceScelto, std::int32_t d)
{
    // Each draw is tested before the bound, so d or draw 18 is returned when it matches; from 20,
    // with none of 20, 19 and 18 matching, the result is nullopt.
    while (!IndiceCorrisponde(indici, indiceScelto, d)) {
        if (d <= PrimaEstrazioneAbbinamenti) return std::nullopt;
        --d;
    }
    return d;
}

std::optional<std::int32_t> EstrazionePrecedente(const IndiciMensili& indici, int indiceScelto, bool sincronizza,
                                                 std::int32_t d)
{
    if (d <= PrimaEstrazioneAbbinamenti) return std::nullopt;
    --d;
    // With sincronizza the walk goes on from d - 1, which may itself be returned.
    if (!sincronizza) return d;
    return AssestaAbbinamenti(indici, indiceScelto, d);
}

std::optional<std::int32_t> EstrazioneSuccessiva(const IndiciMensili& indici, int indiceScelto, bool sincronizza,
                                                 std::int32_t d, std::int32_t ultima)
{
    if (d >= ultima) return std::nullopt;
    ++d;
    // Draw ultima is tested before the bound ends the walk: from ultima - 2, with only ultima
    // matching, the result is ultima.
    while (sincronizza && !IndiceCorrisponde(indici, indiceScelto, d)) {
        if (d >= ultima) return std::nullopt;
        ++d;
    }
    return d;
}

namespace {

// The spia of the code on the five numbers of one wheel. A wheel without numbers has no spia.
bool SpiaSullaRuota(const std::uint8_t* n, const PartiCodice& parti, TipoSpia tipoSpia)
{
    if (n[0] == 0) return false;
    const bool ambo = tipoSpia == TipoSpia::Ambo;
    // Sum and difference spias ignore the mask and try each of the ten pairs of the five numbers.
    if (tipoSpia == TipoSpia::Somma || tipoSpia == TipoSpia::Differenza) {
        for (int p = 0; p < 5; ++p)
            for (int q = p + 1; q < 5; ++q) {
                const auto x = tipoSpia == TipoSpia::Somma ? SommaFuori90(n[p], n[q]) : DifferenzaFuori90(n[p], n[q]);
                if (x == parti.Spia) return true;
            }
        return false;
    }
    // Only masked, non-empty positions count; an ambo needs exactly two of them to hold Spia or
    // Spia2, and a number needs one holding Spia.
    int trovate = 0;
    for (std::size_t p = 0; p < 5; ++p) {
        if (!parti.Maschera[p] || n[p] == 0) continue;
        if (n[p] == parti.Spia || (ambo && n[p] == parti.Spia2)) ++trovate;
    }
    return ambo ? trovate == 2 : trovate > 0;
}

} // namespace

RisultatoAbbinati CalcolaAbbinati(const EstrazioniCaricate& caricate, const IndiciMensili& indici,
                                  const OpzioniAbbinati& o)
{
    RisultatoAbbinati r;
    const std::string& codice = o.Codice;
    // Thirteen characters is the shortest ambata layout, so any shorter code is refused before its
    // form is chosen.
    if (codice.size() < 13) {
        r.Rifiuto = MsgAbbinamentiSenzaCapogioco;
        return r;
    }
    const FormaCodice forma = FormaPer(TipoRicerca::Ambate, o.TipoSpia);
    if (static_cast<int>(codice.size()) != Layout(forma).Lunghezza) {
        r.Rifiuto = MsgCapogiocoMancante;
        return r;
    }
    const PartiCodice parti = LeggiCodice(forma, codice);
    if (parti.Spia == 0 && o.TipoSpia != TipoSpia::Ambo) {
        r.Rifiuto = MsgAbbinatiImpossibili;
        return r;
    }

    std::int32_t fmax = 0;
    int occorrenze = 0;
    // The limit of ten is tested only between draws, so a draw with the spia on several search
    // wheels adds one occurrence for each wheel. The count can therefore pass ten, and Occorrenze
    // can repeat a draw.
    for (std::int32_t d = o.Estrazione; d >= 100 && occorrenze < 10; --d) {
        if (!caricate.Valida(d) || !IndiceCorrisponde(indici, o.IndiceMensileScelto, d)) continue;
        const std::uint8_t* riga = caricate.Riga(d);
        for (int w = 1; w <= 11; ++w) {
            if (!o.RuoteRicerca[static_cast<std::size_t>(w)] || !SpiaSullaRuota(riga + (w - 1) * 5, parti, o.TipoSpia))
                continue;
            ++occorrenze;
            r.Occorrenze.push_back(d);
            std::int32_t e = d;
            auto g = CalcolaCapogioco(codice, e, caricate);
            if (!g.Messaggio.empty() &&
                std::find(r.Messaggi.begin(), r.Messaggi.end(), g.Messaggio) == r.Messaggi.end())
                r.Messaggi.push_back(g.Messaggio);
            // A refused code gives 0, which is no number and never stands on a wheel.
            if (g.Numero < 1 || g.Numero > 90) continue;
            for (int v = 1; v <= 11; ++v) {
                if (!o.RuoteGioco[static_cast<std::size_t>(v)]) continue;
                // The sum is taken in 64 bits. Example: d 500, Colpi 3, UltimaArchivio 501 checks
                // only draw 501.
                const auto fine = std::min<std::int64_t>(std::int64_t{d} + o.Colpi, o.UltimaArchivio);
                for (std::int32_t k = d + 1; k <= fine; ++k) {
                    const std::uint8_t* n = caricate.Riga(k) + (v - 1) * 5;
                    const auto volte = std::count(n, n + 5, static_cast<std::uint8_t>(g.Numero));
                    if (volte == 0) continue;
                    r.Apparizioni += static_cast<std::int32_t>(volte);
                    // Every number on a row holding the capogioco gains one, the capogioco
                    // included, and fmax keeps the highest count for the listing.
                    for (int p = 0; p < 5; ++p) fmax = std::max(fmax, ++r.Frequenze[n[p]]);
                }
            }
        }
    }

    // Ties list in ascending number order; the walk stops at Quanti lines.
    for (std::int32_t f = fmax; f >= 1 && static_cast<int>(r.Righe.size()) < o.Quanti; --f)
        for (int n = 1; n <= 90 && static_cast<int>(r.Righe.size()) < o.Quanti; ++n) {
            if (n == o.Capogioco || r.Frequenze[static_cast<std::size_t>(n)] != f) continue;
            // Apparizioni is at least 1 here, because a frequency rises only on a row that added
            // to it; f 3 over 12 appearances gives 25.0.
            const double quota = static_cast<double>(f) * 100.0 / r.Apparizioni;
            r.Righe.push_back(Formato::Chiocciole(Formato::Decimale(quota, 1, 1), 5) + "%  n. " +
                              Formato::Chiocciole(std::to_string(n), 4));
        }
    return r;
}

} // namespace Costruttore
