#pragma once
// Lotto draw entry and correction: browse the stored draws, propose the next one,
// type or paste its 55 numbers, store it or correct a stored one.
#include "ui/archive/frmInputEstrazioniComune.h"

class frmInputEstrazioni : public frmInputEstrazioniComune {
    Q_OBJECT

public:
    explicit frmInputEstrazioni(QWidget* owner = nullptr);
};
