#pragma once
// What the two draw entry windows (Lotto, SuperEnalotto) share: the modes, the
// handlers and the look of the number boxes. Each window brings its own form with
// the same control names (txtEstratto_1 .., Text1, txtGiorno, txtMese, txtAnno,
// lblGiornoEstraz, lblNumeroAnnoEstraz, lblAnnoEstrazione, Slider1, cmdNuova,
// cmdMemorizza, cmdCorreggi, cmdInserisci, cmdCancella, cmdPrecedente, cmdSuccessiva,
// cmdAiuto, cmdEsci) and calls Form_Load once its form is set up.
#include <QWidget>
#include <vector>

#include "core/archive/InserimentoEstrazioni.h"

class QLineEdit;
class QLabel;
class QPlainTextEdit;
class QPushButton;
class QSlider;

class frmInputEstrazioniComune : public QWidget {
    Q_OBJECT

public:
    // The help topic of both windows.
    static constexpr int ArgomentoGuida = 1010;

    InserimentoEstrazioni::Scheda& Scheda() { return scheda_; }

    // Handlers (public so that the owner and tests can press them as a user would).
    void cmdNuova_Click();
    void cmdCorreggi_Click();
    void cmdInserisci_Click();
    void cmdCancella_Click();
    void cmdMemorizza_Click();
    void cmdPrecedente_Click();
    void cmdSuccessiva_Click();
    void cmdAiuto_Click();
    void cmdEsci_Click();
    void Slider1_Change();
    void txtGiorno_Change();

protected:
    frmInputEstrazioniComune(QWidget* owner, InserimentoEstrazioni::Scheda& scheda);

    // Finds the controls by name, connects them and loads the window.
    void Form_Load();
    // What a window adds when the count changes (the Lotto window shows it).
    virtual void MostraConteggio() {}

    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Box i, 1-based.
    QLineEdit* Casella(int i) const { return txtEstratto_[static_cast<std::size_t>(i)]; }
    int NumeroCaselle() const { return static_cast<int>(txtEstratto_.size()) - 1; }

private:
    void ImpostaSlider();
    void MostraEstrazione();
    // Returns true when the draw was stored.
    bool Memorizza();
    // Copies what the user typed into the form, and the form back onto the controls.
    void LeggiControlli();
    void Aggiorna();
    void ModoConsulta();
    void txtEstratto_Validate(int Index);

    InserimentoEstrazioni::Scheda& scheda_;
    std::vector<QLineEdit*> txtEstratto_;   // [0] unused
    QPlainTextEdit* Text1_ = nullptr;
    QLineEdit *txtGiorno_ = nullptr, *txtMese_ = nullptr, *txtAnno_ = nullptr;
    QLabel *lblGiornoEstraz_ = nullptr, *lblNumeroAnnoEstraz_ = nullptr, *lblAnnoEstrazione_ = nullptr;
    QSlider* Slider1_ = nullptr;
    QPushButton *cmdNuova_ = nullptr, *cmdMemorizza_ = nullptr, *cmdCorreggi_ = nullptr, *cmdInserisci_ = nullptr,
                *cmdCancella_ = nullptr;
    bool MostraInCorso_ = false;
    bool ConvalidaInCorso_ = false;
};
