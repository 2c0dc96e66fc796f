#pragma once
// The one design of the three draw-printing windows: a period chosen with two date
// pickers, an optional restriction to one month of every year or to the first draw on
// or after one day of every year, the printer dialog with its copies. The windows differ
// only in their game (StampaEstrazioni::Gioco):
//
//                       Lotto                 SuperEnalotto            10eLotto
//   draws read          Lotto record          its own archive          Lotto record, derived
//   period lookup       Lotto archive         SuperEnalotto archive    Lotto archive
//   pickers on loading  first / last draw     record 3966 / last       record 3966 / last
//   wheel, detailed     yes                   no                       no
//   layout              StampaEstrazioni::Componi for the game
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "core/base/Stampa.h"
#include "core/archive/StampaEstrazioni.h"

namespace Ui {
class frmStampaEstrazioniComune;
}

class frmStampaEstrazioniComune : public QWidget {
    Q_OBJECT
public:
    ~frmStampaEstrazioniComune() override;

    StampaEstrazioni::Gioco QualeGioco() const { return gioco_; }

    void chkMeseDi_Click();
    void chkData_Click();
    void cmdHelp_Click();
    void cmdStampa_Click();

    // The two heading texts of the last print run.
    std::array<std::string, 2> TitoloStampa;
    // The period of the last print run, as records of the archive printed.
    std::int32_t InizioStampa = 0;
    std::int32_t FineStampa = 0;

protected:
    frmStampaEstrazioniComune(StampaEstrazioni::Gioco gioco, const QString& nome, const QString& titolo,
                              QWidget* owner);

private:
    void Form_Load();
    // Moves a picker to the draw the lookup finds and gives its record; none when the lookup
    // refuses the date.
    std::optional<std::int32_t> Periodo(bool fine);

    std::unique_ptr<Ui::frmStampaEstrazioniComune> ui;
    StampaEstrazioni::Gioco gioco_;
};
