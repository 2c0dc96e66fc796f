/*
 * Shows the program's about box: a drawn emblem, the title and version, and the support address as
 * a label that can be clicked. The emblem is painted at run time from fractions of its side. A
 * click on the address reaches lblMail_Click through the dialog's event filter, since the label is
 * watched for mouse releases. The system-information button tries each program from the settings
 * in turn.
 */
#include "ui/app/frmAboutMe.h"

#include <QMouseEvent>
#include <cmath>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include "core/app/Impostazioni.h"
#include "core/base/Messaggi.h"
#include "ui/platform/Collegamenti.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/platform/Servizi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmAboutMe.h"

#ifndef STELLVORO_VERSIONE
// Used when the build defines no version, so the label still gets a version string.
#define STELLVORO_VERSIONE "0.0.0"
#endif

namespace {
// The picture of the box: three lottery balls with a star above them.
QPixmap Emblema(int lato)
{
    QPixmap p(lato, lato);
    // The transparent fill lets only the balls and the star show over the dialog.
    p.fill(Qt::transparent);
    QPainter g(&p);
    g.setRenderHint(QPainter::Antialiasing);
    struct Palla { double x, y; QColor colore; const char* numero; };
    // Every size is a fraction of lato, so the picture scales: at 96 pixels the ball radius is
    // 21.12 and the number font is 19 pixels.
    const double r = lato * 0.22;
    const Palla palle[] = {{lato * 0.27, lato * 0.68, QColor(200, 40, 40), "7"},
                           {lato * 0.73, lato * 0.68, QColor(40, 90, 190), "90"},
                           {lato * 0.50, lato * 0.50, QColor(30, 140, 60), "2"}};
    QFont f("Arial");
    f.setBold(true);
    f.setPixelSize(static_cast<int>(r * 0.9));
    g.setFont(f);
    for (const auto& b : palle) {
        const QRectF cerchio(b.x - r, b.y - r, 2 * r, 2 * r);
        // The gradient centre sits a third of the radius up and to the left of the ball's centre,
        // which puts the light spot on the upper left.
        QRadialGradient grad(cerchio.center() - QPointF(r / 3, r / 3), r * 1.3);
        grad.setColorAt(0, b.colore.lighter(170));
        grad.setColorAt(0.6, b.colore);
        grad.setColorAt(1, b.colore.darker(170));
        g.setPen(QPen(b.colore.darker(220), 1));
        g.setBrush(grad);
        g.drawEllipse(cerchio);
        g.setPen(Qt::white);
        g.drawText(cerchio, Qt::AlignCenter, b.numero);
    }
    // A five-pointed star.
    QPainterPath stella;
    const QPointF c(lato * 0.5, lato * 0.17);
    const double esterno = lato * 0.14, interno = esterno * 0.42;
    // Ten vertices alternate between the outer and inner radius, starting straight up at -90
    // degrees and stepping by 36 degrees, which gives five points.
    for (int i = 0; i < 10; ++i) {
        const double a = -M_PI / 2 + i * M_PI / 5;
        const double raggio = (i % 2 == 0) ? esterno : interno;
        const QPointF v(c.x() + raggio * std::cos(a), c.y() + raggio * std::sin(a));
        // The first vertex starts the path; each later one draws a line to it.
        i == 0 ? stella.moveTo(v) : stella.lineTo(v);
    }
    stella.closeSubpath();
    g.setPen(QPen(QColor(150, 110, 0), 1));
    g.setBrush(QColor(250, 200, 40));
    g.drawPath(stella);
    return p;
}
} // namespace

frmAboutMe::frmAboutMe(QWidget* owner) : QDialog(owner), ui(std::make_unique<Ui::frmAboutMe>())
{
    ui->setupUi(this);
    ui->cmdOk->setIcon(Immagini::Icona("ok"));
    ui->Image1->setPixmap(Emblema(96));
    ui->lblMail->setText(QString::fromUtf8(Impostazioni::IndirizzoAssistenza));
    ui->lblMail->setToolTip("Scrivi all'assistenza");
    // The hand pointer over the address.
    ui->lblMail->setCursor(Qt::PointingHandCursor);
    // Lets eventFilter see the label's mouse releases.
    ui->lblMail->installEventFilter(this);
    connect(ui->cmdOk, &QPushButton::clicked, this, &frmAboutMe::cmdOk_Click);
    connect(ui->cmdSysInfo, &QPushButton::clicked, this, &frmAboutMe::cmdSysInfo_Click);

    modSettaggi::ApplicaColori(this);
    ui->lblTitle->setText("Stellvoro");
    ui->lblVersion->setText(QString::fromStdString(Impostazioni::TestoVersione(STELLVORO_VERSIONE)));
    // The blue is set after ApplicaColori, so it is the last colour applied to the label.
    QPalette p = ui->lblMail->palette();
    p.setColor(QPalette::WindowText, QColor(0, 0, 192));
    ui->lblMail->setPalette(p);
}

frmAboutMe::~frmAboutMe() = default;

void frmAboutMe::cmdOk_Click() { accept(); }

void frmAboutMe::cmdSysInfo_Click()
{
    // Tries each listed program in order and stops at the first one that starts. The message
    // appears only if all of them fail or the list is empty.
    for (const auto& programma : Impostazioni::ProgrammiInfoSistema())
        if (Piattaforma::Desktop().AvviaProgramma(programma)) return;
    Messaggi::MsgBox("Informazioni sul sistema non disponibili in questa fase.");
}

void frmAboutMe::lblMail_Click() { Email::SendMail(Impostazioni::IndirizzoAssistenza); }

bool frmAboutMe::eventFilter(QObject* o, QEvent* e)
{
    if (o == ui->lblMail && e->type() == QEvent::MouseButtonRelease &&
        static_cast<QMouseEvent*>(e)->button() == Qt::LeftButton)
        lblMail_Click();
    // The event is still passed to the base filter after the click is handled.
    return QDialog::eventFilter(o, e);
}
