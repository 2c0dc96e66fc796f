/*
 * Draws a check box as one of three pictures chosen by its state, with a focus frame on top, while
 * leaving its value and clicks to QCheckBox. ImpostaImmagini stores the pictures and asks for a
 * new size and repaint.
 */
#include "ui/kit/CasellaRuota.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>

CasellaRuota::CasellaRuota(QWidget* parent) : QCheckBox(parent) { setCursor(Qt::PointingHandCursor); }

void CasellaRuota::ImpostaImmagini(const QPixmap& normale, const QPixmap& spuntata, const QPixmap& disabilitata)
{
    normale_ = normale;
    spuntata_ = spuntata;
    disabilitata_ = disabilitata;
    updateGeometry();
    update();
}

QSize CasellaRuota::sizeHint() const
{
    // The size follows the plain tile, or the ticked one when there is no plain tile; with neither
    // it is 40x40, otherwise the tile plus a 4-pixel margin, so a 32x32 tile gives 36x36.
    const QPixmap& p = normale_.isNull() ? spuntata_ : normale_;
    return p.isNull() ? QSize(40, 40) : p.deviceIndependentSize().toSize() + QSize(4, 4);
}

const QPixmap& CasellaRuota::Immagine() const
{
    // Without a disabled tile, a disabled box falls through and shows its ticked or plain tile.
    if (!isEnabled() && !disabilitata_.isNull()) return disabilitata_;
    return isChecked() ? spuntata_ : normale_;
}

void CasellaRuota::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QPixmap& p = Immagine();
    if (!p.isNull()) {
        const QSize s = p.deviceIndependentSize().toSize();
        // The tile is centred in the box.
        painter.drawPixmap((width() - s.width()) / 2, (height() - s.height()) / 2, p);
    }
    if (hasFocus()) {
        QStyleOptionFocusRect o;
        o.initFrom(this);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &o, &painter, this);
    }
}
