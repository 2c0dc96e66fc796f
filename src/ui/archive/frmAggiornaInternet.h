#pragma once
// Update of an archive from the web: the Lotto window frmAggiornaInternet here, the
// SuperEnalotto twin in frmAggiornaSuperInternet.h; both are built on frmAggiornaDaInternet.
#include <QWidget>
#include <memory>
#include <optional>
#include <string>

#include "core/base/Calendario.h"
#include "core/archive/Aggiornamenti.h"

class QAbstractButton;
class QLabel;

namespace Ui {
class frmAggiornaInternet;
}

// One press of "Scarica aggiornamento dal web..." downloads the game's update file from
// the address in the settings, keeps a copy in the program folder, refuses error pages
// and damaged files, asks for confirmation and merges. A second press while a download
// runs is ignored; Annulla stops the transfer; closing the window during a download stops
// it and closes once it has stopped; closing during the merge is refused.
class frmAggiornaDaInternet : public QWidget {
    Q_OBJECT
public:
    void cmdScarica_Click();
    void cmdApri_Click();
    void cmdAggiorna_Click();
    void cmdAnnulla_Click();
    void cmdEsci_Click();
    void cmdHelp_Click();

    bool ScaricamentoInCorso() const { return scaricamentoInCorso_; }
    bool UnioneInCorso() const { return unioneInCorso_; }
    bool Annullato() const { return annullato_; }
    // The step reached by the last download (shown in the SuperEnalotto failure message).
    int Passaggio() const { return passaggio_; }

    Calendario::Data UltimaDataLocale{};

protected:
    frmAggiornaDaInternet(QWidget* owner, Aggiornamenti::Gioco gioco);
    void Form_Load();
    void closeEvent(QCloseEvent* e) override;

private:
    void MostraUltima();
    void ChiudiFile();
    void Stato(const char* testo);
    // The download's error step.
    void ErroreScaricamento(int numero, const std::string& descrizione, long indiceMassimo);

    Aggiornamenti::Gioco gioco_;
    std::optional<Aggiornamenti::FileGioco> file_;
    bool annullato_ = false;
    bool scaricamentoInCorso_ = false;
    bool unioneInCorso_ = false;
    bool chiusuraRichiesta_ = false;
    int passaggio_ = 0;
    std::string nomeFile_;

    QLabel* lblNumero = nullptr;
    QLabel* lblAnno = nullptr;
    QLabel* lblUltima = nullptr;
    QLabel* lblStatus = nullptr;
    QAbstractButton* cmdScarica = nullptr;
    QAbstractButton* cmdAnnulla = nullptr;
    QAbstractButton* cmdEsci = nullptr;
    QAbstractButton* cmdApri = nullptr;       // hidden: only the window's own code presses it
    QAbstractButton* cmdAggiorna = nullptr;   // hidden as well
    QAbstractButton* cmdHelp = nullptr;       // SuperEnalotto window only
};

// "Aggiormanemto estrazioni lotto da Internet"
class frmAggiornaInternet final : public frmAggiornaDaInternet {
    Q_OBJECT
public:
    explicit frmAggiornaInternet(QWidget* owner = nullptr);
    ~frmAggiornaInternet() override;

private:
    std::unique_ptr<Ui::frmAggiornaInternet> ui;
};
