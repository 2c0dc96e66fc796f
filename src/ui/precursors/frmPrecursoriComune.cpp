/*
 * Builds the precursor trail window shared by Lotto, 10eLotto and SuperEnalotto, told apart by the
 * FonteScia given to the constructor. The constructor removes the controls the game lacks and
 * prepares the two list models. It wires the common controls through CollegaComuni and the
 * formation frame through its signals, then runs Form_Load to restore settings, dates and ticked
 * numbers. cmdCalcola_Click either hands over to the formation run or computes the trail on this
 * thread with Precursori::CalcolaScia. It stores the result in sessione_ and fills both lists and
 * their descriptions, which AzzeraRisultati empties again.
 */
#include "ui/precursors/frmPrecursoriComune.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalBlocker>
#include <cmath>

#include "core/app/Lotto.h"
#include "core/app/modSettaggi.h"
#include "core/archive/Archivi.h"
#include "core/archive/SuperEnalotto.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "core/precursors/Formazioni.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/CMouse.h"
#include "ui/precursors/ColonnaScia.h"
#include "ui/precursors/ControlliPrecursori.h"
#include "ui/precursors/PannelloFormazioniPrecursori.h"
#include "ui_frmPrecursoriComune.h"

using Messaggi::MsgBox;
using Precursori::FonteScia;
using Precursori::RigaScia;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A list column: the row's cell, its figure and its look.
ColonnaRiga<RigaScia> Colonna(const QString& titolo, int i, int larghezzaTwips = -1, bool aDestra = true)
{
    return ColonnaScia(titolo, i, larghezzaTwips, aDestra);
}

// The sort direction of a list without sorting it: the next header click flips it.
void Direzione(ModelloLista* m, int colonna, Qt::SortOrder verso, bool ordinata)
{
    m->sort(colonna, verso);
    if (!ordinata) m->NonOrdinare();
}

// What tells the three game windows apart besides their game.
struct DatiGioco {
    const char* nome;
    const char* titolo;
    const char* chiavePosizione;
};
DatiGioco Dati(FonteScia fonte)
{
    // Any source other than 10eLotto and SuperEnalotto, Lotto included, gets the default names.
    switch (fonte) {
    case FonteScia::DieciELotto:
        return {"frmPrecursoriScalverno10eLotto", "   La scia inversa dei precursori nel gioco del 10eLotto - Ideato da Scalverno",
                "Precursori10"};
    case FonteScia::SuperEnalotto:
        return {"frmPrecursoriScalvernoSuper", "   La scia inversa dei precursori nel SuperEnalotto - Ideato da Scalverno",
                "PrecursoriSuper"};
    default: return {"frmPrecursoriScalverno", "   La scia inversa dei precursori - Ideato da Scalverno", "Precursori"};
    }
}

} // namespace

frmPrecursoriComune::frmPrecursoriComune(FonteScia fonte, QWidget* owner)
    : FinestraPrecursori(owner), ui(std::make_unique<Ui::frmPrecursoriComune>()), fonte_(fonte)
{
    const DatiGioco dati = Dati(fonte_);
    ui->setupUi(this);
    setObjectName(dati.nome);
    setWindowTitle(dati.titolo);
    setWindowFlag(Qt::Window, true);
    setWindowIcon(Immagini::Icona("precursori"));
    ui->cmdCalcola->setIcon(Immagini::Icona("calcola"));
    ui->cmdStampa->setIcon(Immagini::Icona("stampa"));
    ui->cmdPrintToFile->setIcon(Immagini::Icona("salva"));
    // Index 0 holds chkRuota_0; indices 1..11 are the wheels that Ruota() numbers.
    chkRuota = {ui->chkRuota_0, ui->chkRuota_1, ui->chkRuota_2, ui->chkRuota_3, ui->chkRuota_4,  ui->chkRuota_5,
                ui->chkRuota_6, ui->chkRuota_7, ui->chkRuota_8, ui->chkRuota_9, ui->chkRuota_10, ui->chkRuota_11};
    // What the game's top row does not hold.
    if (fonte_ != FonteScia::Lotto) {
        // For the other games every wheel box is deleted and its slot nulled. Code that touches
        // chkRuota must check the game first, as Form_Load and Collega do.
        for (auto*& c : chkRuota) {
            delete c;
            c = nullptr;
        }
    } else {
        // Lotto keeps box 0 hidden, and Form_Load still unticks it.
        chkRuota[0]->hide();
    }
    if (fonte_ != FonteScia::DieciELotto) {
        delete ui->imgLogo;
        ui->imgLogo = nullptr;
    }
    if (fonte_ != FonteScia::SuperEnalotto) {
        // Only SuperEnalotto keeps the quantity controls. The ui pointers are nulled so that no
        // dangling pointer remains.
        for (QWidget* w : std::initializer_list<QWidget*>{ui->lblQuantitaDa, ui->txtDa, ui->lblQuantitaA, ui->txtA}) delete w;
        ui->lblQuantitaDa = ui->lblQuantitaA = nullptr;
        ui->txtDa = ui->txtA = nullptr;
    }
    // The decoration above the verification list has no picture here: shown empty it pushed
    // that list's description below the other one.
    ui->Image1->hide();
    ui->FrameGruppi->raise();
    // The window is at least 17100 by 10500 twips, or larger if the layout asks for more.
    resize(sizeHint().expandedTo(QSize(Finestre::PixelDaTwips(17100), Finestre::PixelDaTwips(10500))));
    // The models must exist before Form_Load, which sorts them.
    PreparaListe();
    Collega();
    Finestre::RicordaPosizione(this, dati.chiavePosizione);
    Form_Load();
}

frmPrecursoriComune::~frmPrecursoriComune() = default;

int frmPrecursoriComune::Archivio() const
{
    // SuperEnalotto reads its own archive; Lotto and 10eLotto share the precursor archive.
    return fonte_ == FonteScia::SuperEnalotto ? Lotto::ArchivioSuperEnalotto : Lotto::ArchivioPrecursori;
}

std::int32_t frmPrecursoriComune::UltimaEstrazione() const
{
    return fonte_ == FonteScia::SuperEnalotto ? SuperEnalotto::NumeroEstrazioni() : Lotto::NumeroEstrazioni();
}

void frmPrecursoriComune::PreparaListe()
{
    rilevazione_ = new ModelloRighe<RigaScia>(
        {Colonna("Ambata", 0, 1050), Colonna("Presenze", 1), Colonna("Precursori rilevati", 2, -1, false), Colonna(" %", 3)}, this);
    verifica_ = new ModelloRighe<RigaScia>({Colonna("Ambata", 0, 1050), Colonna("Precursori presenti", 1, 2600, false),
                                            Colonna("Rit.sto", 2, 800), Colonna("Rit.att", 3, 800),
                                            Colonna("Pres.", 4, 800), Colonna(" %", 5, 820)},
                                           this);
    for (int c : {0, 2}) rilevazione_->ImpostaNumerica(c, c == 0);
    verifica_->ImpostaNumerica(1, false);
    ui->ListView_0->ImpostaModello(rilevazione_);
    ui->ListView_1->ImpostaModello(verifica_);
    for (ListaNumerica* l : {ui->ListView_0, ui->ListView_1}) l->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
}

void frmPrecursoriComune::Collega()
{
    // The wheel boxes are passed only for Lotto. Cifre lists seven boxes and TastiSvuotano four,
    // so txtPresenze, txtDa and txtA take digits only but typing in them does not clear the
    // results.
    CollegaComuni({fonte_ == FonteScia::Lotto ? &chkRuota : nullptr,
                   ui->pnlNumeri,
                   ui->cmdCalcola,
                   ui->DTPickerDa,
                   ui->DTPickerA,
                   {ui->txtPrecedenti, ui->txtPrecursori, ui->txtSuccessivi, ui->txtNumeriInFormazione, ui->txtPresenze, ui->txtDa,
                    ui->txtA},
                   {ui->txtPrecedenti, ui->txtPrecursori, ui->txtSuccessivi, ui->txtNumeriInFormazione}});
    connect(ui->cmdCalcola, &QPushButton::clicked, this, [this] { cmdCalcola_Click(); });
    connect(ui->cmdStampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(ui->cmdPrintToFile, &QPushButton::clicked, this, [this] { cmdPrintToFile_Click(); });
    connect(ui->cboSceltaelaborazione, &QComboBox::currentIndexChanged, this, [this] { cboSceltaelaborazione_Click(); });
    connect(ui->chkInserimentoManuale, &QCheckBox::toggled, this, [this] { chkInserimentoManuale_Click(); });
    connect(ui->chkTerzineIntegrali, &QCheckBox::toggled, this, [this] { chkTerzineIntegrali_Click(); });
    // The frame keeps a pointer into this window's own session, so it stays valid while the window
    // lives.
    ui->FrameGruppi->Collega(sessione_.Formazioni);
    connect(ui->FrameGruppi, &PannelloFormazioniPrecursori::Valida, this, &frmPrecursoriComune::ValidaFormazioni);
    connect(ui->FrameGruppi, &PannelloFormazioniPrecursori::TestoCambiato, this, [this] { sessione_.Formazioni.TestoCambiato(); });
}

void frmPrecursoriComune::Form_Load()
{
    const int archivio = Archivio();
    // 1. the wheel tiles
    if (fonte_ == FonteScia::Lotto)
        for (int i = 0; i <= 11; ++i)
            chkRuota[static_cast<std::size_t>(i)]->ImpostaImmagini(Immagini::Ruota(i, false), Immagini::Ruota(i, true),
                                                                   Immagini::Ruota(i, false));
    // 2. the place: RicordaPosizione (constructor). 3. both lists descending.
    Direzione(rilevazione_, 3, Qt::DescendingOrder, true);
    Direzione(verifica_, 5, Qt::DescendingOrder, fonte_ == FonteScia::SuperEnalotto);
    // 5. wheel and period of the search settings
    if (fonte_ == FonteScia::Lotto) {
        modSettaggi::CaricaParametriRicercaRuota(this, archivio, true);
        // One wheel, the one the loading left chosen, ticked alone; nothing written.
        QSignalBlocker b0(chkRuota[0]);
        chkRuota[0]->setChecked(false);
        for (int i = 1; i <= 11; ++i) {
            QSignalBlocker b(chkRuota[static_cast<std::size_t>(i)]);
            chkRuota[static_cast<std::size_t>(i)]->setChecked(i == Ruota());
        }
    }
    // 6.
    modSettaggi::ApplicaColori(this);
    // 7.
    ui->pnlNumeri->ImpostaColoreForm(Q(ModGestioneIni::Leggi("Settings", "ColoreForm", "12566463")));
    // 8.
    ui->cboSceltaelaborazione->setCurrentIndex(0);
    // 9.
    if (fonte_ == FonteScia::Lotto)
        ui->DTPickerVerifica->setDate(ui->DTPickerA->date());
    else
        ui->DTPickerVerifica->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(UltimaEstrazione(), archivio)));
    // 10.-11.
    ui->DTPickerA->setDate(modSettaggi::DataQt(Lotto::DataEstrazione(UltimaEstrazione() - Valore(ui->txtSuccessivi), archivio)));
    ui->DTPickerDa->setDate(ui->DTPickerA->date().addYears(-15));
    // 12. the size names are the domain's (Precursori::CaricaNomiFormazioni). 13.
    ui->pnlNumeri->CaricaSpunte(ModGestioneIni::Leggi("Restrizioni", "NumeriScalverno", std::string(90, '1')));
}

void frmPrecursoriComune::cboSceltaelaborazione_Click()
{
    // Index 1 and manual entry exclude each other: choosing index 1 unticks the manual box, whose
    // handler hides both frames.
    if (ui->cboSceltaelaborazione->currentIndex() == 1) ui->chkInserimentoManuale->setChecked(false);
}

void frmPrecursoriComune::chkInserimentoManuale_Click()
{
    const bool manuale = ui->chkInserimentoManuale->isChecked();
    sessione_.SuFormazioni = manuale;
    ui->FrameGruppi->setVisible(manuale);
    ui->frameMinimi->setVisible(manuale);
    // Ticking manual entry resets the choice to index 0. That change triggers nothing in return,
    // so the two handlers do not loop.
    if (manuale) ui->cboSceltaelaborazione->setCurrentIndex(0);
}

void frmPrecursoriComune::chkTerzineIntegrali_Click()
{
    // Ticking clears the typed formations; unticking keeps them.
    if (ui->chkTerzineIntegrali->isChecked()) ui->FrameGruppi->Svuota();
}

void frmPrecursoriComune::AzzeraRisultati()
{
    rilevazione_->Svuota();
    verifica_->Svuota();
    ui->lblDescrizioneStatistica->clear();
    ui->lblDescrizioneVerifica->clear();
    // The stored result is reset too, so the session keeps no run that the lists no longer show.
    sessione_.Risultato = {};
}

int frmPrecursoriComune::Valore(const QLineEdit* casella)
{
    const QString t = casella->text().trimmed();
    int n = 0, i = 0;
    while (i < t.size() && t[i].isDigit() && n < 100000) n = n * 10 + t[i++].digitValue();
    return n;
}

void frmPrecursoriComune::MostraRighe(ModelloRighe<RigaScia>* modello, std::vector<RigaScia> righe)
{
    MostraRigheScia(modello, std::move(righe));
}

Precursori::OpzioniComuniScia frmPrecursoriComune::OpzioniComuni(std::int32_t inizio, std::int32_t fine, std::int32_t verifica) const
{
    Precursori::OpzioniComuniScia o;
    o.Fonte = fonte_;
    o.Ruota = Ruota();
    o.Inizio = inizio;
    o.Fine = fine;
    o.Verifica = verifica;
    o.Precedenti = Valore(ui->txtPrecedenti);
    o.Precursori = Valore(ui->txtPrecursori);
    o.Successivi = Valore(ui->txtSuccessivi);
    o.OrdinePercentuale = ui->optOrdinamento_1->isChecked();
    o.TestoPrecedenti = ui->txtPrecedenti->text().toStdString();
    return o;
}

bool frmPrecursoriComune::CercaPeriodo(std::int32_t& inizio, std::int32_t& fine, std::int32_t& verifica)
{
    const auto p = ControlliPrecursori::CercaPeriodo(fonte_, Ruota(), Archivio(), ui->DTPickerDa,
                                                     modSettaggi::TestoData(ui->DTPickerDa->date()), ui->DTPickerA, ui->DTPickerVerifica);
    // On failure the outputs are left untouched and the caller stops.
    if (!p) return false;
    inizio = p->Inizio;
    fine = p->Fine;
    verifica = p->Verifica;
    return true;
}

void frmPrecursoriComune::cmdCalcola_Click()
{
    // 1. manual formations: their own run
    if (ui->chkInserimentoManuale->isChecked()) {
        CalcolaSciaFormazioni();
        return;
    }
    // 2. preparation
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    AzzeraRisultati();
    // Any index but 0 selects the pair mode, headed "Ambo".
    const bool ambo = ui->cboSceltaelaborazione->currentIndex() != 0;
    rilevazione_->ImpostaTitolo(0, ambo ? "Ambo" : "Ambata");
    verifica_->ImpostaTitolo(0, ambo ? "Ambo" : "Ambata");
    verifica_->ImpostaTitolo(5, "%");
    // 3. period and verification draw
    std::int32_t inizio = 0, fine = 0, verifica = 0;
    if (!CercaPeriodo(inizio, fine, verifica)) return;
    // 4. checks
    struct Controllo {
        QLineEdit* casella;
        const char* messaggio;
    };
    for (const Controllo& c : {Controllo{ui->txtPrecedenti, "Inserire il numero di estrazioni precedenti nelle quali cercare i precursori!"},
                               Controllo{ui->txtPrecursori, "Inserire il numero di precursori!"},
                               Controllo{ui->txtSuccessivi, "Inserire il numero di colpi successivi da analizzare!"}}) {
        // Each of the three boxes must read at least 1. The first failing one, in the order
        // listed, gets the message and the focus.
        if (Valore(c.casella) < 1) {
            MsgBox(c.messaggio, Messaggi::vbExclamation, "Errore");
            c.casella->setFocus();
            return;
        }
    }
    // 5.-11. the trail and its verification
    Precursori::OpzioniScia o;
    // The common part of the options is filled through a base-class reference; Ambo and
    // Selezionati are set separately.
    static_cast<Precursori::OpzioniComuniScia&>(o) = OpzioniComuni(inizio, fine, verifica);
    o.Ambo = ambo;
    o.Selezionati = ui->pnlNumeri->Spuntati();
    // The bar spans the period in draws, with a negative span counted as 0, while CalcolaScia runs
    // on this thread.
    ui->ProgressBar1->setMaximum(std::max(0, fine - inizio));
    sessione_.Ruota = o.Ruota;
    // s refers to the result stored in the session, so the lists below show exactly what the
    // session keeps.
    const Precursori::RisultatoScia& s = sessione_.Risultato = Precursori::CalcolaScia(Archivi::ArchivioEstrazioni(), Archivi::ArchivioSuper(), o);

    ui->lblDescrizioneStatistica->setText(Q(s.DescrizioneStatistica));
    rilevazione_->ImpostaTitolo(0, Q(s.IntestazioneRilevazione));
    Direzione(rilevazione_, s.ColonnaOrdineRilevazione, Qt::DescendingOrder, true);
    MostraRighe(rilevazione_, s.Rilevazione);
    const int passi = ambo ? 4005 : 90;
    ui->ProgressBar1->setMaximum(passi);
    // After the run the bar is full, with its maximum and value equal.
    ui->ProgressBar1->setValue(passi);

    ui->lblDescrizioneVerifica->setText(Q(s.DescrizioneVerifica));
    verifica_->ImpostaTitolo(0, Q(s.IntestazioneVerifica));
    // Whether the verification list was sorted is kept; only the direction is reset to descending
    // on column 5.
    Direzione(verifica_, 5, Qt::DescendingOrder, verifica_->Ordinata());
    MostraRighe(verifica_, s.Verifica);
    // Printing and saving to file become available only after a trail has been computed.
    ui->cmdStampa->setEnabled(true);
    ui->cmdPrintToFile->setEnabled(true);
}
