#include "ui/builder/frmCostruttore.h"

#include <QCalendarWidget>
#include <QCloseEvent>
#include <QResizeEvent>
#include <QShowEvent>
#include <QSplitter>
#include <QComboBox>
#include <QCoreApplication>
#include <QDateEdit>
#include <QEvent>
#include <QGuiApplication>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <algorithm>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/builder/CodiceAlgoritmo.h"
#include "core/builder/Verifica.h"
#include "core/builder/engines/Ambate.h"
#include "core/builder/engines/RicercaAutomatica.h"
#include "core/builder/engines/TipiDiRicerca.h"
#include "core/base/ErrFile.h"
#include "core/base/Messaggi.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/builder/EseguiCopertura.h"
#include "ui/builder/frmListaSortite.h"
#include "ui/builder/frmMultiRuota.h"
#include "ui/builder/mMetodoSpia.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/frmElaborazioni.h"
#include "ui/platform/Colori.h"
#include "ui/platform/Servizi.h"
#include "ui/builder/FormeCostruttore.h"

using namespace Messaggi;

namespace {

constexpr int Archivio = Lotto::ArchivioCostruttore;

QString Q(const std::string& s) { return QString::fromStdString(s); }

std::array<QWidget*, 4> PannelliLaterali(const Ui::frmCostruttore& ui)
{
    return {ui.FrameAbbinamenti, ui.fraLunghette, ui.fraConvergenze, ui.fraRicercaAutomatica};
}

// The capogioco panel settles on the monthly index chosen, for an ambata search.
void AggiornaAbbinamenti(PannelloAbbinamenti& abbinamenti, const PannelloOpzioni& opzioni)
{
    abbinamenti.Aggiorna(opzioni.Opzioni(), opzioni.IndiceTipoRicerca() == Costruttore::PosizioneAmbate);
}

// The terzine table of the settings or of the program's folder, else of a file the user
// chooses: nullopt when the user gives up the choice (the table stays as it was). A file
// that is not a valid table (or no file) has been said so and forgotten by the settings.
std::optional<Costruttore::RisultatoTerzine> CaricaTerzine(QWidget* owner)
{
    std::string percorso = Costruttore::FileTerzineImpostato();
    bool scelto = false;
    if (percorso.empty()) {
        const auto scelta = Piattaforma::Dialoghi().ApriFile(owner, Costruttore::TitoloApriTerzine,
                                                             Costruttore::FiltroApriTerzine, Lotto::PercorsoApplicazione);
        if (scelta && scelta->empty()) return std::nullopt;
        if (scelta) {
            percorso = *scelta;
            scelto = true;
        }
    }
    // A cancelled dialog fails like a bad file.
    auto r = percorso.empty() ? Costruttore::RisultatoTerzine{} : Costruttore::LeggiFileTerzine(percorso);
    // A file another process is saving stays the one in the settings.
    if (r.Occupato) {
        ErrFile::SegnalaFileOccupato(percorso);
        return r;
    }
    if (!r.Valido) {
        MsgBox(Costruttore::MsgTerzineNonValido, vbCritical);
        Costruttore::ImpostaFileTerzine("");
        return r;
    }
    if (r.Avviso()) MsgBox(r.MsgConteggio());
    if (scelto) Costruttore::ImpostaFileTerzine(percorso);
    return r;
}

// The width a scrolled column needs to show its contents' least width beside its vertical
// scroll bar: it then scrolls only in height.
int LarghezzaDelContenuto(const QScrollArea& area)
{
    const QWidget* contenuto = area.widget();
    return contenuto->minimumSizeHint().expandedTo(contenuto->minimumSize()).width() +
           area.verticalScrollBar()->sizeHint().width() + 2 * area.frameWidth();
}

// Scrolls `area` so that `w`, inside its content, lies whole in its view; where `w` is larger
// than the view, the view shows as much of it as it holds, from its start.
void PortaInVista(QScrollArea& area, const QWidget& w)
{
    const QRect r(w.mapTo(area.widget(), QPoint(0, 0)), w.size());
    const auto asse = [](QScrollBar* barra, int inizio, int lunghezza, int vista) {
        const int da = barra->value();
        if (lunghezza > vista) {
            if (da < inizio || da + vista > inizio + lunghezza) barra->setValue(inizio);
        } else if (da > inizio) {
            barra->setValue(inizio);
        } else if (da + vista < inizio + lunghezza) {
            barra->setValue(inizio + lunghezza - vista);
        }
    };
    asse(area.horizontalScrollBar(), r.x(), r.width(), area.viewport()->width());
    asse(area.verticalScrollBar(), r.y(), r.height(), area.viewport()->height());
}

} // namespace

frmCostruttore::frmCostruttore(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmCostruttore>())
{
    ui->setupUi(this);
    risultati_ = ui->splitRisultati;
    risultati_->Imposta(sessione_);
    algoritmi_ = &risultati_->Algoritmi();
    verifica_ = ui->pnlVerifica;
    coperture_ = ui->pnlCoperture;
    abbinamenti_ = ui->FrameAbbinamenti;
    lunghetta_ = ui->fraLunghette;
    convergenze_ = ui->fraConvergenze;
    automatica_ = ui->fraRicercaAutomatica;
    setWindowFlag(Qt::Window, true);
    setWindowIcon(QIcon(Immagini::Icona("costruttore")));
    opzioni_ = ui->pnlOpzioni;
    opzioni_->Imposta(sessione_);
    abbinamenti_->Collega(sessione_);
    lunghetta_->Collega(sessione_);
    for (QWidget* p : PannelliLaterali(*ui)) p->installEventFilter(this);
    AdattaPannelliLaterali();
    Collega();
    CollegaAbbinamenti();
    Form_Load();
    // The options column follows its panel's width (its frames change with the search kind,
    // its fonts with the look): it scrolls only in height.
    ui->pnlOpzioni->installEventFilter(this);
    AdattaColonnaOpzioni();
    // The verification and coverage in the middle keep the width their captions, fields and
    // buttons need, whatever side panel opens beside them: the window grows, or scrolls as one.
    ui->splitVerifica->installEventFilter(this);
    ui->splitLaterale->installEventFilter(this);
    connect(ui->splitLaterale, &QSplitter::splitterMoved, this, [this] { divisioneLaterale_ = false; });
    AdattaCentro();
    ui->pnlFinestra->installEventFilter(this);
    AdattaAlloSchermo();
    // The side panel just opened is followed into view while the window makes room for it, until
    // the user scrolls.
    ui->pnlPannelli->installEventFilter(this);
    ui->scrFinestra->viewport()->installEventFilter(this);
    for (QScrollBar* barra : {ui->scrFinestra->horizontalScrollBar(), ui->scrFinestra->verticalScrollBar()})
        connect(barra, &QAbstractSlider::actionTriggered, this, [this] { pannelloAperto_ = nullptr; });
    // Grown for a side panel (wider, taller or both), the window stays inside the screen: it
    // moves back in, as far as it can, and beyond that its content scrolls.
    installEventFilter(this);
    // Enter presses "Avvia ricerca", or the convergences' "Ok" while their panel is open:
    // the default follows the panel alone, never where the focus has been.
    ui->cmdCalcola->setAutoDefault(false);
    ScegliPredefinito();
}

frmCostruttore::~frmCostruttore() { Lotto::RimuoviAscoltatore(this); }

void frmCostruttore::Collega()
{
    connect(coperture_, &PannelloCoperture::CoperturaChiesta, this, [this](Costruttore::TipoCopertura tipo, int gruppi) {
        LeggiOpzioni();
        EseguiCopertura(this, sessione_, *risultati_, *coperture_, tipo, gruppi);
    });
    CollegaVerifica();
    // What the options panel tells: the results of the last search no longer hold, and the
    // other panels follow the spia kind, the search kind, the wheels, the index and the end.
    connect(opzioni_, &PannelloOpzioni::Cambiate, this, &frmCostruttore::AzzeraRisultati);
    // An emptied lunghetta takes the verification's heading back to its default.
    connect(lunghetta_, &PannelloLunghetta::Svuotata, this,
            [this] { verifica_->MostraTitoloPredefinito(); });
    connect(opzioni_, &PannelloOpzioni::SpiaCambiata, this, [this](Costruttore::TipoSpia tipo) {
        const QString colonna = Costruttore::ColonnaSpia(tipo);
        risultati_->TitoloSpia(colonna);
        verifica_->TitoloSpia(colonna);
        coperture_->TitoloSpia(colonna);
    });
    connect(opzioni_, &PannelloOpzioni::TipoRicercaCambiato, this, [this](Costruttore::TipoRicerca tipo) {
        coperture_->MostraPer(tipo);
        risultati_->MostraPer(tipo);
        if (tipo != Costruttore::TipoRicerca::Ambate) abbinamenti_->setVisible(false);
    });
    connect(opzioni_, &PannelloOpzioni::CopertureAbilitate, coperture_, &PannelloCoperture::Abilita);
    connect(opzioni_, &PannelloOpzioni::RuoteCambiate, this, [this] {
        if (!automatica_->isHidden()) automatica_->AbilitaRicercaAutomatica(opzioni_->Opzioni());
    });
    connect(opzioni_, &PannelloOpzioni::IndiceCambiato, this, [this] {
        if (!abbinamenti_->Data().isEmpty()) AggiornaAbbinamenti(*abbinamenti_, *opzioni_);
    });
    connect(opzioni_, &PannelloOpzioni::FineCambiata, this,
            [this](const QString& data) { ImpostaDataFine(data.toStdString()); });
    connect(opzioni_, &PannelloOpzioni::FineCambiata, abbinamenti_, &PannelloAbbinamenti::ImpostaData);
    // What the results panel tells: a click on an algorithm, "Seleziona in corso", the capogioco.
    // The capogioco follows the algorithm verified.
    connect(risultati_, &PannelloRisultati::AlgoritmoScelto, this,
            [this](const std::string& descrizione, const std::string& codice, const std::string& spia) {
                LeggiOpzioni();
                verifica_->VerificaScelto(descrizione, codice, spia);
                abbinamenti_->MostraAlgoritmo(descrizione, codice, verifica_->Capo());
                AggiornaAbbinamenti(*abbinamenti_, *opzioni_);
            });
    connect(risultati_, &PannelloRisultati::InCorsoChiesti, verifica_, [this](int soglia) {
        LeggiOpzioni();
        verifica_->SpuntaInCorso(*algoritmi_, soglia);
    });
    connect(risultati_, &PannelloRisultati::AbbinamentiChiesti, abbinamenti_, &QWidget::show);
    // The searches: by hand, and the automatic one that its panel starts.
    connect(ui->cmdCalcola, &QPushButton::clicked, this, &frmCostruttore::cmdCalcola_Click);
    connect(ui->cmdRicercaAutomatica, &QPushButton::clicked, this,
            [this] { automatica_->cmdRicercaAutomatica_Click(opzioni_->Opzioni()); });
    connect(automatica_, &PannelloRicercaAutomatica::AvvioChiesto, this, &frmCostruttore::EseguiRicercaAutomatica);
    connect(ui->cmdChiudiFinestra, &QPushButton::clicked, this, &frmCostruttore::close);
    connect(ui->cmdHelp, &QPushButton::clicked, this, [this] { Piattaforma::Guida().MostraArgomento(this, ArgomentoGuida); });
}

// ------------------------------------------------------------------ loading

void frmCostruttore::Form_Load()
{
    // The options: wheels, lists, the saved wheels and period.
    opzioni_->Carica(Archivio);
    const QRect schermo = QGuiApplication::primaryScreen() ? QGuiApplication::primaryScreen()->availableGeometry()
                                                           : QRect(0, 0, 1280, 860);
    resize(std::min(1280, schermo.width()), std::min(860, schermo.height()));
    Finestre::RicordaPosizione(this, "Stellvoro");
    modSettaggi::ApplicaColori(this);
    sessione_.CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
    opzioni_->MostraIndiceMese();
    sessione_.CaricaVertibili();
    sessione_.PreparaDescrizioniPosizioni();
    if (const auto terzine = CaricaTerzine(this)) {
        sessione_.Terzine = terzine->Tabella;
        // The codes search, the only one that reads the table, cannot be chosen until
        // the spia kind rebuilds the list.
        if (!terzine->Valido) opzioni_->TogliCodici();
    }
    // The end on the newest draw; the labels follow it.
    {
        const std::string ultima = Lotto::DataEstrazione(Lotto::NumeroEstrazioni(), Archivio);
        opzioni_->ImpostaFine(ultima);
        ImpostaDataFine(ultima);
        abbinamenti_->ImpostaData(Q(ultima));
        opzioni_->MostraIndiceMese();
    }
    AggiornaAbbinamenti(*abbinamenti_, *opzioni_);
    // The lunghetta panel stays white whatever the user's colours.
    lunghetta_->Prepara();
    // A draw stored while the window is open gets its monthly index at once.
    Lotto::AggiungiAscoltatore(this, [this] { ArchivioAggiornato(); });
}

void frmCostruttore::AdattaColonnaOpzioni()
{
    const int larghezza = LarghezzaDelContenuto(*ui->scrOpzioni);
    if (ui->scrOpzioni->minimumWidth() != larghezza || ui->scrOpzioni->maximumWidth() != larghezza) {
        ui->scrOpzioni->setMinimumWidth(larghezza);
        ui->scrOpzioni->setMaximumWidth(larghezza);
    }
}

void frmCostruttore::AdattaCentro()
{
    const int larghezza = LarghezzaDelContenuto(*ui->scrVerifica);
    if (ui->scrVerifica->minimumWidth() != larghezza) ui->scrVerifica->setMinimumWidth(larghezza);
    // With a side panel open the row holds the middle and the panel's width; the user may
    // then move the divider either way, down to the panel's own least width.
    const int riga = larghezzaLaterale_ > 0 ? larghezza + ui->splitLaterale->handleWidth() + larghezzaLaterale_ : 0;
    if (ui->splitLaterale->minimumWidth() != riga) ui->splitLaterale->setMinimumWidth(riga);
}

void frmCostruttore::AdattaAlloSchermo()
{
    const QScreen* schermo = screen() ? screen() : QGuiApplication::primaryScreen();
    QSize spazio = ui->pnlFinestra->minimumSizeHint();
    if (schermo) {
        // The screen less the window's margins, the progress bar and the frame the window manager draws.
        const QMargins margini = layout()->contentsMargins();
        const QSize area = schermo->availableGeometry().size().shrunkBy(Finestre::Cornice(this)) -
                           QSize(margini.left() + margini.right(), margini.top() + margini.bottom() + layout()->spacing() +
                                                                      ui->ProgressBar1->sizeHint().height());
        // Taller than the screen, the content scrolls in height, its scroll bar beside it: the
        // window is that much wider, so that it scrolls sideways only where the screen is too
        // narrow as well (and the same the other way).
        if (spazio.height() > area.height()) spazio.rwidth() += ui->scrFinestra->verticalScrollBar()->sizeHint().width();
        if (spazio.width() > area.width()) spazio.rheight() += ui->scrFinestra->horizontalScrollBar()->sizeHint().height();
        spazio = spazio.boundedTo(area);
    }
    if (ui->scrFinestra->minimumSize() != spazio) ui->scrFinestra->setMinimumSize(spazio);
}

bool frmCostruttore::eventFilter(QObject* oggetto, QEvent* e)
{
    if (oggetto == ui->pnlFinestra && (e->type() == QEvent::LayoutRequest || e->type() == QEvent::FontChange))
        AdattaAlloSchermo();
    if (oggetto == ui->pnlOpzioni && (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show ||
                                      e->type() == QEvent::Polish || e->type() == QEvent::FontChange))
        AdattaColonnaOpzioni();
    if (oggetto == ui->splitVerifica && (e->type() == QEvent::LayoutRequest || e->type() == QEvent::Show ||
                                         e->type() == QEvent::Polish || e->type() == QEvent::FontChange))
        AdattaCentro();
    if (oggetto == ui->splitLaterale && e->type() == QEvent::Resize) DividiLaterale();
    if (oggetto == this && e->type() == QEvent::Resize && isVisible()) {
        const QSize prima = static_cast<QResizeEvent*>(e)->oldSize();
        if (prima.isValid() && (width() > prima.width() || height() > prima.height())) Finestre::TieniNelloSchermo(this);
    }
    if (e->type() == QEvent::ShowToParent || e->type() == QEvent::HideToParent) {
        const auto pannelli = PannelliLaterali(*ui);
        if (std::find(pannelli.begin(), pannelli.end(), oggetto) != pannelli.end()) {
            pannelloAperto_ = e->type() == QEvent::ShowToParent ? static_cast<QWidget*>(oggetto) : nullptr;
            AdattaPannelliLaterali();
            MostraPannelloAperto();
        }
    }
    // The panel just opened has moved inside the window's content, or the content or its view
    // has changed size (the content moving in its view is a scroll, and the scroll is left be).
    if (pannelloAperto_) {
        const bool spostato = (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
                              (oggetto == pannelloAperto_ || oggetto == ui->pnlPannelli || oggetto == ui->splitLaterale);
        const bool ridimensionato = (e->type() == QEvent::Resize || e->type() == QEvent::LayoutRequest) &&
                                    (oggetto == ui->pnlFinestra || oggetto == ui->scrFinestra->viewport());
        if (spostato || ridimensionato) MostraPannelloAperto();
    }
    return QWidget::eventFilter(oggetto, e);
}

void frmCostruttore::AdattaPannelliLaterali()
{
    int larghezza = 0, aperti = 0;
    for (QWidget* p : PannelliLaterali(*ui))
        if (!p->isHidden()) {
            larghezza = std::max(larghezza, p->sizeHint().width());
            ++aperti;
        }
    const bool aperto = aperti > 0;
    const bool chiuso = aperti < pannelliAperti_;
    ScegliPredefinito();
    ui->pnlPannelli->setVisible(aperto);
    // Wide enough for the panel's lists, beside the middle's controls whole: the row asks for
    // both, and the window grows into the screen (or scrolls as one) to give it.
    if (aperto && pannelliAperti_ == 0) dimensioneSenzaPannelli_ = size();
    pannelliAperti_ = aperti;
    larghezzaLaterale_ = aperto ? std::max(larghezza, 360) : 0;
    divisioneLaterale_ = aperto;
    AdattaCentro();
    DividiLaterale();
    // A panel closed: the window gets back the size it had before the first opened, as far as the
    // panels still open let it (the width and the height those take alone).
    if (chiuso && dimensioneSenzaPannelli_.isValid() && layout()) {
        // A splitter tells its parent of its new least size by a posted event: told now, the
        // window's least size (which bounds a resize, and a window manager's too) drops first.
        for (QWidget* w = ui->splitLaterale; w && w != ui->pnlFinestra; w = w->parentWidget()) w->updateGeometry();
        ui->pnlFinestra->layout()->invalidate();
        AdattaAlloSchermo();
        layout()->activate();
        const QSize voluta = dimensioneSenzaPannelli_.expandedTo(minimumSize()).boundedTo(size());
        if (voluta != size()) resize(voluta);
    }
    if (!aperto) dimensioneSenzaPannelli_ = QSize();
}

void frmCostruttore::DividiLaterale()
{
    if (!divisioneLaterale_) return;
    // Until the window has grown the row is too narrow for both (a splitter lays its rows out
    // at their least width even when it is narrower itself).
    const int spazio = ui->pnlFinestra->width() - ui->splitLaterale->mapTo(ui->pnlFinestra, QPoint(0, 0)).x();
    const int totale = std::min(ui->splitLaterale->width(), spazio) - ui->splitLaterale->handleWidth();
    if (totale < ui->scrVerifica->minimumWidth() + larghezzaLaterale_) return;
    ui->splitLaterale->setSizes({totale - larghezzaLaterale_, larghezzaLaterale_});
    // From here on the divider is the user's.
    divisioneLaterale_ = false;
}

void frmCostruttore::MostraPannelloAperto()
{
    // Once the layouts have placed the panel (each step of their climb up to the window is an
    // event of its own): one look after the last of them.
    if (!pannelloAperto_ || pannelloInVistaAtteso_) return;
    pannelloInVistaAtteso_ = true;
    QMetaObject::invokeMethod(
        this,
        [this] {
            pannelloInVistaAtteso_ = false;
            if (pannelloAperto_ && pannelloAperto_->isVisible()) PortaInVista(*ui->scrFinestra, *pannelloAperto_);
        },
        Qt::QueuedConnection);
}

void frmCostruttore::showEvent(QShowEvent* e)
{
    QWidget::showEvent(e);
    if (aperta_) return;
    aperta_ = true;
    // The first show (the kit holds the window inside the screen): the algorithms found with
    // every column in view.
    if (QLayout* l = layout()) l->activate();
    risultati_->AdattaRisultati();
}

void frmCostruttore::ScegliPredefinito()
{
    const bool convergenze = !convergenze_->isHidden();
    convergenze_->Predefinito(convergenze);
    ui->cmdCalcola->setDefault(!convergenze);
}

void frmCostruttore::closeEvent(QCloseEvent* e)
{
    Form_Unload();
    QWidget::closeEvent(e);
}

// The same close as the close box: refused while a run is going.
void frmCostruttore::Form_Unload()
{
    // The position is written by Finestre::RicordaPosizione as the window closes; the
    // window stops listening to the archive when it is destroyed (a refused close keeps it).
    if (frmListaSortite* f = risultati_->ListaSortite()) f->close();
}

// ------------------------------------------------------------------ monthly indexes

void frmCostruttore::ArchivioAggiornato()
{
    // A run reads the monthly indexes on its own thread: they follow the archive once it ends.
    if (Lotto::ElaborazioneInCorso) {
        archivioCambiato_ = true;
        if (!attesaFineRicerca_) {
            attesaFineRicerca_ = true;
            QTimer::singleShot(Cadenza::Intervallo, this, [this] {
                attesaFineRicerca_ = false;
                if (archivioCambiato_) ArchivioAggiornato();
            });
        }
        return;
    }
    archivioCambiato_ = false;
    opzioni_->LimitiDate();
    sessione_.CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
    opzioni_->MostraIndiceMese();
}

// ------------------------------------------------------------------ shared procedures

void frmCostruttore::AzzeraRisultati()
{
    risultati_->Svuota();
    verifica_->Svuota();
    coperture_->Svuota();
    abbinamenti_->Svuota();
    lunghetta_->Svuota();
    // The shared sortite detail window comes with its own window.
}


// ------------------------------------------------------------------ verification of a found algorithm

void frmCostruttore::CollegaVerifica()
{
    // The verification reads the session's options and the algorithms listed; a summary
    // pressed has the options read first. The period it looks up and whether its forecast is
    // in play are the session's.
    verifica_->Collega(sessione_, *algoritmi_);
    connect(verifica_, &PannelloVerifica::OpzioniChieste, this, &frmCostruttore::LeggiOpzioni);
    connect(verifica_, &PannelloVerifica::PrevisioneInGioco, this,
            [this](bool inGioco) { sessione_.PrevisioneInGioco = inGioco; });
    connect(verifica_, &PannelloVerifica::PeriodoLetto, this, [this](std::int32_t inizio, std::int32_t fine) {
        sessione_.InizioPeriodo = inizio;
        sessione_.FinePeriodo = fine;
    });
    connect(verifica_, &PannelloVerifica::ColpiMancanti, this, [this] { opzioni_->Fuoco("txtColpi"); });
    connect(verifica_, &PannelloVerifica::RiepilogoMostrato, &risultati_->Lavoro(), &ModelloTesti::Svuota);
    // The cases' reports are headed by the options of the verification that listed them.
    connect(verifica_, &PannelloVerifica::CasiElencati, this,
            [this] { sessione_.IntestazioneVerifica = sessione_.Comando.Intestazione; });

    // The forecasts and convergences verify in the verification panel, on the algorithms found.
    convergenze_->Collega(sessione_, *verifica_, *algoritmi_, ui->ProgressBar1);
    connect(convergenze_, &PannelloConvergenze::StatisticheChieste, this, [this](const std::array<bool, 12>& caselle) {
        sessione_.CalcolaStatistiche(Archivi::ArchivioEstrazioni(), caselle);
    });
    connect(convergenze_, &PannelloConvergenze::PrevisioniAvviate, this,
            [this] { sessione_.Intestazione = sessione_.Comando.Intestazione; });
    connect(convergenze_, &PannelloConvergenze::SelezioneChiesta, risultati_, &PannelloRisultati::PremiSelezionaAlgoInCorso);
    connect(risultati_, &PannelloRisultati::PrevisioniChieste, convergenze_, [this] {
        LeggiOpzioni();
        convergenze_->cmdCalcoloPrevisioni_Click();
    });
    connect(risultati_, &PannelloRisultati::ConvergenzeChieste, convergenze_, [this] {
        LeggiOpzioni();
        convergenze_->cmdConvergenze_Click();
    });
}

const Costruttore::OpzioniComando& frmCostruttore::LeggiOpzioni()
{
    sessione_.LeggiOpzioni(opzioni_->Opzioni(), opzioni_->PosizioniVincenti(), opzioni_->Intestazione());
    return sessione_.Comando;
}

void frmCostruttore::ImpostaDataFine(const std::string& data)
{
    sessione_.DataFine = data;
    opzioni_->MostraDataFine(data);
}

bool frmCostruttore::PreparaStatoRicerca()
{
    const Costruttore::OpzioniComando& comando = LeggiOpzioni();
    Costruttore::RuoteDellaRicerca(comando.Opzioni, sessione_.RuoteRicerca, sessione_.Parametri.RuoteGioco);
    const auto periodo = Costruttore::PeriodoDelleOpzioni(comando.Opzioni);
    if (!periodo) return false;
    sessione_.InizioPeriodo = periodo->Inizio;
    sessione_.FinePeriodo = periodo->Fine;
    sessione_.CaricaEstrazioni(Archivi::ArchivioEstrazioni(), sessione_.InizioPeriodo, sessione_.FinePeriodo);
    sessione_.Intestazione = sessione_.IntestazioneVerifica = comando.Intestazione;
    return true;
}

// ------------------------------------------------------------------ the search command

void frmCostruttore::cmdCalcola_Click()
{
    // A press while a search runs does nothing at all.
    if (Lotto::ElaborazioneInCorso) return;
    risultati_->Ordina(Costruttore::OrdineRisultati::PerPresenze);
    risultati_->MostraParcheggiati({});
    opzioni_->PreparaRicerca();
    // One path for every search: its row gives the validation, the engine and the list order.
    const Costruttore::OpzioniCostruttore& opzioni = LeggiOpzioni().Opzioni;
    const Costruttore::RicercaOfferta* ricerca = Costruttore::RicercaPer(opzioni.TipoRicerca, opzioni.TipoSpia);
    if (!ricerca) return;
    if (ricerca->AzzeraAvanzamento) ui->ProgressBar1->setValue(0);
    if (ricerca->DescrizioniPosizioni) sessione_.PreparaDescrizioniPosizioni();
    verifica_->DimenticaAlgoritmo();
    sessione_.DimenticaRuote();
    const auto esito = ricerca->Valida(opzioni);
    const auto& p = esito.Parametri;
    // An ambo spia typed high-low: both boxes show it in ascending order, even when a later step refuses.
    if (p.AmboScambiato) {
        opzioni_->MostraAmbo(p.AmboA, p.AmboB);
    }
    if (RicercaRifiutata(esito)) return;
    const bool completa = EseguiRicerca(p, ricerca->Motore);
    // Every value in turn, run to its end: the list in the row's order until the user sorts it again
    // (the order by presences was set before the run).
    if (p.TuttiINumeri && completa && ricerca->OrdineConTutti != Costruttore::OrdineRisultati::PerPresenze)
        risultati_->Ordina(ricerca->OrdineConTutti);
}

bool frmCostruttore::EseguiRicerca(const Costruttore::ParametriRicerca& p, Motore motore)
{
    sessione_.Avvia(p);
    sessione_.Intestazione = opzioni_->Intestazione();
    AzzeraRisultati();
    coperture_->AbilitaAmbata(p.CopertureAbilitate);

    RicercaInCorso run(this, "Analisi algoritmi...", ui->ProgressBar1);
    if (!run.Avviata()) return false;
    risultati_->MostraUscite({});
    sessione_.CaricaEstrazioni(Archivi::ArchivioEstrazioni(), sessione_.InizioPeriodo, sessione_.FinePeriodo);
    Costruttore::ContestoRicerca c = sessione_.Contesto();
    c.Fase = run.Fase();
    c.IntervalloAvanzamento = RicercaInCorso::IntervalloAvanzamento();
    // The engine runs off the window's thread; the window keeps painting and Stop answers.
    auto r = run.Esegui([&](const Avanzamento& avanti) { return motore(c, avanti); });
    const bool completa = !r.Interrotto;
    // A run told to stop leaves the bar at its start.
    if (run.Fermata()) ui->ProgressBar1->setValue(0);
    MostraRicerca(std::move(r));
    return completa;
}

bool frmCostruttore::RicercaRifiutata(const Costruttore::EsitoValidazione& esito)
{
    const auto& p = esito.Parametri;
    if (esito.CopertureDecise) coperture_->AbilitaAmbata(p.CopertureAbilitate);
    // The pickers move onto the draws found, whatever comes next.
    opzioni_->ImpostaPeriodo(p.DataDa, p.DataA);
    if (esito.Valida) return false;
    if (esito.DataRifiutata) return true;   // the lookup said why
    if (esito.Rifiuto.Azzerati) AzzeraRisultati();
    MsgBox(esito.Rifiuto.Messaggio, esito.Rifiuto.Icona);
    // The control a refusal names is one of the options panel's.
    if (!esito.Rifiuto.Fuoco.empty()) opzioni_->Fuoco(esito.Rifiuto.Fuoco.c_str());
    return true;
}

void frmCostruttore::MostraRicerca(Costruttore::RisultatoRicerca r)
{
    risultati_->MostraUscite(std::move(r.Uscite));
    risultati_->MostraRisultati(std::move(r.Risultati));
    risultati_->MostraParcheggiati(std::move(r.Parcheggiati));
    // A stop keeps what was listed and leaves the labels as they were, but for the
    // partial-run notice of the engines that give it.
    if (r.Parziale) risultati_->MostraSortite(Costruttore::MsgElaborazioneParziale);
    if (r.Interrotto) return;
    if (!r.Parziale && r.Sortite) risultati_->MostraSortite(Q(*r.Sortite));
    ImpostaDataFine(opzioni_->DataA());
    ui->ProgressBar1->setValue(ui->ProgressBar1->maximum());
    if (r.Previsioni) {
        verifica_->MostraPrevisioni(*r.Previsioni, r.ColorePrevisioni);
    }
    risultati_->SelezionaAlgoritmi();
}

// ------------------------------------------------------------------ the automatic multi-wheel search

namespace {

// The wheels of a run (box 0 stands for 1..10) and the boxes to tick again at its end.
void LeggiScelte(const std::array<bool, 12>& spuntate, std::array<bool, 12>& scelta, std::array<bool, 12>& originali)
{
    const auto s = Costruttore::LeggiScelteRuote(spuntate);
    scelta = s.Scelta;
    originali = s.Originali;
}


} // namespace

void frmCostruttore::EseguiRicercaAutomatica()
{
    // Never over a search started by hand, nor inside its own run.
    if (Lotto::ElaborazioneInCorso || Lotto::RicercaAutomaticaInCorso) return;
    std::array<bool, 12> SceltaRicerca{}, ScelteOriginaliRicerca{}, SceltaGioco{}, ScelteOriginaliGioco{};
    const Costruttore::OpzioniCostruttore& opzioni = LeggiOpzioni().Opzioni;
    LeggiScelte(opzioni.RuoteRicerca, SceltaRicerca, ScelteOriginaliRicerca);
    LeggiScelte(opzioni.RuoteGioco, SceltaGioco, ScelteOriginaliGioco);
    const int NumeroRicerca = automatica_->NumeroRicerca();
    const int NumeroGioco = automatica_->NumeroGioco();

    // Every kind runs straight from its options, validated once before the run by its row of
    // the table: a search that would be refused is refused once, with its own message. The
    // boxes are never ticked and nothing is written to the settings during the run.
    const Costruttore::RicercaOfferta* tipo = Costruttore::RicercaPer(opzioni.TipoRicerca, opzioni.TipoSpia);
    if (!tipo) return;
    Costruttore::DatiRicercaAutomatica d;
    d.Ricerca = Costruttore::CombinazioniRuote(SceltaRicerca, NumeroRicerca);
    d.Gioco = Costruttore::CombinazioniRuote(SceltaGioco, NumeroGioco);
    const bool vuota = d.Ricerca.empty() || d.Gioco.empty();
    Costruttore::ParametriRicerca parametri;
    if (!vuota) {
        if (tipo->DescrizioniPosizioni) sessione_.PreparaDescrizioniPosizioni();
        const auto esito = tipo->Valida(opzioni);
        if (esito.Parametri.AmboScambiato) {
            opzioni_->MostraAmbo(esito.Parametri.AmboA, esito.Parametri.AmboB);
        }
        if (RicercaRifiutata(esito)) return;
        parametri = esito.Parametri;
    }

    automatica_->setVisible(false);
    // The user may close the result window while the run goes on: it then gets no rows.
    QPointer<frmMultiRuota> multi = Finestre::Mostra<frmMultiRuota>(this);
    multi->Svuota();
    sessione_.Intestazione = opzioni_->Intestazione();
    multi->Imposta(risultati_->ColonnaSpia(), Costruttore::LetteraSpia(sessione_.Intestazione), sessione_.Intestazione);
    // 2200 twips left of the builder, at its top; never past the screen's left edge.
    Finestre::Posiziona(multi, std::max(0, Finestre::TwipsDaPixel(pos().x()) - 2200), Finestre::TwipsDaPixel(pos().y()));
    automatica_->InCorso(true);
    ui->cmdRicercaAutomatica->setEnabled(false);
    {
        RicercheAutomatiche serie(this, "Analisi algoritmi...");
        if (serie.Avviate() && !vuota) {
            risultati_->Ordina(Costruttore::OrdineRisultati::PerPresenze);
            risultati_->MostraParcheggiati({});
            verifica_->DimenticaAlgoritmo();
            sessione_.Avvia(parametri);
            AzzeraRisultati();
            Costruttore::EsitoRicercaAutomatica esito;
            {
                // One run for the whole series, on every core, off the window's thread.
                RicercaInCorso run(this, "Analisi algoritmi...", ui->ProgressBar1);
                if (run.Avviata()) {
                    sessione_.CaricaEstrazioni(Archivi::ArchivioEstrazioni(), parametri.InizioPeriodo, parametri.FinePeriodo);
                    d.Parametri = &parametri;
                    d.Estrazioni = &sessione_.Estrazioni;
                    d.Indici = &sessione_.IndiciMese;
                    d.Terzine = &sessione_.Terzine;
                    d.Motore = tipo->Motore;
                    esito = run.Esegui([&d](const Avanzamento& avanti) { return Costruttore::CercaAutomatica(d, avanti); });
                }
            }
            if (multi)
                for (auto& riga : esito.Righe) multi->Aggiungi(std::move(riga));
            // The builder's lists show the last search made, as after a search by hand; a box
            // of the user's choice that the last search did not have clears them, as a click on
            // it would: the lists never show a search whose wheels the boxes do not show.
            if (esito.Ultima) {
                sessione_.Avvia(esito.Ultima->Parametri);
                const bool completa = !esito.Ultima->Risultato.Interrotto;
                MostraRicerca(std::move(esito.Ultima->Risultato));
                if (parametri.TuttiINumeri && completa && tipo->OrdineConTutti != Costruttore::OrdineRisultati::PerPresenze)
                    risultati_->Ordina(tipo->OrdineConTutti);
                std::vector<int> ricerca, gioco;
                for (int w = 1; w <= 11; ++w) {
                    if (sessione_.RuoteRicerca[static_cast<std::size_t>(w)]) ricerca.push_back(w);
                    if (sessione_.Parametri.RuoteGioco[static_cast<std::size_t>(w)]) gioco.push_back(w);
                }
                if (!Costruttore::RestaSpuntata(ScelteOriginaliRicerca, ricerca) ||
                    !Costruttore::RestaSpuntata(ScelteOriginaliGioco, gioco))
                    AzzeraRisultati();
            }
        }
    }
    // A stop during the run ends with it: the next search starts clean.
    Lotto::StopRichiesto = false;
    automatica_->InCorso(false);
    ui->cmdRicercaAutomatica->setEnabled(true);
}
