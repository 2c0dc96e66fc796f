/*
 * Converts between QColor and the settings file's BGR integers, with red in the low byte: 255
 * gives pure red and 16711680 pure blue. Bits above the third byte are ignored.
 */
#include "ui/platform/Colori.h"

namespace Piattaforma {

QColor ColoreDaBGR(long bgr)
{
    return QColor(static_cast<int>(bgr & 0xFF), static_cast<int>((bgr >> 8) & 0xFF), static_cast<int>((bgr >> 16) & 0xFF));
}

long BGRDaColore(const QColor& c) { return static_cast<long>(c.blue()) * 65536L + c.green() * 256L + c.red(); }

} // namespace Piattaforma
