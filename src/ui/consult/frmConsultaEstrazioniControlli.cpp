// The consultation window's controls: laid out by the panels' forms; here the menu, the
// arrays the handlers index (55 cells, 90 number boxes, ten digits, the wheel heads), the
// pictures, and the wiring of every control to its handler.
#include "ui/consult/frmConsultaEstrazioni.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <functional>

#include "core/app/Lotto.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/kit/ConvalidaCasella.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmConsultaEstrazioni.h"

using namespace ConsultaComune;

namespace {

// A box that selects its first characters when it gains the focus (after the digits-only
// filter's own selection).
// Its LostFocus handler, when given, runs whenever the focus leaves it.
class SelezioneIniziale final : public QObject {
public:
    // The box is the filter's parent, so the filter is deleted with the box; n is how many leading
    // characters get selected.
    SelezioneIniziale(QLineEdit* c, int n, std::function<void()> uscita = {})
        : QObject(c), n_(n), uscita_(std::move(uscita))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        // The handler runs on every focus loss, not only when the text changed.
        if (e->type() == QEvent::FocusOut && uscita_) uscita_();
        if (e->type() == QEvent::FocusIn) {
            auto* c = static_cast<QLineEdit*>(o);
            const int n = n_;
            // Two nested zero-delay shots put the selection two turns of the event loop later.
            // Because c is the context object, a box destroyed in between cancels them.
            QTimer::singleShot(0, c, [c, n] { QTimer::singleShot(0, c, [c, n] { c->setSelection(0, n); }); });
        }
        // Returning false lets the box still handle the focus event itself.
        return false;
    }

private:
    int n_;
    std::function<void()> uscita_;
};

// The picture buttons and their pictures.
struct Icona {
    const char* bottone;
    const char* immagine;
};
// Pairs each button's object name with the picture name passed to Immagini::Icona; several buttons
// share "annulla" and "ok".
constexpr Icona Icone[] = {
    {"cmdCancella", "annulla"}, {"cmdDecine", "decine"},          {"cmdCadenze", "cadenze"},
    {"cmdFigure", "figure"},    {"cmdQuindicina", "quindicine"},  {"cmdReset", "annulla"},
    {"cmdOk", "ok"},            {"cmdElimina", "annulla"},        {"cmdOkSomme", "ok"},
    {"cmdEliminaSomme", "annulla"}, {"cmdOkDistanze", "ok"},      {"cmdEliminaDistanze", "annulla"},
    {"cmdStampa", "stampa"},    {"cmdResize", "restringi"},       {"cmdHelp", "aiuto"},
    {"cmdEsci", "esci"},
};

template <class T, std::size_t N>
void Raccogli(const QWidget* w, std::array<T*, N>& a, const QString& radice, int primo)
{
    // The slots below primo are left untouched. With primo 1, txtEstratto_ and chkNumero_ keep
    // index n for number n, and index 0 is never filled. A name that is not found stores nullptr.
    for (std::size_t i = static_cast<std::size_t>(primo); i < N; ++i)
        a[i] = w->findChild<T*>(radice.arg(i));
}

} // namespace

// ------------------------------------------------------------------ controls

void frmConsultaEstrazioni::CreaMenu()
{
    // The bar stays inside the window, not in a platform menu bar, and is given to the main
    // layout.
    menu_ = new QMenuBar(this);
    menu_->setObjectName("menuConsulta");
    menu_->setNativeMenuBar(false);
    ui->layoutPrincipale->setMenuBar(menu_);
    auto* mostra = menu_->addMenu("Trova...");
    mostra->setObjectName("mnuMostra");
    // Each item gets an object name, so findChild can reach it like any other control.
    auto voce = [this](QMenu* m, const QString& nome, const QString& testo) {
        QAction* a = m->addAction(testo);
        a->setObjectName(nome);
        return a;
    };
    connect(voce(mostra, "mnuMostraNumeri", "Numeri"), &QAction::triggered, this, [this] { mnuMostraNumeri_Click(); });
    connect(voce(mostra, "mnuMostraSomme", "Somme"), &QAction::triggered, this, [this] { mnuMostraSomme_Click(); });
    connect(voce(mostra, "mnuMostraDistanze", "Distanze"), &QAction::triggered, this,
            [this] { mnuMostraDistanze_Click(); });
    auto* visualizza = menu_->addMenu("Visualizza...");
    visualizza->setObjectName("mnuVisualizza");
    // Only the summary item is kept in a member and made checkable.
    mnuVisualizzaRiepilogo = voce(visualizza, "mnuVisualizzaRiepilogo", "Finestra di riepilogo");
    mnuVisualizzaRiepilogo->setCheckable(true);
    connect(mnuVisualizzaRiepilogo, &QAction::triggered, this, [this] { mnuVisualizzaRiepilogo_Click(); });
    connect(voce(visualizza, "mnuVisualizzaSommeDistanze", "Somme e distanze"), &QAction::triggered, this,
            [this] { mnuVisualizzaSommeDistanze_Click(); });
}

void frmConsultaEstrazioni::PreparaControlli()
{
    // The panels' control structures must be fetched first, since the lines below and every
    // handler go through uiGriglia, uiAnalisi and the others.
    uiGriglia = ui->pnlGriglia->Controlli();
    uiComandi = ui->pnlComandi->Controlli();
    uiAnalisi = ui->pnlAnalisi->Controlli();
    uiViste = ui->pnlViste->Controlli();
    uiRicerche = ui->pnlRicerche->Controlli();
    Raccogli(this, txtEstratto_, "txtEstratto_%1", 1);
    Raccogli(this, lblData_, "lblData_%1", 0);
    Raccogli(this, imgRuota_, "imgRuota_%1", 0);
    Raccogli(this, cmdNumero_, "cmdNumero_%1", 0);
    Raccogli(this, chkNumero_, "chkNumero_%1", 1);
    Raccogli(this, txtSommaTot_, "txtSommaTot_%1", 0);
    Raccogli(this, txtRiepilogoSomma_, "txtRiepilogoSomma_%1", 0);
    Raccogli(this, lblTotaleSomma_, "lblTotaleSomma_%1", 0);
    Raccogli(this, txtDistanzaTot_, "txtDistanzaTot_%1", 0);
    Raccogli(this, txtRiepilogoDistanza_, "txtRiepilogoDistanza_%1", 0);
    Raccogli(this, lblTotaleDistanza_, "lblTotaleDistanza_%1", 0);

    // What the forms cannot carry: the pictures, and the wheel names from their table.
    for (const Icona& i : Icone) findChild<QPushButton*>(i.bottone)->setIcon(Immagini::Icona(i.immagine));
    // Picture w shows wheel w + 1, and TitoliRuote is indexed from 1: imgRuota_0 gets the picture
    // and title of wheel 1.
    for (int w = 0; w < 10; ++w) {
        QLabel* img = imgRuota_[static_cast<std::size_t>(w)];
        img->setPixmap(Immagini::Ruota(w + 1, false, 24));
        img->setToolTip(Q(Consulta::TitoliRuote()[static_cast<std::size_t>(w + 1)]));
    }
    // cmdRuota_0 reads "Tutte"; buttons 1 to 11 take the wheel titles with the same index.
    for (int i = 0; i < 12; ++i)
        findChild<QPushButton*>(QString("cmdRuota_%1").arg(i))
            ->setText(i == 0 ? "Tutte" : Q(Consulta::TitoliRuote()[static_cast<std::size_t>(i)]));
    for (int n = 1; n <= 90; ++n) ColoreTesto(chkNumero_[static_cast<std::size_t>(n)], Blu);
    ListaNumerica* lista = uiRicerche->ListViewNumeri;
    // Two right-aligned columns; the model's parent is the list, which owns it.
    righeNumeri_ = new ModelloTesti({{"N.", Qt::AlignRight, true}, {"Sortite", Qt::AlignRight, true}}, lista);
    lista->ImpostaModello(righeNumeri_);

    // The three analysis boxes accept only digits and select their first five characters on focus;
    // only txtRitardo also refreshes its label when the focus leaves.
    for (QLineEdit* t : {uiAnalisi->txtSomma, uiAnalisi->txtDistanza, uiAnalisi->txtRitardo}) {
        modSettaggi::FiltraCifre(t);
        std::function<void()> uscita;
        if (t == uiAnalisi->txtRitardo) uscita = [this] { txtRitardo_LostFocus(); };
        t->installEventFilter(new SelezioneIniziale(t, 5, uscita));
    }
    modSettaggi::FiltraCifre(uiViste->txtNumeroEstrazioni);
    modSettaggi::FiltraCifre(uiViste->txtCicli);
    for (auto* t : txtSommaTot_) modSettaggi::FiltraCifre(t);
    const Ui::PannelloAnalisiConsulta* a = uiAnalisi;
    tutteLeRuote_ = {a->cmdUsciti, a->cmdNonUsciti, a->cmdUscitiScorsa, a->cmdNonUscitiScorsa,
                     a->cmd1x2,    a->cmdPariDispari, a->cmdRitardi, a->txtRitardo};
}
void frmConsultaEstrazioni::Collega()
{
    // Finds a button by object name and connects its click to a member handler.
    auto premi = [this](const char* nome, void (frmConsultaEstrazioni::*f)()) {
        connect(findChild<QPushButton*>(nome), &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    };
    premi("cmdResize", &frmConsultaEstrazioni::cmdResize_Click);
    // Each navigation step has two buttons, and each pair is wired to the same handler.
    premi("cmdPrecedente", &frmConsultaEstrazioni::cmdPrecedente_Click);
    premi("cmdPrec", &frmConsultaEstrazioni::cmdPrecedente_Click);
    premi("cmdSuccessiva", &frmConsultaEstrazioni::cmdSuccessiva_Click);
    premi("cmdsucc", &frmConsultaEstrazioni::cmdSuccessiva_Click);
    premi("cmdFastPrec", &frmConsultaEstrazioni::cmdFastPrec_Click);
    premi("cmdPrecPlus", &frmConsultaEstrazioni::cmdFastPrec_Click);
    premi("cmdFastSucc", &frmConsultaEstrazioni::cmdFastSucc_Click);
    premi("cmdSuccPlus", &frmConsultaEstrazioni::cmdFastSucc_Click);
    premi("cmdConferma", &frmConsultaEstrazioni::cmdConferma_Click);
    premi("cmdConfermaSmall", &frmConsultaEstrazioni::cmdConfermaSmall_Click);
    premi("cmdHelp", &frmConsultaEstrazioni::cmdHelp_Click);
    premi("cmdEsci", &frmConsultaEstrazioni::cmdEsci_Click);
    premi("cmdOk", &frmConsultaEstrazioni::cmdOk_Click);
    premi("cmdElimina", &frmConsultaEstrazioni::cmdElimina_Click);
    premi("cmdEliminaNumeri", &frmConsultaEstrazioni::cmdEliminaNumeri_Click);
    premi("cmdOkSomme", &frmConsultaEstrazioni::cmdOkSomme_Click);
    premi("cmdEliminaSomme", &frmConsultaEstrazioni::cmdEliminaSomme_Click);
    premi("cmdAzzeraSomme", &frmConsultaEstrazioni::cmdAzzeraSomme_Click);
    premi("cmdOkDistanze", &frmConsultaEstrazioni::cmdOkDistanze_Click);
    premi("cmdEliminaDistanze", &frmConsultaEstrazioni::cmdEliminaDistanze_Click);
    premi("cmdAzzeraDistanze", &frmConsultaEstrazioni::cmdAzzeraDistanze_Click);
    for (int i = 0; i < 12; ++i)
        connect(findChild<QPushButton*>(QString("cmdRuota_%1").arg(i)), &QPushButton::clicked, this,
                [this, i] { cmdRuota_Click(i); });
    for (int n = 1; n <= 90; ++n)
        connect(chkNumero_[static_cast<std::size_t>(n)], &QCheckBox::clicked, this, [this, n] { chkNumero_Click(n); });
    connect(ui->chkOrdin, &QCheckBox::clicked, this, [this] { chkOrdin_Click(); });
    // valueChanged fires for changes made by code as well as by the user, and so does
    // currentIndexChanged below.
    connect(uiComandi->Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
    connect(uiComandi->cboSalto, &QComboBox::currentIndexChanged, this, [this] { cboSalto_Click(); });
    premi("cmdCancella", &frmConsultaEstrazioni::cmdCancella_Click);
    premi("cmdStampa", &frmConsultaEstrazioni::cmdStampa_Click);
    CollegaAnalisi();
    for (int i = 0; i < 3; ++i)
        connect(findChild<QRadioButton*>(QString("optTipoVis_%1").arg(i)), &QRadioButton::clicked, this,
                [this, i] { optTipoVis_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(findChild<QRadioButton*>(QString("optPeriodo_%1").arg(i)), &QRadioButton::clicked, this,
                [this, i] { optPeriodo_Click(i); });
    connect(uiViste->chkConsideraAttuale, &QCheckBox::clicked, this, [this] { chkConsideraAttuale_Click(); });
    // textChanged fires for setText as well as for typing.
    connect(uiViste->txtNumeroEstrazioni, &QLineEdit::textChanged, this,
            [this] { txtNumeroEstrazioni_Change(); });
    connect(uiViste->txtCicli, &QLineEdit::textChanged, this, [this] { txtCicli_Change(); });
    // The row heads answer a click.
    for (QLabel* l : imgRuota_) l->installEventFilter(this);
    for (QLabel* l : lblData_) l->installEventFilter(this);
    uiGriglia->lblNazionale->installEventFilter(this);
}

void frmConsultaEstrazioni::CollegaAnalisi()
{
    // The name is captured by value, and cmdAnalisi_Click looks its row up again at each click.
    for (const BottoneAnalisi& b : BottoniAnalisi()) {
        const QString nome = b.nome;
        connect(findChild<QPushButton*>(nome), &QPushButton::clicked, this, [this, nome] { cmdAnalisi_Click(nome); });
    }
    for (int i = 0; i <= 9; ++i)
        connect(cmdNumero_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdNumero_Click(i); });
    auto premi = [this](const char* nome, void (frmConsultaEstrazioni::*f)()) {
        connect(findChild<QPushButton*>(nome), &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    };
    premi("cmdSomma", &frmConsultaEstrazioni::cmdSomma_Click);
    premi("cmdDistanza", &frmConsultaEstrazioni::cmdDistanza_Click);
    premi("cmdRitardi", &frmConsultaEstrazioni::cmdRitardi_Click);
    premi("cmdReset", &frmConsultaEstrazioni::cmdReset_Click);
    auto spunta = [this](const char* nome, auto f) { connect(findChild<QCheckBox*>(nome), &QCheckBox::clicked, this, f); };
    // Toggling an option clicks Somma or Distanza again, so the analysis reruns through the full
    // range check with the new setting.
    spunta("chkF90", [this] { uiAnalisi->cmdSomma->click(); });
    spunta("chkIsotopi", [this] { uiAnalisi->cmdSomma->click(); });
    spunta("chlIsotopiDistanza", [this] { uiAnalisi->cmdDistanza->click(); });
    spunta("chkNumeriAmbiIsotopi", [this] { chkNumeriAmbiIsotopi_Click(); });
    // The validate handlers call ConvalidaValore, so these boxes check the same ranges as their
    // analyses.
    ConvalidaCasella::Installa(uiAnalisi->txtSomma, [this] { return txtSomma_Validate(); }, 3);
    ConvalidaCasella::Installa(uiAnalisi->txtDistanza, [this] { return txtDistanza_Validate(); }, 3);
}

