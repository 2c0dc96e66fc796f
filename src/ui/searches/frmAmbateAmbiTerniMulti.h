#pragma once
// The window "Ambate - Ambi - Terni Multiruota": one wheel of one draw, its formations, the
// search of where they came out again, the detail of one formation, the formations not yet
// hit and the reports. The session (the chosen wheel, the formation tables, the search as
// shown) is a domain object; the window reads its controls into options and shows results.
#include <QWidget>
#include <array>
#include <memory>
#include <optional>

#include "core/searches/Multiruota.h"
#include "ui/kit/ModelloLista.h"

class CasellaRuota;
class QDateEdit;
class QLabel;

namespace Ui {
class frmAmbateAmbiTerniMulti;
}

class frmAmbateAmbiTerniMulti : public QWidget {
    Q_OBJECT
public:
    explicit frmAmbateAmbiTerniMulti(QWidget* owner);
    ~frmAmbateAmbiTerniMulti() override;

    const Multiruota::SessioneMultiruota& Sessione() const { return sessione_; }
    bool AzzeraDettaglio() const { return azzeraDettaglio_; }

    // Handlers, as the controls call them.
    void cboTipoRicerca_Click();
    void chkRuota_Click(int Index);
    void cmdDataPrec_Click(int Index);
    void cmdDataSucc_Click(int Index);
    void cmdUltima_Click(int Index);
    void cmdCalcola_Click();
    void cmdNonSfaldate_Click();
    void cmdPrintToFile_Click();
    void cmdStampaRisultati_Click(int Index);
    void cmdAiuto_Click();
    void ListView1_ItemClick(int riga);
    void ListViewNumeri_ItemClick(int riga);
    void optCalcolo_Click(int Index);

protected:
    bool eventFilter(QObject* o, QEvent* e) override;

private:
    void Form_Load();
    void PreparaListe();
    void MostraEstrazione(std::int32_t record);
    void AzzeraRisultati();
    void ElencaNonSfaldati();
    void MostraNumeri(std::vector<Multiruota::RigaNumeri> righe);
    Multiruota::Tipo TipoScelto() const;
    // The draw of a picker's date (its refusal shown), in the mode the lookup was left in.
    std::optional<std::int32_t> Cerca(QDateEdit* picker);
    // Volte read, or the message with the focus in its box.
    std::optional<int> LeggiVolte();
    QDateEdit* Picker(int Index) const;
    void Passa(int Index, std::optional<std::int32_t> record);

    std::unique_ptr<Ui::frmAmbateAmbiTerniMulti> ui;
    std::array<CasellaRuota*, 12> chkRuota{};
    std::array<QLabel*, 6> lblNumero{};
    std::array<QLabel*, 11> lblFormazione{};
    ModelloRighe<Multiruota::RigaRicerca>* risultati_ = nullptr;
    ModelloRighe<Multiruota::RigaNumeri>* numeri_ = nullptr;
    Multiruota::SessioneMultiruota sessione_;
    // The search as shown, for the reports.
    std::optional<Multiruota::DatiRapporto> mostrata_;
    bool azzeraDettaglio_ = false;
};
