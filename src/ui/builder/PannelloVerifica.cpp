#include "ui/builder/PannelloVerifica.h"

#include "ui_PannelloVerifica.h"

PannelloVerifica::PannelloVerifica(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PannelloVerifica>()) { ui->setupUi(this); }

PannelloVerifica::~PannelloVerifica() = default;
