/*
 * The Lotto window for precursors of numeric formations. It loads a file of formations into a
 * session that outlives the window, lets the user tick formations, numbers and a wheel, runs the
 * search off the window's thread and fills three result lists. The constructor builds the controls
 * and the lists, then Form_Load applies the settings and reads the formations file, and Collega
 * connects its handlers last. Mostra reuses a live instance and discards a new one that has no
 * formations file in force. The session keeps the last run's descriptions and wheel, which the
 * reports read together with the lists as shown.
 */
#include "ui/precursors/variants/formations/frmPrecursoriScalvernoGruppi.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollBar>
#include <QSignalBlocker>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/precursors/variants/formations/RicercaFormazioni.h"
#include "core/precursors/variants/formations/SessioneFormazioniNumeriche.h"
#include "core/base/Ansi.h"
#include "core/base/ErrFile.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/ControlliNumerati.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/CMouse.h"
#include "ui/platform/Servizi.h"
#include "ui/precursors/ColonnaScia.h"
#include "ui/precursors/ControlliPrecursori.h"
#include "ui/precursors/GrigliaNumeri.h"
#include "ui/precursors/variants/ComandiRapporti.h"
#include "ui/precursors/variants/formations/PannelloFormazioniNumeriche.h"
#include "ui_frmPrecursoriScalvernoGruppi.h"

using Messaggi::MsgBox;
using Precursori::RecordFormazione;
using Precursori::RigaScia;

namespace {

QString Q(const std::string& s) { return QString::fromStdString(s); }

// A formation's name as the result lists show it.
constexpr int NomeMostrato = PannelloFormazioniNumeriche::NomeMostrato;

using namespace ControlliPrecursori;

} // namespace

frmPrecursoriScalvernoGruppi::frmPrecursoriScalvernoGruppi(QWidget* owner, Precursori::SessioneFormazioniNumeriche& sessione)
    : FinestraPrecursori(owner), sessione_(sessione), ui(std::make_unique<Ui::frmPrecursoriScalvernoGruppi>())
{
    // Qt::Window makes it a top-level window even though it is given an owner.
    setWindowFlag(Qt::Window, true);
    setWindowIcon(Immagini::Icona("precursori"));
    CreaControlli();
    PreparaListe();
    // It uses the same "Precursori" position key as the Lotto trail window.
    Finestre::RicordaPosizione(this, "Precursori");
    Form_Load();
    Collega();
}

frmPrecursoriScalvernoGruppi::~frmPrecursoriScalvernoGruppi() = default;

frmPrecursoriScalvernoGruppi* frmPrecursoriScalvernoGruppi::Mostra(Precursori::SessioneFormazioniNumeriche& sessione)
{
    // A live instance is shown again with the same session; the comma expression discards Mostra's
    // result and returns the instance found.
    if (auto* f = Finestre::Istanza<frmPrecursoriScalvernoGruppi>()) return Finestre::Mostra<frmPrecursoriScalvernoGruppi>(nullptr, sessione), f;
    // Carica builds the window, and so runs Form_Load, which sets aperta_ from whether the session
    // has a file in force.
    auto* f = Finestre::Carica<frmPrecursoriScalvernoGruppi>(nullptr, sessione);
    if (!f->aperta_) {
        // No formations file could be opened: the window is not shown.
        Finestre::Dimentica(f);
        // The window is forgotten by Finestre first; deleteLater then leaves its destruction to
        // the event loop.
        f->deleteLater();
        return nullptr;
    }
    return Finestre::Mostra<frmPrecursoriScalvernoGruppi>(nullptr, sessione);
}

const std::vector<RecordFormazione>& frmPrecursoriScalvernoGruppi::Formazioni() const { return sessione_.Formazioni(); }
const std::string& frmPrecursoriScalvernoGruppi::FileFormazioniCorrente() const { return sessione_.FileCorrente(); }

// ------------------------------------------------------------------ controls

void frmPrecursoriScalvernoGruppi::CreaControlli()
{
    // The menu bar first, as the form's layout holds it above the controls.
    auto* menu = new QMenuBar(this);
    menu->setObjectName("mnuBarra");
    // The menu is created before setupUi and then handed to the layout as its menu bar, which
    // keeps it above the form's controls.
    mnuFileFormazioni = menu->addAction("File Formazioni numeriche...");
    mnuFileFormazioni->setObjectName("mnuFileFormazioni");
    ui->setupUi(this);
    ui->gridLayout->setMenuBar(menu);

    // Gathers the numbered wheel boxes named "chkRuota…" from the form, starting at 1.
    ControlliNumerati::Raccogli(this, chkRuota, "chkRuota", 1);
    // From here on the panel reads the session's formations; this must come before any Mostra on
    // the panel.
    ui->Frame1_2->Collega(sessione_);
    for (QLineEdit* t : {ui->txtPrecedenti, ui->txtPresenzeMinime, ui->txtSuccessivi})
        t->setMaximumWidth(Finestre::PixelDaTwips(600));
    ui->cmdCalcola->setIcon(Immagini::Icona("calcola"));
    ui->cmdStampa->setIcon(Immagini::Icona("stampa"));
    ui->cmdPrintToFile->setIcon(Immagini::Icona("salva"));
    ui->cmdEscVediiFormazioni->setIcon(Immagini::Icona("annulla"));

    // The cell viewer lies over the verification description when shown.
    ui->fraVediFormazioni->raise();
    // The window is at least 17100 × 10500 twips, or larger if the layout asks for more.
    resize(sizeHint().expandedTo(QSize(Finestre::PixelDaTwips(17100), Finestre::PixelDaTwips(10500))));
}

void frmPrecursoriScalvernoGruppi::PreparaListe()
{
    // The second argument of each ColonnaScia is the row field it shows. "Pres. pure" is given a
    // width of 0.
    precursori_ = new ModelloRighe<RigaScia>({ColonnaScia("Ambata", 0, 900), ColonnaScia("Presenze", 1),
                                              ColonnaScia("Formazione numerica", 2, -1, false).Scorcia(NomeMostrato),
                                              ColonnaScia("Elemento", 3, -1, false),
                                              ColonnaScia("Ricorrenze", 4), ColonnaScia("% presenze", 5), ColonnaScia("Pres. pure", 6).Larghezza(0)},
                                             this);
    presenti_ = new ModelloRighe<RigaScia>({ColonnaScia("Presenze", 0), ColonnaScia("Formazione numerica", 1, -1, false).Scorcia(NomeMostrato),
                                            ColonnaScia("Elemento", 2, -1, false), ColonnaScia("Ambata", 3, -1, false)},
                                           this);
    ambate_ = new ModelloRighe<RigaScia>({ColonnaScia("Ambata", 0), ColonnaScia("prec.", 1)}, this);
    ui->ListView_0->ImpostaModello(precursori_);
    ui->ListView_1->ImpostaModello(presenti_);
    ui->ListView_3->ImpostaModello(ambate_);
    for (ListaNumerica* l : {ui->ListView_0, ui->ListView_1, ui->ListView_3}) {
        l->ImpostaRegolaOrdine(ListaNumerica::OrdineInvertitoAOgniClic());
        l->setEditTriggers(QAbstractItemView::NoEditTriggers);
    }
    // The present precursors' two short columns beside the present formations, no wider than they are.
    ListaNumerica* ambate = ui->ListView_3;
    // The width is both columns plus the vertical scroll bar plus the frame on both sides, so the
    // two columns fit without a horizontal scroll bar.
    ambate->setFixedWidth(ambate->columnWidth(0) + ambate->columnWidth(1) + ambate->verticalScrollBar()->sizeHint().width() +
                          2 * ambate->frameWidth());
}

void frmPrecursoriScalvernoGruppi::Collega()
{
    CollegaComuni({&chkRuota,
                   ui->pnlNumeri,
                   ui->cmdCalcola,
                   ui->DTPickerDa,
                   ui->DTPickerA,
                   {ui->txtPrecedenti, ui->txtPresenzeMinime, ui->txtSuccessivi},
                   {ui->txtPrecedenti, ui->txtPresenzeMinime, ui->txtSuccessivi}});
    connect(ui->Frame1_2, &PannelloFormazioniNumeriche::SelezionaTutte, this, [this] {
        // The session flips its select-all toggle and returns the new state, which the panel
        // applies to every row.
        ui->Frame1_2->SpuntaTutte(sessione_.InvertiSelezioneTutte());
    });
    connect(ui->cmdEscVediiFormazioni, &QPushButton::clicked, this, [this] { cmdEscVediiFormazioni_Click(); });
    connect(ui->cmdCalcola, &QPushButton::clicked, this, [this] { cmdCalcola_Click(); });
    connect(ui->cmdStampa, &QPushButton::clicked, this, [this] { cmdStampa_Click(); });
    connect(ui->cmdPrintToFile, &QPushButton::clicked, this, [this] { cmdPrintToFile_Click(); });
    connect(mnuFileFormazioni, &QAction::triggered, this, [this] { mnuFileFormazioni_Click(); });
    // Only the present-formations list opens the cell viewer on a click.
    connect(ui->ListView_1, &QAbstractItemView::clicked, this, [this] { ListView_Click(1); });
}

// ------------------------------------------------------------------ load and unload

void frmPrecursoriScalvernoGruppi::Form_Load()
{
    // 1. the wheel tiles
    ImmaginiRuote(chkRuota, 1);
    // 2. the place: RicordaPosizione (constructor). 3. result lists descending.
    precursori_->sort(1, Qt::DescendingOrder);
    presenti_->sort(0, Qt::DescendingOrder);
    ambate_->sort(1, Qt::DescendingOrder);
    // 4. wheel and period; exactly one wheel ticked, the last "Y" of the saved text, Bari
    // when none and for the all-wheels text, which names no single wheel.
    modSettaggi::CaricaParametriRicercaRuota(this, Lotto::ArchivioPrecursori, true);
    ImpostaRuota(RuotaSalvata(chkRuota));
    // 5.-6.
    modSettaggi::ApplicaColori(this);
    // Reads the form colour as text, falling back to 12566463 when the setting is absent.
    coloreFinestra_ = Q(ModGestioneIni::Leggi("Settings", "ColoreForm", "12566463"));
    ui->pnlNumeri->ImpostaColoreForm(coloreFinestra_);
    // 7.
    ui->cboSceltaelaborazione->setCurrentIndex(0);
    // 8.-10.
    ui->DTPickerVerifica->setDate(ui->DTPickerA->date());
    // The end becomes the draw txtSuccessivi draws before the last, which leaves those draws after
    // the period. For example, with 10 successive draws and 5000 draws archived, the end is the
    // date of draw 4990.
    ui->DTPickerA->setDate(modSettaggi::DataQt(
        Lotto::DataEstrazione(Lotto::NumeroEstrazioni() - ui->txtSuccessivi->text().toInt(), Lotto::ArchivioPrecursori)));
    // The start is set 15 years before that end.
    ui->DTPickerDa->setDate(ui->DTPickerA->date().addYears(-15));
    // 11.
    CaricaFormazioni();
    // 12.
    ui->cboRisultati->setCurrentIndex(4);
    ui->cboQuanti->setCurrentIndex(0);
    // 13.
    ui->pnlNumeri->CaricaSpunte(ModGestioneIni::Leggi("Restrizioni", "NumeriScalverno", std::string(90, '1')));
    // 14. without a formations file the window does not open.
    aperta_ = !sessione_.FileCorrente().empty();
}

// ------------------------------------------------------------------ the formations file

void frmPrecursoriScalvernoGruppi::CaricaFormazioni()
{
    CMouse mouse;
    mouse.SetPointer(CMouse::vbHourglass);
    Precursori::SessioneFormazioniNumeriche& s = sessione_;
    // FileDaAprire derives the path from the saved setting; an empty result leads to the file
    // dialog.
    std::string percorso = s.FileDaAprire(ModGestioneIni::Leggi("Options", "FileFormazioni", ""), Lotto::PercorsoApplicazione);
    bool scelto = false;
    if (percorso.empty()) {
        const auto scelta = Piattaforma::Dialoghi().ApriFile(this, "Apri il file formazioni numeriche", "File di testo (*.Txt)|*.txt",
                                                             Lotto::PercorsoApplicazione);
        // A chosen but empty path returns with nothing changed. No path at all keeps the file in
        // force if there is one; otherwise it reports an invalid file and clears the setting.
        if (scelta && scelta->empty()) return;
        if (!scelta) {
            if (!s.FileCorrente().empty()) {
                // The file in force stays.
                ModGestioneIni::Scrivi("Options", "FileFormazioni", s.FileCorrente());
                // The list is filled only when it is empty, so existing ticks are kept.
                if (ui->Frame1_2->Righe() == 0) ui->Frame1_2->Mostra();
                return;
            }
            MsgBox("File formazioni numeriche non valido!", Messaggi::vbCritical);
            ModGestioneIni::Scrivi("Options", "FileFormazioni", "");
            return;
        }
        percorso = *scelta;
        scelto = true;
    }
    std::string byte;
    bool occupato = false;
    // occupato separates a file held by another process from one that simply could not be read.
    const bool letto = Ansi::LeggiFile(percorso, byte, &occupato);
    // A file another process is saving replaces nothing: the file in force stays.
    if (occupato) {
        ErrFile::SegnalaFileOccupato(percorso);
        // Writes back the file in force, which a menu choice had cleared from the setting before
        // the dialog.
        if (scelto && !s.FileCorrente().empty()) ModGestioneIni::Scrivi("Options", "FileFormazioni", s.FileCorrente());
        return;
    }
    // An unreadable file still goes through Applica, as the unreadable result, so its messages
    // appear like those of a malformed file.
    auto lettura = letto ? Precursori::LeggiFileFormazioni(byte) : Precursori::FileFormazioniIlleggibile();
    const bool riuscita = lettura.Riuscita();
    const auto messaggi = s.Applica(percorso, std::move(lettura));
    if (riuscita) {
        // The old rows refer to the previous formations, so both result lists are emptied and the
        // panel is refilled with none ticked.
        precursori_->Svuota();
        presenti_->Svuota();
        ui->Frame1_2->Mostra();
        // Only a file picked in the dialog is written to the setting.
        if (scelto) ModGestioneIni::Scrivi("Options", "FileFormazioni", percorso);
        return;
    }
    // Nothing of a file that fails replaces the formations in force.
    for (const auto& m : messaggi) Messaggi::MsgBox(m.testo, m.stile, m.titolo);
    // The setting is cleared so the failed path is not read from it again.
    ModGestioneIni::Scrivi("Options", "FileFormazioni", "");
    // The panel is refilled only when its row count differs from the session's table; otherwise
    // its ticks are kept.
    if (ui->Frame1_2->Righe() != static_cast<int>(s.Formazioni().size())) ui->Frame1_2->Mostra();
}

void frmPrecursoriScalvernoGruppi::mnuFileFormazioni_Click()
{
    // The setting is emptied before CaricaFormazioni reads it.
    ModGestioneIni::Scrivi("Options", "FileFormazioni", "");
    sessione_.ScegliFile();
    CaricaFormazioni();
}

// ------------------------------------------------------------------ formation list

void frmPrecursoriScalvernoGruppi::ListView_Click(int Index)
{
    if (Index != 1 || presenti_->Righe() == 0) return;
    const QModelIndex corrente = ui->ListView_1->currentIndex();
    if (!corrente.isValid()) return;
    ui->fraVediFormazioni->show();
    // The view row maps through RigaDati to the data row. Column 3 is the column whose heading
    // MostraRisultato sets to the run's target.
    ui->txtFormazioni->setText(presenti_->TestoCella(presenti_->RigaDati(corrente.row()), 3));
}

void frmPrecursoriScalvernoGruppi::cmdEscVediiFormazioni_Click()
{
    ui->fraVediFormazioni->hide();
    ui->txtFormazioni->clear();
}

// ------------------------------------------------------------------ results

void frmPrecursoriScalvernoGruppi::AzzeraRisultati()
{
    precursori_->Svuota();
    presenti_->Svuota();
    ambate_->Svuota();
    ui->lblDescrizioneStatistica->clear();
    ui->lblDescrizioneVerifica->clear();
    // Also resets the session's record of the run.
    sessione_.AzzeraRicerca();
}

// Reads every parameter control as text or as an index, without the checks cmdCalcola makes.
Precursori::OpzioniFormazioni frmPrecursoriScalvernoGruppi::Opzioni() const
{
    Precursori::OpzioniFormazioni o;
    o.Precedenti = ui->txtPrecedenti->text().toStdString();
    o.PresenzeMinime = ui->txtPresenzeMinime->text().toStdString();
    o.Successivi = ui->txtSuccessivi->text().toStdString();
    o.Quanti = ui->cboQuanti->currentIndex();
    o.Risultati = ui->cboRisultati->currentIndex();
    o.Elaborazione = ui->cboSceltaelaborazione->currentIndex();
    o.DataDa = modSettaggi::TestoData(ui->DTPickerDa->date());
    o.DataA = modSettaggi::TestoData(ui->DTPickerA->date());
    o.DataVerifica = modSettaggi::TestoData(ui->DTPickerVerifica->date());
    o.Ruota = Ruota();
    o.Numeri = ui->pnlNumeri->Spuntati();
    o.Formazioni = ui->Frame1_2->Scelte();
    return o;
}

namespace {

// The number a box holds: -1 when empty, -2 when it passes `massimo`.
std::int64_t Valore(const QLineEdit* casella, std::int64_t massimo)
{
    // Only leading digits count: "12a" gives 12. Empty text or a leading non-digit gives 0, and
    // passing massimo gives -2, so every refusal is below 1. For example, with massimo 32767,
    // "40000" gives -2.
    const QString t = casella->text().trimmed();
    if (t.isEmpty()) return 0;
    std::int64_t n = 0;
    for (QChar c : t) {
        if (!c.isDigit()) break;
        n = n * 10 + c.digitValue();
        // The check runs after each digit, so a long string cannot overflow n.
        if (n > massimo) return -2;
    }
    return n;
}

} // namespace

void frmPrecursoriScalvernoGruppi::cmdCalcola_Click()
{
    // A click while a run is in progress is ignored.
    if (Lotto::ElaborazioneInCorso) return;
    // 2. results cleared first: a refused run leaves them empty
    AzzeraRisultati();
    Precursori::ParametriFormazioni p;
    // Index 0 gives a presence threshold of 2.
    p.SogliaPresenza = ui->cboQuanti->currentIndex() + 2;
    p.Ruota = Ruota();
    // 4.-6. the period and the verification draw
    const auto periodo = CercaPeriodo(Precursori::FonteScia::Lotto, Ruota(), Lotto::ArchivioPrecursori, ui->DTPickerDa,
                                      modSettaggi::TestoData(ui->DTPickerDa->date()), ui->DTPickerA, ui->DTPickerVerifica);
    if (!periodo) return;
    p.Inizio = periodo->Inizio;
    p.Fine = periodo->Fine;
    p.Verifica = periodo->Verifica;
    // 7. the numeric boxes: empty, zero or too large for the run is refused
    struct Controllo {
        QLineEdit* casella;
        std::int64_t massimo;
        const char* messaggio;
    };
    std::array<std::int64_t, 3> valori{};
    const std::array<Controllo, 3> controlli = {
        Controllo{ui->txtPrecedenti, std::numeric_limits<std::int32_t>::max(),
                  "Inserire il numero di estrazioni precedenti nelle quali cercare i precursori!"},
        Controllo{ui->txtSuccessivi, 32767, "Inserire il numero di colpi successivi da analizzare!"},
        Controllo{ui->txtPresenzeMinime, 32767, "E' necessario considerare minimo una presaenza!"}};
    // The boxes are checked in this order, so the first bad box gets the message and the focus.
    for (std::size_t i = 0; i < controlli.size(); ++i) {
        valori[i] = Valore(controlli[i].casella, controlli[i].massimo);
        if (valori[i] < 1) {
            MsgBox(controlli[i].messaggio, Messaggi::vbExclamation, "Errore");
            controlli[i].casella->setFocus();
            return;
        }
    }
    p.Precedenti = static_cast<std::int32_t>(valori[0]);
    p.Successivi = static_cast<std::int32_t>(valori[1]);
    p.PresenzeMinime = static_cast<std::int32_t>(valori[2]);
    // 8. the formations
    p.Formazioni = ui->Frame1_2->Scelte();
    if (p.Formazioni.empty()) {
        MsgBox("E' necessario selezionare almeno una formazione numerica da considerare!", Messaggi::vbExclamation, "Errore");
        return;
    }
    // Index 1 of the elaboration choice selects Ambo.
    p.Ambo = ui->cboSceltaelaborazione->currentIndex() == 1;
    // The count is the index plus one, so index 4 gives 5.
    p.MiglioriRisultati = ui->cboRisultati->currentIndex() + 1;
    p.Numeri = ui->pnlNumeri->Spuntati();
    p.DataDa = modSettaggi::TestoData(ui->DTPickerDa->date());
    p.DataA = modSettaggi::TestoData(ui->DTPickerA->date());
    p.TestoPrecedenti = ui->txtPrecedenti->text().toStdString();

    // 9.-17. the search and the verification, off the window's thread
    RicercaInCorso run(this, "Ricerca precursori delle formazioni numeriche...", ui->ProgressBar1);
    if (!run.Avviata()) return;
    // The bar spans the period's draws and is never negative; for example, draws 4000 to 4990 give
    // a maximum of 990.
    ui->ProgressBar1->setMaximum(std::max(0, p.Fine - p.Inizio));
    ui->ProgressBar1->setValue(0);
    const auto& formazioni = sessione_.Formazioni();
    auto r = run.Esegui([&](const Avanzamento& avanti) {
        return Precursori::CercaPrecursoriFormazioni(Archivi::ArchivioEstrazioni(), formazioni, p, avanti);
    });
    MostraRisultato(std::move(r));
}

void frmPrecursoriScalvernoGruppi::MostraRisultato(Precursori::RisultatoFormazioni r)
{
    // One target heading names three columns. "Ambata" makes column 0 numeric in the precursor and
    // target lists; any other heading makes it non-numeric.
    const QString titolo = Q(r.TitoloBersaglio);
    precursori_->ImpostaTitolo(0, titolo);
    presenti_->ImpostaTitolo(3, titolo);
    ambate_->ImpostaTitolo(0, titolo);
    const bool ambata = r.TitoloBersaglio == "Ambata";
    precursori_->ImpostaNumerica(0, ambata);
    ambate_->ImpostaNumerica(0, ambata);
    // The precursor list descending by its sort column, the present list by "Presenze".
    precursori_->sort(precursori_->Ordinata() ? precursori_->ColonnaOrdine() : 1, Qt::DescendingOrder);
    presenti_->sort(0, Qt::DescendingOrder);
    // The rows move into the lists rather than being copied (each carries its formation's name).
    precursori_->Imposta(std::move(r.Precursori));
    presenti_->Imposta(std::move(r.Presenti));
    ambate_->Imposta(std::move(r.Bersagli));
    ui->lblDescrizioneStatistica->setText(Q(r.DescrizioneStatistica));
    ui->lblDescrizioneVerifica->setText(Q(r.DescrizioneVerifica));
    // The session keeps the descriptions and the wheel, and the reports read them from there
    // rather than from the labels.
    sessione_.RicercaFinita({std::move(r.DescrizioneStatistica), std::move(r.DescrizioneVerifica), Ruota()});
    ui->cmdStampa->setEnabled(true);
    ui->cmdPrintToFile->setEnabled(true);
    // Brings the window to the front after the run.
    raise();
    activateWindow();
}

// ------------------------------------------------------------------ reports

Precursori::FotografiaVariante frmPrecursoriScalvernoGruppi::Fotografia() const
{
    // The descriptions and the wheel come from the session's last run, and the rows from the lists
    // as they are sorted now.
    const auto& r = sessione_.UltimaRicerca();
    return ComandiRapporti::Fotografia(*precursori_, *presenti_, r.DescrizioneVerifica, r.DescrizioneStatistica, r.Ruota);
}

// Both commands do nothing while either list is empty, since ComandiRapporti checks that first.
void frmPrecursoriScalvernoGruppi::cmdPrintToFile_Click() { ComandiRapporti::Salva(this, Fotografia(), Precursori::RapportoFormazioni); }

void frmPrecursoriScalvernoGruppi::cmdStampa_Click() { ComandiRapporti::Stampa(this, Fotografia(), Precursori::RapportoFormazioni); }
