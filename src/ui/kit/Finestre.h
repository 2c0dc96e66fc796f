#pragma once
// Window helpers shared by every window: the program's list of open windows with one
// instance per window class, remembered positions in twips.
#include <QColor>
#include <QList>
#include <QMargins>
#include <QPointer>
#include <QRect>
#include <QWidget>
#include <string>
#include <typeindex>
#include <utility>

namespace Lotto {
// The one main window; its restriction panel is drawn through it.
inline QPointer<QWidget> FinestraPrincipale;
} // namespace Lotto

namespace Finestre {

// ---- twips
// 15 twips per pixel at 96 dpi, scaled by the screen's logical dpi.
int PixelDaTwips(int twips);
int TwipsDaPixel(int pixel);
// Screen size in twips (the primary screen's available area).
int LarghezzaSchermoTwips();
int AltezzaSchermoTwips();

// ---- positions
// Places the window at <chiave>Left / <chiave>Top of section "Forms" (default 1000
// twips) and writes them back when it closes, unless minimised. A stored position
// outside the screen is replaced by the centre of the screen.
void RicordaPosizione(QWidget* finestra, const std::string& chiave, int predefinitoLeft = 1000,
                      int predefinitoTop = 1000);
// Moves a window to the given twips, centring it when that lies outside the screen.
void Posiziona(QWidget* finestra, int leftTwips, int topTwips);
// A window's place is the top-left corner of its client area, in twips, whatever frame
// the window manager draws: Colloca puts it there, SalvaPosizione writes it to
// <chiave>Left / <chiave>Top of section "Forms".
void Colloca(QWidget* finestra, int leftTwips, int topTwips);
void SalvaPosizione(const QWidget* finestra, const std::string& chiave);
void Centra(QWidget* finestra);
// The frame a window manager draws around a window's client area. Until it has drawn one (an
// X11 manager decorates a window only after it is mapped) it is estimated: a title bar and thin
// borders. None for a frameless window or a popup.
QMargins Cornice(const QWidget* finestra);
// The fitting rule: the client area `cliente`, with `cornice` around it, brought inside `area`:
// made smaller when the whole frame is larger (not below `minima`), then moved as little as
// possible until the frame lies inside; a frame still larger keeps its top-left corner inside,
// title bar first. Gives the new client area.
QRect DentroLArea(const QRect& area, const QRect& cliente, const QMargins& cornice, const QSize& minima = {});
// Brings a window inside the available screen area by that rule, with its frame as far as it
// is known. Every window of the list below is held there each time it is shown, whatever
// position was stored for it, and once more when the window manager first draws its frame.
void TieniNelloSchermo(QWidget* finestra);
// Makes a window with tall lists as tall as the screen allows, up to `massima` pixels, leaving
// room for a window manager's frame; a window already taller keeps its height.
void AllungaNelloSchermo(QWidget* finestra, int massima);

// Shows a window (or keeps it shown) in front of `tastiera`, the window the user works in, without
// taking the keyboard from it: a window manager that does not give a window shown the focus
// stacks it under the focused one, which may cover it whole. So the window is raised after its
// show, and again at each call while it is open, covered or not; but not over another window of
// the program that is the active one (where the user works meanwhile). A minimised window stays
// so.
void MostraDavanti(QWidget* finestra, QWidget* tastiera);

// ---- the program's windows
// Every window of the program, in the order it was opened (the main window first).
QList<QWidget*> Aperte();
// Adds a window to the list (done by Mostra/Nuova; the main window adds itself).
void Registra(QWidget* finestra);
// A window that accepted its close is destroyed only when the event loop next runs: from now
// on it is no longer its class's instance, and a request before then creates a new one
// instead of showing the closing one (which would vanish right after).
void Dimentica(QWidget* finestra);

// ---- a window going away
// A window about to be destroyed is dismissed first: from then on nothing of it, of its panels
// or of the windows it owns runs again. The focus leaves its controls (no check of what the user
// typed runs for it), its controls' signals go nowhere (a box, a list or a date box taken apart
// emits none into a window half destroyed), and the kit's event filters on it stand still. The kit
// dismisses every window of the list above when its deferred deletion comes (a window that
// accepted its close), and every modal dialog once its loop has ended; a window destroyed by
// hand goes through Distruggi.
void Congeda(QWidget* finestra);
// Whether `oggetto` belongs to a window dismissed (itself, a control of it, or of a window it owns).
bool Congedata(const QObject* oggetto);
// Dismisses a window and destroys it now.
void Distruggi(QWidget* finestra);

namespace Dettaglio {
QWidget* Cerca(std::type_index tipo);
void Ricorda(std::type_index tipo, QWidget* finestra);
void Prepara(QWidget* finestra, QWidget* owner);
void Porta(QWidget* finestra);
} // namespace Dettaglio

// The open instance of a window class, or nullptr.
template <class T>
T* Istanza()
{
    return static_cast<T*>(Dettaglio::Cerca(typeid(T)));
}

// Shows the one instance of T (created on first use, owned by `owner`, modeless):
// a later request brings the same instance to the front with its state.
// Closing a window destroys it; the next request creates it again. What follows the owner
// is given to T's constructor after it (a session the window reads, by const reference, or
// one its opener keeps for it beyond its closing, by reference).
template <class T, class... Dati>
T* Mostra(QWidget* owner, Dati&&... dati)
{
    T* f = Istanza<T>();
    if (!f) {
        f = new T(owner, std::forward<Dati>(dati)...);
        Dettaglio::Prepara(f, owner);
        Dettaglio::Ricorda(typeid(T), f);
    }
    Dettaglio::Porta(f);
    return f;
}

// The one instance of T, created hidden when absent (not shown); what follows the owner as
// for Mostra.
template <class T, class... Dati>
T* Carica(QWidget* owner, Dati&&... dati)
{
    T* f = Istanza<T>();
    if (!f) {
        f = new T(owner, std::forward<Dati>(dati)...);
        Dettaglio::Prepara(f, owner);
        Dettaglio::Ricorda(typeid(T), f);
    }
    return f;
}

// A new window each time (the consultation window).
template <class T>
T* Nuova(QWidget* owner)
{
    T* f = new T(owner);
    Dettaglio::Prepara(f, owner);
    Dettaglio::Porta(f);
    return f;
}

// A modal dialog: created, run to its end, destroyed. Returns its result code.
template <class T>
int Modale(QWidget* owner)
{
    T f(owner);
    Registra(&f);
    const int esito = f.exec();
    Congeda(&f);
    return esito;
}

} // namespace Finestre
