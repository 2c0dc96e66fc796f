#pragma once
// What the consultation window tests share: a grid row as shown, and the colour a grid cell
// shows in a picture of the window.
#include <QColor>
#include <QHash>
#include <QImage>
#include <QLineEdit>
#include <QStringList>

#include "ui/consult/frmConsultaEstrazioni.h"

namespace Prova {

// The five texts of grid row r (0..10), joined by blanks.
inline QString RigaGriglia(frmConsultaEstrazioni* w, int r)
{
    QStringList l;
    for (int p = 1; p <= 5; ++p) l << w->txtEstratto(r * 5 + p)->text();
    return l.join(' ');
}

// The colour met most often inside a control, in a picture of its whole window.
inline QColor ColoreDominante(QWidget* finestra, const QImage& foto, QWidget* c)
{
    const QRect r(c->mapTo(finestra, QPoint(0, 0)), c->size());
    QHash<QRgb, int> conta;
    for (int y = r.top(); y <= r.bottom(); ++y)
        for (int x = r.left(); x <= r.right(); ++x) ++conta[foto.pixel(x, y)];
    QRgb migliore = 0;
    int massimo = -1;
    for (auto it = conta.begin(); it != conta.end(); ++it)
        if (it.value() > massimo) massimo = it.value(), migliore = it.key();
    return QColor(migliore);
}

// The colour met most often inside grid cell i of a picture of the whole window.
inline QColor ColoreDominante(frmConsultaEstrazioni* w, const QImage& foto, int i)
{
    return ColoreDominante(w, foto, w->txtEstratto(i));
}

} // namespace Prova
