/*
 * Lays out the two punti incogniti reports from values the window hands in. RigheIntestazione
 * builds the heading and TestataTabella the table header, RigaRapporto places each list row on
 * fixed columns, and File or Stampato put them together. Each RapportoFile and RapportoStampa
 * overload picks the heading type and the source of its rows, then passes a row callback, so the
 * same rows feed both the text file and the printout. The historical overloads without a row list
 * use the run's own rows.
 */
#include "core/searches/RapportiPuntiIncogniti.h"

#include <functional>

#include "core/base/Formato.h"
#include "core/base/Rapporto.h"

namespace PuntiIncogniti {

namespace {

// Upper-cases ASCII letters only; every other byte passes unchanged.
std::string Maiuscolo(std::string t)
{
    for (auto& c : t)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return t;
}

// A wheel outside 1..11 reads as Bari, the name at index 1.
std::string NomeRuota(int ruota) { return Maiuscolo(Nomi[static_cast<std::size_t>(ruota >= 1 && ruota <= 11 ? ruota : 1)]); }

std::string Unisci(const std::array<std::string, 5>& t)
{
    std::string s;
    // Joins the five labels with dots, giving 1.2.3.4.5.
    for (std::size_t i = 0; i < 5; ++i) s += (i ? "." : "") + t[i];
    return s;
}

const std::string DieciSpazi(10, ' ');

// The lines of a text file: heading, spacer, table header, spacer, rows.
std::vector<std::string> File(std::vector<std::string> intestazione, const std::vector<std::string>& testata,
                              std::size_t righe, const std::function<std::string(std::size_t)>& riga)
{
    std::vector<std::string> l = std::move(intestazione);
    // The extra six covers the two spacers and a three-line table header.
    l.reserve(l.size() + righe + 6);
    l.push_back(DieciSpazi);
    l.insert(l.end(), testata.begin(), testata.end());
    l.push_back(DieciSpazi);
    for (std::size_t i = 0; i < righe; ++i) l.push_back(riga(i));
    return l;
}

// The layout of one printout; the two reports pass {12, 3, 60, 3} and {10, 1, 75, 2}.
struct Pagine {
    int punti = 12;
    int colonna = 1;                 // every line from this print column
    int limite = 60;                 // a new page when more rows follow and the count exceeds it
    std::size_t righeIntestazioneSeguito = 3;   // heading lines on the pages after the first
};

// One copy: an empty line, the heading in bold, an empty line, the table's header, an
// empty line, then the rows, counting lines; the heading block again on every new page.
::Stampa::Documento Stampato(const Pagine& p, const std::vector<std::string>& intestazione,
                         const std::vector<std::string>& testata, std::size_t righe,
                         const std::function<std::string(std::size_t)>& riga)
{
    ::Stampa::Foglio f("Punti incogniti", "Courier New", p.punti);
    int conta = 0;
    auto blocco = [&](std::size_t lineeIntestazione) {
        f.RigaVuota();
        f.Grassetto(true);
        for (std::size_t i = 0; i < lineeIntestazione && i < intestazione.size(); ++i) f.Riga(p.colonna, intestazione[i]);
        f.Grassetto(false);
        f.RigaVuota();
        for (const auto& t : testata) f.Riga(p.colonna, t);
        f.RigaVuota();
        // The 6 counts the three empty lines plus the three lines that TestataTabella returns.
        conta = static_cast<int>(lineeIntestazione) + 6;
    };
    blocco(intestazione.size());
    for (std::size_t i = 0; i < righe; ++i) {
        f.Riga(p.colonna, riga(i));
        ++conta;
        // A page breaks only when another row follows, so the last page never ends with a bare
        // heading. With a three-line heading the count starts at 9, and a page takes rows until
        // the count passes 60, which is 52 rows. The historical report passes 75 after 67 rows,
        // then restarts at 8 with two heading lines and takes 68.
        if (i + 1 < righe && conta > p.limite) {
            f.NuovaPagina();
            blocco(p.righeIntestazioneSeguito);
        }
    }
    return f.Chiudi();
}

} // namespace

std::string NomeFileRapporto(int ruota)
{
    // A wheel outside 1..11 falls back to "BA".
    return std::string("Punti incogniti ") + Sigle[static_cast<std::size_t>(ruota >= 1 && ruota <= 11 ? ruota : 1)];
}

std::vector<std::string> RigheIntestazione(const IntestazioneVerifica& i)
{
    return {"I punti incogniti ruota " + NomeRuota(i.ruota) + " estrazione del " + i.data,
            "Cinquina estratta: " + Unisci(i.estratti) + " - Somma: " + i.sommaEstratti,
            "Serie calcolata  : " + Unisci(i.serie) + " - Somma: " + i.sommaIgnota +
                " - Punto di proiezione: " + i.proiezione};
}

std::vector<std::string> RigheIntestazione(const IntestazioneStorico& i)
{
    // Each line opens with a blank. The third line is the description as shown, which continuation
    // pages of the printout leave out.
    return {" I punti incogniti ruota " + NomeRuota(i.ruota) + " - Verifica storica dal " + i.dal + " al " + i.al,
            " Sorte minima rilevata : " + i.sorte +
                (i.soloPrimaVincita ? " - Solo la 1' vincita entro i " : " - Tutte le vincite entro i ") + i.colpi +
                " colpi successivi",
            i.descrizione};
}

std::vector<std::string> TestataTabella(const IntestazioneVerifica&)
{
    const std::string regola = "*-------*----*----*----*----*----*-----*-----*-----*-----*-----*";
    return {regola, "| Colpo | 1' | 2' | 3' | 4' | 5' |   E |   A |   T |  Es |  As |", regola};
}

std::vector<std::string> TestataTabella(const IntestazioneStorico& i)
{
    const std::string regola =
        "*----------*-------------------*----*-----------------*----*-------*-----*-----*-----*-----*-----*";
    std::string testata =
        "|   Data   | Cinquina estratta | Se | Serie calcolata | Si | Colpo |   E |   A |   T |  Es |  As |";
    // Offset 68 is the first of the five characters "   E " between the Colpo and E separators.
    // With sommeATutte the E heading becomes "Ruota", and the line keeps its length.
    if (i.sommeATutte) testata.replace(68, 5, "Ruota");
    return {regola, testata, regola};
}

std::string RigaRapporto(const CelleVerifica& c)
{
    // Colpo sits at column 3 and the five numbers every 5 columns from 11. The five counts follow
    // every 6 columns from 36, brought to three places by Formato::Chiocciole, all within 85
    // characters.
    std::vector<Rapporto::Campo> campi{{3, c[VColpo]}};
    for (int k = V1; k <= V5; ++k) campi.push_back({11 + (k - V1) * 5, c[static_cast<std::size_t>(k)]});
    for (int k = VE; k <= VAs; ++k)
        campi.push_back({36 + (k - VE) * 6, Formato::Chiocciole(c[static_cast<std::size_t>(k)], 3)});
    return Rapporto::RigaAColonne(85, campi);
}

// The index points into the run's own rows.
std::string RigaRapporto(const RisultatoStorica& r, std::size_t riga) { return RigaRapporto(r, r.righe[riga]); }

std::string RigaRapporto(const RisultatoStorica& r, const RigaStorico& riga)
{
    // Fixed starts of the six text columns SData..SColpo in enum order. The counts follow every 6
    // columns from 69 in four places, all within 96 characters.
    static constexpr std::array<int, 6> colonne = {2, 14, 34, 39, 57, 63};
    std::vector<Rapporto::Campo> campi;
    campi.reserve(ColonneStorico);
    for (int k = SData; k <= SColpo; ++k) campi.push_back({colonne[static_cast<std::size_t>(k)], r.Testo(riga, k)});
    for (int k = SE; k <= SAs; ++k) campi.push_back({69 + (k - SE) * 6, Formato::Chiocciole(r.Testo(riga, k), 4)});
    return Rapporto::RigaAColonne(96, campi);
}

std::vector<std::string> RapportoFile(const IntestazioneVerifica& i, const std::vector<CelleVerifica>& righe)
{
    return File(RigheIntestazione(i), TestataTabella(i), righe.size(),
                [&](std::size_t k) { return RigaRapporto(righe[k]); });
}

std::vector<std::string> RapportoFile(const IntestazioneStorico& i, const RisultatoStorica& r)
{
    // Uses the run's own rows.
    return RapportoFile(i, r, r.righe);
}

std::vector<std::string> RapportoFile(const IntestazioneStorico& i, const RisultatoStorica& r,
                                      const std::vector<RigaStorico>& righe)
{
    return File(RigheIntestazione(i), TestataTabella(i), righe.size(),
                [&](std::size_t k) { return RigaRapporto(r, righe[k]); });
}

Stampa::Documento RapportoStampa(const IntestazioneVerifica& i, const std::vector<CelleVerifica>& righe)
{
    // Courier New 12 from column 3 with a limit of 60, repeating all three heading lines on every
    // page.
    return Stampato({12, 3, 60, 3}, RigheIntestazione(i), TestataTabella(i), righe.size(),
                  [&](std::size_t k) { return RigaRapporto(righe[k]); });
}

Stampa::Documento RapportoStampa(const IntestazioneStorico& i, const RisultatoStorica& r)
{
    return RapportoStampa(i, r, r.righe);
}

Stampa::Documento RapportoStampa(const IntestazioneStorico& i, const RisultatoStorica& r,
                                 const std::vector<RigaStorico>& righe)
{
    // Courier New 10 from column 1 with a limit of 75, and only the first two heading lines on
    // later pages.
    return Stampato({10, 1, 75, 2}, RigheIntestazione(i), TestataTabella(i), righe.size(),
                    [&](std::size_t k) { return RigaRapporto(r, righe[k]); });
}

} // namespace PuntiIncogniti
