// The consultation window's printout through its print layout, and the sums-and-distances
// table it opens and refills.
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>

#include "core/app/Lotto.h"
#include "core/consult/SommeDistanze.h"
#include "ui/consult/ConsultaComune.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/consult/frmConsultaEstrazioni.h"
#include "ui/consult/frmShadow.h"
#include "ui/consult/frmSommeDistanze.h"
#include "ui/kit/Finestre.h"
#include "ui/kit/StampaDocumento.h"
#include "ui/kit/modSettaggiFinestre.h"

using namespace ConsultaComune;

void frmConsultaEstrazioni::cmdStampa_Click()
{
    // A fresh layout for every printout, never shown, gone once printed; the printer dialog first.
    frmShadow s;
    const bool tutte = lblData_[0]->isHidden();
    if (tutte) {
        s.txtEstrazione->setText("Estrazione n. " + uiGriglia->lblNumeroAnnoEstraz->text() + " del " +
                                 Q(modSettaggi::TestoData(uiComandi->DTPicker1->date())));
        for (std::size_t i = 0; i < 10; ++i) {
            s.lblData[i]->setVisible(false);
            s.imgRuota[i]->setVisible(true);
        }
        s.lblNazionale->setText("Nazionale");
        s.lblNazionale->setVisible(true);
        for (int i = 51; i <= 55; ++i) s.txtEstratto[static_cast<std::size_t>(i)]->setVisible(true);
    } else {
        s.txtEstrazione->setText(" Estrazioni ");
        for (std::size_t i = 0; i < 10; ++i) {
            s.lblData[i]->setVisible(true);
            s.lblData[i]->setText(lblData_[i]->text());
            s.imgRuota[i]->setVisible(false);
        }
        s.lblNazionale->setVisible(false);
        for (int i = 51; i <= 55; ++i) s.txtEstratto[static_cast<std::size_t>(i)]->setVisible(false);
    }
    s.Label1->setText(uiGriglia->Label1->text());
    for (std::size_t i = 1; i <= 55; ++i) {
        const QLineEdit* da = txtEstratto_[i];
        QLineEdit* a = s.txtEstratto[i];
        a->setText(da->text());
        QPalette p = a->palette();
        p.setColor(QPalette::Base, da->palette().color(QPalette::Base));
        p.setColor(QPalette::Text, da->palette().color(QPalette::Text));
        a->setPalette(p);
    }
    s.txtDescrizione->setText(uiAnalisi->lblDescrFamiglia->text() + " " + uiAnalisi->lblNFamiglia->text());
    StampaDocumento::StampaImmagine(this, &s);
}

void frmConsultaEstrazioni::mnuVisualizzaSommeDistanze_Click() { VisualizzaSommeDistanze(true); }

void frmConsultaEstrazioni::VisualizzaSommeDistanze(bool apri)
{
    // The command opens the one table, owned by this window; a redraw only refills it, without
    // bringing it to the front.
    frmSommeDistanze* t = apri ? Finestre::Mostra<frmSommeDistanze>(this) : Finestre::Istanza<frmSommeDistanze>();
    if (!t) return;
    Consulta::SommeDistanze::Origine o;
    o.ruota = stato_.RuotaSelezionata;
    o.data = modSettaggi::TestoData(uiComandi->DTPicker1->date());
    for (std::size_t i = 0; i < 10; ++i) o.date[i] = S(lblData_[i]->text());
    t->Riempi(griglia_, o);
}

void frmConsultaEstrazioni::ChiudiSommeDistanze()
{
    // The table and its chart close with the window that owns them, through their own closing.
    if (auto* t = Finestre::Istanza<frmSommeDistanze>(); t && t->parentWidget() == this) t->close();
}
