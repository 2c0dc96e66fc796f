#include "ui/ambo/frmAmboEnucleato.h"

#include <QCloseEvent>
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
#include "core/ambo/CoppieDiSomma.h"
#include "core/ambo/StampeAmbo.h"
#include "core/ambo/StatisticaSomme.h"
#include "ui/ambo/OrdineListe.h"
#include "ui/ambo/SalvaEStampaAmbo.h"
#include "ui/ambo/frmCombinazioniSomma.h"
#include "ui/ambo/frmDettaglioRitardi.h"
#include "ui/ambo/frmStatisticaAmbiMatematici.h"
#include "ui/ambo/frmStatisticaGenerale.h"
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
double SenzaNumero() { return std::numeric_limits<double>::quiet_NaN(); }

// The restriction to the ambi matematici as the last window of the program left it: a window
// opened later starts with it, its box ticked accordingly.
bool& RestrizioneRicordata()
{
    static bool ricordata = false;
    return ricordata;
}

} // namespace

frmAmboEnucleato::frmAmboEnucleato(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmAmboEnucleato>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    CreaLista();
    ui->cmdPrintToFile_1->setIcon(Immagini::Icona("salva"));
    ui->cmdStampa_1->setIcon(Immagini::Icona("stampa"));
    ui->ProgressBar1->setRange(0, 11);

    const auto* e = ui->pnlEstrazione;
    connect(e, &PannelloEstrazioneAmbo::PrecedenteRichiesta, this, &frmAmboEnucleato::cmdPrecedente_Click);
    connect(e, &PannelloEstrazioneAmbo::SuccessivaRichiesta, this, &frmAmboEnucleato::cmdSuccessiva_Click);
    connect(e, &PannelloEstrazioneAmbo::UltimaRichiesta, this, &frmAmboEnucleato::cmdUltima_Click);
    connect(e, &PannelloEstrazioneAmbo::DataCambiata, this, &frmAmboEnucleato::Sincronizza);
    const auto* o = ui->pnlOpzioni;
    connect(o, &PannelloOpzioniAmbo::RuotaCliccata, this, &frmAmboEnucleato::chkRuota_Click);
    connect(o, &PannelloOpzioniAmbo::InizioCambiato, this, &frmAmboEnucleato::DTPickerDa_Change);
    connect(o, &PannelloOpzioniAmbo::FineCambiata, this, &frmAmboEnucleato::Sincronizza);
    connect(o, &PannelloOpzioniAmbo::TipoCambiato, this, &frmAmboEnucleato::cboTipoRicerca_Click);
    connect(o, &PannelloOpzioniAmbo::RestrizioneCambiata, this, &frmAmboEnucleato::chkMatematici_Click);
    connect(o, &PannelloOpzioniAmbo::VerificaRichiesta, this, &frmAmboEnucleato::cmdCalcola_Click);
    connect(o, &PannelloOpzioniAmbo::AiutoRichiesto, this, &frmAmboEnucleato::cmdAiuto_Click);
    connect(ui->cmdPulisciLista, &QPushButton::clicked, this, &frmAmboEnucleato::cmdPulisciLista_Click);
    connect(ui->cdmVediFormStatistica, &QPushButton::clicked, this, &frmAmboEnucleato::cdmVediFormStatistica_Click);
    connect(ui->cmdStatistica_0, &QPushButton::clicked, this, [this] { cmdStatistica_Click(0); });
    connect(ui->cmdStatistica_1, &QPushButton::clicked, this, [this] { cmdStatistica_Click(1); });
    connect(ui->Command1, &QPushButton::clicked, this, &frmAmboEnucleato::Command1_Click);
    connect(ui->cmdPrintToFile_1, &QPushButton::clicked, this, &frmAmboEnucleato::cmdPrintToFile_Click);
    connect(ui->cmdStampa_1, &QPushButton::clicked, this, &frmAmboEnucleato::cmdStampa_Click);
    Form_Load();
}

frmAmboEnucleato::~frmAmboEnucleato()
{
    // The windows it opened read the session: they go before it.
    Finestre::Distruggi(statistica_);
    Finestre::Distruggi(gruppo_);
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
    // 1. the wheel tiles: the panel's own
    // 2.-3.
    caricamento_ = true;
    modSettaggi::ApplicaColori(this);
    // 4. the stored wheel and period; the panels tell nothing of what is set here
    {
        const QSignalBlocker b1(ui->pnlOpzioni), b2(ui->pnlEstrazione);
        modSettaggi::CaricaParametriRicercaRuota(this, Archivio, true);
        // 5.
        ui->pnlEstrazione->ImpostaData(ui->pnlOpzioni->Opzioni().Al);
    }
    // 6.
    Finestre::RicordaPosizione(this, "AmboEnucleato");
    // 7. the box shows the restriction in force (the table of the ambi matematici is built once)
    ui->pnlOpzioni->ImpostaRestrizione(RestrizioneRicordata());
    Sincronizza();
    // 8.
    cmdUltima_Click();
    // 9.
    ui->pnlOpzioni->ImpostaTipo(0);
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

void frmAmboEnucleato::Sincronizza()
{
    sessione_.Opzioni = ui->pnlOpzioni->Opzioni();
    sessione_.DataEstrazione = ui->pnlEstrazione->Data();
    sessione_.Terni = ui->pnlOpzioni->Terni();
}

void frmAmboEnucleato::AzzeraStatistiche()
{
    sessione_.AzzeraStatistiche();
    if (statistica_) statistica_->Svuota();
    if (coppie_) coppie_->Svuota();
}

void frmAmboEnucleato::ImpostaPeriodo(const std::string& dal, const std::string& al)
{
    ui->pnlOpzioni->ImpostaInizio(dal);
    ui->pnlOpzioni->ImpostaFine(al);
    Sincronizza();
}

// ------------------------------------------------------------------ wheel and period

void frmAmboEnucleato::chkRuota_Click(int Index)
{
    if (caricamento_ || guardia_) return;
    guardia_ = true;
    // The boxes are one group: the one clicked stays ticked alone, and "Ruota" says which.
    modSettaggi::SalvaParametriRicercaRuota(this, Index, Archivio);
    Sincronizza();
    // The detail shows the wheel chosen.
    if (dettaglio_) dettaglio_->AggiornaRuota();
    AzzeraStatistiche();
    guardia_ = false;
}

void frmAmboEnucleato::DTPickerDa_Change()
{
    Sincronizza();
    AzzeraStatistiche();
}

void frmAmboEnucleato::cboTipoRicerca_Click()
{
    Sincronizza();
    righe_->Svuota();
    righe_->ImpostaTitolo(0, sessione_.Terni ? "Descrizione terno" : "Descrizione ambo ");
}

void frmAmboEnucleato::chkMatematici_Click()
{
    Sincronizza();
    RestrizioneRicordata() = sessione_.Opzioni.SoloAmbiMatematici;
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
    const auto e = Lotto::TrovaEstrazioneConAvviso(ui->pnlEstrazione->Data(),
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
    ui->pnlEstrazione->ImpostaData(data);
    ui->pnlOpzioni->ImpostaFine(data);
    Sincronizza();
    AzzeraStatistiche();
    VisualizzaEstrazione();
}

void frmAmboEnucleato::VisualizzaEstrazione()
{
    if (estrazione_ < 1 || estrazione_ > Lotto::NumeroEstrazioni()) return;
    const auto& rec = Archivi::ArchivioEstrazioni().Leggi(estrazione_);
    for (int i = 1; i <= 55; ++i) numeri_[static_cast<std::size_t>(i)] = rec.Ruote[static_cast<std::size_t>(i - 1)];
    ui->pnlEstrazione->MostraNumeri(numeri_, sessione_.Opzioni.SoloAmbiMatematici);
}

// ------------------------------------------------------------------ the draw check

void frmAmboEnucleato::cmdCalcola_Click()
{
    // 1. the start, on the draw on or after it; 2. the examined draw, on or before the end
    const auto periodo = ui->pnlOpzioni->Periodo(Archivio);
    Sincronizza();   // the pickers as the lookups left them
    if (!periodo) return;
    const std::int32_t R = periodo->Fine;
    // 3. the rows stay in the order they are added
    righe_->NonOrdinare();
    // 4.-7.
    const auto& caselle = sessione_.Opzioni.Caselle;
    sessione_.RuoteVerifica = mAmboEnucleato::RuoteDaCaselle(caselle);
    mAmboEnucleato::DatiVerifica d;
    d.Numeri = numeri_;
    d.Estrazione = R;
    d.Data = sessione_.Opzioni.Al;
    d.Ruote = sessione_.RuoteVerifica;
    d.Terni = sessione_.Terni;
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
    auto* s = Finestre::Mostra<frmStatisticaGenerale>(this, sessione_);
    if (s == statistica_) return;
    statistica_ = s;
    connect(s, &frmStatisticaGenerale::VerificaRichiesta, this, &frmAmboEnucleato::cmdStatistica_Click);
    connect(s, &frmStatisticaGenerale::SommaScelta, this, &frmAmboEnucleato::MostraSomma);
    connect(s, &frmStatisticaGenerale::Chiusa, this, &frmAmboEnucleato::ChiudiCombinazioni);
}

void frmAmboEnucleato::cmdStatistica_Click(int Index)
{
    // 1. the period: the start on the draw on or after it, the end on the draw on or before it
    const auto periodo = ui->pnlOpzioni->Periodo(Archivio);
    Sincronizza();   // the pickers as the lookups left them
    if (!periodo) return;
    mAmboEnucleato::ParametriStatistica p;
    p.Inizio = periodo->Inizio;
    p.Fine = periodo->Fine;
    // 2. the wheels
    p.Ruote = mAmboEnucleato::RuoteDaCaselle(sessione_.Opzioni.Caselle);
    p.PrimaEstrazione = modSettaggi::PrimaEstrazioneRuota;
    p.SoloAmbiMatematici = sessione_.Opzioni.SoloAmbiMatematici;
    // 3.-4. the run, into the session
    const auto& archivio = Archivi::ArchivioEstrazioni();
    const auto r = Index == 1 ? mAmboEnucleato::StatisticaSommeTerzine(archivio, p, sessione_.Risultati)
                              : mAmboEnucleato::StatisticaSommeAmbi(archivio, p, sessione_.Risultati);
    // 5.-6. the listing
    if (statistica_) statistica_->MostraStatistica(r);
}

void frmAmboEnucleato::Command1_Click() { gruppo_ = Finestre::Mostra<frmStatisticaAmbiMatematici>(this, sessione_); }

// ------------------------------------------------------------------ the windows of a sum

void frmAmboEnucleato::MostraSomma(int ruota, std::int32_t somma, bool terzine)
{
    // Owned by the general statistics window, in front of it.
    if (!statistica_) return;
    const auto& o = sessione_.Opzioni;
    if (terzine) {
        terzine_ = Finestre::Mostra<frmTerzine>(statistica_);
        terzine_->Mostra(mAmboEnucleato::TerzineDiSomma(sessione_.Risultati, ruota, somma, o.Al));
        return;
    }
    auto* c = Finestre::Mostra<frmCoppie>(statistica_);
    if (c != coppie_) {
        coppie_ = c;
        connect(c, &frmCoppie::DettaglioRichiesto, this, &frmAmboEnucleato::MostraDettaglio);
    }
    c->Mostra(mAmboEnucleato::CoppieDiSomma(sessione_.Risultati, ruota, somma, o.SoloAmbiMatematici, o.Al));
    // An open detail takes the sum, as plain digits.
    if (dettaglio_) dettaglio_->ImpostaSomma(c->SommaCercata());
}

void frmAmboEnucleato::MostraDettaglio()
{
    if (!coppie_) return;
    // Owned by the window that owns the couples, so that it outlives a closed couples list.
    QWidget* owner = coppie_->parentWidget() ? coppie_->parentWidget() : coppie_.data();
    // Placed beside them before it shows: a window manager frames a window after its show, and
    // the window is then fitted again from the place it had at the show.
    coppie_->Affianca(Finestre::Carica<frmDettaglioRitardi>(owner, sessione_));
    dettaglio_ = Finestre::Mostra<frmDettaglioRitardi>(owner, sessione_);
    dettaglio_->ImpostaCoppie([coppie = coppie_] {
        return coppie ? coppie->CoppieInLista() : std::vector<mAmboEnucleato::CoppiaInLista>{};
    });
    dettaglio_->Svuota();
    dettaglio_->ImpostaSomma(coppie_->SommaCercata());
    dettaglio_->cmdRicerca_Click();
}

void frmAmboEnucleato::ChiudiCombinazioni()
{
    if (coppie_) coppie_->close();
    if (terzine_) terzine_->close();
    if (dettaglio_) dettaglio_->close();
}

// ------------------------------------------------------------------ report and printout

RapportiAmbo::Verifica frmAmboEnucleato::DatiRapporto() const
{
    // The wheels of the last check: only the check writes them.
    return {sessione_.DataEstrazione, sessione_.Opzioni.Dal, sessione_.Opzioni.Al, sessione_.RuoteVerifica, sessione_.Terni,
            SalvaEStampaAmbo::Testi(*righe_)};
}

void frmAmboEnucleato::cmdPrintToFile_Click()
{
    SalvaEStampaAmbo::Salva(this, *righe_, RapportiAmbo::NomeVerifica(sessione_.DataEstrazione),
                            [this] { return RapportiAmbo::RapportoVerifica(DatiRapporto()); });
}

void frmAmboEnucleato::cmdStampa_Click()
{
    SalvaEStampaAmbo::Stampa(this, *righe_, [this] { return StampeAmbo::StampaVerifica(DatiRapporto()); });
}
