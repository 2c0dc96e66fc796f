#pragma once
// What the two update windows (from a file, from the web) share: their game, the update
// file read and its merge, the archive's last draw on the form, the exit and help buttons,
// and the refusal to close while the merge runs. Each window has its own form; it hands
// the form to ApriForm and adds its own buttons between ApriForm and Completa.
#include <QAbstractButton>
#include <QLabel>
#include <QString>
#include <QWidget>
#include <optional>

#include "core/archive/Aggiornamenti.h"
#include "core/base/Calendario.h"
#include "ui/archive/FinestraArchivio.h"

class FinestraAggiornamento : public QWidget {
    Q_OBJECT
public:
    ~FinestraAggiornamento() override;

    void cmdEsci_Click();
    void cmdHelp_Click();

    bool UnioneInCorso() const { return unioneInCorso_; }
    // Date of the archive's last draw, as of the window's load, the last file read or the merge.
    Calendario::Data UltimaDataLocale{};

protected:
    // argomentoAiuto: the help topic of the help button, 0 for a window without help.
    FinestraAggiornamento(QWidget* owner, Aggiornamenti::Gioco gioco, int argomentoAiuto);

    // The form on the window, its name and caption; the help button goes where the window
    // has no help.
    template <class Form>
    void ApriForm(Form& ui, const QString& nome, const QString& titolo)
    {
        FinestraArchivio::ApriForm(this, ui, nome, titolo);
        if (argomentoAiuto_ == 0) {
            delete ui.cmdHelp;
            ui.cmdHelp = nullptr;
        }
        controlli_ = {ui.cmdAggiorna, ui.cmdEsci, ui.cmdHelp, ui.lblNumero, ui.lblAnno, ui.lblUltima};
    }
    // The end of the window's load: the exit and help buttons, the last draw, the colours.
    void Completa();

    void MostraUltima();
    // Forgets the file read; Aggiorna works only on an accepted open file.
    void ChiudiFile();
    bool FileAperto() const { return file_.has_value(); }
    // Merges the accepted open file while Aggiorna is enabled, shows the outcome and
    // closes the file. True when the merge succeeded.
    bool Unisci();

    // Asked when the window is to close outside a merge: true keeps it open for now.
    virtual bool RimandaChiusura() { return false; }
    void closeEvent(QCloseEvent* e) override;

    Aggiornamenti::Gioco gioco_;
    std::optional<Aggiornamenti::FileGioco> file_;

private:
    struct Controlli {
        QAbstractButton* cmdAggiorna = nullptr;
        QAbstractButton* cmdEsci = nullptr;
        QAbstractButton* cmdHelp = nullptr;   // null without the help button
        QLabel* lblNumero = nullptr;
        QLabel* lblAnno = nullptr;
        QLabel* lblUltima = nullptr;
    };

    int argomentoAiuto_;
    bool unioneInCorso_ = false;
    Controlli controlli_;
};
