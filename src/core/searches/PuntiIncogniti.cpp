/*
 * Computes the punti incogniti series of one wheel's cinquina, prepares what the window shows of a
 * draw, and checks a shown series against the draws after it. CalcolaSerie is the core.
 * MostraEstrazione reads a cinquina through CinquinaDi, runs the chain on it and colours repeated
 * series values. VerificaSerie gets the series and the two sums back from the window as values and
 * walks the archive forward from the shown record. Every step of the arithmetic goes through
 * RiduciFuori90, so each intermediate value stays in 1..90.
 */
#include "core/searches/PuntiIncogniti.h"

#include <limits>

#include "core/base/Formato.h"

namespace PuntiIncogniti {

// Indexed by wheel number 1..11, with index 0 standing for all wheels together.
const std::array<const char*, 12> Sigle = {"Tu", "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};
const std::array<const char*, 12> Nomi = {"Tutte",  "Bari",   "Cagliari", "Firenze", "Genova", "Milano",
                                          "Napoli", "Palermo", "Roma",    "Torino",  "Venezia", "Nazionale"};

// One heading per ColonnaVerifica column, in the enum's order.
const std::array<const char*, ColonneVerifica> TitoliVerifica = {"Colpo", "1°", "2°", "3°", "4°", "5°",
                                                                  "E",     "A",  "T",  "Es", "As"};

Serie CalcolaSerie(const Cinquina& n)
{
    const auto R = RiduciFuori90;
    const int n1 = n[0], n2 = n[1], n3 = n[2], n4 = n[3], n5 = n[4];
    Serie p{};
    // An empty first position gives eight zeros without running the chain.
    if (n1 == 0) return p;
    // Worked case 1-2-3-4-5: s 15, a 89, b 74, d 31, serie3 62, f 58, serie1 53, serie2 59. The
    // later steps give serie4 15 and serie5 80, and their total 269 reduces to 89, which equals a.
    // The result is 58, 53, 59, 62, 15, 80, 15, 89.
    const int s = R(n1 + n2 + n3 + n4 + n5);
    const int a = R(90 - n1);
    const int b = R(a - s);
    const int d = R(s - b);
    const int serie3 = R(n3 - d);
    const int f = R(serie3 - n4);
    const int serie1 = R(f - n5);
    const int serie2 = R(n1 + f);
    const int g = R(f + b);
    const int w2 = R(serie1 - n1 + s);
    const int w3 = R(w2 - n2 + serie2);
    const int w4 = R(w3 - n3 + serie3);
    const int h = R(w4 + w3 + w2 + a + s);
    const int w5 = R(g - h);
    const int i = R(w4 - w5);
    const int serie4 = R(n4 - i);
    const int j = R(w5 - a);
    const int serie5 = R(n5 - j);
    p = {f, serie1, serie2, serie3, serie4, serie5, s, R(serie1 + serie2 + serie3 + serie4 + serie5)};
    // The chain is kept only when the reduced total of the five series numbers equals a, R(90 −
    // n1). MostraEstrazione shows that same value as sommaIgnotaPreCalcolo. Otherwise all eight
    // values go back to zero.
    if (p[7] != a) p = Serie{};
    return p;
}

Cinquina CinquinaDi(const Archivi::RecordEstrazione& r, int ruota)
{
    Cinquina c{};
    // Position p of the wheel goes to index p − 1, which keeps draw order.
    for (int p = 1; p <= 5; ++p) c[static_cast<std::size_t>(p - 1)] = r.Numero(ruota, p);
    return c;
}

EstrazioneMostrata MostraEstrazione(const Archivi::RecordEstrazione& r, int ruota)
{
    EstrazioneMostrata m;
    m.estratti = CinquinaDi(r, ruota);
    // The same value as the chain's a, computed even when the chain is rejected.
    m.sommaIgnotaPreCalcolo = RiduciFuori90(90 - m.estratti[0]);
    m.serie = CalcolaSerie(m.estratti);
    for (std::size_t i = 0; i < 5; ++i) m.aspettoSerie[i] = {BluScuro, false};
    // serie[1..5] map to labels 0..4. Each pair of equal values marks both labels, so a value seen
    // three times marks all three. A rejected chain leaves five equal zeros, so all five labels
    // are marked.
    for (std::size_t i = 1; i <= 5; ++i)
        for (std::size_t j = 1; j < i; ++j)
            if (m.serie[i] == m.serie[j]) m.aspettoSerie[i - 1] = m.aspettoSerie[j - 1] = {RossoScuro, true};
    return m;
}

std::int64_t LeggiColpi(const std::string& testo)
{
    std::int64_t n = 0;
    for (char c : testo) {
        // Reading stops at the first non-digit: "12a" gives 12, and a leading blank or an empty
        // box gives 0.
        if (c < '0' || c > '9') break;
        // Once n passes a twentieth of the int64 maximum, the result saturates at the maximum
        // before n * 10 can overflow, and ColpiAmmessi then refuses it.
        if (n > std::numeric_limits<std::int64_t>::max() / 20) return std::numeric_limits<std::int64_t>::max();
        n = n * 10 + (c - '0');
    }
    return n;
}

bool ColpiAmmessi(std::int64_t colpi) { return colpi >= 1 && colpi <= 999; }

namespace {

// A count in two places, blank when 0.
std::string DueCifre(int v) { return v == 0 ? "  " : Formato::Chiocciole(std::to_string(v), 2); }

} // namespace

EsitoVerificaSerie VerificaSerie(const std::vector<Archivi::RecordEstrazione>& archivio, const OpzioniVerificaSerie& o)
{
    EsitoVerificaSerie esito;
    // A draw outside the archive (0: before its first) or a wheel outside 1..11 has no colpi
    // to verify: the sums below stay within range, the wheel within the draw's numbers.
    const auto n = static_cast<std::int64_t>(archivio.size());
    if (o.record < 0 || o.record > n || o.ruota < 1 || o.ruota > Archivi::NumeroRuote) return esito;
    std::array<int, 5> serie = o.serie;
    // A 0 in the series stops everything before the colpi are checked, so a wheel without numbers
    // keeps the list as it is even when the colpi box is bad. The earlier copy of a repeated value
    // becomes -1, which no drawn number equals, so each series value counts once per drawn number.
    for (std::size_t i = 0; i < 5; ++i) {
        if (serie[i] == 0) {
            esito.nienteDaFare = true;
            return esito;
        }
        for (std::size_t j = 0; j < i; ++j)
            if (serie[i] == serie[j]) serie[j] = -1;
    }
    const int se = o.sommaEstratti;
    // When the two sums coincide, Si becomes -1, so a number equal to both counts once in s.
    const int si = o.sommaIgnota == se ? -1 : o.sommaIgnota;
    if (!ColpiAmmessi(o.colpi)) {
        esito.rifiuto = MessaggioColpi;
        return esito;
    }
    std::array<std::int64_t, 5> totali{};
    const Aspetto verdeScuro{VerdeScuro, true};
    const std::int64_t record = o.record;
    // Starts at the draw after the shown one and covers at most colpi draws, stopping at the
    // archive's end. With record 0 the walk starts at the first draw.
    for (std::int64_t d = record + 1; d <= record + o.colpi && d <= n; ++d) {
        const auto& rec = archivio[static_cast<std::size_t>(d - 1)];
        RigaVerifica riga;
        int k = 0, s = 0;
        for (int p = 1; p <= 5; ++p) {
            const int x = rec.Numero(o.ruota, p);
            const auto c = static_cast<std::size_t>(V1 + p - 1);
            riga.celle[c] = Formato::Chiocciole(std::to_string(x), 2);
            if (x == se || x == si) {
                ++s;
                riga.aspetto[c] = {Verde, true};
            }
            // The series test runs after the sum test, so a number matching both is shown red.
            for (int v : serie)
                if (v == x) {
                    ++k;
                    riga.aspetto[c] = {Rosso, true};
                }
        }
        // A draw with no series number and no sum drawn gives no row.
        if (k == 0 && s == 0) continue;
        // For k = 3 this gives E 3, A 3, T 1.
        const auto eat = ConteggiSerie(k);
        riga.celle[VColpo] = Formato::Chiocciole(std::to_string(d - record), 3);
        riga.aspetto[VColpo] = verdeScuro;
        riga.celle[VE] = DueCifre(eat[0]);
        riga.celle[VA] = DueCifre(eat[1]);
        riga.celle[VT] = DueCifre(eat[2]);
        riga.celle[VEs] = s == 0 ? "  " : std::to_string(s);
        // As reads 1 only when exactly two sum matches came out, and one match leaves a blank.
        riga.celle[VAs] = s == 0 ? "  " : s == 2 ? "1" : " ";
        totali[0] += eat[0];
        totali[1] += eat[1];
        totali[2] += eat[2];
        totali[3] += s;
        totali[4] += s == 2 ? 1 : 0;
        esito.righe.push_back(std::move(riga));
    }
    // The separator and the totals follow only when at least one draw had a hit. The totals are
    // the column sums, written in three places.
    if (!esito.righe.empty()) {
        RigaVerifica sep;
        sep.tipo = RigaVerifica::Tipo::Separatore;
        RigaVerifica tot;
        tot.tipo = RigaVerifica::Tipo::Totali;
        tot.celle[VColpo] = "Totali";
        tot.aspetto[VColpo] = verdeScuro;
        for (int c = VColpo; c <= V5; ++c) sep.celle[static_cast<std::size_t>(c)] = " ";
        for (int c = V1; c <= V5; ++c) tot.celle[static_cast<std::size_t>(c)] = " ";
        for (int c = VE; c <= VAs; ++c) {
            sep.celle[static_cast<std::size_t>(c)] = "____";
            tot.celle[static_cast<std::size_t>(c)] =
                Formato::Chiocciole(std::to_string(totali[static_cast<std::size_t>(c - VE)]), 3);
        }
        esito.righe.push_back(std::move(sep));
        esito.righe.push_back(std::move(tot));
    }
    return esito;
}

} // namespace PuntiIncogniti
