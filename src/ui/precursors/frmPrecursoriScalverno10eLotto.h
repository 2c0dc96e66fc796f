#pragma once
// The precursor trail on the twenty numbers of the 10eLotto draws.
#include "ui/precursors/frmPrecursoriComune.h"

class frmPrecursoriScalverno10eLotto : public frmPrecursoriComune {
    Q_OBJECT
public:
    explicit frmPrecursoriScalverno10eLotto(QWidget* owner = nullptr)
        : frmPrecursoriComune(Precursori::FonteScia::DieciELotto, "frmPrecursoriScalverno10eLotto",
                              "   La scia inversa dei precursori nel gioco del 10eLotto - Ideato da Scalverno",
                              "Precursori10", owner)
    {
    }
};
