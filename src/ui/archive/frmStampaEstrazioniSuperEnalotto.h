/*
 * Fixes the shared draw-printing window to the SuperEnalotto game, handing its object name and
 * title to the protected base constructor; everything else is inherited.
 */
#pragma once
// Printing of the SuperEnalotto draws of a period.
#include "ui/archive/frmStampaEstrazioniComune.h"

class frmStampaEstrazioniSuperEnalotto : public frmStampaEstrazioniComune {
    Q_OBJECT
public:
    explicit frmStampaEstrazioniSuperEnalotto(QWidget* owner = nullptr)
        : frmStampaEstrazioniComune(StampaEstrazioni::Gioco::SuperEnalotto, "frmStampaEstrazioniSuperEnalotto", "Stellvoro 2 - Stampa estrazioni Superenalotto", owner)
    {
    }
};
