#pragma once
// The one design of the two ten-draw browsers: ten consecutive draws, the bottom row the
// current one, moved by buttons and a slider; families of numbers highlighted in the shown
// draws; a printout of what is shown. The windows differ only in their game:
//
//                        SuperEnalotto                      10eLotto
//   archive and count    SuperEnalotto archive              Lotto archive
//   boxes per row        8: six numbers, Jolly, Superstar   20 numbers, ascending
//   normal text colour   navy, Jolly maroon, Superstar green navy
//   analysis buttons     0, 1 (even, odd)                   0..3 (also drawn / not drawn
//                                                           in the previous draw)
//   printout             Consulta10::StampaRighe for the game
#include <QWidget>
#include <array>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <vector>

#include "core/archive/Consulta10Estrazioni.h"

namespace Ui {
class frm10EstrazioniComune;
}
class QLabel;
class QLineEdit;
class QPushButton;

class frm10EstrazioniComune : public QWidget {
    Q_OBJECT
public:
    ~frm10EstrazioniComune() override;

    // Called by cmdCancella_Click: turns off the highlight switch of the shared analysis
    // window (frmAnalisi), which the browsers otherwise never touch. Set by the code that
    // owns that window; nothing happens while it is empty.
    static inline std::function<void(QWidget* browser)> SelezioneAnnullata;

    Consulta10::Gioco QualeGioco() const { return gioco_; }
    std::int32_t Corrente() const { return corrente_; }
    int CodiceFamiglia() const { return famiglia_; }
    int Salto() const { return salto_; }
    // Number box `indice` (1 .. 10 x boxes per row), row by row from the top.
    QLineEdit* txtEstratto(int indice) const;
    bool Evidenziato(int indice) const;

    void cboSalto_Click();
    void cmdPrecedente_Click();
    void cmdSuccessiva_Click();
    void cmdFastPrec_Click();
    void cmdFastSucc_Click();
    void Slider1_Change();
    void cmdFormazione_Click(int Index);
    void cmdNumero_Click(int Index);
    void cmdAnalisi_Click(int Index);
    void cmdCancella_Click();
    void cmdStampa_Click();
    void cmdHelp_Click();

protected:
    frm10EstrazioniComune(Consulta10::Gioco gioco, const QString& nome, const QString& titolo, QWidget* owner);
    void closeEvent(QCloseEvent* e) override;

private:
    void CreaGriglia();
    void Form_Load();
    void ImpostaSlider();
    void AzzeraColori();
    void MostraEstrazioni();
    void DisabilitaCifre();
    void AbilitaCifre(const std::array<bool, 10>& abilitate);
    void EvidenziaNumeri();
    void SvuotaCifra();

    std::unique_ptr<Ui::frm10EstrazioniComune> ui;
    Consulta10::Gioco gioco_;
    int numeriPerRiga_;
    std::int32_t corrente_ = 0;
    int salto_ = 10;
    int famiglia_ = Consulta10::Nessuna;
    bool inVisualizzazione_ = false;   // a redisplay started meanwhile returns at once

    std::array<QLineEdit*, Consulta10::Righe> txtNumeroEstrazione_{};
    std::array<QLabel*, Consulta10::Righe> lblData_{};
    std::vector<QLineEdit*> txtEstratto_;   // index 1 .. 10 x boxes per row (0 unused)
    std::array<QPushButton*, 10> cmdNumero_{};
};
