/*
 * Shows one draw of one of 11 wheels, computes the series derived from it and verifies that series
 * over the following draws, and runs a historical verification over a period or a summary of all
 * wheels. The draw on show is held as a record number in the end date's "Tag" property, read by
 * RecordMostrato and written by ImpostaMostrato. The session holds the wheel, the draw, its
 * series, the verification rows, the historical result and the summary, and the three list models
 * display it. CreaControlli must run before Form_Load, which sets caricamento_ so that choosing
 * the stored wheel does not save it again.
 */
#include "ui/searches/frmPuntiIncogniti.h"

#include <QComboBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>

#include "core/app/Aiuto.h"
#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/searches/VerificaStorica.h"
#include "ui/kit/DatePeriodo.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/frmHelp.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmPuntiIncogniti.h"

using namespace PuntiIncogniti;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

StileCella Cella(const Aspetto& a)
{
    StileCella s;
    // The colour is packed as 0xRRGGBB and a negative value means no colour: for example 0x1F4080
    // gives red 31, green 64 and blue 128.
    if (a.colore >= 0) s.colore = QColor((a.colore >> 16) & 0xFF, (a.colore >> 8) & 0xFF, a.colore & 0xFF);
    s.grassetto = a.grassetto;
    return s;
}

void Colora(QLabel* l, const Aspetto& a)
{
    const StileCella s = Cella(a);
    // An invalid colour gives an empty style sheet and bold follows the aspect, so a label that
    // was coloured or bold before goes back to plain.
    l->setStyleSheet(s.colore.isValid() ? QString("color: %1;").arg(s.colore.name()) : QString());
    QFont f = l->font();
    f.setBold(a.grassetto);
    l->setFont(f);
}

// Val: the number at the start of a text, 0 when none.
int Val(const QString& t)
{
    // The count is capped at 1000000 before it is narrowed to int, so a long run of digits cannot
    // overflow.
    return static_cast<int>(std::min<std::int64_t>(LeggiColpi(t.trimmed().toStdString()), 1000000));
}

// The records are addressed from 1 elsewhere in this file: record r is element r - 1.
const std::vector<Archivi::RecordEstrazione>& Archivio() { return Archivi::ArchivioEstrazioni().Records(); }

} // namespace

frmPuntiIncogniti::frmPuntiIncogniti(QWidget* owner)
    : QWidget(owner, Qt::Window), ui(std::make_unique<Ui::frmPuntiIncogniti>())
{
    setAttribute(Qt::WA_DeleteOnClose);
    CreaControlli();
    Form_Load();
}

// The historical list reads its texts from the session: it is emptied before the session
// goes, while the window's children may still be laid out.
frmPuntiIncogniti::~frmPuntiIncogniti() { storico_->Svuota(); }

void frmPuntiIncogniti::CreaControlli()
{
    ui->setupUi(this);
    // Only slots 1..11 are filled, so wheels are addressed by their own number and index 0 is not
    // set here.
    for (int i = 1; i <= 11; ++i) {
        auto* c = findChild<CasellaRuota*>(QString("chkRuota_%1").arg(i));
        c->ImpostaImmagini(Immagini::Ruota(i, false), Immagini::Ruota(i, true), Immagini::Ruota(i, false));
        connect(c, &QCheckBox::clicked, this, [this, i] { chkRuota_Click(i); });
        chkRuota[static_cast<std::size_t>(i)] = c;
    }
    // Slot 0 is null so that labels 1..5 are reached by their own number, matching the loops in
    // MostraEstrazione and IntestazioneCorrente.
    lblEstrazione = {nullptr, ui->lblEstrazione_1, ui->lblEstrazione_2, ui->lblEstrazione_3, ui->lblEstrazione_4,
                     ui->lblEstrazione_5};
    lblRisultato = {nullptr, ui->lblRisultato_1, ui->lblRisultato_2, ui->lblRisultato_3, ui->lblRisultato_4,
                    ui->lblRisultato_5};
    optVerificaTutte = {ui->optVerificaTutte_0, ui->optVerificaTutte_1};
    cmdPrintToFile = {ui->cmdPrintToFile_0, ui->cmdPrintToFile_1};
    cmdStampaRisultati = {ui->cmdStampaRisultati_0, ui->cmdStampaRisultati_1};
    ui->cmdOkData->setIcon(Immagini::Icona("ok"));
    ui->cmdAiuto->setIcon(Immagini::Icona("aiuto"));
    // Button 0 of each pair reports the verification of the shown draw and button 1 reports the
    // historical list, as the Index tests in the two report slots show.
    for (int i = 0; i < 2; ++i) {
        cmdPrintToFile[static_cast<std::size_t>(i)]->setIcon(Immagini::Icona("salva"));
        cmdStampaRisultati[static_cast<std::size_t>(i)]->setIcon(Immagini::Icona("stampa"));
        connect(cmdPrintToFile[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdPrintToFile_Click(i); });
        connect(cmdStampaRisultati[static_cast<std::size_t>(i)], &QPushButton::clicked, this,
                [this, i] { cmdStampaRisultati_Click(i); });
    }
    modSettaggi::FiltraCifre(ui->txtNumeroVolte);

    std::vector<ColonnaRiga<RigaVerifica>> cv;
    // Each column reads its text and its style from the row's own cells, and only the column
    // VColpo is left-aligned.
    for (int c = 0; c < ColonneVerifica; ++c)
        cv.push_back(ColonnaRiga<RigaVerifica>(TitoliVerifica[static_cast<std::size_t>(c)],
                                               [c](const RigaVerifica& r) { return r.celle[static_cast<std::size_t>(c)]; })
                         .Allinea(c == VColpo ? Qt::AlignLeft : Qt::AlignHCenter)
                         .Stile([c](const RigaVerifica& r) { return Cella(r.aspetto[static_cast<std::size_t>(c)]); }));
    numeri_ = new ModelloRighe<RigaVerifica>(std::move(cv), this);
    ui->ListViewNumeri->OrdinabileDaClic(false);
    ui->ListViewNumeri->ImpostaModello(numeri_);

    std::vector<ColonnaRiga<RigaStorico>> cs;
    for (int c = 0; c < ColonneStorico; ++c)
        cs.push_back(ColonnaRiga<RigaStorico>(TitoliStorico[static_cast<std::size_t>(c)],
                                              [this, c](const RigaStorico& r) { return sessione_.storico.Testo(r, c); })
                         .Allinea(c == SData ? Qt::AlignLeft : Qt::AlignHCenter)
                         .Stile([this, c](const RigaStorico& r) { return Cella(sessione_.storico.Stile(r, c)); }));
    storico_ = new ModelloRighe<RigaStorico>(std::move(cs), this);
    ui->ListViewStorico->OrdinabileDaClic(false);
    ui->ListViewStorico->ImpostaModello(storico_);
    connect(ui->ListViewStorico, &ListaNumerica::RigaCliccata, this, &frmPuntiIncogniti::ListViewStorico_ItemClick);

    using CR = ColonnaRiga<RigaRiepilogo>;
    // The wheel's initials are bold, in red for the best wheel and in dark blue for the others.
    riepilogo_ = new ModelloRighe<RigaRiepilogo>(
        {CR("Ruota", [](const RigaRiepilogo& r) { return std::string(Sigle[static_cast<std::size_t>(r.ruota)]); })
             .Stile([](const RigaRiepilogo& r) { return Cella({r.migliore ? Rosso : BluScuro, true}); }),
         CR("Risultati", [](const RigaRiepilogo& r) { return r.descrizione; })},
        this);
    ui->ListViewRiepilogo->OrdinabileDaClic(false);
    ui->ListViewRiepilogo->ImpostaModello(riepilogo_);
    ui->ListViewRiepilogo->header()->setStretchLastSection(true);
    // It stays hidden until a summary of all wheels takes the historical list's place.
    ui->ListViewRiepilogo->hide();

    connect(ui->cmdDataPrec, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdDataPrec_Click);
    connect(ui->cmdDataSucc, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdDataSucc_Click);
    connect(ui->cmdUltima, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdUltima_Click);
    connect(ui->cmdOkData, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdOkData_Click);
    // Only a date changed by hand enables OK: ImpostaMostrato blocks this signal when it sets the
    // date itself.
    connect(ui->DTPickerA, &QDateEdit::dateChanged, this, [this] { ui->cmdOkData->setEnabled(true); });
    connect(ui->cmdCalcola, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdCalcola_Click);
    connect(ui->cmdCalcolaTutte, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdCalcolaTutte_Click);
    connect(ui->cmdAiuto, &QPushButton::clicked, this, &frmPuntiIncogniti::cmdAiuto_Click);
}

// ------------------------------------------------------------------ loading

void frmPuntiIncogniti::Form_Load()
{
    // While this flag is set, SceltaRuota ticks exactly one box and does not save the choice.
    caricamento_ = true;
    modSettaggi::CaricaParametriRicercaRuota(this, Lotto::ArchivioPrecursori, true);
    // The stored wheel (the last one ticked; Bari when none is).
    int scelta = 1;
    // When several boxes come back ticked, the last one wins: with 3 and 7 ticked, wheel 7 is
    // chosen.
    for (int i = 1; i <= 11; ++i)
        if (chkRuota[static_cast<std::size_t>(i)]->isChecked()) scelta = i;
    SceltaRuota(scelta);
    caricamento_ = false;
    modSettaggi::ApplicaColori(this);
    Finestre::RicordaPosizione(this, "PuntiIncogniti");
    ui->DTPickerDa->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(3914)));
    // If no draw is found for the end date, the Tag keeps its earlier value (0 when none), and
    // MostraEstrazione then ignores record 0.
    if (const auto r = DatePeriodo::Estrazione(ui->DTPickerA, Lotto::ModoCorrente(), Lotto::ArchivioGenerale, false))
        ImpostaMostrato(*r);
    MostraEstrazione(RecordMostrato());
    // Index 1 is sorte 2, because LeggiOpzioniStorica adds one to the index.
    ui->cboSorte->setCurrentIndex(1);
}

// A missing or non-numeric Tag reads as record 0.
std::int32_t frmPuntiIncogniti::RecordMostrato() const { return ui->DTPickerA->property("Tag").toString().toInt(); }

void frmPuntiIncogniti::ImpostaMostrato(std::int32_t record)
{
    ui->DTPickerA->setProperty("Tag", QString::number(record));
    const QSignalBlocker b(ui->DTPickerA);
    ui->DTPickerA->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(record)));
}

// ------------------------------------------------------------------ wheel boxes

void frmPuntiIncogniti::chkRuota_Click(int Index) { SceltaRuota(Index); }

void frmPuntiIncogniti::SceltaRuota(int i)
{
    // An index outside 1..11 changes nothing.
    if (i < 1 || i > 11) return;
    if (caricamento_) {
        for (int w = 1; w <= 11; ++w) chkRuota[static_cast<std::size_t>(w)]->setChecked(w == i);
    } else {
        modSettaggi::SalvaParametriRicercaRuota(this, i, Lotto::ArchivioPrecursori);
        chkRuota[static_cast<std::size_t>(i)]->setChecked(true);
    }
    sessione_.ruotaScelta = i;
    // A new wheel makes everything tied to the old one stale: the historical list, its description
    // and the verification are emptied, and the draw is shown again for the new wheel.
    SvuotaStorico();
    ui->lblDescrizione->setText("");
    MostraEstrazione(RecordMostrato());
    AzzeraRisultati();
    cmdOkData_Click();
}

// ------------------------------------------------------------------ the shown draw

void frmPuntiIncogniti::AzzeraRisultati()
{
    sessione_.verifica.clear();
    numeri_->Svuota();
}

void frmPuntiIncogniti::MostraEstrazione(std::int32_t record)
{
    // Does nothing while a summary of all wheels is running.
    if (sessione_.riepilogoInCorso) return;
    const auto& a = Archivio();
    if (record < 1 || record > static_cast<std::int32_t>(a.size())) return;
    sessione_.estrazione = a[static_cast<std::size_t>(record - 1)];
    sessione_.mostrata = PuntiIncogniti::MostraEstrazione(sessione_.estrazione, sessione_.ruotaScelta);
    const auto& m = sessione_.mostrata;
    // In the serie array, element 0 is the projection, elements 1..5 are the series shown with
    // their aspects, element 6 is the sum of the draw and element 7 is the unknown sum.
    for (std::size_t i = 1; i <= 5; ++i) lblEstrazione[i]->setText(QString::number(m.estratti[i - 1]));
    ui->lblSommaIgnotaPreCalcolo->setText(QString::number(m.sommaIgnotaPreCalcolo));
    ui->lblProiezione->setText(QString::number(m.serie[0]));
    for (std::size_t i = 1; i <= 5; ++i) {
        lblRisultato[i]->setText(QString::number(m.serie[i]));
        Colora(lblRisultato[i], m.aspettoSerie[i - 1]);
    }
    ui->lblSommaEstrazione->setText(QString::number(m.serie[6]));
    ui->lblSommaIgnota->setText(QString::number(m.serie[7]));
    VerificaSerie();
}

void frmPuntiIncogniti::VerificaSerie()
{
    OpzioniVerificaSerie o;
    // The values are read back from the labels, so the verification uses exactly what is on
    // screen, and a blank label counts as 0.
    for (std::size_t i = 1; i <= 5; ++i) o.serie[i - 1] = Val(lblRisultato[i]->text());
    o.sommaEstratti = Val(ui->lblSommaEstrazione->text());
    o.sommaIgnota = Val(ui->lblSommaIgnota->text());
    o.record = RecordMostrato();
    o.colpi = LeggiColpi(ui->txtNumeroVolte->text().toStdString());
    o.ruota = sessione_.ruotaScelta;
    auto esito = PuntiIncogniti::VerificaSerie(Archivio(), o);
    // When there is nothing to do, the earlier rows stay. A refusal is shown, the focus goes back
    // to the count box, and nothing is replaced.
    if (esito.nienteDaFare) return;
    if (!esito.rifiuto.empty()) {
        Messaggi::MsgBox(esito.rifiuto, Messaggi::vbInformation);
        ui->txtNumeroVolte->setFocus();
        return;
    }
    sessione_.verifica = esito.righe;
    numeri_->Imposta(std::move(esito.righe));
}

void frmPuntiIncogniti::cmdDataPrec_Click()
{
    const std::int32_t r = RecordMostrato();
    // At the first record the button does nothing, and likewise Next does nothing at the last.
    if (r <= 1) return;
    // The Tag is set first, because the reports and a later verification read the record from it.
    // The old results are then cleared before the new draw is verified.
    ImpostaMostrato(r - 1);
    AzzeraRisultati();
    MostraEstrazione(r - 1);
}

void frmPuntiIncogniti::cmdDataSucc_Click()
{
    const std::int32_t r = RecordMostrato();
    if (r >= Lotto::NumeroEstrazioni()) return;
    ImpostaMostrato(r + 1);
    AzzeraRisultati();
    MostraEstrazione(r + 1);
}

void frmPuntiIncogniti::cmdUltima_Click()
{
    const std::int32_t n = Lotto::NumeroEstrazioni();
    ImpostaMostrato(n);
    AzzeraRisultati();
    MostraEstrazione(n);
}

void frmPuntiIncogniti::cmdOkData_Click()
{
    // The results are not cleared here: VerificaSerie replaces them only when it produces rows.
    const auto trovata = DatePeriodo::Estrazione(ui->DTPickerA, Lotto::ModoCorrente(), Lotto::ArchivioGenerale, false);
    if (!trovata) return;
    const std::int32_t r = *trovata;
    ImpostaMostrato(r);
    MostraEstrazione(r);
}

void frmPuntiIncogniti::ListViewStorico_ItemClick(int riga)
{
    // With sorte set to "sums on all wheels", a click on a row only empties the verification of
    // the shown draw.
    if (ui->cboSorte->currentIndex() == SorteSommeATutte - 1) {
        AzzeraRisultati();
        return;
    }
    if (riga < 0 || riga >= storico_->Righe()) return;
    // The row's date column is turned back into a date, and text that does not parse ends the
    // click.
    const QDate d = modSettaggi::DataQt(sessione_.storico.Testo(storico_->Dato(riga), SData));
    if (!d.isValid()) return;
    // Setting the date enables OK through dateChanged, and cmdOkData_Click then looks up the draw
    // for that date.
    ui->DTPickerA->setDate(d);
    cmdOkData_Click();
}

void frmPuntiIncogniti::cmdAiuto_Click() { Lotto::MostraAiuto(Aiuto::SezionePuntiIncogniti); }

// ------------------------------------------------------------------ historical verification

bool frmPuntiIncogniti::LeggiOpzioniStorica(OpzioniStorica& o)
{
    // Both dates in the lookup mode the program was left in.
    const auto inizio = DatePeriodo::Estrazione(ui->DTPickerDa, Lotto::ModoCorrente(), Lotto::ArchivioGenerale, false);
    if (!inizio) return false;
    o.inizio = *inizio;
    const auto fine = DatePeriodo::Estrazione(ui->DTPickerA, Lotto::ModoCorrente(), Lotto::ArchivioGenerale, false);
    if (!fine) return false;
    o.fine = *fine;
    o.colpi = LeggiColpi(ui->txtNumeroVolte->text().toStdString());
    o.sorte = ui->cboSorte->currentIndex() + 1;
    // The first option asks for the first win only, so "all wins" is its opposite.
    o.tutteLeVincite = !optVerificaTutte[0]->isChecked();
    o.ruota = sessione_.ruotaScelta;
    // A refusal carries its own text, style and title, and it says whether the count box is the
    // field to correct.
    if (const auto rifiuto = ControllaStorica(o)) {
        Messaggi::MsgBox(rifiuto->testo, rifiuto->stile, rifiuto->titolo);
        if (rifiuto->focusColpi) ui->txtNumeroVolte->setFocus();
        return false;
    }
    return true;
}

void frmPuntiIncogniti::SvuotaStorico()
{
    // The model is emptied before the session's result is reset, because its columns read texts
    // from that result.
    storico_->Svuota();
    sessione_.storico = {};
}

void frmPuntiIncogniti::MostraStorico(RisultatoStorica r)
{
    // The rows are moved out first, so the model owns the rows and the session keeps the rest of
    // the result. The session is set before Imposta, so the columns find their texts when the
    // model is filled.
    std::vector<RigaStorico> righe = std::move(r.righe);
    sessione_.storico = std::move(r);
    storico_->Imposta(std::move(righe));
}

void frmPuntiIncogniti::cmdCalcola_Click()
{
    OpzioniStorica o;
    if (!LeggiOpzioniStorica(o)) return;
    // The maximum is at least the start, so an end before the start gives an empty range rather
    // than an inverted one.
    ui->ProgressBar1->setRange(o.inizio, std::max(o.inizio, o.fine));
    SvuotaStorico();
    MostraRiepilogo(false);
    const bool sommeATutte = o.sorte == SorteSommeATutte;
    // For sums on all wheels the column shows the wheel instead of E, and the two columns are
    // resized to match.
    storico_->ImpostaTitolo(SE, sommeATutte ? "Ruota" : "E");
    ui->ListViewStorico->setColumnWidth(SEs, Finestre::PixelDaTwips(sommeATutte ? 500 : 750));
    ui->ListViewStorico->setColumnWidth(SAs, Finestre::PixelDaTwips(sommeATutte ? 850 : 600));
    RisultatoStorica r = VerificaStorica(Archivio(), o);
    ui->lblDescrizione->setText(Q(r.descrizione));
    // An empty tag leaves the previous Tag in place.
    if (!r.tag.empty()) ui->lblDescrizione->setProperty("Tag", Q(r.tag));
    MostraStorico(std::move(r));
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
}

void frmPuntiIncogniti::cmdCalcolaTutte_Click()
{
    OpzioniStorica o;
    if (!LeggiOpzioniStorica(o)) return;
    // The flag keeps MostraEstrazione idle while the wheel-by-wheel runs take place.
    sessione_.riepilogoInCorso = true;
    MostraRiepilogo(true);
    // The bar's range has one step for each of the 11 wheels.
    ui->ProgressBar1->setRange(0, 11);
    sessione_.riepilogo = RiepilogoRuote(Archivio(), o);
    riepilogo_->Imposta(sessione_.riepilogo);
    // What the runs wheel by wheel leave behind: the kept wheel chosen and stored again, the
    // historical list, its description and the verification of the shown draw emptied.
    SvuotaStorico();
    ui->lblDescrizione->setText("");
    ui->lblDescrizione->setProperty("Tag", QString());
    AzzeraRisultati();
    // The kept wheel is stored again, since the summary leaves it as the selected wheel.
    modSettaggi::SalvaParametriRicercaRuota(this, sessione_.ruotaScelta, Lotto::ArchivioPrecursori);
    ui->ProgressBar1->setValue(11);
    sessione_.riepilogoInCorso = false;
}

// The summary of all wheels and the historical list share their place. The historical
// reports are of the historical list: while the summary stands in its place they are off,
// rather than answering that there is nothing to report under a full list.
void frmPuntiIncogniti::MostraRiepilogo(bool riepilogo)
{
    ui->ListViewRiepilogo->setVisible(riepilogo);
    ui->ListViewStorico->setVisible(!riepilogo);
    // Only the historical buttons (index 1) are switched off, and the buttons of the shown draw
    // stay usable.
    cmdPrintToFile[1]->setEnabled(!riepilogo);
    cmdStampaRisultati[1]->setEnabled(!riepilogo);
}

// ------------------------------------------------------------------ reports

IntestazioneVerifica frmPuntiIncogniti::IntestazioneCorrente() const
{
    IntestazioneVerifica i;
    i.ruota = sessione_.ruotaScelta;
    i.data = modSettaggi::TestoData(ui->DTPickerA->date());
    for (std::size_t k = 0; k < 5; ++k) {
        // The heading is taken from the labels' texts, so it matches what is on screen.
        i.estratti[k] = lblEstrazione[k + 1]->text().toStdString();
        i.serie[k] = lblRisultato[k + 1]->text().toStdString();
    }
    i.sommaEstratti = ui->lblSommaEstrazione->text().toStdString();
    i.sommaIgnota = ui->lblSommaIgnota->text().toStdString();
    i.proiezione = ui->lblProiezione->text().toStdString();
    return i;
}

IntestazioneStorico frmPuntiIncogniti::IntestazioneStorica() const
{
    IntestazioneStorico i;
    i.ruota = sessione_.ruotaScelta;
    i.dal = modSettaggi::TestoData(ui->DTPickerDa->date());
    i.al = modSettaggi::TestoData(ui->DTPickerA->date());
    i.sorte = ui->cboSorte->currentText().toStdString();
    i.sommeATutte = ui->cboSorte->currentIndex() == SorteSommeATutte - 1;
    i.soloPrimaVincita = optVerificaTutte[0]->isChecked();
    i.colpi = ui->txtNumeroVolte->text().toStdString();
    i.descrizione = ui->lblDescrizione->text().toStdString();
    return i;
}

void frmPuntiIncogniti::cmdPrintToFile_Click(int Index)
{
    const bool storica = Index == 1;
    // The historical report needs rows in the list, and the report of the shown draw needs rows in
    // the session's verification.
    if (storica ? storico_->Righe() == 0 : sessione_.verifica.empty()) {
        Messaggi::MsgBox(MessaggioNienteDaEsportare);
        return;
    }
    SalvaRisultati::Richiesta richiesta;
    richiesta.filtro = FiltroRapporti;
    richiesta.nome = NomeFileRapporto(sessione_.ruotaScelta);
    SalvaRisultati::Salvataggio s(richiesta);
    // A cancelled file choice ends the export without writing anything.
    if (!s.Scegli(this)) return;
    std::vector<CelleVerifica> celle;
    // The cells are collected in both cases, but only the report of the shown draw uses them.
    for (const auto& r : sessione_.verifica) celle.push_back(r.celle);
    // The historical report takes the values held in the list's model together with the session's
    // result, which supplies their texts.
    s.ScriviRighe(storica ? RapportoFile(IntestazioneStorica(), sessione_.storico, storico_->Valori())
                          : RapportoFile(IntestazioneCorrente(), celle));
}

void frmPuntiIncogniti::cmdStampaRisultati_Click(int Index)
{
    const bool storica = Index == 1;
    if (storica ? storico_->Righe() == 0 : sessione_.verifica.empty()) {
        Messaggi::MsgBox(MessaggioNienteDaStampare);
        return;
    }
    const auto copie = StampaDocumento::ScegliStampante(this);
    if (!copie) return;
    std::vector<CelleVerifica> celle;
    // As in the export, the cells serve only the report of the shown draw.
    for (const auto& r : sessione_.verifica) celle.push_back(r.celle);
    StampaDocumento::Invia(storica ? RapportoStampa(IntestazioneStorica(), sessione_.storico, storico_->Valori())
                                   : RapportoStampa(IntestazioneCorrente(), celle),
                           *copie);
}
