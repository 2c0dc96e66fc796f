/*
 * Builds the frameless chooser, sizes its five buttons in twips converted to pixels, and wires
 * each button to a handler that opens one precursor window and then hides the chooser. The Lotto
 * and Fioccardu windows open with no owner, while the 10eLotto and SuperEnalotto windows take the
 * chooser as owner. The formations window gets the session reference the chooser has held since it
 * was built. showEvent centres the chooser on its parent on the first show only.
 */
#include "ui/precursors/frmSceltaPrecursori.h"

#include <QPushButton>

#include "ui/kit/Finestre.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/precursors/frmPrecursoriScalverno.h"
#include "ui/precursors/frmPrecursoriScalverno10eLotto.h"
#include "ui/precursors/frmPrecursoriScalvernoSuper.h"
#include "ui/precursors/variants/formations/frmPrecursoriScalvernoGruppi.h"
#include "ui/precursors/variants/positional/frmPrecursoriFioccardu.h"
#include "ui_frmSceltaPrecursori.h"

frmSceltaPrecursori::frmSceltaPrecursori(QWidget* owner, Precursori::SessioneFormazioniNumeriche& formazioni)
    : QWidget(owner), ui(std::make_unique<Ui::frmSceltaPrecursori>()), formazioni_(formazioni)
{
    ui->setupUi(this);
    setWindowFlags(Qt::Tool | Qt::FramelessWindowHint);
    const int margine = Finestre::PixelDaTwips(120);
    ui->vlScelta->setContentsMargins(margine, Finestre::PixelDaTwips(80), margine, Finestre::PixelDaTwips(80));
    // The gap is the buttons' pitch less their height: 580 − 550 = 30 twips between neighbouring
    // buttons.
    ui->vlScelta->setSpacing(Finestre::PixelDaTwips(580 - 550));
    for (QPushButton* b : {ui->cmdClassiciFioccardu, ui->cmdClassici_0, ui->cmdClassici_1, ui->cmdClassici_2, ui->cmdFormazioniNumeriche})
        b->setFixedSize(Finestre::PixelDaTwips(4695), Finestre::PixelDaTwips(550));
    setFixedSize(Finestre::PixelDaTwips(4968), Finestre::PixelDaTwips(3096));
    connect(ui->cmdClassiciFioccardu, &QPushButton::clicked, this, [this] { cmdClassiciFioccardu_Click(); });
    connect(ui->cmdClassici_0, &QPushButton::clicked, this, [this] { cmdClassici_Click(0); });
    connect(ui->cmdClassici_1, &QPushButton::clicked, this, [this] { cmdClassici_Click(1); });
    connect(ui->cmdClassici_2, &QPushButton::clicked, this, [this] { cmdClassici_Click(2); });
    connect(ui->cmdFormazioniNumeriche, &QPushButton::clicked, this, [this] { cmdFormazioniNumeriche_Click(); });
    modSettaggi::ApplicaColori(this);
}

frmSceltaPrecursori::~frmSceltaPrecursori() = default;

void frmSceltaPrecursori::cmdClassici_Click(int Index)
{
    // Any index other than 0, 1 or 2 returns before hide(), so the chooser stays visible.
    switch (Index) {
    case 0: Finestre::Mostra<frmPrecursoriScalverno>(nullptr); break;
    case 1: Finestre::Mostra<frmPrecursoriScalverno10eLotto>(this); break;
    case 2: Finestre::Mostra<frmPrecursoriScalvernoSuper>(this); break;
    default: return;
    }
    hide();
}

void frmSceltaPrecursori::cmdFormazioniNumeriche_Click()
{
    // A window that does not open for want of a formations file is no error here.
    frmPrecursoriScalvernoGruppi::Mostra(formazioni_);
    // The chooser hides whether or not the formations window opened; Mostra returns null when it
    // did not.
    hide();
}

void frmSceltaPrecursori::cmdClassiciFioccardu_Click()
{
    Finestre::Mostra<frmPrecursoriFioccardu>(nullptr);
    hide();
}

void frmSceltaPrecursori::showEvent(QShowEvent* e)
{
    // The flag stops later shows, after a button hid the chooser, from moving it back to the
    // centre. Without a parent it stays where it is, but it still counts as centred.
    if (!centrata_) {
        centrata_ = true;
        if (QWidget* o = parentWidget()) {
            const QRect g = o->frameGeometry();
            // The top-left corner is the parent frame's centre minus half this widget's size, so
            // the two centres coincide.
            move(g.center() - QPoint(width() / 2, height() / 2));
        }
    }
    QWidget::showEvent(e);
}
