#pragma once
// The program's own pictures, painted in code: the wheel tiles of the main window
// (picRuota / picRuotaGialla) and of the search windows, and button icons.
#include <QIcon>
#include <QPixmap>
#include <QString>

namespace Immagini {

// Wheel tile: index 0 = all wheels, 1..11 = Bari .. Nazionale; the yellow look marks a
// chosen wheel.
QPixmap Ruota(int indice, bool gialla, int lato = 36);

// Icons of the picture buttons: "costruttore", "ambo", "precursori", "scarica",
// "stampa", "aiuto", "ok", "annulla", "esci", "stop", "salva", "apri", "calcola", "restringi",
// "allarga", "decine", "cadenze", "figure", "quindicine".
QIcon Icona(const QString& nome);

} // namespace Immagini
