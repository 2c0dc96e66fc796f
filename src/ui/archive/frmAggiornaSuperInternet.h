#pragma once
// "Aggiormanemto estrazioni Superenalotto da Internet": the SuperEnalotto archive updated
// from the web.
#include "ui/archive/frmAggiornaInternet.h"

class frmAggiornaSuperInternet final : public frmAggiornaDaInternet {
    Q_OBJECT
public:
    explicit frmAggiornaSuperInternet(QWidget* owner = nullptr)
        : frmAggiornaDaInternet(owner, Aggiornamenti::Gioco::SuperEnalotto, "frmAggiornaSuperInternet",
                                "Aggiormanemto estrazioni Superenalotto da Internet", 1050)
    {
    }
};
