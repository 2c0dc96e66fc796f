#pragma once
// Helpers for window tests on the offscreen platform: find controls by name, press,
// type, read.
#include <QApplication>
#include <QEvent>
#include <QList>
#include <QMargins>
#include <QObject>
#include <QRect>
#include <QString>
#include <QStringList>
#include <QWidget>
#include <functional>
#include <string>

#include "ui/kit/RicercaInCorso.h"

class QTreeView;
#include <stdexcept>
#include <string>
#include <vector>

namespace Prova {

// The events of type `tipo` that windows of the kind T receive while it lives, each with the
// window's place at that moment: a Show gives where a window appears (a window manager frames
// it after the show and the kit fits it again from there), a ZOrderChange a raise.
template <class T>
class EventiFinestre : public QObject {
public:
    explicit EventiFinestre(QEvent::Type tipo) : tipo_(tipo) { qApp->installEventFilter(this); }
    ~EventiFinestre() override { qApp->removeEventFilter(this); }
    QList<QRect> posti;

protected:
    bool eventFilter(QObject* o, QEvent* e) override
    {
        if (e->type() == tipo_ && qobject_cast<T*>(o)) posti << static_cast<QWidget*>(o)->geometry();
        return false;
    }

private:
    QEvent::Type tipo_;
};

template <class T = QWidget>
T* Controllo(QWidget* finestra, const QString& nome)
{
    auto* c = finestra->findChild<T*>(nome);
    if (!c) throw std::runtime_error("controllo non trovato: " + nome.toStdString());
    return c;
}

void Premi(QWidget* finestra, const QString& nome);
void Scrivi(QWidget* finestra, const QString& nome, const QString& testo);
// Pauses of the runs: a run made with RicercaInCorso::Esegui pauses at each tick of its timer
// (about every 50 ms), a synchronous run at each turn of event processing of its callback.
// `azione` runs once, on the window's thread, at the pause number `pausa` (from 1) of the runs
// that follow, as the user's action at that moment; a Stop it presses reaches the engine at
// that same pause. Until then it stays armed; AmbienteFinestre disarms it at the test's end.
void AllaPausa(int pausa, std::function<void()> azione);
// Presses Stop in the progress window when it is shown; true when it was.
bool PremiStop();
// Presses Stop in the progress window at the first progress call of the engines of the runs
// that follow that `quando` accepts (RicercaInCorso::AllaChiamata): the engine waits there for
// the press and hears the stop at that very call, however loaded the machine. Reads true
// afterwards when Stop was pressed. AmbienteFinestre disarms it at the test's end.
const bool& PremiStopAllaChiamata(RicercaInCorso::Momento quando);
// As AllaPausa, at the progress call number `chiamata` (from 1) of the engines of the runs that
// follow, the engine waiting there (RicercaInCorso::AllaChiamata): a Stop that `azione`
// presses is heard at that very call.
void AllaChiamata(int chiamata, std::function<void()> azione);
// Presses a button that starts a search, and Stop in the progress window at the progress call
// number `chiamata` (from 1) of its engine, which hears it at that call; true when Stop was
// pressed.
bool PremiEFerma(QWidget* finestra, const QString& nome, int chiamata = 1);
// No search is running: the run flags are clear and the progress window is closed.
bool NessunaRicercaInCorso();
// Makes the item of that text the current one of a combo box (its handler runs); throws
// when the box has no such item.
void Scegli(QWidget* finestra, const QString& nome, const QString& voce);
QString Testo(QWidget* finestra, const QString& nome);
// Chooses the entry of that text in a combo box, as the user would (its handler runs).
void Scegli(QWidget* finestra, const QString& nome, const QString& voce);
// The names of the controls Tab reaches in a window, in order from the first (the one
// that has the focus when the window opens).
QStringList OrdineTabulazione(QWidget* finestra);
// The background colour names ("#ffffff") of the controls <prefisso>_<da> .. <prefisso>_<a>.
QStringList Sfondi(QWidget* finestra, const QString& prefisso, int da, int a);
// The first text of a list's column that its width cuts ("Nume…"): the heading, then the
// first `righe` cells as shown, each measured with the font it is drawn in plus the
// margins of the header or of the cells. Empty when every one is shown whole.
QString TestoTagliato(QTreeView* lista, int colonna, int righe);
// Lets pending events run (deferred deletes, posted events).
void ElaboraEventi();
// A picture of the window for a look, as <nome>.png in the folder named by the
// environment variable STELLVORO_ANTEPRIME; nothing when it is not set.
void Anteprima(QWidget* finestra, const QString& nome);
// The columns shown by the lists of a window whose heading or first `righe` cells their width
// cuts, as "<list> <column>: <text>" (TestoTagliato over every visible list).
QStringList ColonneTagliate(QWidget* finestra, int righe);
// The visible labels, buttons and boxes of a window whose caption is cut, and the line edits that
// show less than the first 20 characters of their text, as "<name>: <caption or text>": cut by
// their own width or by a control holding them (a view scrolled sideways shows only the part of
// them inside it); and the visible controls that stick out of the control holding them, as
// "<name>: fuori da <holder>".
QStringList DidascalieTagliate(QWidget* finestra);
// The visible lists that hold more rows than they show and show fewer than `minimo` whole
// rows, as "<list>: <n> righe visibili su <rows>".
QStringList ListeBasse(QWidget* finestra, int minimo = 5);
// A common window manager's frame: a 20 px title bar and 5 px borders.
inline constexpr QMargins CorniceComune(5, 20, 5, 5);
// A window's frame on the screen: the one the platform drew, or, where it draws none yet (as an
// X11 window manager before it has decorated a window just shown), a common one around it.
QRect Cornice(const QWidget* finestra);
// What a user would see wrong in a window: its frame (see Cornice) larger than the screen or
// out of it, lists' columns and captions cut, lists with room for only a few of their rows (as
// above); one line each, empty when none. The lists named in `scorrevoli` have more columns
// than any screen holds and may scroll sideways.
std::string DifettiDiAspetto(QWidget* finestra, int righe = 20, const QStringList& scorrevoli = {});
// The window made larger by `piu` (within the screen): what fails to take the room, as
// "nessuna lista si allarga" / "nessuna lista si allunga"; empty when its lists grow both
// ways. A picture of it as <anteprima>.png (see Anteprima) when named; then it gets its size back.
std::string DifettiIngrandendo(QWidget* finestra, const QString& anteprima = {}, QSize piu = QSize(200, 100));

// The option buttons of a window that do not make one choice with the others of their set: a
// click on each button must tick it, untick the other buttons of its set and leave every
// other option button as it was, and a second click must leave it ticked. A set is an option
// array (optX_0, optX_1, ...); buttons named otherwise make one set per frame. One line each,
// as "<button>: <what went wrong>"; the window's choices are put back after each button.
QStringList ScelteNonEsclusive(QWidget* finestra);

// The cell texts of the rows of a list (a ListaNumerica named `lista`) in the order shown.
std::vector<std::vector<std::string>> RigheMostrate(QWidget* finestra, const QString& lista);

} // namespace Prova
