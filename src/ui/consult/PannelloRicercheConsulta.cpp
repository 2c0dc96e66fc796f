// The number, sum and distance finders of the consultation window: their frames and
// confirmations. The redraw applies them (Consulta::ApplicaRicerche).
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include "core/consult/Visualizza.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/kit/ControlliNumerati.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"

using namespace ConsultaComune;
using R = Ui::PannelloRicercheConsulta;

PannelloRicercheConsulta::PannelloRicercheConsulta(QWidget* parent) : Pannello(parent)
{
    R* u = Controlli();
    // Numbers 1 to 90 index their own check boxes directly, and element 0 stays empty.
    ControlliNumerati::Raccogli(this, chkNumero_, "chkNumero", 1);
    // The six sum and six distance slots are indexed 0 to 5, in step with the six targets and
    // counters of StatoTrova.
    ControlliNumerati::Raccogli(this, txtSommaTot_, "txtSommaTot", 0);
    ControlliNumerati::Raccogli(this, txtRiepilogoSomma_, "txtRiepilogoSomma", 0);
    ControlliNumerati::Raccogli(this, lblTotaleSomma_, "lblTotaleSomma", 0);
    ControlliNumerati::Raccogli(this, txtDistanzaTot_, "txtDistanzaTot", 0);
    ControlliNumerati::Raccogli(this, txtRiepilogoDistanza_, "txtRiepilogoDistanza", 0);
    ControlliNumerati::Raccogli(this, lblTotaleDistanza_, "lblTotaleDistanza", 0);
    const std::pair<QPushButton*, const char*> icone[] = {
        {u->cmdOk, "ok"}, {u->cmdElimina, "annulla"}, {u->cmdOkSomme, "ok"}, {u->cmdEliminaSomme, "annulla"},
        {u->cmdOkDistanze, "ok"}, {u->cmdEliminaDistanze, "annulla"}};
    for (const auto& [b, i] : icone) b->setIcon(Immagini::Icona(i));
    // Unchecked numbers are blue; chkNumero_Click turns a checked one red.
    for (int n = 1; n <= 90; ++n) ColoreTesto(chkNumero_[static_cast<std::size_t>(n)], Blu);
    righeNumeri_ = new ModelloTesti({{"N.", Qt::AlignRight, true}, {"Sortite", Qt::AlignRight, true}}, u->ListViewNumeri);
    u->ListViewNumeri->ImpostaModello(righeNumeri_);
    // Only the sum inputs are limited to digits.
    for (auto* t : txtSommaTot_) modSettaggi::FiltraCifre(t);

    const std::pair<QPushButton*, void (PannelloRicercheConsulta::*)()> bottoni[] = {
        {u->cmdOk, &PannelloRicercheConsulta::cmdOk_Click},
        {u->cmdElimina, &PannelloRicercheConsulta::cmdElimina_Click},
        {u->cmdEliminaNumeri, &PannelloRicercheConsulta::cmdEliminaNumeri_Click},
        {u->cmdOkSomme, &PannelloRicercheConsulta::cmdOkSomme_Click},
        {u->cmdEliminaSomme, &PannelloRicercheConsulta::cmdEliminaSomme_Click},
        {u->cmdAzzeraSomme, &PannelloRicercheConsulta::cmdAzzeraSomme_Click},
        {u->cmdOkDistanze, &PannelloRicercheConsulta::cmdOkDistanze_Click},
        {u->cmdEliminaDistanze, &PannelloRicercheConsulta::cmdEliminaDistanze_Click},
        {u->cmdAzzeraDistanze, &PannelloRicercheConsulta::cmdAzzeraDistanze_Click}};
    // A structured binding can't be captured by a lambda before C++20, so the member pointer is
    // copied into f.
    for (const auto& [b, f] : bottoni) connect(b, &QPushButton::clicked, this, [this, f = f] { (this->*f)(); });
    for (int n = 1; n <= 90; ++n)
        connect(chkNumero_[static_cast<std::size_t>(n)], &QCheckBox::clicked, this, [this, n] { chkNumero_Click(n); });
}

void PannelloRicercheConsulta::LeggiIngressi(Consulta::IngressiConsultazione& in) const
{
    in.TrovaF90 = Controlli()->chkTrovaF90->isChecked();
}

// The change is made on a copy of the shared state and sent out; the window's slot stores it in
// stato_->Trova, and the methods below read stato_->Trova right after Cambia, so they rely on that
// store having happened before Cambia returns.
void PannelloRicercheConsulta::Cambia(const std::function<void(Consulta::StatoTrova&)>& cambia)
{
    Consulta::StatoTrova t = stato_->Trova;
    cambia(t);
    emit TrovaCambiato(t);
}

// ------------------------------------------------------------------ frames

void PannelloRicercheConsulta::MostraNumeri()
{
    const R* r = Controlli();
    r->fraTrovaNumeri->setVisible(true);
    r->fraRiepilogoNumeri->setVisible(true);
    for (QGroupBox* f : {r->fraSomme, r->fraRiepilogoSomme, r->fraDistanze, r->fraRiepilogoDistanze})
        f->setVisible(false);
    // The numbers frame takes over: the sum and distance finders stop, while TrovaNumeri is left
    // as it was.
    Cambia([](Consulta::StatoTrova& t) { t.TrovaSomme = t.TrovaDistanze = false; });
}

void PannelloRicercheConsulta::MostraSomme() { MostraCoppie(false); }
void PannelloRicercheConsulta::MostraDistanze() { MostraCoppie(true); }

void PannelloRicercheConsulta::MostraCoppie(bool distanze)
{
    const R* r = Controlli();
    // The frames of the numbers finder and of the other pair kind are hidden; with distances, for
    // example, the sum frames hide.
    QGroupBox* altre[] = {r->fraTrovaNumeri, r->fraRiepilogoNumeri, distanze ? r->fraSomme : r->fraDistanze,
                          distanze ? r->fraRiepilogoSomme : r->fraRiepilogoDistanze};
    for (QGroupBox* f : altre) f->setVisible(false);
    Cambia([distanze](Consulta::StatoTrova& t) {
        t.TrovaNumeri = false;
        (distanze ? t.TrovaSomme : t.TrovaDistanze) = false;
    });
    (distanze ? r->fraDistanze : r->fraSomme)->setVisible(true);
    (distanze ? r->fraRiepilogoDistanze : r->fraRiepilogoSomme)->setVisible(true);
    (distanze ? txtDistanzaTot_ : txtSommaTot_)[0]->setFocus();
}

// Frames only: the finders' state is left as it is.
void PannelloRicercheConsulta::NascondiTutto()
{
    const R* r = Controlli();
    for (QGroupBox* f : {r->fraRiepilogoNumeri, r->fraTrovaNumeri, r->fraSomme, r->fraRiepilogoSomme, r->fraDistanze,
                         r->fraRiepilogoDistanze})
        f->setVisible(false);
}

bool PannelloRicercheConsulta::Aperta() const
{
    const R* r = Controlli();
    bool aperta = false;
    for (const QGroupBox* f : {r->fraTrovaNumeri, r->fraRiepilogoNumeri, r->fraSomme, r->fraRiepilogoSomme,
                               r->fraDistanze, r->fraRiepilogoDistanze})
        aperta = aperta || !f->isHidden();
    return aperta;
}

void PannelloRicercheConsulta::MostraContatori()
{
    for (std::size_t k = 0; k < 6; ++k) {
        // Counters are shown from the shared state, so MostraContatori must follow any Cambia that
        // changed them.
        lblTotaleSomma_[k]->setText(QString::number(stato_->Trova.ContatoriSomme[k]));
        lblTotaleDistanza_[k]->setText(QString::number(stato_->Trova.ContatoriDistanze[k]));
    }
}

void PannelloRicercheConsulta::MostraRighe(const std::vector<std::array<std::string, 2>>& righe)
{
    std::vector<ModelloTesti::Riga> testi;
    // Each row gives the model its two columns: the number and the count shown under "Sortite".
    for (const auto& riga : righe) testi.push_back({riga[0], riga[1]});
    righeNumeri_->Imposta(std::move(testi));
}

// ------------------------------------------------------------------ the number finder

void PannelloRicercheConsulta::chkNumero_Click(int Index)
{
    QCheckBox* c = chkNumero_[static_cast<std::size_t>(Index)];
    // The colour follows the check: red when checked, blue when not.
    ColoreTesto(c, c->isChecked() ? Rosso : Blu);
}

void PannelloRicercheConsulta::cmdOk_Click()
{
    // Targets and counters start again from nothing; TrovaNumeri ends true only if a box is
    // checked, so checking 7 and 42 sets NumeriDaTrovare[7] and [42] and turns the finder on.
    Cambia([this](Consulta::StatoTrova& t) {
        t.NumeriDaTrovare.fill(false);
        t.ContatoriNumeri.fill(0);
        t.TrovaNumeri = false;
        for (int n = 1; n <= 90; ++n)
            if (chkNumero_[static_cast<std::size_t>(n)]->isChecked())
                t.NumeriDaTrovare[static_cast<std::size_t>(n)] = t.TrovaNumeri = true;
        // An active number finder switches the sum and distance finders off.
        if (t.TrovaNumeri) t.TrovaSomme = t.TrovaDistanze = false;
    });
    // With no number checked, the summary has nothing to show and closes.
    if (!stato_->Trova.TrovaNumeri) Controlli()->fraRiepilogoNumeri->setVisible(false);
    // The list is rebuilt from the state just stored.
    MostraRighe(Consulta::RigheNumeriTrovati(stato_->Trova));
    Controlli()->fraTrovaNumeri->setVisible(false);
    // FinestreCambiate tells the window that frames opened or closed, so that it can show or hide
    // the period.
    emit FinestreCambiate();
    emit Ridisegna();
}

void PannelloRicercheConsulta::cmdElimina_Click()
{
    // setChecked raises no clicked, so chkNumero_Click is called by hand to turn each box back to
    // blue.
    for (int n = 1; n <= 90; ++n) {
        chkNumero_[static_cast<std::size_t>(n)]->setChecked(false);
        chkNumero_Click(n);
    }
    // The list and the counters then empty; NumeriDaTrovare and TrovaNumeri keep their values
    // until the next confirmation.
    cmdEliminaNumeri_Click();
}

void PannelloRicercheConsulta::cmdEliminaNumeri_Click()
{
    righeNumeri_->Svuota();
    Cambia([](Consulta::StatoTrova& t) { t.ContatoriNumeri.fill(0); });
}

// ------------------------------------------------------------------ the sum and distance finders

void PannelloRicercheConsulta::ConfermaCoppie(bool distanze)
{
    // input and riepilogo refer to the sum or the distance widgets, so the one body below serves
    // both kinds.
    auto& input = distanze ? txtDistanzaTot_ : txtSommaTot_;
    auto& riepilogo = distanze ? txtRiepilogoDistanza_ : txtRiepilogoSomma_;
    Cambia([&](Consulta::StatoTrova& t) {
        auto& bersagli = distanze ? t.DistanzeDaTrovare : t.SommeDaTrovare;
        auto& contatori = distanze ? t.ContatoriDistanze : t.ContatoriSomme;
        bool& attivo = distanze ? t.TrovaDistanze : t.TrovaSomme;
        // Every target and the active flag restart from 0 and false before the inputs are read.
        bersagli.fill(0);
        attivo = false;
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
            // Each slot's counter starts again from 0, whether or not it has a target.
            contatori[k] = 0;
        }
        // Only a finder with at least one target switches off the numbers finder and the other
        // pair kind.
        if (attivo) {
            t.TrovaNumeri = false;
            (distanze ? t.TrovaSomme : t.TrovaDistanze) = false;
        }
    });
    const Consulta::StatoTrova& t = stato_->Trova;
    const R* r = Controlli();
    // With no target, the summary frame closes.
    if (!(distanze ? t.TrovaDistanze : t.TrovaSomme))
        (distanze ? r->fraRiepilogoDistanze : r->fraRiepilogoSomme)->setVisible(false);
    MostraContatori();
    (distanze ? r->fraDistanze : r->fraSomme)->setVisible(false);
    emit FinestreCambiate();
    emit Ridisegna();
}

void PannelloRicercheConsulta::cmdOkSomme_Click() { ConfermaCoppie(false); }
void PannelloRicercheConsulta::cmdOkDistanze_Click() { ConfermaCoppie(true); }

void PannelloRicercheConsulta::cmdEliminaSomme_Click()
{
    // Inputs and targets are cleared; the active flag, the counters and the summary stay until the
    // next confirmation.
    for (auto* t : txtSommaTot_) t->clear();
    Cambia([](Consulta::StatoTrova& t) { t.SommeDaTrovare.fill(0); });
}

void PannelloRicercheConsulta::cmdEliminaDistanze_Click()
{
    for (auto* t : txtDistanzaTot_) t->clear();
    Cambia([](Consulta::StatoTrova& t) { t.DistanzeDaTrovare.fill(0); });
}

void PannelloRicercheConsulta::cmdAzzeraSomme_Click()
{
    // Only the counters restart; the targets stay, and the labels are refreshed at once.
    Cambia([](Consulta::StatoTrova& t) { t.ContatoriSomme.fill(0); });
    MostraContatori();
}

void PannelloRicercheConsulta::cmdAzzeraDistanze_Click()
{
    Cambia([](Consulta::StatoTrova& t) { t.ContatoriDistanze.fill(0); });
    MostraContatori();
}
