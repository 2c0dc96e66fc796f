/*
 * Builds the delay-sum detail window from two row models: the delays after which the sum came out,
 * and the splits of the sum, each in its own list. The sum box's text is copied into somma_ on
 * every change, including changes made by ImpostaSomma. cmdRicerca_Click reads the period and the
 * restriction from the shared session, the wheel through AggiornaRuota and the couples through the
 * source given to ImpostaCoppie. It then runs DettaglioSommaRitardi over the archive and fills
 * both models. Saving and printing build their text from DatiRapporto with the sum and wheel held
 * at that moment.
 */
#include "ui/ambo/frmDettaglioRitardi.h"

#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "core/ambo/StampeAmbo.h"
#include "ui/ambo/OrdineListe.h"
#include "ui/ambo/SalvaEStampaAmbo.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmDettaglioRitardi.h"

namespace {

// Both lookups of the period's bounding draws use this archive.
constexpr int Archivio = Lotto::ArchivioAmboEnucleato;

} // namespace

frmDettaglioRitardi::frmDettaglioRitardi(QWidget* owner, const mAmboEnucleato::SessioneAmbo& sessione)
    : QWidget(owner), ui(std::make_unique<Ui::frmDettaglioRitardi>()), sessione_(sessione)
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    ui->cmdPrintToFile_1->setIcon(Immagini::Icona("salva"));
    ui->cmdStampa_1->setIcon(Immagini::Icona("stampa"));
    using mAmboEnucleato::RigaRitardoSomma;
    using mAmboEnucleato::RigaSpezzatura;
    using R = RigaRitardoSomma;
    using S = RigaSpezzatura;
    using OrdineAmbo::Cifra;
    ritardi_ = new ModelloRighe<R>({Cifra("Ritardo", &R::TestoRitardo, &R::Ritardo), Cifra("Presenze", &R::TestoPresenze, &R::Presenze),
                                    Cifra("R.att", &R::TestoRitardoAttuale, &R::RitardoAttuale),
                                    Cifra("R.max", &R::TestoRitardoMassimo, &R::RitardoMassimo)},
                                   this);
    // The couple column sorts by its first number a; the column of the couple to play is text
    // only.
    spezzature_ = new ModelloRighe<S>(
        {ColonnaRiga<S>("Coppia", [](const S& r) { return r.Coppia(); }).Numero([](const S& r) { return double(r.a); }),
         Cifra("Presenze", &S::TestoPresenze, &S::Presenze), Cifra("Rit. att", &S::TestoRitardo, &S::Ritardo),
         Cifra("Rit. max", &S::TestoRitardoMassimo, &S::RitardoMassimo),
         Cifra("I.C.", &S::TestoIC, &S::IC), Cifra("% di presenza", &S::TestoPercentuale, &S::Percentuale),
         ColonnaRiga<S>("Ambo da gioc.", [](const S& r) { return r.AmboDaGiocare; })},
        this);
    ui->ListView1->ImpostaModello(ritardi_);
    ui->ListView2->ImpostaModello(spezzature_);
    modSettaggi::FiltraCifre(ui->txtSommaRitardi);
    // setText also emits textChanged, so ImpostaSomma keeps somma_ in step with the box.
    connect(ui->txtSommaRitardi, &QLineEdit::textChanged, this, [this](const QString& t) { somma_ = t.toStdString(); });
    connect(ui->cmdRicerca, &QPushButton::clicked, this, &frmDettaglioRitardi::cmdRicerca_Click);
    connect(ui->cmdOk, &QPushButton::clicked, this, &frmDettaglioRitardi::cmdOk_Click);
    connect(ui->cmdPrintToFile_1, &QPushButton::clicked, this, &frmDettaglioRitardi::cmdPrintToFile_Click);
    connect(ui->cmdStampa_1, &QPushButton::clicked, this, &frmDettaglioRitardi::cmdStampa_Click);
    modSettaggi::ApplicaColori(this);
    // The wheel label is set from the session at once, before any search.
    AggiornaRuota();
}

frmDettaglioRitardi::~frmDettaglioRitardi() = default;

void frmDettaglioRitardi::AggiornaRuota()
{
    ruota_ = 0;
    // Keeps the last ticked box. With boxes 3 and 7 ticked, ruota_ is 7; with none it stays 0, and
    // the label shows NomiRuote[0].
    for (int w = 1; w <= 11; ++w)
        if (sessione_.Opzioni.Caselle[static_cast<std::size_t>(w)]) ruota_ = w;
    ui->lblRuota->setText(QString::fromStdString(Lotto::NomiRuote[static_cast<std::size_t>(ruota_)]));
}

void frmDettaglioRitardi::ImpostaSomma(const QString& somma) { ui->txtSommaRitardi->setText(somma); }

void frmDettaglioRitardi::Svuota()
{
    ritardi_->Svuota();
    spezzature_->Svuota();
}

void frmDettaglioRitardi::cmdRicerca_Click()
{
    const auto& o = sessione_.Opzioni;
    mAmboEnucleato::ParametriDettaglio p;
    // Lotto::CercaPrecedente is set false just before the forward lookup of the start, and true
    // just before the backward lookup of the end. It is left true afterwards.
    Lotto::CercaPrecedente = false;
    const auto da = Lotto::TrovaEstrazioneConAvviso(o.Dal, Lotto::Verso::Successiva, Archivio);
    // When a date is not found the search stops before Svuota, so both lists keep their previous
    // results.
    if (!da.Trovata) return;
    p.Inizio = da.Record;
    Lotto::CercaPrecedente = true;
    const auto a = Lotto::TrovaEstrazioneConAvviso(o.Al, Lotto::Verso::Precedente, Archivio);
    if (!a.Trovata) return;
    p.Fine = a.Record;
    AggiornaRuota();
    Svuota();
    // Only the hidden box of the ten regional wheels: no single wheel to search.
    if (ruota_ < 1) return;
    p.Ruota = ruota_;
    // QString::toLong gives 0 for empty or non-numeric text, so an empty box searches sum 0.
    p.Somma = static_cast<std::int32_t>(QString::fromStdString(somma_).toLong());
    p.PrimaEstrazione = modSettaggi::PrimaEstrazioneRuota[static_cast<std::size_t>(ruota_)];
    p.SoloAmbiMatematici = o.SoloAmbiMatematici;
    // With no source set, p.Coppie keeps its default value.
    if (coppie_) p.Coppie = coppie_();
    auto d = mAmboEnucleato::DettaglioSommaRitardi(Archivi::ArchivioEstrazioni(), p);
    ritardi_->Imposta(std::move(d.Ritardi));
    spezzature_->Imposta(std::move(d.Spezzature));
    // The bar is set to full only once the search has returned.
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
}

RapportiAmbo::Dettaglio frmDettaglioRitardi::DatiRapporto() const
{
    // The splits' texts come before the delays' texts.
    return {somma_, Lotto::NomiRuote[static_cast<std::size_t>(ruota_)], SalvaEStampaAmbo::Testi(*spezzature_),
            SalvaEStampaAmbo::Testi(*ritardi_)};
}

void frmDettaglioRitardi::cmdPrintToFile_Click()
{
    // The file name is made from the sum text and the wheel name as held now.
    SalvaEStampaAmbo::Salva(this, *ritardi_,
                            RapportiAmbo::NomeDettaglio(somma_, Lotto::NomiRuote[static_cast<std::size_t>(ruota_)]),
                            [this] { return RapportiAmbo::RapportoDettaglio(DatiRapporto()); });
}

void frmDettaglioRitardi::cmdStampa_Click()
{
    SalvaEStampaAmbo::Stampa(this, *ritardi_, [this] { return StampeAmbo::StampaDettaglio(DatiRapporto()); });
}
