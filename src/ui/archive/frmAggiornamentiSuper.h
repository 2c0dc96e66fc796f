#pragma once
// "Agg. estrazioni Superenalotto da file": the SuperEnalotto archive updated from a file.
#include "ui/archive/frmAggiornamenti.h"

class frmAggiornamentiSuper final : public frmAggiornamentiDaFile {
    Q_OBJECT
public:
    explicit frmAggiornamentiSuper(QWidget* owner = nullptr)
        : frmAggiornamentiDaFile(owner, Aggiornamenti::Gioco::SuperEnalotto, "frmAggiornamentiSuper",
                                 "Agg. estrazioni Superenalotto da file", 1040)
    {
    }
};
