#pragma once
// The precursor trail on the six main numbers of the SuperEnalotto draws.
#include "ui/precursors/frmPrecursoriComune.h"

class frmPrecursoriScalvernoSuper : public frmPrecursoriComune {
    Q_OBJECT
public:
    explicit frmPrecursoriScalvernoSuper(QWidget* owner = nullptr)
        : frmPrecursoriComune(Precursori::FonteScia::SuperEnalotto, "frmPrecursoriScalvernoSuper",
                              "   La scia inversa dei precursori nel SuperEnalotto - Ideato da Scalverno",
                              "PrecursoriSuper", owner)
    {
    }
};
