/*
 * Holds and outputs the results window of the automatic multi-wheel search. The constructor builds
 * a seven-column row model over RigaMultiRuota, hands it to the list view and wires the three
 * buttons. Before each run, Imposta sets the spia column's title, the letter the reports use and
 * the heading state. Svuota and Aggiungi then rebuild the list, and each Aggiungi refreshes the
 * total label. Both output buttons do nothing on an empty list; otherwise they pass the model's
 * rows, the window title, the letter and the stored heading to the builder's report functions, one
 * for a file and one for the printer.
 */
#include "ui/builder/frmMultiRuota.h"

#include "core/app/Lotto.h"
#include "core/base/Rapporto.h"
#include "ui/kit/Finestre.h"
#include "ui/builder/SalvaRapporto.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmMultiRuota.h"

frmMultiRuota::frmMultiRuota(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmMultiRuota>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    using C = ColonnaRiga<RigaMultiRuota>;
    // Columns 1 to 6 read SottoVoci by index i, so sub-item i of a row fills column i+1. Widths
    // are given in twips and converted to pixels.
    auto sotto = [](const QString& titolo, std::size_t i, int twips) {
        return C(titolo, [i](const RigaMultiRuota& r) { return r.SottoVoci[i]; }).Larghezza(Finestre::PixelDaTwips(twips));
    };
    righe_ = new ModelloRighe<RigaMultiRuota>(
        {C("Descrizione algoritmo", [](const RigaMultiRuota& r) { return r.Testo; }).Larghezza(Finestre::PixelDaTwips(4322)),
         sotto("Sortite", 0, 1129).ADestra(), sotto("Pres./Quantità", 1, 2205).ADestra(),
         sotto("% Pres.", 2, 1411).ADestra(), sotto("Numero", 3, 1358).ADestra(), sotto("R.ricerca", 4, 1499),
         sotto("R.gioco", 5, 2646)},
        this);
    ui->ListViewMultiruote->ImpostaModello(righe_);
    // Clicking a header does not re-sort, so rows stay in the order in which Aggiungi appended
    // them.
    ui->ListViewMultiruote->OrdinabileDaClic(false);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &frmMultiRuota::cmdEsci_Click);
    connect(ui->cmdPrintToFileCopertura, &QPushButton::clicked, this, &frmMultiRuota::cmdPrintToFileCopertura_Click);
    connect(ui->cmdStampa, &QPushButton::clicked, this, &frmMultiRuota::cmdStampa_Click);
    Form_Load();
}

frmMultiRuota::~frmMultiRuota() = default;

void frmMultiRuota::Form_Load()
{
    modSettaggi::ApplicaColori(this);
}

void frmMultiRuota::Imposta(const QString& colonnaSpia, const std::string& letteraSpia,
                            Costruttore::StatoIntestazione intestazione)
{
    // Column 4 is the "Numero" column (sub-item 3), retitled to the spia value of the run, e.g.
    // "Somma".
    righe_->ImpostaTitolo(4, colonnaSpia);
    letteraSpia_ = letteraSpia;
    intestazione_ = std::move(intestazione);
}

void frmMultiRuota::Svuota() { righe_->Svuota(); }

void frmMultiRuota::Aggiungi(RigaMultiRuota riga)
{
    righe_->Aggiungi(std::move(riga));
    // The count is read after the append, so the label always matches the rows in the model.
    ui->lblTotaleAlgoritmi->setText(QString::number(righe_->Righe()));
}

void frmMultiRuota::cmdEsci_Click() { close(); }

// The options of the window that opened this one, at this moment, not those of the run
// that filled the list.
Costruttore::StatoIntestazione frmMultiRuota::Intestazione() const
{
    return intestazione_;
}

void frmMultiRuota::cmdPrintToFileCopertura_Click()
{
    // An empty list writes nothing and opens no save dialog; the same guard is on the print
    // button.
    if (righe_->Righe() == 0) return;
    // The trimmed window title goes to SalvaRapporto alongside the report built from the current
    // rows, the letter and the heading state.
    SalvaRapporto(this, Rapporto::Trim(windowTitle().toStdString()),
                  Costruttore::RapportoMultiRuota(Intestazione(), windowTitle().toStdString(), letteraSpia_, righe_->Valori()));
}

void frmMultiRuota::cmdStampa_Click()
{
    if (righe_->Righe() == 0) return;
    StampaDocumento::StampaRighe(
        this,
        Costruttore::StampaMultiRuota(Intestazione(), windowTitle().toStdString(), letteraSpia_, righe_->Valori()),
        "Courier New", 8);
}
