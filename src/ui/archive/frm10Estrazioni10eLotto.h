#pragma once
// Browser of the 10eLotto draws, ten at a time, derived from the Lotto archive.
#include "ui/archive/frm10EstrazioniComune.h"

class frm10Estrazioni10eLotto : public frm10EstrazioniComune {
    Q_OBJECT
public:
    explicit frm10Estrazioni10eLotto(QWidget* owner = nullptr)
        : frm10EstrazioniComune(Consulta10::Gioco::DieciELotto, "frm10Estrazioni10eLotto",
                                "Stellvoro - Consultazione estrazioni 10eLotto", owner)
    {
    }
};
