/*
 * Forecasts the overdue companions of one or two target numbers. PrevisioneCompagni runs its steps
 * in order: the years box, the forward start lookup, a possible move of the start, the backward
 * end lookup, then the number boxes. It returns at the first failure, carrying the dates found so
 * far. For each target, ContaCoppie makes one pass over the wheel and counts each couple's current
 * delay, longest delay and joint outings. CompagniInRitardo then ranks the couples by current
 * against longest delay through text keys.
 */
#include "core/precursors/variants/positional/PrevisioneCompagni.h"

#include <algorithm>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/precursors/PeriodoScia.h"
#include "core/precursors/variants/positional/OpzioniPosizionali.h"

namespace Precursori {

namespace {

constexpr int ColoreTeal = 0x008080;
constexpr std::int32_t PrimaNazionale = 7441;

CellaScia Cella(std::string testo, bool grassetto = true, int colore = -1) { return {std::move(testo), std::numeric_limits<double>::quiet_NaN(), grassetto, colore}; }

std::string Intero(long n, int larghezza) { return Formato::Chiocciole(std::to_string(n), larghezza); }

// The ranking key: the ratio (or the current delay, when the couple has no historical delay),
// then a blank and the companion.
std::string Chiave(const CoppieBersaglio& c, int n)
{
    const auto k = static_cast<std::size_t>(n);
    // With no historical delay the ratio would divide by zero, so the current delay itself becomes
    // the value. Otherwise the value is current over historical: 30 against 20 gives 1.5 before
    // formatting. The two-digit companion at the end lets the caller read n back from the key.
    const std::string valore = c.RitardoStorico[k] == 0
                                   ? Formato::Decimale(c.RitardoAttuale[k], 4, 2)
                                   : Formato::Chiocciole(Formato::Decimale(static_cast<double>(c.RitardoAttuale[k]) / c.RitardoStorico[k], 1, 2), 7);
    return valore + " " + Formato::Zeri(n, 2);
}

Lotto::EstrazioneCercata Cerca(const Archivi::ArchivioLotto& a, const Calendario::Data& d, Lotto::Verso verso)
{
    const std::int32_t ultimo = a.Numero();
    // A record without a calendar date reads as a default Data.
    auto data = [&](std::int32_t n) { return a.Leggi(n).DataCalendario().value_or(Calendario::Data{}); };
    // The lookup is bounded to records 1..ultimo and reads dates through the lambda; an empty
    // archive passes a default date as the first one.
    return Lotto::TrovaInArchivio(d.Testo(), ultimo >= 1 ? data(1) : Calendario::Data{}, 1, ultimo, data, verso);
}

} // namespace

CoppieBersaglio ContaCoppie(const Archivi::ArchivioLotto& archivio, int ruota, std::int32_t inizio, std::int32_t fine, int bersaglio)
{
    CoppieBersaglio c;
    // The period is clamped to record 1 and to the archive's last record, so an out-of-range
    // period reads only the records that exist.
    for (std::int32_t r = std::max(inizio, 1); r <= fine && r <= archivio.Numero(); ++r) {
        const auto& e = archivio.Leggi(r);
        // A zero first number means the wheel was not drawn, so every count stays as it was.
        if (e.Numero(ruota, 1) == 0) continue;
        std::array<bool, 91> insieme{};
        bool presente = false;
        for (int p = 1; p <= 5; ++p) {
            insieme[e.Numero(ruota, p)] = true;
            presente = presente || e.Numero(ruota, p) == bersaglio;
        }
        if (!presente) {
            // A draw without the target ages every couple by one, since no couple came out
            // together.
            for (int n = 1; n <= 90; ++n) ++c.RitardoAttuale[static_cast<std::size_t>(n)];
            continue;
        }
        // The target is cleared so it is never its own companion. Each of the other drawn numbers
        // closes its delay, raises the longest delay if needed and counts one joint outing.
        insieme[static_cast<std::size_t>(bersaglio)] = false;
        for (std::size_t n = 1; n <= 90; ++n) {
            if (insieme[n]) {
                c.RitardoStorico[n] = std::max(c.RitardoStorico[n], c.RitardoAttuale[n]);
                c.RitardoAttuale[n] = 0;
                ++c.Presenze[n];
            } else {
                ++c.RitardoAttuale[n];
            }
        }
    }
    return c;
}

std::vector<RigaScia> CompagniInRitardo(const CoppieBersaglio& c, int bersaglio)
{
    std::vector<std::string> chiavi;
    for (int n = 1; n <= 90; ++n)
        if (n != bersaglio) chiavi.push_back(Chiave(c, n));
    // Keys sort ascending as text; walking from the end takes the four largest, and equal values
    // go to the higher companion.
    std::sort(chiavi.begin(), chiavi.end());
    std::vector<RigaScia> righe;
    for (auto k = chiavi.rbegin(); k != chiavi.rend() && righe.size() < 4; ++k) {
        // The last two characters of the key are the zero-padded companion, so a key ending " 07"
        // gives 7.
        const int n = std::stoi(k->substr(k->size() - 2));
        const auto i = static_cast<std::size_t>(n);
        const bool senzaStorico = c.RitardoStorico[i] == 0;
        RigaScia r;
        r.Etichetta = std::to_string(bersaglio);
        r.Celle = {Cella(Intero(bersaglio, 2), true, ColoreBlu),
                   Cella(Intero(n, 2)),
                   Cella(senzaStorico ? Formato::Chiocciole("--", 4) : Intero(c.RitardoStorico[i], 4)),
                   Cella(Intero(c.RitardoAttuale[i], 4), true, ColoreVerde),
                   Cella(senzaStorico ? Formato::Chiocciole(Formato::Decimale(c.RitardoAttuale[i], 1, 2), 6) : k->substr(0, 7), true, ColoreRosso),
                   Cella(Intero(c.Presenze[i], 4), true, ColoreTeal)};
        righe.push_back(std::move(r));
    }
    return righe;
}

RigaScia RigaSeparatrice()
{
    RigaScia r;
    r.Celle = {Cella("  ", false), Cella("", false), Cella("  ", false), Cella("  ", false), Cella("  ", false), Cella("  ", false)};
    return r;
}

EsitoPrevisione PrevisioneCompagni(const Archivi::ArchivioLotto& archivio, int ruota, const Calendario::Data& fine, const std::string& anni,
                                   const std::string& primo, const std::string& secondo)
{
    EsitoPrevisione e;
    const int quanti = ValoreCasella(anni);
    if (quanti == 0) {
        e.Errore = MessaggioAnniPrevisione;
        return e;
    }
    e.DataDa = AnniPrima(fine, quanti);
    // The start date is searched forward, so it lands on the first draw the lookup finds from that
    // date.
    auto inizio = Cerca(archivio, *e.DataDa, Lotto::Verso::Successiva);
    if (!inizio.Trovata) {
        e.RifiutoData = inizio.Errore;
        return e;
    }
    e.DataDa = inizio.Data;
    std::int32_t da = inizio.Record;
    // When InizioSpostato returns a record, the warning is set, the shown start becomes 4/5/2005
    // and the counts begin at that record; the forecast still goes on.
    if (const auto spostato = InizioSpostato(FonteScia::Lotto, ruota, da, PrimaNazionale)) {
        e.AvvisoNazionale = AvvisoInizioNazionale;
        e.DataDa = Calendario::Data{4, 5, 2005};
        da = *spostato;
    }
    // The end is searched backward from the picker's date.
    const auto ultimo = Cerca(archivio, fine, Lotto::Verso::Precedente);
    if (!ultimo.Trovata) {
        e.RifiutoData = ultimo.Errore;
        return e;
    }
    e.DataA = ultimo.Data;
    // The numbers: an empty box gives none; a given one must be 1..90.
    std::array<int, 2> bersagli{};
    const std::array<const std::string*, 2> caselle{&primo, &secondo};
    for (std::size_t i = 0; i < 2; ++i) {
        if (caselle[i]->empty()) continue;
        const int n = ValoreCasella(*caselle[i]);
        if (n < 1 || n > 90) {
            e.Errore = MessaggioNumeroErrato;
            e.Focus = i == 0 ? "txtNum_0" : "txtNum_1";
            return e;
        }
        bersagli[i] = n;
    }
    // With both boxes empty the dates are still returned, but ListaCambiata stays false and the
    // list is left untouched.
    if (bersagli[0] == 0 && bersagli[1] == 0) return e;
    e.ListaCambiata = true;
    for (std::size_t i = 0; i < 2; ++i) {
        if (bersagli[i] == 0) continue;
        // The separator is pushed before the second target's block whenever that block exists,
        // even when the first box was empty.
        if (i == 1) e.Righe.push_back(RigaSeparatrice());
        auto righe = CompagniInRitardo(ContaCoppie(archivio, ruota, da, ultimo.Record, bersagli[i]), bersagli[i]);
        e.Righe.insert(e.Righe.end(), righe.begin(), righe.end());
    }
    return e;
}

} // namespace Precursori
