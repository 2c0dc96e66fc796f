#pragma once
// The coverage of the ticked algorithms: the case table, the summary per algorithm and the commands.
// A panel of the builder window: its own form, with the control names the window and its tests use.
#include <QWidget>
#include <memory>

namespace Ui {
class PannelloCoperture;
}

class PannelloCoperture : public QWidget {
    Q_OBJECT
public:
    explicit PannelloCoperture(QWidget* parent = nullptr);
    ~PannelloCoperture() override;
    // The panel's controls.
    Ui::PannelloCoperture* Controlli() const { return ui.get(); }

private:
    std::unique_ptr<Ui::PannelloCoperture> ui;
};
