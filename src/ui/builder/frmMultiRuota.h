#pragma once
// The results of the automatic multi-wheel search: for every combination of search and play
// wheels whose search found an algorithm, the best one with its scores and the two sets of
// wheels. The automatic search names the spia value and writes the rows and the total; the
// window keeps nothing else.
#include <QWidget>
#include <array>
#include <memory>
#include <string>

#include "core/builder/results/Intestazione.h"
#include "core/builder/results/RapportiCostruttore.h"
#include "ui/kit/ModelloLista.h"

namespace Ui {
class frmMultiRuota;
}

// A row: the algorithm's description, its four scores as the builder listed them, the
// search wheels' codes and the play wheels' codes.
using RigaMultiRuota = Costruttore::RigaMultiRuota;

class frmMultiRuota : public QWidget {
    Q_OBJECT
public:
    explicit frmMultiRuota(QWidget* owner = nullptr);
    ~frmMultiRuota() override;

    // At each run: the heading of the spia-value column ("Numero", "Somma", ...), the letter
    // the reports write before that value ("N", "S", ...), and where the reports read their
    // heading when written.
    void Imposta(const QString& colonnaSpia, const std::string& letteraSpia, Costruttore::StatoIntestazione intestazione);
    void Svuota();
    // Appends a row and shows the number of rows in lblTotaleAlgoritmi.
    void Aggiungi(RigaMultiRuota riga);
    const ModelloRighe<RigaMultiRuota>& Righe() const { return *righe_; }

    void cmdEsci_Click();
    // The list to a text file and on the printer, under the search conditions at that moment.
    void cmdPrintToFileCopertura_Click();
    void cmdStampa_Click();

private:
    void Form_Load();
    Costruttore::StatoIntestazione Intestazione() const;

    std::unique_ptr<Ui::frmMultiRuota> ui;
    ModelloRighe<RigaMultiRuota>* righe_ = nullptr;
    std::string letteraSpia_ = "N";   // as the column's first heading, "Numero"
    Costruttore::StatoIntestazione intestazione_;
};
