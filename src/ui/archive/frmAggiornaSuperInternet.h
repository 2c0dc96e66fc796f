#pragma once
// "Aggiormanemto estrazioni Superenalotto da Internet": the SuperEnalotto archive updated
// from the web.
#include <memory>

#include "ui/archive/frmAggiornaInternet.h"

namespace Ui {
class frmAggiornaSuperInternet;
}

class frmAggiornaSuperInternet final : public frmAggiornaDaInternet {
    Q_OBJECT
public:
    explicit frmAggiornaSuperInternet(QWidget* owner = nullptr);
    ~frmAggiornaSuperInternet() override;

private:
    std::unique_ptr<Ui::frmAggiornaSuperInternet> ui;
};
