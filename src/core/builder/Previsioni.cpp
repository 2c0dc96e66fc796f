/*
 * Computes, in one pass over the archive, how often and how late each number and each ambo has
 * come out on the chosen play wheels, then turns those tables into the four text columns of a
 * forecast. RuoteStatistiche turns the ticked boxes into wheel flags. CalcolaRitardiFrequenze
 * fills a StatisticheRitardi from those flags and the period. ColonneStatistiche reads that table
 * for a forecast whose numbers NumeriPrevisione parses from its list text. The remaining helpers
 * build the window's wheel tag and its caption.
 */
#include "core/builder/Previsioni.h"

#include <algorithm>
#include <cctype>

#include "core/base/Formato.h"

namespace Costruttore {

namespace {

// The first appearance sets the maximum delay to the draws since the first record;
// a later one raises it to the gap since the last appearance.
inline void Uscita(std::int32_t& ultima, std::int32_t& massimo, std::int32_t r)
{
    // With the first record at 3914, a first appearance at 3920 gives 6, and a second one at 3930
    // gives max(6, 3930 - 3920 - 1) = 9; an ultima of 0 marks a number not yet seen.
    if (ultima == 0) massimo = r - PrimoRecordStatistiche;
    else massimo = std::max(massimo, r - ultima - 1);
    ultima = r;
}

std::string Chiocciole4(std::int32_t n) { return Formato::Chiocciole(std::to_string(n), 4); }

// frequency / draws of the period x delay, "0.00"; empty without draws.
std::string IndiceConvenienza(std::int32_t frequenza, std::int32_t estrazioni, std::int32_t ritardo)
{
    if (estrazioni == 0) return "";
    // For example, 12 outings in 600 draws with a delay of 50 gives 12 / 600 × 50 = 1.00; the cast
    // keeps the division from truncating to 0.
    return Formato::Decimale(static_cast<double>(frequenza) / estrazioni * ritardo, 1, 2);
}

int ValoreParte(const std::string& parte)
{
    std::size_t i = 0;
    while (i < parte.size() && parte[i] == ' ') ++i;
    int n = 0;
    // Digits are read from the first non-blank character, and the first other character ends the
    // part, so " 2" reads 2 while "" or "x" reads 0.
    for (; i < parte.size() && std::isdigit(static_cast<unsigned char>(parte[i])); ++i) {
        n = n * 10 + (parte[i] - '0');
        // Accumulation stops past a million so a long run of digits cannot overflow int; the value
        // is then outside 1..90, and ColonneStatistiche gives empty columns for it.
        if (n > 1000000) break;
    }
    return n;
}

} // namespace

int RuoteStatistiche(const std::array<bool, 12>& caselle, std::array<bool, 12>& ruote)
{
    // Box 0 stands for wheels 1..10; wheel 11 joins only when its own box is also ticked, so the
    // count is 10 or 11.
    if (caselle[0]) {
        for (int w = 1; w <= 10; ++w) ruote[static_cast<std::size_t>(w)] = true;
        if (!caselle[11]) return 10;
        ruote[11] = true;
        return 11;
    }
    // Otherwise each ticked box 1..11 sets its own wheel, and box 0 is not looked at.
    int conta = 0;
    for (std::size_t w = 1; w <= 11; ++w)
        if (caselle[w]) ruote[w] = true, ++conta;
    return conta;
}

StatisticheRitardi CalcolaRitardiFrequenze(const Archivi::ArchivioLotto& archivio, const std::array<bool, 12>& ruote,
                                           std::int32_t prima, std::int32_t ultima)
{
    StatisticheRitardi s;
    const std::int32_t numero = archivio.Numero();
    // Records past the archive's end are never read, even when ultima is larger.
    const std::int32_t fine = std::min(ultima, numero);
    // Every record from PrimoRecordStatistiche is scanned so that the maximum and last-appearance
    // values cover the whole history, while frequencies and EstrazioniPeriodo count only the
    // records from prima on.
    for (std::int32_t r = PrimoRecordStatistiche; r <= fine; ++r) {
        const auto& rec = archivio.Leggi(r);
        const bool periodo = r >= prima;
        if (periodo) ++s.EstrazioniPeriodo;
        for (int w = 1; w <= 11; ++w) {
            if (!ruote[static_cast<std::size_t>(w)]) continue;
            // A record keeps five numbers per wheel in wheel order, so wheel 1 sits at 0..4 and
            // wheel 11 at 50..54.
            const std::uint8_t* n = &rec.Ruote[static_cast<std::size_t>((w - 1) * 5)];
            for (int p = 0; p < 5; ++p) {
                if (periodo) ++s.FrequenzaNumero[n[p]];
                Uscita(s.UltimaUscitaNumero[n[p]], s.RitardoMassimoNumero[n[p]], r);
            }
            // Each of a wheel's ten position pairs is counted under both orders, a + 91 b and b +
            // 91 a, so a later lookup finds the same values whichever number comes first.
            for (int p1 = 0; p1 < 4; ++p1)
                for (int p2 = p1 + 1; p2 < 5; ++p2)
                    for (const std::size_t c : {StatisticheRitardi::Ambo(n[p1], n[p2]), StatisticheRitardi::Ambo(n[p2], n[p1])}) {
                        if (periodo) ++s.FrequenzaAmbo[c];
                        Uscita(s.UltimaUscitaAmbo[c], s.RitardoMassimoAmbo[c], r);
                    }
        }
    }
    // The current delay runs from the last appearance to the archive's last draw, e.g. 10000 -
    // 9990 = 10; a number never seen gets the archive size less the draws of the period.
    for (int n = 1; n <= 90; ++n)
        s.RitardoNumero[static_cast<std::size_t>(n)] =
            s.UltimaUscitaNumero[static_cast<std::size_t>(n)] == 0 ? numero - s.EstrazioniPeriodo
                                                                   : numero - s.UltimaUscitaNumero[static_cast<std::size_t>(n)];
    for (int a = 1; a <= 89; ++a)
        for (int b = a + 1; b <= 90; ++b) {
            const std::int32_t ultimaAmbo = s.UltimaUscitaAmbo[StatisticheRitardi::Ambo(a, b)];
            // An ambo never seen takes the period's draw count as its delay, and the value is
            // written under both orders.
            const std::int32_t ritardo = ultimaAmbo == 0 ? s.EstrazioniPeriodo : numero - ultimaAmbo;
            s.RitardoAmbo[StatisticheRitardi::Ambo(a, b)] = s.RitardoAmbo[StatisticheRitardi::Ambo(b, a)] = ritardo;
        }
    return s;
}

std::vector<int> NumeriPrevisione(const std::string& previsione)
{
    std::vector<int> numeri;
    // An empty text gives no numbers rather than a single 0 part.
    if (previsione.empty()) return numeri;
    std::size_t da = 0;
    for (;;) {
        const std::size_t a = previsione.find('-', da);
        // Each part runs up to the next "-" or the end: "20- 2-45" gives 20, 2, 45, and "5-" gives
        // 5 and 0.
        numeri.push_back(ValoreParte(previsione.substr(da, a == std::string::npos ? std::string::npos : a - da)));
        if (a == std::string::npos) break;
        da = a + 1;
    }
    // "20-0-45" becomes 20, 45 and is read as an ambo; a two-part text keeps its zeros, and the
    // range check of ColonneStatistiche then refuses it.
    if (numeri.size() == 3) numeri.erase(std::remove(numeri.begin(), numeri.end(), 0), numeri.end());
    return numeri;
}

std::array<std::string, 4> ColonneStatistiche(const std::string& previsione, const StatisticheRitardi& s,
                                              int tipoRicerca, int sorte)
{
    const std::array<std::string, 4> nonDisponibile{"N.D.", "N.D.", "N.D.", ""};
    // Search type 3 has no statistics: three "N.D." and an empty index.
    if (tipoRicerca == 3) return nonDisponibile;
    const std::vector<int> numeri = NumeriPrevisione(previsione);
    // Any number outside 1..90, such as the 0 from an empty part, gives four empty columns.
    for (int n : numeri)
        if (n < 1 || n > 90) return {};
    const std::int32_t estrazioni = s.EstrazioniPeriodo;
    switch (numeri.size()) {
    case 1: {
        const auto n = static_cast<std::size_t>(numeri[0]);
        return {Chiocciole4(s.RitardoNumero[n]), Chiocciole4(s.RitardoMassimoNumero[n]),
                Chiocciole4(s.FrequenzaNumero[n]), IndiceConvenienza(s.FrequenzaNumero[n], estrazioni, s.RitardoNumero[n])};
    }
    case 2: {
        const std::size_t c = StatisticheRitardi::Ambo(numeri[0], numeri[1]);
        return {Chiocciole4(s.RitardoAmbo[c]), Chiocciole4(s.RitardoMassimoAmbo[c]), Chiocciole4(s.FrequenzaAmbo[c]),
                IndiceConvenienza(s.FrequenzaAmbo[c], estrazioni, s.RitardoAmbo[c])};
    }
    case 3: {
        if (sorte == 3 && tipoRicerca == 4) return nonDisponibile;
        // A terzina is rated by its three ambi: the smallest current delay, the smallest maximum
        // delay and the sum of their frequencies.
        const std::size_t ambi[] = {StatisticheRitardi::Ambo(numeri[0], numeri[1]),
                                    StatisticheRitardi::Ambo(numeri[0], numeri[2]),
                                    StatisticheRitardi::Ambo(numeri[1], numeri[2])};
        std::int32_t ritardo = s.RitardoAmbo[ambi[0]], massimo = s.RitardoMassimoAmbo[ambi[0]], frequenza = 0;
        for (std::size_t c : ambi) {
            ritardo = std::min(ritardo, s.RitardoAmbo[c]);
            massimo = std::min(massimo, s.RitardoMassimoAmbo[c]);
            frequenza += s.FrequenzaAmbo[c];
        }
        // When none of the three ambi has come out, the index reads "N.D." instead of 0.00.
        return {Chiocciole4(ritardo), Chiocciole4(massimo), Chiocciole4(frequenza),
                frequenza == 0 ? "N.D." : IndiceConvenienza(frequenza, estrazioni, ritardo)};
    }
    // No numbers, or more than three, give four empty columns.
    default:
        return {};
    }
}

std::string SigleRuoteGioco(const std::array<bool, 12>& caselle, const std::array<std::string, 12>& sigle)
{
    std::string t;
    // Box 0 is included as well, so its code appears alongside any other ticked box.
    for (std::size_t w = 0; w < 12; ++w)
        if (caselle[w]) t += "_" + sigle[w];
    return t;
}

std::string TitoloPrevisioni(const std::string& tipoRicerca, int posizione, int sorte)
{
    std::string t = "Calcolo previsioni degli algoritmi selezionati: " + tipoRicerca;
    // At position 4 of the search list the sorte is named: " (ambi)" for sorte 2 and " (terni)"
    // for any other value.
    if (posizione == 4) t += sorte == 2 ? " (ambi)" : " (terni)";
    return t;
}

} // namespace Costruttore
