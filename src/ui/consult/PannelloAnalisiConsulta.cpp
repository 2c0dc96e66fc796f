// The on-screen analyses of the consultation window: the buttons that choose one, the digit
// and value boxes. The window runs the chosen analysis at its redraw.
#include <QApplication>
#include <QCheckBox>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "core/base/Messaggi.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/kit/ControlliNumerati.h"
#include "ui/kit/FiltroEventi.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/kit/ConvalidaCasella.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"

using namespace ConsultaComune;
using U = Ui::PannelloAnalisiConsulta;

namespace {

// The analysis buttons that set their code directly: the digit analyses (their digits
// enabled) and the plain ones (no digit).
struct BottoneAnalisi {
    // Pointer to a member of the generated form, resolved per panel with u->*bottone, so one
    // static table serves every instance.
    QPushButton* U::*bottone;
    Consulta::CodiceAnalisi codice;
    const char* descrizione;
    // The range is inclusive: Figura, for example, enables digit buttons 1 to 9.
    int primaCifra, ultimaCifra;   // -1: no digit
};
// cmdAnalisi_Click finds an entry by its code, and no code appears twice here.
const BottoneAnalisi TabellaAnalisi[] = {
    {&U::cmdDecine, Consulta::Decina, "Decina", 0, 8},
    {&U::cmdCadenze, Consulta::Cadenza, "Cadenza", 0, 9},
    {&U::cmdFigure, Consulta::Figura, "Figura", 1, 9},
    {&U::cmdQuindicina, Consulta::Quindicina, "Quindicina", 1, 6},
    {&U::cmdComplementari, Consulta::Complementari, "Ambi complementari", -1, -1},
    {&U::cmdSimmetrici, Consulta::Simmetrici, "Ambi simmetrici", -1, -1},
    {&U::cmdGemelli, Consulta::Gemelli, "Gemelli", -1, -1},
    {&U::cmdVertibili, Consulta::Vertibili, "Ambi vertibili", -1, -1},
    {&U::cmdRadicali, Consulta::Radicali, "Ambi radicali", -1, -1},
    {&U::cmdNumeriRipetuti, Consulta::NumeriRipetuti, "Numeri ripetuti", -1, -1},
    {&U::cmdAmbiRipetuti, Consulta::AmbiRipetuti, "Ambi ripetuti", -1, -1},
    {&U::cmdUsciti, Consulta::Usciti, "Usciti su 90", -1, -1},
    {&U::cmdNonUsciti, Consulta::NonUsciti, "Non usciti su 90", -1, -1},
    {&U::cmdUscitiScorsa, Consulta::UscitiScorsa, "Usciti scorsa est.", -1, -1},
    {&U::cmdNonUscitiScorsa, Consulta::NonUscitiScorsa, "Non usciti scorsa est.", -1, -1},
    {&U::cmd1x2, Consulta::UnoXDue, "1 - X - 2", -1, -1},
    {&U::cmdPariDispari, Consulta::PariDispari, "Pari - Dispari", -1, -1},
    {&U::cmdSommeUguali, Consulta::SommeUguali, "Somme uguali isotope", -1, -1},
    {&U::cmdDistanzeUguali, Consulta::DistanzeUguali, "Distanze uguali isotope", -1, -1},
    {&U::cmdTerzine, Consulta::TerzineSimmetriche, "Terzine simmetriche", -1, -1},
};

// The background of lblNFamiglia while a digit analysis waits for its digit.
const QColor AttesaCifra(255, 224, 192);

} // namespace

// The two value analyses: their box, code, range and texts.
struct PannelloAnalisiConsulta::CasellaValore {
    QLineEdit* U::*casella;
    Consulta::CodiceAnalisi codice;
    // Inclusive bounds for the value typed in the box.
    std::int64_t minimo, massimo;
    const char* limiti;        // "2 e 180 !"
    const char* descrizione;   // "Somma "
};

namespace {
// Sums run from 2 to 180 and distances from 1 to 89; the limits text repeats these bounds for the
// warning.
const PannelloAnalisiConsulta::CasellaValore ValoreSomma{&U::txtSomma, Consulta::Somma, 2, 180, "2 e 180 !", "Somma "};
const PannelloAnalisiConsulta::CasellaValore ValoreDistanza{&U::txtDistanza, Consulta::Distanza, 1, 89, "1 e 89 !",
                                                            "Distanza "};
} // namespace

PannelloAnalisiConsulta::PannelloAnalisiConsulta(QWidget* parent) : Pannello(parent)
{
    U* u = Controlli();
    ControlliNumerati::Raccogli(this, cmdNumero_, "cmdNumero", 0);
    const std::pair<QPushButton*, const char*> icone[] = {
        {u->cmdDecine, "decine"}, {u->cmdCadenze, "cadenze"}, {u->cmdFigure, "figure"},
        {u->cmdQuindicina, "quindicine"}, {u->cmdReset, "annulla"}};
    for (const auto& [b, i] : icone) b->setIcon(Immagini::Icona(i));
    for (QLineEdit* t : {u->txtSomma, u->txtDistanza, u->txtRitardo}) {
        modSettaggi::FiltraCifre(t);
        // The box selects its first five characters when it gains the focus (after the
        // digits-only filter's own selection); leaving "txtRitardo" runs its LostFocus handler.
        const bool ritardo = t == u->txtRitardo;
        // The filter returns false, so every event still reaches the box itself.
        FiltraEventi(t, [this, t, ritardo](QObject*, QEvent* e) {
            if (e->type() == QEvent::FocusOut && ritardo) txtRitardo_LostFocus();
            if (e->type() == QEvent::FocusIn)
                QTimer::singleShot(0, t, [t] { QTimer::singleShot(0, t, [t] { t->setSelection(0, 5); }); });
            return false;
        });
    }
    // These eight widgets are enabled only when the numbers view shows all wheels; see
    // AbilitaTutteLeRuote.
    tutteLeRuote_ = {u->cmdUsciti, u->cmdNonUsciti, u->cmdUscitiScorsa, u->cmdNonUscitiScorsa,
                     u->cmd1x2,    u->cmdPariDispari, u->cmdRitardi, u->txtRitardo};

    for (const BottoneAnalisi& b : TabellaAnalisi) {
        // The code is copied into the lambda, because the loop variable does not outlive the loop.
        const Consulta::CodiceAnalisi codice = b.codice;
        connect(u->*b.bottone, &QPushButton::clicked, this, [this, codice] { cmdAnalisi_Click(codice); });
    }
    for (int i = 0; i <= 9; ++i)
        connect(cmdNumero_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdNumero_Click(i); });
    connect(u->cmdSomma, &QPushButton::clicked, this, [this] { cmdSomma_Click(); });
    connect(u->cmdDistanza, &QPushButton::clicked, this, [this] { cmdDistanza_Click(); });
    connect(u->cmdRitardi, &QPushButton::clicked, this, [this] { cmdRitardi_Click(); });
    connect(u->cmdReset, &QPushButton::clicked, this, [this] { cmdReset_Click(); });
    // Ticking either sum option re-runs the sum analysis through its button, so the grid updates
    // at once. The distance option below does the same for distances.
    connect(u->chkF90, &QCheckBox::clicked, this, [u] { u->cmdSomma->click(); });
    connect(u->chkIsotopi, &QCheckBox::clicked, this, [u] { u->cmdSomma->click(); });
    connect(u->chlIsotopiDistanza, &QCheckBox::clicked, this, [u] { u->cmdDistanza->click(); });
    connect(u->chkNumeriAmbiIsotopi, &QCheckBox::clicked, this, [this] { chkNumeriAmbiIsotopi_Click(); });
    ConvalidaCasella::Installa(u->txtSomma, [this] { return txtSomma_Validate(); }, 3);
    ConvalidaCasella::Installa(u->txtDistanza, [this] { return txtDistanza_Validate(); }, 3);
    u->cmdReset->setToolTip("Annulla la selezione impostata");
}

void PannelloAnalisiConsulta::LeggiIngressi(Consulta::IngressiConsultazione& in) const
{
    const U* u = Controlli();
    // The digit is read from the label, where cmdNumero_Click writes it with a leading space, e.g.
    // " 3".
    in.NFamiglia = S(u->lblNFamiglia->text());
    in.Somma = S(u->txtSomma->text());
    in.Distanza = S(u->txtDistanza->text());
    in.Ritardo = S(u->txtRitardo->text());
    in.F90 = u->chkF90->isChecked();
    in.Isotopi = u->chkIsotopi->isChecked();
    in.IsotopiDistanza = u->chlIsotopiDistanza->isChecked();
    in.NumeriAmbiIsotopi = u->chkNumeriAmbiIsotopi->isChecked();
}

QString PannelloAnalisiConsulta::Descrizione() const
{
    // Because of that leading space, Cadenza with digit 5 reads "Cadenza  5", with two spaces.
    return Controlli()->lblDescrFamiglia->text() + " " + Controlli()->lblNFamiglia->text();
}

void PannelloAnalisiConsulta::DisabilitaCifre()
{
    for (auto* b : cmdNumero_) b->setEnabled(false);
}

void PannelloAnalisiConsulta::SvuotaFamiglia(bool attesaCifra)
{
    QLabel* l = Controlli()->lblNFamiglia;
    l->setText({});
    QPalette p = l->palette();
    // The waiting colour marks a pending digit choice; otherwise the label takes the application's
    // button colour.
    p.setColor(QPalette::Window, attesaCifra ? AttesaCifra : QApplication::palette().color(QPalette::Button));
    l->setPalette(p);
}

void PannelloAnalisiConsulta::Azzera()
{
    DisabilitaCifre();
    Controlli()->lblDescrFamiglia->setText("Nessuna selezione");
    SvuotaFamiglia(false);
}

void PannelloAnalisiConsulta::AbilitaPerVista(bool numeri, bool tutteLeRuote)
{
    const U* u = Controlli();
    // The digit, sum and distance analyses work only in the numbers view.
    for (QWidget* w : std::initializer_list<QWidget*>{
             u->cmdCadenze, u->cmdDecine, u->cmdFigure, u->cmdQuindicina, u->cmdComplementari, u->cmdSimmetrici,
             u->cmdRadicali, u->cmdGemelli, u->cmdVertibili, u->cmdTerzine, u->cmdNumeriRipetuti, u->cmdAmbiRipetuti,
             u->chkNumeriAmbiIsotopi, u->cmdSomma, u->txtSomma, u->chkF90, u->chkIsotopi, u->cmdSommeUguali,
             u->cmdDistanza, u->txtDistanza, u->chlIsotopiDistanza, u->cmdDistanzeUguali})
        w->setEnabled(numeri);
    for (auto* b : cmdNumero_) b->setEnabled(numeri);
    // The all-wheels controls need both the numbers view and all wheels shown.
    AbilitaTutteLeRuote(numeri && tutteLeRuote);
}

void PannelloAnalisiConsulta::AbilitaTutteLeRuote(bool si)
{
    for (auto* c : tutteLeRuote_) c->setEnabled(si);
}

// ------------------------------------------------------------------ handlers

void PannelloAnalisiConsulta::cmdAnalisi_Click(Consulta::CodiceAnalisi codice)
{
    const auto b = std::find_if(std::begin(TabellaAnalisi), std::end(TabellaAnalisi),
                                [&](const BottoneAnalisi& v) { return v.codice == codice; });
    // A code with no table entry changes nothing and emits nothing.
    if (b == std::end(TabellaAnalisi)) return;
    const bool cifre = b->primaCifra >= 0;
    // For example, Quindicina enables digits 1 to 6 and disables the rest; the plain analyses
    // disable all ten.
    for (int i = 0; i <= 9; ++i)
        cmdNumero_[static_cast<std::size_t>(i)]->setEnabled(cifre && i >= b->primaCifra && i <= b->ultimaCifra);
    Controlli()->lblDescrFamiglia->setText(b->descrizione);
    SvuotaFamiglia(cifre);
    // The grid is redrawn with no analysis first, and the real code is then set without a redraw,
    // so the next redraw, asked for by cmdNumero_Click, applies it with the digit chosen.
    if (cifre) {
        // The grid shows no analysis while the digit is awaited.
        emit CodiceScelto(Consulta::Nessuna);
        emit Ridisegna();
        emit CodiceScelto(b->codice);
    } else {
        emit CodiceScelto(b->codice);
        emit Ridisegna();
    }
}

void PannelloAnalisiConsulta::cmdNumero_Click(int Index)
{
    // The leading space is part of the text that LeggiIngressi and Descrizione read back.
    Controlli()->lblNFamiglia->setText(" " + QString::number(Index));
    emit Ridisegna();
}

void PannelloAnalisiConsulta::cmdSomma_Click() { AnalisiConValore(ValoreSomma); }
void PannelloAnalisiConsulta::cmdDistanza_Click() { AnalisiConValore(ValoreDistanza); }

void PannelloAnalisiConsulta::AnalisiConValore(const CasellaValore& v)
{
    DisabilitaCifre();
    SvuotaFamiglia(false);
    // The code is set before the value is checked, so a rejected value leaves the code set but
    // triggers no redraw.
    emit CodiceScelto(v.codice);
    const std::int64_t n = Consulta::Val(S((Controlli()->*v.casella)->text()));
    // For example, a sum of 200 exceeds 180: a warning is shown, the description is left as it
    // was, and no redraw follows.
    if (n < v.minimo || n > v.massimo) {
        Messaggi::MsgBox(std::string("inserisci un valore tra ") + v.limiti, Messaggi::vbExclamation);
        return;
    }
    Controlli()->lblDescrFamiglia->setText(v.descrizione + QString::number(n));
    emit Ridisegna();
}

void PannelloAnalisiConsulta::cmdRitardi_Click()
{
    DisabilitaCifre();
    // Writes the delay text into the description before the redraw uses it.
    txtRitardo_LostFocus();
    SvuotaFamiglia(false);
    emit CodiceScelto(Consulta::UltimoRitardo);
    emit Ridisegna();
}

void PannelloAnalisiConsulta::cmdReset_Click()
{
    Azzera();
    // The labels are reset, the code is cleared and the summary window is closed before the single
    // redraw.
    emit CodiceScelto(Consulta::Nessuna);
    emit ChiudiRiepilogo();
    emit Ridisegna();
}

void PannelloAnalisiConsulta::chkNumeriAmbiIsotopi_Click()
{
    // Re-runs the current analysis only when it is one of the two repeat analyses; any other
    // analysis ignores the isotope option.
    if (stato_->CodiceAnalisi == Consulta::NumeriRipetuti || stato_->CodiceAnalisi == Consulta::AmbiRipetuti)
        cmdAnalisi_Click(stato_->CodiceAnalisi);
}

bool PannelloAnalisiConsulta::ConvalidaValore(const CasellaValore& v) const
{
    const std::int64_t n = Consulta::Val(S((Controlli()->*v.casella)->text()));
    // Bounds are inclusive: a sum of 2 or 180 is accepted.
    if (n >= v.minimo && n <= v.massimo) return true;
    Messaggi::MsgBox(std::string("inserisci un numero tra ") + v.limiti, Messaggi::vbExclamation);
    return false;
}

bool PannelloAnalisiConsulta::txtSomma_Validate() { return ConvalidaValore(ValoreSomma); }
bool PannelloAnalisiConsulta::txtDistanza_Validate() { return ConvalidaValore(ValoreDistanza); }

void PannelloAnalisiConsulta::txtRitardo_LostFocus()
{
    // For example, a box holding 12 gives "Ultimo ritardo => a 12".
    Controlli()->lblDescrFamiglia->setText("Ultimo ritardo => a " + Controlli()->txtRitardo->text());
}
