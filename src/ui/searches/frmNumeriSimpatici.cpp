/*
 * Runs the two-number search window: a table of 90 number labels, wheel tiles, a period and three
 * result lists. Clicks on the table reach lblTabella_Click through eventFilter; each one updates
 * sessione_.Selezione, repaints the table and clears the results. cmdCalcola_Click needs exactly
 * two numbers; it reads the period and the wheels into the session and fills ListView1 and
 * ListView2. cmdTutti_Click runs the statistics of all ambi under RicercaInCorso and fills
 * ListViewTutti. While that run lasts, tuttiInCorso_ blocks clicks on the table and on that list.
 */
#include "ui/kit/ControlliNumerati.h"
#include "ui/searches/frmNumeriSimpatici.h"

#include <QDateEdit>
#include <QEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QSignalBlocker>

#include "core/app/Aiuto.h"
#include "core/app/Lotto.h"
#include "core/app/modSettaggiRestrizioni.h"
#include "core/archive/Archivi.h"
#include "core/base/Formato.h"
#include "core/base/IndiceAmbi.h"
#include "core/base/Messaggi.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/DatePeriodo.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/frmHelp.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/CMouse.h"
#include "ui/platform/Colori.h"
#include "ui_frmNumeriSimpatici.h"

using namespace Messaggi;
using Quaterna::RigaCoppia;
using Quaterna::RigaTutti;

namespace {

constexpr int Archivio = Lotto::ArchivioCostruttore;   // the archive selector this window passes

// The two looks of a number of the table (BGR): unselected and selected.
constexpr long SfondoLibero = 0xFFFFC0, TestoLibero = 0x800000;
constexpr long SfondoScelto = 0xFFFF, TestoScelto = 0xFF;

QString Q(const std::string& s) { return QString::fromStdString(s); }

const StileCella GrassettoRosso{Piattaforma::ColoreDaBGR(0xFF), true};
const StileCella GrassettoBlu{Piattaforma::ColoreDaBGR(0xFF0000), true};

// A centred column of a count shown "@@@@", sorted by its value.
template <class Riga>
ColonnaRiga<Riga> ColonnaConteggio(const QString& titolo, std::int32_t RigaCoppia::*campo)
{
    // The text comes from Quaterna::Conteggio, but sorting uses the raw value, so the column sorts
    // by number, not by text.
    return ColonnaRiga<Riga>(titolo, [campo](const Riga& r) { return Quaterna::Conteggio(r.*campo); })
        .Numero([campo](const Riga& r) { return static_cast<double>(r.*campo); })
        .Allinea(Qt::AlignCenter);
}

// The columns "Ritardo" .. "Ruota migliore" that the three lists share.
template <class Riga>
std::vector<ColonnaRiga<Riga>> ColonneStatistiche()
{
    using C = ColonnaRiga<Riga>;
    // "I.C." sorts on the number read back from its own text, and "Ruota migliore" has no numeric
    // sort.
    return {ColonnaConteggio<Riga>("Ritardo", &RigaCoppia::Ritardo),
            ColonnaConteggio<Riga>("Ritardo max.", &RigaCoppia::RitardoMassimo),
            ColonnaConteggio<Riga>("Freq.", &RigaCoppia::Frequenza),
            C("I.C.", [](const Riga& r) { return Quaterna::TestoIC(r.IC); })
                .Numero([](const Riga& r) { return NumeroDelTesto(Quaterna::TestoIC(r.IC)); })
                .Allinea(Qt::AlignCenter),
            C("Ruota migliore", [](const Riga& r) { return Quaterna::TestoRuotaMigliore(r.ConteggioMigliore, r.RuotaMigliore); })
                .Allinea(Qt::AlignCenter)};
}

// Moves the columns of b onto the end of a, in their order.
template <class Riga>
void Aggiungi(std::vector<ColonnaRiga<Riga>>& a, std::vector<ColonnaRiga<Riga>> b)
{
    for (auto& c : b) a.push_back(std::move(c));
}

} // namespace

frmNumeriSimpatici::frmNumeriSimpatici(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmNumeriSimpatici>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    // Each of the 90 labels gets a filled background, so the palette MostraTabella sets shows, and
    // this window as filter, so a left click reaches lblTabella_Click.
    for (int k = 0; k < 90; ++k) {
        auto* l = findChild<QLabel*>(QString("lblTabella_%1").arg(k));
        lblTabella[static_cast<std::size_t>(k)] = l;
        l->setToolTip("Fare click per selezionare/deselezionare un numero");
        l->setProperty(modSettaggi::ColoriPropri, true);
        l->setAutoFillBackground(true);
        l->installEventFilter(this);
    }
    // With no start index given, all twelve tiles 0..11 are used here.
    ControlliNumerati::Raccogli(this, chkRuota, "chkRuota");
    ui->cmdCalcola->setIcon(Immagini::Icona("calcola"));
    ui->cmdTutti->setIcon(Immagini::Icona("calcola"));
    ui->cmdCancella->setIcon(Immagini::Icona("annulla"));
    for (QPushButton* b : {ui->cmdStampa, ui->cmdStampaTutti}) b->setIcon(Immagini::Icona("stampa"));
    for (QPushButton* b : {ui->cmdPrintToFile, ui->cmdPrintToFileTutti}) b->setIcon(Immagini::Icona("salva"));
    ui->cmdAiuto->setIcon(Immagini::Icona("aiuto"));
    PreparaListe();

    connect(ui->cmdCalcola, &QPushButton::clicked, this, &frmNumeriSimpatici::cmdCalcola_Click);
    connect(ui->cmdTutti, &QPushButton::clicked, this, &frmNumeriSimpatici::cmdTutti_Click);
    connect(ui->cmdCancella, &QPushButton::clicked, this, &frmNumeriSimpatici::cmdCancella_Click);
    connect(ui->cmdAiuto, &QPushButton::clicked, this, &frmNumeriSimpatici::cmdAiuto_Click);
    connect(ui->cmdPrintToFile, &QPushButton::clicked, this, &frmNumeriSimpatici::cmdPrintToFile_Click);
    connect(ui->cmdPrintToFileTutti, &QPushButton::clicked, this, &frmNumeriSimpatici::cmdPrintToFileTutti_Click);
    connect(ui->cmdStampa, &QPushButton::clicked, this, &frmNumeriSimpatici::cmdStampa_Click);
    connect(ui->cmdStampaTutti, &QPushButton::clicked, this, &frmNumeriSimpatici::cmdStampaTutti_Click);
    connect(ui->ListViewTutti, &ListaNumerica::RigaCliccata, this, &frmNumeriSimpatici::ListViewTutti_ItemClick);
    // toggled also fires when a tick is set from code, so such changes also go through
    // chkRuota_Click and are saved.
    for (int i = 0; i <= 11; ++i)
        connect(chkRuota[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkRuota_Click(i); });
    Form_Load();
}

frmNumeriSimpatici::~frmNumeriSimpatici() = default;

void frmNumeriSimpatici::PreparaListe()
{
    using C1 = ColonnaRiga<RigaCoppia>;
    // ListView1 holds the paired ambi: the ambo, its pairings, the shared statistics and the
    // simultaneous delay; each header click reverses the order.
    std::vector<C1> c1{C1("Ambo", [](const RigaCoppia& r) { return Quaterna::TestoCoppia(r.A, r.B); })
                           .Stile([](const RigaCoppia&) { return GrassettoBlu; }),
                       ColonnaConteggio<RigaCoppia>("Abbinamenti", &RigaCoppia::Abbinamenti)};
    Aggiungi(c1, ColonneStatistiche<RigaCoppia>());
    c1.push_back(ColonnaConteggio<RigaCoppia>("R. simultaneo", &RigaCoppia::RSimultaneo));
    modello1_ = new ModelloRighe<RigaCoppia>(std::move(c1), this);
    ui->ListView1->ImpostaModello(modello1_);
    ui->ListView1->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());

    // ListView2 holds the single searched ambo; its "Sortite" column reads the same Abbinamenti
    // field, and it is not sortable.
    std::vector<C1> c2{C1("Ambo ricercato", [](const RigaCoppia& r) { return Quaterna::TestoAmboRicercato(r.A, r.B); })
                           .Stile([](const RigaCoppia&) { return GrassettoRosso; }),
                       ColonnaConteggio<RigaCoppia>("Sortite", &RigaCoppia::Abbinamenti)};
    Aggiungi(c2, ColonneStatistiche<RigaCoppia>());
    modello2_ = new ModelloRighe<RigaCoppia>(std::move(c2), this);
    ui->ListView2->ImpostaModello(modello2_);
    ui->ListView2->OrdinabileDaClic(false);
    // Room for the longest count it shows, so that the period stays put as it changes.
    ui->lblEstrazioniConsiderate->setMinimumWidth(
        ui->lblEstrazioniConsiderate->fontMetrics().horizontalAdvance("00000 estrazioni analizzate") + 4);

    // Widths of the general statistics in twips, as the window was designed.
    using CT = ColonnaRiga<RigaTutti>;
    // Only first rows show this cell in bold red. Sorting on it uses column 9, the hidden column,
    // so it orders by r.Numero.
    std::vector<CT> ct{CT("Ambo ricercato", [](const RigaTutti& r) { return Quaterna::TestoAmboTutti(r); })
                           .Stile([](const RigaTutti& r) { return r.Primo ? GrassettoRosso : StileCella{}; })
                           .OrdinaSu(9),
                       CT("Ambi abbinati", [](const RigaTutti& r) { return Quaterna::TestoCoppia(r.A, r.B); })
                           .Stile([](const RigaTutti&) { return GrassettoBlu; })
                           .Allinea(Qt::AlignCenter),
                       ColonnaConteggio<RigaTutti>("Abbinamenti", &RigaCoppia::Abbinamenti)};
    Aggiungi(ct, ColonneStatistiche<RigaTutti>());
    ct.push_back(ColonnaConteggio<RigaTutti>("R. simultaneo", &RigaCoppia::RSimultaneo));
    // Hidden column of the row number, padded to 5 digits and sorted as a number.
    ct.push_back(CT("", [](const RigaTutti& r) { return Formato::Zeri(r.Numero, 5); })
                     .Numero([](const RigaTutti& r) { return static_cast<double>(r.Numero); })
                     .Nascosta());
    // Nine widths for columns 0..8; the hidden column 9 gets none.
    const int larghezze[] = {1500, 1500, 1350, 880, 1320, 850, 900, 1520, 1440};
    for (std::size_t i = 0; i < std::size(larghezze); ++i) ct[i].Larghezza(Finestre::PixelDaTwips(larghezze[i]));
    modelloTutti_ = new ModelloRighe<RigaTutti>(std::move(ct), this);
    ui->ListViewTutti->ImpostaModello(modelloTutti_);
    ui->ListViewTutti->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
}

// ------------------------------------------------------------------ loading and closing

void frmNumeriSimpatici::Form_Load()
{
    // 1. the wheel tiles
    for (int i = 0; i <= 11; ++i) {
        const QPixmap normale = Immagini::Ruota(i, false), gialla = Immagini::Ruota(i, true);
        chkRuota[static_cast<std::size_t>(i)]->ImpostaImmagini(normale, gialla, normale);
    }
    // 2. the place it was left at (written back when it closes)
    // Both lists get the height the screen has to give.
    Finestre::AllungaNelloSchermo(this, 900);
    Finestre::RicordaPosizione(this, "Simpatici");
    // 3.
    modSettaggi::ApplicaColori(this);
    // 4. wheels and the saved period; the pickers set from here run no handler
    {
        QSignalBlocker b1(ui->DTPickerDa), b2(ui->DTPickerA);
        for (QDateEdit* d : {ui->DTPickerDa, ui->DTPickerA}) d->setMinimumDate(QDate(1871, 1, 7));
        modSettaggi::CaricaParametriRicerca(this, Archivio);
    }
    // 5. the abbinati ambi with the highest "Abbinamenti" first
    modello1_->sort(1, Qt::DescendingOrder);
    // 6.
    ui->cmdCancella->setToolTip("Azzera la tabella dei numeri inseriti");
    // Paints the table from the session's selection.
    MostraTabella();
}

// ------------------------------------------------------------------ the number table

bool frmNumeriSimpatici::eventFilter(QObject* o, QEvent* e)
{
    // A left release on any of the 90 labels is consumed; every other event goes to the base
    // class.
    if (e->type() == QEvent::MouseButtonRelease && static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton) {
        for (int k = 0; k < 90; ++k)
            if (o == lblTabella[static_cast<std::size_t>(k)]) {
                lblTabella_Click(k);
                return true;
            }
    }
    return QWidget::eventFilter(o, e);
}

void frmNumeriSimpatici::MostraTabella()
{
    for (int k = 0; k < 90; ++k) {
        const bool scelto = sessione_.Selezione.Selezionato(k);
        QLabel* l = lblTabella[static_cast<std::size_t>(k)];
        QPalette p = l->palette();
        // The selected look or the free look, for background and text alike.
        p.setColor(QPalette::Window, Piattaforma::ColoreDaBGR(scelto ? SfondoScelto : SfondoLibero));
        p.setColor(QPalette::WindowText, Piattaforma::ColoreDaBGR(scelto ? TestoScelto : TestoLibero));
        l->setPalette(p);
    }
}

void frmNumeriSimpatici::ContaNumeriSelezionati() { ui->lblSelezionati->setText(Q(sessione_.Selezione.Conteggio())); }

void frmNumeriSimpatici::SvuotaRisultati()
{
    // Clears only the two-number results; ListViewTutti and sessione_.Tutti are kept.
    modello1_->Svuota();
    modello2_->Svuota();
    ui->lblEstrazioniConsiderate->clear();
    ui->lblRestrizioni->clear();
    sessione_.Ricerca.reset();
}

void frmNumeriSimpatici::lblTabella_Click(int Index)
{
    // The statistics of all ambi read nothing of the table, but a click there would start the
    // two-number search's clearing under them.
    if (tuttiInCorso_) return;
    // Index is 0..89. The session decides what the click does, and the table and count are then
    // redrawn from it.
    sessione_.Selezione.Clic(Index);
    MostraTabella();
    ContaNumeriSelezionati();
    SvuotaRisultati();
}

void frmNumeriSimpatici::cmdCancella_Click()
{
    sessione_.Selezione.Cancella();
    MostraTabella();
    // cmdPrintToFile stays off until a search enables it again; cmdPrintToFileTutti is not
    // touched.
    ui->lblSelezionati->setText("0");
    SvuotaRisultati();
    ui->cmdPrintToFile->setEnabled(false);
}

// Only saves the wheel parameters; the results are not cleared.
void frmNumeriSimpatici::chkRuota_Click(int Index) { modSettaggi::SalvaParametriRicerca(this, Index); }

void frmNumeriSimpatici::cmdAiuto_Click() { Lotto::MostraAiuto(Aiuto::SezioneQuaterna); }

void frmNumeriSimpatici::ListViewTutti_ItemClick(int riga)
{
    // Ignored while the statistics run and for rows out of range.
    if (tuttiInCorso_ || riga < 0 || riga >= modelloTutti_->Righe()) return;
    const RigaTutti& r = modelloTutti_->Dato(riga);
    // A continuation row shows no ambo.
    if (!r.Primo) return;
    // Clicking Cancella clears the selection and results first, so only the row's two numbers end
    // up selected. The click on Calcola then runs with the current period and wheels.
    ui->cmdCancella->click();
    sessione_.Selezione.Seleziona(r.AmboA);
    sessione_.Selezione.Seleziona(r.AmboB);
    MostraTabella();
    ContaNumeriSelezionati();
    ui->cmdCalcola->click();
}

// ------------------------------------------------------------------ the searches

bool frmNumeriSimpatici::LeggiPeriodo()
{
    // The start on its draw or the next one, the end on its draw or the one before; the pickers
    // moved to the draws found.
    const auto periodo = DatePeriodo::Leggi(ui->DTPickerDa, ui->DTPickerA, Lotto::ArchivioGenerale, true);
    if (!periodo) return false;
    sessione_.Inizio = periodo->Inizio;
    sessione_.Fine = periodo->Fine;
    // The pickers have already moved when a reversed period is refused.
    if (sessione_.Fine < sessione_.Inizio) {
        MsgBox("Data finale minore della data iniziale !", vbExclamation);
        return false;
    }
    return true;
}

Quaterna::ParametriQuaterna frmNumeriSimpatici::LeggiParametri()
{
    std::array<bool, 12> caselle{};
    // All twelve tiles are read. The wheel list and its description go into the session along with
    // the period.
    for (std::size_t i = 0; i <= 11; ++i) caselle[i] = chkRuota[i]->isChecked();
    const auto ruote = Quaterna::LeggiRuote(caselle);
    sessione_.RuoteScelte = ruote.Ruote;
    sessione_.DescrizioneRuote = ruote.Descrizione;
    return {sessione_.Inizio, sessione_.Fine, ruote.Ruote};
}

void frmNumeriSimpatici::cmdCalcola_Click()
{
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    // Exactly two numbers: one or three are refused the same way.
    if (sessione_.Selezione.Quanti() != 2) {
        MsgBox("E' necessario selezionare due numeri !", vbExclamation);
        return;
    }
    // Cleared before the period is read, so a refusal leaves these labels empty.
    ui->lblEstrazioniConsiderate->clear();
    ui->lblRestrizioni->clear();
    if (!LeggiPeriodo()) return;
    const auto p = LeggiParametri();
    SvuotaRisultati();
    const auto [n1, n2] = sessione_.Selezione.Ambo();
    // The bar spans the draws between start and end; a period from 100 to 250 gives 0..150, and
    // the max keeps the range from going negative.
    ui->ProgressBar1->setRange(0, std::max(0, p.Fine - p.Inizio));
    // Well under a second on the whole archive: on the window's thread, no events.
    const modSettaggi::FiltroRestrizioni filtro;
    auto esito = Quaterna::CercaAmbo(Archivi::ArchivioEstrazioni().Records(), p, filtro, n1, n2);
    modello1_->Imposta(esito.Abbinati);
    // The searched ambo is shown as a list of one row.
    modello2_->Imposta({esito.Ricercato});
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
    ui->lblEstrazioniConsiderate->setText(QString::number(esito.EstrazioniAnalizzate) + " estrazioni analizzate");
    ui->lblRestrizioni->setText(Q(modSettaggi::DescriviRestrizioni(false, true)));
    ui->cmdPrintToFile->setEnabled(true);
    // Stored only after it is shown, as the search that the reports and the session read.
    sessione_.Ricerca = std::move(esito);
}

void frmNumeriSimpatici::cmdTutti_Click()
{
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    ui->lblEstrazioniConsiderate->clear();
    ui->lblRestrizioni->clear();
    if (!LeggiPeriodo()) return;
    const auto p = LeggiParametri();
    Quaterna::EsitoTutti esito;
    {
        RicercaInCorso run(this, "Statistica generale dei 4005 ambi...", ui->ProgressBar1);
        // A run that does not start returns with nothing cleared and tuttiInCorso_ untouched.
        if (!run.Avviata()) return;
        // Esc is a second Stop, seen at the next ambo.
        run.FermaConEsc();
        // While this is true, lblTabella_Click and ListViewTutti_ItemClick return at once.
        tuttiInCorso_ = true;
        modelloTutti_->Svuota();
        modelloTutti_->NonOrdinare();
        ui->ProgressBar1->setRange(0, Ambi::NumeroAmbi);
        ui->ProgressBar1->setValue(0);
        const modSettaggi::FiltroRestrizioni filtro;
        // The engine reads its own copy of the draws: one stored from another window while it
        // runs cannot move them under it.
        const std::vector<Archivi::RecordEstrazione> estrazioni = Archivi::ArchivioEstrazioni().Records();
        // Esegui hands the engine an Avanzamento for its progress and stop, and returns its
        // outcome.
        esito = run.Esegui([&](const Avanzamento& avanti) { return Quaterna::StatisticaTuttiGliAmbi(estrazioni, p, filtro, avanti); });
        // Reset inside the block, before run is destroyed, so the flag is already off whether the
        // run ended or was stopped.
        tuttiInCorso_ = false;
    }
    // The rows are shown even for a stopped run.
    modelloTutti_->Imposta(esito.Righe);
    // The run object puts a stopped run's bar back to its start: the bar ends full either way.
    ui->ProgressBar1->setRange(0, Ambi::NumeroAmbi);
    ui->ProgressBar1->setValue(Ambi::NumeroAmbi);
    ui->lblEstrazioniConsiderate->setText(QString::number(esito.AmbiAnalizzati) + " ambi analizzati su 4005");
    // Only a run that was not stopped shows the restrictions and enables cmdPrintToFile.
    if (!esito.Fermata) {
        ui->lblRestrizioni->setText(Q(modSettaggi::DescriviRestrizioni(false, true)));
        ui->cmdPrintToFile->setEnabled(true);
    }
    // The session keeps the outcome whether the run was stopped or not.
    sessione_.Tutti = std::move(esito);
}
