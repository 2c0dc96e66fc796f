// The wheel buttons and the navigation of the consultation window: steps, jump, slider and date.
#include <QComboBox>
#include <QDateEdit>
#include <QPushButton>
#include <QSlider>
#include <algorithm>

#include "ui/consult/ConsultaComune.h"
#include "ui/kit/ControlliNumerati.h"
#include "ui/consult/PannelliConsulta.h"

using namespace ConsultaComune;

PannelloComandiConsulta::PannelloComandiConsulta(QWidget* parent) : Pannello(parent)
{
    Ui::PannelloComandiConsulta* u = Controlli();
    // The twelve wheel buttons go into indices 0 to 11 of this array, in the order their numbered
    // names give.
    std::array<QPushButton*, 12> ruote{};
    ControlliNumerati::Raccogli(this, ruote, "cmdRuota", 0);
    for (int i = 0; i < 12; ++i) {
        QPushButton* b = ruote[static_cast<std::size_t>(i)];
        // Index 0 is labelled "Tutte"; buttons 1 to 11 take the title at the same index of
        // TitoliRuote, so a button's index is the wheel it stands for.
        b->setText(i == 0 ? "Tutte" : Q(Consulta::TitoliRuote()[static_cast<std::size_t>(i)]));
        // i is captured by value, so each button emits its own index; RuotaScelta(0) means all
        // wheels.
        connect(b, &QPushButton::clicked, this, [this, i] { emit RuotaScelta(i); });
    }
    auto passo = [this](QPushButton* b, PassoConsulta p) {
        connect(b, &QPushButton::clicked, this, [this, p] { emit Passo(p); });
    };
    passo(u->cmdPrecedente, PassoConsulta::Indietro);
    passo(u->cmdSuccessiva, PassoConsulta::Avanti);
    passo(u->cmdFastPrec, PassoConsulta::SaltoIndietro);
    passo(u->cmdFastSucc, PassoConsulta::SaltoAvanti);
    // The picker is sent with its date so that the receiver can hand the focus back to it when no
    // draw is found.
    connect(u->cmdConferma, &QPushButton::clicked, this, [this, u] { emit DataScelta(u->DTPicker1->date(), u->DTPicker1); });
    // Each value the slider takes is sent on, one signal per step of a drag.
    connect(u->Slider1, &QSlider::valueChanged, this, [this](int v) { emit SliderMosso(v); });
    connect(u->cboSalto, &QComboBox::currentIndexChanged, this, [this] { cboSalto_Click(); });
}

void PannelloComandiConsulta::cboSalto_Click()
{
    Ui::PannelloComandiConsulta* u = Controlli();
    // Val reads the combo's text as a number; the clamp keeps it between 0 and 32767, so "100"
    // gives 100, a negative value gives 0 and 50000 gives 32767.
    const std::int64_t salto = Consulta::Val(S(u->cboSalto->currentText()));
    const int s = static_cast<int>(std::clamp<std::int64_t>(salto, 0, 32767));
    emit SaltoScelto(s);
    // A page click on the slider then moves by the same number of draws as the jump buttons.
    u->Slider1->setPageStep(s);
}

void PannelloComandiConsulta::ImpostaMassimo(std::int32_t n)
{
    // The maximum is at least 1, so an empty archive (n = 0) still gives the slider a range of 0
    // to 1.
    Muto(Controlli()->Slider1, [&] { Controlli()->Slider1->setMaximum(std::max(n, 1)); });
}

void PannelloComandiConsulta::ImpostaValore(std::int32_t v)
{
    Muto(Controlli()->Slider1, [&] { Controlli()->Slider1->setValue(v); });
}

void PannelloComandiConsulta::ImpostaData(const QDate& d)
{
    Muto(Controlli()->DTPicker1, [&] { Controlli()->DTPicker1->setDate(d); });
}

void PannelloComandiConsulta::SaltoIniziale()
{
    QComboBox* c = Controlli()->cboSalto;
    // Setting index 0 when it is already 0 raises no currentIndexChanged, so the call below
    // applies the jump and the page step on every call.
    Muto(c, [c] { c->setCurrentIndex(0); });
    cboSalto_Click();
}
