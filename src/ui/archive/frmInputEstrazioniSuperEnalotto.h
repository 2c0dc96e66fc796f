#pragma once
// SuperEnalotto draw entry and correction: the six numbers, the Jolly and the
// Superstar, on the design of the Lotto entry window.
#include "ui/archive/frmInputEstrazioniComune.h"

class frmInputEstrazioniSuperEnalotto : public frmInputEstrazioniComune {
    Q_OBJECT

public:
    explicit frmInputEstrazioniSuperEnalotto(QWidget* owner = nullptr);
};
