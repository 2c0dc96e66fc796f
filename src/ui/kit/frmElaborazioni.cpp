#include "ui/kit/frmElaborazioni.h"

#include <QCloseEvent>

#include "core/app/Lotto.h"
#include "core/base/Messaggi.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/Immagini.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmElaborazioni.h"

frmElaborazioni::frmElaborazioni(QWidget* owner) : QWidget(owner), ui(std::make_unique<Ui::frmElaborazioni>())
{
    ui->setupUi(this);
    // Owned by the window whose run it follows, and kept in front of it, as an owned window is:
    // an X11 window manager keeps a window above the one it is transient for only when it is of
    // a dialog kind (a plain window with a parent gets no such hint), and then above that window
    // alone, not above other programs or the program's other windows. Modeless all the same.
    setWindowFlags(Qt::Dialog);
    ui->cmdStop->setIcon(Immagini::Icona("stop"));
    modSettaggi::ApplicaColori(this);
    ui->cmdStop->setToolTip("Annulla la ricerca in corso");
    connect(ui->cmdStop, &QToolButton::clicked, this, &frmElaborazioni::cmdStop_Click);
}

frmElaborazioni::~frmElaborazioni() = default;

void frmElaborazioni::AffidaA(QWidget* finestra)
{
    if (!finestra || (parentWidget() && parentWidget()->window() == finestra->window())) return;
    const bool visibile = isVisible();
    setParent(finestra, windowFlags());
    if (visibile) show();
}

void frmElaborazioni::ImpostaDescrizione(const QString& testo) { ui->lblDescrizioneJob->setText(testo); }

void frmElaborazioni::cmdStop_Click()
{
    Lotto::StopRichiesto = true;
    Lotto::StopRicercaAutomatica = true;
    emit Stop();
}

void frmElaborazioni::closeEvent(QCloseEvent* e)
{
    // The user cannot close it under a running search (Stop ends it); the search closes it itself.
    if (Lotto::ElaborazioneInCorso && !chiusuraDaProgramma_) {
        e->ignore();
        Messaggi::MsgBox(Lotto::MessaggioChiusuraRifiutata, Messaggi::vbExclamation);
        return;
    }
    e->accept();
    // A run that starts before the deferred delete gets a window of its own.
    Finestre::Dimentica(this);
}

void frmElaborazioni::ChiudiDaProgramma()
{
    chiusuraDaProgramma_ = true;
    close();
}
