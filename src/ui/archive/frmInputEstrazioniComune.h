#pragma once
// The one design of the two draw entry windows (Lotto, SuperEnalotto): the modes, the
// handlers, the look of the number boxes, and one form with everything but the numbers
// (date, draw number, slider, the buttons, the paste box). Each window fills the form's
// box of numbers (fraNumeri) with its own boxes, txtEstratto_1 .. in order, and hands
// them to Form_Load. The windows differ only in:
//
//                      Lotto                             SuperEnalotto
//   numbers            11 wheels x 5, a tile per wheel   six numbers, Jolly, Superstar
//   arrangement        numbers left of the commands      numbers above them
//   stored draws       "Estrazioni in archivio" shown    not shown
#include <QWidget>
#include <memory>
#include <vector>

#include "core/archive/InserimentoEstrazioni.h"

namespace Ui {
class frmInputEstrazioniComune;
}
class QGridLayout;
class QLabel;
class QLineEdit;
class QPushButton;

class frmInputEstrazioniComune : public QWidget {
    Q_OBJECT

public:
    ~frmInputEstrazioniComune() override;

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
    enum class Disposizione {
        Accanto,   // the numbers left of the commands, which stand in one column
        Sopra,     // the numbers above the commands, which are spread in a row
    };
    frmInputEstrazioniComune(QWidget* owner, InserimentoEstrazioni::Scheda& scheda, const QString& nome,
                             const QString& titolo, Disposizione disposizione, bool conteggio);

    // The grid of the box of numbers, which the window fills before Form_Load.
    QGridLayout* GrigliaNumeri() const;
    // A heading label of the grid (centred, of fixed height) and a number box of the
    // grid ("txtEstratto_<numero>", the given width), made in the grid's box.
    QLabel* EtichettaGriglia(const QString& nome, const QString& testo) const;
    QLineEdit* CasellaGriglia(int numero, int larghezza) const;
    // Takes the window's number boxes (txtEstratto_1 ..), connects the form and loads the
    // window. Tab runs through the boxes first.
    void Form_Load(std::vector<QLineEdit*> caselle);

    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* o, QEvent* e) override;

    // Box i, 1-based.
    QLineEdit* Casella(int i) const { return txtEstratto_[static_cast<std::size_t>(i)]; }
    int NumeroCaselle() const { return static_cast<int>(txtEstratto_.size()) - 1; }

private:
    void MostraConteggio();
    void ImpostaSlider();
    void MostraEstrazione();
    // Returns true when the draw was stored.
    bool Memorizza();
    // Copies what the user typed into the form, and the form back onto the controls.
    void LeggiControlli();
    void Aggiorna();
    void ModoConsulta();
    // Leaving a number box: a value above 90 is refused with its message.
    bool txtEstratto_Validate(int Index);

    std::unique_ptr<Ui::frmInputEstrazioniComune> ui;   // ui->lblTotaleEstrazioni: null without the count
    InserimentoEstrazioni::Scheda& scheda_;
    std::vector<QLineEdit*> txtEstratto_;   // [0] unused
    QPushButton* cmdMemorizza_ = nullptr;   // ui->cmdMemorizza, as the close handling reads it
    bool MostraInCorso_ = false;
};
