#include "ui/ambo/frmAmboEnucleato.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>
#include <cmath>
#include <limits>

#include "core/app/Aiuto.h"
#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/ambo/StampeAmbo.h"
#include "core/ambo/StatisticaSomme.h"
#include "ui/ambo/OrdineListe.h"
#include "ui/ambo/SalvaEStampaAmbo.h"
#include "ui/ambo/frmStatisticaAmbiMatematici.h"
#include "ui/ambo/frmStatisticaGenerale.h"
#include "ui/kit/DatePeriodo.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/frmHelp.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/ambo/PannelliAmbo.h"
#include "ui_frmAmboEnucleato.h"

namespace {

constexpr int Archivio = Lotto::ArchivioAmboEnucleato;
const QColor Bianco(255, 255, 255);
const QColor Blu(0, 0, 128);

QString Q(const std::string& s) { return QString::fromStdString(s); }

void Colora(QLabel* l, const QColor& sfondo, const QColor& testo)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::Base, sfondo);
    p.setColor(QPalette::WindowText, testo);
    p.setColor(QPalette::Text, testo);
    l->setPalette(p);
    l->setAutoFillBackground(true);
}

double SenzaNumero() { return std::numeric_limits<double>::quiet_NaN(); }

} // namespace

frmAmboEnucleato::frmAmboEnucleato(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmAmboEnucleato>())
{
    ui->setupUi(this);
    uiEstrazione = ui->pnlEstrazione->Controlli();
    uiOpzioni = ui->pnlOpzioni->Controlli();
    setWindowFlag(Qt::Window, true);
    CreaGriglia();
    CreaLista();
    const auto* o = uiOpzioni;
    chkRuota = {o->chkRuota_0, o->chkRuota_1, o->chkRuota_2, o->chkRuota_3, o->chkRuota_4,  o->chkRuota_5,
                o->chkRuota_6, o->chkRuota_7, o->chkRuota_8, o->chkRuota_9, o->chkRuota_10, o->chkRuota_11};
    chkRuota[0]->hide();
    uiOpzioni->cmdCalcola->setIcon(Immagini::Icona("calcola"));
    uiOpzioni->cmdAiuto->setIcon(Immagini::Icona("aiuto"));
    ui->cmdPrintToFile_1->setIcon(Immagini::Icona("salva"));
    ui->cmdStampa_1->setIcon(Immagini::Icona("stampa"));
    ui->ProgressBar1->setRange(0, 11);
    for (QDateEdit* d : {uiOpzioni->DTPickerDa, uiOpzioni->DTPickerA, uiEstrazione->DTPickerEstrazione}) d->setKeyboardTracking(false);

    for (int i = 0; i <= 11; ++i)
        connect(chkRuota[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkRuota_Click(i); });
    connect(uiEstrazione->cmdPrecedente, &QPushButton::clicked, this, &frmAmboEnucleato::cmdPrecedente_Click);
    connect(uiEstrazione->cmdSuccessiva, &QPushButton::clicked, this, &frmAmboEnucleato::cmdSuccessiva_Click);
    connect(uiEstrazione->cmdUltima, &QPushButton::clicked, this, &frmAmboEnucleato::cmdUltima_Click);
    connect(uiOpzioni->DTPickerDa, &QDateEdit::dateChanged, this, &frmAmboEnucleato::DTPickerDa_Change);
    connect(uiOpzioni->cboTipoRicerca, &QComboBox::currentIndexChanged, this, [this](int i) {
        if (i >= 0) cboTipoRicerca_Click();
    });
    connect(uiOpzioni->chkMatematici, &QCheckBox::toggled, this, &frmAmboEnucleato::chkMatematici_Click);
    connect(uiOpzioni->cmdCalcola, &QPushButton::clicked, this, &frmAmboEnucleato::cmdCalcola_Click);
    connect(ui->cmdPulisciLista, &QPushButton::clicked, this, &frmAmboEnucleato::cmdPulisciLista_Click);
    connect(uiOpzioni->cmdAiuto, &QPushButton::clicked, this, &frmAmboEnucleato::cmdAiuto_Click);
    connect(ui->cdmVediFormStatistica, &QPushButton::clicked, this, &frmAmboEnucleato::cdmVediFormStatistica_Click);
    connect(ui->cmdStatistica_0, &QPushButton::clicked, this, [this] { cmdStatistica_Click(0); });
    connect(ui->cmdStatistica_1, &QPushButton::clicked, this, [this] { cmdStatistica_Click(1); });
    connect(ui->Command1, &QPushButton::clicked, this, &frmAmboEnucleato::Command1_Click);
    connect(ui->cmdPrintToFile_1, &QPushButton::clicked, this, &frmAmboEnucleato::cmdPrintToFile_Click);
    connect(ui->cmdStampa_1, &QPushButton::clicked, this, &frmAmboEnucleato::cmdStampa_Click);
    Form_Load();
}

frmAmboEnucleato::~frmAmboEnucleato() = default;

void frmAmboEnucleato::CreaGriglia()
{
    // Eleven rows, one per wheel: its code, then its five numbers. The numbers keep the
    // colours the window gives them, whatever the user's colours.
    auto* g = new QGridLayout(uiEstrazione->fraGriglia);
    g->setSpacing(2);
    QFont carattere("Arial");
    carattere.setPointSize(11);
    carattere.setBold(true);
    for (int w = 1; w <= 11; ++w) {
        auto* sigla = new QLabel(Q(Lotto::SigleRuote[static_cast<std::size_t>(w)]), uiEstrazione->fraGriglia);
        sigla->setObjectName(QString("lblSiglaRuota_%1").arg(w));
        g->addWidget(sigla, w - 1, 0);
        lblSiglaRuota[static_cast<std::size_t>(w)] = sigla;
        for (int p = 1; p <= 5; ++p) {
            const int i = (w - 1) * 5 + p;
            auto* l = new QLabel("88", uiEstrazione->fraGriglia);
            l->setObjectName(QString("lblNumero_%1").arg(i));
            l->setFont(carattere);
            l->setAlignment(Qt::AlignCenter);
            l->setMinimumWidth(l->fontMetrics().horizontalAdvance("888"));
            l->setProperty(modSettaggi::ColoriPropri, true);
            Colora(l, Bianco, Blu);
            g->addWidget(l, w - 1, p);
            lblNumero[static_cast<std::size_t>(i)] = l;
        }
    }
}

void frmAmboEnucleato::CreaLista()
{
    using mAmboEnucleato::RigaVerifica;
    using C = ColonnaRiga<RigaVerifica>;
    const auto numero = [](auto campo) {
        return [campo](const RigaVerifica& r) { return r.Ruota > 0 ? double(campo(r)) : SenzaNumero(); };
    };
    std::vector<C> colonne{
        // The description and the date sort on the hidden group number.
        C("Descrizione ambo ", [](const RigaVerifica& r) { return r.Descrizione; }).OrdinaSu(4),
        C("Prog.", [](const RigaVerifica& r) { return r.Prog; })
            .Numero(numero([](const RigaVerifica& r) { return r.Progressivo; }))
            .Allinea(Qt::AlignCenter),
        C("Data", [](const RigaVerifica& r) { return r.Data; }).OrdinaSu(4),
        C("Somma rit.", [](const RigaVerifica& r) { return r.Somma; })
            .Numero(numero([](const RigaVerifica& r) { return r.SommaRitardi; }))
            .Allinea(Qt::AlignCenter),
        C("P", [](const RigaVerifica& r) { return r.P; }).Numero([](const RigaVerifica& r) { return double(r.Gruppo); }).Nascosta(),
        C("R", [](const RigaVerifica& r) { return r.R; }).Nascosta(),
        C("Note", [](const RigaVerifica& r) { return r.Note; }),
    };
    righe_ = new ModelloRighe<RigaVerifica>(std::move(colonne), this);
    ui->ListView1->ImpostaModello(righe_);
    // Every click reverses the order, whatever the column; the first sorts ascending.
    ui->ListView1->ImpostaRegolaOrdine(OrdineAmbo::InvertitoDalCrescente());
}

// ------------------------------------------------------------------ loading

void frmAmboEnucleato::Form_Load()
{
    // 1. the wheel tiles
    for (int i = 0; i <= 11; ++i) {
        const QPixmap normale = Immagini::Ruota(i, false), gialla = Immagini::Ruota(i, true);
        chkRuota[static_cast<std::size_t>(i)]->ImpostaImmagini(normale, gialla, normale);
    }
    // 2.-3.
    caricamento_ = true;
    modSettaggi::ApplicaColori(this);
    // 4. the stored wheel and period; the pickers set here run no handler
    {
        QSignalBlocker b1(uiOpzioni->DTPickerDa), b2(uiOpzioni->DTPickerA), b3(uiEstrazione->DTPickerEstrazione);
        modSettaggi::CaricaParametriRicercaRuota(this, Archivio, true);
        // 5.
        uiEstrazione->DTPickerEstrazione->setDate(uiOpzioni->DTPickerA->date());
    }
    // 6.
    Finestre::RicordaPosizione(this, "AmboEnucleato");
    // 7. the box shows the restriction in force (the table of the ambi matematici is built once)
    {
        QSignalBlocker b(uiOpzioni->chkMatematici);
        uiOpzioni->chkMatematici->setChecked(mAmboEnucleato::SoloAmbiMatematici);
    }
    // 8.
    cmdUltima_Click();
    // 9.
    {
        QSignalBlocker b(uiOpzioni->cboTipoRicerca);
        uiOpzioni->cboTipoRicerca->setCurrentIndex(0);
    }
    cboTipoRicerca_Click();
    // 10.
    caricamento_ = false;
}

void frmAmboEnucleato::closeEvent(QCloseEvent* e)
{
    // The position is stored as the window closes (Finestre::RicordaPosizione); the windows
    // of the family it opened close with it.
    if (statistica_) statistica_->close();
    if (gruppo_) gruppo_->close();
    QWidget::closeEvent(e);
}

// ------------------------------------------------------------------ the family's options

mAmboEnucleato::OpzioniFamiglia frmAmboEnucleato::OpzioniFamiglia() const
{
    mAmboEnucleato::OpzioniFamiglia o;
    for (int i = 0; i <= 11; ++i) o.Caselle[static_cast<std::size_t>(i)] = chkRuota[static_cast<std::size_t>(i)]->isChecked();
    o.Dal = modSettaggi::TestoData(uiOpzioni->DTPickerDa->date());
    o.Al = modSettaggi::TestoData(uiOpzioni->DTPickerA->date());
    o.SoloAmbiMatematici = mAmboEnucleato::SoloAmbiMatematici;
    return o;
}

void frmAmboEnucleato::ImpostaPeriodo(const std::string& dal, const std::string& al)
{
    ImpostaData(uiOpzioni->DTPickerDa, dal);
    ImpostaData(uiOpzioni->DTPickerA, al);
}

void frmAmboEnucleato::ImpostaData(QDateEdit* picker, const std::string& ddMMyyyy)
{
    QSignalBlocker b(picker);
    picker->setDate(modSettaggi::DataQt(ddMMyyyy));
}

// ------------------------------------------------------------------ wheel and period

void frmAmboEnucleato::chkRuota_Click(int Index)
{
    if (caricamento_ || guardia_) return;
    guardia_ = true;
    // The boxes are one group: the one clicked stays ticked alone, and "Ruota" says which.
    modSettaggi::SalvaParametriRicercaRuota(this, Index, Archivio);
    mAmboEnucleato::AvvisiRuota().Avvisa();
    mAmboEnucleato::AzzeraStatistiche();
    guardia_ = false;
}

void frmAmboEnucleato::DTPickerDa_Change() { mAmboEnucleato::AzzeraStatistiche(); }

void frmAmboEnucleato::cboTipoRicerca_Click()
{
    righe_->Svuota();
    righe_->ImpostaTitolo(0, uiOpzioni->cboTipoRicerca->currentIndex() == 0 ? "Descrizione ambo " : "Descrizione terno");
}

void frmAmboEnucleato::chkMatematici_Click()
{
    mAmboEnucleato::SoloAmbiMatematici = uiOpzioni->chkMatematici->isChecked();
    VisualizzaEstrazione();
}

void frmAmboEnucleato::cmdPulisciLista_Click() { righe_->Svuota(); }

void frmAmboEnucleato::cmdAiuto_Click() { Lotto::MostraAiuto(Aiuto::SezioneAmboEnucleato); }

// ------------------------------------------------------------------ the draw shown

void frmAmboEnucleato::cmdPrecedente_Click() { Passo(-1); }
void frmAmboEnucleato::cmdSuccessiva_Click() { Passo(+1); }
void frmAmboEnucleato::cmdUltima_Click() { VaiAEstrazione(Lotto::NumeroEstrazioni()); }

void frmAmboEnucleato::Passo(int verso)
{
    // From the date in DTPickerEstrazione (the shown draw's, or one the user picked): ">"
    // goes to the first draw after it, "<" to the last draw before it.
    const auto e = Lotto::TrovaEstrazioneConAvviso(modSettaggi::TestoData(uiEstrazione->DTPickerEstrazione->date()),
                                                   verso > 0 ? Lotto::Verso::Precedente : Lotto::Verso::Successiva,
                                                   Archivio);
    if (!e.Trovata) return;
    const std::int32_t r = e.Record + verso;
    if (r < 1 || r > Lotto::NumeroEstrazioni()) return;
    VaiAEstrazione(r);
}

void frmAmboEnucleato::VaiAEstrazione(std::int32_t r)
{
    if (r < 1) return;
    estrazione_ = r;
    const std::string data = Lotto::DataEstrazione(r, Archivio);
    ImpostaData(uiEstrazione->DTPickerEstrazione, data);
    ImpostaData(uiOpzioni->DTPickerA, data);
    mAmboEnucleato::AzzeraStatistiche();
    VisualizzaEstrazione();
}

void frmAmboEnucleato::VisualizzaEstrazione()
{
    if (estrazione_ < 1 || estrazione_ > Lotto::NumeroEstrazioni()) return;
    const auto& rec = Archivi::ArchivioEstrazioni().Leggi(estrazione_);
    for (int i = 1; i <= 55; ++i) {
        const int n = rec.Ruote[static_cast<std::size_t>(i - 1)];
        numeri_[static_cast<std::size_t>(i)] = n;
        QLabel* l = lblNumero[static_cast<std::size_t>(i)];
        l->setText(n > 0 ? Q(Formato::Chiocciole(std::to_string(n), 2)) : QString("--"));
        Colora(l, Bianco, Blu);
    }
    if (!uiOpzioni->chkMatematici->isChecked()) return;
    // Every pair of the wheel that is an ambo matematico, both its numbers highlighted.
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 4; ++p)
            for (int q = p + 1; q <= 5; ++q) {
                const int a = numeri_[static_cast<std::size_t>((w - 1) * 5 + p)];
                const int b = numeri_[static_cast<std::size_t>((w - 1) * 5 + q)];
                if (!mAmboEnucleato::EMatematico(std::min(a, b), std::max(a, b))) continue;
                Colora(lblNumero[static_cast<std::size_t>((w - 1) * 5 + p)], Blu, Bianco);
                Colora(lblNumero[static_cast<std::size_t>((w - 1) * 5 + q)], Blu, Bianco);
            }
}

// ------------------------------------------------------------------ the draw check

void frmAmboEnucleato::cmdCalcola_Click()
{
    // 1. the start, on the draw on or after it; 2. the examined draw, on or before the end
    const auto periodo = DatePeriodo::Leggi(uiOpzioni->DTPickerDa, uiOpzioni->DTPickerA, Archivio, true);
    if (!periodo) return;
    const std::int32_t R = periodo->Fine;
    // 3. the rows stay in the order they are added
    righe_->NonOrdinare();
    // 4.-7.
    std::array<bool, 12> caselle{};
    for (int i = 0; i <= 11; ++i) caselle[static_cast<std::size_t>(i)] = chkRuota[static_cast<std::size_t>(i)]->isChecked();
    mAmboEnucleato::RuoteSelezionate = mAmboEnucleato::RuoteDaCaselle(caselle);
    mAmboEnucleato::DatiVerifica d;
    d.Numeri = numeri_;
    d.Estrazione = R;
    d.Data = modSettaggi::TestoData(uiOpzioni->DTPickerA->date());
    d.Ruote = mAmboEnucleato::RuoteSelezionate;
    d.Terni = uiOpzioni->cboTipoRicerca->currentIndex() == 1;
    auto righe = righe_->Valori();
    for (auto& r : mAmboEnucleato::VerificaEstrazione(Archivi::ArchivioEstrazioni(), modSettaggi::PrimaEstrazioneRuota, d))
        righe.push_back(std::move(r));
    // 8.-11. the marks of the whole list
    mAmboEnucleato::SegnaEstremi(righe);
    righe_->Imposta(std::move(righe));
    ui->ProgressBar1->setValue(11);
}

// ------------------------------------------------------------------ the general statistics

void frmAmboEnucleato::cdmVediFormStatistica_Click()
{
    const bool nuova = !Finestre::Istanza<frmStatisticaGenerale>();
    statistica_ = Finestre::Mostra<frmStatisticaGenerale>(this);
    if (!nuova) return;
    statistica_->ImpostaFonte([this] { return OpzioniFamiglia(); });
    connect(statistica_, &frmStatisticaGenerale::VerificaRichiesta, this, &frmAmboEnucleato::cmdStatistica_Click);
}

void frmAmboEnucleato::cmdStatistica_Click(int Index)
{
    // 1. the period: the start on the draw on or after it, the end on the draw on or before it
    const auto periodo = DatePeriodo::Leggi(uiOpzioni->DTPickerDa, uiOpzioni->DTPickerA, Archivio, true);
    if (!periodo) return;
    mAmboEnucleato::ParametriStatistica p;
    p.Inizio = periodo->Inizio;
    p.Fine = periodo->Fine;
    // 2. the wheels
    p.Ruote = mAmboEnucleato::RuoteDaCaselle(OpzioniFamiglia().Caselle);
    p.PrimaEstrazione = modSettaggi::PrimaEstrazioneRuota;
    p.SoloAmbiMatematici = mAmboEnucleato::SoloAmbiMatematici;
    // 3.-4. the run, into the store
    const auto& archivio = Archivi::ArchivioEstrazioni();
    const auto r = Index == 1 ? mAmboEnucleato::StatisticaSommeTerzine(archivio, p, mAmboEnucleato::Risultati())
                              : mAmboEnucleato::StatisticaSommeAmbi(archivio, p, mAmboEnucleato::Risultati());
    // 5.-6. the listing
    if (statistica_) statistica_->MostraStatistica(r);
}

void frmAmboEnucleato::Command1_Click()
{
    gruppo_ = Finestre::Mostra<frmStatisticaAmbiMatematici>(this);
    gruppo_->ImpostaFonte([this] { return OpzioniFamiglia(); });
}

// ------------------------------------------------------------------ report and printout

RapportiAmbo::Verifica frmAmboEnucleato::DatiRapporto() const
{
    // The wheels of the last check: only the check writes them.
    return {modSettaggi::TestoData(uiEstrazione->DTPickerEstrazione->date()), modSettaggi::TestoData(uiOpzioni->DTPickerDa->date()),
            modSettaggi::TestoData(uiOpzioni->DTPickerA->date()), mAmboEnucleato::RuoteSelezionate,
            uiOpzioni->cboTipoRicerca->currentIndex() != 0, SalvaEStampaAmbo::Testi(*righe_)};
}

void frmAmboEnucleato::cmdPrintToFile_Click()
{
    SalvaEStampaAmbo::Salva(this, *righe_, RapportiAmbo::NomeVerifica(modSettaggi::TestoData(uiEstrazione->DTPickerEstrazione->date())),
                            [this] { return RapportiAmbo::RapportoVerifica(DatiRapporto()); });
}

void frmAmboEnucleato::cmdStampa_Click()
{
    SalvaEStampaAmbo::Stampa(this, *righe_, [this] { return StampeAmbo::StampaVerifica(DatiRapporto()); });
}
