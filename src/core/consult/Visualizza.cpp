/*
 * Builds a Ridisegno from the archive and the window state through a fixed sequence of numbered
 * steps, with passo tracking the step reached. Every archive read goes through Leggi, which throws
 * RecordNonValido carrying that step when the record is outside 1..Numero(). The catch turns it
 * into the error text and returns what was filled so far. After filling the grid from one draw or
 * ten, the redraw applies the delay or frequency view, then the analysis, then the finders. Only
 * EstrazioniMostrate, the period fields and the finder counters are written back into the state.
 */
#include "core/consult/Visualizza.h"

#include <algorithm>
#include <cstdlib>

#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/consult/Viste.h"

namespace Consulta {

namespace {

// A record outside the archive: error 63 at the step that tried to read it.
struct RecordNonValido {
    int passo;
};

const Archivi::RecordEstrazione& Leggi(const Archivi::ArchivioLotto& a, std::int32_t n, int passo)
{
    // The range is checked before ArchivioLotto::Leggi is called, so the archive's own read only
    // ever gets 1..Numero().
    if (n < 1 || n > a.Numero()) throw RecordNonValido{passo};
    return a.Leggi(n);
}

// One row of five cells from one wheel of a draw, in draw order or ascending.
void RiempiRiga(Griglia& g, int riga, const Archivi::RecordEstrazione& r, int ruota, bool ordina)
{
    std::array<int, 5> n{};
    for (int p = 1; p <= 5; ++p) n[static_cast<std::size_t>(p - 1)] = r.Numero(ruota, p);
    // Sorting moves any 0, an empty position, to the front of the row.
    if (ordina) std::sort(n.begin(), n.end());
    for (int p = 1; p <= 5; ++p) g.ImpostaNumero(riga * 5 + p, n[static_cast<std::size_t>(p - 1)]);
}

void RiempiGriglia(Griglia& g, const Archivi::RecordEstrazione& r, bool ordina)
{
    // Wheel w fills row w - 1, so the eleven wheels fill all 55 cells.
    for (int w = 1; w <= 11; ++w) RiempiRiga(g, w - 1, r, w, ordina);
}

// The sum or distance finder over the eleven rows: slot by slot, pair by pair.
void TrovaCoppie(Griglia& g, const std::array<std::int64_t, 6>& bersagli, std::array<std::int64_t, 6>& contatori,
                 bool distanza, bool fuori90)
{
    for (int riga = 0; riga < Griglia::Righe; ++riga)
        for (std::size_t k = 0; k < 6; ++k) {
            // A target of 0 or below marks an unused slot and is skipped.
            if (bersagli[k] <= 0) continue;
            // There are ten pairs per row. A cell can match in several pairs and slots, and each
            // matching pair adds one to the slot's counter.
            for (int a = 1; a <= 4; ++a)
                for (int b = a + 1; b <= 5; ++b) {
                    const int ca = riga * 5 + a, cb = riga * 5 + b;
                    const std::int64_t va = g.Valore(ca), vb = g.Valore(cb);
                    // A position without a number makes no pair with the number beside it.
                    if (va == 0 || vb == 0) continue;
                    std::int64_t s;
                    if (distanza) {
                        // The distance is the plain absolute difference: 12 and 57 give 45.
                        s = std::llabs(vb - va);
                    } else {
                        s = vb + va;
                        // With fuori90, 60 and 50 give 110, reduced to 20.
                        if (fuori90 && s > 90) s -= 90;
                    }
                    if (s != bersagli[k]) continue;
                    g.Colora(ca, ColoriRicerca()[k].sfondo, ColoriRicerca()[k].testo);
                    g.Colora(cb, ColoriRicerca()[k].sfondo, ColoriRicerca()[k].testo);
                    ++contatori[k];
                }
        }
}

} // namespace

const std::array<CoppiaColori, 6>& ColoriRicerca()
{
    static const std::array<CoppiaColori, 6> c = {{
        {RGB(0, 0, 0), RGB(255, 255, 0)},
        {RGB(192, 0, 0), RGB(255, 255, 0)},
        {RGB(0, 0, 255), RGB(255, 255, 0)},
        {RGB(0, 128, 0), RGB(255, 255, 0)},
        {RGB(255, 255, 0), RGB(0, 0, 0)},
        {RGB(192, 192, 255), RGB(0, 0, 0)},
    }};
    return c;
}

std::vector<std::array<std::string, 2>> RigheNumeriTrovati(const StatoTrova& t)
{
    std::vector<std::array<std::string, 2>> righe;
    // Numbers come out in ascending order because the loop runs from 1 to 90; each count is
    // whatever ApplicaRicerche has added up so far.
    for (int n = 1; n <= 90; ++n)
        if (t.NumeriDaTrovare[static_cast<std::size_t>(n)])
            righe.push_back({Formato::Chiocciole(std::to_string(n), 3),
                             Formato::Chiocciole(std::to_string(t.ContatoriNumeri[static_cast<std::size_t>(n)]), 4)});
    return righe;
}

void ApplicaRicerche(Griglia& g, StatoTrova& t, bool fuori90)
{
    if (t.TrovaNumeri) {
        for (int i = 1; i <= Griglia::Celle; ++i) {
            const std::int64_t v = g.Valore(i);
            // Values outside 1..90 are skipped before they index the table.
            if (v < 1 || v > 90 || !t.NumeriDaTrovare[static_cast<std::size_t>(v)]) continue;
            g.Colora(i, ColoriRicerca()[0].sfondo, ColoriRicerca()[0].testo);
            // Counters are only increased here and never reset, so each redraw adds to them.
            ++t.ContatoriNumeri[static_cast<std::size_t>(v)];
        }
    }
    if (t.TrovaSomme) TrovaCoppie(g, t.SommeDaTrovare, t.ContatoriSomme, false, fuori90);
    if (t.TrovaDistanze) TrovaCoppie(g, t.DistanzeDaTrovare, t.ContatoriDistanze, true, false);
}

Ridisegno Visualizza(const Archivi::ArchivioLotto& archivio, StatoConsultazione& s)
{
    Ridisegno r;
    // Written before any read, so it is present even when the redraw stops at step 2.
    r.IndiceMese = s.Mesi.Etichetta(s.EstrazioneCorrente);
    int passo = 1;
    try {
        passo = 2;
        const Archivi::RecordEstrazione* letta = nullptr;
        if (s.RuotaSelezionata == 0) {
            // In the all-wheels view, a current draw outside the archive stops the redraw at step
            // 2.
            letta = &Leggi(archivio, s.EstrazioneCorrente, passo);
            passo = 3;
            r.DataPicker = letta->DataCalendario();
            passo = 5;
            RiempiGriglia(r.griglia, *letta, s.Ingressi.Ordina);
        } else {
            // The last shown draw is at least 10, so the rows cover ultima - 9 .. ultima: a
            // current draw of 7 shows 1..10, and 500 shows 491..500.
            const std::int32_t ultima = std::max<std::int32_t>(s.EstrazioneCorrente, 10);
            for (int riga = 0; riga < 10; ++riga) {
                const std::int32_t n = ultima - 9 + riga;
                // A row beyond the archive throws at step 2, leaving the earlier rows filled and
                // recorded in EstrazioniMostrate.
                letta = &Leggi(archivio, n, passo);
                r.DateRighe[static_cast<std::size_t>(riga)] = letta->DataTesto();
                s.EstrazioniMostrate[static_cast<std::size_t>(riga)] = n;
                RiempiRiga(r.griglia, riga, *letta, s.RuotaSelezionata, s.Ingressi.Ordina);
            }
            // Only ten rows are used here, so the eleventh row's cells are emptied.
            for (int i = 51; i <= 55; ++i) r.griglia.Svuota(i);
        }
        passo = 6;
        // letta is the last record read: the current draw, or the tenth row's draw (ultima) in the
        // one-wheel view.
        const std::string data = letta->DataTesto();
        r.NumeroAnno = " " + std::to_string(letta->NumeroAnno);
        r.Anno = " / " + data.substr(data.size() >= 4 ? data.size() - 4 : 0);
        passo = 7;
        r.Slider = s.EstrazioneCorrente;
        passo = 9;
        // The current draw is read again by number, so the weekday comes from it even when the
        // one-wheel rows end at draw 10 for a current draw below 10. A current draw below 1 stops
        // the redraw here at step 9.
        const auto oggi = Leggi(archivio, s.EstrazioneCorrente, passo).DataCalendario();
        passo = 10;
        r.Giorno = oggi ? Calendario::NomeGiorno(oggi->GiornoSettimana()) : std::string();
        passo = 12;
        r.Totale = " " + std::to_string(s.EstrazioneCorrente);
        passo = 13;
        if (s.TipoVisualizzazione == TipoVista::Ritardi) VisualizzaRitardiSortita(r.griglia, archivio, s, s.EstrazioneCorrente);
        passo = 14;
        if (s.TipoVisualizzazione == TipoVista::Frequenze &&
            CalcolaPeriodo(s, r.DataPicker ? r.DataPicker->Testo() : s.Ingressi.DataPicker)) {
            r.SortitaMedia = TestoSortitaMedia(s.SortitaMedia);
            VisualizzaFrequenze(r.griglia, archivio, s);
        }
        passo = 15;
        if (s.CodiceAnalisi != Nessuna) {
            const IngressiConsultazione& in = s.Ingressi;
            ContestoAnalisi c;
            c.codice = s.CodiceAnalisi;
            c.ruota = s.RuotaSelezionata;
            c.famiglia = in.NFamiglia;
            c.somma = in.Somma;
            c.distanza = in.Distanza;
            c.ritardo = in.Ritardo;
            c.fuori90 = in.F90;
            c.isotopi = in.Isotopi;
            c.isotopiDistanza = in.IsotopiDistanza;
            c.numeriAmbiIsotopi = in.NumeriAmbiIsotopi;
            c.mostraRiepilogo = s.MostraRiepilogo;
            c.estrazione = s.EstrazioneCorrente;
            c.data = r.DataPicker ? r.DataPicker->Testo() : in.DataPicker;
            c.dateRighe = r.DateRighe;
            c.archivio = &archivio;
            // The analysis receives its inputs through c rather than through the state.
            r.Analisi = VisualizzaAnalisi(r.griglia, c);
        }
        // Step 16, the sums-and-distances table, belongs to the window.
        passo = 17;
        // The finders run last and match whatever values the grid then holds: drawn numbers in the
        // Numeri view, delays or counts in the other two views.
        ApplicaRicerche(r.griglia, s.Trova, s.Ingressi.TrovaF90);
        if (s.Trova.TrovaNumeri) r.RigheNumeri = RigheNumeriTrovati(s.Trova);
    } catch (const RecordNonValido& e) {
        r.Errore = "Errore 63 : Numero di record non valido in riga " + std::to_string(e.passo) +
                   " - Procedura ConsultaEstrazioni_Visualizza";
    }
    return r;
}

} // namespace Consulta
