#include "ui/builder/PannelloAbbinamenti.h"

#include "ui_PannelloAbbinamenti.h"

PannelloAbbinamenti::PannelloAbbinamenti(QWidget* parent) : QGroupBox(parent), ui(std::make_unique<Ui::PannelloAbbinamenti>()) { ui->setupUi(this); }

PannelloAbbinamenti::~PannelloAbbinamenti() = default;
