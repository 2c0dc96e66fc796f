/*
 * Shows the eleven wheels of one draw, turns a wheel's cinquina, a typed one (row 12) or a
 * constant sum into a list of cinquine, derives their convergences, and saves or prints either
 * list. Navigation (Passo, VaiA) moves the picked date; MostraEstrazione then copies the draw into
 * sessione_.Ruote and the number labels, and AzzeraRisultati drops the lists that belonged to the
 * previous state. The two sum handlers fill sessione_.Cinquine and then click cmdConvergenze,
 * which builds sessione_.Convergenze from it. The reports read both lists together with the
 * session's used row and draw date.
 */
#include "ui/kit/ControlliNumerati.h"
#include "ui/searches/frmUtility.h"

#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/app/Aiuto.h"
#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/base/Messaggi.h"
#include "ui/kit/DatePeriodo.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/frmHelp.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/Colori.h"
#include "ui_frmUtility.h"

using namespace Messaggi;
using namespace UtilitySomma;

namespace {

constexpr int Archivio = Lotto::ArchivioAmboEnucleato;   // the selector this window passes

// The row codes (BGR): plain, and the row that made the lists.
constexpr long SfondoSigla = 0xFFFFFF, TestoSigla = 0x80;
// The used row swaps the plain row's background and text codes.
constexpr long SfondoUsata = 0x80, TestoUsata = 0xFFFFFF;

// The background shows only because the constructor turns on autoFillBackground for these labels.
void Colora(QLabel* l, long sfondo, long testo)
{
    QPalette p = l->palette();
    p.setColor(QPalette::Window, Piattaforma::ColoreDaBGR(sfondo));
    p.setColor(QPalette::WindowText, Piattaforma::ColoreDaBGR(testo));
    l->setPalette(p);
}

// Val of a digits-only box: empty is 0, a number too long for the box's range is refused as
// out of range.
int Valore(const QString& testo)
{
    const QString t = testo.trimmed();
    if (t.isEmpty()) return 0;
    // Four or more characters give 1000, which callers refuse as above 90; "0045" is refused even
    // though its value is 45, while "045" gives 45. Text that is not a number gives 0.
    if (t.size() > 3) return 1000;
    bool ok = false;
    const int n = t.toInt(&ok);
    return ok ? n : 0;
}

} // namespace

frmUtility::frmUtility(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmUtility>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    // The arrays are filled from index 1, and slot 0 stays null; the range loop below skips it
    // through the null check.
    ControlliNumerati::Raccogli(this, lblSiglaRuota, "lblSiglaRuota", 1);
    ControlliNumerati::Raccogli(this, cmdCinquina, "cmdCinquina", 1);
    ControlliNumerati::Raccogli(this, lblNumero, "lblNumero", 1);
    ControlliNumerati::Raccogli(this, txtNumero, "txtNumero", 1);
    for (int i = 1; i <= 12; ++i) {
        // i is captured by value, so each of the twelve buttons passes its own row index.
        connect(cmdCinquina[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdCinquina_Click(i); });
    }
    // The digit filter limits what can be typed; Valore still handles empty and over-long text.
    for (int p = 1; p <= 5; ++p) modSettaggi::FiltraCifre(txtNumero[static_cast<std::size_t>(p)]);
    modSettaggi::FiltraCifre(ui->txtSomma);
    for (QLabel* l : lblSiglaRuota)
        if (l) {
            l->setProperty(modSettaggi::ColoriPropri, true);
            l->setAutoFillBackground(true);
        }
    ui->lblSomma->setProperty(modSettaggi::ColoriPropri, true);
    ui->lblSomma->setAutoFillBackground(true);
    for (QPushButton* b : {ui->cmdStampa, ui->cmdStampaCinquine}) b->setIcon(Immagini::Icona("stampa"));
    for (QPushButton* b : {ui->cmdPrintToFile, ui->cmdPrintToFileCinquine}) b->setIcon(Immagini::Icona("salva"));
    ui->cmdAiuto->setIcon(Immagini::Icona("aiuto"));

    connect(ui->cmdPrecedente, &QPushButton::clicked, this, &frmUtility::cmdPrecedente_Click);
    connect(ui->cmdSuccessiva, &QPushButton::clicked, this, &frmUtility::cmdSuccessiva_Click);
    connect(ui->cmdUltima, &QPushButton::clicked, this, &frmUtility::cmdUltima_Click);
    connect(ui->cmdSomma, &QPushButton::clicked, this, &frmUtility::cmdSomma_Click);
    connect(ui->cmdConvergenze, &QPushButton::clicked, this, &frmUtility::cmdConvergenze_Click);
    connect(ui->cmdPrintToFile, &QPushButton::clicked, this, &frmUtility::cmdPrintToFile_Click);
    connect(ui->cmdPrintToFileCinquine, &QPushButton::clicked, this, &frmUtility::cmdPrintToFileCinquine_Click);
    connect(ui->cmdStampa, &QPushButton::clicked, this, &frmUtility::cmdStampa_Click);
    connect(ui->cmdStampaCinquine, &QPushButton::clicked, this, &frmUtility::cmdStampaCinquine_Click);
    connect(ui->cmdAiuto, &QPushButton::clicked, this, &frmUtility::cmdAiuto_Click);
    // Form_Load comes last because MostraEstrazione writes into lblNumero, which Raccogli has just
    // filled.
    Form_Load();
}

frmUtility::~frmUtility() = default;

void frmUtility::Form_Load()
{
    // 1.
    modSettaggi::ApplicaColori(this);
    // 2.-3. the saved period; the window opens on its last draw
    {
        // The blockers stop dateChanged from firing while the saved period is loaded and the draw
        // picker is moved.
        QSignalBlocker b1(ui->DTPickerDa), b2(ui->DTPickerA), b3(ui->DTPickerEstrazione);
        modSettaggi::CaricaParametriRicercaRuota(this, Archivio, true);
        // The minimum is set before setDate, so the date copied from DTPickerA is not clamped to
        // an earlier minimum.
        ui->DTPickerEstrazione->setMinimumDate(QDate(1871, 1, 7));
        ui->DTPickerEstrazione->setDate(ui->DTPickerA->date());
    }
    // 4.
    MostraEvidenza();
    // 5.
    MostraEstrazione();
    // 6. the place it was left at (written back when it closes)
    Finestre::RicordaPosizione(this, "Utility");
}

void frmUtility::MostraEstrazione()
{
    const auto trovata = DatePeriodo::Estrazione(ui->DTPickerEstrazione, Lotto::ModoCorrente(), Archivio, false);
    // When no draw is found, the session and the labels keep the previous draw.
    if (!trovata || *trovata < 1) return;
    const auto& e = Archivi::ArchivioEstrazioni().Leggi(*trovata);
    sessione_.Record = *trovata;
    sessione_.Data = Lotto::DataEstrazione(*trovata, Archivio);
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p) {
            const int x = e.Numero(w, p);
            sessione_.Ruote[static_cast<std::size_t>(w - 1)][static_cast<std::size_t>(p - 1)] = x;
            // Label index (w - 1) * 5 + p: wheel 3, position 2 is label 12, and wheel 11, position
            // 5 is label 55, the last one. A zero number shows as "--".
            lblNumero[static_cast<std::size_t>((w - 1) * 5 + p)]->setText(
                x == 0 ? "--" : QString::fromStdString(Formato::Chiocciole(std::to_string(x), 2)));
        }
}

void frmUtility::MostraEvidenza()
{
    const auto& u = sessione_.Usata;
    for (int i = 1; i <= 12; ++i) {
        // A wheel row is highlighted when its own cinquina was used, and row 12 when the typed one
        // was. A sum highlights only lblSomma, whose text code stays the plain one.
        const bool usata = (u.origine == Origine::Ruota && u.ruota == i) || (u.origine == Origine::Digitata && i == 12);
        Colora(lblSiglaRuota[static_cast<std::size_t>(i)], usata ? SfondoUsata : SfondoSigla, usata ? TestoUsata : TestoSigla);
    }
    Colora(ui->lblSomma, u.origine == Origine::Somma ? SfondoUsata : SfondoSigla, TestoSigla);
}

void frmUtility::MostraRighe(QListWidget* lista, const std::vector<std::string>& righe)
{
    lista->clear();
    QStringList l;
    l.reserve(static_cast<int>(righe.size()));
    for (const auto& r : righe) l << QString::fromStdString(r);
    lista->addItems(l);
}

void frmUtility::AzzeraRisultati()
{
    // Ruote, Record and Data are kept, so a new sum can run on the same draw without reading it
    // again.
    sessione_.Usata = {};
    sessione_.Cinquine.clear();
    sessione_.Convergenze.clear();
    MostraEvidenza();
    ui->lstOutput->clear();
    ui->lstConvergenze->clear();
}

// ------------------------------------------------------------------ navigation

void frmUtility::Passo(int verso)
{
    // From the picked date, whatever lookup mode another window left.
    const std::string data = modSettaggi::TestoData(ui->DTPickerEstrazione->date());
    // When the picked date is itself a draw, the lookup returns that draw, and one more step is
    // taken. For example, +1 from record 500's date goes to 501. A date between draws already
    // lands on the neighbour.
    const auto e = Lotto::TrovaEstrazioneConAvviso(data, verso < 0 ? Lotto::Verso::Precedente : Lotto::Verso::Successiva, Archivio);
    if (!e.Trovata) return;
    std::int32_t r = e.Record;
    if (e.Data.Testo() == data) r += verso;
    // A step before record 1 or past the last draw does nothing.
    if (r < 1 || r > Lotto::NumeroEstrazioni()) return;
    VaiA(r);
}

void frmUtility::VaiA(std::int32_t record)
{
    const QDate d = modSettaggi::DataQt(Lotto::DataEstrazione(record, Archivio));
    {
        QSignalBlocker b1(ui->DTPickerEstrazione), b2(ui->DTPickerA);
        ui->DTPickerEstrazione->setDate(d);
        // The period end follows the shown draw as well, and the blockers keep both changes
        // silent.
        ui->DTPickerA->setDate(d);
    }
    MostraEstrazione();
    // The results belong to the previous draw, so they are dropped.
    AzzeraRisultati();
}

void frmUtility::cmdPrecedente_Click() { Passo(-1); }
void frmUtility::cmdSuccessiva_Click() { Passo(+1); }
void frmUtility::cmdUltima_Click() { VaiA(Lotto::NumeroEstrazioni()); }

// ------------------------------------------------------------------ sums

void frmUtility::cmdCinquina_Click(int Index)
{
    if (Index < 1 || Index > 12) return;
    AzzeraRisultati();
    // Results are cleared and the row is highlighted before validation, so a refused cinquina
    // leaves empty lists with its row marked.
    sessione_.Usata = Index == 12 ? RigaUsata{Origine::Digitata, 12, 0} : RigaUsata{Origine::Ruota, Index, 0};
    MostraEvidenza();
    Cinquina c{};
    for (int p = 1; p <= 5; ++p)
        c[static_cast<std::size_t>(p - 1)] = Index == 12 ? Valore(txtNumero[static_cast<std::size_t>(p)]->text())
                                                         : sessione_.Ruote[static_cast<std::size_t>(Index - 1)][static_cast<std::size_t>(p - 1)];
    if (const auto errato = PrimoErrato(c)) {
        if (Index == 12) {
            MsgBox(MessaggioNumeriErrati, vbOKOnly, "Errore");
            // The position PrimoErrato returns is used here as zero-based, which is why 1 is added
            // to reach the 1-based boxes. Only the typed row gets focus, because wheel numbers
            // cannot be edited.
            txtNumero[static_cast<std::size_t>(*errato + 1)]->setFocus();
        } else {
            MsgBox(MessaggioNumeriErrati, vbExclamation, "Errore");
        }
        return;
    }
    sessione_.Cinquine = SommeRiga(c);
    MostraRighe(ui->lstOutput, sessione_.Cinquine);
    // The click reaches cmdConvergenze_Click through the constructor's connection and rebuilds the
    // convergences from the new list.
    ui->cmdConvergenze->click();
}

void frmUtility::cmdSomma_Click()
{
    AzzeraRisultati();
    const int k = Valore(ui->txtSomma->text());
    // An empty box gives 0, which is accepted as the sum 0; more than three digits gives 1000,
    // which is refused here.
    if (k > 90) {
        MsgBox(MessaggioNumeroErrato, vbExclamation, "Errore");
        ui->txtSomma->setFocus();
        return;
    }
    sessione_.Usata = {Origine::Somma, 0, k};
    MostraEvidenza();
    // The sum is applied to all eleven wheels of the shown draw.
    sessione_.Cinquine = SommeRuote(sessione_.Ruote, k);
    MostraRighe(ui->lstOutput, sessione_.Cinquine);
    ui->cmdConvergenze->click();
}

void frmUtility::cmdConvergenze_Click()
{
    // With no cinquine there is nothing to converge; the list was already emptied by
    // AzzeraRisultati.
    if (sessione_.Cinquine.empty()) return;
    sessione_.Convergenze = Convergenze(sessione_.Cinquine);
    MostraRighe(ui->lstConvergenze, sessione_.Convergenze);
}

// ------------------------------------------------------------------ reports

void frmUtility::Salva(const std::vector<std::string>& righe, const std::string& inizio, const std::string& nome)
{
    // An empty list opens no dialog at all.
    if (righe.empty()) return;
    SalvaRisultati::Richiesta r;
    r.nome = nome;
    // The title is built from the given start text, the used row and the draw date, so the file
    // names the source of the list.
    SalvaRisultati::Salva(this, r, RigheFile(Titolo(inizio, sessione_.Usata, sessione_.Data), righe));
}

void frmUtility::Stampa(const std::vector<std::string>& righe, const std::string& inizio)
{
    if (righe.empty()) return;
    const auto copie = StampaDocumento::ScegliStampante(this);
    // The printer dialog returns no value on cancel; otherwise it returns the number of copies
    // passed to Invia.
    if (!copie) return;
    StampaDocumento::Invia(DocumentoStampa(Titolo(inizio, sessione_.Usata, sessione_.Data), righe), *copie);
}

void frmUtility::cmdPrintToFile_Click() { Salva(sessione_.Convergenze, "Convergenze su cinquine ", "Convergenze_Utility"); }
void frmUtility::cmdPrintToFileCinquine_Click() { Salva(sessione_.Cinquine, "Cinquine ", "Cinquine_Utility"); }
void frmUtility::cmdStampa_Click() { Stampa(sessione_.Convergenze, "Converg. su cinquine "); }
void frmUtility::cmdStampaCinquine_Click() { Stampa(sessione_.Cinquine, "Stampa cinquine "); }

void frmUtility::cmdAiuto_Click() { Lotto::MostraAiuto(Aiuto::SezioneUtilitySomma); }
