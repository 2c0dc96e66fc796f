#include "ui/builder/PannelloOpzioni.h"

#include "ui_PannelloOpzioni.h"

PannelloOpzioni::PannelloOpzioni(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::PannelloOpzioni>()) { ui->setupUi(this); }

PannelloOpzioni::~PannelloOpzioni() = default;
