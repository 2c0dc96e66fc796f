// The multi-wheel search reads the in-memory archive by record number. The search walks back
// from the shown draw E for each formation, one occurrence on the chosen wheel at a time, and
// scans each occurrence's window forward on all eleven wheels: it is small even at its limits
// (99 occurrences, 999 draws per window). The detail repeats that walk for one formation,
// listing what it meets. The list of formations not yet hit works on tables of last outings
// over the draws it examines (see NonSfaldati).
#include "core/searches/Multiruota.h"

#include <algorithm>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Rapporto.h"

namespace Multiruota {

namespace {

constexpr int Ruote = 11;

// The position tuples of the formations, 0-based, in their order.
constexpr std::array<std::array<int, 2>, 10> CoppiePosizioni{
    {{0, 1}, {0, 2}, {0, 3}, {0, 4}, {1, 2}, {1, 3}, {1, 4}, {2, 3}, {2, 4}, {3, 4}}};
constexpr std::array<std::array<int, 3>, 10> TernePosizioni{{{0, 1, 2},
                                                             {0, 1, 3},
                                                             {0, 1, 4},
                                                             {0, 2, 3},
                                                             {0, 2, 4},
                                                             {0, 3, 4},
                                                             {1, 2, 3},
                                                             {1, 2, 4},
                                                             {1, 3, 4},
                                                             {2, 3, 4}}};

const RecordEstrazione& Leggi(const Archivio& a, std::int32_t n) { return a[static_cast<std::size_t>(n - 1)]; }

std::string NomeRuota(int w) { return Rapporto::Trim(Lotto::NomiRuote[static_cast<std::size_t>(w)]); }
const std::string& SiglaRuota(int w) { return Lotto::SigleRuote[static_cast<std::size_t>(w)]; }

// "#0.0%" right-aligned in six.
std::string Percento(double x) { return Formato::Chiocciole(Formato::Decimale(x * 100.0, 1, 1) + "%", 6); }

std::string Due(int n) { return Formato::Chiocciole(std::to_string(n), 2); }

// The marks of the formation's numbers among a wheel's five.
std::array<bool, 5> Evidenziati(const Cinquina& c, const Formazione& f, int quanti)
{
    std::array<bool, 5> e{};
    for (std::size_t p = 0; p < 5; ++p)
        e[p] = c[p] != 0 && std::find(f.begin(), f.begin() + quanti, c[p]) != f.begin() + quanti;
    return e;
}

// Rows of the detail list that show the numbers of a wheel of a draw, the formation's marked.
RigaNumeri RigaDiRuota(GenereRiga genere, const RecordEstrazione& r, std::int32_t record, int ruota,
                       const Formazione& f, int quanti)
{
    RigaNumeri riga;
    riga.genere = genere;
    riga.testi[0] = r.DataTesto();
    const Cinquina c = NumeriRuota(r, ruota);
    for (std::size_t p = 0; p < 5; ++p) riga.testi[p + 1] = Due(c[p]);
    riga.evidenziati = Evidenziati(c, f, quanti);
    riga.testi[7] = SiglaRuota(ruota);
    riga.testi[8] = Formato::Zeri(record, 5);
    return riga;
}

RigaNumeri RigaVuota(GenereRiga genere, const char* primo, const char* altri)
{
    RigaNumeri riga;
    riga.genere = genere;
    riga.testi[0] = primo;
    for (std::size_t c = 1; c <= 8; ++c) riga.testi[c] = altri;
    return riga;
}

// The ranking of one formation: wheels by count, higher first, wheel order among equals,
// counts of 0 left out, at most ten.
std::vector<std::string> SottoVoci(const std::array<std::int32_t, 12>& conta, std::int32_t divisore)
{
    std::vector<int> ruote;
    for (int w = 1; w <= Ruote; ++w)
        if (conta[static_cast<std::size_t>(w)] > 0) ruote.push_back(w);
    std::stable_sort(ruote.begin(), ruote.end(), [&](int a, int b) {
        return conta[static_cast<std::size_t>(a)] > conta[static_cast<std::size_t>(b)];
    });
    if (ruote.size() > 10) ruote.resize(10);
    std::vector<std::string> voci;
    for (int w : ruote)
        voci.push_back(SiglaRuota(w) + " " +
                       Percento(static_cast<double>(conta[static_cast<std::size_t>(w)]) / divisore));
    return voci;
}

// A formation of `numeri` different numbers of 1..90.
bool Sana(const Formazione& f, int numeri)
{
    for (int i = 0; i < numeri; ++i) {
        const int n = f[static_cast<std::size_t>(i)];
        if (n < 1 || n > 90) return false;
        for (int j = 0; j < i; ++j)
            if (f[static_cast<std::size_t>(j)] == n) return false;
    }
    return true;
}

} // namespace

Cinquina NumeriRuota(const RecordEstrazione& r, int ruota)
{
    Cinquina c{};
    for (int p = 1; p <= 5; ++p) c[static_cast<std::size_t>(p - 1)] = r.Numero(ruota, p);
    return c;
}

std::vector<Formazione> Formazioni(const Cinquina& n, Tipo t)
{
    std::vector<Formazione> f;
    switch (t) {
    case Tipo::Ambate:
        for (int p = 0; p < 5; ++p) f.push_back({n[static_cast<std::size_t>(p)], 0, 0});
        break;
    case Tipo::Ambi:
        for (const auto& c : CoppiePosizioni)
            f.push_back({n[static_cast<std::size_t>(c[0])], n[static_cast<std::size_t>(c[1])], 0});
        break;
    case Tipo::AmbiInTerzina:
    case Tipo::Terni:
        for (const auto& c : TernePosizioni)
            f.push_back({n[static_cast<std::size_t>(c[0])], n[static_cast<std::size_t>(c[1])],
                         n[static_cast<std::size_t>(c[2])]});
        break;
    }
    return f;
}

bool Presente(const Formazione& f, Tipo t, const std::uint8_t* cinque)
{
    const auto& d = Descrizione(t);
    if (!Sana(f, d.numeri)) return false;
    // The formation's numbers found among the five (on a sound wheel, the positions holding
    // one of them: a wheel that repeats a number still needs every number counted there).
    int trovati = 0;
    for (int i = 0; i < d.numeri; ++i) {
        const int n = f[static_cast<std::size_t>(i)];
        trovati += cinque[0] == n || cinque[1] == n || cinque[2] == n || cinque[3] == n || cinque[4] == n;
    }
    return trovati >= d.presenti;
}

namespace {
std::string Unisci(const Formazione& f, Tipo t, bool inDuePosti)
{
    std::string s;
    for (int i = 0; i < Descrizione(t).numeri; ++i) {
        if (i > 0) s += "-";
        const std::string n = std::to_string(f[static_cast<std::size_t>(i)]);
        s += inDuePosti ? Formato::Chiocciole(n, 2) : n;
    }
    return s;
}
} // namespace

std::string TestoFormazione(const Formazione& f, Tipo t) { return Unisci(f, t, false); }
std::string TestoRiga(const Formazione& f, Tipo t) { return Unisci(f, t, true); }

// ------------------------------------------------------------------ the shown draw

SessioneMultiruota::Vista SessioneMultiruota::MostraEstrazione(const RecordEstrazione& r, Tipo t)
{
    Vista v;
    const Cinquina c = NumeriRuota(r, RuotaScelta);
    if (!RuotaConNumeri(c)) {
        v.numeri.fill("-");
        return v;
    }
    for (std::size_t p = 0; p < 5; ++p) v.numeri[p] = std::to_string(c[p]);
    Ambate.fill({});
    Ambi.fill({});
    Terni.fill({});
    const auto f = Formazioni(c, t);
    for (std::size_t k = 0; k < f.size(); ++k) {
        if (t == Tipo::Ambate) Ambate[k] = f[k];
        else if (t == Tipo::Ambi) Ambi[k] = f[k];
        else Terni[k] = f[k];
        v.formazioni[k] = TestoFormazione(f[k], t);
    }
    v.formazioniCostruite = true;
    return v;
}

std::vector<Formazione> SessioneMultiruota::FormazioniCorrenti(Tipo t) const
{
    if (t == Tipo::Ambate) return {Ambate.begin(), Ambate.end()};
    if (t == Tipo::Ambi) return {Ambi.begin(), Ambi.end()};
    return {Terni.begin(), Terni.end()};
}

// ------------------------------------------------------------------ the search

ConteggiFormazione ContaFormazione(const Archivio& archivio, const OpzioniRicerca& o, const Formazione& f)
{
    ConteggiFormazione c;
    const std::int32_t E = o.estrazione;
    // Per occurrence index, the wheels that had a hit in its window.
    std::vector<std::array<bool, 12>> flag;
    for (std::int32_t r = E - 1; r >= 1 && c.occorrenze < o.volte; --r) {
        if (!Presente(f, o.tipo, Leggi(archivio, r), o.ruota)) continue;
        auto& conCiclo = flag.emplace_back();
        conCiclo.fill(false);
        int esaminate = 0;
        for (std::int32_t k = r + 1; k <= E; ++k) {
            if (o.successive > 0 && ++esaminate > o.successive) break;
            const RecordEstrazione& rk = Leggi(archivio, k);
            bool colpita = false;
            for (int w = 1; w <= Ruote; ++w) {
                if (!Presente(f, o.tipo, rk, w)) continue;
                conCiclo[static_cast<std::size_t>(w)] = true;
                ++c.sortite[static_cast<std::size_t>(w)];
                ++c.sortite[0];
                colpita = true;
            }
            if (o.successive == 0 && colpita) break;
        }
        ++c.occorrenze;
    }
    for (const auto& conCiclo : flag)
        for (int w = 1; w <= Ruote; ++w)
            if (conCiclo[static_cast<std::size_t>(w)]) ++c.cicli[static_cast<std::size_t>(w)];
    return c;
}

RisultatoRicerca Cerca(const Archivio& archivio, const OpzioniRicerca& o)
{
    RisultatoRicerca ris;
    std::array<std::int64_t, 12> totali{};
    for (const auto& f : o.formazioni) {
        ris.conteggi.push_back(o.estrazione >= 1 && o.estrazione <= static_cast<std::int32_t>(archivio.size())
                                   ? ContaFormazione(archivio, o, f)
                                   : ConteggiFormazione{});
        const auto& c = ris.conteggi.back();
        for (int w = 1; w <= Ruote; ++w)
            totali[static_cast<std::size_t>(w)] += o.perCicli ? c.cicli[static_cast<std::size_t>(w)]
                                                              : c.sortite[static_cast<std::size_t>(w)];
    }
    const std::int64_t T = *std::max_element(totali.begin() + 1, totali.end());
    ris.ruotaMigliore = "Miglior ruota (" + std::to_string(T) + (o.perCicli ? " cicli) :" : " sortite) :");
    for (int w = 1; w <= Ruote; ++w)
        if (totali[static_cast<std::size_t>(w)] == T) ris.ruotaMigliore += " " + NomeRuota(w);
    for (std::size_t k = 0; k < o.formazioni.size(); ++k) {
        const auto& c = ris.conteggi[k];
        RigaRicerca riga;
        riga.testo = TestoRiga(o.formazioni[k], o.tipo);
        riga.etichetta = std::to_string(k + 1);
        riga.sottoVoci = o.perCicli ? SottoVoci(c.cicli, c.occorrenze) : SottoVoci(c.sortite, c.sortite[0]);
        ris.righe.push_back(std::move(riga));
    }
    return ris;
}

// ------------------------------------------------------------------ the detail

std::vector<RigaNumeri> Dettaglio(const Archivio& archivio, const OpzioniDettaglio& o)
{
    std::vector<RigaNumeri> righe;
    const std::int32_t E = std::min<std::int32_t>(o.estrazione, static_cast<std::int32_t>(archivio.size()));
    const int quanti = Descrizione(o.tipo).numeri;
    int conta = 0;
    for (std::int32_t r = E - 1; r >= 1 && conta < o.volte; --r) {
        const RecordEstrazione& rr = Leggi(archivio, r);
        if (!Presente(o.formazione, o.tipo, rr, o.ruota)) continue;
        ++conta;
        auto occ = RigaDiRuota(GenereRiga::Occorrenza, rr, r, o.ruota, o.formazione, quanti);
        occ.testi[6] = "--";
        occ.testi[9] = Formato::Zeri(conta, 2);
        righe.push_back(std::move(occ));
        bool colpita = false;
        for (std::int32_t s = r + 1; s <= E; ++s) {
            const RecordEstrazione& rs = Leggi(archivio, s);
            for (int w = 1; w <= Ruote; ++w) {
                if (!Presente(o.formazione, o.tipo, rs, w)) continue;
                auto sortita = RigaDiRuota(GenereRiga::Sortita, rs, s, w, o.formazione, quanti);
                sortita.testi[6] = std::to_string(s - r);
                righe.push_back(std::move(sortita));
                colpita = true;
            }
            const bool fine = s == E || (o.successive == 0 ? colpita : s - r == o.successive);
            if (!fine) continue;
            if (!colpita) righe.push_back(RigaVuota(GenereRiga::NonDisponibile, "N.D.", "-"));
            righe.push_back(RigaVuota(GenereRiga::Separatore, " ", " "));
            break;
        }
    }
    return righe;
}

// ------------------------------------------------------------------ formations not yet hit

// A formation of draw r is hit later exactly when the last draw of start..D in which some
// wheel holds it (its number, its ambo, one of its three ambi for "Ambi in terzina", its
// terno) comes after r. The tables of last outings are filled in one pass over those draws,
// oldest first, so that each keeps the latest; each formation then costs one look-up.
std::int32_t PrimaEsaminata(const OpzioniNonSfaldati& o) { return std::max<std::int32_t>(1, o.riferimento - o.estrazioni); }
std::int32_t UltimaEsaminata(const OpzioniNonSfaldati& o)
{
    return o.tipo == Tipo::Ambate ? o.riferimento - 1 : o.riferimento;
}

RigaNumeri RigaNonSfaldata(const RecordEstrazione& r, std::int32_t record, const OpzioniNonSfaldati& o,
                           const Formazione& f)
{
    auto riga = RigaDiRuota(GenereRiga::NonSfaldata, r, record, o.ruota, f, Descrizione(o.tipo).numeri);
    riga.testi[6] = Formato::Chiocciole(std::to_string(o.riferimento - record), 3);
    if (o.tipo == Tipo::Ambate) riga.testi[7] = "--";
    riga.testi[9] = "--";
    riga.etichetta = std::to_string(record);
    return riga;
}

std::vector<RigaNumeri> NonSfaldati(const Archivio& archivio, const OpzioniNonSfaldati& o)
{
    std::vector<RigaNumeri> righe;
    const std::int32_t D = std::min<std::int32_t>(o.riferimento, static_cast<std::int32_t>(archivio.size()));
    if (D < 1) return righe;
    const std::int32_t inizio = PrimaEsaminata(o);
    const std::int32_t ultima = std::min(UltimaEsaminata(o), D);
    const bool ambi = o.tipo != Tipo::Ambate, terni = o.tipo == Tipo::Terni;
    // Ambi by their two numbers; terni, in increasing order, by their rank among the 117,480
    // terni of 1..90 (so that the table stays small enough to clear at every call).
    std::vector<std::int32_t> numero(91, 0), ambo(91 * 91, 0), terno(terni ? 117480 : 0, 0);
    auto chiaveAmbo = [](int a, int b) { return a < b ? a * 91 + b : b * 91 + a; };
    auto chiaveTerno = [](int a, int b, int c) {
        if (a > b) std::swap(a, b);
        if (b > c) std::swap(b, c);
        if (a > b) std::swap(a, b);
        return (c - 1) * (c - 2) * (c - 3) / 6 + (b - 1) * (b - 2) / 2 + (a - 1);
    };
    for (std::int32_t s = inizio; s <= D; ++s) {
        const RecordEstrazione& rs = Leggi(archivio, s);
        for (int w = 1; w <= Ruote; ++w) {
            const Cinquina c = NumeriRuota(rs, w);
            for (int i = 0; i < 5; ++i) {
                const int a = c[static_cast<std::size_t>(i)];
                if (a == 0) continue;
                numero[static_cast<std::size_t>(a)] = s;
                for (int j = i + 1; j < 5 && ambi; ++j) {
                    const int b = c[static_cast<std::size_t>(j)];
                    if (b == 0 || b == a) continue;
                    ambo[static_cast<std::size_t>(chiaveAmbo(a, b))] = s;
                    if (!terni) continue;
                    for (int l = j + 1; l < 5; ++l) {
                        const int x = c[static_cast<std::size_t>(l)];
                        if (x == 0 || x == a || x == b) continue;
                        terno[static_cast<std::size_t>(chiaveTerno(a, b, x))] = s;
                    }
                }
            }
        }
    }
    // A formation that is present nowhere (a damaged draw's) is never hit.
    auto ultimaUscita = [&](const Formazione& f) -> std::int32_t {
        if (!Sana(f, Descrizione(o.tipo).numeri)) return 0;
        const int a = f[0], b = f[1], c = f[2];
        switch (o.tipo) {
        case Tipo::Ambate: return numero[static_cast<std::size_t>(a)];
        case Tipo::Ambi: return ambo[static_cast<std::size_t>(chiaveAmbo(a, b))];
        case Tipo::AmbiInTerzina:
            return std::max({ambo[static_cast<std::size_t>(chiaveAmbo(a, b))],
                             ambo[static_cast<std::size_t>(chiaveAmbo(a, c))],
                             ambo[static_cast<std::size_t>(chiaveAmbo(b, c))]});
        case Tipo::Terni: return terno[static_cast<std::size_t>(chiaveTerno(a, b, c))];
        }
        return 0;
    };
    // The formations kept first, then their rows, each draw's texts made once.
    std::vector<std::pair<std::int32_t, Formazione>> restano;
    for (std::int32_t r = inizio; r <= ultima; ++r) {
        const Cinquina c = NumeriRuota(Leggi(archivio, r), o.ruota);
        if (!RuotaConNumeri(c)) continue;
        for (const auto& f : Formazioni(c, o.tipo))
            if (ultimaUscita(f) <= r) restano.emplace_back(r, f);
    }
    righe.reserve(restano.size());
    const int quanti = Descrizione(o.tipo).numeri;
    std::int32_t fatta = 0;
    for (const auto& [r, f] : restano) {
        if (r != fatta) {
            righe.push_back(RigaNonSfaldata(Leggi(archivio, r), r, o, f));
            fatta = r;
            continue;
        }
        righe.push_back(righe.back());
        righe.back().evidenziati = Evidenziati(NumeriRuota(Leggi(archivio, r), o.ruota), f, quanti);
    }
    return righe;
}

// ------------------------------------------------------------------ date steps

std::optional<std::int32_t> PassoData(const std::string& data, Passo verso)
{
    // The draw on the date or the next one: the one before it is the last draw before the
    // date. The draw on the date or the one before: the one after it is the first draw after.
    const auto e = Lotto::TrovaEstrazioneConAvviso(
        data, verso == Passo::Indietro ? Lotto::Verso::Successiva : Lotto::Verso::Precedente);
    if (!e.Trovata) return std::nullopt;
    if (verso == Passo::Indietro) return e.Record > 1 ? std::optional<std::int32_t>(e.Record - 1) : std::nullopt;
    return e.Record < Lotto::NumeroEstrazioni() ? std::optional<std::int32_t>(e.Record + 1) : std::nullopt;
}

// ------------------------------------------------------------------ reports

std::vector<std::string> Intestazione(const DatiRapporto& d)
{
    return {"Ricerca " + d.tipo + " multiruota ",
            d.tipo + " ricercati/e per " + d.volte + " volte - " + d.ruotaMigliore,
            "Ruota originale di ricerca : " + Formato::ASinistra(Lotto::NomiRuote[static_cast<std::size_t>(d.ruota)], 10)};
}

std::string NomeFile(const DatiRapporto& d) { return "Ricerca " + d.tipo + " " + SiglaRuota(d.ruota); }

namespace {
constexpr const char* TestataFile =
    "|        | 1' Ruota | 2' Ruota | 3' Ruota | 4' Ruota | 5' Ruota | 6' Ruota | 7' Ruota | 8' Ruota | 9' Ruota |10' Ruota |";
constexpr const char* TestataStampa =
    "|        | 1' Ruota | 2' Ruota | 3' Ruota | 4' Ruota | 5' Ruota | 6' Ruota |";
constexpr const char* RigoStampa =
    "*--------*----------*----------*----------*----------*----------*----------*";

std::string RigaTabella(const RigaRicerca& r, int larghezza, std::size_t voci)
{
    std::vector<Rapporto::Campo> campi{{2, r.testo}};
    for (std::size_t j = 0; j < std::min(voci, r.sottoVoci.size()); ++j)
        campi.push_back({12 + 11 * static_cast<int>(j), r.sottoVoci[j]});
    return Rapporto::RigaAColonne(larghezza, campi);
}
} // namespace

std::vector<std::string> RigheFile(const DatiRapporto& d)
{
    auto righe = Intestazione(d);
    const std::string dieci(10, ' ');
    righe.push_back(dieci);
    righe.push_back(Rapporto::RigaAColonne(120, {{1, TestataFile}, {3, d.colonna}}));
    righe.push_back(dieci);
    for (const auto& r : d.righe) righe.push_back(RigaTabella(r, 120, 10));
    return righe;
}

Stampa::Documento DocumentoStampa(const DatiRapporto& d)
{
    const auto intestazione = Intestazione(d);
    Stampa::Foglio foglio(intestazione[0], "Courier New", 10);
    foglio.RigaVuota();
    foglio.Grassetto(true);
    for (const auto& riga : intestazione) foglio.Riga(1, riga);
    foglio.Grassetto(false);
    foglio.RigaVuota();
    foglio.Riga(1, RigoStampa);
    foglio.Riga(1, Rapporto::RigaAColonne(76, {{1, TestataStampa}, {3, d.colonna}}));
    foglio.Riga(1, RigoStampa);
    foglio.RigaVuota();
    for (const auto& r : d.righe) foglio.Riga(1, RigaTabella(r, 85, 6));
    auto doc = foglio.Chiudi();
    doc.impaginazione = Stampa::Impaginazione::Flusso;
    return doc;
}

} // namespace Multiruota
