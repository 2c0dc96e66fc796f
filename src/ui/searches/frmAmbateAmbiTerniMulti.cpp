/*
 * Runs the multi-wheel search window. The constructor gathers the numbered wheel tiles and labels,
 * builds the two list models and wires each control to its handler; Form_Load then restores the
 * saved wheel and date. Each handler that changes the draw, wheel or type looks up the start
 * picker's draw through Cerca, redraws the numbers and formations with MostraEstrazione, then
 * clears the results with AzzeraRisultati. cmdCalcola_Click fills the result list and keeps it in
 * mostrata_ for the reports. A result row opens its detail, and a detail row reruns the search on
 * its draw while azzeraDettaglio_ keeps that detail shown.
 */
#include "ui/kit/ControlliNumerati.h"
#include "ui/searches/frmAmbateAmbiTerniMulti.h"

#include <QComboBox>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/app/Aiuto.h"
#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "ui/kit/DatePeriodo.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/SalvaRisultati.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/frmHelp.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmAmbateAmbiTerniMulti.h"

using namespace Multiruota;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Draw records indexed from 0, so draw number r is read at r - 1, as MostraEstrazione and
// cmdCalcola_Click do.
const Archivio& Estrazioni() { return Archivi::ArchivioEstrazioni().Records(); }

// The number a digits box holds; an empty box is 0.
int ValoreCasella(const QLineEdit* t)
{
    // Any text toInt refuses, including a number too large for int, also gives 0, which LeggiVolte
    // then refuses as below 1.
    bool ok = false;
    const int v = t->text().toInt(&ok);
    return ok ? v : 0;
}

// Blu marks the formation column, VerdeScuro the dates of dated rows, and Rosso and Verde the
// marked cells.
const QColor Blu(0, 0, 255);
const QColor VerdeScuro(0, 64, 0);
const QColor Rosso(255, 0, 0);
const QColor Verde(0, 192, 0);

// The colour of the marked cells of a detail row: red on the chosen wheel, green on a hit.
StileCella StileNumeri(const RigaNumeri& r, bool evidenziato)
{
    // An unmarked cell keeps the default style; a marked cell of a Sortita row is bold green, and
    // a marked cell of any other kind is bold red.
    if (!evidenziato) return {};
    return {r.genere == GenereRiga::Sortita ? Verde : Rosso, true};
}

// Only rows of these three kinds carry a draw date: their date cell is dark green and their wheel
// cell is coloured through StileNumeri.
bool ConData(const RigaNumeri& r)
{
    return r.genere == GenereRiga::Occorrenza || r.genere == GenereRiga::Sortita || r.genere == GenereRiga::NonSfaldata;
}

} // namespace

frmAmbateAmbiTerniMulti::frmAmbateAmbiTerniMulti(QWidget* owner)
    : QWidget(owner), ui(std::make_unique<Ui::frmAmbateAmbiTerniMulti>())
{
    // The form's children must exist before the numbered controls are gathered. Slot 0 of each
    // array stays unused here: wheels run 1..11, numbers 1..5 and formations 1..10.
    ui->setupUi(this);
    // Makes the widget a top-level window of its own even though it has an owner.
    setWindowFlag(Qt::Window, true);
    ControlliNumerati::Raccogli(this, chkRuota, "chkRuota", 1);
    ControlliNumerati::Raccogli(this, lblNumero, "lblNumero", 1);
    ControlliNumerati::Raccogli(this, lblFormazione, "lblFormazione", 1);
    {
        // The blocker keeps the filling and the reset to -1 from calling cboTipoRicerca_Click
        // before the lists and the session are ready; Form_Load later picks index 0, and that does
        // run the handler.
        QSignalBlocker b(ui->cboTipoRicerca);
        for (const auto& t : Tipi) ui->cboTipoRicerca->addItem(t.testo);
        ui->cboTipoRicerca->setCurrentIndex(-1);
    }
    PreparaListe();

    connect(ui->cboTipoRicerca, &QComboBox::currentIndexChanged, this, [this] { cboTipoRicerca_Click(); });
    for (int i = 1; i <= 11; ++i)
        connect(chkRuota[static_cast<std::size_t>(i)], &QCheckBox::clicked, this, [this, i] { chkRuota_Click(i); });
    // Index 0 of the date buttons acts on DTPickerA, the draw searched; index 1 acts on
    // DTPickerAl, the reference of the not-yet-hit list (see Picker).
    connect(ui->cmdDataPrec_0, &QPushButton::clicked, this, [this] { cmdDataPrec_Click(0); });
    connect(ui->cmdDataPrec_1, &QPushButton::clicked, this, [this] { cmdDataPrec_Click(1); });
    connect(ui->cmdDataSucc_0, &QPushButton::clicked, this, [this] { cmdDataSucc_Click(0); });
    connect(ui->cmdDataSucc_1, &QPushButton::clicked, this, [this] { cmdDataSucc_Click(1); });
    connect(ui->cmdUltima_0, &QPushButton::clicked, this, [this] { cmdUltima_Click(0); });
    connect(ui->cmdUltima_1, &QPushButton::clicked, this, [this] { cmdUltima_Click(1); });
    connect(ui->cmdCalcola, &QPushButton::clicked, this, &frmAmbateAmbiTerniMulti::cmdCalcola_Click);
    connect(ui->cmdNonSfaldate, &QPushButton::clicked, this, &frmAmbateAmbiTerniMulti::cmdNonSfaldate_Click);
    connect(ui->cmdPrintToFile, &QPushButton::clicked, this, &frmAmbateAmbiTerniMulti::cmdPrintToFile_Click);
    connect(ui->cmdStampaRisultati_0, &QPushButton::clicked, this, [this] { cmdStampaRisultati_Click(0); });
    connect(ui->cmdAiuto, &QPushButton::clicked, this, &frmAmbateAmbiTerniMulti::cmdAiuto_Click);
    connect(ui->optCalcolo_0, &QRadioButton::clicked, this, [this] { optCalcolo_Click(0); });
    connect(ui->optCalcolo_1, &QRadioButton::clicked, this, [this] { optCalcolo_Click(1); });
    connect(ui->ListView1, &ListaNumerica::RigaCliccata, this, &frmAmbateAmbiTerniMulti::ListView1_ItemClick);
    connect(ui->ListViewNumeri, &ListaNumerica::RigaCliccata, this, &frmAmbateAmbiTerniMulti::ListViewNumeri_ItemClick);

    // Digits only; a key in the occurrences box, and a text pasted into it, clears the results;
    // entering the draws box clears them too.
    modSettaggi::FiltraCifre(ui->txtVolte);
    modSettaggi::FiltraCifre(ui->txtEstrazioni);
    // These filters pass the key presses of txtVolte and the focus-in of txtEstrazioni to
    // eventFilter.
    ui->txtVolte->installEventFilter(this);
    ui->txtEstrazioni->installEventFilter(this);
    // textEdited covers user edits that come with no key press, such as a paste; setText from code
    // does not fire it.
    connect(ui->txtVolte, &QLineEdit::textEdited, this, [this] { AzzeraRisultati(); });

    // Runs after every connection, so selecting the first search type in Form_Load goes through
    // cboTipoRicerca_Click.
    Form_Load();
}

frmAmbateAmbiTerniMulti::~frmAmbateAmbiTerniMulti() = default;

void frmAmbateAmbiTerniMulti::PreparaListe()
{
    // Converts the designed widths: 0 stays 0, and any non-zero width is kept at 1 pixel or more,
    // so it never rounds down to 0.
    auto twips = [](int t) { return t == 0 ? 0 : std::max(1, Finestre::PixelDaTwips(t)); };

    using CR = ColonnaRiga<RigaRicerca>;
    std::vector<CR> colonne;
    colonne.push_back(CR("Ambata", [](const RigaRicerca& r) { return r.testo; })
                          .Larghezza(twips(2117))
                          .Stile([](const RigaRicerca&) { return StileCella{Blu, true}; }));
    // Ten wheel columns, with j counted from 1 so that column j reads sottoVoci[j - 1]. A row with
    // fewer entries shows empty text there. Columns 7 to 10 get width 0.
    for (std::size_t j = 1; j <= 10; ++j) {
        auto voce = [j](const RigaRicerca& r) { return j <= r.sottoVoci.size() ? r.sottoVoci[j - 1] : std::string(); };
        colonne.push_back(CR(QString("%1' Ruota").arg(j), voce).Larghezza(twips(j <= 6 ? 2117 : 0)));
    }
    risultati_ = new ModelloRighe<RigaRicerca>(std::move(colonne), this);
    ui->ListView1->ImpostaModello(risultati_);

    using CN = ColonnaRiga<RigaNumeri>;
    // Each detail column reads r.testi at its own index. Columns 1..6 (the five numbers and the
    // delay) are centred, and "Est" gets width 0.
    const char* titoli[] = {"Data", "1°", "2°", "3°", "4°", "5°", "Rit.", "Ruota", "Est", "P"};
    const int larghezze[] = {2028, 794, 794, 794, 794, 794, 1235, 1323, 0, 829};
    std::vector<CN> cn;
    for (std::size_t c = 0; c < 10; ++c) {
        cn.push_back(CN(titoli[c], [c](const RigaNumeri& r) { return r.testi[c]; }).Larghezza(twips(larghezze[c])));
        if (c >= 1 && c <= 6) cn.back().Allinea(Qt::AlignCenter);
    }
    cn[0].Stile([](const RigaNumeri& r) { return ConData(r) ? StileCella{VerdeScuro, false} : StileCella{}; });
    // Number cell p + 1 is coloured only when evidenziati[p] marks it.
    for (std::size_t p = 0; p < 5; ++p)
        cn[p + 1].Stile([p](const RigaNumeri& r) { return StileNumeri(r, r.evidenziati[p]); });
    // The "Ruota" column is marked on every dated row; the "P" column below is plain red on
    // Occorrenza rows only.
    cn[7].Stile([](const RigaNumeri& r) { return StileNumeri(r, ConData(r)); });
    cn[9].Stile([](const RigaNumeri& r) {
        return r.genere == GenereRiga::Occorrenza ? StileCella{Rosso, false} : StileCella{};
    });
    numeri_ = new ModelloRighe<RigaNumeri>(std::move(cn), this);
    ui->ListViewNumeri->ImpostaModello(numeri_);
    // The detail keeps the order the engine gave it; header clicks do not sort it.
    ui->ListViewNumeri->OrdinabileDaClic(false);
    ui->ListViewNumeri->setToolTip("Lista risultati");
}

// ------------------------------------------------------------------ opening

void frmAmbateAmbiTerniMulti::Form_Load()
{
    // 1. the wheel tiles
    for (int w = 1; w <= 11; ++w) {
        const QPixmap normale = Immagini::Ruota(w, false), gialla = Immagini::Ruota(w, true);
        chkRuota[static_cast<std::size_t>(w)]->ImpostaImmagini(normale, gialla, normale);
    }
    // 2. the saved wheel and the end of the search period; one wheel only, Bari when the
    // setting names none of them (the last one when it names several).
    {
        QSignalBlocker b(ui->DTPickerA);
        modSettaggi::CaricaParametriRicercaRuota(this, Lotto::ArchivioGenerale, true);
    }
    // Keeps the highest-numbered ticked wheel, or 1 when none is ticked: saved ticks on 3 and 7
    // give 7.
    int scelta = 1;
    for (int w = 1; w <= 11; ++w)
        if (chkRuota[static_cast<std::size_t>(w)]->isChecked()) scelta = w;
    for (int w = 1; w <= 11; ++w) {
        QSignalBlocker b(chkRuota[static_cast<std::size_t>(w)]);
        chkRuota[static_cast<std::size_t>(w)]->setChecked(w == scelta);
    }
    // Set before step 5, because the type selection there shows the draw for this wheel.
    sessione_.RuotaScelta = scelta;
    // 3.
    modSettaggi::ApplicaColori(this);
    // 4.
    Finestre::RicordaPosizione(this, "AmbateAmbiTerni");
    // 5.
    ui->cboTipoRicerca->setCurrentIndex(0);
    // 6.
    if (auto r = Cerca(ui->DTPickerA)) MostraEstrazione(*r);
    // 7.
    QSignalBlocker b(ui->DTPickerAl);
    ui->DTPickerAl->setMinimumDate(ui->DTPickerA->minimumDate());
    ui->DTPickerAl->setDate(ui->DTPickerA->date());
}

// ------------------------------------------------------------------ the shown draw

Tipo frmAmbateAmbiTerniMulti::TipoScelto() const
{
    // The clamp maps the -1 of an empty selection, or any index past 3, onto a valid Tipo.
    return static_cast<Tipo>(std::clamp(ui->cboTipoRicerca->currentIndex(), 0, 3));
}

std::optional<std::int32_t> frmAmbateAmbiTerniMulti::Cerca(QDateEdit* picker)
{
    return DatePeriodo::Estrazione(picker, Lotto::ModoCorrente(), Lotto::ArchivioGenerale, false);
}

void frmAmbateAmbiTerniMulti::MostraEstrazione(std::int32_t record)
{
    // Draw numbers start at 1; one outside 1..NumeroEstrazioni shows nothing.
    if (record < 1 || record > Lotto::NumeroEstrazioni()) return;
    const Tipo t = TipoScelto();
    const auto vista = sessione_.MostraEstrazione(Estrazioni()[static_cast<std::size_t>(record - 1)], t);
    for (std::size_t p = 0; p < 5; ++p) lblNumero[p + 1]->setText(Q(vista.numeri[p]));
    // When the view says no formations were built, the formation labels, the column title and the
    // bar maximum keep their earlier values.
    if (!vista.formazioniCostruite) return;
    for (std::size_t k = 0; k < 10; ++k) lblFormazione[k + 1]->setText(Q(vista.formazioni[k]));
    risultati_->ImpostaTitolo(0, Descrizione(t).colonna);
    ui->ProgressBar1->setMaximum(Descrizione(t).formazioni);
}

void frmAmbateAmbiTerniMulti::AzzeraRisultati()
{
    // Resetting mostrata_ makes both reports refuse until the next search. The detail list is
    // emptied only while azzeraDettaglio_ is true; it starts false and is first set true at the
    // end of ListViewNumeri_ItemClick.
    risultati_->Svuota();
    mostrata_.reset();
    if (azzeraDettaglio_) numeri_->Svuota();
    ui->lblRuotaMigliore->setText("");
}

void frmAmbateAmbiTerniMulti::cboTipoRicerca_Click()
{
    const auto r = Cerca(ui->DTPickerA);
    // A start date with no draw leaves the earlier formations and results on screen.
    if (!r) return;
    MostraEstrazione(*r);
    AzzeraRisultati();
}

void frmAmbateAmbiTerniMulti::chkRuota_Click(int Index)
{
    // Index is the wheel number 1..11; it is saved before it becomes the session's wheel.
    modSettaggi::SalvaParametriRicercaRuota(this, Index, Lotto::ArchivioGenerale);
    sessione_.RuotaScelta = Index;
    const auto r = Cerca(ui->DTPickerA);
    if (!r) return;
    MostraEstrazione(*r);
    AzzeraRisultati();
}

// ------------------------------------------------------------------ date steps

QDateEdit* frmAmbateAmbiTerniMulti::Picker(int Index) const { return Index == 0 ? ui->DTPickerA : ui->DTPickerAl; }

void frmAmbateAmbiTerniMulti::Passa(int Index, std::optional<std::int32_t> record)
{
    // A step that finds no draw leaves the picker as it was.
    if (!record) return;
    {
        QSignalBlocker b(Picker(Index));
        Picker(Index)->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(*record)));
    }
    // Only the start picker redraws the draw and clears the results; moving the end picker matters
    // only to the next not-yet-hit list.
    if (Index != 0) return;
    MostraEstrazione(*record);
    AzzeraRisultati();
}

void frmAmbateAmbiTerniMulti::cmdDataPrec_Click(int Index)
{
    Passa(Index, PassoData(modSettaggi::TestoData(Picker(Index)->date()), Passo::Indietro));
}

void frmAmbateAmbiTerniMulti::cmdDataSucc_Click(int Index)
{
    Passa(Index, PassoData(modSettaggi::TestoData(Picker(Index)->date()), Passo::Avanti));
}

// Jumps either picker to the last draw of the archive.
void frmAmbateAmbiTerniMulti::cmdUltima_Click(int Index) { Passa(Index, Lotto::NumeroEstrazioni()); }

// ------------------------------------------------------------------ the search

std::optional<int> frmAmbateAmbiTerniMulti::LeggiVolte()
{
    const int volte = ValoreCasella(ui->txtVolte);
    // Any count below 1, an empty box included, is refused with a message.
    if (volte >= 1) return volte;
    Messaggi::MsgBox(MessaggioVolte, Messaggi::vbExclamation, "Errore");
    ui->txtVolte->setFocus();
    return std::nullopt;
}

void frmAmbateAmbiTerniMulti::cmdCalcola_Click()
{
    const auto E = Cerca(ui->DTPickerA);
    if (!E) return;
    // The draw is shown before the options are read, so FormazioniCorrenti below matches this draw
    // and type.
    MostraEstrazione(*E);
    const auto volte = LeggiVolte();
    if (!volte) return;
    OpzioniRicerca o;
    o.successive = ValoreCasella(ui->txtEstrazioni);
    // Clears after the checks pass, so a refusal keeps the old results; while azzeraDettaglio_ is
    // false the detail list survives.
    AzzeraRisultati();
    o.estrazione = *E;
    o.ruota = sessione_.RuotaScelta;
    o.tipo = TipoScelto();
    o.volte = *volte;
    // perCicli is true only when optCalcolo_0 is ticked.
    o.perCicli = ui->optCalcolo_0->isChecked();
    // The search runs on this thread and reports no progress, so the bar is simply shown full.
    ui->ProgressBar1->setRange(0, Descrizione(o.tipo).formazioni);
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
    // A draw without numbers on the chosen wheel has no formations of its own: nothing to search.
    if (!RuotaConNumeri(NumeriRuota(Estrazioni()[static_cast<std::size_t>(*E - 1)], o.ruota))) return;
    o.formazioni = sessione_.FormazioniCorrenti(o.tipo);
    auto ris = Multiruota::Cerca(Estrazioni(), o);
    risultati_->Imposta(ris.righe);
    // Each row keeps its etichetta as label; ListView1_ItemClick parses it back as the 1-based
    // formation number.
    for (std::size_t k = 0; k < ris.righe.size(); ++k)
        risultati_->ImpostaEtichetta(static_cast<int>(k), ris.righe[k].etichetta);
    ui->lblRuotaMigliore->setText(Q(ris.ruotaMigliore));
    mostrata_ = DatiRapporto{Descrizione(o.tipo).testo, ui->txtVolte->text().toStdString(), ris.ruotaMigliore,
                             o.ruota, Descrizione(o.tipo).colonna, std::move(ris.righe)};
}

// ------------------------------------------------------------------ the detail list

void frmAmbateAmbiTerniMulti::ListView1_ItemClick(int riga)
{
    const auto E = Cerca(ui->DTPickerA);
    if (!E) return;
    const auto volte = LeggiVolte();
    if (!volte) return;
    OpzioniDettaglio o;
    o.successive = ValoreCasella(ui->txtEstrazioni);
    // A label that is not a number gives 0, which the range check rejects. A label of "3" picks
    // formazioni[2].
    const int k = std::atoi(risultati_->Etichetta(riga).c_str());
    o.tipo = TipoScelto();
    const auto formazioni = sessione_.FormazioniCorrenti(o.tipo);
    if (k < 1 || k > static_cast<int>(formazioni.size())) return;
    // The detail is emptied only once every check has passed.
    numeri_->Svuota();
    o.estrazione = *E;
    o.ruota = sessione_.RuotaScelta;
    o.formazione = formazioni[static_cast<std::size_t>(k - 1)];
    o.volte = *volte;
    MostraNumeri(Dettaglio(Estrazioni(), o));
}

void frmAmbateAmbiTerniMulti::ListViewNumeri_ItemClick(int riga)
{
    // The detail row's label is its draw number; a row without a valid one (atol gives 0) is
    // ignored.
    const long record = std::atol(numeri_->Dato(riga).etichetta.c_str());
    if (record <= 0 || record > Lotto::NumeroEstrazioni()) return;
    {
        QSignalBlocker b(ui->DTPickerA);
        ui->DTPickerA->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(static_cast<std::int32_t>(record))));
    }
    // With the flag false, the rerun's AzzeraRisultati keeps the detail list that was clicked.
    // Setting it true afterwards lets later clears empty that list too.
    azzeraDettaglio_ = false;
    cmdCalcola_Click();
    azzeraDettaglio_ = true;
}

void frmAmbateAmbiTerniMulti::MostraNumeri(std::vector<RigaNumeri> righe)
{
    numeri_->Imposta(std::move(righe));
    // Each row's etichetta becomes its label; ListViewNumeri_ItemClick reads it back as a draw
    // number.
    for (int r = 0; r < numeri_->Righe(); ++r) numeri_->ImpostaEtichetta(r, numeri_->Dato(r).etichetta);
}

void frmAmbateAmbiTerniMulti::cmdNonSfaldate_Click() { ElencaNonSfaldati(); }

void frmAmbateAmbiTerniMulti::ElencaNonSfaldati()
{
    // The reference is the end picker's draw, not the start's.
    const auto D = Cerca(ui->DTPickerAl);
    if (!D) return;
    // The occurrences box is checked here, but its value is not part of these options.
    if (!LeggiVolte()) return;
    OpzioniNonSfaldati o;
    o.riferimento = *D;
    o.estrazioni = ValoreCasella(ui->txtEstrazioni);
    o.ruota = sessione_.RuotaScelta;
    o.tipo = TipoScelto();
    MostraNumeri(NonSfaldati(Estrazioni(), o));
    ui->ProgressBar1->setMaximum(o.riferimento);
    // The bar runs from the first draw examined up to the reference. The min keeps its minimum
    // from passing the maximum, and it is shown full.
    ui->ProgressBar1->setMinimum(std::min(PrimaEsaminata(o), o.riferimento));
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
}

// Any change of the calculation mode clears the results.
void frmAmbateAmbiTerniMulti::optCalcolo_Click(int) { AzzeraRisultati(); }

bool frmAmbateAmbiTerniMulti::eventFilter(QObject* o, QEvent* e)
{
    // The filter never consumes an event; each one goes on to the base class.
    if (o == ui->txtEstrazioni && e->type() == QEvent::FocusIn) AzzeraRisultati();
    if (o == ui->txtVolte && e->type() == QEvent::KeyPress) {
        const auto* k = static_cast<QKeyEvent*>(e);
        // Every character key, also one the box refuses; not the keys that move the focus.
        if (!k->text().isEmpty() && k->key() != Qt::Key_Tab && k->key() != Qt::Key_Backtab) AzzeraRisultati();
    }
    return QWidget::eventFilter(o, e);
}

// ------------------------------------------------------------------ reports and help

void frmAmbateAmbiTerniMulti::cmdPrintToFile_Click()
{
    // Nothing to save unless a search stored mostrata_ and the list has rows.
    if (!mostrata_ || risultati_->Righe() == 0) {
        Messaggi::MsgBox(MessaggioNullaDaStampare);
        return;
    }
    SalvaRisultati::Richiesta r;
    r.filtro = "File di testo (*.txt)|*.txt";
    r.nome = NomeFile(*mostrata_);
    r.seEsiste = SalvaRisultati::SeEsiste::ChiediSovrascrivi;
    // The file lines are built from mostrata_, the search as it was run.
    SalvaRisultati::Salva(this, r, RigheFile(*mostrata_));
}

void frmAmbateAmbiTerniMulti::cmdStampaRisultati_Click(int)
{
    if (!mostrata_ || risultati_->Righe() == 0) {
        Messaggi::MsgBox(MessaggioNullaDaStampare);
        return;
    }
    const auto copie = StampaDocumento::ScegliStampante(this);
    // No print unless ScegliStampante returns a count of copies.
    if (!copie) return;
    StampaDocumento::Invia(DocumentoStampa(*mostrata_), *copie);
}

void frmAmbateAmbiTerniMulti::cmdAiuto_Click() { Lotto::MostraAiuto(Aiuto::SezioneAmbateAmbiTerni); }
