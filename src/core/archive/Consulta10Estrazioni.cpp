/*
 * Builds what the ten-draw browsers of SuperEnalotto and 10eLotto show: rows, current-draw labels,
 * highlight marks and the printout. Rows are read from the SuperEnalotto module or from the open
 * Lotto archive, whose records Mod10eLotto::Deriva turns into twenty 10eLotto numbers. Each row
 * starts as RigaVuota, so any place left unfilled reads "-". Evidenzia takes the box values (read
 * with Valore) and, for the previous-draw families, per-row flags such as Numeri10eLotto returns,
 * and gives one mark per box. StampaRighe then lays the rows and those marks on a single sheet.
 */
#include "core/archive/Consulta10Estrazioni.h"

#include <algorithm>

#include "core/base/Formato.h"
#include "core/archive/Archivi.h"
#include "core/archive/Mod10eLotto.h"
#include "core/archive/SuperEnalotto.h"

namespace Consulta10 {

std::string Descrizione(int famiglia)
{
    switch (famiglia) {
    case DecinaNaturale: return "Decina naturale";
    case Cadenza: return "Cadenza";
    case Figura: return "Figura";
    case Gemelli: return "Gemelli";
    case AmbiRadicali: return "Ambi radicali";
    case SortitiPrecedente: return "Sortiti l'estrazione precedente";
    case NonSortitiPrecedente: return "Non sortiti l'estrazione precedente";
    case NumeriPari: return "Numeri pari";
    case NumeriDispari: return "Numeri dispari";
    default: return NessunaSelezione;
    }
}

// The families map to these digits: Decina naturale enables 0..8, Cadenza 0..9 and Figura 1..9.
// Gemelli, Ambi radicali and no family disable all ten digits. Any other code, such as 10..13,
// returns nullopt, so the digit buttons stay as they were.
std::optional<std::array<bool, 10>> CifreAbilitate(int famiglia)
{
    std::array<bool, 10> a{};
    switch (famiglia) {
    case DecinaNaturale:
        a.fill(true);
        a[9] = false;
        return a;
    case Cadenza:
        a.fill(true);
        return a;
    case Figura:
        a.fill(true);
        a[0] = false;
        return a;
    case Gemelli:
    case AmbiRadicali:
    case Nessuna:
        return a;
    default:
        return std::nullopt;
    }
}

bool RichiedeCifra(int famiglia)
{
    return famiglia == DecinaNaturale || famiglia == Cadenza || famiglia == Figura;
}

// Testing numero below 1 first keeps clamp from getting a lower bound above its upper one. Worked
// examples: with numero 5000, corrente 3 gives 10; with numero 4, corrente 100 gives 4. The 64-bit
// corrente lets an oversized slider value be clamped instead of overflowing.
std::int32_t Limita(std::int64_t corrente, std::int32_t numero)
{
    if (numero < 1) return 0;
    const std::int64_t minimo = std::min<std::int32_t>(Righe, numero);
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(corrente, minimo, numero));
}

std::int32_t NumeroEstrazioni(Gioco g)
{
    return g == Gioco::SuperEnalotto ? SuperEnalotto::NumeroEstrazioni() : Archivi::ArchivioEstrazioni().Numero();
}

int NumeriPerRiga(Gioco g) { return g == Gioco::SuperEnalotto ? 8 : 20; }

Riga RigaVuota(Gioco g)
{
    Riga r;
    r.numeri.assign(static_cast<std::size_t>(NumeriPerRiga(g)), "-");
    return r;
}

// A record outside 1..count returns the blank row before any read is attempted.
Riga RigaSuperEnalotto(std::int32_t record)
{
    Riga r = RigaVuota(Gioco::SuperEnalotto);
    if (record < 1 || record > NumeroEstrazioni(Gioco::SuperEnalotto)) return r;
    const auto e = SuperEnalotto::LeggiEstrazione(record);
    r.numeroAnno = e.NumeroConcorso;
    r.data = e.DataConcorso;
    // After a missing main number nothing more is read: those places stay "-".
    for (int k = 1; k <= 8; ++k) {
        const int n = e.NumeriEstratti[static_cast<std::size_t>(k)];
        // NumeriEstratti is read 1-based, and k - 1 maps it to boxes 0..7. Values below 1 leave
        // the "-" from RigaVuota.
        if (n >= 1) r.numeri[static_cast<std::size_t>(k - 1)] = std::to_string(n);
    }
    return r;
}

Esito10 Riga10eLotto(std::int32_t record, Riga& riga)
{
    // Resetting first means every early return leaves the twenty boxes at "-".
    riga = RigaVuota(Gioco::DieciELotto);
    if (record < 1 || record > NumeroEstrazioni(Gioco::DieciELotto)) return Esito10::NumeriMancanti;
    const auto& rec = Archivi::ArchivioEstrazioni().Leggi(record);
    // The date and year number are set before the wheel check, so a row with missing numbers still
    // identifies its draw.
    riga.data = rec.DataTesto();
    riga.numeroAnno = std::to_string(rec.NumeroAnno);
    for (int ruota = 1; ruota <= 10; ++ruota)
        if (rec.Numero(ruota, 1) == 0 || rec.Numero(ruota, 2) == 0) return Esito10::NumeriMancanti;
    std::array<std::int32_t, 20> numeri{};
    // A negative result from Deriva is the Impossibile case, and the boxes keep "-".
    if (Mod10eLotto::Deriva(rec, numeri) < 0) return Esito10::Impossibile;
    for (std::size_t i = 0; i < 20; ++i) riga.numeri[i] = std::to_string(numeri[i]);
    return Esito10::Completa;
}

std::string MessaggioImpossibile(std::int32_t record)
{
    return "Estrazione da 20 numeri impossibile : " + std::to_string(record);
}

// Unlike Riga10eLotto, this does not check the first two numbers of each wheel; only Deriva's
// result decides. Each flag is indexed by the number itself, index 0 stays false, and values
// outside 1..90 are dropped.
std::optional<std::array<bool, 91>> Numeri10eLotto(std::int32_t record)
{
    if (record < 1 || record > NumeroEstrazioni(Gioco::DieciELotto)) return std::nullopt;
    std::array<std::int32_t, 20> numeri{};
    if (Mod10eLotto::Deriva(Archivi::ArchivioEstrazioni().Leggi(record), numeri) < 0) return std::nullopt;
    std::array<bool, 91> flag{};
    for (auto n : numeri)
        if (n >= 1 && n <= 90) flag[static_cast<std::size_t>(n)] = true;
    return flag;
}

Etichette EtichetteCorrente(Gioco g, std::int32_t record)
{
    Etichette e;
    if (record < 1 || record > NumeroEstrazioni(g)) return e;
    std::uint8_t numeroAnno = 0;
    std::optional<Calendario::Data> data;
    if (g == Gioco::SuperEnalotto) {
        const auto& r = Archivi::ArchivioSuper().Leggi(record);
        numeroAnno = r.NumeroAnno;
        // A date that cannot be read gives nullopt. The labels then carry the year number but
        // leave the year and weekday empty.
        data = r.DataCalendario();
    } else {
        const auto& r = Archivi::ArchivioEstrazioni().Leggi(record);
        numeroAnno = r.NumeroAnno;
        data = r.DataCalendario();
    }
    e.numeroAnno = std::to_string(numeroAnno);
    if (data) {
        e.anno = " / " + Formato::Zeri(data->anno, 4);
        e.giorno = Calendario::NomeGiorno(data->GiornoSettimana());
    }
    return e;
}

// Leading spaces are skipped, then digits are read until the first non-digit, so "-" gives 0 and "
// 45x" gives 45. Reading stops once the value reaches 1000, so "12345" yields 1234.
int Valore(const std::string& testo)
{
    int v = 0;
    std::size_t i = 0;
    while (i < testo.size() && testo[i] == ' ') ++i;
    for (; i < testo.size() && testo[i] >= '0' && testo[i] <= '9' && v < 1000; ++i) v = v * 10 + (testo[i] - '0');
    return v;
}

std::vector<std::vector<bool>> Evidenzia(int famiglia, const std::string& cifra,
                                         const std::vector<std::vector<int>>& valori,
                                         const std::vector<std::optional<std::array<bool, 91>>>& precedenti)
{
    std::vector<std::vector<bool>> esito;
    for (const auto& riga : valori) esito.emplace_back(riga.size(), false);
    // The result always has the same shape as valori, one false per box, even when nothing is
    // highlighted.
    if (famiglia == Nessuna) return esito;
    // Decades, endings and figures wait for their digit.
    if (RichiedeCifra(famiglia) && cifra.empty()) return esito;
    const int d = Valore(cifra);

    for (std::size_t r = 0; r < valori.size(); ++r) {
        const auto& riga = valori[r];
        auto& segni = esito[r];
        // Each of the eight radical families in Radicali()[1..8] is checked separately. When the
        // row holds at least two members of a family, every member in the row is marked. A box
        // belonging to several families is marked if any of them qualifies.
        if (famiglia == AmbiRadicali) {
            for (int k = 1; k <= 8; ++k) {
                const auto& fam = Radicali()[static_cast<std::size_t>(k)];
                auto inFamiglia = [&](int n) { return n > 0 && std::find(fam.begin(), fam.end(), n) != fam.end(); };
                if (std::count_if(riga.begin(), riga.end(), inFamiglia) < 2) continue;
                for (std::size_t i = 0; i < riga.size(); ++i)
                    if (inFamiglia(riga[i])) segni[i] = true;
            }
            continue;
        }
        // A precedenti shorter than valori leaves the later rows with no previous draw, so
        // families 10 and 11 mark nothing in them.
        const std::optional<std::array<bool, 91>>* prec =
            r < precedenti.size() ? &precedenti[r] : nullptr;
        for (std::size_t i = 0; i < riga.size(); ++i) {
            const int n = riga[i];
            if (n <= 0) continue;
            bool si = false;
            switch (famiglia) {
            case DecinaNaturale:
            case Cadenza:
            case Figura: si = Numeri::NelGruppo(static_cast<Numeri::Famiglia>(famiglia), n, d); break;
            // Marks 11, 22, …, 88. The upper bound also keeps out 99, which Valore can return.
            case Gemelli: si = n % 11 == 0 && n <= 88; break;
            case NumeriPari: si = n % 2 == 0; break;
            case NumeriDispari: si = n % 2 == 1; break;
            case SortitiPrecedente:
            case NonSortitiPrecedente:
                // The bound n <= 90 keeps the index inside the 91 flags.
                if (prec && *prec && n <= 90) {
                    const bool uscito = (**prec)[static_cast<std::size_t>(n)];
                    si = famiglia == SortitiPrecedente ? uscito : !uscito;
                }
                break;
            default: break;
            }
            segni[i] = si;
        }
    }
    return esito;
}

// The highlight line is printed only when a family is active, with the chosen digit appended. On
// SuperEnalotto sheets the six numbers go at columns 21..36 in steps of 3, the Jolly at 43 and the
// Superstar at 54. The twenty 10eLotto numbers go at columns 16..73. A missing text prints "-" and
// a missing mark prints plain, so short rows still print in full.
Stampa::Documento StampaRighe(Gioco g, const std::vector<RigaStampa>& righe, const std::string& descrizione,
                              const std::string& cifra)
{
    using Stampa::Pezzo;
    const bool super = g == Gioco::SuperEnalotto;
    Stampa::Foglio f(super ? "Stellvoro 2 - Consultazione estrazioni SuperEnalotto"
                           : "Stellvoro 2 - Consultazione estrazioni 10eLotto");
    auto numero = [](int colonna, const std::string& testo, bool evidenziato) {
        // For a highlighted number, the two fields after the text carry the highlight flag and
        // RossoBGR; other numbers get false and colour 0.
        return Pezzo{colonna, -1, Formato::Chiocciole(testo, 2), evidenziato, evidenziato ? RossoBGR : 0};
    };
    f.RigaVuota();
    f.Riga(3, super ? "Stellvoro - Stampa estrazioni Superenalotto" : "Stellvoro - Stampa estrazioni 10eLotto");
    f.RigaVuota();
    if (descrizione != NessunaSelezione)
        f.Riga({Pezzo{3, -1, "In evidenza "}, Pezzo{15, -1, descrizione + " " + cifra, true, RossoBGR}});
    f.RigaVuota();
    if (super) {
        f.Riga(1, "  N.   Data         Sestina             Jolly     Superstar");
        f.RigaVuota();
    }
    for (const auto& r : righe) {
        auto acceso = [&](std::size_t i) { return i < r.evidenziati.size() && r.evidenziati[i]; };
        auto testo = [&](std::size_t i) { return i < r.numeri.size() ? r.numeri[i] : std::string("-"); };
        std::vector<Pezzo> pezzi;
        if (super) {
            pezzi.push_back(Pezzo{3, -1, r.numeroAnno});
            pezzi.push_back(Pezzo{8, -1, r.data});
            for (std::size_t i = 0; i < 6; ++i) pezzi.push_back(numero(21 + 3 * static_cast<int>(i), testo(i), acceso(i)));
            pezzi.push_back(numero(43, testo(6), acceso(6)));
            pezzi.push_back(numero(54, testo(7), acceso(7)));
        } else {
            pezzi.push_back(Pezzo{3, -1, r.data});
            for (std::size_t i = 0; i < 20; ++i) pezzi.push_back(numero(16 + 3 * static_cast<int>(i), testo(i), acceso(i)));
        }
        f.Riga(std::move(pezzi));
    }
    return f.Chiudi();
}

} // namespace Consulta10
