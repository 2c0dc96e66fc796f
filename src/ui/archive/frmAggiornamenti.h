#pragma once
// Update of an archive from an update file: the Lotto window frmAggiornamenti here, the
// SuperEnalotto twin in frmAggiornamentiSuper.h; both are built on frmAggiornamentiDaFile
// and its one form. The windows differ only in their game, caption and help button:
//
//                    Lotto                                SuperEnalotto
//   archive          Lotto archive and its year index     SuperEnalotto archive
//   caption          "Aggiormanemto estrazioni da file"   "Agg. estrazioni Superenalotto da file"
//   cmdHelp          none                                 help topic 1040
#include <memory>

#include "ui/archive/FinestraAggiornamento.h"

namespace Ui {
class frmAggiornamentiDaFile;
}

// Open a file, check it against the archive, merge it. Apri reads the whole file and
// checks every record; Aggiorna is enabled only while an accepted file is open; while
// the merge runs, Apri, Esci and closing the window are refused.
class frmAggiornamentiDaFile : public FinestraAggiornamento {
    Q_OBJECT
public:
    ~frmAggiornamentiDaFile() override;

    void cmdApri_Click();
    void cmdAggiorna_Click();

protected:
    // argomentoAiuto: the help topic, 0 without the help button.
    frmAggiornamentiDaFile(QWidget* owner, Aggiornamenti::Gioco gioco, const QString& nome, const QString& titolo,
                           int argomentoAiuto);

private:
    void Form_Load();

    std::unique_ptr<Ui::frmAggiornamentiDaFile> ui;   // ui->cmdHelp: null without the help button
};

// "Aggiormanemto estrazioni da file": the Lotto archive and its year index.
class frmAggiornamenti final : public frmAggiornamentiDaFile {
    Q_OBJECT
public:
    explicit frmAggiornamenti(QWidget* owner = nullptr)
        : frmAggiornamentiDaFile(owner, Aggiornamenti::Gioco::Lotto, "frmAggiornamenti",
                                 "Aggiormanemto estrazioni da file", 0)
    {
    }
};
