#include "ui/ambo/frmCombinazioniSomma.h"

#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QScreen>

#include "core/ambo/StampeAmbo.h"
#include "ui/ambo/OrdineListe.h"
#include "ui/ambo/SalvaEStampaAmbo.h"
#include "ui/ambo/frmDettaglioRitardi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmCombinazioniSomma.h"

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// The six columns: the combination, its delay sum with the delays it is made of, its current
// and longest delay, its frequency and its I.C., each number column sorting by value.
template <class Riga>
std::vector<ColonnaRiga<Riga>> Colonne(const char* primo, std::string (Riga::*combinazione)() const)
{
    using C = ColonnaRiga<Riga>;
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

frmCombinazioniSomma::frmCombinazioniSomma(QWidget* owner, const char* nome, const char* titolo, const char* ok,
                                           Rapporto rapporto, Documento documento)
    : QWidget(owner), ui(std::make_unique<Ui::frmCombinazioniSomma>()), rapporto_(rapporto), documento_(documento)
{
    ui->setupUi(this);
    setObjectName(nome);
    setWindowTitle(titolo);
    setWindowFlag(Qt::Window, true);
    ui->cmdOk->setText(ok);
    ui->cmdPrintToFile_1->setIcon(Immagini::Icona("salva"));
    ui->cmdStampa_1->setIcon(Immagini::Icona("stampa"));
    connect(ui->cmdOk, &QPushButton::clicked, this, &frmCombinazioniSomma::cmdOk_Click);
    connect(ui->cmdPrintToFile_1, &QPushButton::clicked, this, &frmCombinazioniSomma::cmdPrintToFile_Click);
    connect(ui->cmdStampa_1, &QPushButton::clicked, this, &frmCombinazioniSomma::cmdStampa_Click);
    // Every header click reverses the order; a fill leaves "I.C." descending, so the first
    // click after it sorts ascending.
    ui->ListView1->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
}

frmCombinazioniSomma::~frmCombinazioniSomma() = default;

ListaNumerica* frmCombinazioniSomma::Lista() const { return ui->ListView1; }

RapportiAmbo::Combinazioni frmCombinazioniSomma::DatiRapporto() const
{
    const ModelloLista& m = *Lista()->Modello();
    return {ui->lblDescrizione->text().toStdString(), m.headerData(0, Qt::Horizontal).toString().toStdString(),
            SalvaEStampaAmbo::Testi(m)};
}

void frmCombinazioniSomma::cmdPrintToFile_Click()
{
    SalvaEStampaAmbo::Salva(this, *Lista()->Modello(), RapportiAmbo::NomeCombinazioni, [this] { return rapporto_(DatiRapporto()); });
}

void frmCombinazioniSomma::cmdStampa_Click()
{
    SalvaEStampaAmbo::Stampa(this, *Lista()->Modello(), [this] { return documento_(DatiRapporto()); });
}

void frmCombinazioniSomma::MostraDidascalie(const mAmboEnucleato::DidascalieSomma& d)
{
    ui->lblDescrizione->setText(Q(d.Descrizione));
    if (ui->lblSommaCercata) ui->lblSommaCercata->setText(Q(d.SommaCercata));
    ui->lblTotCoppie->setText(Q(d.Totale));
}

void frmCombinazioniSomma::OrdinaPerIC(ModelloLista* modello)
{
    modello->sort(5, Qt::DescendingOrder);
    Lista()->ImpostaModello(modello);
}

// ------------------------------------------------------------------ couples

frmCoppie::frmCoppie(QWidget* owner) : frmCombinazioniSomma(owner, "frmCoppie", "Coppie", "Chiudi", RapportiAmbo::RapportoCoppie, StampeAmbo::StampaCoppie)
{
    righe_ = new ModelloRighe<mAmboEnucleato::RigaCoppia>(Colonne("Ambo", &mAmboEnucleato::RigaCoppia::Ambo), this);
    Lista()->ImpostaModello(righe_);
    modSettaggi::ApplicaColori(this);
    // The reset of the ambo enucleato window empties the list; the captions stay.
    mAmboEnucleato::AvvisiAzzeramento().Aggiungi(this, [this] { righe_->Svuota(); });
    connect(ui->Command1, &QPushButton::clicked, this, &frmCoppie::Command1_Click);
}

frmCoppie::~frmCoppie() { mAmboEnucleato::AvvisiAzzeramento().Rimuovi(this); }

void frmCoppie::Mostra(const mAmboEnucleato::CoppieSomma& c)
{
    righe_->Imposta(c.Righe);
    for (int i = 0; i < righe_->Righe(); ++i) righe_->ImpostaEtichetta(i, righe_->Dato(i).Etichetta());
    OrdinaPerIC(righe_);
    MostraDidascalie(c.Didascalie);
    // An open detail takes the sum, as plain digits.
    if (auto* d = Finestre::Istanza<frmDettaglioRitardi>()) d->ImpostaSomma(Q(c.Didascalie.SommaCercata).trimmed());
}

std::vector<mAmboEnucleato::CoppiaInLista> frmCoppie::CoppieInLista() const
{
    std::vector<mAmboEnucleato::CoppiaInLista> l;
    for (int i = 0; i < righe_->Righe(); ++i) {
        const int dato = righe_->RigaDati(i);
        l.push_back({righe_->Dato(dato).Ambo(), righe_->Etichetta(dato)});
    }
    return l;
}

void frmCoppie::Command1_Click()
{
    // Owned by the window that owns this one, so that it outlives a closed couples list.
    QWidget* owner = parentWidget() ? parentWidget() : this;
    auto* d = Finestre::Mostra<frmDettaglioRitardi>(owner);
    d->ImpostaFonti(fonte_, [coppie = QPointer<frmCoppie>(this)] {
        return coppie ? coppie->CoppieInLista() : std::vector<mAmboEnucleato::CoppiaInLista>{};
    });
    const QRect qui = frameGeometry();
    Finestre::Colloca(d, Finestre::TwipsDaPixel(qui.x() + qui.width()) + 100, Finestre::TwipsDaPixel(geometry().y()));
    // Beside this one when the screen has room; otherwise against the screen's right edge,
    // over part of this one, rather than partly off the screen.
    const QRect schermo = screen()->availableGeometry();
    if (d->frameGeometry().right() > schermo.right() && d->frameGeometry().width() <= schermo.width())
        d->move(d->pos() - QPoint(d->frameGeometry().right() - schermo.right(), 0));
    d->Svuota();
    d->ImpostaSomma(ui->lblSommaCercata->text().trimmed());
    d->cmdRicerca_Click();
}

// ------------------------------------------------------------------ terzine

frmTerzine::frmTerzine(QWidget* owner) : frmCombinazioniSomma(owner, "frmTerzine", "Terzine", "Ok", RapportiAmbo::RapportoTerzine, StampeAmbo::StampaTerzine)
{
    // No sum label and no detail here.
    delete ui->lblSommaCercata;
    ui->lblSommaCercata = nullptr;
    delete ui->Command1;
    ui->Command1 = nullptr;
    righe_ = new ModelloRighe<mAmboEnucleato::RigaTerzina>(Colonne("Terzina", &mAmboEnucleato::RigaTerzina::Terzina), this);
    Lista()->ImpostaModello(righe_);
    modSettaggi::ApplicaColori(this);
}

void frmTerzine::Mostra(const mAmboEnucleato::TerzineSomma& t)
{
    righe_->Imposta(t.Righe);
    OrdinaPerIC(righe_);
    MostraDidascalie(t.Didascalie);
}
