#pragma once
// Update of an archive from the web: the Lotto window frmAggiornaInternet here, the
// SuperEnalotto twin in frmAggiornaSuperInternet.h; both are built on frmAggiornaDaInternet
// and its one form. The windows differ only in their game, caption and help button:
//
//                  Lotto                                   SuperEnalotto
//   update file    the Lotto address of the settings       the SuperEnalotto address
//   failure        the status line only                    a message with the step, then the status
//   caption        "Aggiormanemto estrazioni lotto da      "Aggiormanemto estrazioni Superenalotto
//                  Internet"                               da Internet"
//   cmdHelp        none                                    help topic 1050
#include <memory>
#include <string>

#include "core/archive/AggiornamentiInternet.h"
#include "ui/archive/FinestraAggiornamento.h"

namespace Ui {
class frmAggiornaDaInternet;
}

// One press of "Scarica aggiornamento dal web..." downloads the game's update file from
// the address in the settings, keeps a copy in the program folder, refuses error pages
// and damaged files, asks for confirmation and merges. A second press while a download
// runs is ignored; Annulla stops the transfer; closing the window during a download stops
// it and closes once it has stopped; closing during the merge is refused.
class frmAggiornaDaInternet : public FinestraAggiornamento {
    Q_OBJECT
public:
    ~frmAggiornaDaInternet() override;

    void cmdScarica_Click();
    void cmdApri_Click();
    void cmdAggiorna_Click();
    void cmdAnnulla_Click();

    bool ScaricamentoInCorso() const { return scaricamentoInCorso_; }
    bool Annullato() const { return annullato_; }
    // The step reached by the last download (shown in the SuperEnalotto failure message).
    int Passaggio() const { return passaggio_; }

    // Milliseconds without data after which this window's download is given up.
    int TempoMassimoRete = Aggiornamenti::TempoMassimoRete;

protected:
    // argomentoAiuto: the help topic, 0 without the help button.
    frmAggiornaDaInternet(QWidget* owner, Aggiornamenti::Gioco gioco, const QString& nome, const QString& titolo,
                          int argomentoAiuto);
    // Closing during a download stops it; the window closes once the download has returned.
    bool RimandaChiusura() override;

private:
    void Form_Load();
    void Stato(const char* testo);
    // The download's error step.
    void ErroreScaricamento(int numero, const std::string& descrizione, long indiceMassimo);

    bool annullato_ = false;
    bool scaricamentoInCorso_ = false;
    bool chiusuraRichiesta_ = false;
    int passaggio_ = 0;
    std::string nomeFile_;

    // cmdApri and cmdAggiorna are hidden: only the window's own code presses them.
    // ui->cmdHelp: null without the help button.
    std::unique_ptr<Ui::frmAggiornaDaInternet> ui;
};

// "Aggiormanemto estrazioni lotto da Internet"
class frmAggiornaInternet final : public frmAggiornaDaInternet {
    Q_OBJECT
public:
    explicit frmAggiornaInternet(QWidget* owner = nullptr)
        : frmAggiornaDaInternet(owner, Aggiornamenti::Gioco::Lotto, "frmAggiornaInternet",
                                "Aggiormanemto estrazioni lotto da Internet", 0)
    {
    }
};
