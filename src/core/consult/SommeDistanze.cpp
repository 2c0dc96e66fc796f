/*
 * Builds the sums-and-distances table from a grid's eleven rows and turns it into the text report,
 * the printout and chart data. Calcola reads each cell's shown text with Val and pairs the five
 * values as Coppia lists them. It stores each sum and distance as a text with a tool tip, then
 * marks repeats through Marca. RigheRapporto and Documento share the rule and header builders, so
 * both draw the same frame. The chart functions and NomeFile only read a finished Tabella.
 */
#include "core/consult/SommeDistanze.h"


#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Rapporto.h"
#include "core/base/TabellaTesto.h"
#include "core/consult/StatoConsultazione.h"

namespace Consulta::SommeDistanze {

namespace {

constexpr const char* Titolo = "Stellvoro - Somme e distanze";
constexpr int Margine = 4;            // blanks before the rules
constexpr int ColonnaNome = 6;
constexpr int ColonnaBarra = 16;
constexpr int LarghezzaRiga = 78;

// Each group is six characters ("xx yy|"), and the first starts right after the bar at
// ColonnaBarra: k = 0 gives 17, k = 1 gives 23.
int ColonnaGruppo(int k) { return 6 * (k + 1) + 11; }

// "*----------*-----* ... *": the name's room, then a five-wide group per pair.
std::vector<int> Larghezze()
{
    std::vector<int> l{10};
    l.insert(l.end(), Colonne, 5);
    return l;
}

std::string RegolaAlta() { return TabellaTesto::Regola(Larghezze()); }
// The rule under the "So Di" line leaves the name's room open.
std::string RegolaBassa() { return std::string(11, ' ') + TabellaTesto::Regola(std::vector<int>(Colonne, 5)); }

std::string IntestazioneCoppie()
{
    std::string s = "|          |";
    for (int k = 0; k < Colonne; ++k) {
        const auto [a, b] = Coppia(k);
        // Each header cell " a-b |" is six characters wide, matching a five-wide group and its
        // bar.
        s += " " + std::to_string(a) + "-" + std::to_string(b) + " |";
    }
    return s;
}

std::string IntestazioneSoDi()
{
    std::string s(11, ' ');
    s += "|";
    for (int k = 0; k < Colonne; ++k) s += "So Di|";
    return s;
}

// The cell group of column k: sum and distance right-aligned in two characters, then "|".
std::string Gruppo(const Tabella& t, int r, int k)
{
    const auto i = static_cast<std::size_t>(r), j = static_cast<std::size_t>(k);
    return Formato::Chiocciole(t.somme[i][j].testo, 2) + " " + Formato::Chiocciole(t.distanze[i][j].testo, 2) + "|";
}

// Equal non-zero values marked, over the cells picked by `cella(gruppo, posto)`.
template <class F>
void Marca(int gruppi, int posti, F cella)
{
    // Every pair of places in a group is compared. Val of "-" is 0, so cells without a value never
    // mark. Marks are only set: column texts 12, 5, 12 mark the first and third.
    for (int g = 0; g < gruppi; ++g)
        for (int i = 0; i < posti - 1; ++i)
            for (int j = i + 1; j < posti; ++j) {
                Cella& a = cella(g, i);
                Cella& b = cella(g, j);
                const std::int64_t va = Val(a.testo);
                if (va != 0 && va == Val(b.testo)) a.marcata = b.marcata = true;
            }
}

} // namespace

std::array<int, 2> Coppia(int k)
{
    static constexpr std::array<std::array<int, 2>, Colonne> coppie{
        {{1, 2}, {1, 3}, {1, 4}, {1, 5}, {2, 3}, {2, 4}, {2, 5}, {3, 4}, {3, 5}, {4, 5}}};
    return coppie.at(static_cast<std::size_t>(k));
}

std::string TitoloColonna(int k)
{
    const auto [a, b] = Coppia(k);
    return std::to_string(a) + " - " + std::to_string(b);
}

std::int64_t Somma(std::int64_t x, std::int64_t y)
{
    // One subtraction brings grid values 1..90 back into 1..90: 60 + 50 gives 20, and 45 + 45
    // stays 90.
    const std::int64_t s = x + y;
    return s > 90 ? s - 90 : s;
}

std::int64_t Distanza(std::int64_t x, std::int64_t y)
{
    // The shorter way round the 90: 10 and 80 give 70, shown as 20. Equal values give 0, which
    // becomes "-".
    const std::int64_t d = x > y ? x - y : y - x;
    return d > 45 ? 90 - d : d;
}

Tabella Calcola(const Griglia& griglia, const Origine& origine, bool perColonne)
{
    Tabella t;
    t.perColonne = perColonne;
    // Wheel names come from NomiRuote[1..11], trimmed. The one-wheel view keeps the wheel name
    // untrimmed as subject and leaves row 11 unnamed.
    t.tutteLeRuote = origine.ruota == 0;
    if (t.tutteLeRuote) {
        t.descrizione = origine.data;
        for (int r = 0; r < Righe; ++r)
            t.nomi[static_cast<std::size_t>(r)] = Rapporto::Trim(Lotto::NomiRuote[static_cast<std::size_t>(r + 1)]);
    } else {
        t.descrizione = Lotto::NomiRuote.at(static_cast<std::size_t>(origine.ruota));
        for (std::size_t r = 0; r < 10; ++r) t.nomi[r] = origine.date[r];
        t.nomi[10].clear();
    }
    for (int r = 0; r < Righe; ++r) {
        std::array<std::int64_t, 5> v{};
        // An empty cell's text reads as 0, so its pairs can come out as "-".
        for (int p = 0; p < 5; ++p) v[static_cast<std::size_t>(p)] = Val(griglia.Testo(r * 5 + p + 1));
        for (int k = 0; k < Colonne; ++k) {
            const auto [a, b] = Coppia(k);
            const std::int64_t x = v[static_cast<std::size_t>(a - 1)], y = v[static_cast<std::size_t>(b - 1)];
            const std::int64_t s = Somma(x, y), d = Distanza(x, y);
            const std::string suggerimento =
                Formato::ConSegno(static_cast<long>(x)) + " -" + Formato::ConSegno(static_cast<long>(y));
            auto imposta = [&](Cella& c, std::int64_t valore) {
                // Only values below 1 become "-" with no tool tip: 12 and 12 give sum 24 and
                // distance "-"; 0 and 0 give "-" for both.
                c.testo = valore < 1 ? "-" : std::to_string(valore);
                c.suggerimento = valore < 1 ? std::string() : suggerimento;
            };
            imposta(t.somme[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)], s);
            imposta(t.distanze[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)], d);
        }
    }
    // Sums and distances are marked separately, so a sum never marks against a distance.
    for (auto* celle : {&t.somme, &t.distanze}) {
        auto& c = *celle;
        // By columns, each pair's eleven rows are compared; otherwise each row's ten pairs are
        // compared.
        if (perColonne)
            Marca(Colonne, Righe, [&](int k, int r) -> Cella& {
                return c[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            });
        else
            Marca(Righe, Colonne, [&](int r, int k) -> Cella& {
                return c[static_cast<std::size_t>(r)][static_cast<std::size_t>(k)];
            });
    }
    return t;
}

std::string NomeFile(const Tabella& t)
{
    // Only trailing blanks are dropped; slashes become underscores, so "21/08/2026" becomes
    // "21_08_2026".
    std::string d = t.descrizione;
    while (!d.empty() && d.back() == ' ') d.pop_back();
    for (char& c : d)
        if (c == '/') c = '_';
    return "SommeDistanze_" + d;
}

std::vector<std::string> RigheRapporto(const Tabella& t)
{
    const std::string margine(Margine, ' ');
    const std::string vuota(10, ' ');
    auto centrata = [](const std::string& s) {
        return std::string(static_cast<std::size_t>(Formato::ColonnaCentrata(Formato::Caratteri(s))), ' ') + s;
    };
    // Ten heading lines, then the eleven rows and one closing rule make the 22 lines.
    std::vector<std::string> righe{vuota,
                                   centrata(Titolo),
                                   vuota,
                                   centrata(t.descrizione),
                                   vuota,
                                   margine + RegolaAlta(),
                                   margine + IntestazioneCoppie(),
                                   margine + RegolaAlta(),
                                   margine + IntestazioneSoDi(),
                                   margine + RegolaBassa()};
    for (int r = 0; r < Righe; ++r) {
        // A value wider than its two characters pushes the later groups right.
        std::string riga = TabellaTesto::RigaACampi(ColonnaBarra, {{ColonnaNome, t.nomi[static_cast<std::size_t>(r)]},
                                                                   {ColonnaBarra, "|"}});
        for (int k = 0; k < Colonne; ++k) riga += Gruppo(t, r, k);
        righe.push_back(Formato::ASinistra(riga, LarghezzaRiga));
    }
    righe.push_back(margine + RegolaBassa());
    return righe;
}

::Stampa::Documento Documento(const Tabella& t, const std::string& data, const std::string& ora)
{
    ::Stampa::Foglio f(Titolo, "Courier New", 12);
    // Centred lines start where the text file puts them: one column after the offset.
    auto centrata = [&f](const std::string& s) { f.Riga(Formato::ColonnaCentrata(Formato::Caratteri(s)) + 1, s); };
    f.Grassetto(true);
    f.RigaVuota();
    f.RigaVuota();
    // Unlike the text file, the printout's title line also carries the given date and time.
    centrata(std::string(Titolo) + " - " + data + " - " + ora);
    f.RigaVuota();
    centrata(t.descrizione);
    f.RigaVuota();
    f.Grassetto(false);
    // Column 5 is where the text file's four-blank margin puts its rules.
    const int colonnaRegola = Margine + 1;
    for (const std::string& s : {RegolaAlta(), IntestazioneCoppie(), RegolaAlta(), IntestazioneSoDi(), RegolaBassa()})
        f.Riga(colonnaRegola, s);
    for (int r = 0; r < Righe; ++r) {
        std::vector<::Stampa::Pezzo> pezzi{{ColonnaNome, -1, t.nomi[static_cast<std::size_t>(r)]}, {ColonnaBarra, -1, "|"}};
        // Each group gets its own fixed column from ColonnaGruppo rather than being appended after
        // the previous one as in the text file.
        for (int k = 0; k < Colonne; ++k) pezzi.push_back({ColonnaGruppo(k), -1, Gruppo(t, r, k)});
        f.RigaATabulazione(std::move(pezzi));
    }
    f.Riga(colonnaRegola, RegolaBassa());
    return f.Chiudi();
}

Grafico GraficoColonna(const Tabella& t, int k)
{
    Grafico g;
    g.titolo = Rapporto::Trim(t.descrizione) + " - Ambo " + TitoloColonna(k);
    // The one-wheel view charts only its ten dated rows, leaving out the unnamed eleventh.
    const int righe = t.tutteLeRuote ? Righe : 10;
    for (int r = 0; r < righe; ++r) {
        const auto i = static_cast<std::size_t>(r);
        if (t.tutteLeRuote) {
            g.etichette.push_back(Lotto::SigleRuote[i + 1]);
        } else {
            // "12/05/2005" becomes "12/05/05".
            const std::string nome = Rapporto::Trim(t.nomi[i]);
            g.etichette.push_back(nome.size() > 8 ? nome.substr(0, 6) + nome.substr(nome.size() - 2) : nome);
        }
        // The series keep the cells' texts, so a "-" bar is drawn as 0 through ValoreGrafico.
        g.somme.push_back(t.somme[i][static_cast<std::size_t>(k)].testo);
        g.distanze.push_back(t.distanze[i][static_cast<std::size_t>(k)].testo);
    }
    return g;
}

std::optional<Grafico> GraficoRiga(const Tabella& t, int r)
{
    // The index is computed before the check but used only after it, since || stops at the first
    // true test.
    const auto i = static_cast<std::size_t>(r - 1);
    // In the one-wheel view row 11 has no name and gives no chart.
    if (r < 1 || r > Righe || t.nomi[i].empty()) return std::nullopt;
    Grafico g;
    const std::string nome = Rapporto::Trim(t.nomi[i]);
    const std::string descrizione = Rapporto::Trim(t.descrizione);
    // Wheel first, date second, from either table.
    g.titolo = t.tutteLeRuote ? nome + " - " + descrizione : descrizione + " - " + nome;
    for (int k = 0; k < Colonne; ++k) {
        g.etichette.push_back(TitoloColonna(k));
        g.somme.push_back(t.somme[i][static_cast<std::size_t>(k)].testo);
        g.distanze.push_back(t.distanze[i][static_cast<std::size_t>(k)].testo);
    }
    return g;
}

// Val reads "-" as a sign with no digits, which gives 0.
double ValoreGrafico(const std::string& testo) { return static_cast<double>(Val(testo)); }

} // namespace Consulta::SommeDistanze
