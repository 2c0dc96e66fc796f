#pragma once
// SuperEnalotto draw entry and correction: the six numbers, the Jolly and the
// Superstar, on the design of the Lotto entry window.
#include <memory>

#include "ui/archive/frmInputEstrazioniComune.h"

namespace Ui {
class frmInputEstrazioniSuperEnalotto;
}

class frmInputEstrazioniSuperEnalotto : public frmInputEstrazioniComune {
    Q_OBJECT

public:
    explicit frmInputEstrazioniSuperEnalotto(QWidget* owner = nullptr);
    ~frmInputEstrazioniSuperEnalotto() override;

private:
    std::unique_ptr<Ui::frmInputEstrazioniSuperEnalotto> ui;
};
