/*
 * Runs the shared logic of the draw entry windows around an InserimentoEstrazioni::Scheda, which
 * holds the numbers, paste text, date, mode and current draw. Every handler first copies the
 * controls into the scheda (LeggiControlli), then calls the matching scheda action, then copies
 * the result back (Aggiorna). The scheda decides what happens; the window only opens, closes and
 * colours the boxes and buttons to match. A subclass creates its boxes in GrigliaNumeri and then
 * calls Form_Load, which wires the buttons, tab order and validation and shows the first draw.
 * MostraInCorso_ stops slider signals raised by code from re-entering the display.
 */
#include "ui/archive/frmInputEstrazioniComune.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFocusEvent>
#include <QGridLayout>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpressionValidator>
#include <QSlider>
#include <QStyle>
#include <QTimer>

#include "core/base/Formato.h"
#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "ui/kit/ConvalidaCasella.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmInputEstrazioniComune.h"
#include "ui/platform/Colori.h"

using namespace InserimentoEstrazioni;
using namespace Piattaforma;
using namespace Messaggi;

namespace {

// Colour of open, editable boxes; the static local is built on first use and then shared.
const QColor& Bianco()
{
    static const QColor c(Qt::white);
    return c;
}
// Boxes closed again after a store: pale cyan.
const QColor& Chiuso()
{
    static const QColor c = Piattaforma::ColoreDaBGR(0xFFFFC0);
    return c;
}

// Only the Base role changes, which is the background of an editable field; a null widget is
// ignored.
void Colora(QWidget* w, const QColor& c)
{
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

} // namespace

// The scheda is held by reference, so this window and the scheda share one state for its whole
// life.
frmInputEstrazioniComune::frmInputEstrazioniComune(QWidget* owner, InserimentoEstrazioni::Scheda& scheda,
                                                   const QString& nome, const QString& titolo,
                                                   Disposizione disposizione, bool conteggio)
    : QWidget(owner), ui(std::make_unique<Ui::frmInputEstrazioniComune>()), scheda_(scheda)
{
    ui->setupUi(this);
    setObjectName(nome);
    setWindowTitle(titolo);
    cmdMemorizza_ = ui->cmdMemorizza;
    // Sopra stacks the numbers above the commands and turns the command columns into rows.
    if (disposizione == Disposizione::Sopra) {
        ui->layoutPrincipale->setDirection(QBoxLayout::TopToBottom);
        ui->layoutDataNavigazione->setDirection(QBoxLayout::LeftToRight);
        ui->layoutDataNavigazione->setAlignment(ui->layoutNavigazione, Qt::AlignTop);
        ui->layoutModifica->setDirection(QBoxLayout::LeftToRight);
        ui->Text1->setMaximumHeight(60);
        resize(560, 330);
    }
    // The count labels are deleted and their pointers nulled; MostraConteggio tests the pointer
    // and skips the count.
    if (!conteggio) {
        delete ui->lblEstrazioniArchivio;
        delete ui->lblTotaleEstrazioni;
        ui->lblEstrazioniArchivio = ui->lblTotaleEstrazioni = nullptr;
    }
}

frmInputEstrazioniComune::~frmInputEstrazioniComune() = default;

QGridLayout* frmInputEstrazioniComune::GrigliaNumeri() const { return ui->layoutNumeri; }

QLabel* frmInputEstrazioniComune::EtichettaGriglia(const QString& nome, const QString& testo) const
{
    auto* l = new QLabel(testo, GrigliaNumeri()->parentWidget());
    l->setObjectName(nome);
    l->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    l->setAlignment(Qt::AlignCenter);
    return l;
}

QLineEdit* frmInputEstrazioniComune::CasellaGriglia(int numero, int larghezza) const
{
    // The box's parent is the grid's widget, so Qt deletes it with the form.
    auto* c = new QLineEdit(GrigliaNumeri()->parentWidget());
    c->setObjectName(QString("txtEstratto_%1").arg(numero));
    c->setFixedWidth(larghezza);
    return c;
}

void frmInputEstrazioniComune::Form_Load(std::vector<QLineEdit*> caselle)
{
    // Slot 0 is a null placeholder, so Casella(i) is 1-based; 55 boxes give a size of 56 and
    // NumeroCaselle() of 55.
    txtEstratto_.assign(1, nullptr);
    txtEstratto_.insert(txtEstratto_.end(), caselle.begin(), caselle.end());

    // Buttons with our icons, and their handlers.
    struct Pulsante { QPushButton* pulsante; QIcon icona; void (frmInputEstrazioniComune::*gestore)(); };
    auto standard = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
    const Pulsante pulsanti[] = {
        {ui->cmdNuova, standard(QStyle::SP_FileIcon), &frmInputEstrazioniComune::cmdNuova_Click},
        {ui->cmdCorreggi, standard(QStyle::SP_FileDialogDetailedView), &frmInputEstrazioniComune::cmdCorreggi_Click},
        {ui->cmdMemorizza, Immagini::Icona("salva"), &frmInputEstrazioniComune::cmdMemorizza_Click},
        {ui->cmdInserisci, standard(QStyle::SP_ArrowDown), &frmInputEstrazioniComune::cmdInserisci_Click},
        {ui->cmdCancella, Immagini::Icona("annulla"), &frmInputEstrazioniComune::cmdCancella_Click},
        {ui->cmdPrecedente, standard(QStyle::SP_ArrowLeft), &frmInputEstrazioniComune::cmdPrecedente_Click},
        {ui->cmdSuccessiva, standard(QStyle::SP_ArrowRight), &frmInputEstrazioniComune::cmdSuccessiva_Click},
        {ui->cmdAiuto, Immagini::Icona("aiuto"), &frmInputEstrazioniComune::cmdAiuto_Click},
        {ui->cmdEsci, Immagini::Icona("esci"), &frmInputEstrazioniComune::cmdEsci_Click},
    };
    for (const auto& p : pulsanti) {
        p.pulsante->setIcon(p.icona);
        connect(p.pulsante, &QPushButton::clicked, this, p.gestore);
    }
    // valueChanged also fires when code sets the value or range, which is why MostraInCorso_
    // guards those calls.
    connect(ui->Slider1, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
    connect(ui->txtGiorno, &QLineEdit::textChanged, this, [this] { txtGiorno_Change(); });

    // The boxes are made after the form and would come last: Tab starts from the first box
    // and runs through them, then through the form's controls in their order. (Qt leaves
    // a pair already in order alone, wherever the ring starts: so the boxes first go after
    // txtGiorno, which then moves after the last box.)
    const std::initializer_list<QWidget*> modulo{ui->txtGiorno, ui->txtMese, ui->txtAnno, ui->cmdPrecedente,
                                                ui->Slider1, ui->cmdSuccessiva, ui->cmdNuova, ui->cmdCorreggi,
                                                ui->cmdMemorizza, ui->Text1, ui->cmdInserisci, ui->cmdCancella,
                                                ui->cmdAiuto, ui->cmdEsci};
    // The chain begins at txtGiorno and runs txtGiorno, box 1 … last box, txtGiorno again, txtMese
    // … cmdEsci.
    QWidget* precedente = *modulo.begin();
    auto segue = [&precedente](QWidget* w) {
        setTabOrder(precedente, w);
        precedente = w;
    };
    for (QLineEdit* c : caselle) segue(c);
    for (QWidget* w : modulo) segue(w);

    // Number boxes: digits only, two of them when typed; a value above 90 is refused
    // when the box is left.
    for (int i = 1; i <= NumeroCaselle(); ++i) {
        QLineEdit* c = Casella(i);
        modSettaggi::FiltraCifre(c);
        // The validator admits 0 to 2 digits and also the empty text; a value such as 95 passes it
        // and is refused only by txtEstratto_Validate.
        c->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), c));
        c->setAlignment(Qt::AlignCenter);
        // eventFilter recognises the number boxes by this property; any other object reads 0.
        c->setProperty("Indice", i);
        // Boxes stay read-only until Nuova or Correggi opens them.
        c->setReadOnly(true);
        c->installEventFilter(this);
        ConvalidaCasella::Installa(c, [this, i] { return txtEstratto_Validate(i); }, 20);
    }
    for (QLineEdit* d : {ui->txtGiorno, ui->txtMese, ui->txtAnno}) d->setReadOnly(true);
    ui->Text1->setReadOnly(true);
    for (QPushButton* b : {ui->cmdMemorizza, ui->cmdInserisci, ui->cmdCancella}) b->setEnabled(false);

    modSettaggi::ApplicaColori(this);

    // The order matters: the scheda loads first, the slider range then comes from its archive, and
    // only then is the current draw shown.
    scheda_.Carica();
    ImpostaSlider();
    MostraEstrazione();
}

// ---------------------------------------------------------------- showing

void frmInputEstrazioniComune::ImpostaSlider()
{
    scheda_.ImpostaSlider();
    // The range alone must not move the current draw.
    const bool prima = MostraInCorso_;
    MostraInCorso_ = true;
    // The range never falls below 1..1: an empty archive gives max(1, 0) = 1.
    ui->Slider1->setRange(1, std::max<int>(1, scheda_.Archivio().Numero()));
    MostraInCorso_ = prima;
    MostraConteggio();
}

void frmInputEstrazioniComune::MostraConteggio()
{
    if (ui->lblTotaleEstrazioni) ui->lblTotaleEstrazioni->setText(QString::number(scheda_.Archivio().Numero()));
}

void frmInputEstrazioniComune::MostraEstrazione()
{
    // A call made while a display is running returns at once; Aggiorna's slider update would
    // otherwise come back here through Slider1_Change.
    if (MostraInCorso_) return;
    MostraInCorso_ = true;
    scheda_.MostraEstrazione();
    Aggiorna();
    MostraInCorso_ = false;
}

void frmInputEstrazioniComune::LeggiControlli()
{
    for (int i = 1; i <= NumeroCaselle(); ++i)
        scheda_.Caselle[static_cast<std::size_t>(i - 1)] = Casella(i)->text().toStdString();
    scheda_.TestoIncollato = ui->Text1->toPlainText().toStdString();
}

void frmInputEstrazioniComune::Aggiorna()
{
    for (int i = 1; i <= NumeroCaselle(); ++i) {
        const QString t = Q(scheda_.Caselle[static_cast<std::size_t>(i - 1)]);
        // Text is written only when it differs, since setText resets the cursor and emits
        // textChanged on every call.
        if (Casella(i)->text() != t) Casella(i)->setText(t);
    }
    if (ui->Text1->toPlainText() != Q(scheda_.TestoIncollato)) ui->Text1->setPlainText(Q(scheda_.TestoIncollato));
    const auto& d = scheda_.DataMostrata;
    ui->txtMese->setText(Q(Formato::Zeri(d.mese, 2)));
    ui->txtAnno->setText(Q(Formato::Zeri(d.anno, 4)));
    // The day is set last because its textChanged handler reads txtMese and txtAnno to name the
    // weekday; setting it first would pair it with the old month and year.
    ui->txtGiorno->setText(Q(Formato::Zeri(d.giorno, 2)));
    ui->lblGiornoEstraz->setText(Q(scheda_.GiornoEtichetta()));
    ui->lblNumeroAnnoEstraz->setText(Q(scheda_.NumeroAnnoTesto()));
    ui->lblAnnoEstrazione->setText(Q(scheda_.AnnoEtichetta));
    // A current draw below 1 leaves the slider where it is.
    if (scheda_.EstrazioneCorrente >= 1) {
        const bool prima = MostraInCorso_;
        MostraInCorso_ = true;
        ui->Slider1->setValue(scheda_.EstrazioneCorrente);
        MostraInCorso_ = prima;
    }
}

// Back to browsing after a store: every box is closed and coloured, the paste box is emptied, and
// only Nuova and Correggi stay active.
void frmInputEstrazioniComune::ModoConsulta()
{
    for (int i = 1; i <= NumeroCaselle(); ++i) {
        Casella(i)->setReadOnly(true);
        Colora(Casella(i), Chiuso());
    }
    ui->Text1->setReadOnly(true);
    Colora(ui->Text1, Chiuso());
    ui->Text1->clear();
    ui->cmdNuova->setEnabled(true);
    ui->cmdCorreggi->setEnabled(true);
    ui->cmdMemorizza->setEnabled(false);
    ui->cmdInserisci->setEnabled(false);
    ui->cmdCancella->setEnabled(false);
    for (QLineEdit* d : {ui->txtGiorno, ui->txtMese, ui->txtAnno}) Colora(d, Chiuso());
}

// ---------------------------------------------------------------- handlers

void frmInputEstrazioniComune::cmdNuova_Click()
{
    LeggiControlli();
    // When Nuova refuses, nothing on screen changes.
    if (!scheda_.Nuova(LeggiGiorniEstrazione())) return;
    // Only the boxes the scheda opens are made editable, capped at the boxes the window has.
    for (int i = 1; i <= scheda_.CaselleAperte && i <= NumeroCaselle(); ++i) {
        Casella(i)->setReadOnly(false);
        Colora(Casella(i), Bianco());
    }
    ui->Text1->setReadOnly(false);
    Colora(ui->Text1, Bianco());
    ui->cmdCorreggi->setEnabled(false);
    ui->cmdMemorizza->setEnabled(true);
    ui->cmdInserisci->setEnabled(true);
    ui->cmdCancella->setEnabled(true);
    for (QLineEdit* d : {ui->txtGiorno, ui->txtMese, ui->txtAnno}) Colora(d, Bianco());
    Aggiorna();
    // The slider is disabled during entry so browsing cannot switch draws under the typed numbers.
    ui->Slider1->setEnabled(false);
    ui->cmdNuova->setEnabled(false);
    if (NumeroCaselle() >= 1) Casella(1)->setFocus();
}

void frmInputEstrazioniComune::cmdCorreggi_Click()
{
    LeggiControlli();
    scheda_.Correggi();
    // The result is read from the mode the scheda lands in, since Correggi returns nothing; any
    // other mode leaves the window as it was.
    if (scheda_.modo != Modo::Correzione) return;
    for (int i = 1; i <= scheda_.CaselleAperte && i <= NumeroCaselle(); ++i) {
        Casella(i)->setReadOnly(false);
        Colora(Casella(i), Bianco());
    }
    for (QLineEdit* d : {ui->txtGiorno, ui->txtMese, ui->txtAnno}) Colora(d, Bianco());
    ui->Slider1->setEnabled(false);
    ui->cmdMemorizza->setEnabled(true);
    if (NumeroCaselle() >= 1) Casella(1)->setFocus();
    ui->cmdNuova->setEnabled(false);
    ui->cmdCorreggi->setEnabled(false);
}

void frmInputEstrazioniComune::cmdInserisci_Click()
{
    // An empty paste box takes what the clipboard holds, as CTRL-V would.
    if (!ui->Text1->isReadOnly() && ui->Text1->toPlainText().isEmpty())
        ui->Text1->setPlainText(QGuiApplication::clipboard()->text());
    LeggiControlli();
    scheda_.Inserisci();
    Aggiorna();
}

void frmInputEstrazioniComune::cmdCancella_Click()
{
    LeggiControlli();
    scheda_.Cancella();
    Aggiorna();
}

void frmInputEstrazioniComune::cmdMemorizza_Click() { Memorizza(); }

// Returns false when the scheda refuses or the user declines, and closeEvent relies on that to
// keep the window open.
bool frmInputEstrazioniComune::Memorizza()
{
    LeggiControlli();
    const EsitoMemorizza esito = scheda_.Memorizza();
    if (!esito.completata) {
        // Refused or declined: the typed draw stays as it is, in the same mode.
        Aggiorna();
        // esito.casella names the box at fault; its text is fully selected (20 covers the two
        // digits) so the user can retype it at once.
        if (esito.casella >= 1 && esito.casella <= NumeroCaselle()) {
            QLineEdit* c = Casella(esito.casella);
            c->setFocus();
            c->setSelection(0, 20);
        }
        return false;
    }
    ModoConsulta();
    // The archive may have grown by one draw, so the slider range is rebuilt before the draw is
    // shown again.
    ImpostaSlider();
    MostraEstrazione();
    ui->Slider1->setEnabled(true);
    return true;
}

void frmInputEstrazioniComune::cmdPrecedente_Click()
{
    LeggiControlli();
    scheda_.Precedente();
    Aggiorna();
}

void frmInputEstrazioniComune::cmdSuccessiva_Click()
{
    LeggiControlli();
    scheda_.Successiva();
    Aggiorna();
}

void frmInputEstrazioniComune::Slider1_Change()
{
    // The value becomes the current draw first; the display step is skipped while MostraInCorso_
    // is set.
    scheda_.EstrazioneCorrente = ui->Slider1->value();
    MostraEstrazione();
}

void frmInputEstrazioniComune::txtGiorno_Change()
{
    // Without both month and year there is no full date, and the weekday label keeps its text.
    if (ui->txtMese->text().isEmpty() || ui->txtAnno->text().isEmpty()) return;
    const auto d = Calendario::Leggi(
        (ui->txtGiorno->text() + "/" + ui->txtMese->text() + "/" + ui->txtAnno->text()).toStdString());
    // A date that does not parse clears the weekday label.
    ui->lblGiornoEstraz->setText(d ? Q(Calendario::NomeGiorno(d->GiornoSettimana())) : QString());
}

void frmInputEstrazioniComune::cmdAiuto_Click() { Piattaforma::Guida().MostraArgomento(this, ArgomentoGuida); }

void frmInputEstrazioniComune::cmdEsci_Click() { close(); }

// Form_Unload: unsaved numbers are offered to be stored. "Sì" closes only when the
// store really completed; otherwise the draw stays on screen to be put right.
void frmInputEstrazioniComune::closeEvent(QCloseEvent* e)
{
    LeggiControlli();
    // The question is asked only while storing is possible (a new draw or a correction) and the
    // scheda reports unsaved data.
    if (cmdMemorizza_ && cmdMemorizza_->isEnabled() && scheda_.DatiNonSalvati()) {
        const int risposta = MsgBox(MsgSalvare, vbYesNoCancel + vbQuestion + vbDefaultButton1, TitoloChiusura);
        // Cancel, or Sì with a store that did not complete, keeps the window open; No closes it
        // without storing.
        if (risposta == vbCancel || (risposta == vbYes && !Memorizza())) {
            e->ignore();
            return;
        }
    }
    e->accept();
}

// ---------------------------------------------------------------- number boxes

bool frmInputEstrazioniComune::eventFilter(QObject* o, QEvent* e)
{
    auto* c = qobject_cast<QLineEdit*>(o);
    // qobject_cast gives null for any object that is not a line edit, and those get index 0.
    const int indice = c ? c->property("Indice").toInt() : 0;
    if (indice >= 1) {
        if (e->type() == QEvent::FocusIn && !c->isReadOnly()) {
            // The selection is deferred to the event loop so it lands after the line edit's own
            // focus handling, which would otherwise reposition the cursor. The box is used as the
            // context, so the call is dropped if the box is gone, and it checks read-only again in
            // case the box was closed in between.
            QTimer::singleShot(0, c, [c] {
                if (!c->isReadOnly()) c->setSelection(0, 2);
            });
        }
        // Leaving the box validates it (ConvalidaCasella); a click on a button lets the
        // button act: the store checks every number itself.
    }
    return QWidget::eventFilter(o, e);
}

bool frmInputEstrazioniComune::txtEstratto_Validate(int Index)
{
    QLineEdit* c = Casella(Index);
    // A read-only box always passes. Otherwise any value up to 90 passes, and 95 shows the message
    // and returns false to the caller.
    if (c->isReadOnly() || ValoreCasella(c->text().toStdString()) <= 90) return true;
    MsgBox(MsgNumeroTra1e90, vbExclamation);
    return false;
}
