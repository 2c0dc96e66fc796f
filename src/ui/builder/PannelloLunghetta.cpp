#include "ui/builder/PannelloLunghetta.h"

#include "ui_PannelloLunghetta.h"

PannelloLunghetta::PannelloLunghetta(QWidget* parent) : QGroupBox(parent), ui(std::make_unique<Ui::PannelloLunghetta>()) { ui->setupUi(this); }

PannelloLunghetta::~PannelloLunghetta() = default;
