/*
 * Verifies one found algorithm over a period, walking the draws from newest to oldest. Verifica
 * drives the walk: RegoleDi picks the verifier's mask rules, CercaSpia finds the spia on the first
 * search wheel that holds it, Prevedi computes the forecast on that draw, and Vince tests each
 * play wheel of the next colpi draws. It has three modes: a full run that writes rows, a full run
 * that only tracks the newest case and the oldest case in play, and a counting run over the Limite
 * newest draws. Rows carry their spia record in column 11, and ChiudiVerifica picks the labels
 * from columns 8 and 11.
 */
#include "core/builder/Verifica.h"

#include <algorithm>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Fuori90.h"
#include "core/builder/Valutazione.h"

namespace Costruttore {

namespace {

using Formato::Chiocciole;

// Passes the decimal text of n to Formato::Chiocciole with the given width; column texts and
// forecasts all go through it.
std::string Largo(long n, int larghezza) { return Chiocciole(std::to_string(n), larghezza); }

// What sets the verifiers apart, short of the forecast and the hit.
struct Regole {
    // When true, the mask is read whatever TipoSpia is, and a wheel counts only when two admitted
    // positions hold spia or spia2.
    bool ambo;        // ambo spia: the mask always, two positions holding spia1 or spia2
    int minimo;       // shorter codes stop silently where the mask is read
    int maschera;     // first character of the mask
};

// Example: an AmboAmboSpia code needs at least 23 characters and has its mask starting at
// character 18. The final return gives zeroed rules for an enum value outside the switch.
Regole RegoleDi(Verificatore v)
{
    switch (v) {
    case Verificatore::Ambata: return {false, 17, 13};
    case Verificatore::AmbataAmboSpia: return {true, 20, 13};
    case Verificatore::Ambo: return {false, 21, 16};
    case Verificatore::AmboAmboSpia: return {true, 23, 18};
    case Verificatore::Terzina: return {false, 15, 10};
    case Verificatore::Codice: return {false, 16, 11};
    }
    return {};
}

// The spia on one wheel of a draw: present, and the position(s) it stood at.
struct Spia {
    bool presente = false;
    int posizione = 0, posizione2 = 0;
};

Spia CercaSpia(const std::uint8_t* n, const std::array<bool, 5>& ammesse, const Regole& r, const OpzioniVerifica& o,
               int spia, int spia2)
{
    // Positions the mask refuses become 0, so they never match a spia; a 0 in the draw also never
    // matches.
    std::array<std::int16_t, 5> v{};
    for (int p = 0; p < 5; ++p) v[static_cast<std::size_t>(p)] = ammesse[static_cast<std::size_t>(p)] ? n[p] : 0;
    Spia s;
    if (r.ambo) {
        int trovate = 0;
        for (int p = 0; p < 5 && trovate < 2; ++p) {
            const int x = v[static_cast<std::size_t>(p)];
            // The first match fills posizione and the second fills posizione2, in wheel order
            // rather than spia order. For example, with 12 45 7 88 3 and spia 7 and 45, the result
            // is 2 and 3.
            if (x != 0 && (x == spia || x == spia2)) (trovate++ == 0 ? s.posizione : s.posizione2) = p + 1;
        }
        s.presente = trovate == 2;
        return s;
    }
    // In monthly-index-only mode every draw that passes the index filter is a case on the first
    // search wheel, with no position.
    if (o.SoloIndiceMensile) return {true, 0, 0};
    if (o.TipoSpia == TipoSpia::Numero) {
        for (int p = 0; p < 5; ++p)
            if (v[static_cast<std::size_t>(p)] != 0 && v[static_cast<std::size_t>(p)] == spia) return {true, p + 1, 0};
        return s;
    }
    // Sum and difference spie test every pair of the five positions. Their mask is never read, so
    // all five positions stay admitted, and the result carries no position.
    for (int i = 0; i < 5; ++i)
        for (int j = i + 1; j < 5; ++j) {
            const auto a = v[static_cast<std::size_t>(i)], b = v[static_cast<std::size_t>(j)];
            const int x = o.TipoSpia == TipoSpia::Somma ? SommaFuori90(a, b) : DifferenzaFuori90(a, b);
            if (x == spia) return {true, 0, 0};
        }
    return s;
}

// A hit on one play wheel of a window draw.
bool Vince(Verificatore v, const std::uint8_t* n, const Previsione& f, const OpzioniVerifica& o)
{
    // PosizioniVincenti[0] belongs to the ambata itself, so position p is checked at index p+1.
    // The scan stops at the first empty position.
    if (v == Verificatore::Ambata || v == Verificatore::AmbataAmboSpia) {
        // Positions up to the first empty one; a win position holding the ambata.
        for (int p = 0; p < 5 && n[p] != 0; ++p)
            if (o.PosizioniVincenti[static_cast<std::size_t>(p + 1)] && n[p] == f.Numeri[0]) return true;
        return false;
    }
    int uguali = 0;
    for (int p = 0; p < 5; ++p) {
        // Any empty position makes the whole wheel miss, even when other positions match.
        if (n[p] == 0) return false;   // a wheel without numbers is passed over
        for (int i = 0; i < f.Quanti; ++i)
            if (n[p] == f.Numeri[static_cast<std::size_t>(i)]) {
                // The break counts each drawn position at most once, whichever forecast numbers it
                // equals.
                ++uguali;
                break;
            }
    }
    const int terzina = o.TipoRicerca == TipoRicerca::TerzineTerno ? 3 : o.TipoRicerca == TipoRicerca::TerzineAmbo ? 2 : 1;
    const int servono = v == Verificatore::Terzina ? terzina : v == Verificatore::Codice ? o.Sorte : 2;
    // Terzina needs 3, 2 or 1 matches by search type, Codice needs Sorte, and both ambo verifiers
    // need 2. The max keeps at least one match required, even when Sorte is zero or negative.
    return uguali >= std::max(servono, 1);
}

// Takes d by value and passes no resolver. The loop always supplies d of 1 or more, so record 0 is
// never asked for and nothing is written back.
Previsione Prevedi(Verificatore v, const DatiVerifica& dati, const std::string& codice, std::int32_t d)
{
    switch (v) {
    case Verificatore::Ambata:
    case Verificatore::AmbataAmboSpia: {
        auto x = CalcolaAmbata(codice, d, *dati.Caricate);
        Previsione p;
        p.Quanti = 1;
        p.Numeri[0] = x.Numero;
        if (!x.Messaggio.empty()) p.Messaggi.push_back(std::move(x.Messaggio));
        return p;
    }
    case Verificatore::Ambo:
    case Verificatore::AmboAmboSpia: return PrevisioneAmbi(codice, d, *dati.Caricate);
    case Verificatore::Terzina: return PrevisioneTerzine(codice, d, *dati.Archivio);
    case Verificatore::Codice: return PrevisioneCodici(codice, d, *dati.Archivio, *dati.Terzine);
    }
    return {};
}

std::string TestoPrevisione(const Previsione& f)
{
    std::string s;
    for (int i = 0; i < f.Quanti; ++i) s += (i ? "-" : "") + Largo(f.Numeri[static_cast<std::size_t>(i)], 2);
    return s;
}

std::string TestoSpia(Verificatore v, const OpzioniVerifica& o, int spia, int spia2)
{
    if (v == Verificatore::AmbataAmboSpia) return std::to_string(spia) + "-" + std::to_string(spia2);
    if (v == Verificatore::AmboAmboSpia) return Largo(spia, 2) + "-" + Largo(spia2, 2);
    return o.SoloIndiceMensile ? "--" : Largo(spia, 2);
}

std::string TestoPosizione(const Regole& r, const OpzioniVerifica& o, const Spia& s)
{
    if (r.ambo) return std::to_string(s.posizione) + "-" + std::to_string(s.posizione2);
    if (o.SoloIndiceMensile) return "--";
    return o.TipoSpia == TipoSpia::Numero ? Formato::ConSegno(s.posizione) : "-";
}

void Segna(RigaVerifica& riga, int colonna)
{
    riga.Rosso[static_cast<std::size_t>(colonna)] = true;
    riga.Grassetto[static_cast<std::size_t>(colonna)] = true;
}

// Reads column 11, the spia record written as Largo(d, 5), as a number over its whole length.
std::int32_t RecordRiga(const RigaVerifica& r) { return LeggiCampo(r.Testi[11], 1, static_cast<int>(r.Testi[11].size())); }

} // namespace

RisultatoVerifica Verifica(Verificatore v, const DatiVerifica& dati, const OpzioniVerifica& o,
                           const RichiestaVerifica& q, const std::vector<RigaVerifica>& righeAttuali)
{
    RisultatoVerifica esito;
    const std::string& codice = q.Codice;
    // Codici codes must be exactly 16 characters long, and every other verifier needs at least 9.
    // A refusal sets only the message, and Eseguita stays false.
    const bool rifiutato = v == Verificatore::Codice ? codice.size() != 16 : codice.size() < 9;
    if (rifiutato) {
        esito.Messaggi.push_back(MsgAlgoritmoMancante);
        return esito;
    }
    // Missing data stops silently, with Eseguita false.
    if (!dati.Archivio || !dati.Caricate || !dati.Indici || (v == Verificatore::Codice && !dati.Terzine)) return esito;
    const auto r = RegoleDi(v);
    std::array<bool, 5> ammesse{true, true, true, true, true};
    if (r.ambo || o.TipoSpia == TipoSpia::Numero) {
        // A code too short to hold its mask stops silently as well.
        if (static_cast<int>(codice.size()) < r.minimo) return esito;
        ammesse = LeggiMaschera(codice, r.maschera);
    }
    esito.Eseguita = true;
    const bool completa = q.Limite == 0;
    const bool testi = completa && !q.SenzaRighe;
    esito.ListaRinnovata = testi;

    const auto& caricate = *dati.Caricate;
    const auto& archivio = *dati.Archivio;
    // The window reaches no further than the draws counted when the arrays were loaded:
    // draws stored since are not yet drawn for this verification.
    const std::int32_t ultima = std::min(caricate.NumeroArchivio(), archivio.Numero());
    // A negative Colpi becomes 0, so every case takes the lost branch.
    const int colpi = std::max(o.Colpi, 0);
    std::vector<RigaVerifica> righe;
    std::vector<std::size_t> inizi;   // where each case's rows start, newest case first
    std::int32_t contati = 0;
    // Without rows: the newest case and the oldest case in play, as ChiudiVerifica finds them.
    std::string previsioneUltimo, previsioneInCorso;
    std::int32_t ultimoCaso = 0, casoInCorso = 0;

    // Starts no later than the archive's last record and never goes below record 1.
    for (std::int32_t d = std::min(o.FinePeriodo, archivio.Numero()); d >= o.InizioPeriodo && d >= 1; --d) {
        // The count includes draws the index filter then skips. For example, Limite 50 examines
        // the 50 newest draws of the period, not 50 cases.
        if (q.Limite > 0 && ++contati > q.Limite) break;
        if (!EstrazioneDaEsaminare(caricate, *dati.Indici, o.IndiceMensileScelto, d)) continue;
        // By sortite, the scan ends once Sortite cases are found. The test sits after the index
        // filter.
        if (o.PerSortite && esito.Casi >= o.Sortite) break;

        int ruotaSpia = 0;
        Spia spia;
        for (int w = 1; w <= 11 && !ruotaSpia; ++w) {
            if (!dati.RuoteRicerca[static_cast<std::size_t>(w)]) continue;
            spia = CercaSpia(caricate.Riga(d) + (w - 1) * 5, ammesse, r, o, q.ValoreSpia, q.ValoreSpia2);
            if (spia.presente) ruotaSpia = w;
        }
        // A draw without the spia on any search wheel is not a case.
        if (!ruotaSpia) continue;

        ++esito.Casi;
        auto previsione = Prevedi(v, dati, codice, d);
        // Refusals are gathered per case, so a code refused on every draw repeats its message once
        // per case.
        for (auto& m : previsione.Messaggi) esito.Messaggi.push_back(std::move(m));

        if (completa && !testi) {
            // The scan descends, so the first case met is the newest.
            if (!ultimoCaso) ultimoCaso = d, previsioneUltimo = TestoPrevisione(previsione);
        }
        RigaVerifica base;
        // Columns 0–7 are spia date, spia wheel, spia, position, monthly index (" U" for last of
        // the month), year index, a blank, forecast. Column 11 holds the spia record.
        if (testi) {
            base.Testi = {archivio.Leggi(d).DataTesto(),
                          Lotto::SigleRuote[static_cast<std::size_t>(ruotaSpia)],
                          TestoSpia(v, o, q.ValoreSpia, q.ValoreSpia2),
                          TestoPosizione(r, o, spia),
                          o.SoloUltimaDelMese() ? " U" : Largo(dati.Indici->Indice(d), 2),
                          Largo(caricate.IndiceAnno(d), 3),
                          " ",
                          TestoPrevisione(previsione)};
            base.Testi[11] = Largo(d, 5);
            inizi.push_back(righe.size());
        }

        int colpo = 0;
        bool vinto = false;
        std::int32_t k = d + 1;
        // The window stops at colpi draws or at the last loaded record, whichever comes first.
        for (; k - d <= colpi && k <= ultima; ++k) {
            ++colpo;
            const auto* numeri = caricate.Riga(k);
            for (int w = 1; w <= 11; ++w) {
                if (!dati.RuoteGioco[static_cast<std::size_t>(w)]) continue;
                // Every winning wheel of every draw in the window adds a row. A hit does not end
                // the window.
                if (!Vince(v, numeri + (w - 1) * 5, previsione, o)) continue;
                vinto = true;
                if (!testi) continue;
                auto riga = base;
                riga.Testi[8] = archivio.Leggi(k).DataTesto();
                riga.Testi[9] = Lotto::SigleRuote[static_cast<std::size_t>(w)];
                riga.Testi[10] = Largo(colpo, 2);
                riga.Testi[12] = Largo(k, 5);
                riga.Tag = q.Descrizione;
                righe.push_back(std::move(riga));
            }
        }
        // A case that won in the window adds no closing row.
        if (vinto) continue;

        auto riga = base;
        bool fine = false;
        // Fewer colpi than asked means the window ran off the end of the archive, so the case is
        // still in play. Example: with colpi 9 and d four records before the last, colpo is 4 and
        // restano is 5, shown as "-" followed by ConSegno(5).
        if (colpo < colpi) {
            const int restano = colpi - colpo;
            // Each older case in play overwrites this one, so the oldest case in play remains, as
            // ChiudiVerifica would choose.
            if (completa && !testi) casoInCorso = d, previsioneInCorso = TestoPrevisione(previsione);
            if (testi) {
                riga.Testi[8] = "IN CORSO";
                riga.Testi[10] = "-" + Formato::ConSegno(restano);
                for (int c : {7, 8, 10}) Segna(riga, c);
            }
            // Only cases with at most Soglia colpi left count in InCorso. In a batch, such a case
            // stops the scan once it lies Soglia or more draws before FinePeriodo.
            if (restano <= q.Soglia) {
                ++esito.InCorso;
                fine = o.Occupato && o.FinePeriodo - d >= q.Soglia;
            }
        } else {
            riga.Testi[8] = riga.Testi[10] = testi ? "--" : "";
            // While a batch runs, a lost case of an ambata ends a full verification: every
            // older case is lost too.
            fine = o.Occupato && completa && v == Verificatore::Ambata;
        }
        if (testi) {
            riga.Testi[9] = "--";
            // Column 12 of a closing row holds k, the record after the last one played.
            riga.Testi[12] = Largo(k, 5);
            riga.Tag = "Nessuno";
            righe.push_back(std::move(riga));
        }
        if (fine) break;
    }

    if (completa && !testi) {
        // Capo is set only when some case was found. Otherwise the labels keep their old state.
        if (ultimoCaso) {
            esito.Chiusura.Capo = true;
            if (casoInCorso) {
                esito.Chiusura.TestoCapo = previsioneInCorso;
                esito.Chiusura.ColoreCapo = ColoreInCorso;
                esito.Chiusura.DataPrevisione = archivio.Leggi(casoInCorso).DataTesto();
            } else {
                esito.Chiusura.TestoCapo = previsioneUltimo;
                esito.Chiusura.ColoreCapo = ColoreChiuso;
            }
        }
    } else if (completa) {
        // Cases were met newest first: put them in the order of their spia draws.
        esito.Righe.reserve(righe.size());
        // inizi is newest first, so walking it backwards moves each case's block of rows oldest
        // first. Within a block, rows keep the order they were written: winning rows, then the
        // closing row.
        std::size_t fineBlocco = righe.size();
        for (auto i = inizi.rbegin(); i != inizi.rend(); ++i) {
            esito.Righe.insert(esito.Righe.end(), std::make_move_iterator(righe.begin() + static_cast<std::ptrdiff_t>(*i)),
                               std::make_move_iterator(righe.begin() + static_cast<std::ptrdiff_t>(fineBlocco)));
            fineBlocco = *i;
        }
        esito.Chiusura = ChiudiVerifica(esito.Righe);
    } else {
        // Counting writes no rows, so the labels come from the list as it stands.
        esito.Chiusura = ChiudiVerifica(righeAttuali);
    }
    return esito;
}

ChiusuraVerifica ChiudiVerifica(const std::vector<RigaVerifica>& righe)
{
    ChiusuraVerifica c;
    // An empty list leaves Capo false.
    if (righe.empty()) return c;
    const RigaVerifica* inCorso = nullptr;
    const RigaVerifica* ultima = nullptr;
    for (const auto& r : righe) {
        const auto p = RecordRiga(r);
        // Picks the in-play row with the lowest spia record, the first among equals.
        if (r.Testi[8] == "IN CORSO" && (!inCorso || p < RecordRiga(*inCorso))) inCorso = &r;
        // Picks the row with the highest spia record; with >= the last among equals wins.
        if (!ultima || p >= RecordRiga(*ultima)) ultima = &r;
    }
    c.Capo = true;
    if (inCorso) {
        c.TestoCapo = inCorso->Testi[7];
        c.ColoreCapo = ColoreInCorso;
        c.DataPrevisione = inCorso->Testi[0];
    } else {
        c.TestoCapo = ultima->Testi[7];
        c.ColoreCapo = ColoreChiuso;
    }
    return c;
}

std::string TitoloRisultati(const std::string& descrizione, bool inCorso)
{
    return descrizione + (inCorso ? " : risultati ottenuti (pr. in corso)" : " : risultati ottenuti");
}

std::pair<int, int> ValoriSpia(const std::string& numero, bool amboSpia)
{
    const int n = static_cast<int>(numero.size());
    // The second value starts one character before the end, clamped to 1 for strings shorter than
    // two characters.
    return {LeggiCampo(numero, 1, 2), amboSpia ? LeggiCampo(numero, std::max(n - 1, 1), 2) : 0};
}

std::optional<PeriodoVerifica> LeggiPeriodoVerifica(bool perDate, const std::string& dal, const std::string& al,
                                                    const std::string& sortite)
{
    PeriodoVerifica p;
    // A refused date stops here, after the lookup's message.
    auto cerca = [](const std::string& data, Lotto::Verso modo) {
        return Lotto::TrovaEstrazioneConAvviso(data, modo, Lotto::ArchivioCostruttore);
    };
    if (perDate) {
        // The start is looked up first, so a refused start ends the call before the end date gets
        // its own message.
        const auto inizio = cerca(dal, Lotto::Verso::Successiva);
        if (!inizio.Trovata) return std::nullopt;
        p.Inizio = inizio.Record;
    }
    const auto fine = cerca(al, Lotto::Verso::Precedente);
    if (!fine.Trovata) return std::nullopt;
    p.Fine = fine.Record;
    if (!perDate) {
        p.PerSortite = true;
        // By sortite, Inizio stays at record 1 and the count is read from the whole text.
        p.Sortite = LeggiCampo(sortite, 1, static_cast<int>(sortite.size()));
    }
    return p;
}

} // namespace Costruttore
