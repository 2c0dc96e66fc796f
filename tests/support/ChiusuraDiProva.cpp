#include "support/ChiusuraDiProva.h"

#include <QAbstractButton>
#include <QAction>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QEvent>
#include <QLineEdit>
#include <QMetaMethod>
#include <QTest>
#include <QTimer>
#include <memory>
#include <stdexcept>
#include <typeinfo>
#include <vector>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "support/FinestreDiProva.h"

namespace Prova {

namespace {

// The events by which a user reaches a control, and the close a window answers.
bool DellUtente(QEvent::Type t)
{
    switch (t) {
    case QEvent::FocusIn:
    case QEvent::FocusOut:
    case QEvent::FocusAboutToChange:
    case QEvent::KeyPress:
    case QEvent::KeyRelease:
    case QEvent::ShortcutOverride:
    case QEvent::Shortcut:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonRelease:
    case QEvent::MouseButtonDblClick:
    case QEvent::MouseMove:
    case QEvent::Wheel:
    case QEvent::InputMethod:
    case QEvent::ContextMenu:
    case QEvent::Close:
        return true;
    default:
        return false;
    }
}

QString Nome(const QObject* o)
{
    const QString n = o->objectName();
    return n.isEmpty() ? QString::fromLatin1(o->metaObject()->className()) : n;
}

} // namespace

SmontaggioOsservato::SmontaggioOsservato(QWidget* finestra)
    : finestra_(finestra), radice_(finestra), classe_(typeid(*finestra))
{
    qApp->installEventFilter(this);
    QList<QObject*> oggetti{finestra};
    oggetti += finestra->findChildren<QObject*>();
    const QMetaMethod segnale = metaObject()->method(metaObject()->indexOfSlot("Segnale()"));
    for (QObject* o : oggetti) {
        // The controls: what a window's handlers and panels listen to.
        if (!o->isWidgetType()) continue;
        const QMetaObject* m = o->metaObject();
        for (int i = 0; i < m->methodCount(); ++i) {
            const QMetaMethod s = m->method(i);
            if (s.methodType() != QMetaMethod::Signal) continue;
            // Given by every object as it goes, and listened to by QPointer and its like.
            if (s.name() == "destroyed" || s.name() == "objectNameChanged") continue;
            connect(o, s, this, segnale, Qt::DirectConnection);
        }
    }
}

SmontaggioOsservato::~SmontaggioOsservato() { qApp->removeEventFilter(this); }

bool SmontaggioOsservato::Iniziata() const
{
    // During a destructor an object's dynamic type is the class of that destructor.
    return finestra_.isNull() || std::type_index(typeid(*finestra_.data())) != classe_;
}

bool SmontaggioOsservato::DellaFinestra(const QObject* o) const
{
    for (; o; o = o->parent())
        if (o == radice_) return true;
    return false;
}

bool SmontaggioOsservato::eventFilter(QObject* o, QEvent* e)
{
    if (DellUtente(e->type()) && !finestra_.isNull() && Iniziata() && DellaFinestra(o)) {
        intrusioni_ << Nome(o) + ": evento " + QString::number(static_cast<int>(e->type()));
        // A focus-out stops here: the check it would run reads a window half destroyed.
        return true;
    }
    return false;
}

void SmontaggioOsservato::Segnale()
{
    if (!Iniziata()) return;
    const QObject* o = sender();
    const int i = senderSignalIndex();
    const QMetaObject* m = o->metaObject();
    const QString segnale = i >= 0 && i < m->methodCount() ? QString::fromLatin1(m->method(i).methodSignature())
                                                            : QString::number(i);
    intrusioni_ << Nome(o) + ": segnale " + segnale;
}

void ChiudiInOgniModo(const std::function<QWidget*()>& apri, QWidget* altra, const QString& uscita,
                      MessaggiDiProva& messaggi, const std::function<void()>& dopo)
{
    std::vector<Chiusura> chiusure{Chiusura::CasellaDiChiusura};
    if (!uscita.isEmpty()) chiusure.push_back(Chiusura::PulsanteDiUscita);
    bool conData = true;   // known once the window has been opened
    for (const Chiusura chiusura : chiusure)
        for (const bool data : {false, true}) {
            if (data && !conData) continue;
            QWidget* f = apri();
            ASSERT_TRUE(f && f->isVisible()) << "non aperta";
            EXPECT_TRUE(messaggi.Vuoto()) << "all'apertura: " << messaggi.Ultimo().testo;
            messaggi.Svuota();
            conData = !CaselleDellaFinestra(f, true).isEmpty();
            // A window without a box has the focus where it opens with it.
            const QString casella = CaselleDellaFinestra(f, data).value(0);
            SCOPED_TRACE((chiusura == Chiusura::PulsanteDiUscita ? uscita : QString("casella di chiusura")).toStdString() +
                         ", fuoco in " + (casella.isEmpty() ? QString("(nessuna casella)") : casella).toStdString() +
                         (data ? " (data a metà)" : ""));
            EXPECT_EQ(ChiudiComeLUtente({f, altra, casella, data, chiusura, uscita}), "");
            EXPECT_TRUE(messaggi.Vuoto()) << messaggi.Ultimo().testo;
            messaggi.Svuota();
            if (dopo) dopo();
        }
}

QWidget* FinestraNuova(const std::function<void()>& apri)
{
    const QList<QWidget*> prima = Finestre::Aperte();
    apri();
    ElaboraEventi();
    for (QWidget* w : Finestre::Aperte())
        if (!prima.contains(w) && w->isVisible()) return w;
    return nullptr;
}

void ProgrammaAvviato::SetUp()
{
    PreparaCartella();
    frmMain::ImpostaCartellaProgramma(QString::fromStdString(amb.cartella.Percorso().string()));
    Avvia();
}

void ProgrammaAvviato::Avvia()
{
    Lotto::Azzera();
    principale_ = new frmMain;
    ASSERT_TRUE(principale_->AvvioRiuscito()) << (amb.messaggi.Vuoto() ? "" : amb.messaggi.Ultimo().testo);
    principale_->show();
    ElaboraEventi();
}

void ProgrammaAvviato::TearDown()
{
    // Its windows go with it, and the next test starts the program again.
    Finestre::Distruggi(principale_);
    frmMain::ImpostaCartellaProgramma({});
}

QStringList CaselleDellaFinestra(QWidget* finestra, bool date)
{
    QStringList nomi;
    QWidget* w = finestra;
    // The Tab chain, from the window round to it again.
    do {
        w = w->nextInFocusChain();
        if (!w || w == finestra) break;
        if (w->window() != finestra || !w->isVisible() || !w->isEnabled() || w->objectName().isEmpty()) continue;
        if (w->objectName().startsWith("qt_")) continue;
        const bool casella = date ? qobject_cast<QDateEdit*>(w) != nullptr
                                  : qobject_cast<QLineEdit*>(w) || qobject_cast<QAbstractSpinBox*>(w) ||
                                        qobject_cast<QComboBox*>(w);
        if (casella && !nomi.contains(w->objectName())) nomi << w->objectName();
    } while (w);
    return nomi;
}

namespace {

// The focus in the box (half a date typed into a date box), then another window active.
void Prepara(const PassiChiusura& p)
{
    // Unnamed: the window's first box, or where its focus is when it has none. A box named may
    // lie in a window that this one owns: that window is the one made active.
    const QString nome = p.casella.isEmpty() ? CaselleDellaFinestra(p.finestra, p.dataAMeta).value(0) : p.casella;
    if (nome.isEmpty() && p.dataAMeta) throw std::runtime_error("nessuna casella di data");
    QWidget* casella = nome.isEmpty() ? p.finestra->focusWidget() : Controllo<QWidget>(p.finestra, nome);
    QApplication::setActiveWindow(casella ? casella->window() : p.finestra);
    if (casella) casella->setFocus(Qt::MouseFocusReason);
    if (p.dataAMeta) {
        auto* data = qobject_cast<QDateEdit*>(casella);
        if (!data) throw std::runtime_error("non è una casella di data: " + nome.toStdString());
        data->selectAll();
        QTest::keyClicks(data, "15/03");
    }
    if (p.altra) QApplication::setActiveWindow(p.altra);
}

// The exit button clicked or the close box; then the window manager's activation for the click,
// coming after the close.
void Chiudi(const PassiChiusura& p)
{
    QPointer<QWidget> f = p.finestra;
    if (p.chiusura == Chiusura::PulsanteDiUscita) {
        if (auto* voce = f->findChild<QAction*>(p.uscita)) {
            voce->trigger();
        } else {
            auto* uscita = Controllo<QAbstractButton>(f, p.uscita);
            QTest::mouseClick(uscita, Qt::LeftButton, {}, uscita->rect().center());
        }
    } else {
        f->close();
    }
    if (p.attivataDopo && f && !f->isVisible()) QApplication::setActiveWindow(f);
}

// The other window active again, unless it went with the window.
std::string Esito(const SmontaggioOsservato& osservato, const QPointer<QWidget>& f, const QPointer<QWidget>& altra)
{
    QStringList esito = osservato.Intrusioni();
    if (f) {
        esito << "non distrutta";
        Finestre::Distruggi(f);
    }
    if (altra) QApplication::setActiveWindow(altra);
    return esito.join("; ").toStdString();
}

} // namespace

std::string ChiudiComeLUtente(const PassiChiusura& p)
{
    QPointer<QWidget> f = p.finestra;
    QPointer<QWidget> altra = p.altra;
    Prepara(p);
    SmontaggioOsservato osservato(f);
    Chiudi(p);
    ElaboraEventi();
    return Esito(osservato, f, altra);
}

std::string ChiudiDialogoComeLUtente(const std::function<void()>& apri, PassiChiusura p)
{
    std::unique_ptr<SmontaggioOsservato> osservato;
    QPointer<QWidget> f;
    QPointer<QWidget> altra = p.altra;
    std::string errore;
    // In the dialog's own loop, once it is shown.
    QTimer::singleShot(0, [&] {
        f = p.finestra = QApplication::activeModalWidget();
        if (!f) {
            errore = "nessun dialogo";
            return;
        }
        try {
            Prepara(p);
            osservato = std::make_unique<SmontaggioOsservato>(f);
            Chiudi(p);
        } catch (const std::exception& e) {
            errore = e.what();
            if (f) f->close();
        }
    });
    apri();
    ElaboraEventi();
    if (!errore.empty()) return errore;
    if (!osservato) return "il dialogo non si è aperto";
    return Esito(*osservato, f, altra);
}

} // namespace Prova
