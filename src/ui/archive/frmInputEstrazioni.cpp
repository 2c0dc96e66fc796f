/*
 * Builds the Lotto number grid on the shared entry design. A heading row holds positions 1° to 5°,
 * then 11 rows each hold a wheel tile and five boxes. The 55 boxes, numbered row by row, go to
 * Form_Load in that same order.
 */
#include "ui/archive/frmInputEstrazioni.h"

#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "core/base/Formato.h"
#include "core/app/Lotto.h"

namespace {

// The tile of a wheel: its name on a rounded plate.
QPixmap TesseraRuota(const QString& nome, const QFont& font)
{
    // The tile is drawn at twice its size and marked with pixel ratio 2, so it lays out as 84x24
    // but stays sharp on high-density screens.
    const qreal dpr = 2.0;
    const QSize dimensione(84, 24);
    QPixmap p(dimensione * dpr);
    p.setDevicePixelRatio(dpr);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    // The half-pixel inset puts the 1-pixel border on whole pixels, so the edge is not clipped by
    // the pixmap's bounds.
    const QRectF r(0.5, 0.5, dimensione.width() - 1.0, dimensione.height() - 1.0);
    QLinearGradient sfondo(r.topLeft(), r.bottomLeft());
    sfondo.setColorAt(0, QColor(38, 92, 160));
    sfondo.setColorAt(1, QColor(22, 58, 112));
    g.setPen(QPen(QColor(14, 38, 78), 1));
    g.setBrush(sfondo);
    g.drawRoundedRect(r, 5, 5);
    QFont f = font;
    f.setBold(true);
    g.setFont(f);
    g.setPen(Qt::white);
    g.drawText(r, Qt::AlignCenter, nome);
    return p;
}

} // namespace

frmInputEstrazioni::frmInputEstrazioni(QWidget* owner)
    : frmInputEstrazioniComune(owner, InserimentoEstrazioni::SchedaLotto(), "frmInputEstrazioni",
                               "Stellvoro 2 - Inserimento/modifica estrazioni lotto", Disposizione::Accanto, true)
{
    // A row per wheel: its tile (the last, Nazionale, a plain label), then its five
    // boxes; the positions above.
    QGridLayout* g = GrigliaNumeri();
    for (int p = 1; p <= 5; ++p)
        g->addWidget(EtichettaGriglia(QString("lblPosizione_%1").arg(p), QString("%1°").arg(p)), 0, p);
    std::vector<QLineEdit*> caselle;
    for (int w = 1; w <= 11; ++w) {
        // NomiRuote is read at indexes 1 to 11 only; entry 0 is not used by this grid.
        const QString ruota = QString::fromStdString(Lotto::NomiRuote[static_cast<std::size_t>(w)]);
        QLabel* tessera = nullptr;
        if (w <= 10) {
            tessera = EtichettaGriglia(QString("imgRuota_%1").arg(w), QString());
            tessera->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
            tessera->setMinimumSize(84, 24);
            // The tile gets the trimmed name, while the tool tip below keeps the name with its
            // padding.
            tessera->setPixmap(TesseraRuota(ruota.trimmed(), font()));
        } else {
            tessera = EtichettaGriglia("Label3", "Nazionale");
        }
        g->addWidget(tessera, w, 0);
        for (int p = 1; p <= 5; ++p) {
            // Box number (w - 1) * 5 + p: wheel 3, position 2 gives 12; wheel 11, position 5 gives
            // 55, the last.
            QLineEdit* c = CasellaGriglia((w - 1) * 5 + p, 34);
            // Tool tip: " 1' estratto ruota di Bari      ".
            c->setToolTip(QString::fromStdString(Formato::ConSegno(p) + "' estratto ruota di ") + ruota);
            g->addWidget(c, w, p);
            caselle.push_back(c);
        }
    }
    // A spacer in row 12, below the last wheel, takes any extra height so the rows stay packed at
    // the top.
    g->addItem(new QSpacerItem(0, 0, QSizePolicy::Minimum, QSizePolicy::Expanding), 12, 0);
    Form_Load(std::move(caselle));
}
