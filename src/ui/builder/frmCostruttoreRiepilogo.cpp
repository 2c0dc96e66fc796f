// The summary of the verified technique and the detail of its wins, from the builder's
// controls and verification list as they are when asked.
#include <algorithm>

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/app/Lotto.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "core/base/Messaggi.h"
#include "core/builder/Verifica.h"
#include "core/builder/results/Riepilogo.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/builder/frmReportStellvoro.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/Colori.h"
#include "ui/builder/FormeCostruttore.h"

using Messaggi::MsgBox;

// Buttons cmdReport_0 to cmdReport_2 are found by name, and any missing one is skipped; each one
// passes its own index.
void frmCostruttore::CollegaRiepilogo()
{
    for (int i = 0; i < 3; ++i)
        if (auto* b = findChild<QPushButton*>(QString("cmdReport_%1").arg(i)))
            connect(b, &QPushButton::clicked, this, [this, i] { cmdReport_Click(i); });
}

void frmCostruttore::cmdReport_Click(int Index)
{
    // Nothing happens while a verification batch has the summaries silenced.
    if (Occupato) return;
    PreparaReport();
    // "Dettaglio vincite": the wins of the verification, after its summary.
    if (Index == 0 || !Finestre::Istanza<frmReportStellvoro>()) return;
    std::vector<RigaDettaglioVincita> vincite;
    const bool ambate = LeggiOpzioni().TipoRicerca == Costruttore::TipoRicerca::Ambate;
    for (const auto& r : RigheVerifica()) {
        const auto& t = r.Testi;
        // Each row is turned into its case on its own, and rows that are not favourable are left
        // out.
        if (Costruttore::CasiDellaVerifica({r}).front().Favorevole == false) continue;
        // Text with exactly one dash in column 7, such as "12-45", counts as an ambo and also
        // fills the ambo column.
        const bool ambo = std::count(t[7].begin(), t[7].end(), '-') == 1;
        vincite.push_back({{t[0], t[1], t[7], ambate ? t[7] : "", ambo ? t[7] : "", t[8], t[10], t[9], t[12]}});
    }
    const std::array<bool, 12> ricerca = LeggiOpzioni().RuoteRicerca;
    const auto d = LeggiRiepilogo();
    const auto e = Costruttore::CalcolaRiepilogo(d);
    auto* w = Finestre::Mostra<frmDettaglioCostruttore>(this);
    // The heading is the spia line followed by " su " and the list of the search wheels.
    w->Imposta(e.RigaSpia + " su " + Costruttore::ElencoRuoteRiepilogo(ricerca), e.RigaGiorni, std::move(vincite));
}

// Gathers the options, the heading state, the code kept in the verification field's "Tag" and the
// cases of the verification list into the input of the summary.
Costruttore::DatiRiepilogo frmCostruttore::LeggiRiepilogo() const
{
    const Costruttore::OpzioniCostruttore o = LeggiOpzioni();
    const Costruttore::StatoIntestazione s = opzioni_->Intestazione();
    Costruttore::DatiRiepilogo d;
    d.PeriodoPerDate = o.PeriodoPerDate;
    d.DataDa = o.Dal;
    d.DataA = o.Al;
    d.Sortite = o.Sortite;
    d.DescriviRicerca = s.descriviRicerca;
    d.SoloIndiceMensile = s.soloIndiceMensile;
    d.TipoRicerca = o.TipoRicerca;
    d.TipoSpia = o.TipoSpia;
    d.Sorte = o.Sorte;
    d.Descrizione = uiVerifica->txtCapoGioco->text().toStdString();
    d.Codice = uiVerifica->txtCapoGioco->property("Tag").toString().toStdString();
    d.GiorniAmmessi = modSettaggi::GiorniSettimanaAmmessi;
    d.CaselleRicerca = o.RuoteRicerca;
    d.CaselleGioco = o.RuoteGioco;
    d.TestoColpi = o.Colpi;
    // Read with 32767 as the limit, and 0 when unreadable; PreparaReport refuses anything below 1.
    d.Colpi = static_cast<int>(Costruttore::LeggiIntero(d.TestoColpi, 32767).value_or(0));
    d.TestoIndice = s.indice;
    // Only positions 1 to 5 are copied; index 0 is left as it is.
    for (std::size_t i = 1; i <= 5; ++i) d.PosizioniValidita[i] = s.posizioniA[i];
    // A forecast counts as in play only when the label has text drawn in the in-progress colour.
    d.PrevisioneInGioco =
        !uiVerifica->lblCapo->text().isEmpty() &&
        uiVerifica->lblCapo->palette().color(QPalette::WindowText) == Piattaforma::ColoreDaBGR(Costruttore::ColoreInCorso);
    d.DataPrevisione = uiVerifica->lblDataPrevisione->text().toStdString();
    d.Capo = uiVerifica->lblCapo->text().toStdString();
    d.IndiceTipoRicerca = s.indiceTipoRicerca;
    d.Casi = Costruttore::CasiDellaVerifica(RigheVerifica());
    return d;
}

void frmCostruttore::PreparaReport()
{
    // The reference draw: the draw of the end date, or the first one after it.
    Lotto::CercaPrecedente = false;
    // When no draw falls on the end date, the next one becomes the reference.
    const auto trovata = Lotto::TrovaEstrazioneConAvviso(opzioni_->DataFine(), Lotto::Verso::Successiva, Lotto::ArchivioCostruttore);
    if (!trovata.Trovata) return;
    const std::int32_t riferimento = trovata.Record;
    auto d = LeggiRiepilogo();
    if (d.Colpi < 1) {
        MsgBox(Costruttore::MsgColpi, Messaggi::vbExclamation);
        opzioni_->Fuoco("txtColpi");
        return;
    }
    d.Riferimento = riferimento;
    risultati_->Lavoro().Svuota();
    const auto e = Costruttore::CalcolaRiepilogo(d);
    auto* w = Finestre::Mostra<frmReportStellvoro>(this);
    w->ImpostaRighe(e.Righe);
}
