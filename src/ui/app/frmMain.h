#pragma once
// The main window: start-up and shutdown of the program, the last draws of each game,
// the active search restrictions, and the menus and buttons that open every window.
#include <QMainWindow>
#include <memory>

#include "core/precursors/variants/formations/SessioneFormazioniNumeriche.h"

namespace Ui {
class frmMain;
}

class frmMain : public QMainWindow {
    Q_OBJECT
public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // False when a start-up check ended the program (second instance, missing archives).
    bool AvvioRiuscito() const { return avvioRiuscito_; }

    // Tests run the program on a folder of their own instead of the executable's.
    static void ImpostaCartellaProgramma(const QString& cartella);

    // The last Lotto and SuperEnalotto draws in the two labels ("n.45 del 15/04/2006").
    void MostraUltimeEstrazioni();

    // Menu and button handlers (public: other windows press them, as the program always has).
    void mnuFileExit_Click();
    void mnuStrumentiWeb_Click();
    void mnuStrumentiPannello_Click();
    void cmdStellvoro_Click();
    void cmdAmboEnucleato_Click();
    void cmdPrecursori_Click();
    void Command1_Click();
    void cmdNuovaProcedura_Click();

protected:
    bool event(QEvent* e) override;
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;

private:
    void Form_Load();
    bool ApriArchivi();
    void Form_Activate();
    // False when another window refused to close: the program goes on.
    bool Form_Unload();
    void CollegaMenu();
    void NascondiSceltaPrecursori();

    std::unique_ptr<Ui::frmMain> ui;
    bool avvioRiuscito_ = false;
    bool chiuso_ = false;
    bool chiusuraDaProgramma_ = false;
    int larghezzaArchivi_ = 0;   // the last-draws frame with each download description on one line
    // The precursor formations window's session, kept from one opening of that window to the
    // next (the formations and the file in force); handed over through the method chooser.
    Precursori::SessioneFormazioniNumeriche sessioneFormazioni_;
};
