/*
 * Runs the shared print window for Lotto, 10eLotto and SuperEnalotto draws; the wheel choice and
 * the detailed chart exist only for Lotto. A print first turns the two date pickers into archive
 * records, moving each picker to the draw actually found. It then builds a day/month or month
 * filter and the titles, and stores the range and title in the StampaEstrazioni globals. After the
 * user picks a printer, it composes the pages or the detailed chart and sends them.
 */
#include "ui/archive/frmStampaEstrazioniComune.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QListWidget>
#include <QPushButton>

#include "ui/platform/CMouse.h"
#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "ui/archive/FinestraArchivio.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "core/archive/SuperEnalotto.h"
#include "ui_frmStampaEstrazioniComune.h"

using Messaggi::MsgBox;
using StampaEstrazioni::Gioco;

namespace {
// Help topic of the three printing windows.
constexpr int ContestoGuida = 1070;

// SuperEnalotto reads its own archive; Lotto and 10eLotto both read the general one.
int Archivio(Gioco g) { return g == Gioco::SuperEnalotto ? Lotto::ArchivioSuperEnalotto : Lotto::ArchivioGenerale; }

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }
} // namespace

frmStampaEstrazioniComune::frmStampaEstrazioniComune(Gioco gioco, const QString& nome, const QString& titolo,
                                                     QWidget* owner)
    : QWidget(owner), ui(std::make_unique<Ui::frmStampaEstrazioniComune>()), gioco_(gioco)
{
    FinestraArchivio::ApriForm(this, *ui, nome, titolo);
    ui->cmdStampa->setIcon(Immagini::Icona("stampa"));
    ui->cmdHelp->setIcon(Immagini::Icona("aiuto"));
    ui->lstOrdin->hide();
    // The controls are deleted and their pointers nulled, and Form_Load and cmdStampa_Click test
    // those pointers before use.
    if (gioco_ != Gioco::Lotto) {
        // Only the Lotto window chooses a wheel and offers the detailed chart.
        delete ui->lblRuota;
        delete ui->cboRuota;
        delete ui->chkDettagliata;
        delete ui->lstOrdin;
        ui->lblRuota = nullptr;
        ui->cboRuota = nullptr;
        ui->chkDettagliata = nullptr;
        ui->lstOrdin = nullptr;
    }
    // After the controls are removed the window shrinks to its new size hint.
    resize(sizeHint());
    connect(ui->chkMeseDi, &QCheckBox::toggled, this, [this] { chkMeseDi_Click(); });
    connect(ui->chkData, &QCheckBox::toggled, this, [this] { chkData_Click(); });
    connect(ui->cmdHelp, &QPushButton::clicked, this, [this] { cmdHelp_Click(); });
    connect(ui->cmdStampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    Form_Load();
}

frmStampaEstrazioniComune::~frmStampaEstrazioniComune() = default;

void frmStampaEstrazioniComune::Form_Load()
{
    if (ui->cboRuota) {
        ui->cboRuota->clear();
        for (const auto& nome : Lotto::NomiRuote) ui->cboRuota->addItem(Q(nome));
        ui->cboRuota->setCurrentIndex(0);
    }
    const int archivio = Archivio(gioco_);
    const std::int32_t ultimo = gioco_ == Gioco::SuperEnalotto ? SuperEnalotto::NumeroEstrazioni() : Lotto::NumeroEstrazioni();
    // SuperEnalotto and 10eLotto start from SuperEnalotto::PrimoRecordUtile, Lotto from 1.
    const std::int32_t primo = gioco_ == Gioco::Lotto ? 1 : SuperEnalotto::PrimoRecordUtile;
    // std::min keeps the start from passing the last draw when the archive holds fewer records
    // than the first useful one.
    ui->DTPickerDa->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(std::min(primo, ultimo), archivio)));
    ui->DTPickerA->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(ultimo, archivio)));

    ui->cboMesi->clear();
    for (const auto& m : StampaEstrazioni::MesiMinuscoli()) ui->cboMesi->addItem(Q(m));
    ui->cboMesi->setCurrentIndex(0);
    ui->cboGiorno->clear();
    for (int g = 1; g <= 31; ++g) ui->cboGiorno->addItem(QString::number(g));
    ui->cboMesi1->clear();
    for (const auto& m : StampaEstrazioni::MesiMaiuscoli()) ui->cboMesi1->addItem(Q(m));

    modSettaggi::ApplicaColori(this);
}

void frmStampaEstrazioniComune::chkMeseDi_Click()
{
    // The month filter and the day/month filter exclude each other: checking one unchecks the
    // other.
    if (ui->chkMeseDi->isChecked()) {
        ui->chkData->setChecked(false);
        ui->cboGiorno->setEnabled(false);
        ui->cboMesi1->setEnabled(false);
        ui->cboMesi->setEnabled(true);
    } else {
        ui->cboMesi->setEnabled(false);
    }
}

void frmStampaEstrazioniComune::chkData_Click()
{
    if (ui->chkData->isChecked()) {
        ui->cboGiorno->setEnabled(true);
        ui->cboMesi1->setEnabled(true);
        ui->cboMesi->setEnabled(false);
        ui->chkMeseDi->setChecked(false);
        // Each time the day/month filter is checked, it starts again from day 1 of Gennaio.
        ui->cboGiorno->setCurrentText("1");
        ui->cboMesi1->setCurrentText("Gennaio");
    } else {
        ui->cboGiorno->setEnabled(false);
        ui->cboMesi1->setEnabled(false);
    }
}

void frmStampaEstrazioniComune::cmdHelp_Click() { Piattaforma::Guida().MostraArgomento(this, ContestoGuida); }

std::optional<std::int32_t> frmStampaEstrazioniComune::Periodo(bool fine)
{
    QDateEdit* picker = fine ? ui->DTPickerA : ui->DTPickerDa;
    // The global direction flag is set before each search, so the start date searches one way and
    // the end date the other.
    Lotto::CercaPrecedente = fine;
    const auto e = Lotto::TrovaEstrazioneConAvviso(modSettaggi::TestoData(picker->date()), Lotto::VersoDa(fine), Archivio(gioco_));
    if (!e.Trovata) return std::nullopt;
    // The picker moves to the date of the draw found, so the printed title shows the real range.
    picker->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(e.Record, Archivio(gioco_))));
    return e.Record;
}

void frmStampaEstrazioniComune::cmdStampa_Click()
{
    using namespace StampaEstrazioni;
    // The start is resolved before the end; a search that finds nothing stops the print.
    const auto inizio = Periodo(false);
    if (!inizio) return;
    const auto fine = Periodo(true);
    if (!fine) return;
    InizioStampa = *inizio;
    FineStampa = *fine;
    if (FineStampa < InizioStampa) {
        MsgBox("Data finale minore della data iniziale !", Messaggi::vbExclamation);
        return;
    }

    Filtro filtro;
    TestiFiltro testi;
    if (ui->chkData->isChecked()) {
        // ChiaveGiornoMese gives no key for an impossible day and month pair, and the focus goes
        // back to the day.
        const auto chiave = ChiaveGiornoMese(S(ui->cboGiorno->currentText()), S(ui->cboMesi1->currentText()));
        if (!chiave) {
            MsgBox(Lotto::MessaggioDataErrata, Messaggi::vbExclamation);
            ui->cboGiorno->setFocus();
            return;
        }
        filtro.tipo = Filtro::Tipo::Data;
        filtro.chiaveData = *chiave;
        testi.giorno = S(ui->cboGiorno->currentText());
        testi.meseData = S(ui->cboMesi1->currentText());
    }

    // Printer choice comes after the date checks, so an invalid range never opens the dialog.
    const auto copie = StampaDocumento::ScegliStampante(this);
    if (!copie) return;   // cancelled: nothing is printed

    // The month filter follows the enabled state of its box, and it is set after the date filter,
    // so its type is the one kept.
    if (ui->cboMesi->isEnabled()) {
        testi.mese = S(ui->cboMesi->currentText());
        filtro.tipo = Filtro::Tipo::Mese;
        filtro.codiceMese = CodiceMese(*testi.mese, MesiMinuscoli());
    }
    const std::string testoRuota = ui->cboRuota ? S(ui->cboRuota->currentText()) : std::string();
    TitoloStampa = Titoli(gioco_, S(ui->DTPickerDa->date().toString("dd/MM/yyyy")),
                          S(ui->DTPickerA->date().toString("dd/MM/yyyy")), testoRuota, testi);

    Richiesta r;
    r.inizio = InizioStampa;
    r.fine = FineStampa;
    r.filtro = filtro;
    r.titoli = TitoloStampa;
    // The wheel index is the position of the chosen name in NomiRuote, the same list that filled
    // the combo box, so it matches the combo position.
    for (int i = 0; i < static_cast<int>(Lotto::NomiRuote.size()); ++i)
        if (Lotto::NomiRuote[static_cast<std::size_t>(i)] == testoRuota) r.ruota = i;

    CMouse mouse;
    if (ui->chkDettagliata && ui->chkDettagliata->isChecked()) {
        // Index 0, the first entry of the list, is refused here as not a single wheel.
        if (r.ruota == 0) {
            MsgBox("E' necessario selezionare una ruota singola!");
            return;
        }
        // The chart is printed once, whatever the number of copies.
        mouse.SetPointer(CMouse::vbHourglass);
        StampaDocumento::Invia(Dettagliata(r.inizio, r.fine, r.ruota, testoRuota));
        return;
    }
    mouse.SetPointer(CMouse::vbHourglass);
    const Stampa::Documento doc = Componi(gioco_, r);
    // An empty page list means no draw passed the filter, and nothing is sent.
    if (doc.pagine.empty()) return;   // no draw passed: nothing to print
    StampaDocumento::Invia(doc, *copie);
}
