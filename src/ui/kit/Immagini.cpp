/*
 * Paints the program's pictures in code onto transparent square pixmaps with an antialiased
 * QPainter. Wheel tiles are a shaded ball with a two-letter label, and icons are 64-pixel drawings
 * chosen by name. Pallina draws the shaded ball both use, Tela gives the empty canvas and Sigla
 * gives the label text. A name that matches no branch gives an icon whose pixmap stays fully
 * transparent.
 */
#include "ui/kit/Immagini.h"

#include <QPainter>
#include <QPainterPath>
#include <cmath>

#include "core/app/Lotto.h"

namespace Immagini {

namespace {
const char* Sigla(int i)
{
    static const char* s[] = {"Tu", "BA", "CA", "FI", "GE", "MI", "NA", "PA", "RO", "TO", "VE", "NZ"};
    // Any index outside 0..11 gives an empty label, so the tile is a ball with no text.
    return (i >= 0 && i <= 11) ? s[i] : "";
}

QPixmap Tela(int lato)
{
    QPixmap p(lato, lato);
    // A new QPixmap's contents are undefined; filling it with transparent keeps the corners around
    // round shapes see-through.
    p.fill(Qt::transparent);
    return p;
}

// A lottery ball: a shaded disc with a highlight.
void Pallina(QPainter& g, const QRectF& r, const QColor& colore)
{
    // The gradient's centre is moved up and left by a fifth of the size, with a radius of 0.7 of
    // the width, so the lightest spot sits upper-left: a 33-pixel ball at 1.5 has its centre at
    // (11.4, 11.4) and a radius of 23.1.
    QRadialGradient grad(r.center() - QPointF(r.width() / 5, r.height() / 5), r.width() * 0.7);
    // The ball is lighter at the centre, its own colour at 60% of the radius and darker at the
    // edge.
    grad.setColorAt(0, colore.lighter(170));
    grad.setColorAt(0.6, colore);
    grad.setColorAt(1, colore.darker(160));
    // A 1-pixel outline in a much darker shade of the same colour.
    g.setPen(QPen(colore.darker(200), 1));
    g.setBrush(grad);
    g.drawEllipse(r);
}
} // namespace

QPixmap Ruota(int indice, bool gialla, int lato)
{
    QPixmap p = Tela(lato);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    const QColor fondo = gialla ? QColor(245, 200, 40) : QColor(70, 110, 170);
    // The ball is inset by 1.5 pixels on each side so that its 1-pixel outline fits inside the
    // pixmap; a side of 36 gives a 33-pixel ball.
    Pallina(g, QRectF(1.5, 1.5, lato - 3, lato - 3), fondo);
    QFont f("Arial");
    f.setBold(true);
    // The text height is two fifths of the side, using integer division: a side of 36 gives 14
    // pixels.
    f.setPixelSize(lato * 2 / 5);
    g.setFont(f);
    // Dark text on the yellow tile and white text on the blue one.
    g.setPen(gialla ? QColor(60, 40, 0) : Qt::white);
    // The label is centred on the whole pixmap, which is also the centre of the inset ball.
    g.drawText(p.rect(), Qt::AlignCenter, Sigla(indice));
    return p;
}

QIcon Icona(const QString& nome)
{
    // Every icon is drawn in these 64-pixel coordinates; QIcon scales the pixmap where a button
    // asks for another size.
    const int l = 64;
    QPixmap p = Tela(l);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The outline pen is shared by the line drawings; only the branches that set it use it.
    QPen tratto(QColor(40, 40, 60), 4, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
    if (nome == "costruttore") {
        // three balls and a plus: the algorithm that combines drawn numbers
        Pallina(g, QRectF(4, 30, 26, 26), QColor(200, 50, 50));
        Pallina(g, QRectF(34, 30, 26, 26), QColor(50, 140, 60));
        // The third ball sits above and between the first two, its bottom edge at y 30 where their
        // tops begin.
        Pallina(g, QRectF(19, 4, 26, 26), QColor(60, 90, 190));
    } else if (nome == "ambo") {
        Pallina(g, QRectF(6, 16, 30, 30), QColor(200, 120, 30));
        // Two 30-pixel balls overlap on x 28..36; the second one is painted last and covers the
        // first.
        Pallina(g, QRectF(28, 16, 30, 30), QColor(170, 60, 150));
    } else if (nome == "precursori") {
        g.setPen(tratto);
        // The rising diagonal is drawn first, so the balls painted after it lie over it.
        g.drawLine(8, 52, 56, 12);
        // The balls step 18 right and 14 up: their corners are at (4, 38), (22, 24) and (40, 10).
        for (int i = 0; i < 3; ++i) Pallina(g, QRectF(4 + i * 18, 38 - i * 14, 20, 20), QColor(40, 130, 170));
    } else if (nome == "scarica") {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(40, 140, 60));
        QPainterPath freccia;
        // This is a downward arrow: a shaft from x 24 to 40 running down to y 30, then a head
        // widening to x 12..52, with its tip at (32, 52).
        freccia.moveTo(24, 6);
        freccia.lineTo(40, 6);
        freccia.lineTo(40, 30);
        freccia.lineTo(52, 30);
        freccia.lineTo(32, 52);
        freccia.lineTo(12, 30);
        freccia.lineTo(24, 30);
        freccia.closeSubpath();
        g.drawPath(freccia);
        g.setBrush(QColor(60, 60, 60));
        // A dark bar just under the arrow's tip.
        g.drawRect(10, 56, 44, 5);
    } else if (nome == "stampa") {
        g.setPen(tratto);
        g.setBrush(QColor(235, 235, 235));
        // The paper comes first, then the body overlapping it from y 24, then the front sheet from
        // y 40; the drawing order decides what covers what.
        g.drawRect(14, 6, 36, 20);
        g.setBrush(QColor(150, 150, 160));
        g.drawRoundedRect(6, 24, 52, 24, 4, 4);
        g.setBrush(Qt::white);
        g.drawRect(16, 40, 32, 18);
    } else if (nome == "aiuto") {
        Pallina(g, QRectF(6, 6, 52, 52), QColor(50, 100, 200));
        QFont f("Arial");
        f.setBold(true);
        f.setPixelSize(36);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(p.rect(), Qt::AlignCenter, "?");
    } else if (nome == "ok") {
        // A pen 9 pixels wide with round ends for the check mark.
        g.setPen(QPen(QColor(30, 140, 50), 9, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        g.drawPolyline(QPolygon({QPoint(10, 34), QPoint(26, 50), QPoint(54, 14)}));
    } else if (nome == "annulla" || nome == "esci") {
        g.setPen(QPen(QColor(190, 40, 40), 9, Qt::SolidLine, Qt::RoundCap));
        g.drawLine(14, 14, 50, 50);
        g.drawLine(50, 14, 14, 50);
    } else if (nome == "stop") {
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(200, 30, 30));
        QPolygonF ottagono;
        for (int i = 0; i < 8; ++i) {
            // The vertices start at 22.5 degrees and step by 45, giving flat top, bottom and side
            // edges, on a radius of 28 around (32, 32).
            const double a = (22.5 + 45 * i) * 3.14159265 / 180;
            ottagono << QPointF(32 + 28 * std::cos(a), 32 + 28 * std::sin(a));
        }
        g.drawPolygon(ottagono);
        g.setBrush(Qt::white);
        // A white 28×8 bar centred on (32, 32).
        g.drawRect(18, 28, 28, 8);
    } else if (nome == "salva") {
        g.setPen(tratto);
        g.setBrush(QColor(60, 90, 160));
        g.drawRoundedRect(8, 8, 48, 48, 4, 4);
        g.setBrush(Qt::white);
        g.drawRect(18, 8, 28, 18);
        g.drawRect(16, 36, 32, 20);
    } else if (nome == "apri") {
        g.setPen(tratto);
        g.setBrush(QColor(230, 190, 80));
        // The folder's tab runs from x 6 to 24, then slants down to y 22 at x 30.
        g.drawPolygon(QPolygon({QPoint(6, 16), QPoint(24, 16), QPoint(30, 22), QPoint(58, 22), QPoint(58, 54), QPoint(6, 54)}));
    } else if (nome == "calcola") {
        g.setPen(tratto);
        g.setBrush(QColor(220, 220, 230));
        g.drawRoundedRect(12, 4, 40, 56, 5, 5);
        g.setBrush(QColor(150, 200, 150));
        g.drawRect(18, 10, 28, 12);
        g.setBrush(QColor(90, 90, 110));
        // A 3×3 grid of 7-pixel keys on a 10-pixel pitch, starting at (18, 28).
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 3; ++c) g.drawRect(18 + c * 10, 28 + r * 10, 7, 7);
    } else if (nome == "restringi" || nome == "allarga") {
        // two arrows towards the middle (narrower) or towards the sides (wider)
        g.setPen(QPen(QColor(40, 90, 160), 6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        const bool dentro = nome == "restringi";
        for (int lato : {-1, 1}) {
            // For lato -1 the base is at 6 and the tip at 26; for +1 the base is at 58 and the tip
            // at 38. "restringi" draws from base to tip, "allarga" the reverse.
            const int base = 32 + lato * 26, punta = 32 + lato * 6;
            const int da = dentro ? base : punta, a = dentro ? punta : base;
            g.drawLine(da, 32, a, 32);
            // The head's back point is 10 pixels behind the arrow's end a, on the side it came
            // from, so the head points the right way in both directions.
            const int dietro = a + (a > da ? -10 : 10);
            g.drawPolyline(QPolygon({QPoint(dietro, 22), QPoint(a, 32), QPoint(dietro, 42)}));
        }
        g.setPen(QPen(QColor(60, 60, 60), 3));
        // The vertical line marks the middle that the arrows point to or from.
        g.drawLine(32, 8, 32, 56);
    } else if (nome == "decine" || nome == "cadenze" || nome == "figure" || nome == "quindicine") {
        // the family's first numbers on a tile
        const char* testo = nome == "decine" ? "1-10" : nome == "cadenze" ? "x1" : nome == "figure" ? "Fig" : "1-15";
        g.setPen(Qt::NoPen);
        g.setBrush(QColor(70, 110, 170));
        // The 60×44 tile leaves empty bands at the top and bottom of the canvas; its middle, y 32,
        // is the canvas centre the text is aligned on.
        g.drawRoundedRect(2, 10, 60, 44, 8, 8);
        QFont f("Arial");
        f.setBold(true);
        f.setPixelSize(24);
        g.setFont(f);
        g.setPen(Qt::white);
        g.drawText(p.rect(), Qt::AlignCenter, testo);
    }
    return QIcon(p);
}

} // namespace Immagini
