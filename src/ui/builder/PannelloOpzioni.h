#pragma once
// The builder's options: search and play wheels, spia, kind, period, monthly index, positions, codes.
// A panel of the builder window: its own form, with the control names the window and its tests use.
#include <QWidget>
#include <memory>

namespace Ui {
class PannelloOpzioni;
}

class PannelloOpzioni : public QWidget {
    Q_OBJECT
public:
    explicit PannelloOpzioni(QWidget* parent = nullptr);
    ~PannelloOpzioni() override;
    // The panel's controls.
    Ui::PannelloOpzioni* Controlli() const { return ui.get(); }

private:
    std::unique_ptr<Ui::PannelloOpzioni> ui;
};
