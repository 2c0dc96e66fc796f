// The view types of the consultation window and the period of the frequency view.
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

#include "ui/consult/ConsultaComune.h"
#include "ui/consult/PannelliConsulta.h"
#include "ui/kit/modSettaggiFinestre.h"

using namespace ConsultaComune;

PannelloVisteConsulta::PannelloVisteConsulta(QWidget* parent) : Pannello(parent)
{
    Ui::PannelloVisteConsulta* u = Controlli();
    // Both inputs are limited to digits.
    modSettaggi::FiltraCifre(u->txtNumeroEstrazioni);
    modSettaggi::FiltraCifre(u->txtCicli);
    // Each radio button stands for one view type.
    const std::pair<QRadioButton*, Consulta::TipoVista> tipi[] = {{u->optTipoVis_0, Consulta::TipoVista::Numeri},
                                                                   {u->optTipoVis_1, Consulta::TipoVista::Ritardi},
                                                                   {u->optTipoVis_2, Consulta::TipoVista::Frequenze}};
    for (const auto& [b, tipo] : tipi)
        connect(b, &QRadioButton::clicked, this, [this, t = tipo] { emit TipoScelto(t); });
    // Any change to the period's radio buttons or to the current-draw box asks the window to work
    // out the period again.
    for (QRadioButton* b : {u->optPeriodo_0, u->optPeriodo_1, u->optPeriodo_2, u->optPeriodo_3})
        connect(b, &QRadioButton::clicked, this, [this] { emit PeriodoCambiato(); });
    connect(u->chkConsideraAttuale, &QCheckBox::clicked, this, [this] { emit PeriodoCambiato(); });
    for (QLineEdit* t : {u->txtNumeroEstrazioni, u->txtCicli})
        connect(t, &QLineEdit::textChanged, this, [this, t] {
            // Only a typed value above zero redraws; an empty field or 0 does nothing.
            if (Consulta::Val(S(t->text())) > 0) emit Ridisegna();
        });
}

void PannelloVisteConsulta::LeggiIngressi(Consulta::IngressiConsultazione& in) const
{
    const Ui::PannelloVisteConsulta* u = Controlli();
    in.ConsideraAttuale = u->chkConsideraAttuale->isChecked();
    in.NumeroEstrazioni = S(u->txtNumeroEstrazioni->text());
    in.Cicli = S(u->txtCicli->text());
    // Periodo stays -1 when no period button is checked; otherwise it takes the index of the
    // checked one.
    in.Periodo = -1;
    const QRadioButton* periodi[] = {u->optPeriodo_0, u->optPeriodo_1, u->optPeriodo_2, u->optPeriodo_3};
    for (int i = 0; i < 4; ++i)
        if (periodi[i]->isChecked()) in.Periodo = i;
}

void PannelloVisteConsulta::MostraTipo(Consulta::TipoVista tipo)
{
    const Ui::PannelloVisteConsulta* u = Controlli();
    const bool frequenze = tipo == Consulta::TipoVista::Frequenze;
    // The period's controls are enabled only in the frequency view, and the average label shows
    // only there.
    for (QWidget* w : std::initializer_list<QWidget*>{u->optPeriodo_0, u->optPeriodo_1, u->optPeriodo_2, u->optPeriodo_3,
                                                      u->txtNumeroEstrazioni, u->txtCicli, u->chkConsideraAttuale,
                                                      u->fraPeriodo})
        w->setEnabled(frequenze);
    u->lblSorMedia->setVisible(frequenze);
    // titoli and the Label7_ labels are indexed by tipo's integer value, so their order must
    // follow TipoVista's.
    static const char* const titoli[] = {"Numeri estratti", "Ritardi alla sortita", "Frequenze nel periodo"};
    const int indice = static_cast<int>(tipo);
    u->lblVisualizzazione->setText(titoli[indice]);
    QLabel* etichette[] = {u->Label7_0, u->Label7_1, u->Label7_2};
    for (int i = 0; i < 3; ++i) {
        QFont f = etichette[i]->font();
        // Only the label of the chosen view is bold; the other two go back to normal weight.
        f.setBold(i == indice);
        etichette[i]->setFont(f);
    }
}

void PannelloVisteConsulta::MostraSortitaMedia(const std::string& testo) { Controlli()->lblSorMedia->setText(Q(testo)); }

void PannelloVisteConsulta::MostraPeriodo(bool si) { Controlli()->fraPeriodo->setVisible(si); }
