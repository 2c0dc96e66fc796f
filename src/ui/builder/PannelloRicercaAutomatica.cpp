#include "ui/builder/PannelloRicercaAutomatica.h"

#include "ui_PannelloRicercaAutomatica.h"

PannelloRicercaAutomatica::PannelloRicercaAutomatica(QWidget* parent) : QGroupBox(parent), ui(std::make_unique<Ui::PannelloRicercaAutomatica>()) { ui->setupUi(this); }

PannelloRicercaAutomatica::~PannelloRicercaAutomatica() = default;
