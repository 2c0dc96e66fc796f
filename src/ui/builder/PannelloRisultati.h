#pragma once
// The builder's results: the spia occurrences and the algorithms found, with their commands.
// A panel of the builder window: its own form, with the control names the window and its tests use.
#include <QSplitter>
#include <memory>

namespace Ui {
class PannelloRisultati;
}

class PannelloRisultati : public QSplitter {
    Q_OBJECT
public:
    explicit PannelloRisultati(QWidget* parent = nullptr);
    ~PannelloRisultati() override;
    // The panel's controls.
    Ui::PannelloRisultati* Controlli() const { return ui.get(); }

private:
    std::unique_ptr<Ui::PannelloRisultati> ui;
};
