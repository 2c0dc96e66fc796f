/*
 * Lists the forecasts still in play for the ticked algorithms, and opens a separate result window
 * with the current forecasts of all ticked algorithms. Collega must run before either command,
 * because both commands read the session, the verification panel and the algorithm list through
 * the pointers it stores. Each command builds its rows with DaVerificare and passes them to the
 * verification panel's VerificaRighe, which returns one outcome per algorithm.
 * cmdConvergenze_Click keeps only the outcomes still in progress and lists them in lvConvergenze.
 * The width the descriptions need is kept in larghezzaDescrizioni_, where sizeHint and
 * AdattaDescrizioni both read it.
 */
#include "ui/builder/PannelloConvergenze.h"

#include <QHeaderView>
#include <QHelpEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QToolTip>
#include <algorithm>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "core/builder/Convergenze.h"
#include "core/builder/Previsioni.h"
#include "ui/builder/frmAlgoritmiCalcolati.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/platform/CMouse.h"
#include "ui_PannelloConvergenze.h"

using namespace Messaggi;

namespace {

// Passes the builder's std::string results to Qt setters; QString::fromStdString reads the bytes
// as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

PannelloConvergenze::PannelloConvergenze(QWidget* parent) : Pannello(parent)
{
    // Column 1 holds the forecast, which is the column Previsioni reads back.
    convergenze_ = new ModelloTesti({{"Descrizione algoritmo"}, {"Previsione"}}, ui->lvConvergenze);
    ui->lvConvergenze->ImpostaModello(convergenze_);
    ui->lvConvergenze->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
    // Long descriptions end in an ellipsis, and eventFilter then offers the whole text as a
    // tooltip.
    ui->lvConvergenze->setTextElideMode(Qt::ElideRight);
    // The panel watches the list's viewport. Its resizes and shows refit the descriptions' column,
    // and its tooltip events are answered by eventFilter.
    ui->lvConvergenze->viewport()->installEventFilter(this);
    // Enter presses "Ok" only while it is the window's default, never where the focus has been.
    ui->cmdOk->setAutoDefault(false);
    connect(ui->cmdOk, &QPushButton::clicked, this, &PannelloConvergenze::cmdOk_Click);
}

PannelloConvergenze::~PannelloConvergenze() = default;

void PannelloConvergenze::Collega(const Costruttore::SessioneCostruttore& sessione, PannelloVerifica& verifica,
                                  const ModelloRighe<Costruttore::RisultatoAlgoritmo>& algoritmi, QProgressBar* barra)
{
    sessione_ = &sessione;
    verifica_ = &verifica;
    algoritmi_ = &algoritmi;
    barra_ = barra;
}

std::vector<std::string> PannelloConvergenze::Previsioni() const
{
    std::vector<std::string> previsioni;
    // RigaDati maps each shown row to its data row, so the forecasts come back in the order the
    // list currently displays.
    for (int i = 0; i < convergenze_->Righe(); ++i)
        previsioni.push_back(convergenze_->TestoCella(convergenze_->RigaDati(i), 1).toStdString());
    return previsioni;
}

QSize PannelloConvergenze::sizeHint() const
{
    QSize s = QGroupBox::sizeHint();
    const ListaNumerica* lista = ui->lvConvergenze;
    // The list's columns whole, beside the scroll bar its rows may bring, in place of the
    // list's own hint.
    const int colonne = std::max(larghezzaDescrizioni_, lista->columnWidth(0)) + lista->columnWidth(1);
    const int serve = colonne + lista->verticalScrollBar()->sizeHint().width() + 2 * lista->frameWidth();
    // The group box's hint grows by the gap between 408 and the list's own hint; the outer max
    // means the hint never shrinks.
    s.setWidth(std::max(s.width(), s.width() - lista->sizeHint().width() + serve));
    return s;
}

void PannelloConvergenze::AdattaDescrizioni()
{
    ListaNumerica* lista = ui->lvConvergenze;
    int larghezza = larghezzaDescrizioni_;
    // A hidden list has no room of its own yet: it is measured as it shows.
    if (lista->isVisible())
        larghezza = std::max(std::min(larghezza, lista->viewport()->width() - lista->columnWidth(1)),
                             lista->header()->minimumSectionSize());
    // Only a changed width is set, so repeated Resize events leave the column alone.
    if (lista->columnWidth(0) != larghezza) lista->setColumnWidth(0, larghezza);
}

bool PannelloConvergenze::eventFilter(QObject* oggetto, QEvent* e)
{
    ListaNumerica* lista = ui->lvConvergenze;
    if (oggetto == lista->viewport()) {
        // Show as well as Resize, so a list filled while hidden gets its column fitted when it
        // appears.
        if (e->type() == QEvent::Resize || e->type() == QEvent::Show) AdattaDescrizioni();
        if (e->type() == QEvent::ToolTip) {
            // A cut cell shows its whole text.
            auto* h = static_cast<QHelpEvent*>(e);
            const QModelIndex i = lista->indexAt(h->pos());
            const QRect cella = lista->visualRect(i);
            QStyleOptionViewItem opzione;
            opzione.initFrom(lista);
            // A cell counts as cut when its delegate wants more width than the cell's visual rect
            // has. The tooltip is tied to that rect, so it goes away when the pointer leaves the
            // cell.
            if (i.isValid() && lista->itemDelegateForIndex(i)->sizeHint(opzione, i).width() > cella.width())
                QToolTip::showText(h->globalPos(), i.data().toString(), lista->viewport(), cella);
            else
                QToolTip::hideText();
            // The tooltip event is consumed in both branches, so the base class never handles it
            // for the viewport.
            return true;
        }
    }
    return QGroupBox::eventFilter(oggetto, e);
}

void PannelloConvergenze::Predefinito(bool predefinito) { ui->cmdOk->setDefault(predefinito); }

std::vector<PannelloVerifica::AlgoritmoDaVerificare> PannelloConvergenze::DaVerificare(const std::vector<int>& righe,
                                                                                       Costruttore::TipoSpia spia) const
{
    std::vector<PannelloVerifica::AlgoritmoDaVerificare> v;
    for (int r : righe) {
        PannelloVerifica::AlgoritmoDaVerificare a;
        a.Riga = r;
        // Each entry carries the row, its description, its label as the code, and the two spia
        // values from sub-item 3, which are read as an ambo only for the Ambo spia kind.
        a.Descrizione = algoritmi_->Dato(r).Testo;
        a.Codice = algoritmi_->Etichetta(r);
        std::tie(a.Spia1, a.Spia2) =
            Costruttore::ValoriSpia(algoritmi_->Dato(r).SottoVoci[3], spia == Costruttore::TipoSpia::Ambo);
        v.push_back(std::move(a));
    }
    return v;
}

void PannelloConvergenze::cmdCalcoloPrevisioni_Click()
{
    // With no algorithms found the command does nothing, not even show a message.
    if (algoritmi_->Righe() == 0) return;
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    const Costruttore::OpzioniComando& comando = sessione_->Comando;
    const Costruttore::OpzioniCostruttore& opzioni = comando.Opzioni;
    const int tipo = comando.Intestazione.indiceTipoRicerca;
    // Every search index except 3 first asks the window for the statistics of the play wheels; the
    // statistics columns below read them from the session.
    if (tipo != 3) emit StatisticheChieste(opzioni.RuoteGioco);
    const std::string sigle = Costruttore::SigleRuoteGioco(opzioni.RuoteGioco, Lotto::SigleRuote);

    const std::vector<int> spuntate = algoritmi_->RigheSpuntate();
    // Only ticked rows are verified. Without any, the command stops before PrevisioniAvviate is
    // sent.
    if (spuntate.empty()) {
        MsgBox("Nessun algoritmo selezionato!", vbExclamation, "Errore");
        return;
    }
    emit PrevisioniAvviate();
    // No progress callback is passed here, and the third argument is false where
    // cmdConvergenze_Click passes true. An empty outcome leaves the result window unopened.
    const auto esiti = verifica_->VerificaRighe(DaVerificare(spuntate, opzioni.TipoSpia), comando.Colpi, false);
    if (esiti.empty()) return;

    auto* finestra = Finestre::Mostra<frmAlgoritmiCalcolati>(window());
    finestra->ImpostaTag(Q(sigle));
    finestra->ImpostaIntestazione(sessione_->Intestazione);
    finestra->setWindowTitle(
        Q(Costruttore::TitoloPrevisioni(comando.Intestazione.testoTipoRicerca, tipo, opzioni.Sorte)));
    // The window is emptied before rows are added, so it shows only this run's rows.
    finestra->Svuota();
    window()->update();
    for (const PannelloVerifica::PrevisioneAlgoritmo& e : esiti) {
        // Each row shows the description, the forecast and the first four statistics columns
        // computed for that forecast.
        const auto colonne = Costruttore::ColonneStatistiche(e.Previsione, sessione_->Statistiche, tipo, opzioni.Sorte);
        finestra->Aggiungi({algoritmi_->Dato(e.Riga).Testo, {e.Previsione, colonne[0], colonne[1], colonne[2], colonne[3]}});
    }
}

void PannelloConvergenze::cmdConvergenze_Click()
{
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    const Costruttore::OpzioniComando& comando = sessione_->Comando;
    // The list is emptied and the current width saved before any early return, so every exit path
    // leaves an empty list.
    convergenze_->Svuota();
    larghezzaDescrizioni_ = ui->lvConvergenze->columnWidth(0);
    if (algoritmi_->RigheSpuntate().empty()) {
        // With nothing ticked, the window is asked to tick the algorithms in play. The check is
        // repeated because the signal's receivers may have ticked none.
        emit SelezioneChiesta();
        if (algoritmi_->RigheSpuntate().empty()) {
            MsgBox("Nessun  algoritmo selezionato!", vbInformation);
            return;
        }
    }
    const int n = algoritmi_->Righe();
    // The verifications run inside a search run, like every builder run: progress, Stop and
    // the inputs locked; the summary stays silent while they run. A stopped run lists nothing.
    std::vector<PannelloVerifica::PrevisioneAlgoritmo> esiti;
    {
        RicercaInCorso run(window(), "Analisi convergenze...", barra_);
        // If the run cannot start, the command ends with the list empty.
        if (!run.Avviata()) return;
        barra_->setMaximum(n);
        const auto righe = DaVerificare(algoritmi_->RigheSpuntate(), comando.Opzioni.TipoSpia);
        // The callback moves the bar to r + 1 of n and returns the run's own progress answer for
        // those numbers. Example: n = 40 and r = 2 show 3 of 40.
        esiti = verifica_->VerificaRighe(righe, comando.Colpi, true, [&](int r) {
            barra_->setValue(r + 1);
            return run.Avanzamento()(r + 1, n);
        });
        // A stopped run drops the cases the verification panel gathered.
        if (run.Fermata()) {
            verifica_->SvuotaCasi();
            return;
        }
    }
    barra_->setValue(n);

    std::vector<std::string> previsioni;
    for (const PannelloVerifica::PrevisioneAlgoritmo& e : esiti) {
        // Only algorithms whose forecast is still in progress are listed and passed to the
        // message.
        if (!e.InCorso) continue;
        convergenze_->Aggiungi({algoritmi_->Dato(e.Riga).Testo, e.Previsione});
        previsioni.push_back(e.Previsione);
    }
    // The list fits its columns to the rows: the panel asks for that width.
    larghezzaDescrizioni_ = ui->lvConvergenze->columnWidth(0);
    AdattaDescrizioni();
    updateGeometry();
    verifica_->SvuotaCasi(true);
    // With no forecast in progress the panel hides before its message; otherwise it shows, and the
    // message sums up the listed forecasts for the search type.
    if (previsioni.empty()) {
        hide();
        MsgBox("Nessun algoritmo con previsione in corso!", vbInformation);
    } else {
        show();
        MsgBox(Costruttore::MessaggioConvergenze(previsioni, comando.Opzioni.TipoRicerca), vbInformation);
    }
    verifica_->SvuotaCasi(true);
}

// Ok only hides the panel, and the listed rows stay available to Previsioni.
void PannelloConvergenze::cmdOk_Click() { hide(); }
