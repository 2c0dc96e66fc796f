#pragma once
// Printing of the 10eLotto draws of a period.
#include "ui/archive/frmStampaEstrazioniComune.h"

class frmStampaEstrazioni10eLotto : public frmStampaEstrazioniComune {
    Q_OBJECT
public:
    explicit frmStampaEstrazioni10eLotto(QWidget* owner = nullptr)
        : frmStampaEstrazioniComune(StampaEstrazioni::Gioco::DieciELotto, "frmStampaEstrazioni10eLotto", "Stellvoro 2 - Stampa estrazioni 10eLotto", owner)
    {
    }
};
