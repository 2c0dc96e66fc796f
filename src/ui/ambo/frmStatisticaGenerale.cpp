/*
 * Shows the sums found by a general statistic run of the ambo enucleato family, filtered by the
 * window's option button and count boxes, and turns a click on a row into a request for the
 * couples or terzine with that sum. The window does not run the search itself: cmdStatistica_Click
 * empties the list and emits VerificaRichiesta, and the opener then calls MostraStatistica with
 * the result, which is filtered through ElencoSomme. tipo_ and terzine_ follow the combo box and
 * tag both the signals and the report. The report's wheels and period come from the shared
 * session. Closing the window emits Chiusa.
 */
#include "ui/ambo/frmStatisticaGenerale.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <limits>

#include "core/ambo/StampeAmbo.h"
#include "core/ambo/VerificaEstrazione.h"
#include "core/app/Lotto.h"
#include "ui/ambo/OrdineListe.h"
#include "ui/ambo/SalvaEStampaAmbo.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmStatisticaGenerale.h"

namespace {

// A digits-only box as a count: empty reads 0, and no count exceeds 32 bits.
std::int32_t Conteggio(const QLineEdit* casella)
{
    // toLongLong gives 0 for empty or non-numeric text, so an empty box counts as 0.
    const qlonglong n = casella->text().toLongLong();
    // Larger values are clamped, so 5000000000 becomes 2147483647.
    return static_cast<std::int32_t>(std::min<qlonglong>(n, std::numeric_limits<std::int32_t>::max()));
}

} // namespace

frmStatisticaGenerale::frmStatisticaGenerale(QWidget* owner, const mAmboEnucleato::SessioneAmbo& sessione)
    : QWidget(owner), ui(std::make_unique<Ui::frmStatisticaGenerale>()), sessione_(sessione)
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    ui->cmdPrintToFile_1->setIcon(Immagini::Icona("salva"));
    ui->cmdStampa_1->setIcon(Immagini::Icona("stampa"));

    using mAmboEnucleato::RigaStatistica;
    using C = ColonnaRiga<RigaStatistica>;
    // Widths are given in twips and converted to pixels, with a floor of 1 pixel so no column gets
    // a zero width.
    auto px = [](int twips) { return std::max(1, Finestre::PixelDaTwips(twips)); };
    std::vector<C> colonne{
        // "Ruota" sorts on "Freq. media".
        C("Ruota", [](const RigaStatistica& r) { return r.Ruota; }).OrdinaSu(5).Larghezza(px(1940)),
        C("Somma rit.", [](const RigaStatistica& r) { return r.Somma; })
            .Numero([](const RigaStatistica& r) { return double(r.ValoreSomma); })
            .ADestra()
            .Larghezza(px(2117)),
        C("Frequenza", [](const RigaStatistica& r) { return r.Frequenza; })
            .Numero([](const RigaStatistica& r) { return double(r.ValoreFrequenza); })
            .ADestra()
            .Larghezza(px(2117)),
        C("Ritardo", [](const RigaStatistica& r) { return r.Ritardo; })
            .Numero([](const RigaStatistica& r) { return double(r.ValoreRitardo); })
            .ADestra()
            .Larghezza(px(1940)),
        C("Ritardo max (il)", [](const RigaStatistica& r) { return r.RitardoMassimo; })
            .Numero([](const RigaStatistica& r) { return double(r.ValoreRitardoMassimo); })
            .Larghezza(px(3351)),
        C("Freq. media", [](const RigaStatistica& r) { return r.FrequenzaMedia; })
            .Numero([](const RigaStatistica& r) { return r.ValoreFrequenzaMedia; })
            .ADestra()
            .Larghezza(px(2293)),
        C("P", [](const RigaStatistica& r) { return r.P; }).Numero([](const RigaStatistica& r) { return double(r.Progressivo); }).Nascosta(),
        C("R", [](const RigaStatistica& r) { return r.R; }).Nascosta(),
    };
    righe_ = new ModelloRighe<RigaStatistica>(std::move(colonne), this);
    ui->ListView2->ImpostaModello(righe_);
    ui->ListView2->ImpostaRegolaOrdine(OrdineAmbo::InvertitoDalCrescente());

    // currentIndexChanged also reports -1 when the combo is emptied; that case is ignored.
    connect(ui->cboTipoRicerca, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) cboTipoRicerca_Click();
    });
    connect(ui->cmdStatistica, &QPushButton::clicked, this, &frmStatisticaGenerale::cmdStatistica_Click);
    connect(ui->ListView2, &ListaNumerica::RigaCliccata, this, &frmStatisticaGenerale::ListView2_ItemClick);
    connect(ui->cmdPrintToFile_1, &QPushButton::clicked, this, &frmStatisticaGenerale::cmdPrintToFile_Click);
    connect(ui->cmdStampa_1, &QPushButton::clicked, this, &frmStatisticaGenerale::cmdStampa_Click);
    modSettaggi::FiltraCifre(ui->txtPresenze);
    modSettaggi::FiltraCifre(ui->txtQuante);

    // Loading: the user's colours, "Coppie", the most frequent sums, 1 and 15.
    modSettaggi::ApplicaColori(this);
    ui->cboTipoRicerca->setCurrentIndex(0);
    // setCurrentIndex(0) emits nothing when the index is already 0, so cboTipoRicerca_Click is
    // called directly to set tipo_ and terzine_.
    cboTipoRicerca_Click();
}

frmStatisticaGenerale::~frmStatisticaGenerale() = default;

void frmStatisticaGenerale::closeEvent(QCloseEvent* e)
{
    // The couples, terzine and detail asked from it close with it.
    emit Chiusa();
    QWidget::closeEvent(e);
}

void frmStatisticaGenerale::Svuota() { righe_->Svuota(); }

void frmStatisticaGenerale::cboTipoRicerca_Click()
{
    tipo_ = ui->cboTipoRicerca->currentText().toStdString();
    // Only index 1 counts as terzine; every other index is treated as couples.
    terzine_ = ui->cboTipoRicerca->currentIndex() == 1;
    righe_->Svuota();
}

void frmStatisticaGenerale::cmdStatistica_Click()
{
    // The old rows are removed before the request is sent, so a run that returns no result leaves
    // the list empty rather than stale.
    righe_->Svuota();
    emit VerificaRichiesta(terzine_ ? 1 : 0);
}

void frmStatisticaGenerale::MostraStatistica(const mAmboEnucleato::RisultatoStatistica& r)
{
    mAmboEnucleato::FiltroSomme filtro;
    filtro.Presenze = ui->optQuante_0->isChecked();
    // The option button and both boxes are read when the result arrives, not when Verifica was
    // pressed.
    filtro.N = Conteggio(ui->txtPresenze);
    filtro.K = Conteggio(ui->txtQuante);
    righe_->NonOrdinare();
    righe_->Imposta(mAmboEnucleato::ElencoSomme(r, filtro));
    // The scan runs from 11 down and stops at the first flagged wheel, so the highest one is
    // labelled: with wheels 3 and 7 flagged, the label shows 7. With none flagged, the label keeps
    // its old text.
    for (int w = 11; w >= 1; --w)
        if (r.Ruote[static_cast<std::size_t>(w)]) {
            ui->lblRuota->setText(QString::fromStdString(Lotto::SigleRuote[static_cast<std::size_t>(w)]));
            break;
        }
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
}

void frmStatisticaGenerale::ListView2_ItemClick(int riga)
{
    // Ignores clicks outside the model's rows, such as -1.
    if (riga < 0 || riga >= righe_->Righe()) return;
    const auto& g = righe_->Dato(riga);
    // Rows whose NumeroRuota is below 1 request nothing.
    if (g.NumeroRuota < 1) return;
    emit SommaScelta(g.NumeroRuota, g.ValoreSomma, terzine_);
}

RapportiAmbo::Statistica frmStatisticaGenerale::DatiRapporto() const
{
    // The wheels from the family's boxes as they stand, without touching the wheels of the
    // last draw check.
    const auto& o = sessione_.Opzioni;
    return {tipo_, mAmboEnucleato::RuoteDaCaselle(o.Caselle), o.Dal, o.Al, SalvaEStampaAmbo::Testi(*righe_)};
}

void frmStatisticaGenerale::cmdPrintToFile_Click()
{
    // The suggested name is built from the type caption.
    SalvaEStampaAmbo::Salva(this, *righe_, RapportiAmbo::NomeStatistica(tipo_),
                            [this] { return RapportiAmbo::RapportoStatistica(DatiRapporto()); });
}

void frmStatisticaGenerale::cmdStampa_Click()
{
    SalvaEStampaAmbo::Stampa(this, *righe_, [this] { return StampeAmbo::StampaStatistica(DatiRapporto()); });
}
