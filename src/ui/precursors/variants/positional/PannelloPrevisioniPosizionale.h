#pragma once
// The forecast frame of the positional window (fraPrevisioni): the target a double click on
// the present precursors chose (txtNum_0, and txtNum_1 for a pair), the years of the check
// (txtNum_2), Previsione, Chiudi and the forecast list. It carries the handlers of its
// controls and tells the window when Previsione is pressed; the window works the forecast
// out over its period and wheel, and hands the rows back (MostraRighe).
#include <QGroupBox>
#include <array>
#include <string>
#include <vector>

#include "core/precursors/Scia.h"
#include "ui/kit/Pannello.h"

class QLineEdit;
template <class Riga>
class ModelloRighe;
namespace Ui {
class PannelloPrevisioniPosizionale;
}

class PannelloPrevisioniPosizionale : public Pannello<Ui::PannelloPrevisioniPosizionale, QGroupBox> {
    Q_OBJECT
public:
    explicit PannelloPrevisioniPosizionale(QWidget* parent = nullptr);
    ~PannelloPrevisioniPosizionale() override;

    // What Previsione reads, as typed: the years, the target's first and second number
    // (empty for an ambata).
    struct Richiesta {
        std::string Anni, Primo, Secondo;
    };
    Richiesta Numeri() const;

    // Opens the frame on a target of the present precursors ("12" or "7 - 12").
    void Apri(const QString& bersaglio);
    // The results were cleared: the forecast rows and the target go.
    void Svuota();
    void MostraRighe(std::vector<Precursori::RigaScia> righe);
    // Puts the focus on the box of that name (txtNum_0 .. txtNum_2); false for another name.
    bool Fuoco(const std::string& nome);

    void txtNum_Change(int Index);
    void cmdPrevisione_Click();
    void cmdChiudi_Click();

signals:
    void Previsione();

private:
    std::array<QLineEdit*, 3> txtNum{};
    ModelloRighe<Precursori::RigaScia>* previsioni_ = nullptr;   // ListView_2
};
