#include "ui/archive/frmInputEstrazioni.h"

#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPainterPath>

#include "core/base/Formato.h"
#include "core/app/Lotto.h"
#include "ui_frmInputEstrazioni.h"

namespace {

// The tile of a wheel: its name on a rounded plate.
QPixmap TesseraRuota(const QString& nome, const QFont& font)
{
    const qreal dpr = 2.0;
    const QSize dimensione(84, 24);
    QPixmap p(dimensione * dpr);
    p.setDevicePixelRatio(dpr);
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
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
    : frmInputEstrazioniComune(owner, InserimentoEstrazioni::SchedaLotto()), ui(std::make_unique<Ui::frmInputEstrazioni>())
{
    ui->setupUi(this);
    for (int w = 1; w <= 10; ++w)
        if (auto* img = findChild<QLabel*>(QString("imgRuota_%1").arg(w)))
            img->setPixmap(TesseraRuota(QString::fromStdString(Lotto::NomiRuote[static_cast<std::size_t>(w)]).trimmed(),
                                        font()));
    Form_Load();

    // Tool tips of the number boxes: " 1' estratto ruota di Bari      ".
    for (int w = 1; w <= 11; ++w)
        for (int p = 1; p <= 5; ++p)
            if (QLineEdit* c = Casella((w - 1) * 5 + p))
                c->setToolTip(QString::fromStdString(Formato::ConSegno(p) + "' estratto ruota di " +
                                                     Lotto::NomiRuote[static_cast<std::size_t>(w)]));
}

frmInputEstrazioni::~frmInputEstrazioni() = default;

void frmInputEstrazioni::MostraConteggio()
{
    ui->lblTotaleEstrazioni->setText(QString::number(Scheda().Archivio().Numero()));
}
