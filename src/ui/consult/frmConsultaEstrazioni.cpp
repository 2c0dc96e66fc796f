#include "ui/consult/frmConsultaEstrazioni.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QListWidget>
#include <QSlider>
#include <QTimer>
#include <algorithm>
#include <functional>

#include "core/app/Lotto.h"
#include "core/archive/Archivi.h"
#include "core/base/Messaggi.h"
#include "core/base/ModGestioneIni.h"
#include "core/consult/Analisi.h"
#include "core/consult/Viste.h"
#include "core/consult/Visualizza.h"
#include "ui/platform/CMouse.h"
#include "ui/kit/ConvalidaCasella.h"
#include "ui/kit/frmAnalisi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/platform/Colori.h"
#include "ui/platform/Servizi.h"
#include "ui_frmConsultaEstrazioni.h"

namespace {

constexpr int ContestoGuida = 1020;
constexpr const char* ChiavePosizione = "Consulta";
// Window sizes in twips: the opening client width and height, the two layouts, and the
// width below which the compact commands show.
constexpr int LarghezzaIniziale = 15480;
constexpr int AltezzaIniziale = 8905;
constexpr int LarghezzaStretta = 4170;
constexpr int LarghezzaLarga = 15585;
constexpr int SogliaComandiSmall = 7000;
constexpr int Cascata = 500;

const QColor Rosso(255, 0, 0);
const QColor Blu(0, 0, 255);

QString Q(const std::string& s) { return QString::fromStdString(s); }
std::string S(const QString& s) { return s.toStdString(); }

QPushButton* Bottone(QWidget* genitore, const QString& nome, const QString& testo, const QString& suggerimento = {})
{
    auto* b = new QPushButton(testo, genitore);
    b->setObjectName(nome);
    if (!suggerimento.isEmpty()) b->setToolTip(suggerimento);
    return b;
}

QPushButton* BottoneImmagine(QWidget* genitore, const QString& nome, const QString& icona,
                             const QString& suggerimento = {})
{
    auto* b = Bottone(genitore, nome, {}, suggerimento);
    b->setIcon(Immagini::Icona(icona));
    b->setIconSize(QSize(20, 20));
    return b;
}

QLabel* Etichetta(QWidget* genitore, const QString& nome, const QString& testo = {})
{
    auto* l = new QLabel(testo, genitore);
    l->setObjectName(nome);
    return l;
}

QLineEdit* Casella(QWidget* genitore, const QString& nome, const QString& testo = {}, int larghezza = 40)
{
    auto* c = new QLineEdit(testo, genitore);
    c->setObjectName(nome);
    c->setFixedWidth(larghezza);
    return c;
}

QCheckBox* Spunta(QWidget* genitore, const QString& nome, const QString& testo, const QString& suggerimento = {})
{
    auto* c = new QCheckBox(testo, genitore);
    c->setObjectName(nome);
    if (!suggerimento.isEmpty()) c->setToolTip(suggerimento);
    return c;
}

QGroupBox* Riquadro(QWidget* genitore, const QString& nome, const QString& titolo)
{
    auto* g = new QGroupBox(titolo, genitore);
    g->setObjectName(nome);
    return g;
}

void ColoreTesto(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

QDateEdit* Picker(QWidget* genitore, const QString& nome)
{
    auto* d = new QDateEdit(genitore);
    d->setObjectName(nome);
    d->setDisplayFormat("dd/MM/yyyy");
    d->setCalendarPopup(true);
    return d;
}

// The analysis buttons that set their code directly: the digit analyses (their digits
// enabled) and the plain ones (no digit).
struct BottoneAnalisi {
    const char* nome;
    long codice;
    const char* descrizione;
    int primaCifra, ultimaCifra;   // -1: no digit
};
const BottoneAnalisi TabellaAnalisi[] = {
    {"cmdDecine", Consulta::Decina, "Decina", 0, 8},
    {"cmdCadenze", Consulta::Cadenza, "Cadenza", 0, 9},
    {"cmdFigure", Consulta::Figura, "Figura", 1, 9},
    {"cmdQuindicina", Consulta::Quindicina, "Quindicina", 1, 6},
    {"cmdComplementari", Consulta::Complementari, "Ambi complementari", -1, -1},
    {"cmdSimmetrici", Consulta::Simmetrici, "Ambi simmetrici", -1, -1},
    {"cmdGemelli", Consulta::Gemelli, "Gemelli", -1, -1},
    {"cmdVertibili", Consulta::Vertibili, "Ambi vertibili", -1, -1},
    {"cmdRadicali", Consulta::Radicali, "Ambi radicali", -1, -1},
    {"cmdNumeriRipetuti", Consulta::NumeriRipetuti, "Numeri ripetuti", -1, -1},
    {"cmdAmbiRipetuti", Consulta::AmbiRipetuti, "Ambi ripetuti", -1, -1},
    {"cmdUsciti", Consulta::Usciti, "Usciti su 90", -1, -1},
    {"cmdNonUsciti", Consulta::NonUsciti, "Non usciti su 90", -1, -1},
    {"cmdUscitiScorsa", Consulta::UscitiScorsa, "Usciti scorsa est.", -1, -1},
    {"cmdNonUscitiScorsa", Consulta::NonUscitiScorsa, "Non usciti scorsa est.", -1, -1},
    {"cmd1x2", Consulta::UnoXDue, "1 - X - 2", -1, -1},
    {"cmdPariDispari", Consulta::PariDispari, "Pari - Dispari", -1, -1},
    {"cmdSommeUguali", Consulta::SommeUguali, "Somme uguali isotope", -1, -1},
    {"cmdDistanzeUguali", Consulta::DistanzeUguali, "Distanze uguali isotope", -1, -1},
    {"cmdTerzine", Consulta::TerzineSimmetriche, "Terzine simmetriche", -1, -1},
};

// The background of lblNFamiglia while a digit analysis waits for its digit.
const QColor AttesaCifra(255, 224, 192);

// A box that selects its first characters when it gains the focus (after the digits-only
// filter's own selection).
// Its LostFocus handler, when given, runs whenever the focus leaves it.
class SelezioneIniziale final : public QObject {
public:
    SelezioneIniziale(QLineEdit* c, int n, std::function<void()> uscita = {})
        : QObject(c), n_(n), uscita_(std::move(uscita))
    {
    }

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == QEvent::FocusOut && uscita_) uscita_();
        if (e->type() == QEvent::FocusIn) {
            auto* c = static_cast<QLineEdit*>(o);
            const int n = n_;
            QTimer::singleShot(0, c, [c, n] { QTimer::singleShot(0, c, [c, n] { c->setSelection(0, n); }); });
        }
        return false;
    }

private:
    int n_;
    std::function<void()> uscita_;
};

// A control set by code runs no handler.
template <class F>
void Muto(QObject* o, F f)
{
    const bool prima = o->blockSignals(true);
    f();
    o->blockSignals(prima);
}

} // namespace

frmConsultaEstrazioni::frmConsultaEstrazioni(QWidget* owner)
    : QWidget(owner), ui(std::make_unique<Ui::frmConsultaEstrazioni>())
{
    ui->setupUi(this);
    setWindowFlag(Qt::Window, true);
    CreaMenu();
    CreaGriglia();
    CreaComandiSmall();
    CreaComandi();
    CreaAnalisi();
    CreaViste();
    CreaRicerche();
    Collega();
    Form_Load();
    Lotto::AggiungiAscoltatore(this, [this] { ArchivioAggiornato(); });
}

frmConsultaEstrazioni::~frmConsultaEstrazioni() { Lotto::RimuoviAscoltatore(this); }

// ------------------------------------------------------------------ controls

void frmConsultaEstrazioni::CreaMenu()
{
    menu_ = new QMenuBar(this);
    menu_->setObjectName("menuConsulta");
    menu_->setNativeMenuBar(false);
    ui->layoutPrincipale->setMenuBar(menu_);
    auto* mostra = menu_->addMenu("Trova...");
    mostra->setObjectName("mnuMostra");
    auto voce = [this](QMenu* m, const QString& nome, const QString& testo) {
        QAction* a = m->addAction(testo);
        a->setObjectName(nome);
        return a;
    };
    connect(voce(mostra, "mnuMostraNumeri", "Numeri"), &QAction::triggered, this, [this] { mnuMostraNumeri_Click(); });
    connect(voce(mostra, "mnuMostraSomme", "Somme"), &QAction::triggered, this, [this] { mnuMostraSomme_Click(); });
    connect(voce(mostra, "mnuMostraDistanze", "Distanze"), &QAction::triggered, this,
            [this] { mnuMostraDistanze_Click(); });
    auto* visualizza = menu_->addMenu("Visualizza...");
    visualizza->setObjectName("mnuVisualizza");
    mnuVisualizzaRiepilogo = voce(visualizza, "mnuVisualizzaRiepilogo", "Finestra di riepilogo");
    mnuVisualizzaRiepilogo->setCheckable(true);
    connect(mnuVisualizzaRiepilogo, &QAction::triggered, this, [this] { mnuVisualizzaRiepilogo_Click(); });
}

void frmConsultaEstrazioni::CreaGriglia()
{
    QWidget* s = ui->fraSinistra;
    auto* intestazione = new QGridLayout;
    intestazione->setHorizontalSpacing(4);
    intestazione->addWidget(Etichetta(s, "lblDescEstrazione", "Estrazione n."), 0, 0);
    lblNumeroAnnoEstraz = Etichetta(s, "lblNumeroAnnoEstraz");
    lblAnnoEstrazione = Etichetta(s, "lblAnnoEstrazione");
    lblGiornoEstraz = Etichetta(s, "lblGiornoEstraz");
    auto* numero = new QHBoxLayout;
    numero->setSpacing(0);
    numero->addWidget(lblNumeroAnnoEstraz);
    numero->addWidget(lblAnnoEstrazione);
    numero->addStretch();
    intestazione->addLayout(numero, 0, 1);
    intestazione->addWidget(lblGiornoEstraz, 0, 2);
    intestazione->addWidget(Etichetta(s, "lblTitoloIndiceMese", "I. mese"), 1, 0);
    lblindiceMese = Etichetta(s, "lblindiceMese");
    intestazione->addWidget(lblindiceMese, 1, 1);
    lblTotaleEstrazioni = Etichetta(s, "lblTotaleEstrazioni");
    lblTotaleEstrazioni->setToolTip("Progressivo assoluto dal 1871");
    intestazione->addWidget(lblTotaleEstrazioni, 1, 2);
    ui->layoutSinistra->addLayout(intestazione);

    Label1 = Etichetta(s, "Label1", "Tutte le ruote");
    QFont grassetto = font();
    grassetto.setBold(true);
    Label1->setFont(grassetto);
    Label1->setAlignment(Qt::AlignCenter);
    ui->layoutSinistra->addWidget(Label1);

    auto* griglia = new QWidget(s);
    griglia->setObjectName("fraGriglia");
    auto* g = new QGridLayout(griglia);
    g->setContentsMargins(0, 0, 0, 0);
    g->setHorizontalSpacing(2);
    g->setVerticalSpacing(2);
    for (int r = 0; r < 10; ++r) {
        auto* img = Etichetta(griglia, QString("imgRuota_%1").arg(r));
        img->setPixmap(Immagini::Ruota(r + 1, false, 24));
        img->setToolTip(Q(Consulta::TitoliRuote()[static_cast<std::size_t>(r + 1)]));
        g->addWidget(img, r, 0);
        imgRuota_[static_cast<std::size_t>(r)] = img;
        auto* data = Etichetta(griglia, QString("lblData_%1").arg(r));
        data->setVisible(false);
        g->addWidget(data, r, 1);
        lblData_[static_cast<std::size_t>(r)] = data;
    }
    lblNazionale = Etichetta(griglia, "lblNazionale", "Nazionale");
    g->addWidget(lblNazionale, 10, 0, 1, 2);
    for (int i = 1; i <= Consulta::Griglia::Celle; ++i) {
        auto* c = Casella(griglia, QString("txtEstratto_%1").arg(i), {}, 30);
        c->setReadOnly(true);
        c->setFocusPolicy(Qt::NoFocus);
        c->setAlignment(Qt::AlignCenter);
        c->setFont(grassetto);
        c->setProperty(modSettaggi::ColoriPropri, true);
        g->addWidget(c, (i - 1) / 5, 2 + (i - 1) % 5);
        txtEstratto_[static_cast<std::size_t>(i)] = c;
    }
    g->setColumnStretch(7, 1);
    ui->layoutSinistra->addWidget(griglia);

    // The row sum shown beside a row (placed by its click).
    fraSomma = new QWidget(griglia);
    fraSomma->setObjectName("fraSomma");
    auto* somma = new QHBoxLayout(fraSomma);
    somma->setContentsMargins(2, 2, 2, 2);
    somma->addWidget(Etichetta(fraSomma, "Label5", "Somma"));
    somma->addWidget(Etichetta(fraSomma, "lblSomma"));
    auto* cancella = BottoneImmagine(fraSomma, "cmdCancella", "annulla");
    cancella->setFixedSize(20, 20);
    somma->addWidget(cancella);
    fraSomma->setVisible(false);
}

void frmConsultaEstrazioni::CreaComandiSmall()
{
    fraComandiSmall = new QWidget(ui->fraSinistra);
    fraComandiSmall->setObjectName("fraComandiSmall");
    auto* l = new QGridLayout(fraComandiSmall);
    l->setContentsMargins(0, 0, 0, 0);
    l->addWidget(Bottone(fraComandiSmall, "cmdPrecPlus", "<<", "Indietro di 10-100 estrazioni"), 0, 0);
    l->addWidget(Bottone(fraComandiSmall, "cmdPrec", "<", "- 1 Estrazione"), 0, 1);
    l->addWidget(Bottone(fraComandiSmall, "cmdsucc", ">", "+ 1 Estrazione"), 0, 2);
    l->addWidget(Bottone(fraComandiSmall, "cmdSuccPlus", ">>", "Avanti di 10-100 estrazioni"), 0, 3);
    DTPicker2 = Picker(fraComandiSmall, "DTPicker2");
    l->addWidget(DTPicker2, 1, 0, 1, 3);
    l->addWidget(Bottone(fraComandiSmall, "cmdConfermaSmall", "Vai", "Vai alla data indicata"), 1, 3);
    for (auto* b : fraComandiSmall->findChildren<QPushButton*>()) b->setMinimumWidth(30);
    ui->layoutSinistra->addWidget(fraComandiSmall);
    ui->layoutSinistra->addStretch();
    fraComandiSmall->setVisible(false);
}

void frmConsultaEstrazioni::CreaComandi()
{
    QWidget* d = ui->fraDestra;
    auto* ruote = new QGridLayout;
    ruote->setSpacing(2);
    for (int i = 0; i < 12; ++i) {
        const QString testo = i == 0 ? "Tutte" : Q(Consulta::TitoliRuote()[static_cast<std::size_t>(i)]);
        auto* b = Bottone(d, QString("cmdRuota_%1").arg(i), testo, i == 0 ? "Tutte le ruote" : QString());
        ruote->addWidget(b, i / 6, i % 6);
    }
    ui->layoutDestra->addLayout(ruote);

    auto* nav = new QHBoxLayout;
    nav->addWidget(Bottone(d, "cmdFastPrec", "<<", "Indietro di 10-100 estrazioni"));
    nav->addWidget(Bottone(d, "cmdPrecedente", "<", "- 1 Estrazione"));
    nav->addWidget(Bottone(d, "cmdSuccessiva", ">", "+ 1 Estrazione"));
    nav->addWidget(Bottone(d, "cmdFastSucc", ">>", "Avanti di 10-100 estrazioni"));
    cboSalto = new QComboBox(d);
    cboSalto->setObjectName("cboSalto");
    cboSalto->setToolTip("Salto estrazioni");
    for (int s = 10; s <= 100; s += 10) cboSalto->addItem(QString::number(s));
    nav->addWidget(cboSalto);
    Slider1 = new QSlider(Qt::Horizontal, d);
    Slider1->setObjectName("Slider1");
    Slider1->setToolTip("Slider numero estrazione");
    Slider1->setMinimum(1);
    // Like a slider's Change event: one value when a drag ends, not every value passed over.
    Slider1->setTracking(false);
    nav->addWidget(Slider1, 1);
    DTPicker1 = Picker(d, "DTPicker1");
    nav->addWidget(DTPicker1);
    nav->addWidget(Bottone(d, "cmdConferma", "Vai", "Vai alla data indicata"));
    ui->layoutDestra->addLayout(nav);
}

void frmConsultaEstrazioni::CreaAnalisi()
{
    QWidget* d = ui->fraDestra;
    auto* corpo = new QHBoxLayout;
    auto* analisi = Riquadro(d, "fraAnalisi", "Analisi");
    auto* a = new QGridLayout(analisi);
    a->setSpacing(2);
    a->addWidget(BottoneImmagine(analisi, "cmdDecine", "decine", "Decina"), 0, 0);
    a->addWidget(BottoneImmagine(analisi, "cmdCadenze", "cadenze", "Cadenza"), 0, 1);
    a->addWidget(BottoneImmagine(analisi, "cmdFigure", "figure", "Figura"), 0, 2);
    a->addWidget(BottoneImmagine(analisi, "cmdQuindicina", "quindicine", "1...15,16...30,...,76...90"), 0, 3);
    auto* cifre = new QHBoxLayout;
    cifre->setSpacing(1);
    for (int i = 0; i <= 9; ++i) {
        auto* b = Bottone(analisi, QString("cmdNumero_%1").arg(i), QString("&%1").arg(i), QString::number(i));
        b->setFixedWidth(24);
        cifre->addWidget(b);
        cmdNumero_[static_cast<std::size_t>(i)] = b;
    }
    a->addLayout(cifre, 1, 0, 1, 4);
    lblDescrFamiglia = Etichetta(analisi, "lblDescrFamiglia", "Nessuna selezione");
    lblNFamiglia = Etichetta(analisi, "lblNFamiglia");
    lblNFamiglia->setFixedWidth(30);
    lblNFamiglia->setAutoFillBackground(true);
    a->addWidget(lblDescrFamiglia, 2, 0, 1, 2);
    a->addWidget(lblNFamiglia, 2, 2);
    a->addWidget(BottoneImmagine(analisi, "cmdReset", "annulla"), 2, 3);
    struct Voce { const char* nome; const char* testo; const char* suggerimento; };
    static const Voce coppie[] = {
        {"cmdComplementari", "Complementari", "Somma 90: 1-89,2-88,3-87,...,44-46"},
        {"cmdSimmetrici", "Simmetrici", "Distanza 45: 1-46,2-47,3-48,...,45-90"},
        {"cmdGemelli", "Gemelli", "11,22,33,...,88"},
        {"cmdVertibili", "Vertibili", "12-21,13-31,14-41..."},
        {"cmdRadicali", "Radicali", "1,10,11,19 - 2,20,21,29 - ..."},
        {"cmdTerzine", "Terzine simm.", "Numeri di una riga che stanno in una terzina simmetrica (b, b+30, b+60)"},
        {"cmdNumeriRipetuti", "Numeri ripetuti", "Numeri ripetuti"},
        {"cmdAmbiRipetuti", "Ambi ripetuti", "Ambi ripetuti"},
        {"cmdUsciti", "Usciti su 90", "Usciti su 90"},
        {"cmdNonUsciti", "Non usciti su 90", "Non usciti su 90"},
        {"cmdUscitiScorsa", "Usciti scorsa estr.", "Usciti la scorsa estrazione"},
        {"cmdNonUscitiScorsa", "Non usciti scorsa estr.", "Non usciti la scorsa estrazione"},
        {"cmd1x2", "1 - X - 2", "1-x-2"},
        {"cmdPariDispari", "Pari-dispari", "Pari - dispari"},
    };
    int riga = 3, colonna = 0;
    for (const Voce& v : coppie) {
        a->addWidget(Bottone(analisi, v.nome, v.testo, v.suggerimento), riga, colonna, 1, 2);
        colonna = colonna == 0 ? 2 : 0;
        if (colonna == 0) ++riga;
    }
    a->addWidget(Spunta(analisi, "chkNumeriAmbiIsotopi", "isotopi"), riga++, 0, 1, 2);
    a->addWidget(Bottone(analisi, "cmdSomma", "Somma --->", "Coppie di numeri della griglia con la somma indicata"),
                 riga, 0, 1, 2);
    a->addWidget(Casella(analisi, "txtSomma", "90"), riga, 2);
    ++riga;
    a->addWidget(Spunta(analisi, "chkF90", "Fuori 90"), riga, 0, 1, 2);
    a->addWidget(Spunta(analisi, "chkIsotopi", "Isotopi"), riga++, 2, 1, 2);
    a->addWidget(Bottone(analisi, "cmdSommeUguali", "Somme uguali isotope"), riga++, 0, 1, 4);
    a->addWidget(Bottone(analisi, "cmdDistanza", "Distanza -->",
                         "Coppie di numeri della griglia con la distanza indicata"), riga, 0, 1, 2);
    a->addWidget(Casella(analisi, "txtDistanza", "45"), riga, 2);
    a->addWidget(Spunta(analisi, "chlIsotopiDistanza", "Isotopi"), riga++, 3);
    a->addWidget(Bottone(analisi, "cmdDistanzeUguali", "Distanze uguali isotope"), riga++, 0, 1, 4);
    a->addWidget(Bottone(analisi, "cmdRitardi", "Ultimo ritardo =>",
                         "Numeri usciti dopo un ritardo almeno pari al valore indicato"), riga, 0, 1, 2);
    a->addWidget(Casella(analisi, "txtRitardo", "100"), riga++, 2);
    txtSomma = findChild<QLineEdit*>("txtSomma");
    txtDistanza = findChild<QLineEdit*>("txtDistanza");
    txtRitardo = findChild<QLineEdit*>("txtRitardo");
    for (QLineEdit* c : {txtSomma, txtDistanza, txtRitardo}) {
        modSettaggi::FiltraCifre(c);
        std::function<void()> uscita;
        if (c == txtRitardo) uscita = [this] { txtRitardo_LostFocus(); };
        c->installEventFilter(new SelezioneIniziale(c, 5, uscita));
    }
    const char* otto[] = {"cmdUsciti", "cmdNonUsciti", "cmdUscitiScorsa", "cmdNonUscitiScorsa",
                          "cmd1x2",    "cmdPariDispari", "cmdRitardi", "txtRitardo"};
    for (std::size_t i = 0; i < 8; ++i) tutteLeRuote_[i] = findChild<QWidget*>(otto[i]);
    corpo->addWidget(analisi);
    ui->layoutDestra->addLayout(corpo, 1);
}

void frmConsultaEstrazioni::CreaViste()
{
    QWidget* d = ui->fraDestra;
    auto* colonna = new QVBoxLayout;
    auto* viste = Riquadro(d, "fraTipoVis", "Visualizzazione");
    auto* v = new QGridLayout(viste);
    v->setSpacing(2);
    const char* titoli[] = {"NORMALE", "RITARDO ALLA SORTITA ", "FREQUENZA NEL PERIODO:"};
    for (int i = 0; i < 3; ++i) {
        auto* o = new QRadioButton(viste);
        o->setObjectName(QString("optTipoVis_%1").arg(i));
        o->setChecked(i == 0);
        v->addWidget(o, i, 0);
        auto* l = Etichetta(viste, QString("Label7_%1").arg(i), titoli[i]);
        if (i == 0) {
            QFont f = l->font();
            f.setBold(true);
            l->setFont(f);
        }
        v->addWidget(l, i, 1);
    }
    auto* titolo = Etichetta(viste, "lblVisualizzazione", "Numeri estratti");
    v->addWidget(titolo, 3, 0, 1, 2);
    colonna->addWidget(viste);

    auto* periodo = Riquadro(d, "fraPeriodo", "Periodo");
    auto* p = new QGridLayout(periodo);
    p->setSpacing(2);
    auto opzione = [&](int i, const QString& testo) {
        auto* o = new QRadioButton(testo, periodo);
        o->setObjectName(QString("optPeriodo_%1").arg(i));
        o->setChecked(i == 0);
        return o;
    };
    p->addWidget(opzione(0, "Ultime"), 0, 0);
    auto* n = Casella(periodo, "txtNumeroEstrazioni", "90", 50);
    n->setToolTip("Data inizio ricerca");
    p->addWidget(n, 0, 1);
    p->addWidget(Etichetta(periodo, "lblEstrazioniPeriodo", "estrazioni"), 0, 2);
    p->addWidget(opzione(1, "Ultimo anno"), 1, 0, 1, 3);
    p->addWidget(opzione(2, "Dall'inizio dell'anno considerato"), 2, 0, 1, 3);
    p->addWidget(opzione(3, "Ultimi"), 3, 0);
    auto* c = Casella(periodo, "txtCicli", "5", 50);
    c->setToolTip("Numero di cicli da considerare");
    p->addWidget(c, 3, 1);
    p->addWidget(Etichetta(periodo, "lblCicliPeriodo", "cicli da 18 estraz."), 3, 2);
    p->addWidget(Spunta(periodo, "chkConsideraAttuale", "Non considerare l'estrazione\nattuale nelle frequenze"), 4,
                 0, 1, 3);
    modSettaggi::FiltraCifre(n);
    modSettaggi::FiltraCifre(c);
    periodo->setEnabled(false);
    colonna->addWidget(periodo);
    auto* media = Etichetta(d, "lblSorMedia", "Sortita media: ");
    media->setVisible(false);
    colonna->addWidget(media);
    auto* layoutCorpo = qobject_cast<QHBoxLayout*>(ui->layoutDestra->itemAt(ui->layoutDestra->count() - 1)->layout());
    layoutCorpo->addLayout(colonna);
}

void frmConsultaEstrazioni::CreaRicerche()
{
    QWidget* d = ui->fraDestra;
    auto* layoutCorpo = qobject_cast<QHBoxLayout*>(ui->layoutDestra->itemAt(ui->layoutDestra->count() - 1)->layout());
    auto* colonna = qobject_cast<QVBoxLayout*>(layoutCorpo->itemAt(layoutCorpo->count() - 1)->layout());

    fraTrovaNumeri = Riquadro(d, "fraTrovaNumeri", "Trova i seguenti numeri:");
    auto* tn = new QGridLayout(fraTrovaNumeri);
    tn->setSpacing(0);
    for (int n = 1; n <= 90; ++n) {
        auto* c = Spunta(fraTrovaNumeri, QString("chkNumero_%1").arg(n), QString::number(n));
        ColoreTesto(c, Blu);
        c->setProperty(modSettaggi::ColoriPropri, true);
        tn->addWidget(c, (n - 1) / 10, (n - 1) % 10);
        chkNumero_[static_cast<std::size_t>(n)] = c;
    }
    tn->addWidget(BottoneImmagine(fraTrovaNumeri, "cmdOk", "ok", "Conferma"), 9, 7, 1, 1);
    tn->addWidget(BottoneImmagine(fraTrovaNumeri, "cmdElimina", "annulla", "Togli la spunta a tutti i numeri"), 9, 8,
                  1, 1);
    fraRiepilogoNumeri = Riquadro(d, "fraRiepilogoNumeri", "Riepilogo numeri rintracciati");
    auto* rn = new QVBoxLayout(fraRiepilogoNumeri);
    ListViewNumeri = new ListaNumerica(fraRiepilogoNumeri);
    ListViewNumeri->setObjectName("ListViewNumeri");
    righeNumeri_ = new ModelloTesti({{"N.", Qt::AlignRight, true}, {"Sortite", Qt::AlignRight, true}}, ListViewNumeri);
    ListViewNumeri->ImpostaModello(righeNumeri_);
    ListViewNumeri->setMinimumHeight(90);
    rn->addWidget(ListViewNumeri);
    rn->addWidget(Bottone(fraRiepilogoNumeri, "cmdEliminaNumeri", "Azzera"));

    auto coppie = [&](const QString& nomeInput, const QString& titoloInput, const QString& nomeRiepilogo,
                      const QString& titoloRiepilogo, const QString& radice, std::array<QLineEdit*, 6>& tot,
                      std::array<QLineEdit*, 6>& riep, std::array<QLabel*, 6>& cont, QGroupBox*& input,
                      QGroupBox*& riepilogo) {
        input = Riquadro(d, nomeInput, titoloInput);
        auto* li = new QGridLayout(input);
        li->setSpacing(2);
        for (int k = 0; k < 6; ++k) {
            li->addWidget(Etichetta(input, QString("lbl%1Numero_%2").arg(radice).arg(k), QString::number(k + 1)), k / 3,
                          (k % 3) * 2);
            tot[static_cast<std::size_t>(k)] = Casella(input, QString("txt%1Tot_%2").arg(radice).arg(k));
            li->addWidget(tot[static_cast<std::size_t>(k)], k / 3, (k % 3) * 2 + 1);
        }
        riepilogo = Riquadro(d, nomeRiepilogo, titoloRiepilogo);
        auto* lr = new QGridLayout(riepilogo);
        lr->setSpacing(2);
        for (int k = 0; k < 6; ++k) {
            riep[static_cast<std::size_t>(k)] = Casella(riepilogo, QString("txtRiepilogo%1_%2").arg(radice).arg(k));
            riep[static_cast<std::size_t>(k)]->setReadOnly(true);
            lr->addWidget(riep[static_cast<std::size_t>(k)], k / 2, (k % 2) * 3);
            lr->addWidget(Etichetta(riepilogo, QString("lblUguale%1_%2").arg(radice).arg(k), "="), k / 2, (k % 2) * 3 + 1);
            cont[static_cast<std::size_t>(k)] = Etichetta(riepilogo, QString("lblTotale%1_%2").arg(radice).arg(k), "0");
            lr->addWidget(cont[static_cast<std::size_t>(k)], k / 2, (k % 2) * 3 + 2);
        }
        lr->addWidget(Bottone(riepilogo, QString("cmdAzzera%1").arg(radice == "Somma" ? "Somme" : "Distanze"), "Azzera"),
                      3, 0, 1, 6);
        return li;
    };
    auto* ls = coppie("fraSomme", "Trova le seguenti somme:", "fraRiepilogoSomme", "Riepilogo somme rintracciate",
                      "Somma", txtSommaTot_, txtRiepilogoSomma_, lblTotaleSomma_, fraSomme, fraRiepilogoSomme);
    chkTrovaF90 = Spunta(fraSomme, "chkTrovaF90", "Fuori 90");
    ls->addWidget(chkTrovaF90, 2, 0, 1, 2);
    ls->addWidget(BottoneImmagine(fraSomme, "cmdOkSomme", "ok", "Conferma"), 2, 4);
    ls->addWidget(BottoneImmagine(fraSomme, "cmdEliminaSomme", "annulla", "Cancella le somme"), 2, 5);
    for (auto* t : txtSommaTot_) modSettaggi::FiltraCifre(t);
    auto* ld = coppie("fraDistanze", "Trova le seguenti distanze:", "fraRiepilogoDistanze",
                      "Riepilogo distanze rintracciate", "Distanza", txtDistanzaTot_, txtRiepilogoDistanza_,
                      lblTotaleDistanza_, fraDistanze, fraRiepilogoDistanze);
    ld->addWidget(BottoneImmagine(fraDistanze, "cmdOkDistanze", "ok", "Conferma"), 2, 4);
    ld->addWidget(BottoneImmagine(fraDistanze, "cmdEliminaDistanze", "annulla", "Cancella le distanze"), 2, 5);
    for (QGroupBox* f : {fraTrovaNumeri, fraRiepilogoNumeri, fraSomme, fraRiepilogoSomme, fraDistanze,
                         fraRiepilogoDistanze}) {
        colonna->addWidget(f);
        f->setVisible(false);
    }
    colonna->addStretch();

    auto* fondo = new QHBoxLayout;
    chkOrdin = Spunta(d, "chkOrdin", "Ordina", "Se spuntata ordina le estrazioni per numero crescente");
    fondo->addWidget(chkOrdin);
    fondo->addStretch();
    fondo->addWidget(BottoneImmagine(d, "cmdStampa", "stampa"));
    cmdResize = BottoneImmagine(d, "cmdResize", "restringi", "Finestra stretta o larga");
    fondo->addWidget(cmdResize);
    fondo->addWidget(BottoneImmagine(d, "cmdHelp", "aiuto"));
    fondo->addWidget(BottoneImmagine(d, "cmdEsci", "esci"));
    ui->layoutDestra->addLayout(fondo);
}

void frmConsultaEstrazioni::Collega()
{
    auto premi = [this](const char* nome, void (frmConsultaEstrazioni::*f)()) {
        connect(findChild<QPushButton*>(nome), &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    };
    premi("cmdResize", &frmConsultaEstrazioni::cmdResize_Click);
    premi("cmdPrecedente", &frmConsultaEstrazioni::cmdPrecedente_Click);
    premi("cmdPrec", &frmConsultaEstrazioni::cmdPrecedente_Click);
    premi("cmdSuccessiva", &frmConsultaEstrazioni::cmdSuccessiva_Click);
    premi("cmdsucc", &frmConsultaEstrazioni::cmdSuccessiva_Click);
    premi("cmdFastPrec", &frmConsultaEstrazioni::cmdFastPrec_Click);
    premi("cmdPrecPlus", &frmConsultaEstrazioni::cmdFastPrec_Click);
    premi("cmdFastSucc", &frmConsultaEstrazioni::cmdFastSucc_Click);
    premi("cmdSuccPlus", &frmConsultaEstrazioni::cmdFastSucc_Click);
    premi("cmdConferma", &frmConsultaEstrazioni::cmdConferma_Click);
    premi("cmdConfermaSmall", &frmConsultaEstrazioni::cmdConfermaSmall_Click);
    premi("cmdHelp", &frmConsultaEstrazioni::cmdHelp_Click);
    premi("cmdEsci", &frmConsultaEstrazioni::cmdEsci_Click);
    premi("cmdOk", &frmConsultaEstrazioni::cmdOk_Click);
    premi("cmdElimina", &frmConsultaEstrazioni::cmdElimina_Click);
    premi("cmdEliminaNumeri", &frmConsultaEstrazioni::cmdEliminaNumeri_Click);
    premi("cmdOkSomme", &frmConsultaEstrazioni::cmdOkSomme_Click);
    premi("cmdEliminaSomme", &frmConsultaEstrazioni::cmdEliminaSomme_Click);
    premi("cmdAzzeraSomme", &frmConsultaEstrazioni::cmdAzzeraSomme_Click);
    premi("cmdOkDistanze", &frmConsultaEstrazioni::cmdOkDistanze_Click);
    premi("cmdEliminaDistanze", &frmConsultaEstrazioni::cmdEliminaDistanze_Click);
    premi("cmdAzzeraDistanze", &frmConsultaEstrazioni::cmdAzzeraDistanze_Click);
    for (int i = 0; i < 12; ++i)
        connect(findChild<QPushButton*>(QString("cmdRuota_%1").arg(i)), &QPushButton::clicked, this,
                [this, i] { cmdRuota_Click(i); });
    for (int n = 1; n <= 90; ++n)
        connect(chkNumero_[static_cast<std::size_t>(n)], &QCheckBox::clicked, this, [this, n] { chkNumero_Click(n); });
    connect(chkOrdin, &QCheckBox::clicked, this, [this] { chkOrdin_Click(); });
    connect(Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
    connect(cboSalto, &QComboBox::currentIndexChanged, this, [this] { cboSalto_Click(); });
    premi("cmdCancella", &frmConsultaEstrazioni::cmdCancella_Click);
    CollegaAnalisi();
    for (int i = 0; i < 3; ++i)
        connect(findChild<QRadioButton*>(QString("optTipoVis_%1").arg(i)), &QRadioButton::clicked, this,
                [this, i] { optTipoVis_Click(i); });
    for (int i = 0; i < 4; ++i)
        connect(findChild<QRadioButton*>(QString("optPeriodo_%1").arg(i)), &QRadioButton::clicked, this,
                [this, i] { optPeriodo_Click(i); });
    connect(findChild<QCheckBox*>("chkConsideraAttuale"), &QCheckBox::clicked, this, [this] { chkConsideraAttuale_Click(); });
    connect(findChild<QLineEdit*>("txtNumeroEstrazioni"), &QLineEdit::textChanged, this,
            [this] { txtNumeroEstrazioni_Change(); });
    connect(findChild<QLineEdit*>("txtCicli"), &QLineEdit::textChanged, this, [this] { txtCicli_Change(); });
    // The row heads answer a click.
    for (QLabel* l : imgRuota_) l->installEventFilter(this);
    for (QLabel* l : lblData_) l->installEventFilter(this);
    lblNazionale->installEventFilter(this);
}

void frmConsultaEstrazioni::CollegaAnalisi()
{
    for (const BottoneAnalisi& b : TabellaAnalisi) {
        const QString nome = b.nome;
        connect(findChild<QPushButton*>(nome), &QPushButton::clicked, this, [this, nome] { cmdAnalisi_Click(nome); });
    }
    for (int i = 0; i <= 9; ++i)
        connect(cmdNumero_[static_cast<std::size_t>(i)], &QPushButton::clicked, this, [this, i] { cmdNumero_Click(i); });
    auto premi = [this](const char* nome, void (frmConsultaEstrazioni::*f)()) {
        connect(findChild<QPushButton*>(nome), &QPushButton::clicked, this, [this, f] { (this->*f)(); });
    };
    premi("cmdSomma", &frmConsultaEstrazioni::cmdSomma_Click);
    premi("cmdDistanza", &frmConsultaEstrazioni::cmdDistanza_Click);
    premi("cmdRitardi", &frmConsultaEstrazioni::cmdRitardi_Click);
    premi("cmdReset", &frmConsultaEstrazioni::cmdReset_Click);
    auto spunta = [this](const char* nome, auto f) { connect(findChild<QCheckBox*>(nome), &QCheckBox::clicked, this, f); };
    spunta("chkF90", [this] { findChild<QPushButton*>("cmdSomma")->click(); });
    spunta("chkIsotopi", [this] { findChild<QPushButton*>("cmdSomma")->click(); });
    spunta("chlIsotopiDistanza", [this] { findChild<QPushButton*>("cmdDistanza")->click(); });
    spunta("chkNumeriAmbiIsotopi", [this] { chkNumeriAmbiIsotopi_Click(); });
    ConvalidaCasella::Installa(txtSomma, [this] { return txtSomma_Validate(); }, 3);
    ConvalidaCasella::Installa(txtDistanza, [this] { return txtDistanza_Validate(); }, 3);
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
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            txtEstratto_[static_cast<std::size_t>((w - 1) * 5 + p)]->setToolTip(
                QString(" %1' estratto ruota di ").arg(p) + Q(Lotto::NomiRuote[static_cast<std::size_t>(w)]));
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
    DisabilitaCifre();
    // 9. The radical groups are Consulta10::Radicali(). 10.
    ImpostaSlider();
    // 11.
    Visualizza();
    // 12.
    Muto(cboSalto, [this] { cboSalto->setCurrentIndex(0); });
    cboSalto_Click();
    // 13.
    modSettaggi::ApplicaColori(this);
    SvuotaFamiglia(false);
    // 14.
    cmdResize->setIcon(Immagini::Icona("restringi"));
    findChild<QPushButton*>("cmdReset")->setToolTip("Annulla la selezione impostata");
    resize(width(), Finestre::PixelDaTwips(AltezzaIniziale));
}

void frmConsultaEstrazioni::closeEvent(QCloseEvent* e)
{
    // The reset, without closing the summary window.
    DisabilitaCifre();
    lblDescrFamiglia->setText("Nessuna selezione");
    SvuotaFamiglia(false);
    stato_.CodiceAnalisi = 0;
    Visualizza();
    // The position is written by RicordaPosizione (not when minimised); the summary choice always.
    ModGestioneIni::Scrivi("Options", "Riepilogo", stato_.MostraRiepilogo ? "True" : "False");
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
        cmdResize->setIcon(Immagini::Icona("allarga"));
    } else {
        resize(Finestre::PixelDaTwips(LarghezzaLarga), height());
        stato_.Ristretto = false;
        cmdResize->setIcon(Immagini::Icona("restringi"));
    }
}

void frmConsultaEstrazioni::resizeEvent(QResizeEvent* e)
{
    QWidget::resizeEvent(e);
    fraComandiSmall->setVisible(Finestre::TwipsDaPixel(width()) < SogliaComandiSmall);
}

// ------------------------------------------------------------------ wheels and navigation

void frmConsultaEstrazioni::cmdRuota_Click(int Index)
{
    Label1->setText(Q(Consulta::TitoliRuote()[static_cast<std::size_t>(Index)]));
    fraSomma->setVisible(false);
    const bool tutte = Index == 0;
    lblNazionale->setText(tutte ? "Nazionale" : "");
    for (auto* l : lblData_) l->setVisible(!tutte);
    // The all-wheels analyses work on drawn numbers: only in the numbers view.
    for (auto* c : tutteLeRuote_) c->setEnabled(tutte && stato_.TipoVisualizzazione == 0);
    if (!tutte) ChiudiAnalisi();
    stato_.RuotaSelezionata = Index;
    Visualizza();
}

void frmConsultaEstrazioni::ImpostaSlider()
{
    const std::int32_t n = Lotto::NumeroEstrazioni();
    stato_.EstrazioneCorrente = n;
    Muto(Slider1, [&] { Slider1->setMaximum(std::max(n, 1)); });
    lblTotaleEstrazioni->setText(" " + QString::number(n));
}

void frmConsultaEstrazioni::ArchivioAggiornato()
{
    // Draws stored or corrected meanwhile: the month tables and the slider follow the archive.
    stato_.Mesi = Consulta::CalcolaIndiceMese(Archivi::ArchivioEstrazioni());
    const std::int32_t n = Lotto::NumeroEstrazioni();
    stato_.EstrazioneCorrente = std::clamp(stato_.EstrazioneCorrente, std::min<std::int32_t>(1, n), n);
    Muto(Slider1, [&] { Slider1->setMaximum(std::max(n, 1)); });
}

void frmConsultaEstrazioni::cboSalto_Click()
{
    stato_.SaltoEstrazioni = static_cast<int>(std::clamp<std::int64_t>(Consulta::Val(S(cboSalto->currentText())), 0, 32767));
    Slider1->setPageStep(stato_.SaltoEstrazioni);
}

void frmConsultaEstrazioni::cmdPrecedente_Click()
{
    stato_.EstrazioneCorrente = std::max(stato_.EstrazioneCorrente - 1, 1);
    Visualizza();
}

void frmConsultaEstrazioni::cmdSuccessiva_Click()
{
    if (stato_.EstrazioneCorrente >= Lotto::NumeroEstrazioni()) return;
    ++stato_.EstrazioneCorrente;
    Visualizza();
}

void frmConsultaEstrazioni::cmdFastPrec_Click()
{
    stato_.EstrazioneCorrente = std::max(stato_.EstrazioneCorrente - stato_.SaltoEstrazioni, 1);
    Visualizza();
}

void frmConsultaEstrazioni::cmdFastSucc_Click()
{
    stato_.EstrazioneCorrente = std::min(stato_.EstrazioneCorrente + stato_.SaltoEstrazioni, Lotto::NumeroEstrazioni());
    Visualizza();
}

void frmConsultaEstrazioni::Slider1_Change()
{
    stato_.EstrazioneCorrente = std::clamp(Slider1->value(), 1, std::max(Lotto::NumeroEstrazioni(), 1));
    Visualizza();
}

void frmConsultaEstrazioni::cmdConferma_Click() { VaiAllaData(DTPicker1); }
void frmConsultaEstrazioni::cmdConfermaSmall_Click() { VaiAllaData(DTPicker2); }

void frmConsultaEstrazioni::VaiAllaData(QDateEdit* picker)
{
    Lotto::CercaPrecedente = false;
    Lotto::CercaEstrazione(modSettaggi::TestoData(picker->date()));
    if (Lotto::ErroreData) {
        picker->setFocus();
        return;
    }
    stato_.EstrazioneCorrente = Lotto::EstrazioneTrovata;
    ImpostaDate(modSettaggi::DataQt(Lotto::DataEstrazione(stato_.EstrazioneCorrente)));
    Visualizza();
}

void frmConsultaEstrazioni::ImpostaDate(const QDate& d)
{
    Muto(DTPicker1, [&] { DTPicker1->setDate(d); });
    Muto(DTPicker2, [&] { DTPicker2->setDate(d); });
}

void frmConsultaEstrazioni::chkOrdin_Click() { Visualizza(); }

void frmConsultaEstrazioni::mnuVisualizzaRiepilogo_Click()
{
    stato_.MostraRiepilogo = !stato_.MostraRiepilogo;
    mnuVisualizzaRiepilogo->setChecked(stato_.MostraRiepilogo);
    ChiudiAnalisi();
    Visualizza();
}

void frmConsultaEstrazioni::DisabilitaCifre()
{
    for (auto* b : cmdNumero_) b->setEnabled(false);
}

// ------------------------------------------------------------------ the redraw

void frmConsultaEstrazioni::Visualizza()
{
    if (VisualizzazioneInCorso) return;
    VisualizzazioneInCorso = true;
    LeggiIngressi();
    // The frequency view reads the whole period: the busy pointer meanwhile.
    CMouse mouse;
    if (stato_.TipoVisualizzazione == 2) mouse.SetPointer(CMouse::vbHourglass);
    const Consulta::Ridisegno r = Consulta::Visualizza(Archivi::ArchivioEstrazioni(), stato_);
    MostraRidisegno(r);
    VisualizzazioneInCorso = false;
    if (!r.Errore.empty()) {
        Messaggi::MsgBox(r.Errore);
        return;
    }
    if (r.Analisi) MostraRiepilogoAnalisi(*r.Analisi);
    ++ridisegni_;
    // Step 16, the sums-and-distances table, comes with that table.
}

void frmConsultaEstrazioni::LeggiIngressi()
{
    Consulta::IngressiConsultazione& in = stato_.Ingressi;
    in.Ordina = chkOrdin->isChecked();
    in.TrovaF90 = chkTrovaF90->isChecked();
    in.NFamiglia = S(lblNFamiglia->text());
    in.Somma = S(txtSomma->text());
    in.Distanza = S(txtDistanza->text());
    in.Ritardo = S(txtRitardo->text());
    in.F90 = findChild<QCheckBox*>("chkF90")->isChecked();
    in.Isotopi = findChild<QCheckBox*>("chkIsotopi")->isChecked();
    in.IsotopiDistanza = findChild<QCheckBox*>("chlIsotopiDistanza")->isChecked();
    in.NumeriAmbiIsotopi = findChild<QCheckBox*>("chkNumeriAmbiIsotopi")->isChecked();
    in.DataPicker = modSettaggi::TestoData(DTPicker1->date());
    in.ConsideraAttuale = findChild<QCheckBox*>("chkConsideraAttuale")->isChecked();
    in.NumeroEstrazioni = S(findChild<QLineEdit*>("txtNumeroEstrazioni")->text());
    in.Cicli = S(findChild<QLineEdit*>("txtCicli")->text());
    in.Periodo = -1;
    for (int i = 0; i < 4; ++i)
        if (findChild<QRadioButton*>(QString("optPeriodo_%1").arg(i))->isChecked()) in.Periodo = i;
}

void frmConsultaEstrazioni::MostraRidisegno(const Consulta::Ridisegno& r)
{
    lblindiceMese->setText(Q(r.IndiceMese));
    if (!r.Errore.empty()) return;
    griglia_ = r.griglia;
    for (int i = 1; i <= Consulta::Griglia::Celle; ++i) {
        QLineEdit* c = txtEstratto_[static_cast<std::size_t>(i)];
        c->setText(Q(griglia_.Testo(i)));
        c->setToolTip(Q(griglia_.Suggerimento(i)));
        QPalette p = c->palette();
        p.setColor(QPalette::Base, Piattaforma::ColoreDaBGR(static_cast<long>(griglia_.Sfondo(i))));
        p.setColor(QPalette::Text, Piattaforma::ColoreDaBGR(static_cast<long>(griglia_.ColoreTesto(i))));
        c->setPalette(p);
    }
    if (r.DataPicker) ImpostaDate(QDate(r.DataPicker->anno, r.DataPicker->mese, r.DataPicker->giorno));
    if (stato_.RuotaSelezionata != 0)
        for (std::size_t k = 0; k < 10; ++k) lblData_[k]->setText(Q(r.DateRighe[k]));
    lblNumeroAnnoEstraz->setText(Q(r.NumeroAnno));
    lblAnnoEstrazione->setText(Q(r.Anno));
    Muto(Slider1, [&] { Slider1->setValue(r.Slider); });
    lblGiornoEstraz->setText(Q(r.Giorno));
    lblTotaleEstrazioni->setText(Q(r.Totale));
    if (r.SortitaMedia) findChild<QLabel*>("lblSorMedia")->setText(Q(*r.SortitaMedia));
    if (r.RigheNumeri) {
        std::vector<ModelloTesti::Riga> righe;
        for (const auto& riga : *r.RigheNumeri) righe.push_back({riga[0], riga[1]});
        righeNumeri_->Imposta(std::move(righe));
    }
    MostraContatori();
}

// ------------------------------------------------------------------ finders

void frmConsultaEstrazioni::MostraContatori()
{
    for (std::size_t k = 0; k < 6; ++k) {
        lblTotaleSomma_[k]->setText(QString::number(stato_.Trova.ContatoriSomme[k]));
        lblTotaleDistanza_[k]->setText(QString::number(stato_.Trova.ContatoriDistanze[k]));
    }
}

void frmConsultaEstrazioni::MostraListaNumeri()
{
    std::vector<ModelloTesti::Riga> righe;
    for (const auto& riga : Consulta::RigheNumeriTrovati(stato_.Trova)) righe.push_back({riga[0], riga[1]});
    righeNumeri_->Imposta(std::move(righe));
}

void frmConsultaEstrazioni::mnuMostraNumeri_Click()
{
    fraTrovaNumeri->setVisible(true);
    fraRiepilogoNumeri->setVisible(true);
    for (QGroupBox* f : {fraSomme, fraRiepilogoSomme, fraDistanze, fraRiepilogoDistanze}) f->setVisible(false);
    stato_.Trova.TrovaSomme = stato_.Trova.TrovaDistanze = false;
}

void frmConsultaEstrazioni::mnuMostraSomme_Click()
{
    for (QGroupBox* f : {fraTrovaNumeri, fraRiepilogoNumeri, fraDistanze, fraRiepilogoDistanze}) f->setVisible(false);
    stato_.Trova.TrovaNumeri = stato_.Trova.TrovaDistanze = false;
    fraSomme->setVisible(true);
    fraRiepilogoSomme->setVisible(true);
    txtSommaTot_[0]->setFocus();
}

void frmConsultaEstrazioni::mnuMostraDistanze_Click()
{
    for (QGroupBox* f : {fraSomme, fraRiepilogoSomme, fraTrovaNumeri, fraRiepilogoNumeri}) f->setVisible(false);
    stato_.Trova.TrovaSomme = stato_.Trova.TrovaNumeri = false;
    fraDistanze->setVisible(true);
    fraRiepilogoDistanze->setVisible(true);
    txtDistanzaTot_[0]->setFocus();
}

void frmConsultaEstrazioni::chkNumero_Click(int Index)
{
    QCheckBox* c = chkNumero_[static_cast<std::size_t>(Index)];
    ColoreTesto(c, c->isChecked() ? Rosso : Blu);
}

void frmConsultaEstrazioni::cmdOk_Click()
{
    Consulta::StatoTrova& t = stato_.Trova;
    t.NumeriDaTrovare.fill(false);
    t.ContatoriNumeri.fill(0);
    t.TrovaNumeri = false;
    for (int n = 1; n <= 90; ++n)
        if (chkNumero_[static_cast<std::size_t>(n)]->isChecked()) t.NumeriDaTrovare[static_cast<std::size_t>(n)] = t.TrovaNumeri = true;
    if (t.TrovaNumeri)
        t.TrovaSomme = t.TrovaDistanze = false;
    else
        fraRiepilogoNumeri->setVisible(false);
    MostraListaNumeri();
    fraTrovaNumeri->setVisible(false);
    Visualizza();
}

void frmConsultaEstrazioni::cmdElimina_Click()
{
    for (int n = 1; n <= 90; ++n) {
        chkNumero_[static_cast<std::size_t>(n)]->setChecked(false);
        chkNumero_Click(n);
    }
    cmdEliminaNumeri_Click();
}

void frmConsultaEstrazioni::cmdEliminaNumeri_Click()
{
    righeNumeri_->Svuota();
    stato_.Trova.ContatoriNumeri.fill(0);
}

void frmConsultaEstrazioni::ConfermaCoppie(bool distanze)
{
    Consulta::StatoTrova& t = stato_.Trova;
    auto& bersagli = distanze ? t.DistanzeDaTrovare : t.SommeDaTrovare;
    auto& contatori = distanze ? t.ContatoriDistanze : t.ContatoriSomme;
    auto& input = distanze ? txtDistanzaTot_ : txtSommaTot_;
    auto& riepilogo = distanze ? txtRiepilogoDistanza_ : txtRiepilogoSomma_;
    bool& attivo = distanze ? t.TrovaDistanze : t.TrovaSomme;
    bersagli.fill(0);
    attivo = false;
    for (std::size_t k = 0; k < 6; ++k) {
        const QString testo = input[k]->text();
        if (!testo.isEmpty()) {
            // Any typed value is read whole; one that no pair can make simply matches nothing.
            bersagli[k] = Consulta::Val(S(testo));
            riepilogo[k]->setText(QString::number(bersagli[k]));
            attivo = true;
        } else {
            riepilogo[k]->setText("0");
        }
        contatori[k] = 0;
    }
    if (attivo) {
        t.TrovaNumeri = false;
        (distanze ? t.TrovaSomme : t.TrovaDistanze) = false;
    } else {
        (distanze ? fraRiepilogoDistanze : fraRiepilogoSomme)->setVisible(false);
    }
    MostraContatori();
    (distanze ? fraDistanze : fraSomme)->setVisible(false);
    Visualizza();
}

void frmConsultaEstrazioni::cmdOkSomme_Click() { ConfermaCoppie(false); }
void frmConsultaEstrazioni::cmdOkDistanze_Click() { ConfermaCoppie(true); }

void frmConsultaEstrazioni::cmdEliminaSomme_Click()
{
    for (auto* t : txtSommaTot_) t->clear();
    stato_.Trova.SommeDaTrovare.fill(0);
}

void frmConsultaEstrazioni::cmdEliminaDistanze_Click()
{
    for (auto* t : txtDistanzaTot_) t->clear();
    stato_.Trova.DistanzeDaTrovare.fill(0);
}

void frmConsultaEstrazioni::cmdAzzeraSomme_Click()
{
    stato_.Trova.ContatoriSomme.fill(0);
    MostraContatori();
}

void frmConsultaEstrazioni::cmdAzzeraDistanze_Click()
{
    stato_.Trova.ContatoriDistanze.fill(0);
    MostraContatori();
}

// ------------------------------------------------------------------ analyses

void frmConsultaEstrazioni::SvuotaFamiglia(bool attesaCifra)
{
    lblNFamiglia->setText({});
    QPalette p = lblNFamiglia->palette();
    p.setColor(QPalette::Window, attesaCifra ? AttesaCifra : QApplication::palette().color(QPalette::Button));
    lblNFamiglia->setPalette(p);
}

void frmConsultaEstrazioni::cmdAnalisi_Click(const QString& nome)
{
    const auto* b = std::find_if(std::begin(TabellaAnalisi), std::end(TabellaAnalisi),
                                 [&](const BottoneAnalisi& v) { return nome == v.nome; });
    if (b == std::end(TabellaAnalisi)) return;
    const bool cifre = b->primaCifra >= 0;
    for (int i = 0; i <= 9; ++i) cmdNumero_[static_cast<std::size_t>(i)]->setEnabled(cifre && i >= b->primaCifra && i <= b->ultimaCifra);
    lblDescrFamiglia->setText(b->descrizione);
    SvuotaFamiglia(cifre);
    if (cifre) {
        // The grid shows no analysis while the digit is awaited.
        stato_.CodiceAnalisi = 0;
        Visualizza();
        stato_.CodiceAnalisi = b->codice;
    } else {
        stato_.CodiceAnalisi = b->codice;
        Visualizza();
    }
}

void frmConsultaEstrazioni::cmdNumero_Click(int Index)
{
    lblNFamiglia->setText(" " + QString::number(Index));
    Visualizza();
}

// The two value analyses: their box, code, range and texts.
struct frmConsultaEstrazioni::CasellaValore {
    const char* casella;
    long codice;
    std::int64_t minimo, massimo;
    const char* limiti;        // "2 e 180 !"
    const char* descrizione;   // "Somma "
};

namespace {
const frmConsultaEstrazioni::CasellaValore ValoreSomma{"txtSomma", Consulta::Somma, 2, 180, "2 e 180 !", "Somma "};
const frmConsultaEstrazioni::CasellaValore ValoreDistanza{"txtDistanza", Consulta::Distanza, 1, 89, "1 e 89 !",
                                                         "Distanza "};
} // namespace

void frmConsultaEstrazioni::cmdSomma_Click() { AnalisiConValore(ValoreSomma); }
void frmConsultaEstrazioni::cmdDistanza_Click() { AnalisiConValore(ValoreDistanza); }

void frmConsultaEstrazioni::AnalisiConValore(const CasellaValore& v)
{
    DisabilitaCifre();
    SvuotaFamiglia(false);
    stato_.CodiceAnalisi = v.codice;
    const std::int64_t n = Consulta::Val(S(findChild<QLineEdit*>(v.casella)->text()));
    if (n < v.minimo || n > v.massimo) {
        Messaggi::MsgBox(std::string("inserisci un valore tra ") + v.limiti, Messaggi::vbExclamation);
        return;
    }
    lblDescrFamiglia->setText(v.descrizione + QString::number(n));
    Visualizza();
}

void frmConsultaEstrazioni::cmdRitardi_Click()
{
    DisabilitaCifre();
    lblDescrFamiglia->setText("Ultimo ritardo => a " + txtRitardo->text());
    SvuotaFamiglia(false);
    stato_.CodiceAnalisi = Consulta::UltimoRitardo;
    Visualizza();
}

void frmConsultaEstrazioni::cmdReset_Click()
{
    DisabilitaCifre();
    lblDescrFamiglia->setText("Nessuna selezione");
    SvuotaFamiglia(false);
    stato_.CodiceAnalisi = 0;
    ChiudiAnalisi();
    Visualizza();
}

void frmConsultaEstrazioni::chkNumeriAmbiIsotopi_Click()
{
    if (stato_.CodiceAnalisi == Consulta::NumeriRipetuti) cmdAnalisi_Click("cmdNumeriRipetuti");
    else if (stato_.CodiceAnalisi == Consulta::AmbiRipetuti) cmdAnalisi_Click("cmdAmbiRipetuti");
}

bool frmConsultaEstrazioni::ConvalidaValore(const CasellaValore& v)
{
    const std::int64_t n = Consulta::Val(S(findChild<QLineEdit*>(v.casella)->text()));
    if (n >= v.minimo && n <= v.massimo) return true;
    Messaggi::MsgBox(std::string("inserisci un numero tra ") + v.limiti, Messaggi::vbExclamation);
    return false;
}

bool frmConsultaEstrazioni::txtSomma_Validate() { return ConvalidaValore(ValoreSomma); }
bool frmConsultaEstrazioni::txtDistanza_Validate() { return ConvalidaValore(ValoreDistanza); }

void frmConsultaEstrazioni::txtRitardo_LostFocus()
{
    lblDescrFamiglia->setText("Ultimo ritardo => a " + txtRitardo->text());
}

void frmConsultaEstrazioni::ChiudiAnalisi()
{
    if (auto* f = Finestre::Istanza<frmAnalisi>()) {
        Finestre::Dimentica(f);
        f->close();
    }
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
            if (a.mostra && !f->isVisible()) {
                // Shown without taking the keyboard from this window (a platform that
                // activates every window shown gives the activation back at once).
                const bool attiva = isActiveWindow();
                f->setAttribute(Qt::WA_ShowWithoutActivating, true);
                f->show();
                if (attiva) activateWindow();
            }
        }
    }
    if (!a.errore.empty()) Messaggi::MsgBox(a.errore);
}

// ------------------------------------------------------------------ views and row sum

void frmConsultaEstrazioni::ImpostaTipoVisualizzazione(int Tipo)
{
    const bool frequenze = Tipo == 2;
    for (const char* n : {"optPeriodo_0", "optPeriodo_1", "optPeriodo_2", "optPeriodo_3", "txtNumeroEstrazioni",
                          "txtCicli", "chkConsideraAttuale", "fraPeriodo"})
        findChild<QWidget*>(n)->setEnabled(frequenze);
    findChild<QLabel*>("lblSorMedia")->setVisible(frequenze);
    stato_.TipoVisualizzazione = Tipo;
    if (Tipo < 0 || Tipo > 2) return;
    static const char* const titoli[] = {"Numeri estratti", "Ritardi alla sortita", "Frequenze nel periodo"};
    findChild<QLabel*>("lblVisualizzazione")->setText(titoli[Tipo]);
    for (int i = 0; i < 3; ++i) {
        QLabel* l = findChild<QLabel*>(QString("Label7_%1").arg(i));
        QFont f = l->font();
        f.setBold(i == Tipo);
        l->setFont(f);
    }
    // The finders are switched off before the reset redraws in the new view: a delay or a
    // frequency is never counted as a number found.
    stato_.Trova.Spegni();
    findChild<QPushButton*>("cmdReset")->click();
    const bool numeri = Tipo == 0;
    static const char* const analisi[] = {
        "cmdCadenze", "cmdDecine", "cmdFigure", "cmdQuindicina", "cmdComplementari", "cmdSimmetrici", "cmdRadicali",
        "cmdGemelli", "cmdVertibili", "cmdTerzine", "cmdNumeriRipetuti", "cmdAmbiRipetuti", "chkNumeriAmbiIsotopi",
        "cmdSomma", "txtSomma", "chkF90", "chkIsotopi", "cmdSommeUguali", "cmdDistanza", "txtDistanza",
        "chlIsotopiDistanza", "cmdDistanzeUguali"};
    for (const char* n : analisi) findChild<QWidget*>(n)->setEnabled(numeri);
    for (auto* b : cmdNumero_) b->setEnabled(numeri);
    for (auto* c : tutteLeRuote_) c->setEnabled(numeri && stato_.RuotaSelezionata == 0);
    for (const char* n : {"mnuMostraNumeri", "mnuMostraSomme", "mnuMostraDistanze"}) findChild<QAction*>(n)->setEnabled(numeri);
    if (!numeri)
        for (QGroupBox* f : {fraRiepilogoNumeri, fraTrovaNumeri, fraSomme, fraRiepilogoSomme, fraDistanze,
                             fraRiepilogoDistanze})
            f->setVisible(false);
}

void frmConsultaEstrazioni::optTipoVis_Click(int Index)
{
    ImpostaTipoVisualizzazione(Index);
    Visualizza();
}

bool frmConsultaEstrazioni::CalcolaPeriodo()
{
    LeggiIngressi();
    return Consulta::CalcolaPeriodo(stato_, stato_.Ingressi.DataPicker);
}

void frmConsultaEstrazioni::optPeriodo_Click(int)
{
    if (CalcolaPeriodo()) Visualizza();
}

void frmConsultaEstrazioni::chkConsideraAttuale_Click()
{
    if (CalcolaPeriodo()) Visualizza();
}

void frmConsultaEstrazioni::txtNumeroEstrazioni_Change()
{
    if (Consulta::Val(S(findChild<QLineEdit*>("txtNumeroEstrazioni")->text())) > 0) Visualizza();
}

void frmConsultaEstrazioni::txtCicli_Change()
{
    if (Consulta::Val(S(findChild<QLineEdit*>("txtCicli")->text())) > 0) Visualizza();
}

void frmConsultaEstrazioni::MostraSommaRiga(int riga, QWidget* testa)
{
    findChild<QLabel*>("lblSomma")->setText(QString::number(Consulta::SommaRiga(griglia_, riga)));
    // Beside the row's last cell, level with its head.
    QLineEdit* ultima = txtEstratto_[static_cast<std::size_t>(riga * 5 + 5)];
    fraSomma->adjustSize();
    fraSomma->move(ultima->geometry().right() + 6,
                   testa->geometry().center().y() - fraSomma->height() / 2);
    fraSomma->raise();
    fraSomma->setVisible(true);
}

void frmConsultaEstrazioni::imgRuota_Click(int Index) { MostraSommaRiga(Index, imgRuota_[static_cast<std::size_t>(Index)]); }
void frmConsultaEstrazioni::lblData_Click(int Index) { MostraSommaRiga(Index, lblData_[static_cast<std::size_t>(Index)]); }
void frmConsultaEstrazioni::lblNazionale_Click() { MostraSommaRiga(10, lblNazionale); }
void frmConsultaEstrazioni::cmdCancella_Click() { fraSomma->setVisible(false); }

bool frmConsultaEstrazioni::eventFilter(QObject* o, QEvent* e)
{
    if (e->type() == QEvent::MouseButtonRelease) {
        if (o == lblNazionale) {
            lblNazionale_Click();
            return true;
        }
        for (int i = 0; i < 10; ++i) {
            if (o == imgRuota_[static_cast<std::size_t>(i)]) {
                imgRuota_Click(i);
                return true;
            }
            if (o == lblData_[static_cast<std::size_t>(i)]) {
                lblData_Click(i);
                return true;
            }
        }
    }
    return QWidget::eventFilter(o, e);
}
