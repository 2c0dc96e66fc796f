// The consultation window's controls: made in code, since most of them come in arrays
// (55 cells, 90 number boxes, twelve wheel buttons), each with the name the handlers and the
// tests know it by.
#include "ui/consult/frmConsultaEstrazioni.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSlider>
#include <QTimer>
#include <functional>

#include "core/app/Lotto.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/kit/ConvalidaCasella.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmConsultaEstrazioni.h"

using namespace ConsultaComune;

namespace {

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

QDateEdit* Picker(QWidget* genitore, const QString& nome)
{
    auto* d = new QDateEdit(genitore);
    d->setObjectName(nome);
    d->setDisplayFormat("dd/MM/yyyy");
    d->setCalendarPopup(true);
    return d;
}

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

} // namespace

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
    connect(voce(visualizza, "mnuVisualizzaSommeDistanze", "Somme e distanze"), &QAction::triggered, this,
            [this] { mnuVisualizzaSommeDistanze_Click(); });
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
    premi("cmdStampa", &frmConsultaEstrazioni::cmdStampa_Click);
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
    for (const BottoneAnalisi& b : BottoniAnalisi()) {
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

