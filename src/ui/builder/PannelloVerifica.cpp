/*
 * Builds the builder's verification panel and replays found algorithms through the domain
 * verifier. The case list gets per-cell red and bold styling, and its two date columns sort on
 * hidden record columns. A verification runs in three steps: PreparaVerifica builds the verifier
 * and period context once, Costruttore::Verifica runs, and MostraEsitoVerifica updates the list,
 * lblCapo, the heading and the summary button. SpuntaInCorso and VerificaRighe set occupato_,
 * which makes cmdReport_Click do nothing while their loops run. Collega must come before any
 * verification or report, because sessione_ and algoritmi_ are then dereferenced unchecked.
 */
#include "ui/builder/PannelloVerifica.h"

#include <QCheckBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <algorithm>
#include <array>
#include <tuple>

#include "core/app/Lotto.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "core/base/Messaggi.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/engines/Motore.h"
#include "core/builder/engines/TipiDiRicerca.h"
#include "core/builder/results/RapportiCostruttore.h"
#include "ui/builder/ColonneCostruttore.h"
#include "ui/builder/SalvaRapporto.h"
#include "ui/builder/frmReportStellvoro.h"
#include "ui/kit/ControlliNumerati.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/platform/Colori.h"
#include "ui_PannelloVerifica.h"

using Costruttore::RigaVerifica;
using Messaggi::MsgBox;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Copies the label's palette, changes only its text role to the BGR colour converted by
// ColoreDaBGR, and sets it back, so the other roles are untouched.
void Colora(QLabel* etichetta, int colore)
{
    QPalette p = etichetta->palette();
    p.setColor(QPalette::WindowText, Piattaforma::ColoreDaBGR(colore));
    etichetta->setPalette(p);
}

} // namespace

PannelloVerifica::PannelloVerifica(QWidget* parent) : Pannello(parent)
{
    using namespace ColonneCostruttore;
    // rosso(i) gives column i its cell style: red when the row's Rosso[i] is set, an invalid
    // QColor otherwise, and bold as Grassetto[i] says.
    auto rosso = [](int i) {
        return [i](const RigaVerifica& r) {
            const auto k = static_cast<std::size_t>(i);
            return StileCella{r.Rosso[k] ? QColor(255, 0, 0) : QColor(), r.Grassetto[k]};
        };
    };
    std::vector<ColonnaRiga<RigaVerifica>> cv;
    const char* titoli[] = {"Data spia", "Ruota", "Numero", "Pos.", "Ind. m.", "Ind. a.", "",
                            "Previsione", "Data sortita", "Ruota", "Colpo"};
    // The eleven visible columns 0 to 10 each show cell i of the row; column 6 has an empty title
    // and is narrowed below.
    for (int i = 0; i < 11; ++i) cv.push_back(Cella<RigaVerifica>(titoli[i], i).Stile(rosso(i)));
    // The two date columns (0 and 8) sort on the values of record columns 11 and 12 ("P" and "P2")
    // instead of on their own text.
    cv[0].OrdinaSu(11);
    cv[6].Larghezza(12);
    cv[8].OrdinaSu(12);
    cv.push_back(Record<RigaVerifica>("P", 11));
    cv.push_back(Record<RigaVerifica>("P2", 12));
    verifica_ = new ModelloRighe<RigaVerifica>(std::move(cv), this);
    // The list starts ascending on column 11, which is the sort key of column 0.
    verifica_->sort(11, Qt::AscendingOrder);
    ui->lvListaPrevisioni->ImpostaModello(verifica_);
    ui->lvListaPrevisioni->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());

    std::array<QPushButton*, 3> report{};
    // Buttons named cmdReport0, cmdReport1, … are gathered by index; a missing one stays null and
    // gets no connection. Index 0 gives only the summary, any other index also the win detail.
    ControlliNumerati::Raccogli(this, report, "cmdReport");
    for (int i = 0; i < 3; ++i)
        if (auto* b = report[static_cast<std::size_t>(i)]) connect(b, &QPushButton::clicked, this, [this, i] { cmdReport_Click(i); });
    connect(ui->cmdPrintToFileRisultati, &QPushButton::clicked, this, &PannelloVerifica::cmdPrintToFileRisultati_Click);
    connect(ui->cmdStampaRisultati_1, &QPushButton::clicked, this, &PannelloVerifica::cmdStampaRisultati_Click);
    // The minimum width is computed here and again in changeEvent whenever the font or the style
    // changes.
    AdattaAlgoritmo();
}

PannelloVerifica::~PannelloVerifica() = default;

void PannelloVerifica::changeEvent(QEvent* e)
{
    Pannello::changeEvent(e);
    if (e->type() == QEvent::FontChange || e->type() == QEvent::StyleChange) AdattaAlgoritmo();
}

void PannelloVerifica::AdattaAlgoritmo()
{
    QLineEdit* algoritmo = ui->txtCapoGioco;
    const QFontMetrics m = algoritmo->fontMetrics();
    // The part of the size hint that goes beyond 17 'x' advances counts as the frame and is added
    // to the width of the sample text.
    const int cornice = algoritmo->sizeHint().width() - 17 * m.horizontalAdvance(QLatin1Char('x'));
    const int larghezza = m.horizontalAdvance(QStringLiteral(" 5' su RO + 88 e  5'")) + cornice;
    // The minimum width is set only when it differs from the current one.
    if (algoritmo->minimumWidth() != larghezza) algoritmo->setMinimumWidth(larghezza);
}

void PannelloVerifica::Collega(const Costruttore::SessioneCostruttore& sessione,
                               const ModelloRighe<Costruttore::RisultatoAlgoritmo>& algoritmi)
{
    // Only pointers are kept, so the session and the list must outlive every verification or
    // report made through this panel.
    sessione_ = &sessione;
    algoritmi_ = &algoritmi;
}

// ------------------------------------------------------------------ the cases and the labels

void PannelloVerifica::MostraVerifica(std::vector<RigaVerifica> righe)
{
    verifica_->Imposta(std::move(righe));
    // The new rows replace the old; each row's Tag becomes its label, row by row.
    for (int r = 0; r < verifica_->Righe(); ++r) verifica_->ImpostaEtichetta(r, verifica_->Dato(r).Tag);
}

void PannelloVerifica::TitoloSpia(const QString& colonna) { verifica_->ImpostaTitolo(2, colonna); }

QString PannelloVerifica::Capo() const { return ui->lblCapo->text(); }
// The code is read from the "Tag" property that the verifications set, and is empty after
// DimenticaAlgoritmo.
std::string PannelloVerifica::Codice() const { return ui->txtCapoGioco->property("Tag").toString().toStdString(); }
std::string PannelloVerifica::Titolo() const { return ui->lblDescrizioneRisultatiOttenuti->text().toStdString(); }

void PannelloVerifica::MostraCapo(const std::string& testo, int colore)
{
    ui->lblCapo->setText(Q(testo));
    Colora(ui->lblCapo, colore);
    // Counts as in play only when the text is non-empty and the colour equals ColoreInCorso; an
    // empty text in that colour emits false.
    emit PrevisioneInGioco(!testo.empty() && colore == Costruttore::ColoreInCorso);
}

void PannelloVerifica::SvuotaCapo()
{
    ui->lblCapo->clear();
    // Emits false so the window's in-play state follows the cleared label.
    emit PrevisioneInGioco(false);
}

void PannelloVerifica::Svuota()
{
    verifica_->Svuota();
    // Clears the cases, the algorithm field and its code, lblCapo, the tag, the summary button,
    // the heading and the forecasts.
    DimenticaAlgoritmo();
    SvuotaCapo();
    ui->lblTag->clear();
    ui->cmdReport_0->setEnabled(false);
    MostraTitoloPredefinito();
    ui->lblPrevisioni->clear();
}

void PannelloVerifica::SvuotaCasi(bool titolo)
{
    if (titolo) ui->lblDescrizioneRisultatiOttenuti->clear();
    MostraVerifica({});
    SvuotaCapo();
}

void PannelloVerifica::DimenticaAlgoritmo()
{
    ui->txtCapoGioco->clear();
    ui->txtCapoGioco->setProperty("Tag", QString());
}

void PannelloVerifica::MostraTitoloPredefinito() { ui->lblDescrizioneRisultatiOttenuti->setText("Risultati ottenuti"); }

void PannelloVerifica::MostraTag(const std::string& codice)
{
    // The code followed by its length in bytes: "ABC" shows as "ABC (3)".
    ui->lblTag->setText(Q(codice + " (" + std::to_string(codice.size()) + ")"));
}

void PannelloVerifica::MostraPrevisioni(const std::string& testo, int colore)
{
    ui->lblPrevisioni->setText(Q(testo));
    Colora(ui->lblPrevisioni, colore);
}

// ------------------------------------------------------------------ verification of a found algorithm

std::optional<Costruttore::ContestoVerifica> PannelloVerifica::PreparaVerifica()
{
    const Costruttore::OpzioniCostruttore& opzioni = sessione_->Comando.Opzioni;
    // A search type and spia combination with no verifier gives an empty result; lblCapo is then
    // cleared and the signal says not in play.
    const auto verificatore = Costruttore::VerificatorePer(opzioni.TipoRicerca, opzioni.TipoSpia);
    if (!verificatore) {
        SvuotaCapo();
        return std::nullopt;
    }
    // A refused date: the lookup has shown its message; list and labels stay.
    auto c = Costruttore::PreparaVerifica(*verificatore, occupato_, *sessione_);
    // The period is told to the window only when the lookup succeeded.
    if (c) emit PeriodoLetto(c->Opzioni.InizioPeriodo, c->Opzioni.FinePeriodo);
    return c;
}

bool PannelloVerifica::VerificaAlgoritmo(const std::string& Descrizione, const std::string& Codice, int Spia1,
                                         std::int32_t Limite, int Soglia, int Spia2)
{
    // With no algorithms listed it returns false before touching the field.
    if (algoritmi_->Righe() == 0) return false;
    // The description and code are written before the period lookup, so Codice() and
    // LeggiRiepilogo see them even when the date is refused.
    ui->txtCapoGioco->setText(Q(Descrizione));
    ui->txtCapoGioco->setProperty("Tag", Q(Codice));
    const auto c = PreparaVerifica();
    if (!c) return false;
    auto esito = Costruttore::Verifica(c->Verificatore, c->Dati, c->Opzioni,
                                       {Codice, Descrizione, Spia1, Spia2, Limite, Soglia}, RigheVerifica());
    // Every message of the verification is shown before its outcome is displayed.
    for (const std::string& m : esito.Messaggi) MsgBox(m);
    return MostraEsitoVerifica(std::move(esito), Descrizione, Limite);
}

bool PannelloVerifica::MostraEsitoVerifica(Costruttore::RisultatoVerifica esito, const std::string& Descrizione,
                                           std::int32_t Limite)
{
    // A refused code leaves the list, the labels and the heading as they were.
    if (!esito.Eseguita) return false;
    // lblCapo is cleared first, so an outcome without a Capo leaves it empty and signals not in
    // play.
    SvuotaCapo();
    // Only a renewed list replaces the rows and emits CasiElencati; a limited run keeps the rows
    // of the last full one.
    if (esito.ListaRinnovata) {
        MostraVerifica(std::move(esito.Righe));
        emit CasiElencati();
    }
    ui->lblDataPrevisione->setText(Q(esito.Chiusura.DataPrevisione));
    if (esito.Chiusura.Capo) MostraCapo(esito.Chiusura.TestoCapo, esito.Chiusura.ColoreCapo);
    // The heading and the summary button belong to full verifications only. With chkRiepilogo
    // ticked the summary opens at once, unless cmdReport_Click finds the panel busy.
    if (Limite == 0) {
        ui->lblDescrizioneRisultatiOttenuti->setText(Q(Costruttore::TitoloRisultati(Descrizione, esito.InCorso != 0)));
        ui->cmdReport_0->setEnabled(true);
        if (ui->chkRiepilogo->isChecked()) ui->cmdReport_0->click();
    }
    // The heading above tests InCorso != 0, but the result is true only for InCorso > 0.
    return esito.InCorso > 0;
}

std::vector<PannelloVerifica::PrevisioneAlgoritmo>
PannelloVerifica::VerificaRighe(const std::vector<AlgoritmoDaVerificare>& algoritmi, int Soglia, bool occupato,
                                const std::function<bool(int)>& primaDi)
{
    std::vector<PrevisioneAlgoritmo> esiti;
    // An empty batch returns before occupato_ is set, so the flag keeps its value.
    if (algoritmi.empty()) return esiti;
    // Busy for the whole batch when told, never after it.
    occupato_ = occupato;
    // Libera resets occupato_ to false on every return, including the early one after a refused
    // period.
    struct Libera {
        bool& occupato;
        ~Libera() { occupato = false; }
    } libera{occupato_};
    // One period lookup for the whole batch: a refused date is said once.
    const auto contesto = PreparaVerifica();
    if (!contesto) return esiti;
    // Each verification is shown only when "Vedi dettaglio" shows its summary (never while
    // busy, which silences the summary); otherwise only the last one, and the others build
    // no rows.
    const bool dettaglio = ui->chkRiepilogo->isChecked() && !occupato_;
    std::optional<Costruttore::RichiestaVerifica> ultima;
    for (const AlgoritmoDaVerificare& a : algoritmi) {
        // When primaDi returns false the loop stops, and that row and the rows after it get no
        // entry in the result.
        if (primaDi && !primaDi(a.Riga)) break;
        Costruttore::RichiestaVerifica q;
        q.Descrizione = a.Descrizione;
        q.Codice = a.Codice;
        q.ValoreSpia = a.Spia1;
        q.ValoreSpia2 = a.Spia2;
        q.Soglia = Soglia;
        // Without detail the verification builds no rows; only the last executed request is
        // replayed with rows at the end.
        q.SenzaRighe = !dettaglio;
        // The field and its Tag follow each algorithm, so Codice() names the one being verified.
        ui->txtCapoGioco->setText(Q(q.Descrizione));
        ui->txtCapoGioco->setProperty("Tag", Q(q.Codice));
        auto esito = Costruttore::Verifica(contesto->Verificatore, contesto->Dati, contesto->Opzioni, q);
        for (const std::string& m : esito.Messaggi) MsgBox(m);
        PrevisioneAlgoritmo p;
        p.Riga = a.Riga;
        // An executed verification yields its Capo text (empty when it has none) and whether a
        // case is in play. Without detail the request is kept, replacing any earlier one.
        if (esito.Eseguita) {
            p.Previsione = esito.Chiusura.Capo ? esito.Chiusura.TestoCapo : "";
            p.InCorso = esito.InCorso > 0;
            if (dettaglio) MostraEsitoVerifica(std::move(esito), q.Descrizione, 0);
            else ultima = q;
        }
        // Every row verified gets an entry, even when the verification was refused: its forecast
        // is then empty and it is not in play.
        esiti.push_back(std::move(p));
    }
    if (ultima) {
        // Its messages have been shown already.
        ultima->SenzaRighe = false;
        // The last request is run again with rows and shown as a full verification; the messages
        // of this second run are not shown.
        MostraEsitoVerifica(Costruttore::Verifica(contesto->Verificatore, contesto->Dati, contesto->Opzioni, *ultima),
                            ultima->Descrizione, 0);
    }
    return esiti;
}

// ------------------------------------------------------------------ the summary and the win detail

void PannelloVerifica::cmdReport_Click(int Index)
{
    // Ignored while a verification loop runs, for every index.
    if (occupato_) return;
    emit OpzioniChieste();
    // The summary is prepared for every index before the win detail is considered.
    PreparaReport();
    // "Dettaglio vincite": the wins of the verification, after its summary.
    if (Index == 0 || !Finestre::Istanza<frmReportStellvoro>()) return;
    const Costruttore::OpzioniCostruttore& opzioni = sessione_->Comando.Opzioni;
    std::vector<RigaDettaglioVincita> vincite;
    const bool ambate = opzioni.TipoRicerca == Costruttore::TipoRicerca::Ambate;
    for (const auto& r : RigheVerifica()) {
        const auto& t = r.Testi;
        // Each row is judged on its own by passing CasiDellaVerifica a one-row vector; rows that
        // are not favourable are skipped.
        if (Costruttore::CasiDellaVerifica({r}).front().Favorevole == false) continue;
        // The forecast counts as an ambo when it holds exactly one '-': "12-45" fills the ambo
        // column, "12" leaves it empty.
        const bool ambo = std::count(t[7].begin(), t[7].end(), '-') == 1;
        // Columns: spia date, wheel, forecast, the forecast again only for an ambate search, the
        // ambo copy, sortita date, colpo (t[10]) before wheel (t[9]), and the P2 record (t[12]).
        vincite.push_back({{t[0], t[1], t[7], ambate ? t[7] : "", ambo ? t[7] : "", t[8], t[10], t[9], t[12]}});
    }
    // Only RigaSpia and RigaGiorni of this summary are used; its reference draw stays 0.
    const auto e = Costruttore::CalcolaRiepilogo(LeggiRiepilogo());
    auto* w = Finestre::Mostra<frmDettaglioCostruttore>(window());
    w->Imposta(e.RigaSpia + " su " + Costruttore::ElencoRuoteRiepilogo(opzioni.RuoteRicerca), e.RigaGiorni,
               std::move(vincite));
}

Costruttore::DatiRiepilogo PannelloVerifica::LeggiRiepilogo() const
{
    const Costruttore::OpzioniCostruttore& o = sessione_->Comando.Opzioni;
    const Costruttore::StatoIntestazione& s = sessione_->Comando.Intestazione;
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
    d.Descrizione = ui->txtCapoGioco->text().toStdString();
    d.Codice = Codice();
    d.GiorniAmmessi = modSettaggi::GiorniSettimanaAmmessi;
    d.CaselleRicerca = o.RuoteRicerca;
    d.CaselleGioco = o.RuoteGioco;
    d.TestoColpi = o.Colpi;
    d.Colpi = sessione_->Comando.Colpi;
    d.TestoIndice = s.indice;
    // Positions 1 to 5 are copied; index 0 is left as DatiRiepilogo has it.
    for (std::size_t i = 1; i <= 5; ++i) d.PosizioniValidita[i] = s.posizioniA[i];
    d.PrevisioneInGioco = sessione_->PrevisioneInGioco;
    d.DataPrevisione = ui->lblDataPrevisione->text().toStdString();
    d.Capo = ui->lblCapo->text().toStdString();
    d.IndiceTipoRicerca = s.indiceTipoRicerca;
    // The cases come from the rows listed now, so they belong to the last full verification.
    d.Casi = Costruttore::CasiDellaVerifica(RigheVerifica());
    return d;
}

void PannelloVerifica::PreparaReport()
{
    // The reference draw: the draw of the end date, or the first one after it.
    Lotto::CercaPrecedente = false;
    const auto trovata =
        Lotto::TrovaEstrazioneConAvviso(sessione_->DataFine, Lotto::Verso::Successiva, Lotto::ArchivioCostruttore);
    // When no draw is found no summary is shown.
    if (!trovata.Trovata) return;
    const std::int32_t riferimento = trovata.Record;
    auto d = LeggiRiepilogo();
    // With fewer than one colpo the summary is refused: a message, ColpiMancanti, and no reference
    // draw is set.
    if (d.Colpi < 1) {
        MsgBox(Costruttore::MsgColpi, Messaggi::vbExclamation);
        emit ColpiMancanti();
        return;
    }
    d.Riferimento = riferimento;
    // RiepilogoMostrato is emitted before the summary is computed and its window shown.
    emit RiepilogoMostrato();
    const auto e = Costruttore::CalcolaRiepilogo(d);
    auto* w = Finestre::Mostra<frmReportStellvoro>(window());
    w->ImpostaRighe(e.Righe);
}

// ------------------------------------------------------------------ what the results panel asks for

void PannelloVerifica::VerificaScelto(const std::string& descrizione, const std::string& codice, const std::string& spia)
{
    const bool amboSpia = sessione_->Comando.Opzioni.TipoSpia == Costruttore::TipoSpia::Ambo;
    // The spia text gives two values only when the spia type is Ambo.
    const auto [spia1, spia2] = Costruttore::ValoriSpia(spia, amboSpia);
    // occupato_ is cleared, so the full verification below can open its summary when chkRiepilogo
    // asks.
    occupato_ = false;
    // Limite 0 makes this a full verification; the threshold is the colpi of the command.
    VerificaAlgoritmo(descrizione, codice, spia1, 0, sessione_->Comando.Colpi, spia2);
    // The tag is shown even when the verification was refused.
    MostraTag(codice);
}

void PannelloVerifica::SpuntaInCorso(ModelloRighe<Costruttore::RisultatoAlgoritmo>& algoritmi, int Soglia)
{
    const Costruttore::OpzioniCostruttore& opzioni = sessione_->Comando.Opzioni;
    const std::int32_t limite = sessione_->Comando.Colpi;
    // Without colpi no case is ever in play; a limit of 0 would also mean a full
    // verification, which would replace the rows of the last click.
    if (limite < 1) return;
    // Every verification here is limited, and the flag keeps cmdReport_Click idle until the loop
    // ends.
    occupato_ = true;
    for (int r = 0; r < algoritmi.Righe(); ++r) {
        const std::string descrizione = algoritmi.Dato(r).Testo;
        // Description from the row's text, code from its label, spia from sub-item 3.
        const std::string codice = algoritmi.Etichetta(r);
        const auto [spia1, spia2] =
            Costruttore::ValoriSpia(algoritmi.Dato(r).SottoVoci[3], opzioni.TipoSpia == Costruttore::TipoSpia::Ambo);
        // Rows are only ever ticked here, never unticked.
        if (VerificaAlgoritmo(descrizione, codice, spia1, limite, Soglia, spia2)) algoritmi.ImpostaSpunta(r, true);
    }
    occupato_ = false;
}

// ------------------------------------------------------------------ the reports of the cases

// Headed by the options of the verification that listed the cases (kept in the session).
void PannelloVerifica::cmdPrintToFileRisultati_Click()
{
    // No rows listed: no file dialog.
    if (RigheVerifica().empty()) return;
    const auto& intestazione = sessione_->IntestazioneVerifica;
    // The spia letter comes from the same session heading as the rest of the report.
    SalvaRapporto(window(), "RisultatiAlgoritmo",
                  Costruttore::RapportoVerifica(intestazione, Costruttore::LetteraSpia(intestazione), Titolo(), RigheVerifica()));
}

void PannelloVerifica::cmdStampaRisultati_Click()
{
    if (RigheVerifica().empty()) return;
    // The heading and the rows are read once: every copy prints the same.
    const auto& intestazione = sessione_->IntestazioneVerifica;
    const auto righe =
        Costruttore::StampaVerifica(intestazione, Costruttore::LetteraSpia(intestazione), Titolo(), RigheVerifica());
    // Printed in Courier New, size 10.
    StampaDocumento::StampaRighe(window(), righe, "Courier New", 10);
}
