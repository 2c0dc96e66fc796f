// The number, sum and distance finders of the consultation window: their menu, frames and
// confirmations. The redraw applies them (Consulta::ApplicaRicerche).
#include "ui/consult/frmConsultaEstrazioni.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

#include "core/consult/Visualizza.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/kit/ModelloLista.h"

using namespace ConsultaComune;

// ------------------------------------------------------------------ finders

void frmConsultaEstrazioni::MostraContatori()
{
    // Slot k of each label array shows the counter of the k-th typed target, for the sums and for
    // the distances; the six slots match the six target boxes in ConfermaCoppie.
    for (std::size_t k = 0; k < 6; ++k) {
        lblTotaleSomma_[k]->setText(QString::number(stato_.Trova.ContatoriSomme[k]));
        lblTotaleDistanza_[k]->setText(QString::number(stato_.Trova.ContatoriDistanze[k]));
    }
}

// Rebuilds the found-numbers list from the finder state, keeping the first two columns of each row
// from Consulta::RigheNumeriTrovati; Imposta replaces the whole list.
void frmConsultaEstrazioni::MostraListaNumeri()
{
    std::vector<ModelloTesti::Riga> righe;
    for (const auto& riga : Consulta::RigheNumeriTrovati(stato_.Trova)) righe.push_back({riga[0], riga[1]});
    righeNumeri_->Imposta(std::move(righe));
}

// Opening the number finder hides the sum and distance frames and switches off those two finders.
// TrovaNumeri itself is set only when the choice is confirmed in cmdOk_Click.
void frmConsultaEstrazioni::mnuMostraNumeri_Click()
{
    const auto* r = uiRicerche;
    LiberaPostoDelPeriodo();
    r->fraTrovaNumeri->setVisible(true);
    r->fraRiepilogoNumeri->setVisible(true);
    for (QGroupBox* f : {r->fraSomme, r->fraRiepilogoSomme, r->fraDistanze, r->fraRiepilogoDistanze})
        f->setVisible(false);
    stato_.Trova.TrovaSomme = stato_.Trova.TrovaDistanze = false;
}

// Same pattern as the number finder: the other frames are hidden and the other two finders
// switched off. TrovaSomme waits for confirmation, and the cursor goes to the first target box.
void frmConsultaEstrazioni::mnuMostraSomme_Click()
{
    const auto* r = uiRicerche;
    LiberaPostoDelPeriodo();
    for (QGroupBox* f : {r->fraTrovaNumeri, r->fraRiepilogoNumeri, r->fraDistanze, r->fraRiepilogoDistanze})
        f->setVisible(false);
    stato_.Trova.TrovaNumeri = stato_.Trova.TrovaDistanze = false;
    r->fraSomme->setVisible(true);
    r->fraRiepilogoSomme->setVisible(true);
    txtSommaTot_[0]->setFocus();
}

void frmConsultaEstrazioni::mnuMostraDistanze_Click()
{
    const auto* r = uiRicerche;
    LiberaPostoDelPeriodo();
    for (QGroupBox* f : {r->fraSomme, r->fraRiepilogoSomme, r->fraTrovaNumeri, r->fraRiepilogoNumeri})
        f->setVisible(false);
    stato_.Trova.TrovaSomme = stato_.Trova.TrovaNumeri = false;
    r->fraDistanze->setVisible(true);
    r->fraRiepilogoDistanze->setVisible(true);
    txtDistanzaTot_[0]->setFocus();
}

void frmConsultaEstrazioni::LiberaPostoDelPeriodo()
{
    // Before a finder shows, so that the window never grows to hold both.
    uiViste->fraPeriodo->setVisible(false);
}

// Index is the number itself, 1..90, since chkNumero_ is indexed by number; a checked number turns
// red and an unchecked one blue.
void frmConsultaEstrazioni::chkNumero_Click(int Index)
{
    QCheckBox* c = chkNumero_[static_cast<std::size_t>(Index)];
    ColoreTesto(c, c->isChecked() ? Rosso : Blu);
}

// Confirms the ticked numbers. Targets and counters are rebuilt from scratch, so unticked numbers
// stop counting. For example, with 7 and 45 ticked, NumeriDaTrovare[7], NumeriDaTrovare[45] and
// TrovaNumeri become true, and the sum and distance finders switch off. With nothing ticked, the
// summary frame is hidden as well.
void frmConsultaEstrazioni::cmdOk_Click()
{
    Consulta::StatoTrova& t = stato_.Trova;
    t.NumeriDaTrovare.fill(false);
    t.ContatoriNumeri.fill(0);
    t.TrovaNumeri = false;
    // Only slots 1..90 are read; slot 0 of NumeriDaTrovare is never set here.
    for (int n = 1; n <= 90; ++n)
        if (chkNumero_[static_cast<std::size_t>(n)]->isChecked()) t.NumeriDaTrovare[static_cast<std::size_t>(n)] = t.TrovaNumeri = true;
    if (t.TrovaNumeri)
        t.TrovaSomme = t.TrovaDistanze = false;
    else
        uiRicerche->fraRiepilogoNumeri->setVisible(false);
    MostraListaNumeri();
    uiRicerche->fraTrovaNumeri->setVisible(false);
    // PostoDelPeriodo runs after the finder frame is hidden, so the period frame returns only if
    // no other finder frame remains open.
    PostoDelPeriodo();
    Visualizza();
}

// Unticks and recolours every number, then empties the found list and its counters.
// NumeriDaTrovare and TrovaNumeri change only at the next confirmation.
void frmConsultaEstrazioni::cmdElimina_Click()
{
    for (int n = 1; n <= 90; ++n) {
        chkNumero_[static_cast<std::size_t>(n)]->setChecked(false);
        chkNumero_Click(n);
    }
    cmdEliminaNumeri_Click();
}

void frmConsultaEstrazioni::cmdEliminaNumeri_Click()
{
    righeNumeri_->Svuota();
    stato_.Trova.ContatoriNumeri.fill(0);
}

// One routine serves both pair finders: distanze picks, by reference, the targets, counters,
// boxes, summary labels and active flag of one kind, so every write below touches that kind only.
void frmConsultaEstrazioni::ConfermaCoppie(bool distanze)
{
    Consulta::StatoTrova& t = stato_.Trova;
    auto& bersagli = distanze ? t.DistanzeDaTrovare : t.SommeDaTrovare;
    auto& contatori = distanze ? t.ContatoriDistanze : t.ContatoriSomme;
    auto& input = distanze ? txtDistanzaTot_ : txtSommaTot_;
    auto& riepilogo = distanze ? txtRiepilogoDistanza_ : txtRiepilogoSomma_;
    bool& attivo = distanze ? t.TrovaDistanze : t.TrovaSomme;
    bersagli.fill(0);
    attivo = false;
    // For each of the six boxes, an empty box gives summary "0" and target 0, and any text makes
    // the finder active; every counter restarts at 0. For example, boxes "12", "", "90" give
    // targets {12,0,90,0,0,0} and summaries "12", "0", "90".
    for (std::size_t k = 0; k < 6; ++k) {
        const QString testo = input[k]->text();
        if (!testo.isEmpty()) {
            // Any typed value is read whole; one that no pair can make simply matches nothing.
            bersagli[k] = Consulta::Val(S(testo));
            riepilogo[k]->setText(QString::number(bersagli[k]));
            attivo = true;
        } else {
            riepilogo[k]->setText("0");
        }
        contatori[k] = 0;
    }
    // An active pair finder switches off the number finder and the other pair finder, so only one
    // kind counts during the redraw. An inactive one hides its own summary frame.
    if (attivo) {
        t.TrovaNumeri = false;
        (distanze ? t.TrovaSomme : t.TrovaDistanze) = false;
    } else {
        (distanze ? uiRicerche->fraRiepilogoDistanze : uiRicerche->fraRiepilogoSomme)->setVisible(false);
    }
    MostraContatori();
    (distanze ? uiRicerche->fraDistanze : uiRicerche->fraSomme)->setVisible(false);
    PostoDelPeriodo();
    Visualizza();
}

void frmConsultaEstrazioni::cmdOkSomme_Click() { ConfermaCoppie(false); }
void frmConsultaEstrazioni::cmdOkDistanze_Click() { ConfermaCoppie(true); }

// Clears only the boxes and the targets; the active flag, counters and summary labels stay as they
// are until the next confirmation or reset.
void frmConsultaEstrazioni::cmdEliminaSomme_Click()
{
    for (auto* t : txtSommaTot_) t->clear();
    stato_.Trova.SommeDaTrovare.fill(0);
}

void frmConsultaEstrazioni::cmdEliminaDistanze_Click()
{
    for (auto* t : txtDistanzaTot_) t->clear();
    stato_.Trova.DistanzeDaTrovare.fill(0);
}

// Zeroes only the sum counters and shows them; the targets and the active flag are kept.
void frmConsultaEstrazioni::cmdAzzeraSomme_Click()
{
    stato_.Trova.ContatoriSomme.fill(0);
    MostraContatori();
}

void frmConsultaEstrazioni::cmdAzzeraDistanze_Click()
{
    stato_.Trova.ContatoriDistanze.fill(0);
    MostraContatori();
}

