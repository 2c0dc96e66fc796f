#pragma once
// The automatic multi-wheel search: how many search and play wheels each combination takes.
// A panel of the builder window: its own form, with the control names the window and its tests use.
#include <QGroupBox>
#include <memory>

namespace Ui {
class PannelloRicercaAutomatica;
}

class PannelloRicercaAutomatica : public QGroupBox {
    Q_OBJECT
public:
    explicit PannelloRicercaAutomatica(QWidget* parent = nullptr);
    ~PannelloRicercaAutomatica() override;
    // The panel's controls.
    Ui::PannelloRicercaAutomatica* Controlli() const { return ui.get(); }

private:
    std::unique_ptr<Ui::PannelloRicercaAutomatica> ui;
};
