/*
 * Builds synthetic weekly Lotto and twice-weekly SuperEnalotto draws and the raw archive bytes
 * they turn into. Update files are cut from those bytes record by record. The Lotto bytes follow
 * the same year-numbering rule as the program-folder builder, so both produce equal files.
 */
#include "support/AggiornamentiDiProva.h"

#include <cstring>

#include "core/base/Calendario.h"

namespace Prova {

std::vector<Estrazione> Settimanali(const std::string& primo, int n)
{
    // `primo` must parse as a date, since the result is dereferenced without a check.
    const auto d0 = *Calendario::Leggi(primo);
    std::vector<Estrazione> e;
    e.reserve(static_cast<std::size_t>(n));
    // Draw i falls 7·i days after `primo` and uses the sample wheels seeded with i, so every draw
    // has different numbers.
    for (int i = 0; i < n; ++i) e.push_back({d0.Aggiungi(7 * i).Testo(), RuoteCampione(i)});
    return e;
}

std::vector<Estrazione> Primi(const std::vector<Estrazione>& tutte, std::size_t n)
{
    // `n` must not exceed `tutte.size()`.
    return {tutte.begin(), tutte.begin() + static_cast<std::ptrdiff_t>(n)};
}

ByteArchivio BytesLotto(const std::vector<Estrazione>& estrazioni)
{
    // As CartellaProgramma::Lotto writes them, without touching the open archives.
    ByteArchivio b;
    int annoPrecedente = 0, numero = 0;
    for (std::size_t i = 0; i < estrazioni.size(); ++i) {
        const int anno = Calendario::Leggi(estrazioni[i].data)->anno;
        // The in-year number restarts at 1 whenever the year changes. Draws on 24/12/2024,
        // 31/12/2024 and 07/01/2025 get 1, 2, 1.
        numero = anno == annoPrecedente ? numero + 1 : 1;
        const auto r = CreaRecord(estrazioni[i], numero);
        b.estrazioni.append(reinterpret_cast<const char*>(&r), sizeof r);
        // Each year's first record adds a year entry pointing at its 1-based record position.
        if (r.NumeroAnno == 1) {
            const auto a = Archivi::RecordAnno::Crea(anno, static_cast<std::int32_t>(i + 1));
            b.anni.append(reinterpret_cast<const char*>(&a), sizeof a);
        }
        annoPrecedente = anno;
    }
    return b;
}

std::string RecordLotto(const std::string& archivio, int da, int a)
{
    // Records are 66 bytes each, so records 3..4 are bytes 132 to 263.
    return archivio.substr(static_cast<std::size_t>(da - 1) * 66, static_cast<std::size_t>(a - da + 1) * 66);
}

std::vector<Archivi::RecordSuperEnalotto> SuperSettimanali(const std::string& primo, int n)
{
    const auto d0 = *Calendario::Leggi(primo);
    std::vector<Archivi::RecordSuperEnalotto> r;
    int anno = 0, numero = 0;
    for (int i = 0; i < n; ++i) {
        // Even i falls at the start of week i/2 and odd i two days later: i = 0, 1, 2, 3 give days
        // 0, 2, 7, 9.
        const auto d = d0.Aggiungi(i / 2 * 7 + (i % 2) * 2);
        numero = d.anno == anno ? numero + 1 : 1;
        anno = d.anno;
        std::vector<int> sei;
        // For i = 0 the six numbers are 1, 14, 27, 40, 53, 66, the Jolly is 81 and the Superstar
        // is 1.
        for (int k = 0; k < 6; ++k) sei.push_back((i * 5 + k * 13) % 90 + 1);
        r.push_back(CreaRecordSuper(d.Testo(), sei, (i * 5 + 80) % 90 + 1, i % 90 + 1, numero));
    }
    return r;
}

std::string BytesSuper(const std::vector<Archivi::RecordSuperEnalotto>& records)
{
    std::string s;
    for (const auto& r : records) s.append(reinterpret_cast<const char*>(&r), sizeof r);
    return s;
}

} // namespace Prova
