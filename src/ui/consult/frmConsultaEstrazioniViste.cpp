// The view types of the consultation window, the period of the frequency view and the row sum.
#include "ui/consult/frmConsultaEstrazioni.h"

#include <QAction>
#include <QCheckBox>
#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "core/consult/Viste.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/kit/Finestre.h"

using namespace ConsultaComune;

// ------------------------------------------------------------------ views and row sum

void frmConsultaEstrazioni::ImpostaTipoVisualizzazione(int Tipo)
{
    // Per the titles, Tipo 0 is numbers, 1 is delays and 2 is frequencies. The period controls,
    // found by object name, are enabled only for 2. TipoVisualizzazione is stored even for an
    // out-of-range Tipo.
    const bool frequenze = Tipo == 2;
    for (const char* n : {"optPeriodo_0", "optPeriodo_1", "optPeriodo_2", "optPeriodo_3", "txtNumeroEstrazioni",
                          "txtCicli", "chkConsideraAttuale", "fraPeriodo"})
        findChild<QWidget*>(n)->setEnabled(frequenze);
    uiViste->lblSorMedia->setVisible(frequenze);
    stato_.TipoVisualizzazione = Tipo;
    // The title table has three entries, so any Tipo outside 0..2 stops here, before the titles,
    // the reset and the analysis controls.
    if (Tipo < 0 || Tipo > 2) return;
    static const char* const titoli[] = {"Numeri estratti", "Ritardi alla sortita", "Frequenze nel periodo"};
    uiViste->lblVisualizzazione->setText(titoli[Tipo]);
    // Exactly one of Label7_0..Label7_2 is bold: the one matching the current view.
    for (int i = 0; i < 3; ++i) {
        QLabel* l = findChild<QLabel*>(QString("Label7_%1").arg(i));
        QFont f = l->font();
        f.setBold(i == Tipo);
        l->setFont(f);
    }
    // The finders are switched off before the reset redraws in the new view: a delay or a
    // frequency is never counted as a number found.
    stato_.Trova.Spegni();
    // The reset is triggered as a click, so it runs the same handler a user click would.
    uiAnalisi->cmdReset->click();
    const bool numeri = Tipo == 0;
    static const char* const analisi[] = {
        "cmdCadenze", "cmdDecine", "cmdFigure", "cmdQuindicina", "cmdComplementari", "cmdSimmetrici", "cmdRadicali",
        "cmdGemelli", "cmdVertibili", "cmdTerzine", "cmdNumeriRipetuti", "cmdAmbiRipetuti", "chkNumeriAmbiIsotopi",
        "cmdSomma", "txtSomma", "chkF90", "chkIsotopi", "cmdSommeUguali", "cmdDistanza", "txtDistanza",
        "chlIsotopiDistanza", "cmdDistanzeUguali"};
    // The analysis commands, the number buttons and the finder menu work only in the numbers view.
    // The all-wheels boxes also need RuotaSelezionata to be 0.
    for (const char* n : analisi) findChild<QWidget*>(n)->setEnabled(numeri);
    for (auto* b : cmdNumero_) b->setEnabled(numeri);
    for (auto* c : tutteLeRuote_) c->setEnabled(numeri && stato_.RuotaSelezionata == 0);
    for (const char* n : {"mnuMostraNumeri", "mnuMostraSomme", "mnuMostraDistanze"}) findChild<QAction*>(n)->setEnabled(numeri);
    // Leaving the numbers view hides every finder frame, so the PostoDelPeriodo call below shows
    // the period again.
    if (!numeri)
        for (QGroupBox* f : {uiRicerche->fraRiepilogoNumeri, uiRicerche->fraTrovaNumeri, uiRicerche->fraSomme,
                             uiRicerche->fraRiepilogoSomme, uiRicerche->fraDistanze, uiRicerche->fraRiepilogoDistanze})
            f->setVisible(false);
    PostoDelPeriodo();
}

void frmConsultaEstrazioni::optTipoVis_Click(int Index)
{
    ImpostaTipoVisualizzazione(Index);
    Visualizza();
}

// Reads the window's inputs into stato_ first, because Consulta::CalcolaPeriodo works on stato_
// and its DataPicker; the callers redraw only when this returns true.
bool frmConsultaEstrazioni::CalcolaPeriodo()
{
    LeggiIngressi();
    return Consulta::CalcolaPeriodo(stato_, stato_.Ingressi.DataPicker);
}

void frmConsultaEstrazioni::optPeriodo_Click(int)
{
    if (CalcolaPeriodo()) Visualizza();
}

void frmConsultaEstrazioni::chkConsideraAttuale_Click()
{
    if (CalcolaPeriodo()) Visualizza();
}

void frmConsultaEstrazioni::txtNumeroEstrazioni_Change()
{
    // A count of zero or less leaves the grid as drawn; the same holds for the cycles box below.
    if (Consulta::Val(S(uiViste->txtNumeroEstrazioni->text())) > 0) Visualizza();
}

void frmConsultaEstrazioni::txtCicli_Change()
{
    if (Consulta::Val(S(uiViste->txtCicli->text())) > 0) Visualizza();
}

// riga is 0..9 for the wheels and 10 for the national row. The cells are numbered from 1, five per
// row, so the last cell of row r is r*5+5; row 2, for example, ends at cell 15. The frame is sized
// to its text before it is placed 6 px right of that cell and centred on the head, then raised
// above the grid.
void frmConsultaEstrazioni::MostraSommaRiga(int riga, QWidget* testa)
{
    uiGriglia->lblSomma->setText(QString::number(Consulta::SommaRiga(griglia_, riga)));
    // Beside the row's last cell, level with its head.
    QLineEdit* ultima = txtEstratto_[static_cast<std::size_t>(riga * 5 + 5)];
    uiGriglia->fraSomma->adjustSize();
    uiGriglia->fraSomma->move(ultima->geometry().right() + 6,
                   testa->geometry().center().y() - uiGriglia->fraSomma->height() / 2);
    uiGriglia->fraSomma->raise();
    uiGriglia->fraSomma->setVisible(true);
}

void frmConsultaEstrazioni::imgRuota_Click(int Index) { MostraSommaRiga(Index, imgRuota_[static_cast<std::size_t>(Index)]); }
void frmConsultaEstrazioni::lblData_Click(int Index) { MostraSommaRiga(Index, lblData_[static_cast<std::size_t>(Index)]); }
void frmConsultaEstrazioni::lblNazionale_Click() { MostraSommaRiga(10, uiGriglia->lblNazionale); }
void frmConsultaEstrazioni::cmdCancella_Click() { uiGriglia->fraSomma->setVisible(false); }

void frmConsultaEstrazioni::PostoDelPeriodo()
{
    // The finders live in the numbers view and the period in the frequency view: an open
    // finder takes the period's place, so that the window keeps to a laptop's screen; the
    // period comes back when the last finder frame closes.
    const auto* r = uiRicerche;
    // isHidden reads each frame's own hidden flag, so the answer holds even while the window or a
    // parent is not shown.
    bool trova = false;
    for (const QGroupBox* f : {r->fraTrovaNumeri, r->fraRiepilogoNumeri, r->fraSomme, r->fraRiepilogoSomme,
                               r->fraDistanze, r->fraRiepilogoDistanze})
        trova = trova || !f->isHidden();
    uiViste->fraPeriodo->setVisible(!trova);
}

bool frmConsultaEstrazioni::eventFilter(QObject* o, QEvent* e)
{
    // The ruota pictures, the dates and the national label have no click signal; their mouse
    // releases are turned into clicks here and consumed. Every other event goes to QWidget.
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == uiGriglia->lblNazionale) {
            lblNazionale_Click();
            return true;
        }
        for (int i = 0; i < 10; ++i) {
            if (o == imgRuota_[static_cast<std::size_t>(i)]) {
                imgRuota_Click(i);
                return true;
            }
            if (o == lblData_[static_cast<std::size_t>(i)]) {
                lblData_Click(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}
