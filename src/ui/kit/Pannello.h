#pragma once
// A panel of a window: a widget with a form of its own (PannelloX.ui) carrying the control
// names the window and its tests use. A panel that carries its behaviour derives from it and
// works on its controls itself; the window's form lays the panels out as promoted widgets.
// The controls are the panel's alone: the window asks the panel's own methods for what it
// needs of them, and never holds the panel's form.
#include <QWidget>
#include <memory>

template <class Forma, class Base = QWidget>
class Pannello : public Base {
public:
    explicit Pannello(QWidget* parent = nullptr) : Base(parent), ui(std::make_unique<Forma>()) { ui->setupUi(this); }

protected:
    Forma* Controlli() const { return ui.get(); }
    // The panel's own controls, for a panel that carries its handlers.
    std::unique_ptr<Forma> ui;
};
