/*
 * Runs the main hub window. It sets the program folder and the settings file, takes the
 * single-instance lock, opens the archives, and then opens the other windows from its menus and
 * buttons. Start-up in Form_Load runs in a fixed order: each failure releases what was taken so
 * far and leaves avvioRiuscito_ false, which keeps Form_Activate idle. Shutdown in Form_Unload
 * first closes every other window and stops if one refuses; chiuso_ then marks the teardown as
 * done, so the destructor does not release the lock a second time. Listeners on stored draws and
 * on restriction changes refresh the labels.
 */
#include "ui/app/frmMain.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QPushButton>
#include <QToolButton>
#include <cstdlib>

#include "ui/platform/CMouse.h"
#include "core/app/Lotto.h"
#include "core/base/ErrFile.h"
#include "core/base/ModGestioneIni.h"
#include "core/base/Messaggi.h"
#include "core/app/modSettaggi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/platform/IstanzaUnica.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "core/archive/Archivi.h"
#include "core/archive/SuperEnalotto.h"
#include "core/app/Impostazioni.h"
#include "ui/app/frmAboutMe.h"
#include "ui/kit/frmAnalisi.h"
#include "ui/app/frmColori.h"
#include "ui/app/frmEsclusioni.h"
#include "ui/app/frmOpzioni.h"
#include "ui/app/frmUrl.h"
#include "ui/platform/Collegamenti.h"
#include "ui/kit/cHtmlHelp.h"
#include "ui/app/modSettaggiRestrizioniFinestre.h"
#include "ui/archive/frmAggiornaInternet.h"
#include "ui/archive/frmAggiornaSuperInternet.h"
#include "ui/archive/frmAggiornamenti.h"
#include "ui/archive/frmAggiornamentiSuper.h"
#include "ui/archive/frmEsportazione.h"
#include "ui/archive/frm10Estrazioni10eLotto.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/archive/frm10EstrazioniSuperEnaLotto.h"
#include "ui/searches/frmPuntiIncogniti.h"
#include "ui/searches/frmNumeriSimpatici.h"
#include "ui/searches/frmUtility.h"
#include "ui/archive/frmInputEstrazioni.h"
#include "ui/archive/frmInputEstrazioniSuperEnalotto.h"
#include "ui/archive/frmStampaEstrazioni.h"
#include "ui/archive/frmStampaEstrazioni10eLotto.h"
#include "ui/archive/frmStampaEstrazioniSuperEnalotto.h"
#include "ui/ambo/frmAmboEnucleato.h"
#include "ui/builder/frmCostruttore.h"
#include "ui/searches/frmAmbateAmbiTerniMulti.h"
#include "ui/precursors/frmPrecursoriScalverno10eLotto.h"
#include "ui/precursors/frmPrecursoriScalvernoSuper.h"
#include "ui/precursors/frmSceltaPrecursori.h"
#include "ui/precursors/variants/formations/frmPrecursoriScalvernoGruppi.h"
#include "ui_frmMain.h"

using Messaggi::MsgBox;

namespace {
// When it is set through ImpostaCartellaProgramma before the window is built, Form_Load uses it
// instead of the application's folder.
QString cartellaDiProva;

// Twips of the smallest main window: below this the panels do not fit.
constexpr int LarghezzaMinima = 9300;
constexpr int AltezzaMinima = 8145;

// Start-up refused because the program folder takes no lock file (not writable, missing).
std::string MessaggioCartellaNonScrivibile(const std::string& cartella)
{
    return "Impossibile avviare il programma: non si può creare il file Stellvoro.lock nella cartella\r" + cartella +
           "\rVerificare che la cartella esista e che si abbia il permesso di scrivervi.";
}
} // namespace

frmMain::frmMain(QWidget* parent) : QMainWindow(parent), ui(std::make_unique<Ui::frmMain>())
{
    ui->setupUi(this);
    setMouseTracking(true);
    centralWidget()->setMouseTracking(true);
    // The minimum size is given in twips and converted to pixels.
    setMinimumSize(Finestre::PixelDaTwips(LarghezzaMinima), Finestre::PixelDaTwips(AltezzaMinima));
    setWindowIcon(QIcon(Immagini::Ruota(0, true, 64)));

    ui->cmdStellvoro->setIcon(Immagini::Icona("costruttore"));
    ui->cmdAmboEnucleato->setIcon(Immagini::Icona("ambo"));
    ui->cmdPrecursori->setIcon(Immagini::Icona("precursori"));
    ui->cmdScarica_0->setIcon(Immagini::Icona("scarica"));
    ui->cmdScarica_1->setIcon(Immagini::Icona("scarica"));

    // The wheel pictures, hidden, held here; the search windows draw the same tiles.
    for (int i = 0; i <= 11; ++i)
        for (bool gialla : {false, true}) {
            // Twenty-four hidden labels, wheels 0 to 11 in plain and yellow, named picRuota_i and
            // picRuotaGialla_i, each a child of this window.
            auto* l = new QLabel(this);
            l->setObjectName(QString(gialla ? "picRuotaGialla_%1" : "picRuota_%1").arg(i));
            l->setPixmap(Immagini::Ruota(i, gialla));
            l->hide();
        }

    // Measured once, as the archive frame's preferred width; resizeEvent compares the usable width
    // against it.
    larghezzaArchivi_ = ui->fraArchivi->sizeHint().width();

    // The menus are connected before Form_Load, which may return early, so they are connected even
    // when start-up fails.
    CollegaMenu();
    Form_Load();
}

frmMain::~frmMain()
{
    // Destroyed without its shutdown: nothing of it stays behind to be called or held.
    Lotto::RimuoviAscoltatore(this);
    modSettaggi::AscoltatoriRestrizioni().Rimuovi(this);
    // The lock is released here only if start-up took it and Form_Unload has not already released
    // it.
    if (avvioRiuscito_ && !chiuso_) IstanzaUnica::Rilascia();
    if (Lotto::FinestraPrincipale == this) Lotto::FinestraPrincipale = nullptr;
    // The formations window works on this window's session: it goes with it.
    Finestre::Distruggi(Finestre::Istanza<frmPrecursoriScalvernoGruppi>());
}

void frmMain::CollegaMenu()
{
    connect(ui->mnuFileExit, &QAction::triggered, this, &frmMain::mnuFileExit_Click);
    connect(ui->mnuStrumentiWeb, &QAction::triggered, this, &frmMain::mnuStrumentiWeb_Click);
    connect(ui->mnuStrumentiPannello, &QAction::triggered, this, &frmMain::mnuStrumentiPannello_Click);
    connect(ui->cmdStellvoro, &QToolButton::clicked, this, &frmMain::cmdStellvoro_Click);
    connect(ui->cmdAmboEnucleato, &QToolButton::clicked, this, &frmMain::cmdAmboEnucleato_Click);
    connect(ui->cmdPrecursori, &QToolButton::clicked, this, &frmMain::cmdPrecursori_Click);
    connect(ui->Command1, &QPushButton::clicked, this, &frmMain::Command1_Click);
    connect(ui->cmdNuovaProcedura, &QPushButton::clicked, this, &frmMain::cmdNuovaProcedura_Click);

    // Windows opened by the hub: one instance each, modeless, owned by the main window.
    auto apri = [this](QAction* a, auto mostra) { connect(a, &QAction::triggered, this, mostra); };
    apri(ui->mnuEstrazioniInserisci, [this] { Finestre::Mostra<frmInputEstrazioni>(this); });
    apri(ui->mnuEstrazioniInserisciSuper, [this] { Finestre::Mostra<frmInputEstrazioniSuperEnalotto>(this); });
    apri(ui->mnuEstrazioniAggiorna, [this] { Finestre::Mostra<frmAggiornamenti>(this); });
    apri(ui->mnuEstrazioniAggiornaInt, [this] { Finestre::Mostra<frmAggiornaInternet>(this); });
    apri(ui->mnuEstrazioniEsporta, [this] { Finestre::Mostra<frmEsportazione>(this); });
    apri(ui->mnuEstrazioniAggiornaSuper, [this] { Finestre::Mostra<frmAggiornamentiSuper>(this); });
    apri(ui->mnuEstrazioniAggiornaIntSuper, [this] { Finestre::Mostra<frmAggiornaSuperInternet>(this); });
    connect(ui->cmdScarica_0, &QToolButton::clicked, this, [this] { Finestre::Mostra<frmAggiornaInternet>(this); });
    connect(ui->cmdScarica_1, &QToolButton::clicked, this, [this] { Finestre::Mostra<frmAggiornaSuperInternet>(this); });
    // The restrictions and URL dialogs open modal with a null owner.
    apri(ui->mnuStrumentiRestrizioni, [] { Finestre::Modale<frmOpzioni>(nullptr); });
    connect(ui->cmdCambiaImpostazioniRestrizione, &QPushButton::clicked, this, [] { Finestre::Modale<frmOpzioni>(nullptr); });
    apri(ui->mnuStrumentiOpzioni, [this] { Finestre::Mostra<frmEsclusioni>(this); });
    apri(ui->mnuStrumentiUrl, [] { Finestre::Modale<frmUrl>(nullptr); });
    apri(ui->mnuColori, [this] { Finestre::Mostra<frmColori>(this); });
    apri(ui->mnuHelpAbout, [this] { Finestre::Modale<frmAboutMe>(this); });
    apri(ui->mnuEstrazioniStampa, [this] { Finestre::Mostra<frmStampaEstrazioni>(this); });
    apri(ui->mnuEstrazioniStampa10elotto, [this] { Finestre::Mostra<frmStampaEstrazioni10eLotto>(this); });
    apri(ui->mnuEstrazioniStampaSuper, [this] { Finestre::Mostra<frmStampaEstrazioniSuperEnalotto>(this); });
    apri(ui->mnuEstrazioniConsulta10elotto, [this] { Finestre::Mostra<frm10Estrazioni10eLotto>(this); });
    apri(ui->mnuEstrazioniConsultaSuper, [this] { Finestre::Mostra<frm10EstrazioniSuperEnaLotto>(this); });
    apri(ui->mnuAmbateAmbiTerniMulti, [this] { Finestre::Mostra<frmAmbateAmbiTerniMulti>(this); });
    apri(ui->mnuUtilityPuntiIncogniti, [this] { Finestre::Mostra<frmPuntiIncogniti>(this); });
    connect(ui->cmdProcedura, &QPushButton::clicked, this, [this] { Finestre::Mostra<frmPuntiIncogniti>(this); });
    apri(ui->mnuRicercaQuaterna, [this] { Finestre::Mostra<frmNumeriSimpatici>(this); });
    apri(ui->mnuUtilitySommaCinquine, [this] { Finestre::Mostra<frmUtility>(this); });
    apri(ui->mnuEstrazioniConsulta, [this] { Finestre::Nuova<frmConsultaEstrazioni>(this); });
    // Clearing a browser's selection switches off the analysis window's highlight,
    // creating that window (hidden) when it is not loaded.
    frm10EstrazioniComune::SelezioneAnnullata = [](QWidget*) {
        Finestre::Carica<frmAnalisi>(Lotto::FinestraPrincipale)->ImpostaEvidenziazione(false);
    };
}

// ------------------------------------------------------------------ start-up

void frmMain::Form_Load()
{
    // Set first; the lock failure and the archive failure below set it back to nullptr.
    Lotto::FinestraPrincipale = this;
    Lotto::PercorsoApplicazione =
        (cartellaDiProva.isEmpty() ? QCoreApplication::applicationDirPath() : cartellaDiProva).toStdString();
    ModGestioneIni::FileImpostazioni().FileName(Lotto::PercorsoApplicazione + "/Stellvoro.ini");
    // GuidaCreata makes the rest run once per process: a later call only sets the folder and the
    // settings file.
    if (Lotto::GuidaCreata) return;
    Lotto::GuidaCreata = true;

    Lotto::CreaGuida(this);
    Lotto::InizializzaRuote();

    // Position: centred by default, and centred again when the stored place is off the screen.
    const int larghezzaSchermo = Finestre::LarghezzaSchermoTwips();
    const int altezzaSchermo = Finestre::AltezzaSchermoTwips();
    // Centres a window of 14800 by 8300 twips. labs keeps the offset positive on a smaller screen,
    // so a 12000-twip screen gives 1400 rather than -1400.
    const long sinistra = std::labs(larghezzaSchermo - 14800L) / 2;
    const long alto = std::labs(altezzaSchermo - 8300L) / 2;
    long left = ModGestioneIni::LeggiNumero("Forms", "MainLeft", sinistra);
    long top = ModGestioneIni::LeggiNumero("Forms", "MainTop", alto);
    // Far off the screen, on either side (a monitor no longer there, a damaged file): the defaults.
    if (left > larghezzaSchermo - 1000 || top > altezzaSchermo - 1000 || top < 0 ||
        left < -(Finestre::TwipsDaPixel(width()) - 1000)) {
        // For example, on a screen 19200 twips wide a stored left of 18500 is above 18200, so both
        // coordinates fall back to the centre. On the left side, the window may stand off screen
        // by up to its width minus 1000 twips.
        left = sinistra;
        top = alto;
    }
    Finestre::Colloca(this, static_cast<int>(left), static_cast<int>(top));

    const QString cartella = QString::fromStdString(Lotto::PercorsoApplicazione);
    // The lock is taken before the archives open. Another running instance, or a folder that takes
    // no lock, stops start-up with avvioRiuscito_ still false.
    if (const auto blocco = IstanzaUnica::Acquisisci(cartella); blocco != IstanzaUnica::Esito::Acquisito) {
        if (blocco == IstanzaUnica::Esito::AltraIstanza)
            MsgBox("Non è possible avviare più di una istanza del programma !");
        else
            MsgBox(MessaggioCartellaNonScrivibile(Lotto::PercorsoApplicazione), Messaggi::vbCritical, "Errore");
        Archivi::ChiudiArchivi();
        Lotto::RilasciaGuida();
        Lotto::FinestraPrincipale = nullptr;
        return;
    }
    // ApriArchivi does its own release on failure, the lock included.
    if (!ApriArchivi()) return;

    modSettaggi::CaricaPrimeEstrazioniRuote();
    Finestre::Registra(this);
    // Set only after the archives have opened, and never set back.
    avvioRiuscito_ = true;

    modSettaggi::CaricaRestrizioni();
    modSettaggi::MostraRestrizioni(this);
    // The listener is registered under this window, the same key the destructor removes it by.
    modSettaggi::AscoltatoriRestrizioni().Aggiungi(this, [this] { modSettaggi::MostraRestrizioni(this); });

    // Any window that stores a draw refreshes the labels at once.
    Lotto::AggiungiAscoltatore(this, [this] { MostraUltimeEstrazioni(); });

    ui->cmdScarica_0->setToolTip("Aggiorna l'archivio estrazioni via internet");
    ui->cmdCambiaImpostazioniRestrizione->setToolTip(
        "Permette di impostare i parametri di esclusione per le ricerche statistiche");
    MostraUltimeEstrazioni();
}

bool frmMain::ApriArchivi()
{
    std::filesystem::path inUso;
    const std::string errore = Archivi::ApriArchivi(Lotto::PercorsoApplicazione, &inUso);
    if (errore.empty()) return true;
    // An archive in use is told as every file in use is; the program cannot start without it.
    if (!inUso.empty())
        ErrFile::SegnalaFileOccupato(inUso.string());
    else
        MsgBox(errore, Messaggi::vbCritical, "Errore");
    Lotto::FinestraPrincipale = nullptr;
    Archivi::ChiudiArchivi();
    Lotto::RilasciaGuida();
    IstanzaUnica::Rilascia();
    return false;
}

void frmMain::MostraUltimeEstrazioni()
{
    const auto& lotto = Archivi::ArchivioEstrazioni();
    // The label changes only when the last-draw number is between 1 and the archive's record
    // count; otherwise it keeps its previous text.
    if (Lotto::NumeroEstrazioni() >= 1 && Lotto::NumeroEstrazioni() <= lotto.Numero()) {
        const auto& r = lotto.Leggi(Lotto::NumeroEstrazioni());
        ui->lblUltimaEstrazione_0->setText(QString("n.%1 del %2").arg(r.NumeroAnno).arg(QString::fromStdString(r.DataTesto())));
    }
    const auto& super = Archivi::ArchivioSuper();
    if (SuperEnalotto::NumeroEstrazioni() >= 1 && SuperEnalotto::NumeroEstrazioni() <= super.Numero()) {
        const auto& r = super.Leggi(SuperEnalotto::NumeroEstrazioni());
        ui->lblUltimaEstrazione_1->setText(QString("n.%1 del %2").arg(r.NumeroAnno).arg(QString::fromStdString(r.DataTesto())));
    }
}

void frmMain::Form_Activate()
{
    // Skipped unless start-up completed, since the labels read the archives.
    if (!avvioRiuscito_) return;
    MostraUltimeEstrazioni();
    modSettaggi::ApplicaColori(this);
}

void frmMain::ImpostaCartellaProgramma(const QString& cartella) { cartellaDiProva = cartella; }

void frmMain::showEvent(QShowEvent* e)
{
    QMainWindow::showEvent(e);
    // Showing and activation both refresh the labels and the colours, so draws stored or colours
    // changed in other windows show up on return.
    Form_Activate();
}

bool frmMain::event(QEvent* e)
{
    if (e->type() == QEvent::WindowActivate) Form_Activate();
    return QMainWindow::event(e);
}

void frmMain::resizeEvent(QResizeEvent* e)
{
    QMainWindow::resizeEvent(e);
    // The download descriptions keep one line where it fits and take two where it does
    // not (down to the smallest size), so their frame always fits the window.
    const QMargins m = centralWidget()->layout()->contentsMargins();
    // For example, with larghezzaArchivi_ at 600 pixels and margins of 20 on each side, a
    // 630-pixel central widget leaves 590, so the labels wrap.
    const bool aCapo = centralWidget()->width() - m.left() - m.right() < larghezzaArchivi_;
    for (QLabel* l : {ui->lblDescrizioneDownload_0, ui->lblDescrizioneDownload_1}) l->setWordWrap(aCapo);
}

void frmMain::mouseMoveEvent(QMouseEvent* e)
{
    // A pointer left as an hourglass by another window is cleared here.
    CMouse::ImpostaPuntatore(CMouse::vbDefault);
    QMainWindow::mouseMoveEvent(e);
}

// ------------------------------------------------------------------ shutdown

void frmMain::closeEvent(QCloseEvent* e)
{
    // While a search runs the user cannot close the program; the program itself can.
    if (Lotto::ElaborazioneInCorso && !chiusuraDaProgramma_) {
        e->ignore();
        // The close is refused while a search runs and the request comes from the user.
        RicercaInCorso::ChiusuraRifiutata();
        return;
    }
    // If the unload is refused, the window stays open and the other windows are left as they are.
    if (!Form_Unload()) {
        e->ignore();
        return;
    }
    e->accept();
}

bool frmMain::Form_Unload()
{
    // A close after a completed shutdown succeeds at once, without repeating the teardown.
    if (chiuso_) return true;
    // Every other window first, newest first. One that refuses (a typed draw the user
    // keeps) stops the shutdown: the program goes on with the windows still open.
    QList<QPointer<QWidget>> aperte;
    // The list is copied in reverse into QPointers, so a window deleted while another one closes
    // reads as null and is skipped.
    for (QWidget* w : Finestre::Aperte())
        if (w != this) aperte.push_front(w);
    for (const QPointer<QWidget>& w : aperte)
        if (w && !w->close()) return false;
    // chiuso_ is set only once every other window has closed; from here on the teardown cannot be
    // refused.
    chiuso_ = true;
    Lotto::RilasciaGuida();
    // A minimized window's position is not saved, so the stored place stays the last one saved.
    if (avvioRiuscito_ && !isMinimized()) Finestre::SalvaPosizione(this, "Main");
    Lotto::RimuoviAscoltatore(this);
    Archivi::ChiudiArchivi();
    IstanzaUnica::Rilascia();
    return true;
}

// ------------------------------------------------------------------ menus and buttons

void frmMain::mnuFileExit_Click()
{
    // The flag is raised only for the duration of close(), so this close passes the search-running
    // check. Clearing it afterwards means a later close by the user is refused again.
    chiusuraDaProgramma_ = true;
    close();
    chiusuraDaProgramma_ = false;
}

void frmMain::mnuStrumentiWeb_Click()
{
    if (!VerifyConnection::IsConnected()) OnOffLine::SetOffline(false);
    ApriBrowser::OpenBrowser(Impostazioni::Url());
}

void frmMain::mnuStrumentiPannello_Click()
{
    const auto aperte = Finestre::Aperte();
    // Walks from the newest window to the oldest and stops at index 1, so the window at index 0 is
    // never centred.
    for (int i = static_cast<int>(aperte.size()) - 1; i >= 1; --i) {
        QWidget* f = aperte[i];
        // A null entry stops the walk with a message; windows not yet reached are left where they
        // are.
        if (!f) {
            MsgBox("Errore nel pannello impostazioni");
            return;
        }
        // Skips this window, minimized windows and hidden windows.
        if (f == this || f->isMinimized() || !f->isVisible()) continue;
        Finestre::Centra(f);
    }
}

void frmMain::cmdStellvoro_Click()
{
    // The precursor choice window is hidden, not closed, before the builder opens.
    NascondiSceltaPrecursori();
    Finestre::Mostra<frmCostruttore>(this);
}

void frmMain::cmdAmboEnucleato_Click()
{
    NascondiSceltaPrecursori();
    Finestre::Mostra<frmAmboEnucleato>(this);
}

// Passes sessioneFormazioni_, which belongs to this window, to the choice window.
void frmMain::cmdPrecursori_Click() { Finestre::Mostra<frmSceltaPrecursori>(this, sessioneFormazioni_); }

void frmMain::Command1_Click() { Finestre::Mostra<frmPrecursoriScalvernoSuper>(this); }

void frmMain::cmdNuovaProcedura_Click() { Finestre::Mostra<frmPrecursoriScalverno10eLotto>(this); }

void frmMain::NascondiSceltaPrecursori()
{
    // Does nothing when the choice window has no instance.
    if (auto* scelta = Finestre::Istanza<frmSceltaPrecursori>()) scelta->hide();
}
