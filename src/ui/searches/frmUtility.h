#pragma once
// The cinquina-sum utility: the eleven cinquine of a draw (and one typed), shifted by a
// constant into the list of cinquine, their convergences, and the reports of both lists.
#include <QWidget>
#include <array>
#include <memory>

#include "core/searches/UtilitySomma.h"

class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

namespace Ui {
class frmUtility;
}

class frmUtility : public QWidget {
    Q_OBJECT
public:
    explicit frmUtility(QWidget* owner = nullptr);
    ~frmUtility() override;

    const UtilitySomma::SessioneUtility& Sessione() const { return sessione_; }

    void cmdPrecedente_Click();
    void cmdSuccessiva_Click();
    void cmdUltima_Click();
    void cmdCinquina_Click(int Index);
    void cmdSomma_Click();
    void cmdConvergenze_Click();
    void cmdPrintToFile_Click();
    void cmdPrintToFileCinquine_Click();
    void cmdStampa_Click();
    void cmdStampaCinquine_Click();
    void cmdAiuto_Click();

private:
    void Form_Load();
    void MostraEstrazione();
    void AzzeraRisultati();
    void MostraEvidenza();
    // One step from the picked date: -1 to the last draw before it, +1 to the first after it.
    void Passo(int verso);
    void VaiA(std::int32_t record);
    void MostraRighe(QListWidget* lista, const std::vector<std::string>& righe);
    void Salva(const std::vector<std::string>& righe, const std::string& inizio, const std::string& nome);
    void Stampa(const std::vector<std::string>& righe, const std::string& inizio);

    std::unique_ptr<Ui::frmUtility> ui;
    std::array<QLabel*, 13> lblSiglaRuota{};    // 1..12
    std::array<QLabel*, 56> lblNumero{};        // 1..55
    std::array<QLineEdit*, 6> txtNumero{};      // 1..5
    std::array<QPushButton*, 13> cmdCinquina{}; // 1..12
    UtilitySomma::SessioneUtility sessione_;
};
