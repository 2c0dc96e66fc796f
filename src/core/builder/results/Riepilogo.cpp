/*
 * Turns the builder's verification data into a technique summary. CasiDellaVerifica reads each
 * verification row into a won flag, a colpo and a draw record, then sorts the cases by draw.
 * CalcolaRiepilogo counts the cases found, won, lost and still in play against the reference draw,
 * and writes the summary lines. The local helpers derive the spia condition, the allowed weekdays,
 * the algorithm line and the prize label from the technique code and flags in DatiRiepilogo.
 */
#include "core/builder/results/Riepilogo.h"

#include <algorithm>
#include <cmath>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"

namespace Costruttore {

namespace {

// Accepts only the shape dd/mm/yyyy with digits in all eight digit places, a day from 1 to 31 and
// a month from 1 to 12. It does not check that the day exists in that month, so "31/02/2020"
// passes.
bool EData(const std::string& t)
{
    if (t.size() != 10 || t[2] != '/' || t[5] != '/') return false;
    for (int i : {0, 1, 3, 4, 6, 7, 8, 9})
        if (t[static_cast<std::size_t>(i)] < '0' || t[static_cast<std::size_t>(i)] > '9') return false;
    const int g = std::stoi(t.substr(0, 2)), m = std::stoi(t.substr(3, 2));
    return g >= 1 && g <= 31 && m >= 1 && m <= 12;
}

// The count, with its sign, padded to five characters for the aligned statistics column.
std::string Cinque(long n) { return Formato::Chiocciole(Formato::ConSegno(n), 5); }

// Computes conta*100/n as a double, so 3 of 8 gives 37.5. Callers pass n > 0 only.
std::string Quota(std::int64_t conta, std::int32_t n)
{
    return Formato::Decimale(static_cast<double>(conta * 100) / static_cast<double>(n), 1, 1);
}

// Characters da..da+quanti-1 (from 1) of a code; what the code lacks reads empty.
std::string Caratteri(const std::string& c, std::size_t da, std::size_t quanti)
{
    // da counts from 1, so c="0123", da=2, quanti=2 gives "12". A start past the end yields empty,
    // and substr cuts quanti short at the end of the code.
    return da - 1 < c.size() ? c.substr(da - 1, quanti) : std::string();
}

// Index 0 is unused. When all seven days 1..7 are allowed the line is left out. Only Tuesday,
// Wednesday, Thursday and Saturday are ever named, so other allowed days never appear in the text.
std::string ParteGiorni(const std::array<bool, 8>& ammessi)
{
    bool tutti = true;
    for (int g = 1; g <= 7; ++g) tutti = tutti && ammessi[static_cast<std::size_t>(g)];
    if (tutti) return {};
    std::string s = "Solo nelle estrazioni del ";
    if (ammessi[3]) s += " martedì";
    if (ammessi[4]) s += " mercoledì";
    if (ammessi[5]) s += " giovedì";
    if (ammessi[7]) s += " sabato";
    return s;
}

// inizio is the offset of the five-character position mask in Codice; position k reads character
// inizio+k. For Ambate the mask is characters 13..17, so "10100" there gives " in posizione 1 3".
std::string ParteSpia(const DatiRiepilogo& d)
{
    // The spia positions from the code's mask, all of them where the code has none.
    std::array<bool, 6> scelte{};
    int inizio = 0;
    // A sum or difference spia, and an ambo spia outside an Ambate search, keep inizio at 0. Every
    // position is then taken as chosen, giving " in qualsiasi posizione".
    if (d.TipoSpia == TipoSpia::Numero || (d.TipoSpia == TipoSpia::Ambo && d.TipoRicerca == TipoRicerca::Ambate)) {
        switch (d.TipoRicerca) {
        case TipoRicerca::Ambate: inizio = 12; break;
        case TipoRicerca::Ambi: inizio = 15; break;
        case TipoRicerca::TerzineAmbo:
        case TipoRicerca::TerzineTerno: inizio = 9; break;
        case TipoRicerca::Codici: inizio = 10; break;
        }
    }
    for (int k = 1; k <= 5; ++k)
        scelte[static_cast<std::size_t>(k)] =
            inizio == 0 || Caratteri(d.Codice, static_cast<std::size_t>(inizio + k), 1) == "1";
    std::string posizioni;
    if (std::all_of(scelte.begin() + 1, scelte.end(), [](bool b) { return b; })) {
        posizioni = " in qualsiasi posizione";
    } else {
        posizioni = " in posizione";
        for (int k = 1; k <= 5; ++k)
            if (scelte[static_cast<std::size_t>(k)]) posizioni += " " + std::to_string(k);
    }
    // p is where the two-digit spia number starts in Codice: 11 for Ambate, 14 for Ambi, 9 for
    // Codici and 8 for the two terzina searches.
    std::size_t p = 8;
    switch (d.TipoRicerca) {
    case TipoRicerca::Ambate: p = 11; break;
    case TipoRicerca::Ambi: p = 14; break;
    case TipoRicerca::Codici: p = 9; break;
    case TipoRicerca::TerzineAmbo:
    case TipoRicerca::TerzineTerno: break;
    }
    switch (d.TipoSpia) {
    case TipoSpia::Numero: return "Sortita del n. " + Caratteri(d.Codice, p, 2) + posizioni;
    // Sum and difference spias print no positions, even though the mask was read.
    case TipoSpia::Somma: return "Sortita della somma " + Caratteri(d.Codice, p, 2);
    case TipoSpia::Differenza: return "Sortita della differenza " + Caratteri(d.Codice, p, 2);
    case TipoSpia::Ambo: break;
    }
    // The ambo spia always takes its two numbers from characters 11-12 and 19-20, whatever the
    // search type.
    return "Sortita dell'ambo " + Caratteri(d.Codice, 11, 2) + "-" + Caratteri(d.Codice, 19, 2) + posizioni;
}

std::string RigaAlgoritmo(const DatiRiepilogo& d)
{
    std::string s = d.Descrizione;
    // Reads positions 1..5; index 0 is skipped.
    const bool tutte = std::all_of(d.PosizioniValidita.begin() + 1, d.PosizioniValidita.end(), [](bool b) { return b; });
    // Lists the valid positions only for Ambate and TerzineTerno searches, and only when at least
    // one of the five is off.
    if ((d.TipoRicerca == TipoRicerca::Ambate || d.TipoRicerca == TipoRicerca::TerzineTerno) && !tutte) {
        s += " in posizione ";
        for (int k = 1; k <= 5; ++k)
            if (d.PosizioniValidita[static_cast<std::size_t>(k)]) s += " " + std::to_string(k);
    }
    return s;
}

std::string EtichettaPremio(const DatiRiepilogo& d)
{
    switch (d.TipoRicerca) {
    case TipoRicerca::Ambate: return " Ambate          : ";
    case TipoRicerca::Ambi: return " Ambi secchi     : ";
    case TipoRicerca::TerzineAmbo: return " Ambi in terzina : ";
    case TipoRicerca::TerzineTerno: return " Terni secchi    : ";
    case TipoRicerca::Codici: break;
    }
    // For Codici searches the label follows Sorte: 2 reads as ambi in terzina, any other value as
    // terni.
    return d.Sorte == 2 ? " Ambi in terzina : " : " Terni           : ";
}

} // namespace

std::vector<CasoRiepilogo> CasiDellaVerifica(const std::vector<RigaVerifica>& righe)
{
    std::vector<CasoRiepilogo> casi;
    for (const auto& r : righe) {
        CasoRiepilogo c;
        // Testi[8] is the draw date of the win, so a valid date there marks the case won.
        c.Favorevole = EData(r.Testi[8]);
        // strtod reads a non-numeric colpo or record as 0.
        c.Colpo = static_cast<int>(std::lround(std::strtod(r.Testi[10].c_str(), nullptr)));
        c.Record = static_cast<std::int32_t>(std::lround(std::strtod(r.Testi[11].c_str(), nullptr)));
        casi.push_back(c);
    }
    // The cases in play are the newest: they are counted in draw order, whatever order the
    // list is shown in.
    std::stable_sort(casi.begin(), casi.end(), [](const CasoRiepilogo& a, const CasoRiepilogo& b) { return a.Record < b.Record; });
    return casi;
}

std::string ElencoRuoteRiepilogo(const std::array<bool, 12>& caselle)
{
    // Box 0 means all wheels, and box 11 is then reported as an addition. Without box 0, the codes
    // of boxes 1..11 are listed one by one, each after a blank.
    if (caselle[0]) return caselle[11] ? " Tutte + NZ" : " Tutte";
    std::string s;
    for (std::size_t w = 1; w <= 11; ++w)
        if (caselle[w]) s += " " + Lotto::SigleRuote[w];
    return s;
}

EsitoRiepilogo CalcolaRiepilogo(const DatiRiepilogo& d)
{
    EsitoRiepilogo e;
    const std::int32_t n = static_cast<std::int32_t>(d.Casi.size());
    e.Rilevati = n;
    // SommaColpi adds the colpo of won cases only, for the mean wait below.
    for (const auto& c : d.Casi)
        if (c.Favorevole) {
            ++e.Favorevoli;
            e.SommaColpi += c.Colpo;
        }
    // From the newest case back, while its colpi reach past the reference draw.
    for (auto c = d.Casi.rbegin(); c != d.Casi.rend(); ++c) {
        if (static_cast<std::int64_t>(d.Riferimento) - c->Record >= d.Colpi) break;
        ++e.InGioco;
        if (c->Favorevole) ++e.GiaSfaldati;
    }
    // Lost: neither won nor still in play.
    e.Negativi = std::max(0, n - e.Favorevoli - (e.InGioco - e.GiaSfaldati));

    // Both lines are computed before the text is written, because the result also returns them on
    // their own.
    e.RigaSpia = d.SoloIndiceMensile ? std::string() : ParteSpia(d);
    e.RigaGiorni = ParteGiorni(d.GiorniAmmessi);
    auto& r = e.Righe;
    r = {"Stellvoro 2", " "};
    if (d.PeriodoPerDate) {
        r.push_back("Data inizio ricerca " + d.DataDa);
        r.push_back("Data fine ricerca " + d.DataA);
    } else {
        r.push_back("Ultime " + d.Sortite + " " + d.DescriviRicerca);
    }
    r.push_back(" ");
    r.push_back("Condizione di gioco:");
    if (!d.SoloIndiceMensile) r.push_back(e.RigaSpia);
    if (!e.RigaGiorni.empty()) r.push_back(e.RigaGiorni);
    r.push_back("Ruota/e di ricerca condizione " + ElencoRuoteRiepilogo(d.CaselleRicerca));
    r.push_back("Ruota/e di gioco " + ElencoRuoteRiepilogo(d.CaselleGioco));
    r.push_back("Colpi di gioco " + d.TestoColpi);
    // The exact text "Tutti" selects the all-indices wording; any other text is quoted as the
    // index.
    r.push_back(d.TestoIndice == "Tutti" ? "Tutti gli indici mensili" : "Indice mensile " + d.TestoIndice + " del mese");
    r.push_back(" ");
    r.push_back(RigaAlgoritmo(d));
    if (d.PrevisioneInGioco)
        r.push_back((d.IndiceTipoRicerca == PosizioneAmbate ? " numero calcolato al " : " numeri calcolati al ") +
                    d.DataPrevisione + " : " + d.Capo);
    else
        r.push_back(" nessuna previsione in corso");
    r.push_back(" ");
    r.push_back(" Casi rilevati   : " + Cinque(n));
    // The percentages divide by n, so they are written only when at least one case was found.
    if (n > 0) {
        r.push_back(" Casi favorevoli : " + Cinque(e.Favorevoli) + " (" + Quota(e.Favorevoli, n) + " %)");
        r.push_back(" Casi negativi   : " + Cinque(e.Negativi) + " (" + Quota(e.Negativi, n) + " %)");
    }
    std::string inGioco = " Casi in gioco   : " + Cinque(e.InGioco);
    if (e.GiaSfaldati >= 1) inGioco += " (" + std::to_string(e.GiaSfaldati) + " già sfaldato/i)";
    r.push_back(inGioco);
    r.push_back(EtichettaPremio(d) + Cinque(e.Favorevoli));
    // No favourable case: the mean has no value and its line is left out.
    if (e.Favorevoli > 0)
        r.push_back(" Attesa media    : " +
                    Formato::Chiocciole(Formato::Decimale(static_cast<double>(e.SommaColpi) / e.Favorevoli, 1, 1), 5) + " colpi");
    return e;
}

} // namespace Costruttore
