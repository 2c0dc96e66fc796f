#include "ui/kit/Finestre.h"

#include <QApplication>
#include <QGuiApplication>
#include <QHash>
#include <QSet>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <QEvent>
#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>

#include "core/base/ModGestioneIni.h"
#include "ui/kit/FiltroEventi.h"

namespace Finestre {

namespace {
double TwipsPerPixel()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}

QRect AreaSchermo()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    return s ? s->availableGeometry() : QRect(0, 0, 1280, 800);
}

// What a window manager's frame is taken to be before it has drawn one: a title bar and thin
// borders, on the large side of the common ones, so that the title bar is on the screen.
constexpr QMargins CorniceStimata(8, 40, 8, 8);

// The frame the window system has drawn around a top-level window, once it has.
std::optional<QMargins> CorniceDisegnata(const QWidget* f)
{
    const QWindow* w = f->windowHandle();
    if (!w || !w->handle()) return std::nullopt;
    // While the manager takes the window in, its frame can read as nothing or as nonsense.
    const QMargins m = w->frameMargins();
    if (m.isNull() || std::min({m.left(), m.top(), m.right(), m.bottom()}) < 0) return std::nullopt;
    return m;
}

bool SenzaCornice(const QWidget* f)
{
    const Qt::WindowType tipo = f->windowType();
    return !f->isWindow() || tipo == Qt::Popup || tipo == Qt::ToolTip || tipo == Qt::SplashScreen ||
           f->windowFlags().testAnyFlags(Qt::FramelessWindowHint | Qt::X11BypassWindowManagerHint);
}

// The client area's corner at `angolo` (pixels), with the size the window will be shown with,
// which its layout decides on the first show.
void PosaCliente(QWidget* f, QPoint angolo)
{
    if (!f->isVisible() && !f->testAttribute(Qt::WA_Resized)) f->adjustSize();
    f->setGeometry(QRect(angolo, f->size()));
}

// A window's fit: the client area it asked for, the one it got, and whether its frame was
// estimated.
struct Adattamento {
    QRect voluta, data;
    bool stimata = false;
};

Adattamento Adatta(QWidget* f, QRect voluta)
{
    if (f->isMinimized() || f->isMaximized() || f->isFullScreen()) return {};
    const QRect r = DentroLArea(AreaSchermo(), voluta, Cornice(f), f->minimumSize());
    if (r != f->geometry()) f->setGeometry(r);
    return {voluta, r, !SenzaCornice(f) && !CorniceDisegnata(f)};
}

QList<QPointer<QWidget>>& Lista()
{
    static QList<QPointer<QWidget>> l;
    return l;
}

QHash<std::type_index, QPointer<QWidget>>& Istanze()
{
    static QHash<std::type_index, QPointer<QWidget>> h;
    return h;
}

// The windows dismissed and not yet destroyed (each leaves the set as it is destroyed).
QSet<const QObject*>& Congedate()
{
    static QSet<const QObject*> s;
    return s;
}

} // namespace

int PixelDaTwips(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }
int TwipsDaPixel(int pixel) { return static_cast<int>(std::lround(pixel * TwipsPerPixel())); }
int LarghezzaSchermoTwips() { return TwipsDaPixel(AreaSchermo().width()); }
int AltezzaSchermoTwips() { return TwipsDaPixel(AreaSchermo().height()); }

QMargins Cornice(const QWidget* f)
{
    if (SenzaCornice(f)) return {};
    return CorniceDisegnata(f).value_or(CorniceStimata);
}

QRect DentroLArea(const QRect& area, const QRect& cliente, const QMargins& cornice, const QSize& minima)
{
    const QSize spazio = area.size().shrunkBy(cornice);
    QSize misura = cliente.size();
    if (misura.width() > spazio.width() || misura.height() > spazio.height())
        misura = misura.boundedTo(spazio).expandedTo(minima);
    const QSize esterna = misura.grownBy(cornice);
    // The far edge first, then the near one: a frame larger than the area keeps its title bar in.
    const int x = std::max(area.left(), std::min(cliente.x() - cornice.left(), area.x() + area.width() - esterna.width()));
    const int y = std::max(area.top(), std::min(cliente.y() - cornice.top(), area.y() + area.height() - esterna.height()));
    return QRect(QPoint(x + cornice.left(), y + cornice.top()), misura);
}

void Centra(QWidget* f)
{
    const QRect a = AreaSchermo();
    if (!f->isVisible() && !f->testAttribute(Qt::WA_Resized)) f->adjustSize();
    const QMargins m = Cornice(f);
    const QSize esterna = f->size().grownBy(m);
    PosaCliente(f, QPoint(a.x() + (a.width() - esterna.width()) / 2 + m.left(), a.y() + (a.height() - esterna.height()) / 2 + m.top()));
}

void TieniNelloSchermo(QWidget* f) { Adatta(f, f->geometry()); }

void AllungaNelloSchermo(QWidget* f, int massima)
{
    const QMargins m = Cornice(f);
    const int altezza = std::min(massima, AreaSchermo().height() - m.top() - m.bottom());
    if (altezza > f->height()) f->resize(f->width(), altezza);
}

void MostraDavanti(QWidget* f, QWidget* tastiera)
{
    const QWidget* attiva = QApplication::activeWindow();
    const bool qui = attiva && attiva == tastiera->window();
    if (!f->isVisible()) {
        f->setAttribute(Qt::WA_ShowWithoutActivating, true);
        f->show();
        // A platform that activates every window shown gives the activation back at once. An X11
        // window manager raises the window it is asked to activate: the raise comes after.
        if (qui) tastiera->activateWindow();
    }
    // No active window is a moment between two (a message just closed, the manager yet to give
    // the focus back).
    if ((qui || !attiva || attiva == f) && !f->isMinimized()) f->raise();
}

void Posiziona(QWidget* f, int left, int top)
{
    const int w = LarghezzaSchermoTwips(), h = AltezzaSchermoTwips();
    const int larghezza = TwipsDaPixel(f->width());
    // Outside the screen (a setting from another monitor, a damaged file): centred.
    if (left > w - 1000 || top > h - 1000 || left < -(larghezza - 1000) || top < 0) {
        Centra(f);
        return;
    }
    Colloca(f, left, top);
}

// A window's place is the top-left corner of its client area, saved and restored the
// same way. The frame that a window manager draws around it is left out both times: a
// frame corner saved and then taken as the client's corner (as some window managers do
// with a dialog placed before it is shown) moves the window up and left at every open.
void Colloca(QWidget* f, int leftTwips, int topTwips)
{
    PosaCliente(f, QPoint(PixelDaTwips(leftTwips), PixelDaTwips(topTwips)));
}

void SalvaPosizione(const QWidget* f, const std::string& chiave)
{
    const QPoint p = f->geometry().topLeft();
    ModGestioneIni::Scrivi("Forms", chiave + "Left", std::to_string(TwipsDaPixel(p.x())));
    ModGestioneIni::Scrivi("Forms", chiave + "Top", std::to_string(TwipsDaPixel(p.y())));
}

void RicordaPosizione(QWidget* f, const std::string& chiave, int predefinitoLeft, int predefinitoTop)
{
    const long left = ModGestioneIni::LeggiNumero("Forms", chiave + "Left", predefinitoLeft);
    const long top = ModGestioneIni::LeggiNumero("Forms", chiave + "Top", predefinitoTop);
    Posiziona(f, static_cast<int>(left), static_cast<int>(top));
    // The position is saved when the window closes (it is destroyed right after).
    FiltraEventi(f, [chiave](QObject* o, QEvent* e) {
        if (e->type() == QEvent::Close || e->type() == QEvent::Hide) {
            auto* w = static_cast<QWidget*>(o);
            if (!w->isMinimized() && w->isVisible()) SalvaPosizione(w, chiave);
        }
        return false;
    });
}

QList<QWidget*> Aperte()
{
    QList<QWidget*> l;
    for (const auto& p : Lista())
        if (p) l.push_back(p.data());
    return l;
}

void Registra(QWidget* f)
{
    auto& l = Lista();
    l.removeIf([](const QPointer<QWidget>& p) { return p.isNull(); });
    if (l.contains(f)) return;
    l.push_back(f);
    // Inside the screen each time it is shown (its size is then the one its layout gave it).
    // A window manager that draws the frame only after the show gets it estimated; once the
    // frame is drawn around the window where the fit put it, the window is fitted again from
    // the place and size it asked for. (While the manager takes the window in, the window can
    // seem to be elsewhere for a moment.)
    auto adattamento = std::make_shared<Adattamento>();
    if (f->isVisible()) *adattamento = Adatta(f, f->geometry());
    FiltraEventi(f, [adattamento](QObject* o, QEvent* e) {
        auto* w = static_cast<QWidget*>(o);
        // The window's deferred deletion (after its close, or its owner's): dismissed before its
        // destructor begins.
        if (e->type() == QEvent::DeferredDelete) {
            Congeda(w);
            return false;
        }
        if (e->type() == QEvent::Show) {
            // Shown again before the frame is drawn: the place asked for the first time stands.
            const bool ferma = adattamento->stimata && w->geometry() == adattamento->data;
            *adattamento = Adatta(w, ferma ? adattamento->voluta : w->geometry());
        } else if (adattamento->stimata && w->isVisible() && w->geometry() == adattamento->data && CorniceDisegnata(w)) {
            adattamento->stimata = false;
            QTimer::singleShot(0, w, [w, voluta = adattamento->voluta] { Adatta(w, voluta); });
        }
        return false;
    });
}

bool Congedata(const QObject* o)
{
    const auto& congedate = Congedate();
    if (congedate.isEmpty()) return false;
    // An owned window is a child of its owner: one walk up covers both.
    for (; o; o = o->parent())
        if (congedate.contains(o)) return true;
    return false;
}

void Congeda(QWidget* f)
{
    if (!f || Congedata(f)) return;
    Congedate().insert(f);
    // Emitted even by an object whose signals are blocked.
    QObject::connect(f, &QObject::destroyed, [f] { Congedate().remove(f); });
    // Each control stays silent until it is taken apart itself.
    for (QWidget* w : f->findChildren<QWidget*>()) w->blockSignals(true);
    // A window hidden while another was active can still hold the program's focus (a window
    // manager that activates it for the click that closed it, after the close): deleting that
    // control would take the focus from it and run its checks. It leaves now, unchecked.
    if (QWidget* fuoco = QApplication::focusWidget(); fuoco && Congedata(fuoco)) fuoco->clearFocus();
}

void Distruggi(QWidget* f)
{
    if (!f) return;
    Congeda(f);
    delete f;
}

void Dimentica(QWidget* f)
{
    Istanze().removeIf([f](const std::pair<const std::type_index&, QPointer<QWidget>&>& voce) { return voce.second == f; });
}

namespace Dettaglio {
QWidget* Cerca(std::type_index tipo)
{
    auto it = Istanze().find(tipo);
    return it == Istanze().end() ? nullptr : it->data();
}

void Ricorda(std::type_index tipo, QWidget* f) { Istanze()[tipo] = f; }

void Prepara(QWidget* f, QWidget* owner)
{
    // Owned windows follow their owner when minimised and close with it; an X11 window manager
    // keeps in front of its owner only a window of a dialog's kind (the progress window).
    if (owner && f->parentWidget() != owner) f->setParent(owner);
    f->setWindowFlag(Qt::Window, true);
    f->setAttribute(Qt::WA_DeleteOnClose, true);
    Registra(f);
}

void Porta(QWidget* f)
{
    if (f->isMinimized()) f->showNormal();
    f->show();
    f->raise();
    f->activateWindow();
}
} // namespace Dettaglio

} // namespace Finestre
