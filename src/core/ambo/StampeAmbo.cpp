#include "core/ambo/StampeAmbo.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "core/base/Rapporto.h"

namespace StampeAmbo {

using namespace RapportiAmbo;

namespace {

const char* const RegolaVerifica = "*-------------*-------*----------*------------*--------------------------*";
const char* const RegolaCoppie = "*------------*-------------*-------------*----------*-------*-------*";
const char* const RegolaStatistica = "*------------*------------*-------*---------*-------------------*-------------*";
const char* const RegolaSpezzature = "*-----------*----------*----------*----------*------*---------*------------*";
const char* const RegolaRitardi = "*-----------*----------*----------*----------*";
const char* const TitoloStatistica = "Ambo enucleato - Statistica generale";

// A listing as the printer takes it: the lines of the pages and the line count that drives
// the page breaks (a heading sets it to its own value, each row adds one).
class Listato {
public:
    explicit Listato(const std::string& titolo) : foglio_(titolo, "Courier New", 12) {}

    // A blank line, the heading's lines in bold ("" a blank line), a blank line.
    void Intestazione(const std::vector<std::string>& righe)
    {
        foglio_.RigaVuota();
        foglio_.Grassetto(true);
        for (const auto& r : righe) Linea(r);
        foglio_.RigaVuota();
        foglio_.Grassetto(false);
    }
    // The rows of a list, each a table line; after a row that leaves the count above 58, when
    // it is not the list's last, a new page with the continuation heading and its value.
    void Righe(const Tabella& t, const Posizioni& posizioni, const std::function<void()>& continuazione, int valore)
    {
        for (std::size_t i = 0; i < t.size(); ++i) {
            Linea(RigaTabella(t[i], posizioni));
            ++contatore;
            if (contatore > UltimaRigaPagina && i + 1 < t.size()) {
                foglio_.NuovaPagina();
                continuazione();
                contatore = valore;
            }
        }
    }
    void Linea(const std::string& testo)
    {
        if (testo.empty())
            foglio_.RigaVuota();
        else
            foglio_.Riga(ColonnaStampa, testo);
    }
    Stampa::Foglio& Carta() { return foglio_; }
    Stampa::Documento Chiudi() { return foglio_.Chiudi(); }

    std::int32_t contatore = 0;

private:
    Stampa::Foglio foglio_;
};

// One table under the same heading on every page (heading value 9).
Stampa::Documento UnaTabella(const std::string& titolo, const std::vector<std::string>& intestazione, const Tabella& righe,
                           const Posizioni& posizioni)
{
    Listato l(titolo);
    const auto testata = [&] { l.Intestazione(intestazione); };
    testata();
    l.contatore = 9;
    l.Righe(righe, posizioni, testata, 9);
    return l.Chiudi();
}

} // namespace

Stampa::Documento StampaVerifica(const Verifica& v)
{
    const std::string intestazione = v.Terni ? "| Descr.terno | Prog. |   Data   | Somma rit. | Note                     |"
                                             : "| Descr. ambo | Prog. |   Data   | Somma rit. | Note                     |";
    return UnaTabella("Ambo enucleato - Verifica estrazione",
                    {TitoloVerifica(v.Data), RigaRuote(v.Ruote), RigaPeriodo(v.Dal, v.Al), "", RegolaVerifica, intestazione,
                     RegolaVerifica},
                    v.Righe, {{3, 1}, {17, 2}, {24, 3}, {37, 4}, {49, 7}});
}

Stampa::Documento StampaStatistica(const Statistica& s)
{
    Listato l(TitoloStatistica);
    const auto testata = [&](const std::string& titolo) {
        l.Intestazione({titolo, RigaRuote(s.Ruote), RigaPeriodo(s.Dal, s.Al), "", RegolaStatistica,
                        "| Ruota      | Somma rit. | Freq. | Ritardo | Rit. max il       | Freq. media |", RegolaStatistica});
    };
    testata(std::string(TitoloStatistica) + " " + s.Tipo);
    l.contatore = 9;
    l.Righe(s.Righe, {{3, 1}, {19, 2}, {28, 3}, {38, 4}, {44, 5}, {70, 6}}, [&] { testata(TitoloStatistica); }, 9);
    return l.Chiudi();
}

Stampa::Documento StampaCoppie(const Combinazioni& c)
{
    return UnaTabella(c.Descrizione,
                    {c.Descrizione, "", RegolaCoppie,
                     "| " + CampoTitolo(c.Titolo) + "| Rit.interno | Rit.attuale | Rit. max | Freq. |  I.C. |", RegolaCoppie},
                    c.Righe, {{3, 1}, {14, 2}, {33, 3}, {47, 4}, {55, 5}, {63, 6}});
}

Stampa::Documento StampaTerzine(const Combinazioni& c)
{
    return UnaTabella(c.Descrizione, {c.Descrizione, "", RegolaTerzine, IntestazioneTerzine(c.Titolo), RegolaTerzine}, c.Righe,
                    PosizioniTerzine);
}

Stampa::Documento StampaDettaglio(const Dettaglio& d)
{
    const std::string titolo = TitoloDettaglio(d.Somma, d.Ruota);
    Listato l(titolo);
    const auto spezzature = [&](const char* ritardo) {
        l.Intestazione({titolo, "", RegolaSpezzature,
                        std::string("|   Coppia  | Presenze | ") + ritardo + " | Rit. max | I.C. | % pres. | Ambo gioc. |",
                        RegolaSpezzature});
    };
    const auto ritardi = [&] { l.Intestazione({RegolaRitardi, "|  Ritardo  | Presenze | Rit.att. | Rit. max |", RegolaRitardi}); };
    spezzature("Rit. att");
    l.contatore = 9;
    l.Righe(d.Spezzature, {{3, 1}, {18, 2}, {29, 3}, {40, 4}, {46, 5}, {55, 6}, {65, 7}}, [&] { spezzature("Rit.att."); }, 9);
    // The delays table: after a blank line the count does not see, on a new page when
    // fewer than its heading and a few rows would fit.
    l.Carta().RigaVuota();
    if (l.contatore > 52) {
        l.Carta().NuovaPagina();
        l.contatore = 0;
    }
    ritardi();
    l.contatore += 5;
    l.Righe(d.Ritardi, {{3, 1}, {17, 2}, {28, 3}, {39, 4}}, ritardi, 5);
    return l.Chiudi();
}

Stampa::Documento StampaGruppo(const Gruppo& g)
{
    Listato l(TitoloGruppo);
    l.Intestazione({PeriodoGruppo(g.Dal, g.Al), "", Rapporto::Trim(g.Riepilogo), "", TitoloGruppo, RegolaGruppo,
                    IntestazioneGruppo, RegolaGruppo});
    l.contatore = 9;
    l.Righe(g.Righe, PosizioniGruppo, [&] { l.Intestazione({RegolaGruppo, IntestazioneGruppo, RegolaGruppo}); }, 5);
    return l.Chiudi();
}

} // namespace StampeAmbo
