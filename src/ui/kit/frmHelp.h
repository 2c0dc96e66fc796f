#pragma once
// The text help window: one section of "HelpUtility.txt", with print and save.
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

namespace Ui {
class frmHelp;
}

class frmHelp : public QWidget {
    Q_OBJECT
public:
    explicit frmHelp(QWidget* owner = nullptr);
    ~frmHelp() override;

    // Shows a section: the caption and the lines of the list.
    void ImpostaSezione(const std::string& titolo, const std::vector<std::string>& righe);

    void Command1_Click();
    void cmdStampaRisultati_Click();
    void cmdPrintToFile_Click();

private:
    std::vector<std::string> Righe() const;

    std::unique_ptr<Ui::frmHelp> ui;
};

namespace Lotto {
// Shows a section of the text help file ("[Ambo Enucleato]") in frmHelp. A missing file
// or section shows nothing.
void MostraAiuto(const std::string& Sezione);
} // namespace Lotto
