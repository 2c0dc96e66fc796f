#include "ui/archive/frmInputEstrazioniComune.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QFocusEvent>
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
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"

using namespace InserimentoEstrazioni;
using namespace Piattaforma;
using namespace Messaggi;

namespace {

const QColor& Bianco()
{
    static const QColor c(Qt::white);
    return c;
}
// Boxes closed again after a store: pale cyan.
const QColor& Chiuso()
{
    static const QColor c = Finestre::ColoreDaBGR(0xFFFFC0);
    return c;
}

void Colora(QWidget* w, const QColor& c)
{
    if (!w) return;
    QPalette p = w->palette();
    p.setColor(QPalette::Base, c);
    w->setPalette(p);
}

QString Q(const std::string& s) { return QString::fromStdString(s); }

template <class T>
T* Trova(QWidget* f, const QString& nome)
{
    return f->findChild<T*>(nome);
}

} // namespace

frmInputEstrazioniComune::frmInputEstrazioniComune(QWidget* owner, InserimentoEstrazioni::Scheda& scheda) : QWidget(owner), scheda_(scheda)
{
}

void frmInputEstrazioniComune::Form_Load()
{
    txtEstratto_.assign(1, nullptr);
    for (int i = 1;; ++i) {
        auto* c = Trova<QLineEdit>(this, QString("txtEstratto_%1").arg(i));
        if (!c) break;
        txtEstratto_.push_back(c);
    }
    Text1_ = Trova<QPlainTextEdit>(this, "Text1");
    txtGiorno_ = Trova<QLineEdit>(this, "txtGiorno");
    txtMese_ = Trova<QLineEdit>(this, "txtMese");
    txtAnno_ = Trova<QLineEdit>(this, "txtAnno");
    lblGiornoEstraz_ = Trova<QLabel>(this, "lblGiornoEstraz");
    lblNumeroAnnoEstraz_ = Trova<QLabel>(this, "lblNumeroAnnoEstraz");
    lblAnnoEstrazione_ = Trova<QLabel>(this, "lblAnnoEstrazione");
    Slider1_ = Trova<QSlider>(this, "Slider1");
    cmdNuova_ = Trova<QPushButton>(this, "cmdNuova");
    cmdMemorizza_ = Trova<QPushButton>(this, "cmdMemorizza");
    cmdCorreggi_ = Trova<QPushButton>(this, "cmdCorreggi");
    cmdInserisci_ = Trova<QPushButton>(this, "cmdInserisci");
    cmdCancella_ = Trova<QPushButton>(this, "cmdCancella");

    // Buttons with our icons, and their handlers.
    struct Pulsante { const char* nome; QIcon icona; void (frmInputEstrazioniComune::*gestore)(); };
    auto standard = [this](QStyle::StandardPixmap p) { return style()->standardIcon(p); };
    const Pulsante pulsanti[] = {
        {"cmdNuova", standard(QStyle::SP_FileIcon), &frmInputEstrazioniComune::cmdNuova_Click},
        {"cmdCorreggi", standard(QStyle::SP_FileDialogDetailedView), &frmInputEstrazioniComune::cmdCorreggi_Click},
        {"cmdMemorizza", Immagini::Icona("salva"), &frmInputEstrazioniComune::cmdMemorizza_Click},
        {"cmdInserisci", standard(QStyle::SP_ArrowDown), &frmInputEstrazioniComune::cmdInserisci_Click},
        {"cmdCancella", Immagini::Icona("annulla"), &frmInputEstrazioniComune::cmdCancella_Click},
        {"cmdPrecedente", standard(QStyle::SP_ArrowLeft), &frmInputEstrazioniComune::cmdPrecedente_Click},
        {"cmdSuccessiva", standard(QStyle::SP_ArrowRight), &frmInputEstrazioniComune::cmdSuccessiva_Click},
        {"cmdAiuto", Immagini::Icona("aiuto"), &frmInputEstrazioniComune::cmdAiuto_Click},
        {"cmdEsci", Immagini::Icona("esci"), &frmInputEstrazioniComune::cmdEsci_Click},
    };
    for (const auto& p : pulsanti)
        if (auto* b = Trova<QPushButton>(this, p.nome)) {
            b->setIcon(p.icona);
            connect(b, &QPushButton::clicked, this, p.gestore);
        }
    if (Slider1_) connect(Slider1_, &QSlider::valueChanged, this, [this] { Slider1_Change(); });
    if (txtGiorno_) connect(txtGiorno_, &QLineEdit::textChanged, this, [this] { txtGiorno_Change(); });

    // Number boxes: digits only, two of them when typed; a value above 90 is refused
    // when the box is left.
    for (int i = 1; i <= NumeroCaselle(); ++i) {
        QLineEdit* c = Casella(i);
        modSettaggi::FiltraCifre(c);
        c->setValidator(new QRegularExpressionValidator(QRegularExpression("[0-9]{0,2}"), c));
        c->setAlignment(Qt::AlignCenter);
        c->setProperty("Indice", i);
        c->setReadOnly(true);
        c->installEventFilter(this);
    }
    for (QLineEdit* d : {txtGiorno_, txtMese_, txtAnno_})
        if (d) d->setReadOnly(true);
    if (Text1_) Text1_->setReadOnly(true);
    for (QPushButton* b : {cmdMemorizza_, cmdInserisci_, cmdCancella_})
        if (b) b->setEnabled(false);

    Lotto::FinestraCorrente = this;
    modSettaggi::ApplicaColori(this);

    scheda_.Carica();
    ImpostaSlider();
    MostraEstrazione();
}

// ---------------------------------------------------------------- showing

void frmInputEstrazioniComune::ImpostaSlider()
{
    scheda_.ImpostaSlider();
    if (Slider1_) {
        // The range alone must not move the current draw.
        const bool prima = MostraInCorso_;
        MostraInCorso_ = true;
        Slider1_->setRange(1, std::max<int>(1, scheda_.Archivio().Numero()));
        MostraInCorso_ = prima;
    }
    MostraConteggio();
}

void frmInputEstrazioniComune::MostraEstrazione()
{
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
    if (Text1_) scheda_.TestoIncollato = Text1_->toPlainText().toStdString();
}

void frmInputEstrazioniComune::Aggiorna()
{
    for (int i = 1; i <= NumeroCaselle(); ++i) {
        const QString t = Q(scheda_.Caselle[static_cast<std::size_t>(i - 1)]);
        if (Casella(i)->text() != t) Casella(i)->setText(t);
    }
    if (Text1_ && Text1_->toPlainText() != Q(scheda_.TestoIncollato)) Text1_->setPlainText(Q(scheda_.TestoIncollato));
    const auto& d = scheda_.DataMostrata;
    if (txtMese_) txtMese_->setText(Q(Formato::Zeri(d.mese, 2)));
    if (txtAnno_) txtAnno_->setText(Q(Formato::Zeri(d.anno, 4)));
    if (txtGiorno_) txtGiorno_->setText(Q(Formato::Zeri(d.giorno, 2)));
    if (lblGiornoEstraz_) lblGiornoEstraz_->setText(Q(scheda_.GiornoEtichetta()));
    if (lblNumeroAnnoEstraz_) lblNumeroAnnoEstraz_->setText(Q(scheda_.NumeroAnnoTesto()));
    if (lblAnnoEstrazione_) lblAnnoEstrazione_->setText(Q(scheda_.AnnoEtichetta));
    if (Slider1_ && scheda_.EstrazioneCorrente >= 1) {
        const bool prima = MostraInCorso_;
        MostraInCorso_ = true;
        Slider1_->setValue(scheda_.EstrazioneCorrente);
        MostraInCorso_ = prima;
    }
}

void frmInputEstrazioniComune::ModoConsulta()
{
    for (int i = 1; i <= NumeroCaselle(); ++i) {
        Casella(i)->setReadOnly(true);
        Colora(Casella(i), Chiuso());
    }
    if (Text1_) {
        Text1_->setReadOnly(true);
        Colora(Text1_, Chiuso());
        Text1_->clear();
    }
    cmdNuova_->setEnabled(true);
    cmdCorreggi_->setEnabled(true);
    cmdMemorizza_->setEnabled(false);
    cmdInserisci_->setEnabled(false);
    cmdCancella_->setEnabled(false);
    for (QLineEdit* d : {txtGiorno_, txtMese_, txtAnno_}) Colora(d, Chiuso());
}

// ---------------------------------------------------------------- handlers

void frmInputEstrazioniComune::cmdNuova_Click()
{
    LeggiControlli();
    if (!scheda_.Nuova(LeggiGiorniEstrazione())) return;
    for (int i = 1; i <= scheda_.CaselleAperte && i <= NumeroCaselle(); ++i) {
        Casella(i)->setReadOnly(false);
        Colora(Casella(i), Bianco());
    }
    if (Text1_) {
        Text1_->setReadOnly(false);
        Colora(Text1_, Bianco());
    }
    cmdCorreggi_->setEnabled(false);
    cmdMemorizza_->setEnabled(true);
    cmdInserisci_->setEnabled(true);
    cmdCancella_->setEnabled(true);
    for (QLineEdit* d : {txtGiorno_, txtMese_, txtAnno_}) Colora(d, Bianco());
    Aggiorna();
    if (Slider1_) Slider1_->setEnabled(false);
    cmdNuova_->setEnabled(false);
    if (NumeroCaselle() >= 1) Casella(1)->setFocus();
}

void frmInputEstrazioniComune::cmdCorreggi_Click()
{
    LeggiControlli();
    scheda_.Correggi();
    if (scheda_.modo != Modo::Correzione) return;
    for (int i = 1; i <= scheda_.CaselleAperte && i <= NumeroCaselle(); ++i) {
        Casella(i)->setReadOnly(false);
        Colora(Casella(i), Bianco());
    }
    for (QLineEdit* d : {txtGiorno_, txtMese_, txtAnno_}) Colora(d, Bianco());
    if (Slider1_) Slider1_->setEnabled(false);
    cmdMemorizza_->setEnabled(true);
    if (NumeroCaselle() >= 1) Casella(1)->setFocus();
    cmdNuova_->setEnabled(false);
    cmdCorreggi_->setEnabled(false);
}

void frmInputEstrazioniComune::cmdInserisci_Click()
{
    // An empty paste box takes what the clipboard holds, as CTRL-V would.
    if (Text1_ && !Text1_->isReadOnly() && Text1_->toPlainText().isEmpty())
        Text1_->setPlainText(QGuiApplication::clipboard()->text());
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

bool frmInputEstrazioniComune::Memorizza()
{
    LeggiControlli();
    const EsitoMemorizza esito = scheda_.Memorizza();
    if (!esito.completata) {
        // Refused or declined: the typed draw stays as it is, in the same mode.
        Aggiorna();
        if (esito.casella >= 1 && esito.casella <= NumeroCaselle()) {
            QLineEdit* c = Casella(esito.casella);
            c->setFocus();
            c->setSelection(0, 20);
        }
        return false;
    }
    ModoConsulta();
    ImpostaSlider();
    MostraEstrazione();
    if (Slider1_) Slider1_->setEnabled(true);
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
    scheda_.EstrazioneCorrente = Slider1_->value();
    MostraEstrazione();
}

void frmInputEstrazioniComune::txtGiorno_Change()
{
    if (!lblGiornoEstraz_ || !txtMese_ || !txtAnno_ || txtMese_->text().isEmpty() || txtAnno_->text().isEmpty())
        return;
    const auto d = Calendario::Leggi((txtGiorno_->text() + "/" + txtMese_->text() + "/" + txtAnno_->text()).toStdString());
    lblGiornoEstraz_->setText(d ? Q(Calendario::NomeGiorno(d->GiornoSettimana())) : QString());
}

void frmInputEstrazioniComune::cmdAiuto_Click() { Piattaforma::Guida().MostraArgomento(this, ArgomentoGuida); }

void frmInputEstrazioniComune::cmdEsci_Click() { close(); }

// Form_Unload: unsaved numbers are offered to be stored. "Sì" closes only when the
// store really completed; otherwise the draw stays on screen to be put right.
void frmInputEstrazioniComune::closeEvent(QCloseEvent* e)
{
    LeggiControlli();
    if (cmdMemorizza_ && cmdMemorizza_->isEnabled() && scheda_.DatiNonSalvati()) {
        const int risposta = MsgBox(MsgSalvare, vbYesNoCancel + vbQuestion + vbDefaultButton1, TitoloChiusura);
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
    const int indice = c ? c->property("Indice").toInt() : 0;
    if (indice >= 1) {
        if (e->type() == QEvent::FocusIn && !c->isReadOnly()) {
            QTimer::singleShot(0, c, [c] {
                if (!c->isReadOnly()) c->setSelection(0, 2);
            });
        } else if (e->type() == QEvent::FocusOut) {
            // Leaving for another window or a menu is not leaving the box; a click on
            // a button lets the button act (the store checks every number itself).
            const auto motivo = static_cast<QFocusEvent*>(e)->reason();
            const bool pulsante = motivo == Qt::MouseFocusReason && qobject_cast<QAbstractButton*>(QApplication::focusWidget());
            if (motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason && !pulsante)
                txtEstratto_Validate(indice);
        }
    }
    return QWidget::eventFilter(o, e);
}

void frmInputEstrazioniComune::txtEstratto_Validate(int Index)
{
    QLineEdit* c = Casella(Index);
    if (ConvalidaInCorso_ || c->isReadOnly() || ValoreCasella(c->text().toStdString()) <= 90) return;
    ConvalidaInCorso_ = true;
    MsgBox(MsgNumeroTra1e90, vbExclamation);
    ConvalidaInCorso_ = false;
    // The focus goes back to the box with its text selected.
    QTimer::singleShot(0, c, [c] {
        c->setFocus();
        c->setSelection(0, 20);
    });
}
