#pragma once
// Closing a window as users close it, and what reaches the window once its destructor has begun.
#include <gtest/gtest.h>

#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>
#include <typeindex>

#include "ui/app/frmMain.h"
#include "support/ServiziDiProva.h"

namespace Prova {

// Watches a window while it is destroyed. Its destructor has begun once the window no longer
// answers as its own class (from then on its virtual calls reach a base's, as they do in
// ~QWidget, where its controls are taken apart). Past that point, an event of the user's kind
// (focus, keys, mouse) reaching the window or one of its controls, or a signal of one of them,
// runs the window's checks, filters or handlers in a window half destroyed: each is an intrusion.
// Made while the window is whole; it watches the controls the window has then. Events are
// watched through the application (an event filter that sees them before the window's own).
class SmontaggioOsservato : public QObject {
    Q_OBJECT
public:
    explicit SmontaggioOsservato(QWidget* finestra);
    ~SmontaggioOsservato() override;

    // "<control>: <event or signal>", in the order they came; empty when none.
    const QStringList& Intrusioni() const { return intrusioni_; }
    // The window is gone.
    bool Distrutta() const { return finestra_.isNull(); }
    // Its destructor has begun.
    bool Iniziata() const;

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private slots:
    void Segnale();

private:
    bool DellaFinestra(const QObject* o) const;

    QPointer<QWidget> finestra_;
    const QObject* radice_;
    std::type_index classe_;
    QStringList intrusioni_;
};

// How a window is closed.
enum class Chiusura { PulsanteDiUscita, CasellaDiChiusura };

// A window closed as in the field: the focus in `casella` (a box, spin box, combo box, or a date
// box where `dataAMeta` types half a date into it first; unnamed, the window's first box, or its
// first date box with `dataAMeta`, or where its focus is when it has no box; named, it may be a
// box of a window this one owns, which then takes the focus), another window (`altra`) made the
// active one, then the window closed by its exit button `uscita` (a mouse click; or its menu
// entry of that name) or by its close box. With `attivataDopo`, the window is then activated once more while hidden, as an X11
// window manager does when the click that closed it activated it: the window's first control
// takes the program's focus until the window is destroyed. The window is destroyed before this
// returns; the intrusions its destruction met, as SmontaggioOsservato gives them, and "non
// distrutta" when it was not destroyed, joined by "; " (empty when none).
struct PassiChiusura {
    QWidget* finestra = nullptr;
    QWidget* altra = nullptr;
    QString casella;
    bool dataAMeta = false;
    Chiusura chiusura = Chiusura::PulsanteDiUscita;
    QString uscita;
    bool attivataDopo = true;
};
std::string ChiudiComeLUtente(const PassiChiusura& passi);
// The same for a modal dialog that `apri` runs to its end (its own loop): the steps are taken in
// the dialog's loop, on the modal dialog then shown (`passi.finestra` is not read).
std::string ChiudiDialogoComeLUtente(const std::function<void()>& apri, PassiChiusura passi);

// A window that `apri` opens anew, closed in each way: by its close box, and by its exit button
// `uscita` where it has one (empty: none); each time with the focus in its first box (where the
// window puts it when it has none) and, where it has a date box, once more with half a date typed
// into its first one; `altra` the active window meanwhile. Each closing must meet no intrusion
// and show no message (`messaggi`); `dopo` follows each (the test's own checks, its clean-up).
void ChiudiInOgniModo(const std::function<QWidget*()>& apri, QWidget* altra, const QString& uscita,
                      MessaggiDiProva& messaggi, const std::function<void()>& dopo = {});

// The window of the program that `apri` shows and that was not open before; null when none.
QWidget* FinestraNuova(const std::function<void()>& apri);

// A window test that starts the program as a user does: the main window in the test's program
// folder (`PreparaCartella` lays out its files first: the shipped archives unless overridden),
// destroyed at the test's end as the program's end destroys it. Avvia starts it again once the
// test has ended it.
class ProgrammaAvviato : public ::testing::Test {
protected:
    virtual void PreparaCartella() { amb.cartella.ArchiviSpediti(); }
    void SetUp() override;
    void TearDown() override;
    void Avvia();

    AmbienteFinestre amb;
    QPointer<frmMain> principale_;
};

// The boxes of a window where a user may leave the focus, in Tab order: visible and enabled
// line edits, spin boxes, date boxes and combo boxes of the window itself (not of windows it
// owns). `date`: only the date boxes.
QStringList CaselleDellaFinestra(QWidget* finestra, bool date = false);

} // namespace Prova
