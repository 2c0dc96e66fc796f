// The consultation window's printout through its print layout, and the sums-and-distances
// table it opens and refills.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "core/consult/SommeDistanze.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/consult/frmShadow.h"
#include "ui/consult/frmSommeDistanze.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui_frmConsultaEstrazioni.h"

using namespace ConsultaComune;

void frmConsultaEstrazioni::cmdStampa_Click()
{
    // A fresh layout for every printout, never shown, gone once printed; the printer dialog first.
    frmShadow s;
    ui->pnlGriglia->RiempiStampa(s, Q(modSettaggi::TestoData(ui->pnlComandi->Data())), ui->pnlAnalisi->Descrizione());
    StampaDocumento::StampaImmagine(this, &s);
}

Consulta::SommeDistanze::Origine frmConsultaEstrazioni::OrigineTabella() const
{
    Consulta::SommeDistanze::Origine o;
    o.ruota = stato_.RuotaSelezionata;
    o.data = modSettaggi::TestoData(ui->pnlComandi->Data());
    o.date = ui->pnlGriglia->DateRighe();
    return o;
}

void frmConsultaEstrazioni::mnuVisualizzaSommeDistanze_Click()
{
    // The command opens the one table, owned by this window, and fills it from this grid.
    tabella_ = Finestre::Mostra<frmSommeDistanze>(this);
    tabella_->Riempi(GrigliaMostrata(), OrigineTabella());
}

void frmConsultaEstrazioni::VisualizzaSommeDistanze()
{
    // A redraw refills the table, whichever consultation window owns it, without bringing it
    // to the front.
    emit AvvisiConsulta::Programma().Ridisegnata(GrigliaMostrata(), OrigineTabella());
}
