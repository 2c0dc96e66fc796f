#pragma once
// The two small result windows of a verified technique: its summary, one line per entry
// (frmReportStellvoro), and the table of its wins (frmDettaglioCostruttore). Each holds
// only what its controls show.
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "core/base/Stampa.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"

class frmReportStellvoro : public QWidget {
    Q_OBJECT
public:
    explicit frmReportStellvoro(QWidget* owner = nullptr);
    // Replaces the summary shown.
    void ImpostaRighe(const std::vector<std::string>& righe);
    std::vector<std::string> Righe() const;

    void cmdOk_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

private:
    QListWidget* lstReport = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdStampa = nullptr;
    QPushButton* cmdPrintToFile = nullptr;
};

// A win: "Sortita condizione", "Ruota", "Numeri in gioco", "Ambata", "Ambo", "Data esito",
// "Colpo", "Ruota esito", "Prog." (the sort key).
struct RigaDettaglioVincita {
    std::array<std::string, 9> Testi;
};

// The win table printed `copie` times in one job: landscape, 45 rows a page under the page
// header, the page numbers running on across the copies.
Stampa::Documento DocumentoDettaglio(const std::string& descrizione, const std::string& descrizione2,
                                     const std::vector<RigaDettaglioVincita>& righe, int copie);
// The win table as its text file: 110-character rows under the title and the ruled header.
std::vector<std::string> FileDettaglio(const std::string& descrizione, const std::string& descrizione2,
                                       const std::vector<RigaDettaglioVincita>& righe);

class frmDettaglioCostruttore : public QWidget {
    Q_OBJECT
public:
    explicit frmDettaglioCostruttore(QWidget* owner = nullptr);
    void Imposta(const std::string& descrizione, const std::string& descrizione2, std::vector<RigaDettaglioVincita> righe);
    const std::vector<RigaDettaglioVincita>& Righe() const { return righe_->Valori(); }

    void cmdOk_Click();
    void cmdStampa_Click();
    void cmdPrintToFile_Click();

private:

    QLabel* lblDescrizione = nullptr;
    QLabel* lblDescrizione2 = nullptr;
    ListaNumerica* lvDettaglioVincite = nullptr;
    ModelloRighe<RigaDettaglioVincita>* righe_ = nullptr;
    QPushButton* cmdOk = nullptr;
    QPushButton* cmdStampa = nullptr;
    QPushButton* cmdPrintToFile = nullptr;
};
