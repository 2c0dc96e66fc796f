/*
 * Helpers for window tests that press, type and choose in named controls, and that hook stop
 * presses onto the progress calls of a search under way. They also run pending events and measure
 * how a window looks. ColonneTagliate, DidascalieTagliate and ListeBasse each give their findings
 * as readable lines. DifettiDiAspetto gathers those findings once ElaboraEventi has let pending
 * layouts settle. ScelteNonEsclusive and DifettiIngrandendo act on the window and put back what
 * they changed.
 */
#include "support/FinestreDiProva.h"

#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractScrollArea>
#include <QCheckBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QAction>
#include <QApplication>
#include <QMap>
#include <QScreen>
#include <QComboBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QStyleOptionFrame>
#include <QTreeView>
#include <algorithm>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QTextEdit>
#include <functional>
#include <memory>

#include "core/app/Lotto.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/RicercaInCorso.h"
#include "ui/kit/frmElaborazioni.h"

namespace Prova {

// Returns the first text of a column that does not fit its width: first the header title, then the
// first `righe` rows, each measured in the item's own font when it has one. Returns empty when all
// of them fit.
QString TestoTagliato(QTreeView* lista, int colonna, int righe)
{
    const QAbstractItemModel* m = lista->model();
    const int larghezza = lista->columnWidth(colonna);
    QHeaderView* h = lista->header();
    const QString titolo = m->headerData(colonna, Qt::Horizontal).toString();
    int spazioTitolo = 2 * h->style()->pixelMetric(QStyle::PM_HeaderMargin, nullptr, h);
    // On the sorted column the arrow's room is taken as a square as tall as the header.
    if (h->isSortIndicatorShown() && h->sortIndicatorSection() == colonna) spazioTitolo += h->height();
    if (QFontMetrics(h->font()).horizontalAdvance(titolo) + spazioTitolo > larghezza) return titolo;
    // Example: a focus-frame margin of 1 gives 2 * (1 + 1) = 4 pixels around each cell's text.
    const int margini = 2 * (lista->style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, lista) + 1);
    for (int r = 0; r < std::min(righe, m->rowCount()); ++r) {
        const QModelIndex i = m->index(r, colonna);
        const QString testo = i.data().toString();
        const QVariant font = i.data(Qt::FontRole);
        int spazio = QFontMetrics(font.isValid() ? font.value<QFont>() : lista->font()).horizontalAdvance(testo) + margini;
        // A checkable cell also holds its indicator, with the same margins again.
        if (i.data(Qt::CheckStateRole).isValid())
            spazio += lista->style()->pixelMetric(QStyle::PM_IndicatorWidth, nullptr, lista) + margini;
        if (spazio > larghezza) return testo;
    }
    return {};
}

// An action of that name wins over a button of the same name; the button is pressed through
// click(), which does nothing on a disabled one.
void Premi(QWidget* finestra, const QString& nome)
{
    // A menu entry or a button.
    if (auto* a = finestra->findChild<QAction*>(nome)) {
        a->trigger();
        return;
    }
    Controllo<QAbstractButton>(finestra, nome)->click();
}

// The counter is shared so that every copy of the callback adds to one count. Example: with pausa
// 3 the first two pauses pass and the third runs the action; with pausa 0 or 1 the first one does.
void AllaPausa(int pausa, std::function<void()> azione)
{
    // Counted over the runs that follow, as the user would count the moments.
    auto contate = std::make_shared<int>(0);
    RicercaInCorso::OsservaPause([pausa, azione = std::move(azione), contate](int) {
        if (++*contate < pausa) return;
        // The observer is cleared before the action runs, so an action that sets an observer of
        // its own keeps it.
        RicercaInCorso::OsservaPause({});
        azione();
    });
}

// Presses the progress window's stop when that window is showing; returns false when there is none
// to press.
bool PremiStop()
{
    auto* e = Finestre::Istanza<frmElaborazioni>();
    if (!e || !e->isVisible()) return false;
    Premi(e, "cmdStop");
    return true;
}

const bool& PremiStopAllaChiamata(RicercaInCorso::Momento quando)
{
    // One flag serves every call: each call resets it, so it tells only about the latest arming,
    // and the reference returned stays valid.
    static bool premuto;
    premuto = false;
    RicercaInCorso::AllaChiamata(std::move(quando), [] { premuto = PremiStop(); });
    return premuto;
}

namespace {
// The progress calls counted over the runs that follow: true at the `n`-th (from 1) and after.
RicercaInCorso::Momento DallaChiamata(int n)
{
    // The count lives in the mutable lambda, so each copy of the moment counts on its own.
    // Example: with n 3 the calls give false, false, true, true, and so on.
    return [n, contate = 0](std::int64_t, std::int64_t, const std::string&) mutable { return ++contate >= n; };
}
} // namespace

void AllaChiamata(int chiamata, std::function<void()> azione)
{
    RicercaInCorso::AllaChiamata(DallaChiamata(chiamata), std::move(azione));
}

void Scegli(QWidget* finestra, const QString& nome, const QString& voce)
{
    auto* c = Controllo<QComboBox>(finestra, nome);
    const int i = c->findText(voce);
    if (i < 0) throw std::runtime_error("voce non trovata in " + nome.toStdString() + ": " + voce.toStdString());
    c->setCurrentIndex(i);
}

void Scrivi(QWidget* finestra, const QString& nome, const QString& testo)
{
    auto* c = Controllo(finestra, nome);
    if (auto* e = qobject_cast<QLineEdit*>(c)) {
        e->setText(testo);
        // setText does not emit textEdited, which handlers tied to typing listen to, so it is
        // emitted here by hand.
        emit e->textEdited(testo);
    } else if (auto* t = qobject_cast<QPlainTextEdit*>(c)) {
        t->setPlainText(testo);
    } else if (auto* t2 = qobject_cast<QTextEdit*>(c)) {
        t2->setPlainText(testo);
    } else {
        throw std::runtime_error("controllo senza testo: " + nome.toStdString());
    }
}

bool PremiEFerma(QWidget* finestra, const QString& nome, int chiamata)
{
    // The stop is armed for the `chiamata`-th progress call around the press.
    const bool& premuto = PremiStopAllaChiamata(DallaChiamata(chiamata));
    Premi(finestra, nome);
    // Disarmed here so that later searches in the test run without the stop.
    RicercaInCorso::AllaChiamata({}, {});
    return premuto;
}

bool NessunaRicercaInCorso()
{
    // True when no search is running, no stop is pending and no progress window is showing.
    auto* elaborazioni = Finestre::Istanza<frmElaborazioni>();
    return !Lotto::ElaborazioneInCorso && !Lotto::StopRichiesto && (!elaborazioni || !elaborazioni->isVisible());
}

QString Testo(QWidget* finestra, const QString& nome)
{
    auto* c = Controllo(finestra, nome);
    if (auto* l = qobject_cast<QLabel*>(c)) return l->text();
    if (auto* e = qobject_cast<QLineEdit*>(c)) return e->text();
    if (auto* t = qobject_cast<QPlainTextEdit*>(c)) return t->toPlainText();
    if (auto* t2 = qobject_cast<QTextEdit*>(c)) return t2->toPlainText();
    if (auto* b = qobject_cast<QAbstractButton*>(c)) return b->text();
    if (auto* cb = qobject_cast<QComboBox*>(c)) return cb->currentText();
    return c->windowTitle();
}

QStringList OrdineTabulazione(QWidget* finestra)
{
    QStringList nomi;
    // Walks the focus chain from the window round to it again and keeps what Tab reaches; an
    // unnamed control gives an empty name.
    for (QWidget* w = finestra->nextInFocusChain(); w != finestra; w = w->nextInFocusChain())
        if (w->focusPolicy() & Qt::TabFocus) nomi << w->objectName();
    return nomi;
}

QStringList Sfondi(QWidget* finestra, const QString& prefisso, int da, int a)
{
    QStringList l;
    for (int i = da; i <= a; ++i)
        l << Controllo(finestra, QString("%1_%2").arg(prefisso).arg(i))->palette().color(QPalette::Base).name();
    return l;
}

void ElaboraEventi()
{
    // A change of size climbs a window's nested layouts and splitters one posted event at a
    // time: a few rounds let it reach the window, as the event loop would.
    for (int giro = 0; giro < 8; ++giro) {
        // Objects given to deleteLater go at each round here, without waiting for a running event
        // loop.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QApplication::processEvents();
    }
}

void Anteprima(QWidget* finestra, const QString& nome)
{
    const QString cartella = qEnvironmentVariable("STELLVORO_ANTEPRIME");
    if (cartella.isEmpty()) return;
    // Pending events run first, so the picture shows the window laid out.
    ElaboraEventi();
    finestra->grab().save(cartella + "/" + nome + ".png");
}

std::vector<std::vector<std::string>> RigheMostrate(QWidget* finestra, const QString& lista)
{
    auto* m = Controllo<ListaNumerica>(finestra, lista)->Modello();
    std::vector<std::vector<std::string>> r;
    for (int v = 0; v < m->Righe(); ++v) {
        std::vector<std::string> t;
        for (int c = 0; c < m->columnCount(); ++c) t.push_back(m->TestoCella(m->RigaDati(v), c).toStdString());
        r.push_back(t);
    }
    return r;
}

QStringList ColonneTagliate(QWidget* finestra, int righe)
{
    QStringList tagliate;
    for (auto* lista : finestra->findChildren<QTreeView*>()) {
        if (!lista->isVisible() || !lista->model()) continue;
        if (lista->horizontalScrollBar()->maximum() > 0) tagliate << lista->objectName() + ": troppo stretta per le sue colonne";
        for (int c = 0; c < lista->model()->columnCount(); ++c) {
            // Hidden and zero-width columns show nothing, so nothing in them can be cut.
            if (lista->isColumnHidden(c) || lista->columnWidth(c) == 0) continue;
            const QString t = TestoTagliato(lista, c, righe);
            if (!t.isEmpty()) tagliate << QString("%1 %2: %3").arg(lista->objectName()).arg(c).arg(t);
        }
    }
    return tagliate;
}

namespace {
// How much of a control's width the window shows: the part of it inside each control that holds
// it, up to the window. A scrolled view shows only what lies inside it, whatever a sideways
// scroll would bring in; a view scrolled in height shows the whole width of its contents. A
// window whose whole content scrolls (a scroll area laid straight in it) scrolls as one: what
// its scroll brings in counts as shown.
int LarghezzaInVista(QWidget* w, QWidget* finestra)
{
    // The span sinistra..destra is carried into each holder's coordinates, shifted by the
    // control's position and clipped to the holder's width. Example: a control 100 wide at x = -30
    // in a holder 200 wide keeps 0..70, so 70 pixels are in view.
    int sinistra = 0, destra = w->width();
    for (QWidget* c = w; c != finestra && c->parentWidget(); c = c->parentWidget()) {
        QWidget* p = c->parentWidget();
        auto* area = qobject_cast<QAbstractScrollArea*>(p->parentWidget());
        if (area && area->viewport() == p && area->parentWidget() == finestra) break;
        sinistra += c->x();
        destra += c->x();
        sinistra = std::max(sinistra, 0);
        destra = std::min(destra, p->width());
    }
    return std::max(0, destra - sinistra);
}

// The width a line edit needs to show the first 20 characters of its text whole: the text and
// the edit's frame and margins, as QLineEdit lays its text out.
int LarghezzaCampo(const QLineEdit* e)
{
    // Only the first 20 characters count. Empty text, or text not echoed as typed, gives 0.
    const QString testo = e->text().left(20);
    if (testo.isEmpty() || e->echoMode() != QLineEdit::Normal) return 0;
    QStyleOptionFrame o;
    o.initFrom(e);
    o.rect = e->contentsRect();
    o.lineWidth = e->hasFrame() ? e->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, &o, e) : 0;
    o.midLineWidth = 0;
    o.state |= QStyle::State_Sunken;
    if (e->isReadOnly()) o.state |= QStyle::State_ReadOnly;
    const QRect area = e->style()->subElementRect(QStyle::SE_LineEditContents, &o, e);
    const QMargins m = e->textMargins();
    // The space around the text: the edit's width less its contents area, the text margins on both
    // sides, and 2 pixels on each side.
    const int cornice = e->width() - area.width() + m.left() + m.right() + 2 * 2;   // 2: QLineEdit's inner margin
    return e->fontMetrics().horizontalAdvance(testo) + cornice;
}

// The width a label, a button or a line edit needs to show its text whole; 0 for one whose
// width the text does not decide (wrapped, rich or empty text, an icon).
int LarghezzaTesto(QWidget* w)
{
    if (auto* l = qobject_cast<QLabel*>(w)) {
        // A label needs its widest line once the mnemonic ampersands are removed. To that it adds
        // its frame, its margin on both sides and its indent when positive (the default -1 adds
        // nothing).
        if (l->wordWrap() || l->text().isEmpty() || l->textFormat() == Qt::RichText || Qt::mightBeRichText(l->text())) return 0;
        const QString testo = QString(l->text()).remove('&');
        int largo = 0;
        for (const QString& riga : testo.split('\n')) largo = std::max(largo, l->fontMetrics().horizontalAdvance(riga));
        return largo + l->width() - l->contentsRect().width() + 2 * l->margin() + l->indent() * (l->indent() > 0);
    }
    if (auto* b = qobject_cast<QAbstractButton*>(w)) {
        if (b->text().isEmpty() || !b->icon().isNull()) return 0;
        int largo = b->fontMetrics().horizontalAdvance(QString(b->text()).remove('&'));
        // Check boxes and radio buttons add their indicator and the gap before the label.
        if (qobject_cast<QCheckBox*>(b) || qobject_cast<QRadioButton*>(b)) {
            const bool radio = qobject_cast<QRadioButton*>(b);
            largo += b->style()->pixelMetric(radio ? QStyle::PM_ExclusiveIndicatorWidth : QStyle::PM_IndicatorWidth, nullptr, b)
                     + b->style()->pixelMetric(radio ? QStyle::PM_RadioButtonLabelSpacing : QStyle::PM_CheckBoxLabelSpacing, nullptr, b);
        } else if (qobject_cast<QPushButton*>(b)) {
            largo += 4;   // the frame, with the text about to touch it
        }
        return largo;
    }
    if (auto* e = qobject_cast<QLineEdit*>(w)) return LarghezzaCampo(e);
    return 0;
}
} // namespace

QStringList DidascalieTagliate(QWidget* finestra)
{
    QStringList tagliate;
    for (auto* w : finestra->findChildren<QWidget*>()) {
        if (!w->isVisible() || w->isWindow()) continue;
        const QString nome = w->objectName();
        // Inside its holder (a scrolled view's contents may run past it).
        QWidget* p = w->parentWidget();
        auto* area = p ? qobject_cast<QAbstractScrollArea*>(p->parentWidget()) : nullptr;
        const bool scorre = area && area->viewport() == p;
        if (!nome.isEmpty() && !nome.startsWith("qt_") && p && !scorre && !p->rect().contains(w->geometry()))
            tagliate << QString("%1: fuori da %2").arg(nome, p->objectName());
        // Its text whole, in the part of it that shows.
        const int serve = LarghezzaTesto(w);
        // The smaller of the control's own width and its part in view decides. A line edit is
        // named by its first 20 characters, any other control by its text property.
        if (serve > std::min(w->width(), LarghezzaInVista(w, finestra)))
            tagliate << nome + ": " + (qobject_cast<QLineEdit*>(w) ? static_cast<QLineEdit*>(w)->text().left(20)
                                                                    : w->property("text").toString());
    }
    return tagliate;
}

QStringList ListeBasse(QWidget* finestra, int minimo)
{
    QStringList basse;
    for (auto* lista : finestra->findChildren<QTreeView*>()) {
        // Reports a visible, non-empty list that shows fewer rows than `minimo`, or than it has
        // when it has fewer.
        if (!lista->isVisible() || !lista->model() || lista->model()->rowCount() == 0) continue;
        const int righe = lista->model()->rowCount();
        const int altezzaRiga = std::max(1, lista->sizeHintForRow(0));
        // Example: a viewport 100 high with rows 18 high shows 100 / 18 = 5 rows; with minimo 6
        // and 10 rows, the list is reported. The row height is at least 1, so the division never
        // meets zero.
        const int mostrate = lista->viewport()->height() / altezzaRiga;
        if (mostrate < std::min(minimo, righe))
            basse << QString("%1: %2 righe visibili su %3").arg(lista->objectName()).arg(mostrate).arg(righe);
    }
    return basse;
}

QRect Cornice(const QWidget* finestra)
{
    const QRect disegnata = finestra->frameGeometry();
    const Qt::WindowType tipo = finestra->windowType();
    const bool senza = tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::SplashScreen ||
                       finestra->windowFlags().testAnyFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
    // A frame the platform reports (frame geometry differing from geometry) is used as it is, and
    // so is the bare rectangle of a frameless window. Otherwise CorniceComune is added as the
    // frame.
    if (disegnata != finestra->geometry() || senza) return disegnata;
    return finestra->geometry().marginsAdded(CorniceComune);
}

std::string DifettiDiAspetto(QWidget* finestra, int righe, const QStringList& scorrevoli)
{
    ElaboraEventi();
    QStringList difetti;
    const QRect schermo = finestra->screen()->availableGeometry();
    const QRect cornice = Cornice(finestra);
    if (cornice.width() > schermo.width() || cornice.height() > schermo.height())
        difetti << QString("finestra %1x%2 su uno schermo %3x%4")
                       .arg(cornice.width()).arg(cornice.height())
                       .arg(schermo.width()).arg(schermo.height());
    else if (!schermo.contains(cornice))
        difetti << QString("finestra fuori dallo schermo a %1,%2").arg(cornice.x()).arg(cornice.y());
    for (const QString& d : ColonneTagliate(finestra, righe))
        if (!d.endsWith("troppo stretta per le sue colonne") || !scorrevoli.contains(d.section(':', 0, 0))) difetti << d;
    // The least size the window takes, with its frame.
    const QSize minima = finestra->minimumSizeHint().expandedTo(finestra->minimumSize()) + cornice.size() - finestra->size();
    if (minima.width() > schermo.width() || minima.height() > schermo.height())
        difetti << QString("non si riduce sotto %1x%2").arg(minima.width()).arg(minima.height());
    difetti << DidascalieTagliate(finestra);
    difetti << ListeBasse(finestra);
    return difetti.join("\n").toStdString();
}

namespace {
// The set an option button belongs to: its array, or the frame holding it.
QString InsiemeDiScelta(const QRadioButton* b)
{
    // A name such as opt_3 puts the button in the set opt. An unnumbered button belongs to its
    // parent, named by address so that different parents stay apart.
    static const QRegularExpression schiera("^(.+)_\\d+$");
    const auto m = schiera.match(b->objectName());
    if (m.hasMatch()) return m.captured(1);
    return QString("@%1").arg(reinterpret_cast<quintptr>(b->parentWidget()));
}
} // namespace

QStringList ScelteNonEsclusive(QWidget* finestra)
{
    const QList<QRadioButton*> tutti = finestra->findChildren<QRadioButton*>();
    QStringList difetti;
    for (QRadioButton* b : tutti) {
        const QString insieme = InsiemeDiScelta(b);
        QMap<QRadioButton*, bool> prima;
        QRadioButton* sceltoPrima = nullptr;
        for (QRadioButton* o : tutti) {
            prima[o] = o->isChecked();
            if (o->isChecked() && InsiemeDiScelta(o) == insieme) sceltoPrima = o;
        }
        // A click as the user's, on a button that takes one; the tick alone on a disabled one.
        const bool cliccabile = b->isEnabled();
        // A disabled button ignores click(), so setChecked gives it the tick directly.
        if (cliccabile)
            b->click();
        else
            b->setChecked(true);
        if (!b->isChecked()) difetti << b->objectName() + ": non si spunta";
        for (QRadioButton* o : tutti) {
            if (o == b) continue;
            if (InsiemeDiScelta(o) == insieme) {
                if (o->isChecked()) difetti << b->objectName() + ": resta spuntato anche " + o->objectName();
            } else if (o->isChecked() != prima[o]) {
                difetti << b->objectName() + ": cambia " + o->objectName();
            }
        }
        if (cliccabile) {
            b->click();
            if (!b->isChecked()) difetti << b->objectName() + ": un secondo clic lo toglie";
        }
        // The set's earlier choice is ticked again; when the set had none ticked before, the
        // button just tried stays ticked.
        if (sceltoPrima && sceltoPrima != b) sceltoPrima->setChecked(true);
        ElaboraEventi();
    }
    return difetti;
}

std::string DifettiIngrandendo(QWidget* finestra, const QString& anteprima, QSize piu)
{
    ElaboraEventi();
    QMap<QTreeView*, QSize> prima;
    for (auto* l : finestra->findChildren<QTreeView*>())
        if (l->isVisible()) prima[l] = l->size();
    const QRect schermo = finestra->screen()->availableGeometry();
    const QSize vecchia = finestra->size();
    // The growth is bounded so that the window, with its frame, fits the available screen.
    // Example: 800x600 plus 200x200, on a screen of 1000x700 with a frame adding 0x30, becomes
    // 1000x670.
    const QSize nuova = (finestra->size() + piu).boundedTo(schermo.size() - (finestra->frameGeometry().size() - finestra->size()));
    finestra->resize(nuova);
    ElaboraEventi();
    bool larga = false, lunga = false;
    for (auto it = prima.cbegin(); it != prima.cend(); ++it) {
        larga = larga || it.key()->width() > it.value().width();
        lunga = lunga || it.key()->height() > it.value().height();
    }
    QStringList difetti;
    // Only growth the window really got is checked, and a window with no visible list has nothing
    // to expect.
    if (!prima.isEmpty() && !larga && finestra->width() > vecchia.width()) difetti << "nessuna lista si allarga";
    if (!prima.isEmpty() && !lunga && finestra->height() > vecchia.height()) difetti << "nessuna lista si allunga";
    if (!anteprima.isEmpty()) Anteprima(finestra, anteprima);
    finestra->resize(vecchia);
    ElaboraEventi();
    return difetti.join("\n").toStdString();
}

} // namespace Prova
