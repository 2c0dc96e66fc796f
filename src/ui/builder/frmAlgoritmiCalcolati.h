#pragma once
// The current forecasts of the algorithms ticked in the builder, with the delay
// statistics of their numbers on the play wheels. The builder fills the list, sets the
// caption, the tag (the play wheels, "_BA_NA") and where the reports read their heading;
// the window computes nothing.
#include <QString>
#include <QWidget>
#include <array>
#include <memory>
#include <string>
#include <vector>

#include "core/builder/results/Intestazione.h"

#include "ui/kit/ModelloLista.h"

namespace Ui {
class frmAlgoritmiCalcolati;
}

// A row: the algorithm's description, then "Previsione", "Rit.", "Rit. max", "Freq.", "I.C.".
struct RigaAlgoritmoCalcolato {
    std::string Testo;
    std::array<std::string, 5> SottoVoci;
};

class frmAlgoritmiCalcolati : public QWidget {
    Q_OBJECT
public:
    explicit frmAlgoritmiCalcolati(QWidget* owner = nullptr);
    ~frmAlgoritmiCalcolati() override;

    // The play wheels of the run that filled the list.
    QString Tag() const { return tag_; }
    void ImpostaTag(const QString& tag) { tag_ = tag; }
    // The file and the printout read their heading here when they are written.
    void ImpostaIntestazione(Costruttore::StatoIntestazione intestazione) { intestazione_ = std::move(intestazione); }
    void Svuota();
    void Aggiungi(RigaAlgoritmoCalcolato riga);
    const ModelloRighe<RigaAlgoritmoCalcolato>& Righe() const { return *righe_; }

    void cmdPrintToFileAlgoritmi_Click();
    void cmdStampaRisultati_Click(int Index);
    // A row of the file and the printout: 90 characters, values from columns 3, 42, 55, 63,
    // 71 and 80, the statistics right-aligned in four.
    static std::string RigaFile(const RigaAlgoritmoCalcolato& r);

private:
    std::vector<std::string> Tabella(const std::string& testata, const std::string& vuota) const;
    Costruttore::StatoIntestazione Intestazione() const;
    void Form_Load();

    std::unique_ptr<Ui::frmAlgoritmiCalcolati> ui;
    ModelloRighe<RigaAlgoritmoCalcolato>* righe_ = nullptr;
    QString tag_;
    Costruttore::StatoIntestazione intestazione_;
};
