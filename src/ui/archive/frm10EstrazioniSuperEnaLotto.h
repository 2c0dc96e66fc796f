#pragma once
// Browser of the SuperEnalotto draws, ten at a time.
#include "ui/archive/frm10EstrazioniComune.h"

class frm10EstrazioniSuperEnaLotto : public frm10EstrazioniComune {
    Q_OBJECT
public:
    explicit frm10EstrazioniSuperEnaLotto(QWidget* owner = nullptr)
        : frm10EstrazioniComune(Consulta10::Gioco::SuperEnalotto, "frm10EstrazioniSuperEnaLotto",
                                "Stellvoro - Consultazione estrazioni SuperEnalotto", owner)
    {
    }
};
