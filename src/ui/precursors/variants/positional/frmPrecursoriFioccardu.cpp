#include "ui/precursors/variants/positional/frmPrecursoriFioccardu.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QKeyEvent>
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
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/CMouse.h"
#include "ui/precursors/ColonnaScia.h"
#include "ui/precursors/variants/ComandiRapporti.h"
#include "ui_frmPrecursoriFioccardu.h"
#include "ui/precursors/ControlliPrecursori.h"
#include "ui/precursors/GrigliaNumeri.h"

using Messaggi::MsgBox;
using Precursori::RigaScia;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

using namespace ControlliPrecursori;

// A date the program writes: it clears nothing.
void ScriviData(QDateEdit* d, const QDate& data)
{
    QSignalBlocker b(d);
    d->setDate(data);
}

} // namespace

frmPrecursoriFioccardu::frmPrecursoriFioccardu(QWidget* owner)
    : QWidget(owner), ui(std::make_unique<Ui::frmPrecursoriFioccardu>())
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
    Form_Load();
}

frmPrecursoriFioccardu::~frmPrecursoriFioccardu() = default;

// ------------------------------------------------------------------ controls

QLineEdit* frmPrecursoriFioccardu::Casella(const std::string& nome) const
{
    const std::pair<const char*, QLineEdit*> caselle[] = {{"txtPrecedenti", txtPrecedenti}, {"txtPrecursori", txtPrecursori},
                                                          {"txtSuccessivi", txtSuccessivi}, {"txtNum_0", txtNum[0]},
                                                          {"txtNum_1", txtNum[1]},          {"txtNum_2", txtNum[2]}};
    for (const auto& [n, c] : caselle)
        if (nome == n) return c;
    return nullptr;
}

void frmPrecursoriFioccardu::CreaControlli()
{
    ui->setupUi(this);
    chkRuota = {ui->chkRuota_0, ui->chkRuota_1, ui->chkRuota_2, ui->chkRuota_3, ui->chkRuota_4,  ui->chkRuota_5,
                ui->chkRuota_6, ui->chkRuota_7, ui->chkRuota_8, ui->chkRuota_9, ui->chkRuota_10, ui->chkRuota_11};
    chkPosizione = {nullptr, ui->chkPosizione_1, ui->chkPosizione_2, ui->chkPosizione_3, ui->chkPosizione_4, ui->chkPosizione_5};
    txtNum = {ui->txtNum_0, ui->txtNum_1, ui->txtNum_2};
    optPeriodo = {ui->optPeriodo_0, ui->optPeriodo_1};
    optOrdinamento = {ui->optOrdinamento_0, ui->optOrdinamento_1};
    // Each option array is one choice of its own: the sort buttons' frame also holds the
    // period's frame, whose buttons would otherwise count as theirs.
    for (const auto& schiera : {optPeriodo, optOrdinamento}) {
        auto* gruppo = new QButtonGroup(this);
        for (QRadioButton* b : schiera) gruppo->addButton(b);
    }
    ListView = {ui->ListView_0, ui->ListView_1, ui->ListView_2};
    pnlNumeri = ui->pnlNumeri;
    cboSceltaelaborazione = ui->cboSceltaelaborazione;
    cboSceltaTipoPrecursori = ui->cboSceltaTipoPrecursori;
    txtPrecursori = ui->txtPrecursori;
    txtPrecedenti = ui->txtPrecedenti;
    txtSuccessivi = ui->txtSuccessivi;
    txtAnni = ui->txtAnni;
    DTPickerDa = ui->DTPickerDa;
    DTPickerA = ui->DTPickerA;
    DTPickerVerifica = ui->DTPickerVerifica;
    chkPosDet = ui->chkPosDet;
    chkAmbiAdiacenti = ui->chkAmbiAdiacenti;
    cmdCalcola = ui->cmdCalcola;
    cmdStampa = ui->cmdStampa;
    cmdPrintToFile = ui->cmdPrintToFile;
    lblDescrizioneStatistica = ui->lblDescrizioneStatistica;
    lblDescrizioneVerifica = ui->lblDescrizioneVerifica;
    lblDescrizioneNumeri = ui->lblDescrizioneNumeri;
    fraPrevisioni = ui->fraPrevisioni;
    ProgressBar1 = ui->ProgressBar1;

    // The picture buttons and the digits boxes' width, both in the screen's measure.
    cmdCalcola->setIcon(Immagini::Icona("calcola"));
    cmdStampa->setIcon(Immagini::Icona("stampa"));
    cmdPrintToFile->setIcon(Immagini::Icona("salva"));
    for (QLineEdit* t : {txtPrecursori, txtPrecedenti, txtSuccessivi, txtAnni, txtNum[0], txtNum[1], txtNum[2]})
        t->setMaximumWidth(Finestre::PixelDaTwips(600));
    fraPrevisioni->raise();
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
    previsioni_ = new ModelloRighe<RigaScia>({ColonnaScia("", 0), ColonnaScia("Num", 1), ColonnaScia("Rit.sto", 2),
                                              ColonnaScia("Rit.att", 3), ColonnaScia("Rapp. %", 4), ColonnaScia("Pres.", 5)},
                                             this);
    // 3. both result lists descending; the forecast list keeps the order of its rows.
    rilevazione_->sort(3, Qt::DescendingOrder);
    verifica_->sort(5, Qt::DescendingOrder);
    previsioni_->NonOrdinare();
    ListView[0]->ImpostaModello(rilevazione_);
    ListView[1]->ImpostaModello(verifica_);
    ListView[2]->ImpostaModello(previsioni_);
    for (ListaNumerica* l : ListView) {
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
        if (l != ListView[2]) l->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
    }
}

void frmPrecursoriFioccardu::Collega()
{
    for (int i = 1; i <= 11; ++i)
        connect(chkRuota[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkRuota_Click(i); });
    connect(pnlNumeri, &GrigliaNumeri::NumeroCambiato, this, [this] {
        if (isVisible() && cmdCalcola->isEnabled()) cmdCalcola->setFocus();
        AzzeraRisultati();
    });
    connect(cboSceltaTipoPrecursori, &QComboBox::currentIndexChanged, this, [this] { cboSceltaTipoPrecursori_Click(); });
    connect(chkPosDet, &QCheckBox::toggled, this, [this] { chkPosDet_Click(); });
    for (int i : {0, 1})
        connect(optPeriodo[static_cast<std::size_t>(i)], &QRadioButton::toggled, this, [this, i](bool su) {
            if (su) optPeriodo_Click(i);
        });
    for (QDateEdit* d : {DTPickerDa, DTPickerA}) connect(d, &QDateEdit::dateChanged, this, [this] { AzzeraRisultati(); });
    for (QLineEdit* t : {txtPrecedenti, txtPrecursori, txtSuccessivi, txtAnni, txtNum[0], txtNum[1], txtNum[2]}) modSettaggi::FiltraCifre(t);
    // Installed after the digits filter, so that it sees every key, a refused one too.
    for (QLineEdit* t : {txtPrecedenti, txtPrecursori, txtSuccessivi}) t->installEventFilter(this);
    for (int i = 0; i <= 2; ++i) connect(txtNum[static_cast<std::size_t>(i)], &QLineEdit::textChanged, this, [this, i] { txtNum_Change(i); });
    connect(ListView[0], &QAbstractItemView::doubleClicked, this, [this] { ListView_DblClick(0); });
    connect(ListView[1], &QAbstractItemView::doubleClicked, this, [this] { ListView_DblClick(1); });
    connect(ui->cmdChiudi, &QPushButton::clicked, this, [this] { cmdChiudi_Click(); });
    connect(cmdCalcola, &QPushButton::clicked, this, [this] { cmdCalcola_Click(); });
    connect(ui->cmdPrevisione, &QPushButton::clicked, this, [this] { cmdPrevisione_Click(); });
    connect(cmdStampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(cmdPrintToFile, &QPushButton::clicked, this, [this] { cmdPrintToFile_Click(); });
}

bool frmPrecursoriFioccardu::eventFilter(QObject* oggetto, QEvent* e)
{
    if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty()) AzzeraRisultati();
    return QWidget::eventFilter(oggetto, e);
}

// ------------------------------------------------------------------ load and unload

void frmPrecursoriFioccardu::Form_Load()
{
    // 1. the wheel tiles
    ImmaginiRuote(chkRuota, 0);
    // 2.-3. the place and the lists' order: constructor. 4. wheel and period of the search
    // settings, one wheel box ticked.
    modSettaggi::CaricaParametriRicercaRuota(this, Lotto::ArchivioPrecursori, true);
    Ruota = RuotaSalvata(chkRuota);
    // 5.-6.
    modSettaggi::ApplicaColori(this);
    pnlNumeri->ImpostaColoreForm(Q(ModGestioneIni::Leggi("Settings", "ColoreForm", "12566463")));
    // 7.
    cboSceltaelaborazione->setCurrentIndex(0);
    // 8.-10.
    ScriviData(DTPickerVerifica, DTPickerA->date());
    ScriviData(DTPickerA, modSettaggi::DataQt(Lotto::DataEstrazione(Lotto::NumeroEstrazioni(), Lotto::ArchivioPrecursori)));
    ScriviData(DTPickerDa, DTPickerA->date().addYears(-15));
    // 11.
    pnlNumeri->CaricaSpunte(ModGestioneIni::Leggi("Restrizioni", "NumeriScalverno", std::string(90, '1')));
    // 12. the pair numbering is the program's own. 13.
    cboSceltaTipoPrecursori->setCurrentIndex(0);
    cboSceltaTipoPrecursori_Click();
}

void frmPrecursoriFioccardu::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    QWidget::closeEvent(e);
}

void frmPrecursoriFioccardu::Form_Unload()
{
    // The position is written by Finestre::RicordaPosizione, unless minimised.
    ModGestioneIni::Scrivi("Restrizioni", "NumeriScalverno", pnlNumeri->TestoSpunte());
}

// ------------------------------------------------------------------ options

void frmPrecursoriFioccardu::chkRuota_Click(int Index)
{
    modSettaggi::SalvaParametriRicercaRuota(this, Index, Lotto::ArchivioPrecursori);
    Ruota = Index;
    AzzeraRisultati();
}

void frmPrecursoriFioccardu::cboSceltaTipoPrecursori_Click()
{
    if (cboSceltaTipoPrecursori->currentIndex() == 0) {
        chkAmbiAdiacenti->setChecked(false);
        chkAmbiAdiacenti->setEnabled(false);
    } else {
        chkAmbiAdiacenti->setEnabled(true);
    }
}

void frmPrecursoriFioccardu::chkPosDet_Click()
{
    for (int p = 1; p <= 5; ++p) chkPosizione[static_cast<std::size_t>(p)]->setEnabled(chkPosDet->isChecked());
}

void frmPrecursoriFioccardu::optPeriodo_Click(int Index)
{
    DTPickerDa->setEnabled(Index == 0);
    txtAnni->setEnabled(Index == 1);
}

void frmPrecursoriFioccardu::txtNum_Change(int) { previsioni_->Svuota(); }

void frmPrecursoriFioccardu::ListView_DblClick(int Index)
{
    if (Index != 1 || verifica_->Righe() == 0) return;
    const QModelIndex corrente = ListView[1]->currentIndex();
    if (!corrente.isValid()) return;
    previsioni_->Svuota();
    const QStringList parti = verifica_->TestoCella(verifica_->RigaDati(corrente.row()), 0).split('-');
    for (int i = 0; i < parti.size() && i < 2; ++i) txtNum[static_cast<std::size_t>(i)]->setText(parti[i].trimmed());
    const bool ambata = parti.size() == 1;
    txtNum[1]->setVisible(!ambata);
    lblDescrizioneNumeri->setText(ambata ? "Ambata selezionata" : "Ambo selezionato");
    fraPrevisioni->show();
}

void frmPrecursoriFioccardu::cmdChiudi_Click() { fraPrevisioni->hide(); }

void frmPrecursoriFioccardu::cmdPrevisione_Click()
{
    const auto fine = Calendario::Leggi(modSettaggi::TestoData(DTPickerA->date()));
    if (!fine) return;
    const auto e = Precursori::PrevisioneCompagni(Archivi::ArchivioEstrazioni(), Ruota, *fine, txtNum[2]->text().toStdString(),
                                                  txtNum[0]->text().toStdString(),
                                                  txtNum[1]->isHidden() ? std::string() : txtNum[1]->text().toStdString());
    // The period's dates are the forecast's; writing them clears nothing.
    if (e.DataDa) ScriviData(DTPickerDa, modSettaggi::DataQt(e.DataDa->Testo()));
    if (!e.AvvisoNazionale.empty()) MsgBox(e.AvvisoNazionale, Messaggi::vbExclamation, "Errore");
    if (!e.RifiutoData.empty()) MsgBox(e.RifiutoData, Messaggi::vbExclamation);
    if (e.DataA) ScriviData(DTPickerA, modSettaggi::DataQt(e.DataA->Testo()));
    if (!e.Errore.empty()) {
        MsgBox(e.Errore, Messaggi::vbExclamation, "Errore");
        if (!e.Focus.empty())
            if (QLineEdit* c = Casella(e.Focus)) c->setFocus();
        return;
    }
    if (e.ListaCambiata) MostraRigheScia(previsioni_, e.Righe);
}

Precursori::FotografiaVariante frmPrecursoriFioccardu::Fotografia() const
{
    return ComandiRapporti::Fotografia(*rilevazione_, *verifica_, sessione_.DescrizioneVerifica, sessione_.DescrizioneStatistica, Ruota);
}

void frmPrecursoriFioccardu::cmdPrintToFile_Click() { ComandiRapporti::Salva(this, Fotografia(), Precursori::RapportoPosizionale); }

void frmPrecursoriFioccardu::cmdStampa_Click() { ComandiRapporti::Stampa(this, Fotografia(), Precursori::RapportoPosizionale); }

void frmPrecursoriFioccardu::AzzeraRisultati()
{
    rilevazione_->Svuota();
    verifica_->Svuota();
    previsioni_->Svuota();
    txtNum[0]->clear();
    txtNum[1]->clear();
    lblDescrizioneStatistica->clear();
    lblDescrizioneVerifica->clear();
    sessione_ = {};
}

// ------------------------------------------------------------------ the run

void frmPrecursoriFioccardu::cmdCalcola_Click()
{
    // 1.-2.
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    AzzeraRisultati();
    // 3. the period by years: the same day and month, passed to the lookup as it is (a start
    // before the archive's first draw is refused there).
    std::string inizio = modSettaggi::TestoData(DTPickerDa->date());
    if (optPeriodo[1]->isChecked()) {
        const int anni = Precursori::ValoreCasella(txtAnni->text().toStdString());
        if (anni == 0) {
            MsgBox("Inserire il n. di anni desiderato", Messaggi::vbExclamation, "Errore");
            return;
        }
        inizio = Precursori::AnniPrima(*Calendario::Leggi(modSettaggi::TestoData(DTPickerA->date())), anni).Testo();
    }
    // 4.-6. start, Nazionale, end; 8. the verification draw
    const auto periodo = CercaPeriodo(Precursori::FonteScia::Lotto, Ruota, Lotto::ArchivioPrecursori, DTPickerDa, inizio, DTPickerA,
                                      DTPickerVerifica);
    if (!periodo) return;
    EstrazioneInizio = periodo->Inizio;
    EstrazioneFine = periodo->Fine;
    const std::int32_t verifica = periodo->Verifica;
    // 9.-18. the numeric checks and the positions
    EstrazioniPrecedenti = Precursori::ValoreCasella(txtPrecedenti->text().toStdString());
    Precursori::OpzioniPosizionali o;
    o.Ruota = Ruota;
    o.Inizio = EstrazioneInizio;
    o.Fine = EstrazioneFine;
    o.Verifica = verifica;
    o.Precedenti = txtPrecedenti->text().toStdString();
    o.Precursori = txtPrecursori->text().toStdString();
    o.Successivi = txtSuccessivi->text().toStdString();
    o.Elaborazione = cboSceltaelaborazione->currentIndex();
    o.TipoPrecursori = cboSceltaTipoPrecursori->currentIndex();
    o.PosizioneDeterminata = chkPosDet->isChecked();
    for (int p = 1; p <= 5; ++p) o.Posizioni[static_cast<std::size_t>(p)] = chkPosizione[static_cast<std::size_t>(p)]->isChecked();
    o.AmbiAdiacenti = chkAmbiAdiacenti->isChecked();
    o.OrdinePercentuale = optOrdinamento[1]->isChecked();
    o.Numeri = pnlNumeri->Spuntati();
    const auto esito = Precursori::ValidaPosizionale(o);
    if (esito.Rifiuto) {
        MsgBox(esito.Rifiuto->Messaggio, Messaggi::vbExclamation, "Errore");
        if (!esito.Rifiuto->Controllo.empty())
            if (QLineEdit* c = Casella(esito.Rifiuto->Controllo)) c->setFocus();
        return;
    }
    ProgressBar1->setMaximum(std::max(0, EstrazioneFine - EstrazioneInizio));
    // The search and the verification, in one go.
    sessione_ = Precursori::CalcolaScia(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), esito.Opzioni);

    lblDescrizioneStatistica->setText(Q(sessione_.DescrizioneStatistica));
    rilevazione_->ImpostaTitolo(0, Q(sessione_.IntestazioneRilevazione));
    rilevazione_->sort(sessione_.ColonnaOrdineRilevazione, Qt::DescendingOrder);
    MostraRigheScia(rilevazione_, sessione_.Rilevazione);
    const int passi = esito.Opzioni.Ambo ? 4005 : 90;
    ProgressBar1->setMaximum(passi);
    ProgressBar1->setValue(passi);
    lblDescrizioneVerifica->setText(Q(sessione_.DescrizioneVerifica));
    verifica_->ImpostaTitolo(0, Q(sessione_.IntestazioneVerifica));
    verifica_->sort(5, Qt::DescendingOrder);
    MostraRigheScia(verifica_, sessione_.Verifica);
    cmdStampa->setEnabled(true);
    cmdPrintToFile->setEnabled(true);
}
