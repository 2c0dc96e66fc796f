#include "ui/builder/PannelloRisultati.h"

#include "ui_PannelloRisultati.h"

PannelloRisultati::PannelloRisultati(QWidget* parent) : QSplitter(parent), ui(std::make_unique<Ui::PannelloRisultati>()) { ui->setupUi(this); }

PannelloRisultati::~PannelloRisultati() = default;
