#include "ui/kit/Comportamenti.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QAbstractSpinBox>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QDateEdit>
#include <QDialog>
#include <QFocusEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QRegularExpression>
#include <QTextEdit>
#include <QTimer>
#include <array>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "ui/kit/FiltroEventi.h"
#include "ui/kit/Finestre.h"

namespace Comportamenti {

namespace {

// ------------------------------------------------------------------ typed dates

// What the characters typed into a date box say: the three parts (day, month, year) from
// the part where the typing began, the parts before it taken from the date shown.
struct Battitura {
    std::array<QString, 3> cifre;   // the digits typed into each part
    int parte = 0;                  // the part the next digit goes into (3: the year is complete)
    bool leggibile = true;          // only digits and separators, nothing after the year

    static constexpr std::array<int, 3> larghezza = {2, 2, 4};

    Battitura(const QString& testo, int inizio) : parte(inizio)
    {
        for (const QChar c : testo) {
            if (parte > 2) {
                leggibile = false;
            } else if (c.isDigit()) {
                auto& p = cifre[static_cast<std::size_t>(parte)];
                p += c;
                if (p.size() == larghezza[static_cast<std::size_t>(parte)]) ++parte;
            } else if (c == '/' || c == '-' || c == '.') {
                // A separator ends the part in hand; one right after a part that ended by
                // itself ("15" then "/") has nothing to end.
                if (!cifre[static_cast<std::size_t>(parte)].isEmpty()) ++parte;
            } else {
                leggibile = false;
            }
        }
    }
    bool Completa() const { return parte > 2; }
    // The date, the parts not typed from `prima`; invalid when it does not exist.
    QDate Data(const QDate& prima) const
    {
        if (!leggibile) return {};
        const auto valore = [&](int i, int altrimenti) {
            const QString& p = cifre[static_cast<std::size_t>(i)];
            return p.isEmpty() ? altrimenti : p.toInt();
        };
        if (!cifre[2].isEmpty() && cifre[2].size() < 4) return {};
        return QDate(valore(2, prima.year()), valore(1, prima.month()), valore(0, prima.day()));
    }
};

class DataDaTastiera final : public QObject {
public:
    explicit DataDaTastiera(QDateEdit* data) : QObject(data), data_(data)
    {
        setObjectName(QStringLiteral("DataDaTastiera"));
        data->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject*, QEvent* e) override
    {
        // A date half typed in a window going away is neither confirmed nor refused.
        if (Finestre::Congedata(data_)) return false;
        switch (e->type()) {
        case QEvent::KeyPress: return Tasto(static_cast<QKeyEvent*>(e));
        case QEvent::FocusOut:
            if (digitando_) {
                const auto motivo = static_cast<QFocusEvent*>(e)->reason();
                // Leaving for another window or the calendar does not confirm a date
                // half typed: it is dropped. Tab or a click elsewhere confirms it.
                const bool conferma = motivo != Qt::ActiveWindowFocusReason && motivo != Qt::PopupFocusReason;
                if (!Termina(conferma)) Rifiuta(true);
            }
            return false;
        default: return false;
        }
    }

private:
    // The box's own text field (the spin box keeps it to itself; Qt names it so).
    QLineEdit* Casella() const
    {
        return data_->findChild<QLineEdit*>(QStringLiteral("qt_spinbox_lineedit"), Qt::FindDirectChildrenOnly);
    }

    // The part under the cursor, or the day when the whole date is selected.
    int ParteIniziale() const
    {
        QLineEdit* c = Casella();
        if (!c || c->selectedText() == c->text()) return 0;
        const int pos = c->hasSelectedText() ? c->selectionStart() : c->cursorPosition();
        const QString t = c->text();
        int parte = 0;
        for (int i = 0; i < pos && i < t.size(); ++i)
            if (!t.at(i).isDigit()) ++parte;
        return std::min(parte, 2);
    }

    bool Tasto(QKeyEvent* k)
    {
        if (data_->isReadOnly()) return false;
        if (k->matches(QKeySequence::Paste)) {
            Inizia(0);
            battuto_ = QApplication::clipboard()->text().trimmed();
            // A date pasted is taken only whole.
            if (!Battitura(battuto_, 0).Completa()) {
                digitando_ = false;
                Rifiuta(true);
            } else if (!Termina(true)) {
                Rifiuta(true);
            }
            return true;
        }
        const QString t = k->text();
        const bool carattere = t.size() == 1 && !(k->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) &&
                               (t.at(0).isDigit() || t == "/" || t == "-" || t == ".");
        if (carattere) {
            if (!digitando_) Inizia(ParteIniziale());
            if (battuto_.size() < 10) battuto_ += t;
            Mostra();
            if (Battitura(battuto_, inizio_).Completa() && !Termina(true)) Rifiuta(true);
            return true;
        }
        if (!digitando_) return false;
        switch (k->key()) {
        case Qt::Key_Shift:
        case Qt::Key_Control:
        case Qt::Key_Alt:
        case Qt::Key_AltGr:
        case Qt::Key_Meta:
            return false;   // the "/" of many keyboards comes with Shift
        case Qt::Key_Backspace:
            battuto_.chop(1);
            Mostra();
            return true;
        case Qt::Key_Escape:
            Termina(false);
            return true;
        case Qt::Key_Tab:
        case Qt::Key_Backtab:
            return false;   // the focus moves: the date is confirmed as the focus leaves
        default:
            // Enter and every other key confirm what was typed first; a refused date
            // stops the key.
            if (Termina(true)) return false;
            Rifiuta(true);
            return true;
        }
    }

    void Inizia(int parte)
    {
        digitando_ = true;
        inizio_ = parte;
        prima_ = data_->date();
        battuto_.clear();
    }

    // The parts before the typing from the date shown, then what was typed.
    void Mostra()
    {
        QLineEdit* c = Casella();
        if (!c) return;
        const Battitura b(battuto_, inizio_);
        const QString sep = data_->displayFormat().mid(2, 1);
        QString testo;
        const std::array<QString, 3> prima = {prima_.toString("dd"), prima_.toString("MM"), prima_.toString("yyyy")};
        for (int i = 0; i < inizio_; ++i) testo += prima[static_cast<std::size_t>(i)] + sep;
        for (int i = inizio_; i <= std::min(b.parte, 2); ++i) {
            testo += b.cifre[static_cast<std::size_t>(i)];
            if (i < b.parte && i < 2) testo += sep;
        }
        // The spin box does not read the text while it is being typed.
        const QSignalBlocker blocco(c);
        c->setText(testo);
        c->setCursorPosition(static_cast<int>(testo.size()));
    }

    // Ends the typing: the date typed is taken (conferma) or the previous one shown
    // again. False when the date typed is refused (the previous one is shown again).
    bool Termina(bool conferma)
    {
        if (!digitando_) return true;
        digitando_ = false;
        const QDate d = Battitura(battuto_, inizio_).Data(prima_);
        const bool valida = d.isValid() && d >= data_->minimumDate() && d <= data_->maximumDate();
        if (conferma && valida) {
            data_->setDate(d);
        } else {
            data_->setDate(prima_);   // shows the previous text again
        }
        return !conferma || valida || battuto_.isEmpty();
    }

    // The date message; the box keeps the focus with its date selected.
    void Rifiuta(bool messaggio)
    {
        if (messaggio) Messaggi::MsgBox(Lotto::MessaggioDataErrata, Messaggi::vbExclamation);
        QPointer<QDateEdit> d = data_;
        QTimer::singleShot(0, data_, [d] {
            if (!d) return;
            d->setFocus(Qt::OtherFocusReason);
            d->selectAll();
        });
    }

    QDateEdit* data_;
    bool digitando_ = false;
    int inizio_ = 0;
    QDate prima_;
    QString battuto_;
};

bool FormatoGiornoMeseAnno(const QDateEdit* d)
{
    static const QRegularExpression giornoMeseAnno(QStringLiteral("^dd[/.-]MM[/.-]yyyy$"));
    return giornoMeseAnno.match(d->displayFormat()).hasMatch();
}

// ------------------------------------------------------------------ wheel and Enter

bool SenzaRotellina(QObject* o)
{
    return qobject_cast<QComboBox*>(o) || qobject_cast<QAbstractSpinBox*>(o);
}

void Prepara(QWidget* w)
{
    // The wheel does not give these controls the focus: it reaches them only once clicked.
    if (SenzaRotellina(w) && (w->focusPolicy() & Qt::WheelFocus) == Qt::WheelFocus) w->setFocusPolicy(Qt::StrongFocus);
    if (auto* d = qobject_cast<QDateEdit*>(w)) DataDigitabile(d);
}

bool MultiRiga(QWidget* w) { return qobject_cast<QPlainTextEdit*>(w) || qobject_cast<QTextEdit*>(w); }

// The default button of the window: shown, enabled and of this window (not of a window it owns).
QPushButton* Predefinito(QWidget* finestra)
{
    for (QPushButton* b : finestra->findChildren<QPushButton*>())
        if (b->isDefault() && b->window() == finestra && b->isVisible() && b->isEnabled()) return b;
    return nullptr;
}

// Enter that no control of the window took reaches the window.
bool Invio(QWidget* finestra, QKeyEvent* k)
{
    if (k->key() != Qt::Key_Return && k->key() != Qt::Key_Enter) return false;
    if (!finestra->isWindow()) return false;
    QWidget* fuoco = QApplication::focusWidget();
    if (!fuoco || fuoco->window() != finestra) return false;
    for (QWidget* w = fuoco; w && w != finestra; w = w->parentWidget()) {
        if (MultiRiga(w)) {
            // Ctrl+Enter too starts a new line (Enter has done it already).
            if (auto* p = qobject_cast<QPlainTextEdit*>(w); p && !p->isReadOnly()) p->textCursor().insertBlock();
            if (auto* t = qobject_cast<QTextEdit*>(w); t && !t->isReadOnly()) t->textCursor().insertBlock();
            return true;
        }
        if (qobject_cast<QAbstractItemView*>(w)) return false;
    }
    // A dialog presses its default button itself.
    if (qobject_cast<QDialog*>(finestra)) return false;
    // A command button with the focus takes Enter itself, as it takes the space bar.
    auto* b = qobject_cast<QPushButton*>(fuoco);
    if (!b || !b->isEnabled()) b = Predefinito(finestra);
    if (!b) return false;
    b->click();
    return true;
}

// The property that marks the button Esc presses in its window.
constexpr const char* PremutoDaEsc = "PremutoDaEsc";

// Esc that no control of the window took reaches the window.
bool Esc(QWidget* finestra, QKeyEvent* k)
{
    if (k->key() != Qt::Key_Escape || k->isAutoRepeat() || (k->modifiers() & ~Qt::KeypadModifier)) return false;
    // A dialog cancels itself.
    if (!finestra->isWindow() || qobject_cast<QDialog*>(finestra)) return false;
    for (QAbstractButton* b : finestra->findChildren<QAbstractButton*>()) {
        if (!b->property(PremutoDaEsc).toBool() || b->window() != finestra || !b->isVisible() || !b->isEnabled())
            continue;
        b->click();
        return true;
    }
    return false;
}

// The program-wide filter: every control takes its behaviour when polished, the wheel, Enter
// and Esc.
bool FiltroApplicazione(QObject* o, QEvent* e)
{
    switch (e->type()) {
    case QEvent::Polish:
        if (o->isWidgetType()) Prepara(static_cast<QWidget*>(o));
        return false;
    case QEvent::Wheel: {
        // Ignored here, the wheel goes on to the control's parent (the scroll area).
        if (!SenzaRotellina(o) || static_cast<QWidget*>(o)->hasFocus()) return false;
        e->ignore();
        return true;
    }
    case QEvent::KeyPress:
        return o->isWidgetType() && (Invio(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e)) ||
                                     Esc(static_cast<QWidget*>(o), static_cast<QKeyEvent*>(e)));
    default: return false;
    }
}

} // namespace

void DataDigitabile(QDateEdit* data)
{
    if (!data || !FormatoGiornoMeseAnno(data)) return;
    // Once per box: the box carries a mark once it has its typing rule.
    if (data->property("DataDaTastiera").toBool()) return;
    data->setProperty("DataDaTastiera", true);
    new DataDaTastiera(data);
}

void EscPreme(QAbstractButton* bottone)
{
    if (bottone) bottone->setProperty(PremutoDaEsc, true);
}

void Installa(QWidget* finestra)
{
    static QPointer<QObject> filtro;
    if (!filtro && qApp) filtro = FiltraEventi(qApp, FiltroApplicazione);
    if (!finestra) return;
    Prepara(finestra);
    for (QWidget* w : finestra->findChildren<QWidget*>()) Prepara(w);
}

} // namespace Comportamenti
