/*
 * Runs the positional variant of the precursor trail. The window gathers wheel, period, numeric
 * checks, positions and ticked numbers, and has the domain validate them. It then runs the search
 * and the verification in one CalcolaScia call and fills the detection and verification lists. The
 * result and its wheel are stored in the session, which the print and save reports read back
 * through Fotografia; AzzeraRisultati clears the lists, labels and that stored result together. A
 * double click on the verification list opens the forecast frame on that row's target, and the
 * frame's Previsione signal comes back to cmdPrevisione_Click, which fills the frame's rows.
 */
#include "ui/precursors/variants/positional/frmPrecursoriFioccardu.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>

#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "core/precursors/variants/positional/OpzioniPosizionali.h"
#include "core/precursors/variants/positional/PrevisioneCompagni.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/ControlliNumerati.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/CMouse.h"
#include "ui/precursors/ColonnaScia.h"
#include "ui/precursors/variants/ComandiRapporti.h"
#include "ui/precursors/ControlliPrecursori.h"
#include "ui/precursors/GrigliaNumeri.h"
#include "ui/precursors/variants/positional/PannelloPrevisioniPosizionale.h"
#include "ui_frmPrecursoriFioccardu.h"

using Messaggi::MsgBox;
using Precursori::RigaScia;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

using namespace ControlliPrecursori;

// A date the program writes: it clears nothing.
void ScriviData(QDateEdit* d, const QDate& data)
{
    // The blocker lasts until the function returns, so only this setDate is kept from reaching the
    // date handlers.
    QSignalBlocker b(d);
    d->setDate(data);
}

} // namespace

frmPrecursoriFioccardu::frmPrecursoriFioccardu(QWidget* owner)
    : FinestraPrecursori(owner), ui(std::make_unique<Ui::frmPrecursoriFioccardu>())
{
    setObjectName("frmPrecursoriFioccardu");
    setWindowTitle(Q(std::string("   La scia inversa dei precursori - Ideato da ") + "Scalverno" + " - Personalizzazione " +
                     "Fioccardu"));
    setWindowFlag(Qt::Window, true);
    setWindowIcon(Immagini::Icona("precursori"));
    CreaControlli();
    PreparaListe();
    Collega();
    // 2. the place, shared with the other precursor windows
    Finestre::RicordaPosizione(this, "Precursori");
    // Form_Load comes last because it sets controls whose handlers use the lists and connections
    // made just above.
    Form_Load();
}

frmPrecursoriFioccardu::~frmPrecursoriFioccardu() = default;

// ------------------------------------------------------------------ controls

void frmPrecursoriFioccardu::Fuoco(const std::string& nome)
{
    // The window's own digit boxes are searched first. Any other name is passed to the forecast
    // frame, which does nothing for a name it does not know.
    for (QLineEdit* c : {ui->txtPrecedenti, ui->txtPrecursori, ui->txtSuccessivi})
        if (c->objectName().toStdString() == nome) {
            c->setFocus();
            return;
        }
    ui->fraPrevisioni->Fuoco(nome);
}

void frmPrecursoriFioccardu::CreaControlli()
{
    ui->setupUi(this);
    ControlliNumerati::Raccogli(this, chkRuota, "chkRuota");
    // The position boxes are read by the loops below through slots 1 to 5.
    ControlliNumerati::Raccogli(this, chkPosizione, "chkPosizione", 1);
    // Each option array is one choice of its own: the sort buttons' frame also holds the
    // period's frame, whose buttons would otherwise count as theirs.
    for (const auto& schiera : {std::array<QRadioButton*, 2>{ui->optPeriodo_0, ui->optPeriodo_1},
                                std::array<QRadioButton*, 2>{ui->optOrdinamento_0, ui->optOrdinamento_1}})
        ControlliNumerati::Gruppo(this, schiera);
    // The picture buttons and the digits boxes' width, both in the screen's measure.
    ui->cmdCalcola->setIcon(Immagini::Icona("calcola"));
    ui->cmdStampa->setIcon(Immagini::Icona("stampa"));
    ui->cmdPrintToFile->setIcon(Immagini::Icona("salva"));
    for (QLineEdit* t : {ui->txtPrecursori, ui->txtPrecedenti, ui->txtSuccessivi, ui->txtAnni})
        t->setMaximumWidth(Finestre::PixelDaTwips(600));
    // Raising the forecast frame keeps it drawn above the controls it overlaps when Apri shows it.
    ui->fraPrevisioni->raise();
    // The window takes the larger of its size hint and 17100 × 10500 twips, converted to pixels.
    resize(sizeHint().expandedTo(QSize(Finestre::PixelDaTwips(17100), Finestre::PixelDaTwips(10500))));
}

void frmPrecursoriFioccardu::PreparaListe()
{
    rilevazione_ = new ModelloRighe<RigaScia>({ColonnaScia("Ambata", 0, 1050), ColonnaScia("Presenze", 1),
                                               ColonnaScia("Precursori rilevati", 2, -1, false), ColonnaScia(" %", 3)},
                                              this);
    verifica_ = new ModelloRighe<RigaScia>({ColonnaScia("Ambata", 0, 1050), ColonnaScia("Precursori presenti", 1, 2600, false),
                                            ColonnaScia("Rit.sto", 2, 800), ColonnaScia("Rit.att", 3, 800), ColonnaScia("Pres.", 4, 800),
                                            ColonnaScia(" %", 5, 820)},
                                           this);
    // 3. both result lists descending (the forecast list keeps the order of its rows).
    rilevazione_->sort(3, Qt::DescendingOrder);
    verifica_->sort(5, Qt::DescendingOrder);
    ui->ListView_0->ImpostaModello(rilevazione_);
    ui->ListView_1->ImpostaModello(verifica_);
    for (ListaNumerica* l : {ui->ListView_0, ui->ListView_1}) {
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        l->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
    }
}

void frmPrecursoriFioccardu::Collega()
{
    CollegaComuni({&chkRuota,
                   ui->pnlNumeri,
                   ui->cmdCalcola,
                   ui->DTPickerDa,
                   ui->DTPickerA,
                   {ui->txtPrecedenti, ui->txtPrecursori, ui->txtSuccessivi, ui->txtAnni},
                   {ui->txtPrecedenti, ui->txtPrecursori, ui->txtSuccessivi}});
    connect(ui->cboSceltaTipoPrecursori, &QComboBox::currentIndexChanged, this, [this] { cboSceltaTipoPrecursori_Click(); });
    connect(ui->chkPosDet, &QCheckBox::toggled, this, [this] { chkPosDet_Click(); });
    for (int i : {0, 1})
        connect(i == 0 ? ui->optPeriodo_0 : ui->optPeriodo_1, &QRadioButton::toggled, this, [this, i](bool su) {
            if (su) optPeriodo_Click(i);
        });
    // Both lists are connected, but ListView_DblClick acts only for index 1.
    connect(ui->ListView_0, &QAbstractItemView::doubleClicked, this, [this] { ListView_DblClick(0); });
    connect(ui->ListView_1, &QAbstractItemView::doubleClicked, this, [this] { ListView_DblClick(1); });
    connect(ui->cmdCalcola, &QPushButton::clicked, this, [this] { cmdCalcola_Click(); });
    connect(ui->fraPrevisioni, &PannelloPrevisioniPosizionale::Previsione, this, [this] { cmdPrevisione_Click(); });
    connect(ui->cmdStampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(ui->cmdPrintToFile, &QPushButton::clicked, this, [this] { cmdPrintToFile_Click(); });
}

// ------------------------------------------------------------------ load and unload

void frmPrecursoriFioccardu::Form_Load()
{
    // 1. the wheel tiles
    ImmaginiRuote(chkRuota, 0);
    // 2.-3. the place and the lists' order: constructor. 4. wheel and period of the search
    // settings, one wheel box ticked.
    modSettaggi::CaricaParametriRicercaRuota(this, Lotto::ArchivioPrecursori, true);
    ImpostaRuota(RuotaSalvata(chkRuota));
    // 5.-6.
    modSettaggi::ApplicaColori(this);
    ui->pnlNumeri->ImpostaColoreForm(Q(ModGestioneIni::Leggi("Settings", "ColoreForm", "12566463")));
    // 7.
    ui->cboSceltaelaborazione->setCurrentIndex(0);
    // 8.-10.
    ScriviData(ui->DTPickerVerifica, ui->DTPickerA->date());
    // The end moves to the date of the archive's last draw.
    ScriviData(ui->DTPickerA, modSettaggi::DataQt(Lotto::DataEstrazione(Lotto::NumeroEstrazioni(), Lotto::ArchivioPrecursori)));
    // The start is the same day and month fifteen years before the new end.
    ScriviData(ui->DTPickerDa, ui->DTPickerA->date().addYears(-15));
    // 11.
    ui->pnlNumeri->CaricaSpunte(ModGestioneIni::Leggi("Restrizioni", "NumeriScalverno", std::string(90, '1')));
    // 12. the pair numbering is the program's own. 13.
    ui->cboSceltaTipoPrecursori->setCurrentIndex(0);
    // The handler is called directly because setCurrentIndex(0) emits no change when index 0 is
    // already current.
    cboSceltaTipoPrecursori_Click();
}

// ------------------------------------------------------------------ options

void frmPrecursoriFioccardu::cboSceltaTipoPrecursori_Click()
{
    // Index 0 forces adjacent pairs off and locks the box; any other index only unlocks it and
    // leaves its tick as it is.
    if (ui->cboSceltaTipoPrecursori->currentIndex() == 0) {
        ui->chkAmbiAdiacenti->setChecked(false);
        ui->chkAmbiAdiacenti->setEnabled(false);
    } else {
        ui->chkAmbiAdiacenti->setEnabled(true);
    }
}

void frmPrecursoriFioccardu::chkPosDet_Click()
{
    // The boxes are only greyed out while chkPosDet is clear. Their ticks remain, and
    // cmdCalcola_Click still reads them into o.Posizioni.
    for (int p = 1; p <= 5; ++p) chkPosizione[static_cast<std::size_t>(p)]->setEnabled(ui->chkPosDet->isChecked());
}

void frmPrecursoriFioccardu::optPeriodo_Click(int Index)
{
    // Index 0 takes the period from the start date, index 1 from a number of years.
    ui->DTPickerDa->setEnabled(Index == 0);
    ui->txtAnni->setEnabled(Index == 1);
}

void frmPrecursoriFioccardu::ListView_DblClick(int Index)
{
    // Double clicks on the detection list, and on an empty verification list, do nothing.
    if (Index != 1 || verifica_->Righe() == 0) return;
    const QModelIndex corrente = ui->ListView_1->currentIndex();
    if (!corrente.isValid()) return;
    // Column 0 of the selected row, such as "12" or "7 - 12", becomes the frame's target.
    ui->fraPrevisioni->Apri(verifica_->TestoCella(verifica_->RigaDati(corrente.row()), 0));
}

void frmPrecursoriFioccardu::cmdPrevisione_Click()
{
    // If the end date cannot be read, the forecast stops without a message.
    const auto fine = Calendario::Leggi(modSettaggi::TestoData(ui->DTPickerA->date()));
    if (!fine) return;
    const auto numeri = ui->fraPrevisioni->Numeri();
    // The forecast uses the wheel and end date shown in the window now, not those of the last run
    // kept in the session.
    const auto e = Precursori::PrevisioneCompagni(Archivi::ArchivioEstrazioni(), Ruota(), *fine, numeri.Anni, numeri.Primo, numeri.Secondo);
    // The period's dates are the forecast's; writing them clears nothing.
    if (e.DataDa) ScriviData(ui->DTPickerDa, modSettaggi::DataQt(e.DataDa->Testo()));
    if (!e.AvvisoNazionale.empty()) MsgBox(e.AvvisoNazionale, Messaggi::vbExclamation, "Errore");
    if (!e.RifiutoData.empty()) MsgBox(e.RifiutoData, Messaggi::vbExclamation);
    if (e.DataA) ScriviData(ui->DTPickerA, modSettaggi::DataQt(e.DataA->Testo()));
    if (!e.Errore.empty()) {
        MsgBox(e.Errore, Messaggi::vbExclamation, "Errore");
        if (!e.Focus.empty()) Fuoco(e.Focus);
        return;
    }
    // The frame's rows are replaced only when the result reports a changed list; otherwise the
    // rows already shown stay.
    if (e.ListaCambiata) ui->fraPrevisioni->MostraRighe(e.Righe);
}

Precursori::FotografiaVariante frmPrecursoriFioccardu::Fotografia() const
{
    const Precursori::RisultatoScia& r = sessione_.Risultato;
    // The reports pair the lists as shown with the descriptions and wheel of the last run, so
    // ticking another wheel box afterwards does not change what is printed.
    return ComandiRapporti::Fotografia(*rilevazione_, *verifica_, r.DescrizioneVerifica, r.DescrizioneStatistica, sessione_.Ruota);
}

void frmPrecursoriFioccardu::cmdPrintToFile_Click() { ComandiRapporti::Salva(this, Fotografia(), Precursori::RapportoPosizionale); }

void frmPrecursoriFioccardu::cmdStampa_Click() { ComandiRapporti::Stampa(this, Fotografia(), Precursori::RapportoPosizionale); }

void frmPrecursoriFioccardu::AzzeraRisultati()
{
    rilevazione_->Svuota();
    verifica_->Svuota();
    ui->fraPrevisioni->Svuota();
    ui->lblDescrizioneStatistica->clear();
    ui->lblDescrizioneVerifica->clear();
    // Resetting the stored result keeps a later report from reading descriptions of a run that is
    // no longer shown.
    sessione_.Risultato = {};
}

// ------------------------------------------------------------------ the run

void frmPrecursoriFioccardu::cmdCalcola_Click()
{
    // 1.-2.
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    // The results are cleared before any check, so input that is refused still leaves the lists
    // empty.
    AzzeraRisultati();
    // 3. the period by years: the same day and month, passed to the lookup as it is (a start
    // before the archive's first draw is refused there).
    std::string inizio = modSettaggi::TestoData(ui->DTPickerDa->date());
    if (ui->optPeriodo_1->isChecked()) {
        const int anni = Precursori::ValoreCasella(ui->txtAnni->text().toStdString());
        // A years value of 0 is refused before any period lookup is made.
        if (anni == 0) {
            MsgBox("Inserire il n. di anni desiderato", Messaggi::vbExclamation, "Errore");
            return;
        }
        inizio = Precursori::AnniPrima(*Calendario::Leggi(modSettaggi::TestoData(ui->DTPickerA->date())), anni).Testo();
    }
    // 4.-6. start, Nazionale, end; 8. the verification draw
    const auto periodo = CercaPeriodo(Precursori::FonteScia::Lotto, Ruota(), Lotto::ArchivioPrecursori, ui->DTPickerDa, inizio, ui->DTPickerA,
                                      ui->DTPickerVerifica);
    // When no period comes back, the run stops with the results already cleared.
    if (!periodo) return;
    const std::int32_t verifica = periodo->Verifica;
    // 9.-18. the numeric checks and the positions
    Precursori::OpzioniPosizionali o;
    o.Ruota = Ruota();
    o.Inizio = periodo->Inizio;
    o.Fine = periodo->Fine;
    o.Verifica = verifica;
    o.Precedenti = ui->txtPrecedenti->text().toStdString();
    o.Precursori = ui->txtPrecursori->text().toStdString();
    o.Successivi = ui->txtSuccessivi->text().toStdString();
    o.Elaborazione = ui->cboSceltaelaborazione->currentIndex();
    o.TipoPrecursori = ui->cboSceltaTipoPrecursori->currentIndex();
    o.PosizioneDeterminata = ui->chkPosDet->isChecked();
    // Slots 1 to 5 are copied whatever chkPosDet says, as the boxes keep their ticks while
    // disabled.
    for (int p = 1; p <= 5; ++p) o.Posizioni[static_cast<std::size_t>(p)] = chkPosizione[static_cast<std::size_t>(p)]->isChecked();
    o.AmbiAdiacenti = ui->chkAmbiAdiacenti->isChecked();
    o.OrdinePercentuale = ui->optOrdinamento_1->isChecked();
    o.Numeri = ui->pnlNumeri->Spuntati();
    // From here on the run uses the options returned by the validation, not `o`. A refusal may
    // name a control, which then receives the focus.
    const auto esito = Precursori::ValidaPosizionale(o);
    if (esito.Rifiuto) {
        MsgBox(esito.Rifiuto->Messaggio, Messaggi::vbExclamation, "Errore");
        if (!esito.Rifiuto->Controllo.empty()) Fuoco(esito.Rifiuto->Controllo);
        return;
    }
    // The bar spans the period's draws, clamped at zero: Inizio 100 and Fine 80 give a maximum of
    // 0 rather than -20.
    ui->ProgressBar1->setMaximum(std::max(0, periodo->Fine - periodo->Inizio));
    // The search and the verification, in one go.
    sessione_.Ruota = Ruota();
    // `s` refers to the result stored in the session, not to a copy.
    const Precursori::RisultatoScia& s = sessione_.Risultato =
        Precursori::CalcolaScia(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), esito.Opzioni);

    ui->lblDescrizioneStatistica->setText(Q(s.DescrizioneStatistica));
    rilevazione_->ImpostaTitolo(0, Q(s.IntestazioneRilevazione));
    // The detection list is sorted on the column the result names, while the verification list is
    // always sorted on column 5, its percentage.
    rilevazione_->sort(s.ColonnaOrdineRilevazione, Qt::DescendingOrder);
    MostraRigheScia(rilevazione_, s.Rilevazione);
    const int passi = esito.Opzioni.Ambo ? 4005 : 90;
    // When the results are shown the bar is set full: 4005 steps when the validated options set
    // Ambo, 90 otherwise, with its value equal to its maximum.
    ui->ProgressBar1->setMaximum(passi);
    ui->ProgressBar1->setValue(passi);
    ui->lblDescrizioneVerifica->setText(Q(s.DescrizioneVerifica));
    verifica_->ImpostaTitolo(0, Q(s.IntestazioneVerifica));
    verifica_->sort(5, Qt::DescendingOrder);
    MostraRigheScia(verifica_, s.Verifica);
    // Print and save become available only once a run has filled both lists.
    ui->cmdStampa->setEnabled(true);
    ui->cmdPrintToFile->setEnabled(true);
}
