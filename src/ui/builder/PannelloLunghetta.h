#pragma once
// The lunghetta of the ticked algorithms.
// A panel of the builder window: its own form, with the control names the window and its tests use.
#include <QGroupBox>
#include <memory>

namespace Ui {
class PannelloLunghetta;
}

class PannelloLunghetta : public QGroupBox {
    Q_OBJECT
public:
    explicit PannelloLunghetta(QWidget* parent = nullptr);
    ~PannelloLunghetta() override;
    // The panel's controls.
    Ui::PannelloLunghetta* Controlli() const { return ui.get(); }

private:
    std::unique_ptr<Ui::PannelloLunghetta> ui;
};
