#include "ui/kit/Finestre.h"

#include <QGuiApplication>
#include <QHash>
#include <QScreen>
#include <QWindow>
#include <QEvent>
#include <algorithm>
#include <cmath>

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

} // namespace

int PixelDaTwips(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }
int TwipsDaPixel(int pixel) { return static_cast<int>(std::lround(pixel * TwipsPerPixel())); }
int LarghezzaSchermoTwips() { return TwipsDaPixel(AreaSchermo().width()); }
int AltezzaSchermoTwips() { return TwipsDaPixel(AreaSchermo().height()); }

void Centra(QWidget* f)
{
    const QRect a = AreaSchermo();
    const QSize s = f->frameGeometry().size().isValid() ? f->frameGeometry().size() : f->size();
    f->move(a.x() + (a.width() - s.width()) / 2, a.y() + (a.height() - s.height()) / 2);
}

void TieniNelloSchermo(QWidget* f)
{
    if (f->isMinimized() || f->isMaximized() || f->isFullScreen()) return;
    const QRect a = AreaSchermo();
    // The frame the window manager draws (none before the first show) counts too.
    const QRect g = f->geometry();
    const QRect cornice = f->frameGeometry();
    const QSize bordi = cornice.size() - g.size();
    const QSize massima = a.size() - bordi;
    if (g.width() > massima.width() || g.height() > massima.height())
        f->resize(g.size().boundedTo(massima).expandedTo(f->minimumSize()));
    const QSize esterna = f->size() + bordi;
    const int x = std::max(a.left(), std::min(cornice.x(), a.x() + a.width() - esterna.width()));
    const int y = std::max(a.top(), std::min(cornice.y(), a.y() + a.height() - esterna.height()));
    if (x != cornice.x() || y != cornice.y()) f->move(f->pos() + QPoint(x - cornice.x(), y - cornice.y()));
}

void AllungaNelloSchermo(QWidget* f, int massima)
{
    // About a title bar and a border, before the window manager has drawn any.
    constexpr int cornice = 40;
    const int altezza = std::min(massima, AreaSchermo().height() - cornice);
    if (altezza > f->height()) f->resize(f->width(), altezza);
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
    // The size it will be shown with, which its layout decides on the first show.
    if (!f->isVisible() && !f->testAttribute(Qt::WA_Resized)) f->adjustSize();
    f->setGeometry(QRect(QPoint(PixelDaTwips(leftTwips), PixelDaTwips(topTwips)), f->size()));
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
    FiltraEventi(f, [](QObject* o, QEvent* e) {
        if (e->type() == QEvent::Show) TieniNelloSchermo(static_cast<QWidget*>(o));
        return false;
    });
    if (f->isVisible()) TieniNelloSchermo(f);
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
    // Owned windows stay in front of their owner and follow it when minimised.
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
