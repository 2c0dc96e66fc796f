/*
 * Builds the shared base of the couples and terzine windows and the two forms on it. Each derived
 * constructor sets up its form, hands its common controls to Collega, then creates its row model
 * with the six columns of Colonne and puts it in the list. Mostra fills the model from the given
 * rows, sorts it by I.C. descending through OrdinaPerIC and shows the captions. Saving and
 * printing take the list's current model and build their text from DatiRapporto, through the
 * report and document functions each form gave the base. The couples also tag each row, list their
 * rows in shown order and place another window beside themselves.
 */
#include "ui/ambo/frmCombinazioniSomma.h"

#include <QLabel>
#include <QPushButton>
#include <QScreen>

#include "core/ambo/StampeAmbo.h"
#include "ui/ambo/OrdineListe.h"
#include "ui/ambo/SalvaEStampaAmbo.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmCoppie.h"
#include "ui_frmTerzine.h"

namespace {

// Converts a standard string for the labels; every caption this file sets goes through it.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// The six columns: the combination, its delay sum with the delays it is made of, its current
// and longest delay, its frequency and its I.C., each number column sorting by value.
template <class Riga>
std::vector<ColonnaRiga<Riga>> Colonne(const char* primo, std::string (Riga::*combinazione)() const)
{
    using C = ColonnaRiga<Riga>;
    // The column order matters: OrdinaPerIC sorts by index 5, which is "I.C." here. The first
    // column has only text and sorts as text, while "Rit. interno" shows RitardoInterno but sorts
    // by the number Interno.
    return {
        C(primo, [combinazione](const Riga& r) { return (r.*combinazione)(); }),
        C("Rit. interno", [](const Riga& r) { return r.RitardoInterno(); }).Numero([](const Riga& r) { return double(r.Interno()); }),
        OrdineAmbo::Cifra("Rit. attuale", &Riga::TestoRitardo, &Riga::Ritardo),
        OrdineAmbo::Cifra("Rit. max", &Riga::TestoRitardoMassimo, &Riga::RitardoMassimo),
        OrdineAmbo::Cifra("Frequenza", &Riga::TestoFrequenza, &Riga::Frequenza),
        OrdineAmbo::Cifra("I.C.", &Riga::TestoIC, &Riga::IC),
    };
}

} // namespace

// The report and document functions are stored, not called: they run only when the user saves or
// prints, with the title given here ("Ambo" or "Terzina") as the list's heading.
frmCombinazioniSomma::frmCombinazioniSomma(QWidget* owner, const char* titoloLista, Rapporto rapporto, Documento documento)
    : QWidget(owner), titoloLista_(titoloLista), rapporto_(rapporto), documento_(documento)
{
}

frmCombinazioniSomma::~frmCombinazioniSomma() = default;

void frmCombinazioniSomma::Collega(const Controlli& c)
{
    c_ = c;
    // Makes the form a top-level window of its own although it has an owner.
    setWindowFlag(Qt::Window, true);
    c_.cmdPrintToFile_1->setIcon(Immagini::Icona("salva"));
    c_.cmdStampa_1->setIcon(Immagini::Icona("stampa"));
    connect(c_.cmdOk, &QPushButton::clicked, this, &frmCombinazioniSomma::cmdOk_Click);
    connect(c_.cmdPrintToFile_1, &QPushButton::clicked, this, &frmCombinazioniSomma::cmdPrintToFile_Click);
    connect(c_.cmdStampa_1, &QPushButton::clicked, this, &frmCombinazioniSomma::cmdStampa_Click);
    // Every header click reverses the order; a fill leaves "I.C." descending, so the first
    // click after it sorts ascending.
    c_.ListView1->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
}

RapportiAmbo::Combinazioni frmCombinazioniSomma::DatiRapporto() const
{
    // The description caption, the list title and the rows' texts as the list's model holds them
    // at the moment of the call.
    return {didascalie_.Descrizione, titoloLista_, SalvaEStampaAmbo::Testi(*Lista()->Modello())};
}

void frmCombinazioniSomma::cmdPrintToFile_Click()
{
    // The lambda runs inside Salva, so the report reflects the list at the moment of saving.
    SalvaEStampaAmbo::Salva(this, *Lista()->Modello(), RapportiAmbo::NomeCombinazioni, [this] { return rapporto_(DatiRapporto()); });
}

void frmCombinazioniSomma::cmdStampa_Click()
{
    SalvaEStampaAmbo::Stampa(this, *Lista()->Modello(), [this] { return documento_(DatiRapporto()); });
}

void frmCombinazioniSomma::MostraDidascalie(const mAmboEnucleato::DidascalieSomma& d)
{
    didascalie_ = d;
    c_.lblDescrizione->setText(Q(d.Descrizione));
    c_.lblTotCoppie->setText(Q(d.Totale));
}

void frmCombinazioniSomma::OrdinaPerIC(ModelloLista* modello)
{
    // Column 5 is "I.C."; the sorted model is then set on the list.
    modello->sort(5, Qt::DescendingOrder);
    Lista()->ImpostaModello(modello);
}

// ------------------------------------------------------------------ couples

frmCoppie::frmCoppie(QWidget* owner)
    : frmCombinazioniSomma(owner, "Ambo", RapportiAmbo::RapportoCoppie, StampeAmbo::StampaCoppie), ui(std::make_unique<Ui::frmCoppie>())
{
    ui->setupUi(this);
    Collega({ui->lblDescrizione, ui->lblTotCoppie, ui->ListView1, ui->cmdPrintToFile_1, ui->cmdStampa_1, ui->cmdOk});
    // The model is parented to the window and goes with it; righe_ is a plain pointer into it.
    righe_ = new ModelloRighe<mAmboEnucleato::RigaCoppia>(Colonne("Ambo", &mAmboEnucleato::RigaCoppia::Ambo), this);
    Lista()->ImpostaModello(righe_);
    modSettaggi::ApplicaColori(this);
    connect(ui->Command1, &QPushButton::clicked, this, &frmCoppie::Command1_Click);
}

frmCoppie::~frmCoppie() = default;

void frmCoppie::Mostra(const mAmboEnucleato::CoppieSomma& c)
{
    righe_->Imposta(c.Righe);
    // Tags are set by data row before sorting, so each stays with its couple once the view
    // reorders: row 0 of c.Righe keeps its own Etichetta wherever it ends up.
    for (int i = 0; i < righe_->Righe(); ++i) righe_->ImpostaEtichetta(i, righe_->Dato(i).Etichetta());
    OrdinaPerIC(righe_);
    MostraDidascalie(c.Didascalie);
    // Only the couples form has this label; the terzine show no searched sum.
    ui->lblSommaCercata->setText(Q(c.Didascalie.SommaCercata));
}

void frmCoppie::Svuota() { righe_->Svuota(); }

QString frmCoppie::SommaCercata() const { return Q(Didascalie().SommaCercata).trimmed(); }

std::vector<mAmboEnucleato::CoppiaInLista> frmCoppie::CoppieInLista() const
{
    std::vector<mAmboEnucleato::CoppiaInLista> l;
    for (int i = 0; i < righe_->Righe(); ++i) {
        // RigaDati maps a view position to its data row, so the vector follows the order shown:
        // after a fill, the couple with the highest I.C. comes first. The tag is read by the same
        // data row.
        const int dato = righe_->RigaDati(i);
        l.push_back({righe_->Dato(dato).Ambo(), righe_->Etichetta(dato)});
    }
    return l;
}

void frmCoppie::Affianca(QWidget* finestra) const
{
    const QRect qui = frameGeometry();
    // The left edge goes 100 twips past this window's frame right edge, and the top goes to the
    // top of its client area.
    Finestre::Colloca(finestra, Finestre::TwipsDaPixel(qui.x() + qui.width()) + 100, Finestre::TwipsDaPixel(geometry().y()));
    const QRect schermo = screen()->availableGeometry();
    // Example: screen right 1919, new window's frame right 2100, width 600: it moves left by 181,
    // and its right edge lands on 1919. A window wider than the screen is left where it is.
    if (finestra->frameGeometry().right() > schermo.right() && finestra->frameGeometry().width() <= schermo.width())
        finestra->move(finestra->pos() - QPoint(finestra->frameGeometry().right() - schermo.right(), 0));
}

// ------------------------------------------------------------------ terzine

frmTerzine::frmTerzine(QWidget* owner)
    : frmCombinazioniSomma(owner, "Terzina", RapportiAmbo::RapportoTerzine, StampeAmbo::StampaTerzine),
      ui(std::make_unique<Ui::frmTerzine>())
{
    ui->setupUi(this);
    Collega({ui->lblDescrizione, ui->lblTotCoppie, ui->ListView1, ui->cmdPrintToFile_1, ui->cmdStampa_1, ui->cmdOk});
    righe_ = new ModelloRighe<mAmboEnucleato::RigaTerzina>(Colonne("Terzina", &mAmboEnucleato::RigaTerzina::Terzina), this);
    Lista()->ImpostaModello(righe_);
    modSettaggi::ApplicaColori(this);
}

frmTerzine::~frmTerzine() = default;

void frmTerzine::Mostra(const mAmboEnucleato::TerzineSomma& t)
{
    // Unlike the couples, no tags and no searched sum are set here.
    righe_->Imposta(t.Righe);
    OrdinaPerIC(righe_);
    MostraDidascalie(t.Didascalie);
}
