#include "ui/builder/PannelloConvergenze.h"

#include "ui_PannelloConvergenze.h"

PannelloConvergenze::PannelloConvergenze(QWidget* parent) : QGroupBox(parent), ui(std::make_unique<Ui::PannelloConvergenze>()) { ui->setupUi(this); }

PannelloConvergenze::~PannelloConvergenze() = default;
