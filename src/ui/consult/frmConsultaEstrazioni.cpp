// The consultation window's shell: opening and closing, the menu, the layouts, the wiring of
// the panels' requests to the state, and the one redraw every command ends with. The printout
// and the sums-and-distances table have a file of their own (frmConsultaEstrazioniStampa.cpp).
#include "ui/consult/frmConsultaEstrazioni.h"

#include <QAction>
#include <QCheckBox>
#include <QCloseEvent>
#include <QDateEdit>
#include <QListWidget>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <algorithm>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "core/consult/Viste.h"
#include "core/consult/Visualizza.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/consult/frmSommeDistanze.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/frmAnalisi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/CMouse.h"
#include "ui/platform/Servizi.h"
#include "ui_frmConsultaEstrazioni.h"

using namespace ConsultaComune;

namespace {

constexpr int ContestoGuida = 1020;
constexpr const char* ChiavePosizione = "Consulta";
// Window sizes in twips: the opening client width and height and the two layouts.
constexpr int LarghezzaIniziale = 15480;
constexpr int AltezzaIniziale = 8905;
constexpr int LarghezzaStretta = 4170;
constexpr int LarghezzaLarga = 15585;
constexpr int Cascata = 500;

// The summary window of the analyses, which no consultation window owns.
void ChiudiAnalisi()
{
    if (auto* f = Finestre::Istanza<frmAnalisi>()) {
        Finestre::Dimentica(f);
        f->close();
    }
}

} // namespace

frmConsultaEstrazioni::frmConsultaEstrazioni(QWidget* owner)
    : QWidget(owner), ui(std::make_unique<Ui::frmConsultaEstrazioni>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    for (auto [b, i] : {std::pair{ui->cmdStampa, "stampa"}, std::pair{ui->cmdResize, "restringi"},
                        std::pair{ui->cmdHelp, "aiuto"}, std::pair{ui->cmdEsci, "esci"}})
        b->setIcon(Immagini::Icona(i));
    ui->pnlGriglia->Collega(stato_);
    ui->pnlAnalisi->Collega(stato_);
    ui->pnlRicerche->Collega(stato_);
    CreaMenu();
    Collega();
    Form_Load();
    Lotto::AggiungiAscoltatore(this, [this] { ArchivioAggiornato(); });
}

frmConsultaEstrazioni::~frmConsultaEstrazioni() { Lotto::RimuoviAscoltatore(this); }

const Consulta::Griglia& frmConsultaEstrazioni::GrigliaMostrata() const { return ui->pnlGriglia->Mostrata(); }
QLineEdit* frmConsultaEstrazioni::txtEstratto(int indice) const { return ui->pnlGriglia->Cella(indice); }

void frmConsultaEstrazioni::CreaMenu()
{
    auto* menu = new QMenuBar(this);
    menu->setObjectName("menuConsulta");
    menu->setNativeMenuBar(false);
    ui->layoutPrincipale->setMenuBar(menu);
    auto* mostra = menu->addMenu("Trova...");
    mostra->setObjectName("mnuMostra");
    auto voce = [this](QMenu* m, const QString& nome, const QString& testo, auto f) {
        QAction* a = m->addAction(testo);
        a->setObjectName(nome);
        connect(a, &QAction::triggered, this, f);
        return a;
    };
    mnuMostra_ = {voce(mostra, "mnuMostraNumeri", "Numeri", [this] { MostraRicerca(&PannelloRicercheConsulta::MostraNumeri); }),
                  voce(mostra, "mnuMostraSomme", "Somme", [this] { MostraRicerca(&PannelloRicercheConsulta::MostraSomme); }),
                  voce(mostra, "mnuMostraDistanze", "Distanze",
                       [this] { MostraRicerca(&PannelloRicercheConsulta::MostraDistanze); })};
    auto* visualizza = menu->addMenu("Visualizza...");
    visualizza->setObjectName("mnuVisualizza");
    mnuVisualizzaRiepilogo =
        voce(visualizza, "mnuVisualizzaRiepilogo", "Finestra di riepilogo", [this] { mnuVisualizzaRiepilogo_Click(); });
    mnuVisualizzaRiepilogo->setCheckable(true);
    voce(visualizza, "mnuVisualizzaSommeDistanze", "Somme e distanze", [this] { mnuVisualizzaSommeDistanze_Click(); });
}

// What the panels ask, and the window's own commands.
void frmConsultaEstrazioni::Collega()
{
    auto* g = ui->pnlGriglia;
    auto* c = ui->pnlComandi;
    auto* a = ui->pnlAnalisi;
    auto* v = ui->pnlViste;
    auto* r = ui->pnlRicerche;
    connect(g, &PannelloGrigliaConsulta::Passo, this, &frmConsultaEstrazioni::Naviga);
    connect(c, &PannelloComandiConsulta::Passo, this, &frmConsultaEstrazioni::Naviga);
    connect(g, &PannelloGrigliaConsulta::DataScelta, this, &frmConsultaEstrazioni::VaiAllaData);
    connect(c, &PannelloComandiConsulta::DataScelta, this, &frmConsultaEstrazioni::VaiAllaData);
    connect(c, &PannelloComandiConsulta::RuotaScelta, this, &frmConsultaEstrazioni::cmdRuota_Click);
    connect(c, &PannelloComandiConsulta::SaltoScelto, this, [this](int s) { stato_.SaltoEstrazioni = s; });
    connect(c, &PannelloComandiConsulta::SliderMosso, this, [this](int valore) {
        stato_.EstrazioneCorrente = std::clamp(valore, 1, std::max(Lotto::NumeroEstrazioni(), 1));
        Visualizza();
    });
    connect(a, &PannelloAnalisiConsulta::CodiceScelto, this, [this](Consulta::CodiceAnalisi k) { stato_.CodiceAnalisi = k; });
    connect(a, &PannelloAnalisiConsulta::Ridisegna, this, &frmConsultaEstrazioni::Visualizza);
    connect(a, &PannelloAnalisiConsulta::ChiudiRiepilogo, this, [] { ChiudiAnalisi(); });
    connect(v, &PannelloVisteConsulta::TipoScelto, this, [this](Consulta::TipoVista t) {
        ImpostaTipoVisualizzazione(t);
        Visualizza();
    });
    connect(v, &PannelloVisteConsulta::PeriodoCambiato, this, [this] {
        LeggiIngressi();
        if (Consulta::CalcolaPeriodo(stato_, stato_.Ingressi.DataPicker)) Visualizza();
    });
    connect(v, &PannelloVisteConsulta::Ridisegna, this, &frmConsultaEstrazioni::Visualizza);
    connect(r, &PannelloRicercheConsulta::TrovaCambiato, this, [this](const Consulta::StatoTrova& t) { stato_.Trova = t; });
    connect(r, &PannelloRicercheConsulta::Ridisegna, this, &frmConsultaEstrazioni::Visualizza);
    connect(r, &PannelloRicercheConsulta::FinestreCambiate, this, &frmConsultaEstrazioni::PostoDelPeriodo);
    connect(ui->chkOrdin, &QCheckBox::clicked, this, &frmConsultaEstrazioni::Visualizza);
    connect(ui->cmdStampa, &QPushButton::clicked, this, &frmConsultaEstrazioni::cmdStampa_Click);
    connect(ui->cmdResize, &QPushButton::clicked, this, &frmConsultaEstrazioni::cmdResize_Click);
    connect(ui->cmdHelp, &QPushButton::clicked, this, &frmConsultaEstrazioni::cmdHelp_Click);
    connect(ui->cmdEsci, &QPushButton::clicked, this, &frmConsultaEstrazioni::cmdEsci_Click);
}

// ------------------------------------------------------------------ opening and closing

void frmConsultaEstrazioni::Form_Load()
{
    resize(Finestre::PixelDaTwips(LarghezzaIniziale), Finestre::PixelDaTwips(AltezzaIniziale));
    // 1. The saved place, written back on closing unless minimised.
    Finestre::RicordaPosizione(this, ChiavePosizione);
    // 2. The summary choice.
    stato_.MostraRiepilogo = Consulta::LeggiRiepilogo(ModGestioneIni::Leggi("Options", "Riepilogo", "True"));
    // 3. Month tables; the newest draw.
    stato_.Mesi = Consulta::CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
    if (stato_.EstrazioneCorrente == 0) stato_.EstrazioneCorrente = Lotto::NumeroEstrazioni();
    // 4.
    mnuVisualizzaRiepilogo->setChecked(stato_.MostraRiepilogo);
    // 5. Positional tool tips; the first redraw gives each cell its number instead.
    ui->pnlGriglia->TooltipPosizionali();
    // 6. Cascade: 500 twips right and down for every other consultation window open.
    int altre = 0;
    for (QWidget* w : Finestre::Aperte())
        if (w != this && qobject_cast<frmConsultaEstrazioni*>(w) && w->isVisible()) ++altre;
    if (altre > 0) {
        const long left = ModGestioneIni::LeggiNumero("Forms", std::string(ChiavePosizione) + "Left", 1000);
        const long top = ModGestioneIni::LeggiNumero("Forms", std::string(ChiavePosizione) + "Top", 1000);
        Finestre::Posiziona(this, static_cast<int>(left + Cascata * altre), static_cast<int>(top + Cascata * altre));
    }
    // 7. The wheel titles are Consulta::TitoliRuote(). 8.
    ui->pnlAnalisi->DisabilitaCifre();
    // 9. The radical groups are Consulta10::Radicali(). 10.
    ImpostaSlider();
    // 11.
    Visualizza();
    // 12.
    ui->pnlComandi->SaltoIniziale();
    // 13.
    modSettaggi::ApplicaColori(this);
    ui->pnlAnalisi->SvuotaFamiglia(false);
    // 14.
    ui->cmdResize->setIcon(Immagini::Icona("restringi"));
    resize(width(), Finestre::PixelDaTwips(AltezzaIniziale));
}

void frmConsultaEstrazioni::closeEvent(QCloseEvent* e)
{
    // The reset, without closing the summary window.
    ui->pnlAnalisi->Azzera();
    stato_.CodiceAnalisi = Consulta::Nessuna;
    Visualizza();
    // The position is written by RicordaPosizione (not when minimised); the summary choice always.
    ModGestioneIni::Scrivi("Options", "Riepilogo", stato_.MostraRiepilogo ? "True" : "False");
    // The table and its chart close with the window that owns them, through their own closing.
    if (tabella_ && tabella_->parentWidget() == this) tabella_->close();
    QWidget::closeEvent(e);
}

void frmConsultaEstrazioni::cmdEsci_Click() { close(); }

void frmConsultaEstrazioni::cmdHelp_Click() { Piattaforma::Guida().MostraArgomento(this, ContestoGuida); }

// ------------------------------------------------------------------ layouts

void frmConsultaEstrazioni::cmdResize_Click()
{
    if (!stato_.Ristretto) {
        resize(Finestre::PixelDaTwips(LarghezzaStretta), height());
        stato_.Ristretto = true;
        ui->cmdResize->setIcon(Immagini::Icona("allarga"));
    } else {
        resize(Finestre::PixelDaTwips(LarghezzaLarga), height());
        stato_.Ristretto = false;
        ui->cmdResize->setIcon(Immagini::Icona("restringi"));
        // Widened where it was narrowed (at the screen's edge, say): kept on the screen.
        if (isVisible()) Finestre::TieniNelloSchermo(this);
    }
}

void frmConsultaEstrazioni::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    PostoDeiComandi(ui->pnlGriglia->LarghezzaFinestra(width()));
}

// A window too narrow for more than the grid shows the grid with the compact commands, and
// under the grid, in the bottom right corner, its own buttons: the way back to the wide layout,
// the help, the close. The rest of the window, which would show squeezed or cut, is set aside
// until the window is wide again, and the buttons go back to the bottom row, where they were.
void frmConsultaEstrazioni::PostoDeiComandi(bool compatti)
{
    if (compatti == comandiStretti_) return;
    comandiStretti_ = compatti;
    const std::array<QWidget*, 3> comandi{ui->cmdResize, ui->cmdHelp, ui->cmdEsci};
    QWidget* conFuoco = nullptr;
    for (QWidget* c : comandi) {
        if (c->hasFocus()) conFuoco = c;
        (compatti ? ui->hFondo : ui->hStretta)->removeWidget(c);
    }
    if (compatti) {
        for (QWidget* c : comandi) ui->hStretta->addWidget(c);
    } else {
        int posto = ui->hFondo->indexOf(ui->cmdStampa);
        for (QWidget* c : comandi) ui->hFondo->insertWidget(++posto, c);
    }
    ui->fraDestra->setVisible(!compatti);
    // The right margin the wide layout keeps inside its right-hand part.
    ui->vSinistra->setContentsMargins(0, 0, compatti ? ui->layoutDestra->contentsMargins().right() : 0, 0);
    for (QWidget* c : comandi) c->show();
    if (conFuoco) conFuoco->setFocus();
}

// ------------------------------------------------------------------ wheels, views and finders

void frmConsultaEstrazioni::cmdRuota_Click(int Index)
{
    ui->pnlGriglia->MostraRuota(Index);
    // The all-wheels analyses work on drawn numbers: only in the numbers view.
    ui->pnlAnalisi->AbilitaTutteLeRuote(Index == 0 && stato_.TipoVisualizzazione == Consulta::TipoVista::Numeri);
    if (Index != 0) ChiudiAnalisi();
    stato_.RuotaSelezionata = Index;
    Visualizza();
}

void frmConsultaEstrazioni::ImpostaTipoVisualizzazione(Consulta::TipoVista tipo)
{
    ui->pnlViste->MostraTipo(tipo);
    stato_.TipoVisualizzazione = tipo;
    // The finders are switched off before the reset redraws in the new view: a delay or a
    // frequency is never counted as a number found.
    stato_.Trova.Spegni();
    ui->pnlAnalisi->cmdReset_Click();
    const bool numeri = tipo == Consulta::TipoVista::Numeri;
    ui->pnlAnalisi->AbilitaPerVista(numeri, stato_.RuotaSelezionata == 0);
    for (QAction* m : mnuMostra_) m->setEnabled(numeri);
    if (!numeri) ui->pnlRicerche->NascondiTutto();
    PostoDelPeriodo();
}

void frmConsultaEstrazioni::MostraRicerca(void (PannelloRicercheConsulta::*mostra)())
{
    // Before a finder shows, so that the window never grows to hold both.
    ui->pnlViste->MostraPeriodo(false);
    (ui->pnlRicerche->*mostra)();
}

void frmConsultaEstrazioni::PostoDelPeriodo()
{
    // The finders live in the numbers view and the period in the frequency view: an open
    // finder takes the period's place, so that the window keeps to a laptop's screen; the
    // period comes back when the last finder frame closes.
    ui->pnlViste->MostraPeriodo(!ui->pnlRicerche->Aperta());
}

void frmConsultaEstrazioni::mnuVisualizzaRiepilogo_Click()
{
    stato_.MostraRiepilogo = !stato_.MostraRiepilogo;
    mnuVisualizzaRiepilogo->setChecked(stato_.MostraRiepilogo);
    ChiudiAnalisi();
    Visualizza();
}

// ------------------------------------------------------------------ navigation

void frmConsultaEstrazioni::ImpostaSlider()
{
    const std::int32_t n = Lotto::NumeroEstrazioni();
    stato_.EstrazioneCorrente = n;
    ui->pnlComandi->ImpostaMassimo(n);
    ui->pnlGriglia->MostraTotale(" " + QString::number(n));
}

void frmConsultaEstrazioni::ArchivioAggiornato()
{
    // Draws stored or corrected meanwhile: the month tables and the slider follow the archive.
    stato_.Mesi = Consulta::CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
    const std::int32_t n = Lotto::NumeroEstrazioni();
    stato_.EstrazioneCorrente = std::clamp(stato_.EstrazioneCorrente, std::min<std::int32_t>(1, n), n);
    ui->pnlComandi->ImpostaMassimo(n);
}

void frmConsultaEstrazioni::Naviga(PassoConsulta passo)
{
    std::int32_t& e = stato_.EstrazioneCorrente;
    switch (passo) {
    case PassoConsulta::Indietro:
        e = std::max(e - 1, 1);
        break;
    case PassoConsulta::Avanti:
        // At the newest draw: nothing at all, no redraw.
        if (e >= Lotto::NumeroEstrazioni()) return;
        ++e;
        break;
    case PassoConsulta::SaltoIndietro:
        e = std::max(e - stato_.SaltoEstrazioni, 1);
        break;
    case PassoConsulta::SaltoAvanti:
        e = std::min(e + stato_.SaltoEstrazioni, Lotto::NumeroEstrazioni());
        break;
    }
    Visualizza();
}

void frmConsultaEstrazioni::VaiAllaData(const QDate& data, QDateEdit* picker)
{
    Lotto::CercaPrecedente = false;
    const auto trovata = Lotto::TrovaEstrazioneConAvviso(modSettaggi::TestoData(data), Lotto::Verso::Successiva);
    if (!trovata.Trovata) {
        picker->setFocus();
        return;
    }
    stato_.EstrazioneCorrente = trovata.Record;
    ImpostaDate(modSettaggi::DataQt(Lotto::DataEstrazione(stato_.EstrazioneCorrente)));
    Visualizza();
}

void frmConsultaEstrazioni::ImpostaDate(const QDate& d)
{
    ui->pnlComandi->ImpostaData(d);
    ui->pnlGriglia->ImpostaData(d);
}

// ------------------------------------------------------------------ the redraw

void frmConsultaEstrazioni::Visualizza()
{
    if (VisualizzazioneInCorso) return;
    VisualizzazioneInCorso = true;
    LeggiIngressi();
    // The frequency view reads the whole period: the busy pointer meanwhile.
    CMouse mouse;
    if (stato_.TipoVisualizzazione == Consulta::TipoVista::Frequenze) mouse.SetPointer(CMouse::vbHourglass);
    const Consulta::Ridisegno r = Consulta::Visualizza(Archivi::ArchivioEstrazioni(), stato_);
    MostraRidisegno(r);
    VisualizzazioneInCorso = false;
    if (!r.Errore.empty()) {
        Messaggi::MsgBox(r.Errore);
        return;
    }
    if (r.Analisi) MostraRiepilogoAnalisi(*r.Analisi);
    ++ridisegni_;
    // The sums-and-distances table, when open, refilled from this grid (its chart closed).
    VisualizzaSommeDistanze();
}

void frmConsultaEstrazioni::LeggiIngressi()
{
    Consulta::IngressiConsultazione& in = stato_.Ingressi;
    in.Ordina = ui->chkOrdin->isChecked();
    ui->pnlRicerche->LeggiIngressi(in);
    ui->pnlAnalisi->LeggiIngressi(in);
    in.DataPicker = modSettaggi::TestoData(ui->pnlComandi->Data());
    ui->pnlViste->LeggiIngressi(in);
}

void frmConsultaEstrazioni::MostraRidisegno(const Consulta::Ridisegno& r)
{
    ui->pnlGriglia->Mostra(r);
    if (!r.Errore.empty()) return;
    if (r.DataPicker) ImpostaDate(QDate(r.DataPicker->anno, r.DataPicker->mese, r.DataPicker->giorno));
    ui->pnlComandi->ImpostaValore(r.Slider);
    if (r.SortitaMedia) ui->pnlViste->MostraSortitaMedia(*r.SortitaMedia);
    if (r.RigheNumeri) ui->pnlRicerche->MostraRighe(*r.RigheNumeri);
    ui->pnlRicerche->MostraContatori();
}

void frmConsultaEstrazioni::MostraRiepilogoAnalisi(const Consulta::RisultatoAnalisi& a)
{
    if (a.riepilogo || a.conTitolo) {
        // The one summary window of the program, which no consultation window owns.
        frmAnalisi* f = Finestre::Carica<frmAnalisi>(Lotto::FinestraPrincipale);
        if (a.conTitolo) f->setWindowTitle(Q(a.titolo));
        if (a.riepilogo) {
            f->lstAnalisi()->clear();
            for (const std::string& r : a.righe) f->lstAnalisi()->addItem(Q(r));
            // In front of this window, shown or covered, the keyboard left here.
            if (a.mostra) Finestre::MostraDavanti(f, this);
        }
    }
    if (!a.errore.empty()) Messaggi::MsgBox(a.errore);
}
