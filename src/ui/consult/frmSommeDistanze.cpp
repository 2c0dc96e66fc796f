/*
 * Shows the sums-and-distances table of a consultation grid and opens a chart of any row or column
 * of it. Riempi computes the table with SD::Calcola, keeps it in tabella_ and paints each cell
 * pair. Printing, saving to file and the charts all read that kept table, and each does nothing
 * before the first fill. The program-wide AvvisiConsulta signal refills the table at every
 * consultation redraw until it is unloaded. Unloading, by closing or by destruction without a
 * close, stores the rows/columns choice and closes the chart.
 */
#include "ui/kit/ControlliNumerati.h"
#include "ui/consult/frmSommeDistanze.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QDateTime>
#include <QLabel>
#include <QPushButton>

#include "core/base/ModGestioneIni.h"
#include "core/consult/StatoConsultazione.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/consult/frmGraficoSomme.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/Servizi.h"
#include "ui_frmSommeDistanze.h"

using namespace ConsultaComune;
namespace SD = Consulta::SommeDistanze;

namespace {

constexpr int ContestoGuida = 1030;
constexpr const char* ChiavePosizione = "SommeDistanze";
constexpr const char* SuggerimentoGrafico = "Un click per visualizzare il grafico";

const QColor SfondoSomma(255, 255, 192);
const QColor SfondoDistanza(192, 255, 255);
const QColor Nero(0, 0, 0);
const QColor Giallo(255, 255, 0);

void Aspetto(QLabel* l, const QColor& sfondo, const QColor& testo, bool grassetto)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, sfondo);
    p.setColor(QPalette::WindowText, testo);
    l->setPalette(p);
    QFont f = l->font();
    f.setBold(grassetto);
    l->setFont(f);
}

} // namespace

AvvisiConsulta& AvvisiConsulta::Programma()
{
    // A single instance, made on first use; every table connects to it and every consultation
    // window emits through it.
    static AvvisiConsulta avvisi;
    return avvisi;
}

frmSommeDistanze::frmSommeDistanze(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmSommeDistanze>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    PreparaControlli();
    Form_Load();
    // Every consultation window's redraw refills it while it stays loaded.
    connect(&AvvisiConsulta::Programma(), &AvvisiConsulta::Ridisegnata, this,
            [this](const Consulta::Griglia& griglia, const SD::Origine& origine) {
                // Once unloaded, a table that still exists ignores redraws, so a closed window is
                // not recomputed.
                if (!scaricata_) Riempi(griglia, origine);
            });
}

frmSommeDistanze::~frmSommeDistanze()
{
    // Destroyed with its owner without being closed: its closing steps all the same.
    if (!scaricata_) {
        Form_Unload();
        if (!isMinimized()) Finestre::SalvaPosizione(this, ChiavePosizione);
    }
}

// The form lays the table out; here the column titles, the arrays the filling indexes, the
// pictures and the wiring.
void frmSommeDistanze::PreparaControlli()
{
    // Column buttons are numbered from 0 and row buttons from 1; lblRuota_ is indexed by that
    // number, so its slot 0 is never set.
    for (int k = 0; k < SD::Colonne; ++k) {
        auto* b = findChild<QPushButton*>(QString("lblEtichetta_%1").arg(k));
        b->setText(Q(SD::TitoloColonna(k)));
        lblEtichetta_[static_cast<std::size_t>(k)] = b;
        connect(b, &QPushButton::clicked, this, [this, k] { lblEtichetta_Click(k); });
    }
    for (int r = 1; r <= SD::Righe; ++r) {
        auto* b = findChild<QPushButton*>(QString("lblRuota_%1").arg(r));
        lblRuota_[static_cast<std::size_t>(r)] = b;
        connect(b, &QPushButton::clicked, this, [this, r] { lblRuota_Click(r); });
    }
    // One slot per cell plus slot 0, since the numbered cell controls are collected from number 1.
    static_assert(std::tuple_size_v<decltype(lblSomma_)> == SD::Righe * SD::Colonne + 1);
    ControlliNumerati::Raccogli(this, lblSomma_, "lblSomma", 1);
    ControlliNumerati::Raccogli(this, Label1_, "Label1", 1);
    // Each command button gets its icon and calls the given member function when clicked.
    auto bottone = [this](QPushButton* b, const char* icona, void (frmSommeDistanze::*f)()) {
        b->setIcon(Immagini::Icona(icona));
        connect(b, &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    };
    bottone(ui->cmdStampa, "stampa", &frmSommeDistanze::cmdStampa_Click);
    bottone(ui->cmdPrintToFile, "salva", &frmSommeDistanze::cmdPrintToFile_Click);
    bottone(ui->cmdHelp, "aiuto", &frmSommeDistanze::cmdHelp_Click);
}

// ------------------------------------------------------------------ loading and unloading

void frmSommeDistanze::Form_Load()
{
    Finestre::RicordaPosizione(this, ChiavePosizione);
    modSettaggi::ApplicaColori(this);
    // Every cell starts empty with no tooltip until the first fill.
    for (int i = 1; i <= SD::Righe * SD::Colonne; ++i)
        for (QLabel* l : {lblSomma_[static_cast<std::size_t>(i)], Label1_[static_cast<std::size_t>(i)]}) {
            l->clear();
            l->setToolTip({});
        }
    // A stored value above 0 ticks chkColonne and anything else ticks chkRighe. With the default
    // "1", the table analyses by columns; a stored "0" selects rows.
    const long analisi = Consulta::Val(ModGestioneIni::Leggi("Settings", "AnalisiSommeDistanze", "1")) > 0;
    (analisi ? ui->chkColonne : ui->chkRighe)->setChecked(true);
    for (int r = 1; r <= SD::Righe; ++r) lblRuota_[static_cast<std::size_t>(r)]->setToolTip(SuggerimentoGrafico);
    for (QPushButton* b : lblEtichetta_) b->setToolTip(SuggerimentoGrafico);
}

void frmSommeDistanze::Form_Unload()
{
    // Set before anything else, so the redraw handler and the destructor treat the table as
    // unloaded from here on.
    scaricata_ = true;
    ModGestioneIni::Scrivi("Settings", "AnalisiSommeDistanze", ui->chkColonne->isChecked() ? "1" : "0");
    // The chart drawn from this table goes with it, through its own closing.
    ChiudiGrafico();
}

void frmSommeDistanze::ChiudiGrafico()
{
    // Acts only when a chart has been opened from this table.
    if (grafico_) grafico_->close();
}

void frmSommeDistanze::MostraGrafico(const SD::Grafico& g)
{
    // Each click on a title or a row replaces the chart's contents with the chosen column or row.
    grafico_ = Finestre::Mostra<frmGraficoSomme>(this);
    grafico_->Riempi(g);
}

void frmSommeDistanze::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    QWidget::closeEvent(e);
}

// ------------------------------------------------------------------ filling

void frmSommeDistanze::MostraCella(QLabel* l, const SD::Cella& c, bool somma)
{
    l->setText(Q(c.testo));
    l->setToolTip(Q(c.suggerimento));
    // A marked cell shows bold yellow text on black; any other cell shows black text on pale
    // yellow for a sum or pale cyan for a distance.
    if (c.marcata)
        Aspetto(l, Nero, Giallo, true);
    else
        Aspetto(l, somma ? SfondoSomma : SfondoDistanza, Nero, false);
}

void frmSommeDistanze::Riempi(const Consulta::Griglia& griglia, const SD::Origine& origine)
{
    // The table is recomputed at every fill, with the rows/columns choice read at that moment.
    tabella_ = SD::Calcola(griglia, origine, ui->chkColonne->isChecked());
    const SD::Tabella& t = *tabella_;
    ui->lblDescrizioneRuota->setText(Q(t.descrizione));
    for (int r = 1; r <= SD::Righe; ++r) {
        const auto ir = static_cast<std::size_t>(r - 1);
        lblRuota_[static_cast<std::size_t>(r)]->setText(Q(t.nomi[ir]));
        for (int k = 1; k <= SD::Colonne; ++k) {
            // Cell controls are numbered from 1, ten per row: row 3, column 4 gives (3-1)*10+4 =
            // 24. The table's own arrays are 0-based.
            const auto i = static_cast<std::size_t>((r - 1) * 10 + k);
            const auto ik = static_cast<std::size_t>(k - 1);
            MostraCella(lblSomma_[i], t.somme[ir][ik], true);
            MostraCella(Label1_[i], t.distanze[ir][ik], false);
        }
    }
    // A chart never outlives the table it was drawn from.
    ChiudiGrafico();
}

// ------------------------------------------------------------------ commands

void frmSommeDistanze::cmdHelp_Click() { Piattaforma::Guida().MostraArgomento(this, ContestoGuida); }

void frmSommeDistanze::cmdPrintToFile_Click()
{
    // Before the first fill there is no table, so nothing is saved; printing and the charts follow
    // the same rule.
    if (!tabella_) return;
    SalvaRisultati::Richiesta r;
    r.nome = SD::NomeFile(*tabella_);
    SalvaRisultati::Salva(this, std::move(r), SD::RigheRapporto(*tabella_));
}

void frmSommeDistanze::cmdStampa_Click()
{
    if (!tabella_) return;
    // The moment of printing goes to the document as text, the date as dd/MM/yyyy and the time as
    // HH:mm:ss.
    const QDateTime adesso = QDateTime::currentDateTime();
    StampaDocumento::Stampa(this, SD::Documento(*tabella_, S(adesso.toString("dd/MM/yyyy")),
                                                S(adesso.toString("HH:mm:ss"))));
}

void frmSommeDistanze::lblEtichetta_Click(int Index)
{
    if (!tabella_) return;
    MostraGrafico(SD::GraficoColonna(*tabella_, Index));
}

void frmSommeDistanze::lblRuota_Click(int Index)
{
    if (!tabella_) return;
    // An empty result from GraficoRiga opens no chart.
    const auto g = SD::GraficoRiga(*tabella_, Index);
    if (g) MostraGrafico(*g);
}
