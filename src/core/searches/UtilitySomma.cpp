/*
 * Builds the lines of shifted cinquine and then reads such lines back to count what they share.
 * RigaCinquina writes two blanks and five two-digit numbers, the exact shape LeggiRiga accepts, so
 * Convergenze can take the output of SommeRiga or SommeRuote directly. Ambi and terni are tallied
 * in flat tables keyed by number pairs and triples, while quartine and cinquine become texts that
 * are sorted and counted in runs. Titolo, RigheFile and DocumentoStampa then wrap the lists into
 * the title, the text file and the printed pages.
 */
#include "core/searches/UtilitySomma.h"

#include <algorithm>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/IndiceAmbi.h"

namespace UtilitySomma {

namespace {

std::string Due(int n) { return Formato::Zeri(n, 2); }
std::string DueABlank(int n) { return Formato::Chiocciole(std::to_string(n), 2); }

// The five numbers of a line "  05 12 33 47 90": exactly 14 characters after the leading
// blanks, five two-digit numbers of 1..90 separated by single blanks.
std::optional<Cinquina> LeggiRiga(const std::string& riga)
{
    // Example: "  05 12 33 47 90" starts at 2 and leaves 16 - 2 = 14 characters, five pairs at
    // offsets 0, 3, 6, 9, 12 with a blank after each but the last; an empty or all-blank line
    // gives npos and is rejected.
    const std::size_t inizio = riga.find_first_not_of(' ');
    if (inizio == std::string::npos || riga.size() - inizio != 14) return std::nullopt;
    Cinquina c{};
    for (int p = 0; p < 5; ++p) {
        const std::size_t i = inizio + static_cast<std::size_t>(p) * 3;
        const char d = riga[i], u = riga[i + 1];
        if (d < '0' || d > '9' || u < '0' || u > '9' || (p < 4 && riga[i + 2] != ' ')) return std::nullopt;
        c[static_cast<std::size_t>(p)] = (d - '0') * 10 + (u - '0');
    }
    // Only numbers of the game index the tables.
    if (PrimoErrato(c)) return std::nullopt;
    return c;
}

// The key of a sorted triple in base 91: with every number at most 90 the largest key is
// (90*91+90)*91+90 = 753570, one below 91^3, the size of the terni table.
constexpr std::size_t Terno(int a, int b, int c) { return (static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b)) * 91 + static_cast<std::size_t>(c); }

} // namespace

std::string RigaCinquina(const Cinquina& c, int k)
{
    std::string r = " ";
    // Each number is shifted in its own position, so position order is kept; with k = 90 every
    // number comes back unchanged, and 88 shifted by 5 gives 93 - 90 = 3.
    for (int x : c) r += " " + Due(Riduci(x, k));
    return r;
}

std::optional<int> PrimoErrato(const Cinquina& c)
{
    for (int p = 0; p < 5; ++p)
        if (c[static_cast<std::size_t>(p)] < 1 || c[static_cast<std::size_t>(p)] > 90) return p;
    return std::nullopt;
}

std::vector<std::string> SommeRiga(const Cinquina& c)
{
    std::vector<std::string> righe;
    if (PrimoErrato(c)) return righe;
    for (int k = 1; k <= 90; ++k) righe.push_back(RigaCinquina(c, k));
    return righe;
}

std::vector<std::string> SommeRuote(const std::array<Cinquina, 11>& ruote, int k)
{
    std::vector<std::string> righe;
    const auto costante = [&](int c) {
        for (const Cinquina& r : ruote)
            if (!PrimoErrato(r)) righe.push_back(RigaCinquina(r, c));
    };
    // A k of 0 or below means every constant; lines are grouped by constant with the eleven wheels
    // inside each, and a wheel with a bad number is skipped for every constant.
    if (k >= 1) costante(k);
    else
        for (int c = 1; c <= 90; ++c) costante(c);
    return righe;
}

std::vector<std::string> Convergenze(const std::vector<std::string>& righe)
{
    // An ambo a<b sits at a*91+b and a terno at Terno(a,b,c), so no two keys collide and counts
    // add up over all lines; the maxima let the output loops start at the highest count.
    std::vector<std::int32_t> ambi(91 * 91), terni(91 * 91 * 91);
    std::int32_t massimoAmbi = 0, massimoTerni = 0;
    std::vector<std::string> ordinate;
    std::vector<std::size_t> visti;
    std::vector<std::string> testiRiga;
    for (const std::string& riga : righe) {
        auto letta = LeggiRiga(riga);
        if (!letta) continue;
        Cinquina c = *letta;
        // Sorting first makes every pair and triple come out ascending, matching the a<b<c loops
        // that print them and the ascending quartina and cinquina texts.
        std::sort(c.begin(), c.end());
        const auto n = [&](int i) { return c[static_cast<std::size_t>(i)]; };
        // Each combination once per line, however often repeated numbers form it.
        const auto unaVolta = [&](std::size_t chiave) {
            if (std::find(visti.begin(), visti.end(), chiave) != visti.end()) return false;
            visti.push_back(chiave);
            return true;
        };
        visti.clear();
        for (int i = 0; i < 4; ++i)
            for (int j = i + 1; j < 5; ++j) {
                const std::size_t k = static_cast<std::size_t>(n(i)) * 91 + static_cast<std::size_t>(n(j));
                if (unaVolta(k)) massimoAmbi = std::max(massimoAmbi, ++ambi[k]);
            }
        visti.clear();
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 4; ++j)
                for (int l = j + 1; l < 5; ++l) {
                    const std::size_t k = Terno(n(i), n(j), n(l));
                    if (unaVolta(k)) massimoTerni = std::max(massimoTerni, ++terni[k]);
                }
        testiRiga.clear();
        // Dropping position salta from 4 down to 0 gives the line's five quartine; with the
        // cinquina text they are sorted and deduplicated, so a line adds each text at most once.
        for (int salta = 4; salta >= 0; --salta) {
            std::string q = "Quat.";
            for (int i = 0; i < 5; ++i)
                if (i != salta) q += " " + Due(n(i));
            testiRiga.push_back(std::move(q));
        }
        std::string cin = "Cin.";
        for (int i = 0; i < 5; ++i) cin += " " + Due(n(i));
        testiRiga.push_back(std::move(cin));
        std::sort(testiRiga.begin(), testiRiga.end());
        testiRiga.erase(std::unique(testiRiga.begin(), testiRiga.end()), testiRiga.end());
        for (auto& t : testiRiga) ordinate.push_back(std::move(t));
    }
    std::vector<std::string> out;
    // An empty input returns nothing, while input whose lines LeggiRiga all rejects still reaches
    // the end and gives the no-convergence text.
    if (righe.empty()) return out;
    // Ambi and terni from the largest count down, each count in ascending order.
    for (std::int32_t t = massimoAmbi; t >= 2; --t)
        for (int a = 1; a <= 89; ++a)
            for (int b = a + 1; b <= 90; ++b)
                if (ambi[static_cast<std::size_t>(a) * 91 + static_cast<std::size_t>(b)] == t)
                    out.push_back("Ambo " + DueABlank(a) + "-" + DueABlank(b) + " : " + std::to_string(t) + " presenze");
    for (std::int32_t t = massimoTerni; t >= 2; --t)
        for (int a = 1; a <= 88; ++a)
            for (int b = a + 1; b <= 89; ++b)
                for (int c = b + 1; c <= 90; ++c)
                    if (terni[Terno(a, b, c)] == t)
                        out.push_back("Terno " + DueABlank(a) + "-" + DueABlank(b) + "-" + DueABlank(c) + " : " +
                                      std::to_string(t) + " presenze");
    // Cinquine, then quartine ("Cin." sorts before "Quat."): runs of equal texts.
    std::sort(ordinate.begin(), ordinate.end());
    // Example: three equal "Quat. 05 12 33 47" entries after sorting form a run with j - i = 3 and
    // print as "... : 3 pres."; runs of one are dropped.
    for (std::size_t i = 0; i < ordinate.size();) {
        std::size_t j = i + 1;
        while (j < ordinate.size() && ordinate[j] == ordinate[i]) ++j;
        if (j - i >= 2) out.push_back(ordinate[i] + " : " + std::to_string(j - i) + " pres.");
        i = j;
    }
    if (out.empty()) out.push_back(NessunaConvergenza);
    return out;
}

std::string Titolo(const std::string& inizio, const RigaUsata& r, const std::string& data)
{
    switch (r.origine) {
    case Origine::Somma:
        // A somma of 0 means the lists used every constant, so the title shows the whole range
        // instead of one value.
        return inizio + "estr. del " + data + (r.somma != 0 ? " (somma " + std::to_string(r.somma) + ")" : " (somma 1 <-->90)");
    case Origine::Ruota:
        return inizio + "estr. del " + data + " ruota di " + Lotto::SigleRuote[static_cast<std::size_t>(std::clamp(r.ruota, 1, 11))] +
               " (+1 <--> +90)";
    case Origine::Digitata:
        return inizio + "(somma 1 <-->90)";
    case Origine::Nessuna:
        break;
    }
    return inizio;
}

std::vector<std::string> RigheFile(const std::string& titolo, const std::vector<std::string>& righe)
{
    const std::string bianca(10, ' ');
    std::vector<std::string> l{bianca, titolo, bianca};
    l.insert(l.end(), righe.begin(), righe.end());
    return l;
}

Stampa::Documento DocumentoStampa(const std::string& titolo, const std::vector<std::string>& righe)
{
    Stampa::Foglio f(titolo, "Courier New", 12);
    const auto testata = [&] {
        f.RigaVuota();
        f.Grassetto(true);
        f.Riga(1, titolo);
        f.Grassetto(false);
        f.RigaVuota();
    };
    constexpr std::size_t RighePerPagina = 59;
    testata();
    for (std::size_t i = 0; i < righe.size(); ++i) {
        // Example: with 120 lines, breaks fall before index 59 and 118, giving pages of 59, 59 and
        // 2 lines, each opening with the same title block.
        if (i > 0 && i % RighePerPagina == 0) {
            f.NuovaPagina();
            testata();
        }
        if (righe[i].empty()) f.RigaVuota();
        else f.Riga(1, righe[i]);
    }
    auto doc = f.Chiudi();
    doc.impaginazione = Stampa::Impaginazione::Pagine;
    return doc;
}

} // namespace UtilitySomma
