#pragma once
// The verification of the clicked algorithm: its cases, its forecast, the summary and report commands.
// A panel of the builder window: its own form, with the control names the window and its tests use.
#include <QWidget>
#include <memory>

namespace Ui {
class PannelloVerifica;
}

class PannelloVerifica : public QWidget {
    Q_OBJECT
public:
    explicit PannelloVerifica(QWidget* parent = nullptr);
    ~PannelloVerifica() override;
    // The panel's controls.
    Ui::PannelloVerifica* Controlli() const { return ui.get(); }

private:
    std::unique_ptr<Ui::PannelloVerifica> ui;
};
