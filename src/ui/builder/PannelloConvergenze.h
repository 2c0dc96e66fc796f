#pragma once
// The numbers several ticked algorithms forecast together.
// A panel of the builder window: its own form, with the control names the window and its tests use.
#include <QGroupBox>
#include <memory>

namespace Ui {
class PannelloConvergenze;
}

class PannelloConvergenze : public QGroupBox {
    Q_OBJECT
public:
    explicit PannelloConvergenze(QWidget* parent = nullptr);
    ~PannelloConvergenze() override;
    // The panel's controls.
    Ui::PannelloConvergenze* Controlli() const { return ui.get(); }

private:
    std::unique_ptr<Ui::PannelloConvergenze> ui;
};
