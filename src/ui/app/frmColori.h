#pragma once
// The three colours of the window look: windows, labels, lists.
#include <QWidget>
#include <array>
#include <memory>

class QPushButton;

namespace Ui {
class frmColori;
}

class frmColori : public QWidget {
    Q_OBJECT
public:
    explicit frmColori(QWidget* owner = nullptr);
    ~frmColori() override;

    // The colour a button shows (BGR, as the settings store it).
    long Colore(int Index) const { return colori_[static_cast<std::size_t>(Index)]; }

    void cmdColore_Click(int Index);
    void cmdDefault_Click();
    void cmdOk_Click();
    void cmdEsci_Click();
    void Label1_DblClick();
    void lblPath_DblClick();

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void ImpostaColore(int Index, long bgr);

    std::unique_ptr<Ui::frmColori> ui;
    std::array<QPushButton*, 3> cmdColore{};
    std::array<long, 3> colori_{};
};
