#pragma once
// Small window helpers shared by every window: twips, colours stored as BGR integers.
#include <QColor>
#include <QPoint>

namespace Finestre {

// 15 twips per pixel at 96 dpi, scaled by the screen's logical dpi.
int PixelDaTwips(int twips);
int TwipsDaPixel(int pixel);

// Colours in the settings file are blue * 65536 + green * 256 + red.
QColor ColoreDaBGR(long bgr);
long BGRDaColore(const QColor& c);

} // namespace Finestre
