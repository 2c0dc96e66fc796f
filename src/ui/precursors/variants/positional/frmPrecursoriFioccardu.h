#pragma once
// The positional window of the precursor variants: the trail on the ticked numbers of one
// wheel with its precursors restricted to chosen draw positions, numbers or pairs of
// numbers, the period by dates or by years, the detection list, the present precursors and
// the forecast frame of a present target. What a run found is the window's session
// (Sessione()); the lists show it.
#include <QWidget>
#include <array>
#include <cstdint>
#include <memory>

#include "core/precursors/Scia.h"
#include "core/precursors/variants/RapportiVarianti.h"

class CasellaRuota;
class GrigliaNumeri;
class ListaNumerica;
class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;
template <class Riga>
class ModelloRighe;
namespace Ui {
class frmPrecursoriFioccardu;
}

class frmPrecursoriFioccardu : public QWidget {
    Q_OBJECT
public:
    explicit frmPrecursoriFioccardu(QWidget* owner = nullptr);
    ~frmPrecursoriFioccardu() override;

    // The last run's result; empty once the results are cleared.
    const Precursori::RisultatoScia& Sessione() const { return sessione_; }

    // Window fields.
    int Ruota = 1;   // 1..11
    std::int32_t EstrazioneInizio = 0, EstrazioneFine = 0, EstrazioniPrecedenti = 0;

    void chkRuota_Click(int Index);
    void cboSceltaTipoPrecursori_Click();
    void chkPosDet_Click();
    void optPeriodo_Click(int Index);
    void txtNum_Change(int Index);
    void ListView_DblClick(int Index);
    void cmdChiudi_Click();
    void cmdPrevisione_Click();
    void cmdPrintToFile_Click();
    void cmdStampa_Click();
    void cmdCalcola_Click();
    void AzzeraRisultati();

protected:
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* oggetto, QEvent* e) override;

private:
    void CreaControlli();
    void PreparaListe();
    void Collega();
    void Form_Load();
    void Form_Unload();
    // The box a refusal of the checks names by its objectName; nullptr for a name they never give.
    QLineEdit* Casella(const std::string& nome) const;
    // What the reports read: both result lists as shown, the session's descriptions, the wheel.
    Precursori::FotografiaVariante Fotografia() const;

    std::unique_ptr<Ui::frmPrecursoriFioccardu> ui;   // the form: every control and its place
    std::array<CasellaRuota*, 12> chkRuota{};
    std::array<QCheckBox*, 6> chkPosizione{};
    std::array<QLineEdit*, 3> txtNum{};
    std::array<QRadioButton*, 2> optPeriodo{}, optOrdinamento{};
    std::array<ListaNumerica*, 3> ListView{};
    GrigliaNumeri* pnlNumeri = nullptr;
    QComboBox *cboSceltaelaborazione = nullptr, *cboSceltaTipoPrecursori = nullptr;
    QLineEdit *txtPrecursori = nullptr, *txtPrecedenti = nullptr, *txtSuccessivi = nullptr, *txtAnni = nullptr;
    QDateEdit *DTPickerDa = nullptr, *DTPickerA = nullptr, *DTPickerVerifica = nullptr;
    QCheckBox *chkPosDet = nullptr, *chkAmbiAdiacenti = nullptr;
    QPushButton *cmdCalcola = nullptr, *cmdStampa = nullptr, *cmdPrintToFile = nullptr;
    QLabel *lblDescrizioneStatistica = nullptr, *lblDescrizioneVerifica = nullptr, *lblDescrizioneNumeri = nullptr;
    QGroupBox* fraPrevisioni = nullptr;
    QProgressBar* ProgressBar1 = nullptr;

    ModelloRighe<Precursori::RigaScia>* rilevazione_ = nullptr;   // ListView_0
    ModelloRighe<Precursori::RigaScia>* verifica_ = nullptr;      // ListView_1
    ModelloRighe<Precursori::RigaScia>* previsioni_ = nullptr;    // ListView_2
    Precursori::RisultatoScia sessione_;
};
