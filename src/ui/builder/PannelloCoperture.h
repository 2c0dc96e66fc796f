#pragma once
// The coverage panel of the builder: the commands that measure the ticked algorithms over
// the occurrences of the last search, the case table, the summary and the total. Its
// commands tell the window which coverage was asked for (CoperturaChiesta); the window runs
// it and gives the panel the outcome to show.
#include <QString>
#include <QWidget>
#include <array>
#include <vector>

#include "core/builder/TipoRicerca.h"
#include "core/builder/results/Copertura.h"
#include "ui/kit/ModelloLista.h"
#include "ui/kit/Pannello.h"

class QPushButton;
namespace Ui {
class PannelloCoperture;
}

class PannelloCoperture : public Pannello<Ui::PannelloCoperture, QWidget> {
    Q_OBJECT
public:
    explicit PannelloCoperture(QWidget* parent = nullptr);
    ~PannelloCoperture() override;

    // The commands of the search kind shown; the ambata ones, or all, enabled or not.
    void MostraPer(Costruttore::TipoRicerca tipo);
    void AbilitaAmbata(bool abilitate);
    void Abilita(bool abilitate);
    // The third heading of the case table names the spia value.
    void TitoloSpia(const QString& colonna);

    // The table, the summary and the total emptied together, or filled with an outcome.
    void Svuota();
    void Mostra(Costruttore::EsitoCopertura esito);
    // What the panel shows, for the coverage windows (the rows stay in case order).
    const std::vector<Costruttore::RigaCopertura>& Righe() const { return finale_->Valori(); }
    const std::vector<Costruttore::RiepilogoCopertura>& Riepilogo() const { return riepilogo_->Valori(); }
    QString ColonnaSpia() const;
    QString Totale() const;

    void cmdCoperturaTotale_Click(int Index);
    void cmdCoperturaTotaleAmbo_Click();
    void cmdCoperturaTotaleCodici_Click();
    void cmdCoperturaTotaleTerzine_Click();

signals:
    // A coverage command pressed: its kind and, for the ambata, how many algorithms a case takes.
    void CoperturaChiesta(Costruttore::TipoCopertura tipo, int gruppi);

private:
    std::array<QPushButton*, 3> cmdCoperturaTotale{};
    ModelloRighe<Costruttore::RigaCopertura>* finale_ = nullptr;          // lvListaFinale
    ModelloRighe<Costruttore::RiepilogoCopertura>* riepilogo_ = nullptr; // lvRiepilogoCoperture
};
