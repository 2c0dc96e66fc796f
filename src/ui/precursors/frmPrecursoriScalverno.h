#pragma once
// The precursor trail on the five numbers of one Lotto wheel.
#include "ui/precursors/frmPrecursoriComune.h"

class frmPrecursoriScalverno : public frmPrecursoriComune {
    Q_OBJECT
public:
    explicit frmPrecursoriScalverno(QWidget* owner = nullptr)
        : frmPrecursoriComune(Precursori::FonteScia::Lotto, "frmPrecursoriScalverno",
                              "   La scia inversa dei precursori - Ideato da Scalverno", "Precursori", owner)
    {
    }
};
