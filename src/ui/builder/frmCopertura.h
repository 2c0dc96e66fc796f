#pragma once
// The two coverage windows: per ambata (one to three algorithms per case) and per ambo,
// codes or terzine. Each shows the coverage lists and total it is given, the mean wait for
// the first win, and sorts its cases by any column; the window keeps no data of its own
// beyond what it is given.
#include <QLabel>
#include <QPushButton>
#include <QString>
#include <QWidget>
#include <vector>

#include "core/builder/results/Copertura.h"
#include "core/builder/results/Intestazione.h"
#include "core/builder/results/RapportiCopertura.h"
#include "ui/kit/ListaNumerica.h"
#include "ui/kit/ModelloLista.h"

// What a coverage window shows, as the coverage command computed it.
struct ContenutoCopertura {
    std::vector<Costruttore::RigaCopertura> Casi;             // in case order
    std::vector<Costruttore::RiepilogoCopertura> Riepilogo;
    QString ColonnaSpia;                                      // "Numero", "Somma", ...
    QString Totale;
};

class FinestraCopertura : public QWidget {
    Q_OBJECT
public:
    // Shows the content, and keeps where the reports read their heading when written.
    void Imposta(ContenutoCopertura contenuto, Costruttore::StatoIntestazione intestazione);

    // The mean of the first algorithm's colpo over every case, uncovered ones counting 0.
    static std::string AttesaMedia(const std::vector<Costruttore::RigaCopertura>& righe);

    const ModelloRighe<Costruttore::RigaCopertura>& Casi() const { return *casi_; }
    const ModelloRighe<Costruttore::RiepilogoCopertura>& Riepilogo() const { return *riepilogo_; }

    void cmdEsci_Click();
    // The text report and the printout of what the window shows, cases in the order shown;
    // both do nothing while the list of cases is empty.
    void cmdPrintToFileCopertura_Click();
    void cmdStampa_Click();

    // The window's content as the reports read it.
    Costruttore::VistaCopertura Vista() const;

protected:
    // `gruppi`: the algorithm groups shown per case (3 for the ambata window, 1 otherwise).
    FinestraCopertura(QWidget* owner, int gruppi, const QString& nome);
    void Form_Load();

    const bool ambi_;   // the ambo, codes and terzine window
    Costruttore::StatoIntestazione intestazione_;

    ModelloRighe<Costruttore::RigaCopertura>* casi_ = nullptr;
    ModelloRighe<Costruttore::RiepilogoCopertura>* riepilogo_ = nullptr;
    // The labels an outcome fills (the lists follow their models, the commands live in the layout).
    QLabel* lblTotaleCopertura = nullptr;
    QLabel* lblAttesaMedia = nullptr;
};

// Coverage per ambata, double and triple ambata.
class frmCopertura : public FinestraCopertura {
    Q_OBJECT
public:
    explicit frmCopertura(QWidget* owner = nullptr);
};

// Coverage per ambo, codes and terzine.
class frmCoperturaAmbi : public FinestraCopertura {
    Q_OBJECT
public:
    explicit frmCoperturaAmbi(QWidget* owner = nullptr);
};
