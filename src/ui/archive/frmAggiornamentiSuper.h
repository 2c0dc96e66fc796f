#pragma once
// "Agg. estrazioni Superenalotto da file": the SuperEnalotto archive updated from a file.
#include <memory>

#include "ui/archive/frmAggiornamenti.h"

namespace Ui {
class frmAggiornamentiSuper;
}

class frmAggiornamentiSuper final : public frmAggiornamentiDaFile {
    Q_OBJECT
public:
    explicit frmAggiornamentiSuper(QWidget* owner = nullptr);
    ~frmAggiornamentiSuper() override;

private:
    std::unique_ptr<Ui::frmAggiornamentiSuper> ui;
};
