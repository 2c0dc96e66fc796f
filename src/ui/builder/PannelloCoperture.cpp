#include "ui/builder/PannelloCoperture.h"

#include "ui_PannelloCoperture.h"

PannelloCoperture::PannelloCoperture(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PannelloCoperture>()) { ui->setupUi(this); }

PannelloCoperture::~PannelloCoperture() = default;
