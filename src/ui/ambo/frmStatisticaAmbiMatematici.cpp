/*
 * Runs the group statistic of the ambi matematici for the period and wheel boxes in the ambo
 * enucleato session, and shows the result as a summary text and a table of RigaGruppo rows. The
 * constructor builds the table model with five columns and connects the two run buttons, which
 * pass index 0 or 1, and the save and print buttons. cmdStatistica_Click turns the period into
 * record numbers, runs StatisticaGruppoMatematici, and keeps the summary in riepilogo_ and the
 * rows in righe_. DatiRapporto packs both for the save and print paths, so those report whatever
 * the last run left.
 */
#include "ui/ambo/frmStatisticaAmbiMatematici.h"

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
#include "ui_frmStatisticaAmbiMatematici.h"

frmStatisticaAmbiMatematici::frmStatisticaAmbiMatematici(QWidget* owner, const mAmboEnucleato::SessioneAmbo& sessione)
    : QWidget(owner), ui(std::make_unique<Ui::frmStatisticaAmbiMatematici>()), sessione_(sessione)
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    ui->cmdPrintToFile_1->setIcon(Immagini::Icona("salva"));
    ui->cmdStampa_1->setIcon(Immagini::Icona("stampa"));
    using mAmboEnucleato::RigaGruppo;
    using OrdineAmbo::Cifra;
    // Each column takes a caption, the member that gives its text and the member that gives its
    // number.
    righe_ = new ModelloRighe<RigaGruppo>({Cifra("Ritardo", &RigaGruppo::TestoRitardo, &RigaGruppo::Ritardo),
                                           Cifra("Frequenza", &RigaGruppo::TestoFrequenza, &RigaGruppo::Frequenza),
                                           Cifra("Ritardo att.", &RigaGruppo::TestoRitardoAttuale, &RigaGruppo::RitardoAttuale),
                                           Cifra("Ritardo max", &RigaGruppo::TestoRitardoMassimo, &RigaGruppo::RitardoMassimo),
                                           Cifra("I.C.", &RigaGruppo::TestoIC, &RigaGruppo::IC)},
                                          this);
    ui->ListView1->ImpostaModello(righe_);
    ui->ListView1->ImpostaRegolaOrdine(OrdineAmbo::InvertitoDalCrescente());
    connect(ui->cmdStatistica_0, &QPushButton::clicked, this, [this] { cmdStatistica_Click(0); });
    connect(ui->cmdStatistica_1, &QPushButton::clicked, this, [this] { cmdStatistica_Click(1); });
    connect(ui->cmdPrintToFile_1, &QPushButton::clicked, this, &frmStatisticaAmbiMatematici::cmdPrintToFile_Click);
    connect(ui->cmdStampa_1, &QPushButton::clicked, this, &frmStatisticaAmbiMatematici::cmdStampa_Click);
    modSettaggi::ApplicaColori(this);
}

frmStatisticaAmbiMatematici::~frmStatisticaAmbiMatematici() = default;

void frmStatisticaAmbiMatematici::cmdStatistica_Click(int Index)
{
    const auto& o = sessione_.Opzioni;
    constexpr int archivio = Lotto::ArchivioAmboEnucleato;
    // The global CercaPrecedente flag is set before each lookup: false when the start is searched
    // forward from Dal, true when the end is searched backward from Al.
    Lotto::CercaPrecedente = false;
    const auto da = Lotto::TrovaEstrazioneConAvviso(o.Dal, Lotto::Verso::Successiva, archivio);
    // If no draw is found, the method returns before anything is cleared, so the previous results
    // stay on screen.
    if (!da.Trovata) return;
    const std::int32_t inizio = da.Record;
    Lotto::CercaPrecedente = true;
    const auto a = Lotto::TrovaEstrazioneConAvviso(o.Al, Lotto::Verso::Precedente, archivio);
    if (!a.Trovata) return;
    const std::int32_t fine = a.Record;
    ui->txtResult->clear();
    riepilogo_.clear();
    righe_->Svuota();
    int ruota = 0;
    // The scan runs from 11 down to 1 and keeps overwriting, so the lowest checked box wins: with
    // boxes 3 and 7 checked, ruota ends at 3, and with none checked it stays 0.
    for (int w = 11; w >= 1; --w)
        if (o.Caselle[static_cast<std::size_t>(w)]) ruota = w;
    // The single-wheel check needs a wheel of its own, not the hidden box of the ten wheels.
    if (Index == 0 && ruota == 0) return;
    // The first-draw record of the chosen wheel goes with it. Slot 0 of PrimaEstrazioneRuota is
    // read only by the all-wheels run, because Index 0 with ruota 0 has already returned.
    auto g = mAmboEnucleato::StatisticaGruppoMatematici(Archivi::ArchivioEstrazioni(), Index, ruota, inizio, fine,
                                                        modSettaggi::PrimaEstrazioneRuota[static_cast<std::size_t>(ruota)]);
    riepilogo_ = g.Riepilogo;
    ui->txtResult->setText(QString::fromStdString(riepilogo_));
    righe_->Imposta(std::move(g.Righe));
    // The bar is filled only after a run completes; the early returns leave it as it was.
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
}

RapportiAmbo::Gruppo frmStatisticaAmbiMatematici::DatiRapporto() const
{
    const auto& o = sessione_.Opzioni;
    // The period is read from the session when this is called and is not stored with the run.
    return {o.Dal, o.Al, riepilogo_, SalvaEStampaAmbo::Testi(*righe_)};
}

void frmStatisticaAmbiMatematici::cmdPrintToFile_Click()
{
    // The report goes to Salva as a lambda over DatiRapporto rather than as a finished string. The
    // suggested name comes from the session's wheel boxes.
    SalvaEStampaAmbo::Salva(this, *righe_, RapportiAmbo::NomeGruppo(sessione_.Opzioni.Caselle),
                            [this] { return RapportiAmbo::RapportoGruppo(DatiRapporto()); });
}

void frmStatisticaAmbiMatematici::cmdStampa_Click()
{
    SalvaEStampaAmbo::Stampa(this, *righe_, [this] { return StampeAmbo::StampaGruppo(DatiRapporto()); });
}
