#pragma once
// Colours as the settings file stores them: Windows BGR integers, blue * 65536 + green * 256 + red.
#include <QColor>

namespace Piattaforma {

QColor ColoreDaBGR(long bgr);
long BGRDaColore(const QColor& c);

} // namespace Piattaforma
