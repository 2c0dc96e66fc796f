#include "core/searches/RapportiQuaterna.h"

#include "core/base/Rapporto.h"

namespace Quaterna {

namespace {

const char* const Titolo = "Ricerca simultanea per il gioco della quaterna ";

const char* const RegolaA = "*----------------*---------*---------*---------*-------*----------*----------------*";
const char* const TitoliA = "| Ambo ricercato | Sortite | Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore |";
const char* const RegolaB = "*--------*---------*---------*---------*-------*----------*----------------*";
const char* const TitoliB = "| Ambo   | Abbinam.| Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore |";
const char* const RegolaC =
    "*----------------*---------------*---------*---------*---------*-------*----------*----------------*------------*";
const char* const TitoliC =
    "| Ambo ricercato | Ambi abbinati | Abbinam.| Ritardo | Rit.Max | Freq. |   I.C.   | Ruota migliore | Rit. simul.|";

// The cells given at their columns over a line of that width.
template <std::size_t N>
std::string AColonne(int larghezza, const std::array<std::string, N>& celle, std::initializer_list<int> colonne)
{
    std::vector<Rapporto::Campo> campi;
    std::size_t i = 0;
    for (int c : colonne) campi.push_back({c, celle[i++]});
    return Rapporto::RigaAColonne(larghezza, campi);
}

// Lines 1-5 of a report: H1, H2, H3, a blank line, the restrictions.
std::vector<std::string> Intestazione(const Testata& t, const std::string& h2)
{
    std::vector<std::string> righe{Titolo, h2, "Sulle ruote : " + t.DescrizioneRuote, RigaBianca};
    for (auto& r : RigheRestrizioni(t.Restrizioni)) righe.push_back(std::move(r));
    return righe;
}
std::string PeriodoAmbo(const Testata& t) { return "Ambo : " + t.Ambo + "   Dal " + t.Dal + " al " + t.Al; }
std::string PeriodoTutti(const Testata& t) { return "Tutti gli ambi dal " + t.Dal + " al " + t.Al; }

// Line 6 on, without the rows of the list: the tables' heads.
std::vector<std::string> TestaAmbo(const RigaCoppia& ricercato)
{
    return {RigaBianca, RegolaA, TitoliA, RegolaA, RigaBianca, RigaRicercato(ricercato),
            RigaBianca, RegolaB, TitoliB, RegolaB, RigaBianca};
}
std::vector<std::string> TestaTutti() { return {RigaBianca, RegolaC, TitoliC, RegolaC, RigaBianca}; }

// A printed line: a blank line of the file is an empty line on paper.
void StampaRiga(Stampa::Foglio& f, const std::string& riga)
{
    if (riga.empty() || riga == RigaBianca) f.RigaVuota();
    else f.Riga(1, riga);
}

// The heading of a copy: an empty line, lines 1-5 in bold, then the tables' heads.
void StampaTestata(Stampa::Foglio& f, const std::vector<std::string>& intestazione, const std::vector<std::string>& testa)
{
    f.RigaVuota();
    f.Grassetto(true);
    for (const auto& r : intestazione) StampaRiga(f, r);
    f.Grassetto(false);
    for (const auto& r : testa) StampaRiga(f, r);
}

} // namespace

std::string TestoAmboTestata(int a, int b) { return std::to_string(a) + " -" + std::to_string(b); }

std::vector<std::string> RigheRestrizioni(const std::string& descrizione)
{
    const std::string testo = Rapporto::Trim(descrizione);
    std::vector<std::string> righe;
    std::size_t da = 0;
    while (true) {
        const std::size_t a = testo.find("\r\n", da);
        if (a == std::string::npos) {
            righe.push_back(testo.substr(da));
            break;
        }
        righe.push_back(testo.substr(da, a - da));
        da = a + 2;
    }
    // Ending with a line break, the last piece is the empty line after it.
    return righe;
}

std::string RigaRicercato(const RigaCoppia& r) { return AColonne(85, CelleRicercato(r), {3, 20, 30, 40, 50, 59, 70}); }

std::string RigaAbbinato(const RigaCoppia& r)
{
    const auto c = CelleAbbinato(r);
    const std::array<std::string, 7> riportate{c[0], c[1], c[2], c[3], c[4], c[5], c[6]};
    return AColonne(80, riportate, {3, 12, 22, 32, 42, 51, 62});
}

std::string RigaTuttiRapporto(const RigaTutti& r)
{
    const auto c = CelleTutti(r);
    const std::array<std::string, 9> riportate{c[0], c[1], c[2], c[3], c[4], c[5], c[6], c[7], c[8]};
    return AColonne(110, riportate, {3, 23, 36, 47, 57, 67, 75, 89, 105});
}

std::vector<std::string> RapportoAmbo(const Testata& t, const RigaCoppia& ricercato, const std::vector<RigaCoppia>& righe)
{
    auto l = Intestazione(t, PeriodoAmbo(t));
    for (auto& r : TestaAmbo(ricercato)) l.push_back(std::move(r));
    for (const auto& r : righe) l.push_back(RigaAbbinato(r));
    return l;
}

std::vector<std::string> RapportoTutti(const Testata& t, const std::vector<RigaTutti>& righe)
{
    auto l = Intestazione(t, PeriodoTutti(t));
    for (auto& r : TestaTutti()) l.push_back(std::move(r));
    for (const auto& r : righe) l.push_back(RigaTuttiRapporto(r));
    return l;
}

Stampa::Documento StampaAmbo(const Testata& t, const RigaCoppia& ricercato, const std::vector<RigaCoppia>& righe)
{
    Stampa::Foglio f(Titolo, "Courier New", 10);
    StampaTestata(f, Intestazione(t, PeriodoAmbo(t)), TestaAmbo(ricercato));
    // The report's one page: the abbinamenti past the 51st are left out.
    constexpr std::size_t MassimoRighe = 51;
    for (std::size_t i = 0; i < righe.size() && i < MassimoRighe; ++i) f.Riga(1, RigaAbbinato(righe[i]));
    auto doc = f.Chiudi();
    doc.impaginazione = Stampa::Impaginazione::Pagine;
    return doc;
}

Stampa::Documento StampaTutti(const Testata& t, const std::vector<RigaTutti>& righe)
{
    Stampa::Foglio f(Titolo, "Courier New", 8);
    StampaTestata(f, Intestazione(t, PeriodoTutti(t)), TestaTutti());
    // The line count of a page, 17 after the heading of a copy, 11 after a repeated header.
    int conta = 17;
    for (std::size_t i = 0; i < righe.size(); ++i) {
        f.Riga(1, RigaTuttiRapporto(righe[i]));
        if (++conta > 99 && i + 1 < righe.size()) {
            f.NuovaPagina();
            f.RigaVuota();
            for (const char* r : {RegolaC, TitoliC, RegolaC}) f.Riga(1, r);
            f.RigaVuota();
            conta = 11;
        }
    }
    auto doc = f.Chiudi();
    doc.impaginazione = Stampa::Impaginazione::Pagine;
    return doc;
}

} // namespace Quaterna
