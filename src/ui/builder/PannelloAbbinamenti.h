#pragma once
// The capogioco of an ambata algorithm on a chosen draw and its paired numbers.
// A panel of the builder window: its own form, with the control names the window and its tests use.
#include <QGroupBox>
#include <memory>

namespace Ui {
class PannelloAbbinamenti;
}

class PannelloAbbinamenti : public QGroupBox {
    Q_OBJECT
public:
    explicit PannelloAbbinamenti(QWidget* parent = nullptr);
    ~PannelloAbbinamenti() override;
    // The panel's controls.
    Ui::PannelloAbbinamenti* Controlli() const { return ui.get(); }

private:
    std::unique_ptr<Ui::PannelloAbbinamenti> ui;
};
