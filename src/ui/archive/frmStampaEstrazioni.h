#pragma once
// Printing of the Lotto draws of a period: all wheels, one wheel, or the detailed
// chart of one wheel.
#include "ui/archive/frmStampaEstrazioniComune.h"

class frmStampaEstrazioni : public frmStampaEstrazioniComune {
    Q_OBJECT
public:
    explicit frmStampaEstrazioni(QWidget* owner = nullptr)
        : frmStampaEstrazioniComune(StampaEstrazioni::Gioco::Lotto, "frmStampaEstrazioni", "Stellvoro 2 - Stampa estrazioni", owner)
    {
    }
};
