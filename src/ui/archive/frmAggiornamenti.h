#pragma once
// Update of an archive from an update file: the Lotto window frmAggiornamenti here, the
// SuperEnalotto twin in frmAggiornamentiSuper.h; both are built on frmAggiornamentiDaFile.
#include <QWidget>
#include <memory>
#include <optional>

#include "core/base/Calendario.h"
#include "core/archive/Aggiornamenti.h"

class QAbstractButton;
class QLabel;

namespace Ui {
class frmAggiornamenti;
}

// Open a file, check it against the archive, merge it. Apri reads the whole file and
// checks every record; Aggiorna is enabled only while an accepted file is open; while
// the merge runs, Apri, Esci and closing the window are refused.
class frmAggiornamentiDaFile : public QWidget {
    Q_OBJECT
public:
    void cmdApri_Click();
    void cmdAggiorna_Click();
    void cmdEsci_Click();
    void cmdHelp_Click();

    bool UnioneInCorso() const { return unioneInCorso_; }
    // Date of the archive's last draw, as of the window's load, the last Apri or the merge.
    Calendario::Data UltimaDataLocale{};

protected:
    frmAggiornamentiDaFile(QWidget* owner, Aggiornamenti::Gioco gioco);
    // Runs once the derived window has built its controls.
    void Form_Load();
    void closeEvent(QCloseEvent* e) override;

private:
    void MostraUltima();
    void ChiudiFile();
    bool FileAperto() const { return file_.has_value(); }

    Aggiornamenti::Gioco gioco_;
    std::optional<Aggiornamenti::FileGioco> file_;
    bool unioneInCorso_ = false;

    QLabel* lblNumero = nullptr;
    QLabel* lblAnno = nullptr;
    QLabel* lblUltima = nullptr;
    QLabel* lblFile = nullptr;
    QAbstractButton* cmdApri = nullptr;
    QAbstractButton* cmdAggiorna = nullptr;
    QAbstractButton* cmdEsci = nullptr;
    QAbstractButton* cmdHelp = nullptr;   // SuperEnalotto window only
};

// "Aggiormanemto estrazioni da file": the Lotto archive and its year index.
class frmAggiornamenti final : public frmAggiornamentiDaFile {
    Q_OBJECT
public:
    explicit frmAggiornamenti(QWidget* owner = nullptr);
    ~frmAggiornamenti() override;

private:
    std::unique_ptr<Ui::frmAggiornamenti> ui;
};
