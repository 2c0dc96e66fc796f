/*
 * Converts twips to and from pixels using the primary screen's logical DPI, and converts
 * BGR-packed longs to and from QColor.
 */
#include "app/platform/Finestre.h"

#include <QGuiApplication>
#include <QScreen>
#include <cmath>

namespace Finestre {

namespace {
double TwipsPerPixel()
{
    const QScreen* s = QGuiApplication::primaryScreen();
    const double dpi = s ? s->logicalDotsPerInch() : 96.0;
    // Falls back to 96 DPI, i.e. 15 twips per pixel; at that rate 1440 twips give 96 pixels.
    return 1440.0 / (dpi > 0 ? dpi : 96.0);
}
} // namespace

int PixelDaTwips(int twips) { return static_cast<int>(std::lround(twips / TwipsPerPixel())); }
int TwipsDaPixel(int pixel) { return static_cast<int>(std::lround(pixel * TwipsPerPixel())); }

QColor ColoreDaBGR(long bgr) { return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF)); }
long BGRDaColore(const QColor& c) { return static_cast<long>(c.blue()) * 65536L + c.green() * 256L + c.red(); }

} // namespace Finestre
