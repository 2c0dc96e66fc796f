#include "ui/precursors/FinestraPrecursori.h"

#include <QCloseEvent>
#include <QDateEdit>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>

#include "core/app/Lotto.h"
#include "core/base/ModGestioneIni.h"
#include "ui/kit/CasellaRuota.h"
#include "ui/kit/FiltroEventi.h"
#include "ui/kit/modSettaggiFinestre.h"
#include "ui/precursors/GrigliaNumeri.h"

FinestraPrecursori::FinestraPrecursori(QWidget* owner) : QWidget(owner) {}

void FinestraPrecursori::CollegaComuni(const ControlliComuni& c)
{
    numeri_ = c.Numeri;
    if (c.Ruote)
        for (int i = 1; i <= 11; ++i)
            connect((*c.Ruote)[static_cast<std::size_t>(i)], &QCheckBox::toggled, this, [this, i] { chkRuota_Click(i); });
    QPushButton* calcola = c.Calcola;
    connect(c.Numeri, &GrigliaNumeri::NumeroCambiato, this, [this, calcola] {
        // The focus moves to Calcola once the window is shown, so that Enter runs.
        if (isVisible() && calcola->isEnabled()) calcola->setFocus();
        AzzeraRisultati();
    });
    for (QDateEdit* d : {c.Da, c.A}) connect(d, &QDateEdit::dateChanged, this, [this] { AzzeraRisultati(); });
    for (QLineEdit* t : c.Cifre)
        if (t) modSettaggi::FiltraCifre(t);
    // Installed after the digits filter, so that it sees every key, a refused one too.
    for (QLineEdit* t : c.TastiSvuotano)
        FiltraEventi(t, [this](QObject*, QEvent* e) {
            if (e->type() == QEvent::KeyPress && !static_cast<QKeyEvent*>(e)->text().isEmpty()) AzzeraRisultati();
            return false;
        });
}

void FinestraPrecursori::chkRuota_Click(int Index)
{
    modSettaggi::SalvaParametriRicercaRuota(this, Index, Lotto::ArchivioPrecursori);
    ruota_ = Index;
    AzzeraRisultati();
}

void FinestraPrecursori::closeEvent(QCloseEvent* e)
{
    // The position is written by Finestre::RicordaPosizione, unless minimised.
    if (ScriveAllaChiusura()) ModGestioneIni::Scrivi("Restrizioni", "NumeriScalverno", numeri_->TestoSpunte());
    QWidget::closeEvent(e);
}
