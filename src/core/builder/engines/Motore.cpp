/*
 * Turns the search options into ParametriRicerca, or into a refusal carrying a message, an icon
 * and the name of the field to focus. ValidaRicerca handles the number, somma and differenza spia,
 * and ValidaRicercaAmboSpia handles the ambo spia. Both run the shared period and colpi steps,
 * then LeggiSortite, after which earlier results count as gone. The remaining functions serve a
 * running search: they test a spia on a wheel, build occurrence rows, spread spia values over
 * threads with progress reports, format, order and trim result entries, order rows by record, and
 * write the forecast line.
 */
#include "core/builder/engines/Motore.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include "core/app/Lotto.h"
#include "core/base/Formato.h"
#include "core/base/Messaggi.h"
#include "core/builder/Fuori90.h"

namespace Costruttore {

namespace {

RifiutoRicerca Rifiuto(const char* messaggio, const char* fuoco = "", bool azzerati = false,
                       int icona = Messaggi::vbExclamation)
{
    // The braces follow RifiutoRicerca's field order (message, icon, focus, flag), not the
    // parameter order, so reordering that struct would shift the values.
    return {messaggio, icona, fuoco, azzerati};
}

// Looks a picker's date up; false when it is refused, after the lookup's message.
bool CercaData(const std::string& data, bool precedente, std::int32_t& record, std::string& trovata)
{
    // The start date snaps forward to the next draw and the end date back to the previous one. The
    // caller's pickers then show the date of the draw actually found.
    const auto e = Lotto::TrovaEstrazioneConAvviso(
        data, precedente ? Lotto::Verso::Precedente : Lotto::Verso::Successiva, Lotto::ArchivioCostruttore);
    if (!e.Trovata) return false;
    record = e.Record;
    trovata = Lotto::DataEstrazione(record, Lotto::ArchivioCostruttore);
    return true;
}

// The steps every search shares after its positions: the period (the pickers move onto the
// draws found; a refused date was told by the lookup), the validity positions when asked,
// the colpi and the end moved back by them. False when refused, with e filled.
bool LeggiPeriodoEColpi(const OpzioniCostruttore& o, bool conPosizioniValidita, EsitoValidazione& e)
{
    ParametriRicerca& p = e.Parametri;
    p.PerSortite = !o.PeriodoPerDate;
    // The start date is looked up only for a period by dates. In the sortite mode only the end is
    // looked up, and the start is then forced to record 1.
    if ((o.PeriodoPerDate && !CercaData(o.Dal, false, p.InizioPeriodo, p.DataDa)) ||
        !CercaData(o.Al, true, p.FinePeriodo, p.DataA)) {
        e.DataRifiutata = true;
        return false;
    }
    if (p.PerSortite) p.InizioPeriodo = 1;
    // Slot 0 of the validity positions must be set whenever the caller asks for validity
    // positions.
    if (conPosizioniValidita && !o.PosizioniValidita[0]) {
        e.Rifiuto = Rifiuto(MsgPosizioneValidita);
        return false;
    }
    p.Colpi = NumeroDaCasella(o.Colpi);
    if (p.Colpi < 1) {
        e.Rifiuto = Rifiuto(MsgColpi, "txtColpi");
        return false;
    }
    // When the last draws are not checked, the end moves back by colpi so that every window is
    // complete: an end at 1000 with 9 colpi becomes 991.
    if (!o.ControllaUltime) p.FinePeriodo -= p.Colpi;
    // This also refuses an end moved below 1 or before the start.
    if (p.FinePeriodo < p.InizioPeriodo || p.FinePeriodo < 1) {
        e.Rifiuto = Rifiuto(MsgPeriodo);
        return false;
    }
    return true;
}

// The two numbers of a "Pres./Quantità" text.
std::pair<std::int64_t, std::int64_t> NumeriChiave(const std::string& chiave)
{
    // Text before '/' gives the first number and text after it the second. A missing part, or a
    // number above the cap, reads as 0.
    std::pair<std::int64_t, std::int64_t> n{0, 0};
    const auto barra = chiave.find('/');
    n.first = LeggiIntero(chiave.substr(0, barra), std::numeric_limits<std::int64_t>::max() / 10).value_or(0);
    if (barra != std::string::npos)
        n.second = LeggiIntero(chiave.substr(barra + 1), std::numeric_limits<std::int64_t>::max() / 10).value_or(0);
    return n;
}

} // namespace

// Skips leading spaces, then reads digits until the first other character and ignores the rest: "
// 12ab" gives 12. Text without digits, or with a sign, gives 0 rather than nullopt; nullopt comes
// only when the value passes massimo, so callers still refuse values below 1.
std::optional<std::int64_t> LeggiIntero(const std::string& testo, std::int64_t massimo)
{
    std::size_t i = 0;
    while (i < testo.size() && testo[i] == ' ') ++i;
    std::int64_t n = 0;
    for (; i < testo.size() && std::isdigit(static_cast<unsigned char>(testo[i])); ++i) {
        n = n * 10 + (testo[i] - '0');
        if (n > massimo) return std::nullopt;
    }
    return n;
}

// Slot 0 ticks wheels 1..10 only, so wheel 11 must be ticked by itself. In the SoloIndiceMensile
// mode only wheel 1 is searched, whatever is ticked.
void RuoteDellaRicerca(const OpzioniCostruttore& o, std::array<bool, 12>& ricerca, std::array<bool, 12>& gioco)
{
    ricerca.fill(false);
    gioco.fill(false);
    for (std::size_t w = 1; w <= 11; ++w) {
        ricerca[w] = o.SoloIndiceMensile() ? w == 1 : o.RuoteRicerca[w] || (o.RuoteRicerca[0] && w <= 10);
        gioco[w] = o.RuoteGioco[w] || (o.RuoteGioco[0] && w <= 10);
    }
}

namespace {

// The sortite to look for, when the period is given by them; once read, the coverage
// choices are taken as decided. False when refused, with e filled.
bool LeggiSortite(const OpzioniCostruttore& o, EsitoValidazione& e)
{
    ParametriRicerca& p = e.Parametri;
    if (p.PerSortite) {
        // The value is read only when the period is given by sortite, capped at the int32 maximum;
        // 0, or no digits, is refused. CopertureDecise is set in both modes.
        const auto n = LeggiIntero(o.Sortite, std::numeric_limits<std::int32_t>::max());
        if (!n || *n < 1) {
            e.Rifiuto = Rifiuto(MsgSortite, "cboSortite", true);
            return false;
        }
        p.Sortite = static_cast<std::int32_t>(*n);
    }
    e.CopertureDecise = true;
    return true;
}

// What every search takes from the options as they stand.
void ParametriComuni(const OpzioniCostruttore& o, ParametriRicerca& p)
{
    p.TipoRicerca = o.TipoRicerca;
    p.IndiceMensileScelto = o.IndiceMensileScelto;
    p.SoloPosizionale = o.SoloPosizionale;
    p.PosizioniValidita = o.PosizioniValidita;
}

} // namespace

EsitoValidazione ValidaRicerca(const OpzioniCostruttore& o, bool conPosizioniValidita)
{
    EsitoValidazione e;
    ParametriRicerca& p = e.Parametri;
    ParametriComuni(o, p);
    p.TipoSpia = o.TipoSpia;
    p.SoloIndiceMensile = o.SoloIndiceMensile();
    p.Sorte = o.Sorte;
    p.Operazioni = o.Operazioni;

    // Spia positions.
    p.Maschera.clear();
    for (std::size_t i = 1; i <= 5; ++i) {
        // Without a fixed position all five are chosen. Maschera spells the choice: positions 1
        // and 3 give "10100".
        p.PosizioniScelte[i] = !o.PosizioneDeterminata || o.Posizioni[i];
        p.Maschera += p.PosizioniScelte[i] ? '1' : '0';
    }
    if (p.Maschera == "00000") return e.Rifiuta(Rifiuto(MsgPosizioneEstrattiva));

    p.TuttiINumeri = o.Tipo == 1;
    if (!LeggiPeriodoEColpi(o, conPosizioniValidita, e)) return e;

    // Search wheels: in "Solo indice mensile" Bari alone, so that each draw is looked at once.
    int ruoteScelte = 0;
    // The count comes from the ticks, not from the arrays filled below. So even in the
    // SoloIndiceMensile mode, where only wheel 1 is searched, nothing ticked is still refused.
    if (o.RuoteRicerca[0]) ruoteScelte = 10 + (o.RuoteRicerca[11] ? 1 : 0);
    else
        for (std::size_t w = 1; w <= 11; ++w) ruoteScelte += o.RuoteRicerca[w] ? 1 : 0;
    RuoteDellaRicerca(o, p.RuoteRicerca, p.RuoteGioco);
    if (ruoteScelte < 1) return e.Rifiuta(Rifiuto(MsgRuotaRicerca));

    // Spia value and the heading of the occurrence count.
    static const char* const messaggi[3] = {"Inserire il numero spia !", "Inserire la somma spia !",
                                            "Inserire la differenza spia !"};
    static const char* const nomi[3] = {"Sortite del numero ", "Sortite della somma ", "Sortite della differenza "};
    // Keeps the index inside the three-entry tables of messages and headings.
    const int tipo = std::clamp(static_cast<int>(p.TipoSpia), 0, 2);   // the messages and headings in optSpia order
    int valore = 0;
    if (!p.TuttiINumeri) {
        const auto v = LeggiIntero(o.Numero, std::numeric_limits<std::int16_t>::max());
        if (!v || *v < 1) return e.Rifiuta(Rifiuto(messaggi[tipo], "cboNumero"));
        valore = static_cast<int>(*v);
    }
    // Somma and differenza look at pairs of numbers, not positions, so they keep no mask.
    if (tipo != 0) p.Maschera.clear();
    // With a number spia in the SoloIndiceMensile mode the typed value is replaced by 1. The
    // heading names the chosen monthly index, with 0 shown as U and 22 as the total.
    if (tipo == 0 && p.SoloIndiceMensile) {
        if (p.IndiceMensileScelto == 0) p.TestoSortite = "Occorrenze dell'indice mensile U : ";
        else if (p.IndiceMensileScelto == 22) p.TestoSortite = "Occorrenze totali : ";
        else p.TestoSortite = "Occorrenze dell'indice mensile " + std::to_string(p.IndiceMensileScelto) + " : ";
        valore = 1;
    } else {
        p.TestoSortite = std::string(nomi[tipo]) + Formato::ConSegno(valore) +
                         " sulle ruote di ricerca nel periodo considerato: ";
    }

    // From here on the previous results are gone.
    if (!LeggiSortite(o, e)) return e;
    // A single value makes a one-value range. For all numbers the range is 1..90, or 1..89 for
    // differenza; a single differenza of 90 is refused with icon 0.
    if (!p.TuttiINumeri) {
        p.CopertureAbilitate = true;
        p.SpiaDa = p.SpiaA = valore;
        if (valore == 90 && p.TipoSpia == TipoSpia::Differenza) return e.Rifiuta(Rifiuto(MsgDifferenza, "cboNumero", true, 0));
    } else {
        p.CopertureAbilitate = false;
        p.SpiaDa = 1;
        p.SpiaA = p.TipoSpia == TipoSpia::Differenza ? 89 : 90;
    }
    e.Valida = true;
    return e;
}

EsitoValidazione ValidaRicercaAmboSpia(const OpzioniCostruttore& o, const RegoleAmboSpia& regole)
{
    EsitoValidazione e;
    ParametriRicerca& p = e.Parametri;
    ParametriComuni(o, p);
    p.TipoSpia = TipoSpia::Ambo;
    p.TuttiINumeri = o.TipoAmbi == 1;

    // Spia positions: at least two, for an ambo.
    p.Maschera.clear();
    int scelte = 0;
    for (std::size_t i = 1; i <= 5; ++i) {
        // Without a fixed position all five count. Two are needed, since an ambo takes two
        // numbers.
        p.PosizioniScelte[i] = !o.PosizioneDeterminataAmbi || o.PosizioniAmbo[i];
        p.Maschera += p.PosizioniScelte[i] ? '1' : '0';
        scelte += p.PosizioniScelte[i] ? 1 : 0;
    }
    if (scelte < 2) return e.Rifiuta(Rifiuto(MsgDuePosizioni));

    if (!LeggiPeriodoEColpi(o, regole.PosizioniValidita, e)) return e;

    // "Solo indice mensile" belongs to the number spia: every ticked wheel is searched.
    OpzioniCostruttore ruote = o;
    ruote.Tipo = 0;
    RuoteDellaRicerca(ruote, p.RuoteRicerca, p.RuoteGioco);
    // Refused when no wheel in 1..11 is left to search.
    if (std::none_of(p.RuoteRicerca.begin() + 1, p.RuoteRicerca.end(), [](bool b) { return b; }))
        return e.Rifiuta(Rifiuto(MsgRuotaRicerca));

    // The fixed ambo: 1..90, two different numbers, kept in ascending order.
    auto leggiAmbo = [&]() -> std::optional<RifiutoRicerca> {
        // Values above 90 read as 0 and are refused by the checks below, as empty fields are. The
        // flag and the focus target come from the caller's rules.
        const auto a = LeggiIntero(o.Ambo[0], 90).value_or(0), b = LeggiIntero(o.Ambo[1], 90).value_or(0);
        const bool azzerati = !regole.AmboPrimaDiAzzerare;
        const char* fuoco2 = regole.FuocoSulSecondo ? "txtAmbo_2" : "txtAmbo_1";
        if (a < 1) return Rifiuto(regole.MsgAmbo.c_str(), "txtAmbo_1", azzerati);
        if (b < 1) return Rifiuto(regole.MsgAmbo.c_str(), fuoco2, azzerati);
        if (a == b) return Rifiuto(regole.MsgAmbo.c_str(), "txtAmbo_1", azzerati);
        // The pair is stored in ascending order, and AmboScambiato records a swap. Typed "40" and
        // "7" give AmboA 7 and AmboB 40. The heading then uses "7-40" instead of the typed text,
        // unless the rules ask for signed numbers.
        p.AmboA = static_cast<int>(std::min(a, b));
        p.AmboB = static_cast<int>(std::max(a, b));
        p.AmboScambiato = a > b;
        const std::string primo = p.AmboScambiato ? std::to_string(p.AmboA) : o.Ambo[0];
        const std::string secondo = p.AmboScambiato ? std::to_string(p.AmboB) : o.Ambo[1];
        p.TestoSortite = "Sortite dell'ambo " +
                         (regole.SortiteConSegno ? Formato::ConSegno(p.AmboA) + "-" + Formato::ConSegno(p.AmboB)
                                                 : primo + "-" + secondo) +
                         " sulle ruote di ricerca nel periodo considerato: ";
        return std::nullopt;
    };
    p.CopertureAbilitate = !p.TuttiINumeri;
    // The rules choose whether the ambo is checked before LeggiSortite or after it. The second
    // choice means a bad ambo is reported only once the previous results are gone.
    if (regole.AmboPrimaDiAzzerare && !p.TuttiINumeri)
        if (auto r = leggiAmbo()) return e.Rifiuta(std::move(*r));

    // From here on the previous results are gone.
    if (!LeggiSortite(o, e)) return e;
    if (!regole.AmboPrimaDiAzzerare && !p.TuttiINumeri)
        if (auto r = leggiAmbo()) return e.Rifiuta(std::move(*r));
    e.Valida = true;
    return e;
}

bool EstrazioneDaEsaminare(const ContestoRicerca& c, std::int32_t d)
{
    return EstrazioneDaEsaminare(*c.Estrazioni, *c.Indici, c.Parametri->IndiceMensileScelto, d);
}

// For a number spia, posizione is the first chosen position holding v. When none does, the result
// is true only in the SoloIndiceMensile mode, with posizione untouched. For somma or differenza
// any pair of the five numbers may match, and positions are ignored.
bool SpiaSullaRuota(const ParametriRicerca& p, const std::uint8_t* n, int v, int& posizione)
{
    if (p.TipoSpia == TipoSpia::Numero) {
        for (int i = 1; i <= 5; ++i)
            if (n[i - 1] == v && p.PosizioniScelte[static_cast<std::size_t>(i)]) {
                posizione = i;
                return true;
            }
        return p.SoloIndiceMensile;
    }
    for (int i = 0; i < 4; ++i)
        for (int j = i + 1; j < 5; ++j) {
            const int r = p.TipoSpia == TipoSpia::Somma ? SommaFuori90(n[i], n[j]) : DifferenzaFuori90(n[i], n[j]);
            if (r == v) return true;
        }
    return false;
}

RigaUscita RigaOccorrenza(const ContestoRicerca& c, std::int32_t d, int ruota, int valore, int posizione)
{
    const ParametriRicerca& p = *c.Parametri;
    RigaUscita r;
    r.Record = d;
    // The row carries a date only when the compact date is found, and ConData says so.
    if (const auto data = Lotto::DataCompattaEstrazione(d, Lotto::ArchivioCostruttore)) {
        r.Data = *data;
        r.ConData = true;
    }
    r.Ruota = static_cast<std::uint8_t>(ruota);
    r.Spia = p.TipoSpia != TipoSpia::Numero                ? RigaUscita::Forma::SommaODifferenza
             : p.SoloIndiceMensile                          ? RigaUscita::Forma::SoloIndice
                                                            : RigaUscita::Forma::Numero;
    r.Valore = static_cast<std::int16_t>(valore);
    r.Posizione = static_cast<std::uint8_t>(posizione);
    r.UltimaDelMese = c.Indici->Ultima(d);
    r.IndiceMese = static_cast<std::int16_t>(c.Indici->Indice(d));
    r.IndiceAnno = static_cast<std::uint8_t>(c.Estrazioni->IndiceAnno(d));
    return r;
}

// The band follows n: 30 gives 3 and 101 gives 7. Above 10000 the previous value is kept.
int TaglioPerFasce(std::int32_t n, int precedente)
{
    if (n <= 5) return 1;
    if (n <= 15) return 2;
    if (n <= 50) return 3;
    if (n <= 100) return 5;
    if (n <= 120) return 7;
    if (n <= 10000) return 9;
    return precedente;
}

std::string FaseAnalisi(int v) { return "Analisi algoritmi " + std::to_string(v) + "..."; }
std::string FaseAnalisi(int v, int valori)
{
    return "Analisi algoritmi: numero " + std::to_string(v) + " di " + std::to_string(valori);
}
std::string FaseOrdinamento(int v) { return "Ordinamento risultati " + std::to_string(v) + "..."; }

std::size_t ValoriInParallelo(const ContestoRicerca& c, const Avanzamento& avanzamento, std::int64_t unita,
                              const std::function<bool(int, Parallelo::Segnale&)>& valuta)
{
    const ParametriRicerca& p = *c.Parametri;
    // The max keeps an inverted range at zero values. Item i stands for value SpiaDa + i, so 1..90
    // makes 90 items, and progress is measured against unita per value.
    const int valori = std::max(0, p.SpiaA - p.SpiaDa + 1);
    return Parallelo::PerOgniInOrdine(
        static_cast<std::size_t>(valori), c.Thread,
        [&](std::size_t i, Parallelo::Segnale& s) { return valuta(p.SpiaDa + static_cast<int>(i), s); },
        [&](std::size_t k) { AnnunciaFase(c, FaseAnalisi(p.SpiaDa + static_cast<int>(k), valori)); },
        [&](std::int64_t fatto) { return !avanzamento || avanzamento(fatto, unita * valori); }, c.IntervalloAvanzamento);
}

void AnnunciaFase(const ContestoRicerca& c, const std::string& testo)
{
    if (c.Fase) c.Fase(testo);
}

std::string ChiaveOrdinamento(std::int32_t presenze, std::int64_t quantita)
{
    // InserisciRisultati parses this text back through NumeriChiave, so its shape, "presenze /
    // quantità", must stay.
    return Formato::Chiocciole(std::to_string(presenze), 5) + " / " + Formato::Chiocciole(std::to_string(quantita), 5);
}

std::string PercentualePresenze(std::int32_t presenze, std::int32_t occorrenze)
{
    // No occurrences give 0 %. Otherwise, 3 presences in 12 occurrences give 25.
    const double x = occorrenze > 0 ? presenze * 100.0 / occorrenze : 0.0;
    return Formato::Chiocciole(Formato::Decimale(x, 2, 1), 5) + " %";
}

RisultatoAlgoritmo VoceRisultato(const VoceLavoro& v, std::int32_t occorrenze, int valore, bool soloIndiceMensile)
{
    RisultatoAlgoritmo r;
    r.Testo = v.Descrizione;
    r.SottoVoci[0] = Formato::Chiocciole(std::to_string(occorrenze), 4);
    r.SottoVoci[1] = ChiaveOrdinamento(v.Presenze, v.Quantita);
    r.SottoVoci[2] = PercentualePresenze(v.Presenze, occorrenze);
    r.SottoVoci[3] = soloIndiceMensile ? "--" : Formato::Chiocciole(std::to_string(valore), 2);
    r.Codice = v.Codice;
    return r;
}

void OrdinaLavoro(std::vector<VoceLavoro>& voci)
{
    // Descending by presences, then by quantity. Being stable, it keeps equal entries in their
    // incoming order.
    std::stable_sort(voci.begin(), voci.end(), [](const VoceLavoro& a, const VoceLavoro& b) {
        return a.Presenze != b.Presenze ? a.Presenze > b.Presenze : a.Quantita > b.Quantita;
    });
}

std::vector<RisultatoAlgoritmo> TrasferisciLavoro(const std::vector<VoceLavoro>& voci, std::int32_t occorrenze,
                                                  int valore, bool soloIndiceMensile, bool soloPari)
{
    std::vector<RisultatoAlgoritmo> r;
    // At most 15 entries. With soloPari the list stops at the first entry whose counts differ from
    // the first one's, so three leaders tied on both counts give three.
    const std::size_t m = std::min<std::size_t>(15, voci.size());
    for (std::size_t i = 0; i < m; ++i) {
        if (soloPari && (voci[i].Presenze != voci[0].Presenze || voci[i].Quantita != voci[0].Quantita)) break;
        r.push_back(VoceRisultato(voci[i], occorrenze, valore, soloIndiceMensile));
    }
    return r;
}

void InserisciRisultati(std::vector<RisultatoAlgoritmo>& lista, std::vector<RisultatoAlgoritmo> nuovi)
{
    for (auto& n : nuovi) lista.push_back(std::move(n));
    // Orders the merged list by the pair parsed from each key, presences first, descending. Every
    // comparison parses both texts again.
    std::stable_sort(lista.begin(), lista.end(), [](const RisultatoAlgoritmo& a, const RisultatoAlgoritmo& b) {
        return NumeriChiave(a.SottoVoci[1]) > NumeriChiave(b.SottoVoci[1]);
    });
}

void OrdinaPerRecord(std::vector<RigaUscita>& righe)
{
    if (righe.empty()) return;
    std::vector<std::uint32_t> ordine(righe.size());
    const auto [minimo, massimo] = std::minmax_element(
        righe.begin(), righe.end(), [](const RigaUscita& a, const RigaUscita& b) { return a.Record < b.Record; });
    const std::int64_t da = minimo->Record;
    const auto campo = static_cast<std::size_t>(static_cast<std::int64_t>(massimo->Record) - da + 1);
    // A counting sort is used when the span of records is small next to the row count. 100 rows
    // over records 500..900 span 401, within 1424, so they are counted; otherwise an index stable
    // sort is used.
    if (campo <= 4 * righe.size() + 1024) {
        // Records of one period: counted out record by record (stable).
        std::vector<std::uint32_t> inizio(campo + 1, 0);
        // Counts go one slot ahead, so after the running sum inizio[k] is the first output slot
        // for record da + k.
        for (const auto& r : righe) ++inizio[static_cast<std::size_t>(r.Record - da) + 1];
        for (std::size_t k = 1; k <= campo; ++k) inizio[k] += inizio[k - 1];
        for (std::size_t i = 0; i < righe.size(); ++i)
            ordine[inizio[static_cast<std::size_t>(righe[i].Record - da)]++] = static_cast<std::uint32_t>(i);
    } else {
        for (std::size_t i = 0; i < ordine.size(); ++i) ordine[i] = static_cast<std::uint32_t>(i);
        std::stable_sort(ordine.begin(), ordine.end(),
                         [&righe](std::uint32_t a, std::uint32_t b) { return righe[a].Record < righe[b].Record; });
    }
    std::vector<RigaUscita> ordinate;
    ordinate.reserve(righe.size());
    // Rows are moved out of righe before it is replaced, so none is copied.
    for (const std::uint32_t i : ordine) ordinate.push_back(std::move(righe[i]));
    righe = std::move(ordinate);
}

void Previsione(RisultatoRicerca& r, std::int32_t numeroEstrazioni, int colpi)
{
    std::int32_t ultima = 0;
    // The latest occurrence's record. The overload below returns early when there are no
    // occurrences.
    for (const auto& u : r.Uscite) ultima = std::max(ultima, u.Record);
    Previsione(r, numeroEstrazioni, colpi, ultima);
}

void Previsione(RisultatoRicerca& r, std::int32_t numeroEstrazioni, int colpi, std::int32_t ultima)
{
    if (r.Uscite.empty()) return;
    // d is the number of draws since the last occurrence. With 10000 draws, a last occurrence at
    // 9996 and 9 colpi, d is 4 and the text reads 5 colpi to go; d of 9 or more gives no forecast.
    const std::int64_t d = static_cast<std::int64_t>(numeroEstrazioni) - ultima;
    if (d >= colpi) {
        r.Previsioni = TestoNessunaPrevisione;
        r.ColorePrevisioni = 0;
    } else {
        r.Previsioni = "Previsione in corso : " + Formato::ConSegno(static_cast<long>(colpi - d)) + " colpi al termine";
        r.ColorePrevisioni = ColorePrevisione;
    }
}

void PreparaDescrizioniPosizioni(std::array<std::string, 56>& descrizioni)
{
    descrizioni[0].clear();
    // Entry (w - 1) * 5 + p names position p of wheel w, filling entries 1..55; wheel 11, position
    // 5 lands on 55, and entry 0 stays empty.
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            descrizioni[static_cast<std::size_t>((w - 1) * 5 + p)] =
                std::to_string(p) + "' su " + Lotto::SigleRuote[static_cast<std::size_t>(w)];
}

} // namespace Costruttore
