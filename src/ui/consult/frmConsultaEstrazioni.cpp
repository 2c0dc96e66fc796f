// The consultation window's shell: opening and closing, layouts, wheels and navigation, and
// the one redraw every handler ends with. Controls, finders, analyses and views have a file
// each (frmConsultaEstrazioni*.cpp).
#include "ui/consult/frmConsultaEstrazioni.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <algorithm>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "core/consult/Visualizza.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/kit/DatePeriodo.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/CMouse.h"
#include "ui/platform/Colori.h"
#include "ui/platform/Servizi.h"
#include "ui_frmConsultaEstrazioni.h"

using namespace ConsultaComune;

namespace {

constexpr int ContestoGuida = 1020;
constexpr const char* ChiavePosizione = "Consulta";
// Window sizes in twips: the opening client width and height, the two layouts, and the
// width below which the compact commands show.
constexpr int LarghezzaIniziale = 15480;
constexpr int AltezzaIniziale = 8905;
constexpr int LarghezzaStretta = 4170;
constexpr int LarghezzaLarga = 15585;
constexpr int SogliaComandiSmall = 7000;
constexpr int Cascata = 500;

} // namespace

frmConsultaEstrazioni::frmConsultaEstrazioni(QWidget* owner)
    : QWidget(owner), ui(std::make_unique<Ui::frmConsultaEstrazioni>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    CreaMenu();
    PreparaControlli();
    Collega();
    Form_Load();
    Lotto::AggiungiAscoltatore(this, [this] { ArchivioAggiornato(); });
}

frmConsultaEstrazioni::~frmConsultaEstrazioni() { Lotto::RimuoviAscoltatore(this); }

// ------------------------------------------------------------------ opening and closing

void frmConsultaEstrazioni::Form_Load()
{
    resize(Finestre::PixelDaTwips(LarghezzaIniziale), Finestre::PixelDaTwips(AltezzaIniziale));
    // 1. The saved place, written back on closing unless minimised.
    Finestre::RicordaPosizione(this, ChiavePosizione);
    // 2. The summary choice.
    stato_.MostraRiepilogo = Consulta::LeggiRiepilogo(ModGestioneIni::Leggi("Options", "Riepilogo", "True"));
    // 3. Month tables; the newest draw.
    stato_.Mesi = Consulta::CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
    if (stato_.EstrazioneCorrente == 0) stato_.EstrazioneCorrente = Lotto::NumeroEstrazioni();
    // 4.
    mnuVisualizzaRiepilogo->setChecked(stato_.MostraRiepilogo);
    // 5. Positional tool tips; the first redraw gives each cell its number instead.
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            txtEstratto_[static_cast<std::size_t>((w - 1) * 5 + p)]->setToolTip(
                QString(" %1' estratto ruota di ").arg(p) + Q(Lotto::NomiRuote[static_cast<std::size_t>(w)]));
    // 6. Cascade: 500 twips right and down for every other consultation window open.
    int altre = 0;
    for (QWidget* w : Finestre::Aperte())
        if (w != this && qobject_cast<frmConsultaEstrazioni*>(w) && w->isVisible()) ++altre;
    if (altre > 0) {
        const long left = ModGestioneIni::LeggiNumero("Forms", std::string(ChiavePosizione) + "Left", 1000);
        const long top = ModGestioneIni::LeggiNumero("Forms", std::string(ChiavePosizione) + "Top", 1000);
        Finestre::Posiziona(this, static_cast<int>(left + Cascata * altre), static_cast<int>(top + Cascata * altre));
    }
    // 7. The wheel titles are Consulta::TitoliRuote(). 8.
    DisabilitaCifre();
    // 9. The radical groups are Consulta10::Radicali(). 10.
    ImpostaSlider();
    // 11.
    Visualizza();
    // 12.
    Muto(uiComandi->cboSalto, [this] { uiComandi->cboSalto->setCurrentIndex(0); });
    cboSalto_Click();
    // 13.
    modSettaggi::ApplicaColori(this);
    SvuotaFamiglia(false);
    // 14.
    ui->cmdResize->setIcon(Immagini::Icona("restringi"));
    uiAnalisi->cmdReset->setToolTip("Annulla la selezione impostata");
    resize(width(), Finestre::PixelDaTwips(AltezzaIniziale));
}

void frmConsultaEstrazioni::closeEvent(QCloseEvent* e)
{
    // The reset, without closing the summary window.
    DisabilitaCifre();
    uiAnalisi->lblDescrFamiglia->setText("Nessuna selezione");
    SvuotaFamiglia(false);
    stato_.CodiceAnalisi = 0;
    Visualizza();
    // The position is written by RicordaPosizione (not when minimised); the summary choice always.
    ModGestioneIni::Scrivi("Options", "Riepilogo", stato_.MostraRiepilogo ? "True" : "False");
    ChiudiSommeDistanze();
    QWidget::closeEvent(e);
}

void frmConsultaEstrazioni::cmdEsci_Click() { close(); }

void frmConsultaEstrazioni::cmdHelp_Click() { Piattaforma::Guida().MostraArgomento(this, ContestoGuida); }

// ------------------------------------------------------------------ layouts

void frmConsultaEstrazioni::cmdResize_Click()
{
    if (!stato_.Ristretto) {
        resize(Finestre::PixelDaTwips(LarghezzaStretta), height());
        stato_.Ristretto = true;
        ui->cmdResize->setIcon(Immagini::Icona("allarga"));
    } else {
        resize(Finestre::PixelDaTwips(LarghezzaLarga), height());
        stato_.Ristretto = false;
        ui->cmdResize->setIcon(Immagini::Icona("restringi"));
    }
}

void frmConsultaEstrazioni::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    uiGriglia->fraComandiSmall->setVisible(Finestre::TwipsDaPixel(width()) < SogliaComandiSmall);
}

// ------------------------------------------------------------------ wheels and navigation

void frmConsultaEstrazioni::cmdRuota_Click(int Index)
{
    uiGriglia->Label1->setText(Q(Consulta::TitoliRuote()[static_cast<std::size_t>(Index)]));
    uiGriglia->fraSomma->setVisible(false);
    const bool tutte = Index == 0;
    uiGriglia->lblNazionale->setText(tutte ? "Nazionale" : "");
    for (auto* l : lblData_) l->setVisible(!tutte);
    // The all-wheels analyses work on drawn numbers: only in the numbers view.
    for (auto* c : tutteLeRuote_) c->setEnabled(tutte && stato_.TipoVisualizzazione == 0);
    if (!tutte) ChiudiAnalisi();
    stato_.RuotaSelezionata = Index;
    Visualizza();
}

void frmConsultaEstrazioni::ImpostaSlider()
{
    const std::int32_t n = Lotto::NumeroEstrazioni();
    stato_.EstrazioneCorrente = n;
    Muto(uiComandi->Slider1, [&] { uiComandi->Slider1->setMaximum(std::max(n, 1)); });
    uiGriglia->lblTotaleEstrazioni->setText(" " + QString::number(n));
}

void frmConsultaEstrazioni::ArchivioAggiornato()
{
    // Draws stored or corrected meanwhile: the month tables and the slider follow the archive.
    stato_.Mesi = Consulta::CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
    const std::int32_t n = Lotto::NumeroEstrazioni();
    stato_.EstrazioneCorrente = std::clamp(stato_.EstrazioneCorrente, std::min<std::int32_t>(1, n), n);
    Muto(uiComandi->Slider1, [&] { uiComandi->Slider1->setMaximum(std::max(n, 1)); });
}

void frmConsultaEstrazioni::cboSalto_Click()
{
    const std::int64_t salto = Consulta::Val(S(uiComandi->cboSalto->currentText()));
    stato_.SaltoEstrazioni = static_cast<int>(std::clamp<std::int64_t>(salto, 0, 32767));
    uiComandi->Slider1->setPageStep(stato_.SaltoEstrazioni);
}

void frmConsultaEstrazioni::cmdPrecedente_Click()
{
    stato_.EstrazioneCorrente = std::max(stato_.EstrazioneCorrente - 1, 1);
    Visualizza();
}

void frmConsultaEstrazioni::cmdSuccessiva_Click()
{
    if (stato_.EstrazioneCorrente >= Lotto::NumeroEstrazioni()) return;
    ++stato_.EstrazioneCorrente;
    Visualizza();
}

void frmConsultaEstrazioni::cmdFastPrec_Click()
{
    stato_.EstrazioneCorrente = std::max(stato_.EstrazioneCorrente - stato_.SaltoEstrazioni, 1);
    Visualizza();
}

void frmConsultaEstrazioni::cmdFastSucc_Click()
{
    stato_.EstrazioneCorrente = std::min(stato_.EstrazioneCorrente + stato_.SaltoEstrazioni, Lotto::NumeroEstrazioni());
    Visualizza();
}

void frmConsultaEstrazioni::Slider1_Change()
{
    stato_.EstrazioneCorrente = std::clamp(uiComandi->Slider1->value(), 1, std::max(Lotto::NumeroEstrazioni(), 1));
    Visualizza();
}

void frmConsultaEstrazioni::cmdConferma_Click() { VaiAllaData(uiComandi->DTPicker1); }
void frmConsultaEstrazioni::cmdConfermaSmall_Click() { VaiAllaData(uiGriglia->DTPicker2); }

void frmConsultaEstrazioni::VaiAllaData(QDateEdit* picker)
{
    Lotto::CercaPrecedente = false;
    const auto trovata = DatePeriodo::Estrazione(picker, Lotto::Verso::Successiva, Lotto::ArchivioGenerale, false);
    if (!trovata) {
        picker->setFocus();
        return;
    }
    stato_.EstrazioneCorrente = *trovata;
    ImpostaDate(modSettaggi::DataQt(Lotto::DataEstrazione(stato_.EstrazioneCorrente)));
    Visualizza();
}

void frmConsultaEstrazioni::ImpostaDate(const QDate& d)
{
    Muto(uiComandi->DTPicker1, [&] { uiComandi->DTPicker1->setDate(d); });
    Muto(uiGriglia->DTPicker2, [&] { uiGriglia->DTPicker2->setDate(d); });
}

void frmConsultaEstrazioni::chkOrdin_Click() { Visualizza(); }

void frmConsultaEstrazioni::mnuVisualizzaRiepilogo_Click()
{
    stato_.MostraRiepilogo = !stato_.MostraRiepilogo;
    mnuVisualizzaRiepilogo->setChecked(stato_.MostraRiepilogo);
    ChiudiAnalisi();
    Visualizza();
}

void frmConsultaEstrazioni::DisabilitaCifre()
{
    for (auto* b : cmdNumero_) b->setEnabled(false);
}

// ------------------------------------------------------------------ the redraw

void frmConsultaEstrazioni::Visualizza()
{
    if (VisualizzazioneInCorso) return;
    VisualizzazioneInCorso = true;
    LeggiIngressi();
    // The frequency view reads the whole period: the busy pointer meanwhile.
    CMouse mouse;
    if (stato_.TipoVisualizzazione == 2) mouse.SetPointer(CMouse::vbHourglass);
    const Consulta::Ridisegno r = Consulta::Visualizza(Archivi::ArchivioEstrazioni(), stato_);
    MostraRidisegno(r);
    VisualizzazioneInCorso = false;
    if (!r.Errore.empty()) {
        Messaggi::MsgBox(r.Errore);
        return;
    }
    if (r.Analisi) MostraRiepilogoAnalisi(*r.Analisi);
    ++ridisegni_;
    // The sums-and-distances table, when open, refilled from this grid (its chart closed).
    if (Lotto::SommeDistanzeAperta) VisualizzaSommeDistanze(false);
}

void frmConsultaEstrazioni::LeggiIngressi()
{
    Consulta::IngressiConsultazione& in = stato_.Ingressi;
    in.Ordina = ui->chkOrdin->isChecked();
    in.TrovaF90 = uiRicerche->chkTrovaF90->isChecked();
    in.NFamiglia = S(uiAnalisi->lblNFamiglia->text());
    in.Somma = S(uiAnalisi->txtSomma->text());
    in.Distanza = S(uiAnalisi->txtDistanza->text());
    in.Ritardo = S(uiAnalisi->txtRitardo->text());
    in.F90 = uiAnalisi->chkF90->isChecked();
    in.Isotopi = uiAnalisi->chkIsotopi->isChecked();
    in.IsotopiDistanza = uiAnalisi->chlIsotopiDistanza->isChecked();
    in.NumeriAmbiIsotopi = uiAnalisi->chkNumeriAmbiIsotopi->isChecked();
    in.DataPicker = modSettaggi::TestoData(uiComandi->DTPicker1->date());
    in.ConsideraAttuale = uiViste->chkConsideraAttuale->isChecked();
    in.NumeroEstrazioni = S(uiViste->txtNumeroEstrazioni->text());
    in.Cicli = S(uiViste->txtCicli->text());
    in.Periodo = -1;
    for (int i = 0; i < 4; ++i)
        if (findChild<QRadioButton*>(QString("optPeriodo_%1").arg(i))->isChecked()) in.Periodo = i;
}

void frmConsultaEstrazioni::MostraRidisegno(const Consulta::Ridisegno& r)
{
    uiGriglia->lblindiceMese->setText(Q(r.IndiceMese));
    if (!r.Errore.empty()) return;
    griglia_ = r.griglia;
    for (int i = 1; i <= Consulta::Griglia::Celle; ++i) {
        QLineEdit* c = txtEstratto_[static_cast<std::size_t>(i)];
        c->setText(Q(griglia_.Testo(i)));
        c->setToolTip(Q(griglia_.Suggerimento(i)));
        QPalette p = c->palette();
        p.setColor(QPalette::Base, Piattaforma::ColoreDaBGR(static_cast<long>(griglia_.Sfondo(i))));
        p.setColor(QPalette::Text, Piattaforma::ColoreDaBGR(static_cast<long>(griglia_.ColoreTesto(i))));
        c->setPalette(p);
    }
    if (r.DataPicker) ImpostaDate(QDate(r.DataPicker->anno, r.DataPicker->mese, r.DataPicker->giorno));
    if (stato_.RuotaSelezionata != 0)
        for (std::size_t k = 0; k < 10; ++k) lblData_[k]->setText(Q(r.DateRighe[k]));
    uiGriglia->lblNumeroAnnoEstraz->setText(Q(r.NumeroAnno));
    uiGriglia->lblAnnoEstrazione->setText(Q(r.Anno));
    Muto(uiComandi->Slider1, [&] { uiComandi->Slider1->setValue(r.Slider); });
    uiGriglia->lblGiornoEstraz->setText(Q(r.Giorno));
    uiGriglia->lblTotaleEstrazioni->setText(Q(r.Totale));
    if (r.SortitaMedia) uiViste->lblSorMedia->setText(Q(*r.SortitaMedia));
    if (r.RigheNumeri) {
        std::vector<ModelloTesti::Riga> righe;
        for (const auto& riga : *r.RigheNumeri) righe.push_back({riga[0], riga[1]});
        righeNumeri_->Imposta(std::move(righe));
    }
    MostraContatori();
}

