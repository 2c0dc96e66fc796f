// The on-screen analyses of the consultation window: the buttons that choose one, the digit
// and value boxes, and the summary window filled from the analysis's result.
#include "ui/consult/frmConsultaEstrazioni.h"

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <algorithm>
#include <iterator>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "core/consult/Analisi.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/frmAnalisi.h"

using namespace ConsultaComune;

namespace ConsultaComune {

namespace {
// Each row gives the button's object name, the analysis code, the text for lblDescrFamiglia, and
// the first and last digit button the analysis turns on. For example, Figura enables digits 1 to 9
// and leaves 0 off. A first digit of -1 marks an analysis that needs no digit. CollegaAnalisi
// finds each button by this name, so each name must match a button in the form.
const BottoneAnalisi TabellaAnalisi[] = {
    {"cmdDecine", Consulta::Decina, "Decina", 0, 8},
    {"cmdCadenze", Consulta::Cadenza, "Cadenza", 0, 9},
    {"cmdFigure", Consulta::Figura, "Figura", 1, 9},
    {"cmdQuindicina", Consulta::Quindicina, "Quindicina", 1, 6},
    {"cmdComplementari", Consulta::Complementari, "Ambi complementari", -1, -1},
    {"cmdSimmetrici", Consulta::Simmetrici, "Ambi simmetrici", -1, -1},
    {"cmdGemelli", Consulta::Gemelli, "Gemelli", -1, -1},
    {"cmdVertibili", Consulta::Vertibili, "Ambi vertibili", -1, -1},
    {"cmdRadicali", Consulta::Radicali, "Ambi radicali", -1, -1},
    {"cmdNumeriRipetuti", Consulta::NumeriRipetuti, "Numeri ripetuti", -1, -1},
    {"cmdAmbiRipetuti", Consulta::AmbiRipetuti, "Ambi ripetuti", -1, -1},
    {"cmdUsciti", Consulta::Usciti, "Usciti su 90", -1, -1},
    {"cmdNonUsciti", Consulta::NonUsciti, "Non usciti su 90", -1, -1},
    {"cmdUscitiScorsa", Consulta::UscitiScorsa, "Usciti scorsa est.", -1, -1},
    {"cmdNonUscitiScorsa", Consulta::NonUscitiScorsa, "Non usciti scorsa est.", -1, -1},
    {"cmd1x2", Consulta::UnoXDue, "1 - X - 2", -1, -1},
    {"cmdPariDispari", Consulta::PariDispari, "Pari - Dispari", -1, -1},
    {"cmdSommeUguali", Consulta::SommeUguali, "Somme uguali isotope", -1, -1},
    {"cmdDistanzeUguali", Consulta::DistanzeUguali, "Distanze uguali isotope", -1, -1},
    {"cmdTerzine", Consulta::TerzineSimmetriche, "Terzine simmetriche", -1, -1},
};
} // namespace

// The span views the static table, so it stays valid for the whole run of the program.
std::span<const BottoneAnalisi> BottoniAnalisi() { return TabellaAnalisi; }

} // namespace ConsultaComune

namespace {

// The background of uiAnalisi->lblNFamiglia while a digit analysis waits for its digit.
const QColor AttesaCifra(255, 224, 192);

} // namespace

// ------------------------------------------------------------------ analyses

void frmConsultaEstrazioni::SvuotaFamiglia(bool attesaCifra)
{
    uiAnalisi->lblNFamiglia->setText({});
    // The label's palette is copied, its Window colour changed, and the copy set back, so the
    // label's other colours stay as they were.
    QPalette p = uiAnalisi->lblNFamiglia->palette();
    p.setColor(QPalette::Window, attesaCifra ? AttesaCifra : QApplication::palette().color(QPalette::Button));
    uiAnalisi->lblNFamiglia->setPalette(p);
}

void frmConsultaEstrazioni::cmdAnalisi_Click(const QString& nome)
{
    const auto tabella = BottoniAnalisi();
    const auto b = std::find_if(tabella.begin(), tabella.end(), [&](const BottoneAnalisi& v) { return nome == v.nome; });
    // A name with no row in the table does nothing.
    if (b == tabella.end()) return;
    const bool cifre = b->primaCifra >= 0;
    // Only the digits inside the row's range stay enabled. For Quindicina (1 to 6), buttons 1 to 6
    // are on and 0, 7, 8 and 9 are off; an analysis without digits turns all ten off.
    for (int i = 0; i <= 9; ++i) cmdNumero_[static_cast<std::size_t>(i)]->setEnabled(cifre && i >= b->primaCifra && i <= b->ultimaCifra);
    uiAnalisi->lblDescrFamiglia->setText(b->descrizione);
    SvuotaFamiglia(cifre);
    if (cifre) {
        // The grid shows no analysis while the digit is awaited.
        stato_.CodiceAnalisi = 0;
        Visualizza();
        // The code is stored only after the redraw, so the redraw that follows the digit's click
        // in cmdNumero_Click is the first one that uses it.
        stato_.CodiceAnalisi = b->codice;
    } else {
        stato_.CodiceAnalisi = b->codice;
        Visualizza();
    }
}

void frmConsultaEstrazioni::cmdNumero_Click(int Index)
{
    // The digit is written into lblNFamiglia with a leading space, not into the state; the redraw
    // runs with the code cmdAnalisi_Click already stored.
    uiAnalisi->lblNFamiglia->setText(" " + QString::number(Index));
    Visualizza();
}

// The two value analyses: their box, code, range and texts.
struct frmConsultaEstrazioni::CasellaValore {
    // The object name of the QLineEdit that findChild looks up.
    const char* casella;
    long codice;
    // An inclusive range; a value equal to minimo or massimo is accepted.
    std::int64_t minimo, massimo;
    const char* limiti;        // "2 e 180 !"
    const char* descrizione;   // "Somma "
};

namespace {
// Sums are accepted from 2 to 180, distances from 1 to 89.
const frmConsultaEstrazioni::CasellaValore ValoreSomma{"txtSomma", Consulta::Somma, 2, 180, "2 e 180 !", "Somma "};
const frmConsultaEstrazioni::CasellaValore ValoreDistanza{"txtDistanza", Consulta::Distanza, 1, 89, "1 e 89 !",
                                                         "Distanza "};
} // namespace

void frmConsultaEstrazioni::cmdSomma_Click() { AnalisiConValore(ValoreSomma); }
void frmConsultaEstrazioni::cmdDistanza_Click() { AnalisiConValore(ValoreDistanza); }

void frmConsultaEstrazioni::AnalisiConValore(const CasellaValore& v)
{
    DisabilitaCifre();
    SvuotaFamiglia(false);
    // The code is set before the value is checked, so a rejected value leaves this code in the
    // state without a redraw.
    stato_.CodiceAnalisi = v.codice;
    const std::int64_t n = Consulta::Val(S(findChild<QLineEdit*>(v.casella)->text()));
    // A box reading 0 under Somma fails (0 < 2) and shows "inserisci un valore tra 2 e 180 !".
    if (n < v.minimo || n > v.massimo) {
        Messaggi::MsgBox(std::string("inserisci un valore tra ") + v.limiti, Messaggi::vbExclamation);
        return;
    }
    // A sum of 45 shows "Somma 45".
    uiAnalisi->lblDescrFamiglia->setText(v.descrizione + QString::number(n));
    Visualizza();
}

void frmConsultaEstrazioni::cmdRitardi_Click()
{
    DisabilitaCifre();
    // The text comes straight from the delay box, unchecked. txtRitardo_LostFocus writes the same
    // text when the box loses the focus.
    uiAnalisi->lblDescrFamiglia->setText("Ultimo ritardo => a " + uiAnalisi->txtRitardo->text());
    SvuotaFamiglia(false);
    stato_.CodiceAnalisi = Consulta::UltimoRitardo;
    Visualizza();
}

void frmConsultaEstrazioni::cmdReset_Click()
{
    DisabilitaCifre();
    uiAnalisi->lblDescrFamiglia->setText("Nessuna selezione");
    SvuotaFamiglia(false);
    stato_.CodiceAnalisi = 0;
    // Resetting also closes the program's summary window, then redraws with no analysis.
    ChiudiAnalisi();
    Visualizza();
}

void frmConsultaEstrazioni::chkNumeriAmbiIsotopi_Click()
{
    // The isotope box changes only these two analyses; rerunning the current one redraws with the
    // new setting, and any other code ignores the click.
    if (stato_.CodiceAnalisi == Consulta::NumeriRipetuti) cmdAnalisi_Click("cmdNumeriRipetuti");
    else if (stato_.CodiceAnalisi == Consulta::AmbiRipetuti) cmdAnalisi_Click("cmdAmbiRipetuti");
}

// Runs the same range test as AnalisiConValore but touches neither the state nor the labels;
// ConvalidaCasella uses the returned bool.
bool frmConsultaEstrazioni::ConvalidaValore(const CasellaValore& v)
{
    const std::int64_t n = Consulta::Val(S(findChild<QLineEdit*>(v.casella)->text()));
    if (n >= v.minimo && n <= v.massimo) return true;
    Messaggi::MsgBox(std::string("inserisci un numero tra ") + v.limiti, Messaggi::vbExclamation);
    return false;
}

bool frmConsultaEstrazioni::txtSomma_Validate() { return ConvalidaValore(ValoreSomma); }
bool frmConsultaEstrazioni::txtDistanza_Validate() { return ConvalidaValore(ValoreDistanza); }

void frmConsultaEstrazioni::txtRitardo_LostFocus()
{
    uiAnalisi->lblDescrFamiglia->setText("Ultimo ritardo => a " + uiAnalisi->txtRitardo->text());
}

void frmConsultaEstrazioni::ChiudiAnalisi()
{
    if (auto* f = Finestre::Istanza<frmAnalisi>()) {
        // The window is removed from the Finestre register before it is closed.
        Finestre::Dimentica(f);
        f->close();
    }
}

void frmConsultaEstrazioni::MostraRiepilogoAnalisi(const Consulta::RisultatoAnalisi& a)
{
    // No summary window is loaded when the result asks for neither rows nor a title; an error is
    // still reported below.
    if (a.riepilogo || a.conTitolo) {
        // The one summary window of the program, which no consultation window owns.
        frmAnalisi* f = Finestre::Carica<frmAnalisi>(Lotto::FinestraPrincipale);
        if (a.conTitolo) f->setWindowTitle(Q(a.titolo));
        if (a.riepilogo) {
            // The list is emptied and refilled, so rows from an earlier analysis never remain.
            f->lstAnalisi()->clear();
            for (const std::string& r : a.righe) f->lstAnalisi()->addItem(Q(r));
            // A window that is already visible keeps its place and state; only a hidden one is
            // shown.
            if (a.mostra && !f->isVisible()) {
                // Shown without taking the keyboard from this window (a platform that
                // activates every window shown gives the activation back at once).
                const bool attiva = isActiveWindow();
                f->setAttribute(Qt::WA_ShowWithoutActivating, true);
                f->show();
                if (attiva) activateWindow();
            }
        }
    }
    // The error is reported last, whether or not the summary branch ran.
    if (!a.errore.empty()) Messaggi::MsgBox(a.errore);
}

