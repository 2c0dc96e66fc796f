#pragma once
// The consultation printout's layout: the grid alone with its heading, the view's title and
// the analysis's description. It is never shown: filled from a consultation window, its
// picture printed, then destroyed.
#include <QWidget>
#include <array>

class QLabel;
class QLineEdit;

class frmShadow : public QWidget {
    Q_OBJECT
public:
    explicit frmShadow(QWidget* owner = nullptr);

    QLineEdit* txtEstrazione = nullptr;
    QLineEdit* txtDescrizione = nullptr;
    QLabel* Label1 = nullptr;
    QLabel* lblNazionale = nullptr;
    std::array<QLineEdit*, 56> txtEstratto{};   // 1..55
    std::array<QLabel*, 10> imgRuota{};
    std::array<QLabel*, 10> lblData{};
};
